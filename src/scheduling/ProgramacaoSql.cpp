/*
 * Supplies the SQL for listing programmings together with their mother orders, for the lookups
 * around them, and for writing both kinds of row back. The listing and its update form a pair:
 * what listagem() returns comes back to updListagem() as new and :old_ values, so a change in how
 * a column is read must be matched in how it is compared. Mother orders have their own pair,
 * tabelaMae() and updTabelaMae(). For a change of date alone, travaTabelaMae() locks the mother
 * order and moveTabelaMae() writes only over the date the caller knew.
 */
#include "scheduling/ProgramacaoSql.h"

#include "db/UpdateSql.h"

namespace ProgramacaoSql {

namespace {
// The statements contain accented text such as 'Concluída' and 'Miúdos', so the bytes are read as
// UTF-8; reading them as Latin-1 would garble the descriptions the listing returns.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
} // namespace

// Gives the production lines open to the current user, each with the settings of its company.
// Three conditions must hold together: the line is active, it is assigned to the user in
// usuario_linha_producao, and its company is among the permitted ones. Failing one of them leaves
// the line out.
QStringList empresa()
{
    // campo_ordem is 1 for lines of the current company and 2 for the others, so its own lines
    // come first and each group is sorted by description. With current company 5, the lines Corte
    // of 5, Abate of 7 and Tendal of 5 come out as Corte, Tendal, Abate. The join to empresa is an
    // inner one and drops a line whose company is not found, while a company without a parameter
    // row keeps its lines and gets utiliza_producao_encomenda 0.
    return lines(R"(select /*PRG# 7173*/ l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_almoxarifado_producao,
       case when l.codigo_empresa = pkg_vardo.get_empresa() then 1 else 2 end campo_ordem,
       e.uf, e.sif, l.utiliza_turno_producao, l.tipo_processo, l.operacao_producao, l.operacao_reprocesso,
       l.operacao_reclassificacao, l.possui_etapas_producao, l.dias_limite_data_abate, l.dias_futuro_data_etiqueta,
       l.permite_fechar_op_elaboracao, coalesce(p.utiliza_producao_encomenda, 0) utiliza_producao_encomenda
  from vardo_pcp.linha_producao l
  join vardo_fis.empresa e on e.codigo_empresa = l.codigo_empresa
  left join vardo_pcp.parametros p on p.codigo_empresa = l.codigo_empresa
 where l.ativa = 1
   and exists (select 1 from vardo_pcp.usuario_linha_producao u
                where u.id_linha_producao = l.id_linha_producao and u.usuario = vardo.usuario())
   and l.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)
 order by campo_ordem, l.descricao)");
}

// A company without a parameter row gives an empty result, and a column stored as null comes back
// null. No defaults are filled in here, unlike the coalesce in empresa(), so the caller has to
// allow for both cases.
QStringList parametros()
{
    // The company is a bound parameter here, while empresa() asks the database for the current
    // one. This lets the settings follow the company of a chosen line, which can differ from the
    // current company.
    return lines(R"(select /*PRG# 7173*/ finaliza_ordem_automatico, usa_ordem_producao_generica, filtrar_ordem_venda_linha,
       localiza_materia_prima_desossa, dias_limite_prod_retroativa
  from vardo_pcp.parametros
 where codigo_empresa = :codigo_empresa)");
}

// Tells whether the current user has the right stored in encerrar_ordem_producao. The user comes
// from vardo.usuario() inside the statement, so there is nothing to bind, and it is the same
// source empresa() uses to pick the user's lines.
QStringList funcionario()
{
    // A user without a matching username gets no row at all, which is a different answer from a
    // row holding 0 or null.
    return lines(R"(select /*PRG# 7173*/ encerrar_ordem_producao from vardo_rh.funcionario
 where username = vardo.usuario())");
}

