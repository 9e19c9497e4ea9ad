<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles Programación de Producción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fechar/Reabrir a O.P.</source>
        <translation>Cerrar/Reabrir la O.P.</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>Finalizar Producción</translation>
    </message>
    <message>
        <source>&amp;Pausar</source>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Fecha de Apertura</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Peso Total</source>
        <translation>Peso Total</translation>
    </message>
    <message>
        <source>Peso Líquido</source>
        <translation>Peso Neto</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Recepción Producto</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Finalización</translation>
    </message>
    <message>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>%1o.</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Obligatorio Lote de Faena en las Etiquetas producidas</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Esc&amp;ala Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobrantes</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Otros Insumos</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Otros Insumos (Prod. Conjunta)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>&amp;Cierre</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>Procesamiento Externo</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Mix Corte </translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Materia Prima</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>Í&amp;tems a Producir</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Modifica Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Imprime Etiqueta de Identificación</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Modificar Tara de la Caja</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Incluye Materia Prima</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Modifica Materia Prima</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Excluye Materia Prima</translation>
    </message>
    <message>
        <source>Matéria-Prima Manual</source>
        <translation>Materia Prima Manual</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Inclui Sobra</source>
        <translation>Incluye Sobrante</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Modifica Sobrante</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Excluye Sobrante</translation>
    </message>
    <message>
        <source>Inclui Remessa</source>
        <translation>Incluye Envío</translation>
    </message>
    <message>
        <source>Exclui Remessa</source>
        <translation>Excluye Envío</translation>
    </message>
    <message>
        <source>Inclui Retorno</source>
        <translation>Incluye Retorno</translation>
    </message>
    <message>
        <source>Exclui Retorno</source>
        <translation>Excluye Retorno</translation>
    </message>
    <message>
        <source>Inclui Mix</source>
        <translation>Incluye Mix</translation>
    </message>
    <message>
        <source>Exclui Mix</source>
        <translation>Excluye Mix</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Previsión Inicio</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3º</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4º</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Ordem de Produção: </source>
        <translation>Orden de Producción: </translation>
    </message>
    <message>
        <source>; Produto: </source>
        <translation>; Producto: </translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta, es necesario informar la cantidad a producir por KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta!</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba </source>
        <translation>¡Atención! Para esta OP es obligatorio informar Lote de Faena en la Pestaña </translation>
    </message>
    <message>
        <source>Matéria Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>¿Desea informar Lote de Faena para la Materia Prima </translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>Para esta línea  de Producción es Necesario Primero informar la Materia Prima</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>¡Es necesario seleccionar el(los) ítem(s) a excluir!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea excluir el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Exclusión no permitida, ítem ya producido!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Exclusión no permitida, hay etiquetas internas impresas!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Algunos ítems no fueron excluidos porque ya están producidos.!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Falla al actualizar la tara de los ítems seleccionados. Error: </translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>¡Proceso de modificación de la Tara Caja Concluido!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>¡Atención! Solo es posible modificar los Turnos informados en la Orden de Producción.</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Volver OP a Digitación</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reproceso</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>¡Línea desactivada!</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>¡Línea no Registrada en el  Sistema!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>¡Atención! Familia de rendimiento no registrada en el Sistema, o no pertenece al tipo de proceso de la línea de producción!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! Familia de Rendimiento inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>¡Operación no válida ! Excluya los datos de los Ítems a producir para localizar una Familia</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Rendimento %</source>
        <translation>Rendimiento %</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Orden de Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Certificado Sanitário</source>
        <translation>Certificado Sanitario</translation>
    </message>
    <message>
        <source>Turno inválido: %1</source>
        <translation>Turno inválido: %1</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>¡Atención! Operación no permitida, la Orden de Producción está </translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación, ¡siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de esta Orden de Producción para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>¡Operación no Permitida! ¡Es Necesario informar el campo Orden de Recepción para la Materia Prima!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para realizar la Liberación de la Programación!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>¡Operación no realizada! La Fecha de Faena no fue informada en la Materia Prima. ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>¿Confirma Deshabilitar la Programación de esta Orden de Producción?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para Deshabilitar la Programación!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no Permitida! Esta O.P. está Activa en el Control de Producción.</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>Es necesario excluir los Ítems</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>¡Excluir!</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>Es Necesario excluir los Lotes Vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>Es Necesario excluir los Terminales Vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>¡Atención! ¡La Materia Prima no puede ser excluida, existe pesaje del Desposte!</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>¿Desea Actualizar las Materias Primas?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) <byte value="xd"/></source>
        <translation>No fue Posible generar las Materias Primas pues el(los) Producto(s) <byte value="xd"/></translation>
    </message>
    <message>
        <source> não possuem Ficha Técnica.</source>
        <translation> no tienen Ficha Técnica.</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Consulta Itens</source>
        <translation>Consulta Ítems</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Actualizar Materia Prima</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Descripción Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Actualizar Insumos</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Permite Alteración</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Descartado</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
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
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Insumo</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Producción Finalizada</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Producción en Elaboración</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>¿Desea Actualizar los Insumos?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) <byte value="xd"/></source>
        <translation>No fue posible generar los Insumos pues el(los) Producto(s) <byte value="xd"/></translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>¡Es necesario seleccionar el(los) insumo(s) a excluir!</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!</source>
        <translation>¡No está permitido excluir un insumo insertado por la Ficha Técnica!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta linha soma os insumos de um encerramento parcial e não pode ser alterada nem excluída.</source>
        <translation>¡Operación no permitida! Esta línea suma los insumos de un cierre parcial y no puede ser alterada ni excluida.</translation>
    </message>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>El registro fue alterado o excluido por otro usuario.</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>¡Operación no permitida! Este ítem no posee permiso para ser alterado en la producción en su ficha técnica.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>¡ATENCIÓN! Es necesario informar un producto.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>¡ATENCIÓN! Es necesario informar un material.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>¡ATENCIÓN! Este producto no está relacionado en la lista de &quot;Productos a Producir&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>¡ATENCIÓN! Material ya relacionado como insumo para el producto </translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>¡Cuenta Contable no Registrada! Verifique el Registro de Línea de Producción.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;¡Operación no permitida! Ya existe pesaje registrado para este producto en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: </source>
        <translation>Almacén de Insumos no llenado en la Línea de Producción: </translation>
    </message>
    <message>
        <source>. Por favor Verifique!</source>
        <translation>. ¡Por favor Verifique!</translation>
    </message>
</context>
</TS>
