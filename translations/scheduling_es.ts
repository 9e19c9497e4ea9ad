<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Desossa</source>
        <translation>Deshuese</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Menudencias</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Tendal</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Embutidos</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Industrializado</translation>
    </message>
</context>
<context>
    <name>TF_ControleProducaoMotivo</name>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>¡El Motivo debe ser informado!</translation>
    </message>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Control Producción Motivo</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Producción Finalizada</translation>
    </message>
    <message>
        <source>Parada para Intervalo (Almoço)</source>
        <translation>Parada para Intervalo (Almuerzo)</translation>
    </message>
    <message>
        <source>Parada para Manutenção</source>
        <translation>Parada para Mantenimiento</translation>
    </message>
    <message>
        <source>Parada de Controle</source>
        <translation>Parada de Control</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>¡Atención! ¡Solo es posible finalizar el Consumo de Insumos de una O.P. a la vez!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue Cerrada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La Orden de Producción &gt;&gt; %1 &lt;&lt; aún no fue cerrada.</translation>
    </message>
    <message>
        <source>A OP Mãe %1 possui OPs relacionadas: a data de programação não pode ser alterada.</source>
        <translation>La OP Madre %1 tiene OPs relacionadas: su fecha de programación no puede cambiarse.</translation>
    </message>
    <message>
        <source>A OP Mãe %1 não pode ser gravada como O.P.</source>
        <translation>La OP Madre %1 no puede grabarse como O.P.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe </source>
        <translation>¿Desea borrar la OP Madre </translation>
    </message>
    <message>
        <source>Esta operação ainda não está disponível nesta versão.</source>
        <translation>Esta operación aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copiar una O.P.</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ueva OP Madre</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finalizar el Consumo de Insumos</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generar Consumo</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Genéricas</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Programadas</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Producción por pedido</translation>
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
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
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
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>O. P.</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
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
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Control Producción</translation>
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
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la familia!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATENCIÓN: ¡La línea de producción informada está desactivada!</translation>
    </message>
    <message>
        <source>Concluida</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Ag.Aprovação</source>
        <translation>Esp.Aprobación</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>No se permite cambiar el parámetro &quot;Obligatorio Lote Faena en las Etiquetas producidas&quot;, existen Lotes de Faena informados en la pestaña &quot;Pesaje Materia Prima&quot;</translation>
    </message>
    <message>
        <source>Entidade terceira %1 não cadastrada.</source>
        <translation>Entidad tercera %1 no registrada.</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>¡Atención! La(s) Orden(es) de Producción </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> ya está(n) cerrada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> ya está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Finalizar!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>¿Desea Finalizar la(s) Orden(es) de Producción? </translation>
    </message>
    <message>
        <source>Encerrando as Ordens de Produção...</source>
        <translation>Finalizando las Órdenes de Producción...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção encerrada(s): </source>
        <translation>Orden(es) de Producción finalizada(s): </translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção não encerrada(s):</source>
        <translation>Orden(es) de Producción no finalizada(s):</translation>
    </message>
    <message>
        <source>Encerramento cancelado antes da(s) Ordem(ns) de Produção: </source>
        <translation>Finalización cancelada antes de la(s) Orden(es) de Producción: </translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de todas las Órdenes de Producción seleccionadas para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>¿Confirma Deshabilitar la Programación de todas las Órdenes de Producción seleccionadas?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para realizar la Liberación de la Programación!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para Deshabilitar la Programación!</translation>
    </message>
    <message>
        <source>Liberando as Ordens de Produção...</source>
        <translation>Liberando las Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Desfazendo a liberação das Ordens de Produção...</source>
        <translation>Deshaciendo la liberación de las Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ordens de Produção liberadas: %1 de %2.</source>
        <translation>Órdenes de Producción liberadas: %1 de %2.</translation>
    </message>
    <message>
        <source>Liberações desfeitas: %1 de %2.</source>
        <translation>Liberaciones deshechas: %1 de %2.</translation>
    </message>
    <message>
        <source>Não realizadas:</source>
        <translation>No realizadas:</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>¡ATENCIÓN! No es posible Activar/Desactivar la Orden de Producción </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> pues ya fue finalizada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>¡Atención! No fue posible activar, ¡esta Orden de Producción aún no fue liberada!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>¡Atención! Esta OP no está seleccionada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para proseguir!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Entrada de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Salida de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Entrada de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Salida de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima </translation>
    </message>
    <message>
        <source>Ativando e desativando as Ordens de Produção...</source>
        <translation>Activando y desactivando las Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>No es posible activar la OP pues existen OPs no finalizadas: </translation>
    </message>
    <message>
        <source>Ordens de Produção alteradas: %1 de %2.</source>
        <translation>Órdenes de Producción modificadas: %1 de %2.</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: </source>
        <translation>¡Atención!  No posee una O.P con entrada de producción activa con el proceso: </translation>
    </message>
    <message>
        <source> com a data de Programação maior ou igual: </source>
        <translation> con fecha de Programación mayor o igual a: </translation>
    </message>
    <message>
        <source>Atenção! A Produção de </source>
        <translation>¡Atención! La Producción de </translation>
    </message>
    <message>
        <source> gera consumo automático no processo de </source>
        <translation> genera consumo automático en el proceso de </translation>
    </message>
    <message>
        <source>, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>, ¡no fue localizado este producto registrado como Materia Prima!</translation>
    </message>
    <message>
        <source>, e foram localizados mais de uma O.P ativa (</source>
        <translation>, y fueron localizadas más de una O.P activa (</translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Materia Prima: </translation>
    </message>
    <message>
        <source>Atenção! &#xd;&#xd;Selecione uma OP Válida...</source>
        <translation>¡Atención! &#xd;&#xd;Seleccione una OP válida...</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>¡Atención! No se permite seleccionar productos de familias de rendimiento diferentes</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Seleccione al menos un ítem para programar en la OP.</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>¡Atención! Pedido </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> tiene la producción incompleta. ¿Confirma la liberación para expedición?</translation>
    </message>
    <message>
        <source>Liberando os pedidos para expedição...</source>
        <translation>Liberando los pedidos para expedición...</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Pedido(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> liberado(s) para expedición con éxito!</translation>
    </message>
    <message>
        <source>Pedido(s) não liberado(s), pois já não está(ão) em produção: </source>
        <translation>Pedido(s) no liberado(s), pues ya no está(n) en producción: </translation>
    </message>
    <message>
        <source>Liberação cancelada antes do(s) pedido(s): </source>
        <translation>Liberación cancelada antes del/de los pedido(s): </translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>a Programar</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>En Producción</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Liberar Expedición</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Programar encargo en la OP</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Liberar Pedidos para Expedición</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es Necesario Informar una Fecha de Finalización para la Orden de Producción!</translation>
    </message>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Orden Producción Fecha Finalización</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Fecha del último movimiento de producción de esta O.P.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Ok</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>¿Desea finalizar la Orden de Producción?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>¿Desea Borrar la Finalización?</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Programación Orden Producción - Finalización</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Finalización</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Finalizaciones</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Borra Ítem</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡Contraseña y usuario no coinciden!</translation>
    </message>
    <message>
        <source>Permissão Usuário</source>
        <translation>Permiso Usuario</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>¡Atención! ¡Esta operación cambiará la tara de la caja de todos los registros seleccionados! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Detalles Programación de Producción - Tara</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Tara de la Caja</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Limpiar Contenido</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirmar Cambio de Tara</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancelar Cambio de Tara</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoRegistro</name>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles Programación de Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea Producción</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Obligatorio Lote Faena en las Etiquetas producidas</translation>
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
        <source>Turno inválido: %1</source>
        <translation>Turno inválido: %1</translation>
    </message>
</context>
<context>
    <name>EncerramentoProducao</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción! Funcionario sin permiso, verifique el Registro del Funcionario.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción!</translation>
    </message>
    <message>
        <source>O.P </source>
        <translation>O.P </translation>
    </message>
    <message>
        <source> aguardando aprovação!</source>
        <translation> ¡esperando aprobación!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>¡Es Necesario Reabrir la Digitación de los Consumos!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Menor que la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Diferente de la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; </translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! Recolección de Muestras pendiente, verifique el registro de Lotes de Separación</translation>
    </message>
</context>
<context>
    <name>OpDestinoConsumo</name>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: </source>
        <translation>¡Atención! Es necesario que exista una OP con Entrada activada para la Línea de Producción: </translation>
    </message>
    <message>
        <source> e Processo: </source>
        <translation> y Proceso: </translation>
    </message>
    <message>
        <source> na Data de Programação: </source>
        <translation> en la Fecha de Programación: </translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: </source>
        <translation>¡Atención! Existe más de una OP con Entrada activada para la Línea de Producción: </translation>
    </message>
    <message>
        <source>Atenção! A OP </source>
        <translation>¡Atención! La OP </translation>
    </message>
    <message>
        <source> da Linha de Produção </source>
        <translation> de la Línea de Producción </translation>
    </message>
    <message>
        <source> e Processo </source>
        <translation> y Proceso </translation>
    </message>
    <message>
        <source> não está com Data Programação igual a </source>
        <translation> no tiene Fecha de Programación igual a </translation>
    </message>
    <message>
        <source>Atenção! O Produto </source>
        <translation>¡Atención! El Producto </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> no está registrado como Materia Prima en la OP </translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>La línea de producción no existe o está desactivada</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>¡No se seleccionó ninguna orden de producción para copiar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>¿Desea copiar la(s) orden(es) de producción </translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de producción inválida! La fecha debe ser igual o mayor que la fecha de faena.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;&#xa;Informe uma data de produção maior ou igual a </source>
        <translation>¡Operación no permitida!&#xd;&#xa;Informe una fecha de producción mayor o igual a </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (fecha de programación menos </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> días)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>¡OPERACIÓN NO PERMITIDA! La fecha de faena tiene que ser mayor o igual a </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden de producción inválida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATENCIÓN: En esta orden de producción existe(n) producto(s) que no será(n) copiado(s) por existir más de un ítem del mismo.&#xd;A continuación la relación de los productos: &#xd;</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATENCIÓN: ¡Esta orden de producción no puede ser copiada, hay problemas con el registro de la familia de rendimiento!&#xd;A continuación la relación de los productos: &#xd;</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATENCIÓN: ¡En esta orden de producción existe(n) producto(s) que no será(n) copiado(s)! ¡Producto(s) no registrado(s) para la familia de rendimiento!&#xd;A continuación la relación de los productos: &#xd;</translation>
    </message>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copiar Orden Producción...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Orden Producción Origen</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copiar Materia Prima</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>Más de una Copia</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Detalles Producción por Encargo</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Orden de Producción Madre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>OPs Relacionadas</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Escala de Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Otros Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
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
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Cant. Consumida</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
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
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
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
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Previsión Inicio</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Cant. Producida</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Ordem de Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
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
        <source>É necessário informar a data de programação!</source>
        <translation>¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>¡Es necesario informar la Familia!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>¿Desea excluir el registro seleccionado?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el Sistema!</translation>
    </message>
    <message>
        <source>A OP %1 não pode ser incluída: foi alterada ou já pertence a outra OP Mãe.</source>
        <translation>La OP %1 no puede ser incluida: fue alterada o ya pertenece a otra OP Madre.</translation>
    </message>
</context>
<context>
    <name>RelatorioProgramacao</name>
    <message>
        <source>Programação Produção</source>
        <translation>Programación Producción</translation>
    </message>
    <message>
        <source>Vardo - Sistemas Corporativos</source>
        <translation>Vardo - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Línea Producción:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Orden Producción:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Fecha Programación:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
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
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Línea Faena</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobra</translation>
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
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Productos a Producir</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Línea:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Estimat. Cj</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecione uma linha de produção.</source>
        <translation>Seleccione una línea de producción.</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>¿Desea generar el Consumo Teórico?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>¡Consumo Teórico generado con éxito!</translation>
    </message>
</context>
</TS>