// Regular (conjunto 1) and industrialised (conjunto 2) programmings share their
// joins and most columns; each branch of the inner union picks only the keys
// through the index of its own filter (line and date, which holds the origin
// too, or line and situation for generic orders), and the rows are read once
// by primary key: a narrow union keeps the plan small and lets the index answer
// alone. One line and every line (0) are separate branches, so that the plan made
// once for the prepared statement still reads one line through its index. Mother
// orders are the third row set.
// Shifts and the outside contractor are the stored values in both sets: the
// update statement writes them back, so a constant here would wipe them.
QStringList listagem()
{
    // The mother order branch matches the first select by position, so a column added to one goes
    // into the other at the same place, with null or 0 where it has no meaning. Date windows
    // include both end days: for data_base 15/03, regular rows run from 15/02 to before 16/04,
    // while industrialised ones follow data_inicio and data_final. campo_resource numbers the rows
    // of a day from 0, mother orders first, then by prioridade and id. situacao_historico is the
    // state of the newest open history entry, 'P' when all entries are closed, null when there are
    // none.
    return lines(R"(select /*PRG# 7173*/ x.*
  from (select u.*,
               (row_number() over (partition by u.data_programacao
                                   order by u.tabela_mae desc, u.prioridade, u.id_tabela_pcp) - 1)::integer campo_resource
          from (select :tipo::varchar tipo, t.operacao, t.justificativa_reprocesso,
                       (case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída' when 'P' then 'Pausa'
                                        when 'W' then 'Ag.Aprovação' when 'X' then 'Cancelada' end)::varchar descricao_situacao,
                       t.id_tabela_pcp, t.codigo_empresa, t.id_ordem_venda, c.descricao descricao_ordem_venda, t.situacao,
                       to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS')::varchar data_abertura,
                       to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS')::varchar data_encerramento,
                       t.prioridade, t.origem, t.descricao,
                       (case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos' when 'T' then 'Tendal'
                                      when 'E' then 'Embutidos' end)::varchar descricao_origem,
                       t.finaliza_ordem_automatico, t.data_programacao, t.id_familia, t.quantidade,
                       ('OP: ' || t.id_tabela_pcp || chr(13) || chr(10) || 'Processo: ' || coalesce(dtp.texto, '')
                        || chr(13) || chr(10) || chr(13) || chr(10) || substr(coalesce(t.descricao, ''), 1, 60))::varchar numero_descricao_op,
                       k.conjunto::integer campo_order1, t.prioridade campo_order2,
                       f.codigo_familia, f.descricao descricao_familia, f.peso_medio, f.rendimento_total,
                       (t.quantidade * f.peso_medio)::numeric peso_total,
                       (t.quantidade * f.peso_medio * f.rendimento_total / 100)::numeric peso_liquido,
                       coalesce((select max(nb.processado)
                                   from vardo_pcp.item_tabela_pcp i
                                   join vardo_pcp.necessidade_bruta nb on nb.id_item_tabela_pcp = i.id_item_tabela_pcp
                                  where i.id_tabela_pcp = t.id_tabela_pcp), 0)::integer processado,
                       t.id_linha_producao, l.descricao descricao_linha, l.tipo_processo, dtp.texto desc_tipo_processo,
                       l.codigo_empresa codigo_empresa_linha, l.pesagem, l.gera_requisicao_automatica,
                       t.data_fechamento, t.usuario_fechamento, t.data_encerramento::date dt_enc_exibicao,
                       t.data_finalizacao_consumo, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,
                       coalesce(t.lote_abate_etiqueta, 0) lote_abate_etiqueta,
                       h.d_situacao_tabela_pcp, h.situacao_historico,
                       l.data_producao_igual_program, l.valida_data_encerramento_op,
                       (case when k.conjunto = 2 then
                          (select lpp.sequencia || ' - ' || p.descricao
                             from vardo_pcp.item_tabela_pcp i
                             join vardo_pcp.linha_producao_processo lpp
                               on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
                             join vardo_pcp.processo p on p.id_processo = i.id_processo
                            where i.id_tabela_pcp = t.id_tabela_pcp
                            order by i.id_item_tabela_pcp
                            limit 1) end)::varchar processo,
                       0::integer selecionado,
                       t.turno1::integer turno1,
                       t.turno2::integer turno2,
                       t.turno3::integer turno3,
                       t.turno4::integer turno4,
                       (case when k.conjunto = 2 and t.data_encerramento is not null then 1 else 0 end)::integer situacao_encerrado,
                       (case when k.conjunto = 2 and t.data_fechamento is not null and t.usuario_fechamento is not null
                             then 1 else 0 end)::integer situacao_fechamento,
                       (case when k.conjunto = 2 and t.data_finalizacao_consumo is not null
                              and t.usuario_finalizacao_consumo is not null then 1 else 0 end)::integer situacao_insumos,
                       (case when k.conjunto = 2 and ins.possui then 1 else 0 end)::integer possui_insumos,
                       (case when k.conjunto = 2 then t.ativa_entrada else 0 end)::integer ativa_entrada,
                       (case when k.conjunto = 2 then t.ativa_saida else 0 end)::integer ativa_saida,
                       ent.codigo_entidade codigo_entidade_terc,
                       ent.nome_fantasia,
                       t.id_entidade_terceira,
                       t.liberado, t.data_liberado, t.usuario_liberado, t.id_recepcao_produto,
                       e.nome nome_fornecedor, r.certificado_sanitario, l.dias_limite_data_abate, t.id_tabela_pcp_mae,
                       t.producao_conjunta, l.obriga_ordem_recebimento_op,
                       (case when k.conjunto = 1 then ' ' when ins.possui then 'Possui' else '-' end)::varchar desc_possui_insumos,
                       (case when k.conjunto = 1 then
                               case when h.d_situacao_tabela_pcp = 'Iniciada' and not h.situacao_historico in ('A', 'E')
                                    then 'Programada' else h.d_situacao_tabela_pcp end
                             when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'
                             when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'
                             when h.d_situacao_tabela_pcp = 'Iniciada' and h.situacao_historico in ('A', 'E', 'S') then 'Ativa'
                             when h.d_situacao_tabela_pcp = 'Finalizada' and h.situacao_historico = 'P' then 'Desativada'
                             else h.d_situacao_tabela_pcp end)::varchar situacao_tabela_pcp,
                       0::integer tabela_mae
                  from (select t1.id_tabela_pcp, 1 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'G' and t1.origem <> 'I' and t1.situacao = :situacao and t1.data_programacao is null
                           and t1.id_linha_producao = :id_linha_producao and :id_linha_producao <> 0
                        union all
                        select t1.id_tabela_pcp, 1 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'G' and t1.origem <> 'I' and t1.situacao = :situacao and t1.data_programacao is null
                           and :id_linha_producao = 0
                        union all
                        select t1.id_tabela_pcp, 1 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'P' and t1.origem <> 'I'
                           and t1.data_programacao >= (:data_base::date - interval '1 month')
                           and t1.data_programacao < (:data_base::date + interval '1 month' + interval '1 day')
                           and t1.id_linha_producao = :id_linha_producao and :id_linha_producao <> 0
                        union all
                        select t1.id_tabela_pcp, 1 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'P' and t1.origem <> 'I'
                           and t1.data_programacao >= (:data_base::date - interval '1 month')
                           and t1.data_programacao < (:data_base::date + interval '1 month' + interval '1 day')
                           and :id_linha_producao = 0
                        union all
                        select t1.id_tabela_pcp, 2 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'G' and t1.origem = 'I' and t1.situacao = :situacao and t1.data_programacao is null
                           and t1.id_linha_producao = :id_linha_producao and :id_linha_producao <> 0
                        union all
                        select t1.id_tabela_pcp, 2 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'G' and t1.origem = 'I' and t1.situacao = :situacao and t1.data_programacao is null
                           and :id_linha_producao = 0
                        union all
                        select t1.id_tabela_pcp, 2 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'P' and t1.origem = 'I'
                           and t1.data_programacao >= :data_inicio::date
                           and t1.data_programacao < (:data_final::date + 1)
                           and t1.id_linha_producao = :id_linha_producao and :id_linha_producao <> 0
                        union all
                        select t1.id_tabela_pcp, 2 conjunto
                          from vardo_pcp.tabela_pcp t1
                         where :tipo = 'P' and t1.origem = 'I'
                           and t1.data_programacao >= :data_inicio::date
                           and t1.data_programacao < (:data_final::date + 1)
                           and :id_linha_producao = 0) k
                  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = k.id_tabela_pcp
                  left join vardo_ven.ordem_venda c on c.id_ordem_venda = t.id_ordem_venda
                  left join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
                  left join vardo_pcp.familia f on f.id_familia = t.id_familia
                  left join vardo_ven.entidade ent on ent.id_entidade = t.id_entidade_terceira
                  left join vardo_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto
                  left join vardo_ven.entidade e on e.id_entidade = r.id_entidade
                  left join lateral (select (case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos'
                                                  when 'T' then 'Tendal' when 'E' then 'Embutidos'
                                                  when 'I' then 'Industrializado' end)::varchar texto) dtp on true
                  left join lateral (select coalesce((array_agg(hh.situacao order by hh.id_historico_horas_tabela_pcp desc)
                                                        filter (where hh.data_fim is null))[1],
                                                     case when count(*) > 0 then 'P' end)::varchar situacao
                                       from vardo_pcp.historico_horas_tabela_pcp hh
                                      where hh.id_tabela_pcp = t.id_tabela_pcp) hs on true
                  left join lateral (select substr(case when t.situacao = 'X' then 'Cancelada'
                                                        when t.situacao = 'W' then 'Aguardando Aprovação'
                                                        when t.data_fechamento is not null then 'Fechada'
                                                        when t.data_encerramento is not null or t.situacao = 'C' then 'Encerrada'
                                                        when hs.situacao in ('A', 'E', 'S') then 'Iniciada'
                                                        when t.situacao = 'P' then 'Pausada'
                                                        when hs.situacao = 'P' then 'Finalizada'
                                                        else 'Programada' end, 1, 30)::varchar d_situacao_tabela_pcp,
                                            substr(hs.situacao, 1, 1)::varchar situacao_historico) h on true
                  left join lateral (select exists (select 1 from vardo_pcp.item_tabela_pcp_insumo ii
                                                     where ii.id_tabela_pcp = t.id_tabela_pcp) possui) ins on true
                union all
                select :tipo::varchar, null, null, null, m.id_tabela_pcp_mae, m.codigo_empresa, null, null, null, null, null,
                       0, null, m.descricao, null, 0, m.data_programacao, m.id_familia, 0,
                       ('OP Mãe: ' || m.id_tabela_pcp_mae || chr(13) || chr(10) || chr(13) || chr(10)
                        || substr(coalesce(m.descricao, ''), 1, 60))::varchar,
                       0, 0, f.codigo_familia, f.descricao, f.peso_medio, f.rendimento_total, 0, 0, 0,
                       m.id_linha_producao, l.descricao, l.tipo_processo, null, l.codigo_empresa, l.pesagem,
                       l.gera_requisicao_automatica, null, null, null, null, l.codigo_almoxarifado_insumo,
                       l.codigo_objeto_custo, l.forma_entrada_padrao, 0, null, null, l.data_producao_igual_program,
                       l.valida_data_encerramento_op,
                       (select lpp.sequencia || ' - ' || p.descricao
                          from vardo_pcp.tabela_pcp tf
                          join vardo_pcp.item_tabela_pcp i on i.id_tabela_pcp = tf.id_tabela_pcp
                          join vardo_pcp.linha_producao_processo lpp
                            on lpp.id_linha_producao = tf.id_linha_producao and lpp.id_processo = i.id_processo
                          join vardo_pcp.processo p on p.id_processo = i.id_processo
                         where tf.id_tabela_pcp_mae = m.id_tabela_pcp_mae
                         order by tf.id_tabela_pcp, i.id_item_tabela_pcp
                         limit 1),
                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, null, null, 0, null, null, null, null, null,
                       l.dias_limite_data_abate, m.id_tabela_pcp_mae, 0, l.obriga_ordem_recebimento_op, null, null, 1
                  from vardo_pcp.tabela_pcp_mae m
                  left join vardo_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao
                  left join vardo_pcp.familia f on f.id_familia = m.id_familia
                 where (m.id_linha_producao = :id_linha_producao or :id_linha_producao = 0)
                   and ((l.tipo_processo = 'I'
                         and m.data_programacao >= :data_inicio::date
                         and m.data_programacao < (:data_final::date + 1))
                     or (l.tipo_processo <> 'I'
                         and m.data_programacao >= (:data_base::date - interval '1 month')
                         and m.data_programacao < (:data_base::date + interval '1 month' + interval '1 day')))) u) x
/* Clausula WHERE */
/* Clausula ORDER BY */
order by case when x.tipo = 'P' then x.data_programacao end, x.tabela_mae desc, x.prioridade, x.id_tabela_pcp)");
}

