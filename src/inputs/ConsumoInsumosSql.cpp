/*
 * Builds the SQL texts with which the order list and its detail dialog read, edit and check the
 * consumption of inputs. Each function returns a fresh statement with named parameters and holds
 * no state, so the caller must set the parameters before it opens the query. The list dialog takes
 * its lines and orders from here, and the id 0 of the added line row is what the order query reads
 * as no line filter. The detail dialog loads the inputs, writes them back through the guarded
 * update and feeds the warehouse and cost object searches. The syntax is PostgreSQL's, with casts,
 * lateral joins and null-safe comparisons.
 */
#include "inputs/ConsumoInsumosSql.h"

#include "db/UpdateSql.h"

namespace ConsumoInsumosSql {

namespace {
// One list entry per line of the raw string; callers that need a single text join the entries with
// a line feed and get the same statement back. Decoding as UTF-8 keeps the accented literals and
// column aliases intact.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
} // namespace

// The inner joins drop a line that has no row for the current user, and the comparison trims the
// user name returned by the session function.
QStringList linhas()
{
    // The fourth column only sorts: 1 for lines of the session's company, 2 for lines of other
    // permitted companies, 3 for the added row. That row therefore comes last, and a caller that
    // moves to the first row gets a real line whenever the user has one. Its id 0 must stay in
    // step with the :linha_producao = 0 test in ordensProducao().
    return lines(R"(select /*PRG# 9091*/ l.id_linha_producao, l.codigo_empresa, l.descricao,
       case when l.codigo_empresa = pkg_vardo.get_empresa() then 1 else 2 end campo_ordem
  from vardo_pcp.linha_producao l
  join vardo_fis.empresa e on e.codigo_empresa = l.codigo_empresa
  join vardo_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao
 where l.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)
   and l.ativa = 1
   and l.controlar_insumo = 1
   and u.usuario = trim(vardo.usuario())
 union all
select 0, 0, '< Todas > ', 3
 order by 4, 3)");
}

// The left join repeats an order once per partial closing, so an order with two of them can give
// two rows with the same id_tabela_pcp. The period includes its whole last day: from 1 to 5 March
// an ending at 23:59 on the 5th is in and one at 00:00 on the 6th is out. Either the order's own
// ending or the partial closing's may fall in the period. The situation is tested on the order's
// own finalisation, even where the row shows the partial closing's date.
QStringList ordensProducao()
{
    // Pending orders show their partial closing's finalisation, finalised ones their own.
    return lines(R"(select /*PRG# 9091*/ tmp.*
  from (select op.id_tabela_pcp, op.descricao, op.data_programacao, op.codigo_empresa,
               case lp.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'
                                     when 'E' then 'Embutidos' when 'I' then 'Industrializado' end processo,
               op.id_linha_producao linha_producao,
               case when op.data_finalizacao_consumo is null then te.data_finalizacao_consumo
                    else op.data_finalizacao_consumo end data_finalizacao_consumo,
               case when op.data_finalizacao_consumo is null then te.usuario_finalizacao_consumo
                    else op.usuario_finalizacao_consumo end usuario_finalizacao_consumo,
               lp.tipo_movimentacao_requisicao codigo_tipo_movimentacao,
               coalesce(te.data_encerramento, op.data_encerramento) data_encerramento,
               case when lp.permite_fechar_op_elaboracao = 1 then
                    case te.tipo_encerramento when 'E' then 'Produção em Elaboração'
                                              when 'F' then 'Produçao Finalizada' else '' end
               else '' end descricao_elaboracao,
               te.id_tabela_pcp_encerramento, te.tipo_encerramento, op.producao_conjunta
          from vardo_pcp.tabela_pcp op
          left join vardo_pcp.linha_producao lp on lp.id_linha_producao = op.id_linha_producao
          join vardo_pcp.parametros p on p.codigo_empresa = op.codigo_empresa
          left join vardo_pcp.tabela_pcp_encerramento te on te.id_tabela_pcp = op.id_tabela_pcp
         where coalesce(lp.controlar_insumo, 0) = 1
           and (:linha_producao = 0 or op.id_linha_producao = :linha_producao)
           and ((op.data_encerramento >= :data_inicial::timestamp
                 and op.data_encerramento < :data_final::timestamp + interval '1 day')
                or (te.data_encerramento >= :data_inicial::timestamp
                    and te.data_encerramento < :data_final::timestamp + interval '1 day'))
           and ((op.data_finalizacao_consumo is null and :situacao in ('P', 'T'))
                or (op.data_finalizacao_consumo is not null and :situacao in ('F', 'T')))) tmp
 order by tmp.data_programacao, tmp.id_tabela_pcp, tmp.id_tabela_pcp_encerramento)");
}

