<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>El Layout informado no tiene los parámetros necesarios para este proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>¡Error al formatear campo del archivo! Verifique el Layout de Exportación : </translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Entidade Terceira</source>
        <translation>Entidad Tercera</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Tipo Retorno</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Cód. Material</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Tipo Costo</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>No Aplicado</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Denegada</source>
        <translation>Denegada</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergente</translation>
    </message>
    <message>
        <source>Gerada</source>
        <translation>Generada</translation>
    </message>
    <message>
        <source>Autorizada</source>
        <translation>Autorizada</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>¡Entidad no registrada como Proveedor o Cliente!</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>¡Es necesario informar la entidad tercera!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>Es necesario informar la Nota de Salida.</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Programación de la Producción</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>¡Atención! ¡Esta nota ya está registrada para esta O.P.!</translation>
    </message>
    <message>
        <source>Não é possível excluir a última nota de remessa enquanto houver notas de retorno na O.P.</source>
        <translation>No es posible excluir la última nota de remesa mientras haya notas de retorno en la O.P.</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>¡Es necesario informar las Notas de Remesa!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>Es necesario informar la Nota de Entrada.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>Es necesario informar el Tipo de Retorno</translation>
    </message>
    <message>
        <source>A nota de entrada %1 já está vinculada à O.P. %2.</source>
        <translation>La nota de entrada %1 ya está vinculada a la O.P. %2.</translation>
    </message>
</context>
<context>
    <name>EtiquetaLayout</name>
    <message>
        <source>A etiqueta não pode ser impressa com uma gravação em andamento.</source>
        <translation>La etiqueta no puede imprimirse con una grabación en curso.</translation>
    </message>
</context>
<context>
    <name>LabelFile</name>
    <message>
        <source>Página de código &quot;%1&quot; não suportada para etiquetas (use %2).</source>
        <translation>Página de códigos &quot;%1&quot; no soportada para etiquetas (use %2).</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da etiqueta: %1</source>
        <translation>No fue posible crear la carpeta temporal de la etiqueta: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo da etiqueta %1: %2</source>
        <translation>No fue posible grabar el archivo de la etiqueta %1: %2</translation>
    </message>
</context>
<context>
    <name>RawPrinter</name>
    <message>
        <source>Impressora de etiquetas inválida: &quot;%1&quot;. Informe o nome da fila de impressão em [Etiqueta] Impressora do arquivo %2.</source>
        <translation>Impresora de etiquetas inválida: &quot;%1&quot;. Informe el nombre de la cola de impresión en [Etiqueta] Impressora del archivo %2.</translation>
    </message>
    <message>
        <source>Impressora de etiquetas não configurada. Informe o nome da fila de impressão em [Etiqueta] Impressora do arquivo %1.</source>
        <translation>Impresora de etiquetas no configurada. Informe el nombre de la cola de impresión en [Etiqueta] Impressora del archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a etiqueta para a impressora %1: %2</source>
        <translation>No fue posible enviar la etiqueta a la impresora %1: %2</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu ao envio da etiqueta.</source>
        <translation>La impresora %1 no respondió al envío de la etiqueta.</translation>
    </message>
</context>
</TS>
