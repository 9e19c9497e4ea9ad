<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>CommonRoutines</name>
    <message>
        <source>Configuração inexistente: %1</source>
        <translation>Configuración inexistente: %1</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
    <message>
        <source>Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.</source>
        <translation>Recurso (%1) no encontrado en la Consola de Integración. Por favor verifique.</translation>
    </message>
    <message>
        <source>Procedimento de integração inválido: %1</source>
        <translation>Procedimiento de integración inválido: %1</translation>
    </message>
</context>
<context>
    <name>db::DataSet</name>
    <message>
        <source>Operação não permitida: consulta fechada.</source>
        <translation>Operación no permitida: consulta cerrada.</translation>
    </message>
    <message>
        <source>Consulta sem banco de dados.</source>
        <translation>Consulta sin base de datos.</translation>
    </message>
    <message>
        <source>Campo '%1' não encontrado.</source>
        <translation>Campo '%1' no encontrado.</translation>
    </message>
    <message>
        <source>Registro não está em edição.</source>
        <translation>El registro no está en edición.</translation>
    </message>
    <message>
        <source>Não há registro para excluir.</source>
        <translation>No hay registro para eliminar.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>El registro fue modificado o eliminado por otro usuario.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A transação foi desfeita pelo servidor por um erro anterior; nada foi gravado.</source>
        <translation>La transacción fue deshecha por el servidor por un error anterior; no se grabó nada.</translation>
    </message>
    <message>
        <source>Parâmetro sem valor: :%1</source>
        <translation>Parámetro sin valor: :%1</translation>
    </message>
</context>
</TS>