// Runs for one order; closing 0 takes the inputs of all its closings, another number only those of
// that closing.
QStringList insumos()
{
    // The displayed consumption is 0 for a discarded input, the sum of the traced entries for a
    // traced one and the stored value otherwise, tested in that order. Without a partial closing,
    // an input needs an entry lot of its own product, or of any product when production is joint,
    // or an order holding a product with movement 'M'. A partial closing number lifts that
    // condition. Sorting by product description first keeps the rows of a product together for the
    // grid's groups.
    return lines(R"(select /*PRG# 9092*/ iti.id_tabela_pcp, iti.id_item_tabela_pcp_insumo, iti.codigo_material,
       m.nome descricao_material, iti.codigo_unidade_medida, iti.consumo_teorico,
       case when coalesce(iti.descartar, 0) = 1 then 0
            when coalesce(iti.insumo_rastreado, 0) <> 0 then
                 (select coalesce(sum(r.quantidade), 0) from vardo_pcp.entrada_insumos_rastreados r
                   where r.id_item_tabela_pcp_insumo = iti.id_item_tabela_pcp_insumo)
            else iti.consumo_real end consumo_real,
       iti.codigo_almoxarifado, iti.codigo_conta_contabil, iti.codigo_objeto_custo, iti.origem, cc.conta,
       coalesce(cc.possui_centro_custo, 0) possui_centro_custo,
       pr.codigo_produto || ' - ' || pr.descricao descricao_produto,
       iti.codigo_almoxarifado_anterior, iti.codigo_objeto_custo_anterior,
       coalesce(iti.descartar, 0) descartar, coalesce(iti.insumo_rastreado, 0) insumo_rastreado
  from vardo_pcp.item_tabela_pcp_insumo iti
  join vardo_pcp.tabela_pcp op on op.id_tabela_pcp = iti.id_tabela_pcp
  left join vardo_mat.material m on m.codigo_material = iti.codigo_material
  left join vardo_fis.conta_contabil cc on cc.codigo_conta_contabil = iti.codigo_conta_contabil
  left join vardo_ven.produto pr on pr.sequencial_produto = iti.sequencial_produto
 where coalesce(iti.requisicao, 0) = 1
   and iti.id_tabela_pcp = :id_tabela_pcp
   and (:id_tabela_pcp_encerramento = 0 or iti.id_tabela_pcp_encerramento = :id_tabela_pcp_encerramento)
   and (exists (select 1 from vardo_pcp.lote_entrada le
                 where le.id_tabela_pcp = iti.id_tabela_pcp
                   and (coalesce(op.producao_conjunta, 0) = 1 or le.sequencial_produto = iti.sequencial_produto))
        or exists (select 1 from vardo_pcp.item_tabela_pcp it
                     join vardo_ven.produto p on p.sequencial_produto = it.sequencial_produto
                    where it.id_tabela_pcp = iti.id_tabela_pcp and p.movimentacao_producao = 'M')
        or :id_tabela_pcp_encerramento <> 0)
 order by descricao_produto, iti.codigo_material, iti.id_item_tabela_pcp_insumo)");
}

