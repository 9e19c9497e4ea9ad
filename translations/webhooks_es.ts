<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TConexao</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
    <message>
        <source>URL API não informado.</source>
        <translation>URL de la API no informada.</translation>
    </message>
    <message>
        <source>403 : Permissão negada</source>
        <translation>403 : Permiso denegado</translation>
    </message>
    <message>
        <source>Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: status e message, por favor verifique!</source>
        <translation>¡Atención: JSON fuera del estándar esperado por Quorvane ERP! Campos esperados: status y message, ¡por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TOrdem_Producao</name>
    <message>
        <source>Não foi localizado a Ordem de Produção %1</source>
        <translation>No se encontró la Orden de Producción %1</translation>
    </message>
</context>
<context>
    <name>TReclassificacao</name>
    <message>
        <source>Não foi encontrado o item para a Reclassificacao informada: %1</source>
        <translation>No se encontró el ítem para la reclasificación informada: %1</translation>
    </message>
</context>
<context>
    <name>HttpExchange</name>
    <message>
        <source>Certificado da autoridade da integração não encontrado ou inválido: %1 (%2)</source>
        <translation>Certificado de la autoridad de la integración no encontrado o inválido: %1 (%2)</translation>
    </message>
</context>
</TS>
