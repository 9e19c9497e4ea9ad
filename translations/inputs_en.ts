<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>The closing period must be entered correctly!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>The end date must be later than the start date!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>A status must be selected!</translation>
    </message>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Production Order Input Consumption</translation>
    </message>
    <message>
        <source>&amp;Executar</source>
        <translation>&amp;Run</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Run [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Closing Period</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalised</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finalise Consumption</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>Attention! The warehouse must be entered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>Attention! Warehouse not registered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>Attention! The warehouse does not belong to the Production Line's company.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>Cost Object not found!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object is not Active!!</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Production Order Input Consumption Details</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Inserted Manually</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Inserted From Technical Sheet</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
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
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>Operation not allowed! The Production Order is not ended.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Attention: Movement Type not set on the Production Line - Tab &quot;Raw Material / Inputs&quot; - Group &quot;Inputs&quot;. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material </source>
        <translation>ATTENTION: The Actual Consumption of Material </translation>
    </message>
    <message>
        <source> deve ser maior que zero!</source>
        <translation> must be greater than zero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material </source>
        <translation>ATTENTION: The Warehouse must be entered for Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material </source>
        <translation>ATTENTION: The Movement Type requires the Ledger Account to be entered for Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material </source>
        <translation>ATTENTION: The Ledger Account requires a Cost Object for Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATTENTION: Ledger account not registered on the Production Line. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATTENTION: The Production Line's ledger account is not visible in the financial module. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATTENTION: The Production Line's ledger account is not of the last level. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !</source>
        <translation>ATTENTION: The Production Line's ledger account is not active. Please check!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU </source>
        <translation>Cost object not allowed for the user OR cost object not allowed for the account OR </translation>
    </message>
    <message>
        <source>objeto custo não está ativo, por favor, verifique !</source>
        <translation>cost object is not active, please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATTENTION: the finalisation of the consumption entry cannot be undone, because the production order has already been closed.</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Inputs Without Stock</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Export Data to Excel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requisitioned</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Today)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Production Order Programming Detail Inputs</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>ATTENTION! This product is not in the list of &quot;Products to Produce&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>ATTENTION! Material already listed as an input of product </translation>
    </message>
</context>
</TS>
