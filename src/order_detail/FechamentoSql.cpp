/*
 * Builds the SQL that compares what a programming should produce with what came out, and writes
 * back the figures typed by hand. The functions return statement text with named parameters and
 * run nothing themselves. automatico() measures production from the entries in lote_entrada, while
 * manual() reads the figures stored on the items and adds calculated yield rows. Those rows take
 * the weighed output as :peso_saida, a total that pesadaSaidaDesossa() returns under the same
 * name, so that query has to run first.
 */
#include "order_detail/FechamentoSql.h"

namespace FechamentoSql {

namespace {
// Cuts the raw string into one list entry per line, indentation kept. The SQL starts right after
// the opening parenthesis, so there is no empty first entry.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }
} // namespace

// Production is counted per programming and product, so two items of one
// product each show the product's whole production.
QStringList automatico()
{
    // An item in unit 'U' is measured by the number of its entries and one in 'P' by their weight;
    // the other measure is 0. With 10 programmed and 4 entries, 6 remain, and 12 entries give -2.
    // The lateral aggregate returns one row even without entries, so the cross join drops no item.
    // Products moved by hand ('M') appear only once some weight was entered, and a programming of
    // origin 'B' gives no rows because manual() lists all its items. A null origin counts as not
    // 'B'.
    return lines(R"(select /*PRG# 7173*/ x.*,
       coalesce(x.quantidade_produzida_u, 0) + coalesce(x.quantidade_produzida_p, 0) quantidade_produzida,
       x.programado - (coalesce(x.quantidade_produzida_u, 0) + coalesce(x.quantidade_produzida_p, 0)) quantidade_produzir
  from (select i.id_item_tabela_pcp, p.codigo_produto, p.descricao descricao_produto, p.movimentacao_producao,
               i.quantidade_produzir programado,
               coalesce(i.data_producao, i.data_etiqueta)::date data_producao_etiqueta,
               (case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end)::varchar unidade_medida,
               (case when i.tipo_unidade_medida = 'U' then le.entradas else 0 end)::numeric quantidade_produzida_u,
               (case when i.tipo_unidade_medida = 'P' then coalesce(le.peso, 0) else 0 end)::numeric quantidade_produzida_p,
               (coalesce(lpp.sequencia::text, '') || ' - ' || coalesce(pr.descricao, ''))::varchar descricao_processo,
               lpp.sequencia sequencia_processo
          from vardo_pcp.item_tabela_pcp i
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
          join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
          left join vardo_pcp.processo pr on pr.id_processo = i.id_processo
          left join vardo_pcp.linha_producao_processo lpp
                 on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
          cross join lateral (select count(*) entradas, sum(l.peso) peso
                                from vardo_pcp.lote_entrada l
                               where l.id_tabela_pcp = i.id_tabela_pcp
                                 and l.sequencial_produto = i.sequencial_produto
                                 and l.producao = 1) le
         where i.id_tabela_pcp = :id_tabela_pcp
           and coalesce(t.origem, '') <> 'B') x
 where x.movimentacao_producao = 'A'
    or (x.movimentacao_producao = 'M' and x.quantidade_produzida_p > 0)
 order by x.sequencia_processo, x.codigo_produto, x.id_item_tabela_pcp)");
}

// Yield rows: P is the programming's input weight (each weighing once), taken
// only when a yield group of the family is also a group of a raw material of the
// programming; Q(g) = P x the group's standard yield / 100; 'R' rows show Q(g)
// and S (the sum of Q over the family's yield groups); 'D' rows share what the
// weighed output and S leave of P, S subtracted once.
QStringList manual()
{
    // Take P = 1000, one 'R' group at 2 percent, two 'D' groups at 0 and a weighed output of 900.
    // S is 20, the 'R' row shows 20 and each 'D' row gets (1000 - 900 - 20) / 2 = 40. S is
    // subtracted only if the family has an 'R' group. When no raw material matches, P is null and
    // the yield quantities are null, not 0. Yield rows carry item id 0 because they belong to no
    // stored item; ordem puts them after the items, 'R' before 'D'.
    return lines(R"(with familia as (
       select g.id_grupo, g.apuracao_rendimento, g.sequencial_produto, coalesce(g.rendimento_padrao, 0) rendimento_padrao, f.id_familia
         from vardo_pcp.grupo g
         join vardo_pcp.familia f on f.id_familia = g.id_familia
        where f.codigo_familia = :codigo_familia
          and g.apuracao_rendimento in ('R', 'D')),
     entrada as (
       select case when exists (select 1
                                  from vardo_pcp.ordem_producao op
                                  join vardo_pcp.grupo_materia_prima gm on gm.sequencial_produto = op.sequencial_produto
                                  join familia fg on fg.id_grupo = gm.id_grupo
                                 where op.id_tabela_pcp = :id_tabela_pcp)
                   then (select sum(pd.peso)
                           from vardo_pec.pesagem_desossa pd
                           join vardo_pcp.ordem_producao op on op.id_ordem_producao = pd.id_ordem_producao
                          where op.id_tabela_pcp = :id_tabela_pcp)
              end peso),
     padrao as (
       select fg.*, round(e.peso * fg.rendimento_padrao / 100, 4) quantidade
         from familia fg cross join entrada e),
     soma as (
       select sum(quantidade) s,
              count(*) filter (where apuracao_rendimento = 'R') grupos_r,
              count(*) filter (where apuracao_rendimento = 'D') grupos_d
         from padrao)
select /*PRG# 7173*/ x.*
  from (select 0 ordem, p.codigo_produto, p.descricao descricao_produto,
               (case i.tipo_unidade_medida when 'U' then 'CX' when 'P' then 'KG' end)::varchar unidade_medida,
               i.quantidade_produzida, i.id_item_tabela_pcp, i.pecas_produzidas, 'M'::varchar tipo, i.sequencial_produto,
               0::numeric quantidade_produzida_padrao, pr.descricao descricao_processo, i.id_turno_producao
          from vardo_pcp.item_tabela_pcp i
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
          join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
          left join vardo_pcp.processo pr on pr.id_processo = i.id_processo
         where i.id_tabela_pcp = :id_tabela_pcp
           and (p.movimentacao_producao = 'M' or t.origem = 'B')
        union all
        select case g.apuracao_rendimento when 'R' then 1 else 2 end, p.codigo_produto, p.descricao,
               p.codigo_unidade_medida,
               case when g.apuracao_rendimento = 'R' then g.quantidade
                    else (e.peso - coalesce(:peso_saida::numeric, 0) - case when s.grupos_r > 0 then s.s else 0 end)
                         / nullif(s.grupos_d, 0)
               end,
               0, 0, g.apuracao_rendimento, g.sequencial_produto,
               case when g.apuracao_rendimento = 'R' then s.s else 0 end, null, null
          from padrao g
          cross join entrada e
          cross join soma s
          join vardo_ven.produto p on p.sequencial_produto = g.sequencial_produto) x
 order by x.ordem, x.codigo_produto, x.id_item_tabela_pcp)");
}