// Used as the update object of the cached input query, where the :old_ parameters carry the values
// as they were read.
db::UpdateSql atualizaInsumo()
{
    // The guard makes the update match no row when someone else changed the consumption,
    // warehouse, account or cost object in the meantime. The null-safe comparison lets a row whose
    // warehouse was null when read still match, where a plain equals would not. The consumption is
    // compared as float8 on both sides. For a traced input with 5 stored and entries adding up to
    // 7, the value read is 7 and would never equal 5, so traced and discarded rows skip that one
    // test.
    db::UpdateSql upd;
    // A traced or discarded input shows a consumption of its own, not the stored one.
    upd.modifySql = lines(R"(update vardo_pcp.item_tabela_pcp_insumo
   set consumo_real = :consumo_real, codigo_almoxarifado = :codigo_almoxarifado,
       codigo_conta_contabil = :codigo_conta_contabil, codigo_objeto_custo = :codigo_objeto_custo,
       codigo_almoxarifado_anterior = :codigo_almoxarifado_anterior,
       codigo_objeto_custo_anterior = :codigo_objeto_custo_anterior
 where id_item_tabela_pcp_insumo = :old_id_item_tabela_pcp_insumo
   and (consumo_real::float8 is not distinct from :old_consumo_real::float8
        or coalesce(insumo_rastreado, 0) <> 0 or coalesce(descartar, 0) = 1)
   and codigo_almoxarifado is not distinct from :old_codigo_almoxarifado
   and codigo_conta_contabil is not distinct from :old_codigo_conta_contabil
   and codigo_objeto_custo is not distinct from :old_codigo_objeto_custo)");
    // Only the modify statement is filled in, since the review changes existing inputs and neither
    // adds nor removes any.
    return upd;
}

// The detail dialog opens this before the cost object search to learn how many objects the account
// is linked to.
QStringList contaContabil()
{
    // Despite its name, possui_objeto_custo is a count, not a flag. The cost object code is filled
    // only when that count is exactly 1: one link gives 1 and its code, three links give 3 and
    // null. The lateral join takes the budget item from the commitment of the latest year, and
    // being a left join it keeps accounts that have no commitment.
    return lines(R"(select /*PRG# 9092*/ tmp.*
  from (select e.item_orcamento, c.conta, c.possui_centro_custo,
               (select count(*) from vardo_fis.conta_contabil_objeto_custo x
                 where x.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,
               case when (select count(*) from vardo_fis.conta_contabil_objeto_custo x
                           where x.codigo_conta_contabil = c.codigo_conta_contabil) = 1
                    then (select min(x.codigo_objeto_custo) from vardo_fis.conta_contabil_objeto_custo x
                           where x.codigo_conta_contabil = c.codigo_conta_contabil) end codigo_objeto_custo,
               c.codigo_conta_contabil
          from vardo_fis.conta_contabil c
          left join lateral (select em.item_orcamento from vardo_ger.empenho em
                              where em.conta = c.conta and em.codigo_empresa = c.codigo_empresa
                              order by em.ano desc limit 1) e on true
         where c.codigo_conta_contabil = :codigo_conta_contabil
           and (c.codigo_empresa = :codigo_empresa
                or c.codigo_empresa in (select f.codigo_empresa from vardo_fis.filial f
                                         where f.codigo_empresa_matriz = :codigo_empresa))) tmp
  left join vardo_ger.objeto_custo o on o.codigo_objeto_custo = tmp.codigo_objeto_custo)");
}

// An account that is inactive, or that belongs neither to the company nor to a branch having it as
// head office, gives no row, so an empty result already means the account cannot be used.
QStringList buscaContaGrupo()
{
    return lines(R"(select /*PRG# 9092*/ c.conta, pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) ultimo_nivel,
       c.visivel_financeiro, c.ativa
  from vardo_fis.conta_contabil c
 where c.codigo_conta_contabil = :codigo_conta_contabil
   and c.ativa = 1
   and (c.codigo_empresa = :codigo_empresa
        or c.codigo_empresa in (select f.codigo_empresa from vardo_fis.filial f
                                 where f.codigo_empresa_matriz = :codigo_empresa)))");
}

QStringList insumosSemEstoque()
{
    // A missing quantity counts as zero and the sign is dropped: 10 needed with 4 in stock gives
    // 6, and 10 needed with a null stock gives 10.
    return lines(R"(SELECT I.CODIGO_MATERIAL, I.DESCRICAO, I.CODIGO_ALMOXARIFADO, I.CODIGO_UNIDADE_MEDIDA, I.QTDE, I.QTDE_ESTOQUE,
       abs(coalesce(I.QTDE, 0) - coalesce(I.QTDE_ESTOQUE, 0)) DIFERENCA
FROM VARDO_PCP.TEMP_ITEM_CONSUMO_SEM_ESTOQUE I
 ORDER BY I.CODIGO_MATERIAL, I.CODIGO_ALMOXARIFADO)");
}

// The company is derived from the production line, so the caller must pass a real line and not the
// 0 of the row for all lines.
QStringList pesquisaAlmoxarifado()
{
    return lines(R"(select a.codigo_almoxarifado "Código", a.nome "Almoxarifado"
  from vardo_mat.v_almoxarifado a
  join vardo_pcp.linha_producao lp on lp.codigo_empresa = a.codigo_empresa
 where lp.id_linha_producao = :id_linha_producao)");
}

// Serves inputs without an account, where there is no link between account and cost object to
// restrict by. A user without an employee record gets an empty list.
QStringList pesquisaObjetoCustoUsuario()
{
    return lines(R"(select o.descricao "Descrição", c.codigo_objeto_custo "Código"
  from vardo_ger.objeto_custo o
  join vardo_ger.objeto_custo_funcionario c on c.codigo_objeto_custo = o.codigo_objeto_custo
  join vardo_rh.funcionario f on f.id_funcionario = c.id_funcionario
 where f.username = vardo.usuario()
   and o.ativo = 1)");
}

QStringList pesquisaObjetoCustoConta()
{
    // With :restringe_conta = 0 the link test is switched off and the account code has no effect;
    // with any other value only objects linked to the account remain.
    return lines(R"(select o.descricao "Descrição", c.codigo_objeto_custo "Objeto de Custo"
  from vardo_ger.objeto_custo o
  join vardo_ger.objeto_custo_funcionario c on c.codigo_objeto_custo = o.codigo_objeto_custo
  join vardo_rh.funcionario f on f.id_funcionario = c.id_funcionario
 where f.username = vardo.usuario()
   and o.ativo = 1
   and (:restringe_conta = 0
        or exists (select 1 from vardo_fis.conta_contabil_objeto_custo x
                    where x.codigo_conta_contabil = :codigo_conta_contabil
                      and x.codigo_objeto_custo = o.codigo_objeto_custo)))");
}

QStringList dataEncerramento()
{
    // PostgreSQL's least and min both ignore nulls. An order still open with partial closings on 3
    // and 7 March gives 3 March, and the result is null only when neither the order nor a partial
    // closing has a date.
    return lines(R"(select least(op.data_encerramento,
             (select min(e.data_encerramento) from vardo_pcp.tabela_pcp_encerramento e
               where e.id_tabela_pcp = op.id_tabela_pcp)) data_encerramento
  from vardo_pcp.tabela_pcp op
 where op.id_tabela_pcp = :id_tabela_pcp)");
}

