<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Production Order Items</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Counter-mark</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Add Counter-mark</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Customer Order</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Additional Parameters</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Label Layouts</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Technical Sheet</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Print Production Date</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Label  Date</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Print Expiry Date</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf-life Days</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Print Traceability</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Label Registration</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Print the slaughter date on production output for reprocess orders</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Min. Pieces</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Max. Pieces</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Deboning Traceability Factor</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Freezing Days</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Logistics Code</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Address Automatically</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generate Pallet Label</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Boxes Produced</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilograms Produced</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Separate pallets for simultaneous production</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Standard Tare</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Change Tare</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Consume automatically in another Production Order</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Destination Production Line</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Destination Process</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Standard Front Label Layout</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Secondary Front Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Secondary Internal Label Layout</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Reprocess Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Pallet Label Layout</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: the Sales Order is required for production!</translation>
    </message>
    <message>
        <source>Operação não permitida! &#xd;A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>Operation not allowed! &#xd;The line in the product's registration is not of origin Offal, Tendal, Sausages and Processed.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>Product not registered for the yield family! Check the product or line registration.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No line origin registered for line: </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order !</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;&#xa;Ordem de Venda Expedida.</source>
        <translation>Operation not Allowed!&#xd;&#xa;Sales Order Shipped.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>The sales order is required! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>The product is required! </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>Attention! The Product field is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>ATTENTION! The order has no quantity left to produce for this product. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
</context>
</TS>