// The where clause repeats the values read earlier, so a row changed meanwhile is not overwritten:
// if 10 was read and the table now holds 12, the update finds no row. "is not distinct from"
// treats two nulls as equal; with "=" an item whose quantity, pieces or shift was still null could
// never be saved. A column added to the set list needs its own OLD_ comparison to be guarded in
// the same way. Only modifySql is filled, so no insert text is supplied here.
db::UpdateSql updFechamentoManual()
{
    db::UpdateSql upd;
    upd.modifySql = lines(R"(update vardo_pcp.item_tabela_pcp
   set QUANTIDADE_PRODUZIDA = :QUANTIDADE_PRODUZIDA,
       PECAS_PRODUZIDAS = :PECAS_PRODUZIDAS,
       ID_TURNO_PRODUCAO = :ID_TURNO_PRODUCAO
 where ID_ITEM_TABELA_PCP = :OLD_ID_ITEM_TABELA_PCP
   and QUANTIDADE_PRODUZIDA is not distinct from :OLD_QUANTIDADE_PRODUZIDA::numeric
   and PECAS_PRODUZIDAS is not distinct from :OLD_PECAS_PRODUZIDAS::numeric
   and ID_TURNO_PRODUCAO is not distinct from :OLD_ID_TURNO_PRODUCAO::bigint)");
    return upd;
}