QStringList consumoSubstitutos()
{
    // The sum over no rows is null, so coalesce makes it 0 and the query still returns its single
    // row. Testing with "in" counts each input once, even when its material is a substitute in
    // several technical sheets.
    return lines(R"(select coalesce(sum(i.consumo_real), 0) consumo_real
  from vardo_pcp.item_tabela_pcp_insumo i
 where i.id_tabela_pcp = :id_tabela_pcp
   and i.codigo_material in (select s.codigo_material
                               from vardo_pcp.ficha_tecnica_item_sub s
                               join vardo_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica_item = s.id_ficha_tecnica_item
                              where fi.codigo_material = :codigo_material))");
}

// Returns one row with a count, where 0 means the object is refused.
QStringList objetoCustoPermitido()
{
    // An account with at most one linked object does not restrict the choice, the same limit the
    // detail dialog applies before its search. With a single link to object 10, object 20 is still
    // accepted if the user has it; with links to 10 and 11, object 20 counts as 0.
    return lines(R"(select count(*) permitidos
  from vardo_ger.objeto_custo o
  join vardo_ger.objeto_custo_funcionario c on c.codigo_objeto_custo = o.codigo_objeto_custo
  join vardo_rh.funcionario f on f.id_funcionario = c.id_funcionario
 where o.codigo_objeto_custo = :codigo_objeto_custo
   and o.ativo = 1
   and f.username = vardo.usuario()
   and ((select count(*) from vardo_fis.conta_contabil_objeto_custo x
          where x.codigo_conta_contabil = :codigo_conta_contabil) <= 1
        or exists (select 1 from vardo_fis.conta_contabil_objeto_custo x
                    where x.codigo_conta_contabil = :codigo_conta_contabil
                      and x.codigo_objeto_custo = o.codigo_objeto_custo)))");
}

} // namespace ConsumoInsumosSql
