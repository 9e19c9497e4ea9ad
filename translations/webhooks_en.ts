<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TConexao</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>API URL not provided.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permission denied</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>Attention: JSON not in the format expected by Quorvane ERP! Expected fields: status and message, please check!</translation>
    </message>
</context>
<context>
    <name>TOrdem_Producao</name>
    <message>
        <source>Não foi localizado a Ordem de Produção %1</source>
        <translation>Production Order %1 was not found</translation>
    </message>
</context>
<context>
    <name>TReclassificacao</name>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: %1</source>
        <translation>No item was found for the given reclassification: %1</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>Certificado da autoridade da integração não encontrado ou inválido: %1 (%2)</source>
        <translation>Integration certificate authority not found or invalid: %1 (%2)</translation>
    </message>
</context>
</TS>