// A listing row is written only over the row as it was read: each column it
// writes must still hold the value read, and so must the state the ending and
// release operations own, which the listing never writes (a stale row would
// undo them). Numbers compare as float8, as they were read.
void updListagem(db::UpdateSql& upd)
{
    // The comparisons use is not distinct from because = is not true for two nulls, and a row with
    // a null column could then not be saved. Old values are compared in the form listagem() gave
    // them: data_encerramento as text in the same mask, lote_abate_etiqueta with null as 0. A
    // stored null lot was read as 0, so coalesce(null, 0) matches it where the bare column would
    // not. A mismatch updates no row and raises no error; the affected row count tells.
    // ativa_entrada and ativa_saida are not written, since the listing shows 0 for conjunto 1
    // whatever is stored.
    upd.modifySql = lines(R"(update vardo_pcp.tabela_pcp
   set situacao = :situacao, prioridade = :prioridade, origem = :origem, descricao = :descricao, operacao = :operacao,
       justificativa_reprocesso = :justificativa_reprocesso,
       finaliza_ordem_automatico = :finaliza_ordem_automatico, data_programacao = :data_programacao,
       id_familia = :id_familia, quantidade = :quantidade, id_linha_producao = :id_linha_producao,
       codigo_empresa = :codigo_empresa, lote_abate_etiqueta = :lote_abate_etiqueta,
       turno1 = :turno1, turno2 = :turno2, turno3 = :turno3, turno4 = :turno4,
       id_entidade_terceira = :id_entidade_terceira, id_recepcao_produto = :id_recepcao_produto,
       producao_conjunta = :producao_conjunta
 where id_tabela_pcp = :old_id_tabela_pcp
   and situacao is not distinct from :old_situacao
   and prioridade::float8 is not distinct from :old_prioridade::float8
   and origem is not distinct from :old_origem
   and descricao is not distinct from :old_descricao
   and operacao is not distinct from :old_operacao
   and justificativa_reprocesso is not distinct from :old_justificativa_reprocesso
   and finaliza_ordem_automatico is not distinct from :old_finaliza_ordem_automatico
   and data_programacao is not distinct from :old_data_programacao::timestamp(0)
   and id_familia is not distinct from :old_id_familia
   and quantidade::float8 is not distinct from :old_quantidade::float8
   and id_linha_producao is not distinct from :old_id_linha_producao
   and codigo_empresa is not distinct from :old_codigo_empresa
   and coalesce(lote_abate_etiqueta, 0) is not distinct from :old_lote_abate_etiqueta
   and turno1 is not distinct from :old_turno1 and turno2 is not distinct from :old_turno2
   and turno3 is not distinct from :old_turno3 and turno4 is not distinct from :old_turno4
   and id_entidade_terceira is not distinct from :old_id_entidade_terceira
   and id_recepcao_produto is not distinct from :old_id_recepcao_produto
   and producao_conjunta is not distinct from :old_producao_conjunta
   and to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS') is not distinct from :old_data_encerramento
   and liberado is not distinct from :old_liberado)");
    // The key is a parameter and nothing is returned, so the caller must have the new id before
    // inserting. data_encerramento travels as text and is turned back with the mask the listing
    // uses; a null text stays null. Of the three statements only this one writes
    // data_encerramento, liberado, ativa_entrada and ativa_saida, so a later change to them has to
    // come from a statement other than the listing's update. Columns not named here, such as
    // data_abertura, take their table default.
    upd.insertSql = lines(R"(insert into vardo_pcp.tabela_pcp
       (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, data_encerramento,
        finaliza_ordem_automatico, data_programacao, id_familia, quantidade, id_linha_producao, operacao,
        justificativa_reprocesso, lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada, ativa_saida,
        id_entidade_terceira, liberado, id_recepcao_produto, producao_conjunta)
values (:id_tabela_pcp, :codigo_empresa, :situacao, :prioridade, :origem, :descricao,
        to_timestamp(:data_encerramento, 'DD/MM/YYYY HH24:MI:SS'),
        :finaliza_ordem_automatico, :data_programacao, :id_familia, :quantidade, :id_linha_producao, :operacao,
        :justificativa_reprocesso, :lote_abate_etiqueta, :turno1, :turno2, :turno3, :turno4, :ativa_entrada, :ativa_saida,
        :id_entidade_terceira, :liberado, :id_recepcao_produto, :producao_conjunta))");
    // The row is found by the key as it was read; the other :old_ values play no part here.
    upd.deleteSql = lines("delete from vardo_pcp.tabela_pcp where id_tabela_pcp = :old_id_tabela_pcp");
}

