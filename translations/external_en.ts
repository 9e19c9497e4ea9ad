<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>The layout does not have the parameters this process needs. Please check.</translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>Error formatting a field of the file! Check Export Layout : </translation>
    </message>
    <message>
        <source>Remessa</source>
        <translation>Shipment</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Entidade Terceira</source>
        <translation>Contractor</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Tipo Retorno</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Cost Type</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>Not Applied</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>Denegada</source>
        <translation>Denied</translation>
    </message>
    <message>
        <source>Divergente</source>
        <translation>Divergent</translation>
    </message>
    <message>
        <source>Gerada</source>
        <translation>Generated</translation>
    </message>
    <message>
        <source>Autorizada</source>
        <translation>Authorised</translation>
    </message>
    <message>
        <source>Aberta</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Advertencia</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>Entity not registered as Supplier or Customer!</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>The contractor must be given!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>The outgoing invoice must be given.</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>Attention! This invoice is already entered for this P.O.!</translation>
    </message>
    <message>
        <source>Não é possível excluir a última nota de remessa enquanto houver notas de retorno na O.P.</source>
        <translation>The last shipment invoice cannot be removed while the P.O. has return invoices.</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>The shipment invoices must be given!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>The incoming invoice must be given.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>The return type must be given</translation>
    </message>
    <message>
        <source>A nota de entrada %1 já está vinculada à O.P. %2.</source>
        <translation>Incoming invoice %1 is already linked to P.O. %2.</translation>
    </message>
</context>
<context>
    <name>EtiquetaLayout</name>
    <message>
        <source>A etiqueta não pode ser impressa com uma gravação em andamento.</source>
        <translation>The label cannot be printed while a save is in progress.</translation>
    </message>
</context>
<context>
    <name>LabelFile</name>
    <message>
        <source>Página de código &quot;%1&quot; não suportada para etiquetas (use %2).</source>
        <translation>Code page &quot;%1&quot; is not supported for labels (use %2).</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária da etiqueta: %1</source>
        <translation>Could not create the label&apos;s temporary folder: %1</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo da etiqueta %1: %2</source>
        <translation>Could not write the label file %1: %2</translation>
    </message>
</context>
<context>
    <name>RawPrinter</name>
    <message>
        <source>Impressora de etiquetas inválida: &quot;%1&quot;. Informe o nome da fila de impressão em [Etiqueta] Impressora do arquivo %2.</source>
        <translation>Invalid label printer: &quot;%1&quot;. Give the print queue&apos;s name in [Etiqueta] Impressora of the file %2.</translation>
    </message>
    <message>
        <source>Impressora de etiquetas não configurada. Informe o nome da fila de impressão em [Etiqueta] Impressora do arquivo %1.</source>
        <translation>No label printer is set. Give the print queue&apos;s name in [Etiqueta] Impressora of the file %1.</translation>
    </message>
    <message>
        <source>Não foi possível enviar a etiqueta para a impressora %1: %2</source>
        <translation>Could not send the label to printer %1: %2</translation>
    </message>
    <message>
        <source>A impressora %1 não respondeu ao envio da etiqueta.</source>
        <translation>Printer %1 did not answer when the label was sent.</translation>
    </message>
</context>
</TS>