// Each production entry, leftover and hand-typed item counts once: leftovers
// weighed again as raw material of this programming are taken off.
QStringList pesadaSaidaDesossa()
{
    // The three branches are added up through sinal: a leftover of 20 kg enters as +20, and
    // weighing it again as raw material adds -20, so it leaves no weight in the output. A
    // hand-typed item counts as one box whatever its quantity. The sums over () run after
    // grouping, so each row repeats the totals of the whole result, and no row means no total at
    // all. Products whose group is not of kind 'P' are filtered out before the totals. A
    // :codigo_familia other than the programming's own family gives an empty result.
    return lines(R"(select /*PRG# 7173*/ g.apuracao_rendimento, f.id_familia, coalesce(f.codigo_familia, 999) codigo_familia,
       p.sequencial_produto, p.codigo_produto, p.descricao descricao_produto,
       sum(x.sinal) caixas, sum(x.sinal * coalesce(x.pecas, 0)) pecas, sum(x.sinal * coalesce(x.peso, 0)) peso,
       g.id_grupo, coalesce(g.codigo_grupo, 999) codigo_grupo, coalesce(g.rendimento_padrao, 0) rendimento_padrao_grupo,
       sum(sum(x.sinal * coalesce(x.peso, 0))) over () peso_saida,
       sum(sum(x.sinal * coalesce(x.pecas, 0))) over () pecas_saida,
       sum(sum(x.sinal)) over () caixas_saida
  from (select le.sequencial_produto, le.quantidade pecas, le.peso, 1 sinal
          from vardo_pcp.lote_entrada le
          join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
         where le.id_tabela_pcp = :id_tabela_pcp
           and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao in (0, 1)
        union all
        select le.sequencial_produto, le.quantidade, le.peso, -1
          from vardo_pcp.ordem_producao op
          join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
          join vardo_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
          join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
         where op.id_tabela_pcp = :id_tabela_pcp
           and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1
        union all
        select i.sequencial_produto, i.pecas_produzidas, i.quantidade_produzida, 1
          from vardo_pcp.item_tabela_pcp i
          join vardo_ven.produto ip on ip.sequencial_produto = i.sequencial_produto
          join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote
         where i.id_tabela_pcp = :id_tabela_pcp
           and ip.movimentacao_producao = 'M' and i.quantidade_produzida > 0
           and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 0) x
  join vardo_ven.produto p on p.sequencial_produto = x.sequencial_produto
  left join vardo_pcp.grupo g on g.id_grupo = p.id_grupo
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = :id_tabela_pcp
  join vardo_pcp.familia f on f.id_familia = t.id_familia
 where (g.id_grupo is null or g.apuracao_rendimento = 'P')
   and f.codigo_familia = :codigo_familia
 group by g.apuracao_rendimento, f.id_familia, f.codigo_familia, p.sequencial_produto, p.codigo_produto, p.descricao,
          g.id_grupo, g.codigo_grupo, g.rendimento_padrao
 order by p.codigo_produto)");
}

// Weighings are joined with a left join, so a raw material not yet weighed still shows, with
// quantity 0. Orders that share process, product and unit merge into one row: 120 and 80 give 200.
// An order without a process has the text ' - ' as processo, so callers should test
// possui_processo instead of that text. id_processo is in the grouping because the flag is
// computed from it.
QStringList mpConsumida()
{
    return lines(R"(select /*PRG# 7173*/ (coalesce(lpp.sequencia::text, '') || ' - ' || coalesce(pr.descricao, ''))::varchar processo,
       p.codigo_produto, p.descricao descricao_produto, coalesce(sum(pd.peso), 0) quantidade, op.codigo_unidade_medida,
       (case when op.id_processo is not null then 1 else 0 end)::integer possui_processo
  from vardo_pcp.ordem_producao op
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp
  join vardo_ven.produto p on p.sequencial_produto = op.sequencial_produto
  left join vardo_pcp.processo pr on pr.id_processo = op.id_processo
  left join vardo_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = op.id_processo
  left join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
 where op.id_tabela_pcp = :id_tabela_pcp
 group by lpp.sequencia, pr.descricao, p.codigo_produto, p.descricao, op.codigo_unidade_medida, op.id_processo
 order by lpp.sequencia, p.codigo_produto)");
}

// An existence test: one row means yes and no row means no, and limit 1 stops at the first match.
// A null cancelado counts as not cancelled. The producao flag is not looked at, unlike in
// automatico(), so an entry that list does not count still answers yes here.
QStringList pesagemDoProduto()
{
    return lines(R"(select 1
  from vardo_pcp.lote_entrada le
 where le.id_tabela_pcp = :id_tabela_pcp
   and le.sequencial_produto = :sequencial_produto
   and coalesce(le.cancelado, 0) = 0
 limit 1)");
}

} // namespace FechamentoSql
