<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>¡El período de cierre debe informarse correctamente!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>¡La fecha final debe ser mayor que la fecha inicial!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>¡Es necesario informar una situación!</translation>
    </message>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Executar</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Ejecutar [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Período de Cierre</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha de Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finalizar Consumos</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>¡Atención! Es necesario informar el almacén.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>¡Atención! Almacén no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>¡Atención! El almacén no pertenece a la misma empresa de la Línea de Producción.</translation>
    </message>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>¡¡Objeto de Costo no encontrado!!</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Detalles del Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha de Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Insertado a Través de Ficha Técnica</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>¡Operación no permitida! La Orden de Producción no está Cerrada.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Atención: Tipo de Movimiento no informado en la Línea de Producción - Pestaña &quot;Materia Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material </source>
        <translation>ATENCIÓN: ¡El Consumo Real del Material </translation>
    </message>
    <message>
        <source> deve ser maior que zero!</source>
        <translation> debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material </source>
        <translation>ATENCIÓN: Es necesario informar el Almacén del Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material </source>
        <translation>ATENCIÓN: El Tipo de Movimiento informado exige que el campo Cuenta Contable sea informado para el Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material </source>
        <translation>ATENCIÓN: La Cuenta Contable informada necesita Objeto de Costo para el Material </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable no registrada en la Línea de Producción. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no visible en el módulo financiero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no es del último nivel. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !</source>
        <translation>ATENCIÓN: Cuenta contable registrada en la Línea de Producción no está activa. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU </source>
        <translation>Objeto de costo no permitido para el usuario O objeto de costo no permitido para la cuenta informada O </translation>
    </message>
    <message>
        <source>objeto custo não está ativo, por favor, verifique !</source>
        <translation>objeto de costo no está activo, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATENCIÓN: la finalización de la digitación de los consumos no podrá deshacerse, pues la orden de producción ya fue cerrada.</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Insumos Sin Stock</translation>
    </message>
    <message>
        <source>&amp;Excel</source>
        <translation>&amp;Excel</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Exportar Datos a Excel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requerido</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Hoy)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Programación Orden Producción Detalle Insumos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>¡ATENCIÓN! Este producto no está relacionado en la lista de &quot;Productos a Producir&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>¡ATENCIÓN! Material ya relacionado como insumo para el producto </translation>
    </message>
</context>
</TS>
