<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Ítems Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Agregar Contramarca</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Prioridad Producción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Parámetros Adicionales</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Diseño Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Ficha Técnica</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Imprime Fecha de Producción</translation>
    </message>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Fecha  Etiqueta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Imprime Vencimiento</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Imprime Trazabilidad</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Registro Rótulo</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Imprime fecha de faena en la salida de producción para órdenes de reproceso</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Cant. Mínima Piezas</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Cant. Máxima Piezas</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Factor Trazabilidad Despostada</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Días de Congelamiento</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Código Logística</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Ubicar Automáticamente</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generar etiqueta Pallet</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Cajas Producidas</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Producidos</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generar Pallet distinto en casos de producción simultánea</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Tara Estándar</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Terciaria</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Modificar Tara</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generar consumo automático en otra Orden de Producción</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Línea Producción Destino</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Proceso Destino</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Diseño Testera Estándar</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Diseño Testera Secundario</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Diseño Etiqueta Interna</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Diseño Etiq. Interna Secundaria</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Diseño Reproceso</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Diseño Etiqueta Pallet</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! &#xd;A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>¡Operación no permitida! &#xd;La línea informada en el registro del producto no es de origen Menudencias, Tendal, Embutidos e Industrializados.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique el registro de producto o línea.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No existe origen de línea registrado para la línea: </translation>
    </message>
    <message>
        <source>O Layout (%1) encontra-se inativo! Por favor, verifique! </source>
        <translation>¡El Diseño (%1) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta !</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;&#xa;Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!&#xd;&#xa;Orden de Venta Expedida.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>¡Es Necesario informar la orden de venta! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>¡Es Necesario informar el producto! </translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>¡Atención! ¡Es necesario informar el campo Producto!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El pedido no tiene más cantidad a producir para este producto. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado. Por favor verifique.</translation>
    </message>
</context>
</TS>
