<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>Server date/time is very different from the local computer.</translation>
    </message>
</context>
<context>
    <name>CommonRoutines</name>
    <message>
        <source>Configuração inexistente: %1</source>
        <translation>Unknown setting: %1</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Resource (%1) not found in the Integration Console. Please check.</translation>
    </message>
    <message>
        <source>Procedimento de integração inválido: %1</source>
        <translation>Invalid integration procedure: %1</translation>
    </message>
</context>
<context>
    <name>db::DataSet</name>
    <message>
        <source>Operação não permitida: consulta fechada.</source>
        <translation>Operation not allowed: query is closed.</translation>
    </message>
    <message>
        <source>Consulta sem banco de dados.</source>
        <translation>Query without a database.</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado.</source>
        <translation>Field '%1' not found.</translation>
    </message>
    <message>
        <source>Registro não está em edição.</source>
        <translation>The record is not being edited.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>There is no record to delete.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A transação foi desfeita pelo servidor por um erro anterior; nada foi gravado.</source>
        <translation>The transaction was undone by the server because of an earlier error; nothing was saved.</translation>
    </message>
    <message>
        <source>Parâmetro sem valor: :%1</source>
        <translation>Parameter without a value: :%1</translation>
    </message>
</context>
</TS>
