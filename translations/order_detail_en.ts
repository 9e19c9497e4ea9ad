<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Scheduling Details</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fechar/Reabrir a O.P.</source>
        <translation>Close/Reopen the P.O.</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>End Production</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Total Weight</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Net Weight</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Product Receiving</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>%1o.</source>
        <translation>%1st</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Slaughter Lot required on produced Labels</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Slaughter Sched&amp;ule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Other Inputs</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Other Inputs (Joint Prod.)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>Clo&amp;sing</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>External Processing</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Cut Mix </translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Raw Material</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>I&amp;tems to Produce</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Change Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Print Identification Label</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Change Box Tare</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear Selection</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Add Raw Material</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Change Raw Material</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Delete Raw Material</translation>
    </message>
    <message>
        <source>Matéria-Prima Manual</source>
        <translation>Manual Raw Material</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Inclui Sobra</source>
        <translation>Add Leftover</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Change Leftover</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Delete Leftover</translation>
    </message>
    <message>
        <source>Inclui Remessa</source>
        <translation>Add Shipment</translation>
    </message>
    <message>
        <source>Exclui Remessa</source>
        <translation>Delete Shipment</translation>
    </message>
    <message>
        <source>Inclui Retorno</source>
        <translation>Add Return</translation>
    </message>
    <message>
        <source>Exclui Retorno</source>
        <translation>Delete Return</translation>
    </message>
    <message>
        <source>Inclui Mix</source>
        <translation>Add Mix</translation>
    </message>
    <message>
        <source>Exclui Mix</source>
        <translation>Delete Mix</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Farmer</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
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
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Ordem de Produção: </source>
        <translation>Production Order: </translation>
    </message>
    <message>
        <source>; Produto: </source>
        <translation>; Product: </translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this Sales Order Destination the quantity to produce must be in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Attention! The Quantity to Produce cannot exceed the quantity of the Sales Order's Destination!</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba </source>
        <translation>Attention! This PO requires the Slaughter Lot on the Tab </translation>
    </message>
    <message>
        <source>Matéria Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>Enter the Slaughter Lot for the Raw Material </translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>For this production  line the Raw Material must be entered First</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>Select the item(s) to delete!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Deletion not allowed, item already produced!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Deletion not allowed, internal labels have been printed!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Some items were not deleted because they are already produced.!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Failed to update the tare of the selected items. Error: </translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>Box Tare change Completed!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>Attention! Only the Shifts set on the Production Order can be changed.</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Return PO to Editing</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO to Production</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reprocess</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>Line deactivated!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>Line not Registered in the  System!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>Attention! Yield family not registered in the System, or not of the production line's process type!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield Family inactive in the system!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>Invalid operation ! Delete the Items to produce to look up a Family</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Yield %</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receiving Order not registered or not of the Production Order's Company!</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving Order</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Certificado Sanitário</source>
        <translation>Health Certificate</translation>
    </message>
    <message>
        <source>Turno inválido: %1</source>
        <translation>Invalid shift: %1</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>Attention! Operation not allowed, the Production Order is </translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>ATTENTION! Enter user and password correctly!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>The Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line, so the Sales Order must be entered for production!</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>Confirm the release of this Production Order&apos;s schedule to start the production processes?</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>Operation not Allowed! The Reception Order field must be entered for the Raw Material!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User without permission to release the Schedule!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>Operation not performed! The Slaughter Date was not entered on the Raw Material. Please check!</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>Confirm disabling this Production Order&apos;s schedule?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User without permission to disable the Schedule!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not Allowed! This P.O. is Active in Production Control.</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>The Items must be deleted</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>Delete!</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>The Lots linked to the Raw Material must be deleted</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>The Terminals linked to the Raw Material must be deleted</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>Attention! The Raw Material cannot be deleted, a Deboning weighing exists!</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>Update the Raw Materials?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) <byte value="xd"/></source>
        <translation>The Raw Materials could not be generated because the Product(s) <byte value="xd"/></translation>
    </message>
    <message>
        <source> não possuem Ficha Técnica.</source>
        <translation> have no Technical Sheet.</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Consulta Itens</source>
        <translation>Query Items</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Update Raw Material</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Skip Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Skip Reading</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Lot Description</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Reception Code</translation>
    </message>
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Update Inputs</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Added by Hand</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Change Allowed</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Production Finished</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Production in Progress</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>Update the Inputs?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) <byte value="xd"/></source>
        <translation>The Inputs could not be generated because the Product(s) <byte value="xd"/></translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>Select the input(s) to delete!</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!</source>
        <translation>An input added by the Technical Sheet cannot be deleted!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta linha soma os insumos de um encerramento parcial e não pode ser alterada nem excluída.</source>
        <translation>Operation not allowed! This row sums the inputs of a partial closing and can be neither changed nor deleted.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>Operation not allowed! Its technical sheet does not allow this item to be changed in production.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>ATTENTION! A product must be given.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>ATTENTION! A material must be given.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>ATTENTION! This product is not in the list of &quot;Products to Produce&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>ATTENTION! Material already listed as an input of product </translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>Accounting Account not registered! Check the Production Line record.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;Operation not allowed! A weighing is already recorded for this product in this Production Order!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: </source>
        <translation>Inputs Warehouse not filled in on Production Line: </translation>
    </message>
    <message>
        <source>. Por favor Verifique!</source>
        <translation>. Please Check!</translation>
    </message>
</context>
</TS>