// Reads one mother order for editing. Line and family are left joins, so a mother order is still
// returned when one of them is missing or not found, with null descriptions.
QStringList tabelaMae()
{
    // tm.* brings each column of the table, among them those updTabelaMae() writes back. The
    // columns from the line and the family are for display: they go with id_linha_producao and
    // id_familia and have no place in the write statements, so they are out of date once one of
    // these ids is changed on the row.
    return lines(R"(select /*PRG# 7173*/ tm.*, l.descricao descricao_linha, f.descricao descricao_familia, f.codigo_familia,
       l.tipo_processo, l.possui_etapas_producao
  from vardo_pcp.tabela_pcp_mae tm
  left join vardo_pcp.linha_producao l on l.id_linha_producao = tm.id_linha_producao
  left join vardo_pcp.familia f on f.id_familia = tm.id_familia
 where tm.id_tabela_pcp_mae = :id_tabela_pcp_mae)");
}

// Fills in the three write statements for the row tabelaMae() reads. Unlike updListagem(), the
// update here finds its row by key alone and does not compare the other columns with the values
// read. A caller that needs the row to stay unchanged between reading and writing can hold it with
// the lock of travaTabelaMae() in the same transaction.
void updTabelaMae(db::UpdateSql& upd)
{
    // data_criacao and usuario_criacao are plain parameters, so the caller sets them before the
    // insert; left unset they are stored as null and not filled from a table default, because the
    // statement names both columns. The key is also the caller's to supply.
    upd.insertSql = lines(R"(insert into vardo_pcp.tabela_pcp_mae
       (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao, data_programacao, id_familia, data_criacao, usuario_criacao)
values (:id_tabela_pcp_mae, :codigo_empresa, :descricao, :id_linha_producao, :data_programacao, :id_familia,
        :data_criacao, :usuario_criacao))");
    // The key is both written and searched for: the condition uses the old value, so the row is
    // found even when the new one differs. The creation columns are written back too, so the row
    // being saved must still carry the values tabelaMae() read; blank ones would erase who created
    // the mother order and when.
    upd.modifySql = lines(R"(update vardo_pcp.tabela_pcp_mae
   set id_tabela_pcp_mae = :id_tabela_pcp_mae, codigo_empresa = :codigo_empresa, descricao = :descricao,
       id_linha_producao = :id_linha_producao, data_programacao = :data_programacao, id_familia = :id_familia,
       data_criacao = :data_criacao, usuario_criacao = :usuario_criacao
 where id_tabela_pcp_mae = :old_id_tabela_pcp_mae)");
    // Whether programmings are still linked is not tested by this statement; possui_ops of
    // travaTabelaMae() gives that answer beforehand.
    upd.deleteSql = lines("delete from vardo_pcp.tabela_pcp_mae where id_tabela_pcp_mae = :old_id_tabela_pcp_mae");
}

