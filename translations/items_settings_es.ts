<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Layout Etiqueta Pallet (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>¡Layout de etiqueta inválido!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>¡Idioma no registrado para este producto! Verifique el registro de productos.</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>¿Desea actualizar el campo Trazabilidad?</translation>
    </message>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>¡Atención! Cámara no encontrada o no pertenece a la empresa conectada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>¡Código de cámara no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una cámara!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la cámara!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1 configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation>¡Dirección no registrada en el sistema, no pertenece al almacén de producción: %1 configurado en la línea de producción o no está activa! ¡Verifique!</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo previsto</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo real</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la contramarca. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la prioridad de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto &quot;%1&quot; com a prioridade &quot;%2&quot; cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe un producto &quot;%1&quot; con la prioridad &quot;%2&quot; registrado para esta orden de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad mínima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad máxima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de peso mínimo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de peso máximo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de etiqueta inválida! La fecha debe ser igual o mayor que la fecha de faena.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de producción inválida! La fecha debe ser igual o mayor que la fecha de faena.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>¡Atención! ¡No es posible imprimir etiqueta de pallet en una línea de producción con el control de lote de faena activo!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>¡Atención! ¡Se marcó generar etiqueta de pallet pero no se informó la cantidad de producción!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>¡Atención! ¡Se marcó direccionar automáticamente pero no se informó la dirección!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>¡Atención! ¡Se informó la dirección pero no se marcó direccionar automáticamente!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: &quot;%1&quot; !</source>
        <translation>¡ATENCIÓN!  ¡La dirección no puede utilizarse porque está bloqueada por el motivo: &quot;%1&quot;!</translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>¡La fecha de etiqueta no puede superar en ( %1) días la fecha de producción, según la línea de producción. Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba &quot;Layout Etiquetas&quot;</source>
        <translation>¡Atención! Informe el idioma en la pestaña &quot;Layout Etiquetas&quot;</translation>
    </message>
    <message>
        <source> Operação não permitida!&#13;É necessário cadastrar o idioma %1 no cadastro de produtos.</source>
        <translation> ¡Operación no permitida!&#13;Es necesario registrar el idioma %1 en el registro de productos.</translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!&#13;Programado: %1 A Programar: %2</source>
        <translation>¡La cantidad a producir supera la cantidad programada para esta orden de venta!&#13;Programado: %1 A programar: %2</translation>
    </message>
    <message>
        <source>Não é possível alterar a &quot;Ordem de Venda&quot;, pois já existem itens Produzidos !!!</source>
        <translation>¡No es posible cambiar la &quot;Orden de Venta&quot;, pues ya existen ítems producidos!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Producto no registrado. Informe un producto para incluir la orden de producción.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: &#13;&#10;Verifique o cadastro de produtos.</source>
        <translation>Operación no permitida. Este producto está bloqueado: &#13;&#10;Verifique el registro de productos.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Atención: ¡Cantidad a producir menor que la cantidad producida! </translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reprocesso&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Reproceso&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Reclassificação&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Reclasificación&quot;.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo &quot;Produção&quot;.</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo &quot;Producción&quot;.</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>¡El campo Código Logística solo admite valores de 0 a 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Imprime data abate na saída da produção para ordens de reprocesso&quot; , pois existem  %1 peças produzidas.</source>
        <translation>No se permite cambiar el parámetro &quot;Imprime fecha de faena en la salida de producción para órdenes de reproceso&quot;, pues existen  %1 piezas producidas.</translation>
    </message>
    <message>
        <source>Operação não permitida!&#13;&#10;Informe uma data de produção maior ou igual a %1 (data de programação menos %2 dias)</source>
        <translation>¡Operación no permitida!&#13;&#10;Informe una fecha de producción mayor o igual a %1 (fecha de programación menos %2 días)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>¡Atención! ¡Layout de etiqueta frontal estándar no informado! </translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação &quot;Agrupada por Lote&quot;. Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>¡Atención! Este producto genera movimiento &quot;Agrupado por Lote&quot;. Es obligatorio marcar generar etiqueta de pallet en los parámetros adicionales. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite informar el layout frontal secundario sin el layout frontal estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No se permite un layout frontal secundario igual al estándar! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar la línea de producción destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el proceso destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>¡Operación no permitida! El proceso destino no está configurado como entrada automática. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no permitida! Esta O.P. está activa en el control de producción.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (%1)&#13;Acesse os cadastros de &quot;Ordem de Venda&quot; e &quot;Distribuição de Produção de Venda&quot; para poder continuar.</source>
        <translation>No existe distribución de producción registrada para la empresa (%1)&#13;Acceda a los registros de &quot;Orden de Venta&quot; y &quot;Distribución de Producción de Venta&quot; para continuar.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir informada(%2)</source>
        <translation>La cantidad distribuida en la orden de venta (%1) es menor que la cantidad a producir informada(%2)</translation>
    </message>
    <message>
        <source>Ordem Venda (%1) está utilizando o Pré-Pagamento como &quot;Produção&quot; e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>¡La orden de venta (%1) usa prepago como &quot;Producción&quot; y no tiene una orden de pago de anticipo vinculada!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como &quot;Produção&quot; e o valor referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! Valor Adiantamento Calculado R$%2</source>
        <translation>¡La orden de venta de destino usa prepago como &quot;Producción&quot; y el anticipo pagado no corresponde al %1% según la condición de pago! Anticipo calculado R$%2</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$0</source>
        <translation> Anticipo pagado R$0</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$%1</source>
        <translation> Anticipo pagado R$%1</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na contra marca! </source>
        <translation>¡Atención! ¡La suma de los ítems a producir %1 %2 no puede superar %3 %2 informado en la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡El producto del ítem es diferente del producto de la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡La orden de venta del ítem es diferente de la de la contramarca! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado o no configurado en la línea de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron ítems a producir del grupo de proceso &quot;%1&quot;; solo se permiten procesos de este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;%1&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron materias primas del grupo de proceso &quot;%1&quot;; solo se permiten procesos de este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 não possui nenhum item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El producto %1 no tiene ningún ítem &quot;Materia Prima&quot; en la ficha técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto %1 possui mais de um item configurado como &quot;Matéria-Prima&quot; dentro da Ficha Técnica. Por favor verifique.</source>
        <translation>¡OPERACIÓN NO PERMITIDA! El producto %1 tiene más de un ítem &quot;Materia Prima&quot; en la ficha técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (%1). Por favor verifique.</source>
        <translation>¡ATENCIÓN! La cantidad a producir no puede superar la cantidad encargada del pedido (%1). Por favor verifique.</translation>
    </message>
</context>
</TS>
