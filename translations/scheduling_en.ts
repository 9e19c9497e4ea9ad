<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Desossa</source>
        <translation>Deboning</translation>
    </message>
    <message>
        <source>Miúdos</source>
        <translation>Offal</translation>
    </message>
    <message>
        <source>Tendal</source>
        <translation>Hanging</translation>
    </message>
    <message>
        <source>Embutidos</source>
        <translation>Sausages</translation>
    </message>
    <message>
        <source>Industrializado</source>
        <translation>Processed</translation>
    </message>
</context>
<context>
    <name>TF_ControleProducaoMotivo</name>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>The reason is required!</translation>
    </message>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Production Control Reason</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Production Finished</translation>
    </message>
    <message>
        <source>Parada para Intervalo (Almoço)</source>
        <translation>Break Stop (Lunch)</translation>
    </message>
    <message>
        <source>Parada para Manutenção</source>
        <translation>Maintenance Stop</translation>
    </message>
    <message>
        <source>Parada de Controle</source>
        <translation>Control Stop</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>Attention! The input consumption can be finalised for only one P.O. at a time!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been Ended yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production Order &gt;&gt; %1 &lt;&lt; has not been ended yet.</translation>
    </message>
    <message>
        <source>A OP Mãe %1 possui OPs relacionadas: a data de programação não pode ser alterada.</source>
        <translation>Mother order %1 has linked production orders: its programming date cannot be changed.</translation>
    </message>
    <message>
        <source>A OP Mãe %1 não pode ser gravada como O.P.</source>
        <translation>Mother order %1 cannot be saved as a production order.</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>Deseja excluir a OP Mãe </source>
        <translation>Do you want to delete the Mother PO </translation>
    </message>
    <message>
        <source>Esta operação ainda não está disponível nesta versão.</source>
        <translation>This operation is not available in this version yet.</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copy a P.O.</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ew Mother PO</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finish the Input Consumption</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generate Consumption</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Production to order</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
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
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>O. P.</source>
        <translation>P. O.</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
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
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Production Control</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a família !</source>
        <translation>ATTENTION: The family is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO: A linha de produção informada está desativada !</source>
        <translation>ATTENTION: The production line given is inactive!</translation>
    </message>
    <message>
        <source>Concluida</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <source>Ag.Aprovação</source>
        <translation>Aw.Approval</translation>
    </message>
    <message>
        <source>Cancelado</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The programming date is required!</translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro &quot;Obrigatório Lote Abate nas Etiquetas produzidas&quot;, existem Lotes de Abate informados na aba &quot;Pesagem Matéria-Prima&quot;</source>
        <translation>The setting &quot;Slaughter Lot Required on produced Labels&quot; cannot be changed: slaughter lots were entered on the &quot;Raw Material Weighing&quot; tab</translation>
    </message>
    <message>
        <source>Entidade terceira %1 não cadastrada.</source>
        <translation>Third party %1 is not registered.</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Reception not registered or not of the Production Order's company!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>Attention! Production order(s) </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> is (are) already closed. Please check!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> is (are) already ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>Attention! Select at least one production order to end!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>Do you want to end the production order(s)? </translation>
    </message>
    <message>
        <source>Encerrando as Ordens de Produção...</source>
        <translation>Ending the production orders...</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção encerrada(s): </source>
        <translation>Production order(s) ended: </translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção não encerrada(s):</source>
        <translation>Production order(s) not ended:</translation>
    </message>
    <message>
        <source>Encerramento cancelado antes da(s) Ordem(ns) de Produção: </source>
        <translation>Ending cancelled before production order(s): </translation>
    </message>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>Confirm the release of the schedule of all selected Production Orders to start the production processes?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>Confirm disabling the schedule of all selected Production Orders?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User without permission to release the Schedule!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User without permission to disable the Schedule!</translation>
    </message>
    <message>
        <source>Liberando as Ordens de Produção...</source>
        <translation>Releasing the Production Orders...</translation>
    </message>
    <message>
        <source>Desfazendo a liberação das Ordens de Produção...</source>
        <translation>Undoing the release of the Production Orders...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordens de Produção liberadas: %1 de %2.</source>
        <translation>Production Orders released: %1 of %2.</translation>
    </message>
    <message>
        <source>Liberações desfeitas: %1 de %2.</source>
        <translation>Releases undone: %1 of %2.</translation>
    </message>
    <message>
        <source>Não realizadas:</source>
        <translation>Not done:</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>ATTENTION! It is not possible to Activate/Deactivate Production Order </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> because it has already been ended. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>Attention! Could not activate, this Production Order has not been released yet!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>Attention! This PO is not selected. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>Attention! At least one P.O. must be selected to proceed!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production Input can only be deactivated for POs that are Active!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production Output can only be deactivated for POs that are Active!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production Input can only be activated for POs that are Scheduled or Deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production Output can only be activated for POs that are Scheduled or Deactivated!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one Active PO for the Raw Material </translation>
    </message>
    <message>
        <source>Ativando e desativando as Ordens de Produção...</source>
        <translation>Activating and deactivating the Production Orders...</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>The PO cannot be activated because there are unfinished POs: </translation>
    </message>
    <message>
        <source>Ordens de Produção alteradas: %1 de %2.</source>
        <translation>Production Orders changed: %1 of %2.</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: </source>
        <translation>Attention!  There is no P.O. with active production input for the process: </translation>
    </message>
    <message>
        <source> com a data de Programação maior ou igual: </source>
        <translation> with a Schedule date greater than or equal to: </translation>
    </message>
    <message>
        <source>Atenção! A Produção de </source>
        <translation>Attention! The Production of </translation>
    </message>
    <message>
        <source> gera consumo automático no processo de </source>
        <translation> generates automatic consumption in the process </translation>
    </message>
    <message>
        <source>, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>, this product was not found registered as Raw Material!</translation>
    </message>
    <message>
        <source>, e foram localizados mais de uma O.P ativa (</source>
        <translation>, and more than one active P.O. was found (</translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Raw Material: </translation>
    </message>
    <message>
        <source>Atenção! &#xd;&#xd;Selecione uma OP Válida...</source>
        <translation>Attention! &#xd;&#xd;Select a valid P.O....</translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>Attention! Products of different yield families cannot be selected together</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Select at least one item to schedule in the P.O.</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>Attention! Order </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> has incomplete production. Confirm the release for shipping?</translation>
    </message>
    <message>
        <source>Liberando os pedidos para expedição...</source>
        <translation>Releasing the orders for shipping...</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Order(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> released for shipping successfully!</translation>
    </message>
    <message>
        <source>Pedido(s) não liberado(s), pois já não está(ão) em produção: </source>
        <translation>Order(s) not released, as they are no longer in production: </translation>
    </message>
    <message>
        <source>Liberação cancelada antes do(s) pedido(s): </source>
        <translation>Release cancelled before the order(s): </translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>In Production</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Release for Shipping</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Schedule the made-to-order items in the P.O.</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Release Orders for Shipping</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>An End Date for the Production Order is required!</translation>
    </message>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Production Order End Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Date of the last production movement of this P.O.</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>Do you want to end the Production Order?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>Do you want to delete the ending?</translation>
    </message>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Production Order Programming - Ending</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Endings</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
    <message>
        <source>Permissão Usuário</source>
        <translation>User Permission</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>Attention! This will change the box tare of every selected record! Do you want to continue?</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Production Programming Details - Tare</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Box Tare</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Clear Content</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirm Tare Change</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancel Tare Change</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoRegistro</name>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Programming Date</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Programming Details</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third party</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Slaughter Lot Required on produced Labels</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situation</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Turno inválido: %1</source>
        <translation>Invalid shift: %1</translation>
    </message>
</context>
<context>
    <name>EncerramentoProducao</name>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>This production order cannot be ended/reactivated! The employee has no permission, check the employee record.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>This production order cannot be ended/reactivated!</translation>
    </message>
    <message>
        <source>O.P </source>
        <translation>P.O. </translation>
    </message>
    <message>
        <source> aguardando aprovação!</source>
        <translation> awaiting approval!</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>The consumption entry must be reopened!</translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The end date cannot be earlier than the last production of this production order --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The end date cannot differ from the last production of this production order --&gt; </translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; </source>
        <translation>Operation not allowed! Production order &gt;&gt; </translation>
    </message>
    <message>
        <source> &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation> &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source> &lt;&lt; está fechada.</source>
        <translation> &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>ATTENTION! Operation not allowed! Sample collection pending, check the separation lots</translation>
    </message>
</context>
<context>
    <name>OpDestinoConsumo</name>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: </source>
        <translation>Attention! There must be a PO with Input activated for the Production Line: </translation>
    </message>
    <message>
        <source> e Processo: </source>
        <translation> and Process: </translation>
    </message>
    <message>
        <source> na Data de Programação: </source>
        <translation> on the Scheduling Date: </translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: </source>
        <translation>Attention! There is more than one PO with Input activated for the Production Line: </translation>
    </message>
    <message>
        <source>Atenção! A OP </source>
        <translation>Attention! PO </translation>
    </message>
    <message>
        <source> da Linha de Produção </source>
        <translation> of the Production Line </translation>
    </message>
    <message>
        <source> e Processo </source>
        <translation> and Process </translation>
    </message>
    <message>
        <source> não está com Data Programação igual a </source>
        <translation> does not have its Scheduling Date equal to </translation>
    </message>
    <message>
        <source>Atenção! O Produto </source>
        <translation>Attention! Product </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> is not registered as Raw Material in PO </translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Production line does not exist or is deactivated</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>No production order was selected to be copied! Please check!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>Do you want to copy the production order(s) </translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The scheduling date must be given!</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid production date! The date must be equal to or later than the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Operação não permitida!&#xd;&#xa;Informe uma data de produção maior ou igual a </source>
        <translation>Operation not allowed!&#xd;&#xa;Enter a production date equal to or later than </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (scheduling date minus </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> days)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>OPERATION NOT ALLOWED! The slaughter date must be equal to or later than </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied because there is more than one item of it.&#xd;The products are listed below: &#xd;</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATTENTION: This production order cannot be copied, there are problems with the yield family registration!&#xd;The products are listed below: &#xd;</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!&#xd;Abaixo segue relação dos produtos: &#xd;</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied! Product(s) not registered for the yield family!&#xd;The products are listed below: &#xd;</translation>
    </message>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copy Production Order...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Source Production Order</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copy Raw Material</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>More than one Copy</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Made-to-Order Production Details</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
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
        <translation>Mother Production Order</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created By</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closed By</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programming</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>Related POs</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Slaughter Schedule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Remove Item</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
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
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Qtde Consumida</source>
        <translation>Qty Consumed</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignore Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignore Reading</translation>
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
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Reception Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Farmer</translation>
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
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Qtde Produzida</source>
        <translation>Qty Produced</translation>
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
        <source>Turno</source>
        <translation>Shift</translation>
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
        <source>É necessário informar a data de programação!</source>
        <translation>The programming date is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>The Family is required!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>Delete the selected record?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>Attention! Yield family not registered in the System!</translation>
    </message>
    <message>
        <source>A OP %1 não pode ser incluída: foi alterada ou já pertence a outra OP Mãe.</source>
        <translation>PO %1 cannot be added: it was changed or already belongs to another Mother PO.</translation>
    </message>
</context>
<context>
    <name>RelatorioProgramacao</name>
    <message>
        <source>Programação Produção</source>
        <translation>Production Programming</translation>
    </message>
    <message>
        <source>Vardo - Sistemas Corporativos</source>
        <translation>Vardo - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pg.:</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Production Line:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Programming Date:</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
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
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Linha Abate</source>
        <translation>Slaughter Line</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignore Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignore Reading</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Products to Produce</translation>
    </message>
    <message>
        <source>Linha:</source>
        <translation>Line:</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Est. Boxes</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Label Reg.</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Selecione uma linha de produção.</source>
        <translation>Select a production line.</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>Generate the Theoretical Consumption?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>Theoretical Consumption generated successfully!</translation>
    </message>
</context>
</TS>