// Locks a mother order and returns its stored date with whether any programming is linked to it.
// The lock is on the same row that travaMae() in ProgramacaoMaeSql takes, so an operation that
// starts with one of them waits for an operation holding the other.
QStringList travaTabelaMae()
{
    // for update locks the row of m only. The programmings are looked at inside exists and stay
    // unlocked, so possui_ops describes them as they were when the statement ran. An id that does
    // not exist gives no row and locks nothing. The lock is released when the transaction ends, so
    // a write that relies on these values belongs in the same transaction.
    return lines(R"(select /*PRG# 7173*/ m.data_programacao,
       exists (select 1 from vardo_pcp.tabela_pcp t where t.id_tabela_pcp_mae = m.id_tabela_pcp_mae) possui_ops
  from vardo_pcp.tabela_pcp_mae m
 where m.id_tabela_pcp_mae = :id_tabela_pcp_mae
   for update)");
}

// Changes the date of a mother order and leaves its other columns alone, so a move does not need
// the full row that the update of updTabelaMae() writes. The linked programmings keep their own
// data_programacao, as this statement touches only the mother order table.
QStringList moveTabelaMae()
{
    // The move goes through only while the stored date is still data_anterior. If the caller read
    // 10/05 and the mother order has since gone to 12/05, no row matches and the newer date stays;
    // the affected row count shows it. is not distinct from lets a mother order without a date be
    // moved when data_anterior is null as well. The cast gives the parameter a definite type and
    // rounds it to whole seconds, as the listing's update does for its old date.
    return lines(R"(update vardo_pcp.tabela_pcp_mae set data_programacao = :data_programacao
 where id_tabela_pcp_mae = :id_tabela_pcp_mae
   and data_programacao is not distinct from :data_anterior::timestamp(0))");
}

} // namespace ProgramacaoSql
