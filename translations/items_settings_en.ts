<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>Pallet label layout (%1) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>Invalid label layout!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>Language not registered for this product! Check the product registry.</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>Do you want to update the Traceability field?</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>Attention! Chamber not found or not of the connected company. Please check!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>Chamber code not registered in the system!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a chamber!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The chamber must be entered!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>Address not registered, not in the production warehouse %1 set on the production line, or not active! Check!</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual consumption</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>ATTENTION!  The counter-mark must be entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>ATTENTION!  The production priority must be entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>ATTENTION! Product &quot;%1&quot; already has priority &quot;%2&quot; in this production order. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Minimum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Maximum pieces not entered on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Minimum weight limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Maximum weight limit not entered on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid label date! It must be on or after the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid production date! It must be on or after the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>Attention! Pallet labels cannot be printed on a production line with slaughter lot control!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>Attention! Pallet labels were chosen but no production quantity was entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>Attention! Automatic addressing was chosen but no address was entered!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>Attention! An address was entered but automatic addressing was not chosen!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>ATTENTION!  The address cannot be used because it is blocked for: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>The label date cannot be more than ( %1) days after the production date, as set on the production line. Check! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>Attention! Enter the language on the &quot;Label Layouts&quot; tab</translation>
    </message>
    <message>
        <source> Operação não permitida!&#13;É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> Operation not allowed!&#13;Language %1 must be registered for the product.</translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!&#13;Programado: %1 A Programar: %2</source>
        <translation>The quantity to produce exceeds the quantity scheduled for this sales order!&#13;Scheduled: %1 To schedule: %2</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>The &quot;Sales Order&quot; cannot be changed: items were already produced!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Product not registered. Enter a product for the production order.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: &#13;&#10;Verifique o cadastro de produtos.</source>
        <translation>Operation not allowed. This product is blocked: &#13;&#10;Check the product registry.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Attention: quantity to produce below the quantity produced! </translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Reprocess&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Reclassification&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>Lot not allowed! Use lots of type &quot;Production&quot;.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>The Logistics Code field only takes values 0 to 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>The setting &quot;Print slaughter date on production output for reprocess orders&quot; cannot be changed: %1 pieces were produced.</translation>
    </message>
    <message>
        <source>Operação não permitida!&#13;&#10;Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>Operation not allowed!&#13;&#10;Enter a production date on or after %1 (programming date minus %2 days)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>Attention! Standard front label layout not entered! </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>Attention! This product moves stock &quot;Grouped by Lot&quot;. Pallet labels must be chosen in the additional parameters. Check!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>A secondary front label layout needs a standard one! Please check! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The secondary front label layout cannot equal the standard one! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The destination production line is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The destination process is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>Operation not allowed! The destination process does not take automatic input. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not allowed! This production order is active in production control.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)&#13;Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>No production distribution registered for company (%1)&#13;See the &quot;Sales Order&quot; and &quot;Sales Production Distribution&quot; registries to continue.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>The quantity distributed in the sales order (%1) is below the quantity to produce entered(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>Sales order (%1) uses pre-payment at &quot;Production&quot; and has no advance payment order linked!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2</source>
        <translation>The destination sales order uses pre-payment at &quot;Production&quot; and the advance paid does not reach the %1% of the payment terms! Advance computed R$%2</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$0</source>
        <translation> Advance paid R$0</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$%1</source>
        <translation> Advance paid R$%1</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>Attention! The items to produce, %1 %2, cannot exceed the %3 %2 of the counter-mark! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's product differs from the counter-mark's product! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's sales order differs from the counter-mark's! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>Operation not allowed! The process is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>ATTENTION! Process not found or not set up on the production line. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Items to produce of process group &quot;%1&quot; were already added; only processes of that group are allowed. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Raw materials of process group &quot;%1&quot; were already added; only processes of that group are allowed. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 has no &quot;Raw Material&quot; item in its technical sheet. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>OPERATION NOT ALLOWED! Product %1 has more than one &quot;Raw Material&quot; item in its technical sheet. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (%1). Por favor verifique.</source>
        <translation>ATTENTION! The quantity to produce cannot exceed the customer order's quantity (%1). Please check.</translation>
    </message>
</context>
</TS>
