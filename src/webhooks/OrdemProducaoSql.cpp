/*
 * Supplies the SQL texts that describe one production order, chosen by the bind :id_tabela_pcp;
 * nothing is executed here. Shared fragments carry the common rules: op is the order with its
 * line's type, mp is the raw material consumed, and one FROM clause reads the requisitions, so a
 * change to a fragment reaches each text built on it. The caller reads the products first and then
 * their inputs, because that query also needs :sequencial_produto, a column of the product rows.
 * The consolidated text gathers the consumption of the separate sections in one list.
 */
#include "webhooks/OrdemProducaoSql.h"

namespace OrdemProducaoSql {

namespace {

// The order with its line's process type; every section starts from it.
const char* const ordemCte =
    "with op as (\n"
    "  select tp.id_tabela_pcp, tp.id_linha_producao, tp.codigo_empresa, tp.data_programacao,\n"
    "         tp.id_familia, coalesce(tp.operacao, 'P') as operacao, tp.origem, lp.tipo_processo\n"
    "    from vardo_pcp.tabela_pcp tp\n"
    "    join vardo_pcp.linha_producao lp on lp.id_linha_producao = tp.id_linha_producao\n"
    "   where tp.id_tabela_pcp = :id_tabela_pcp)";

// Position of a process in the order's line: what the service knows as "id_processo".
QString etapa(const char* processo)
{
    // The argument is pasted in as an SQL column expression, so it must be a fixed text of this
    // code, and the query using it must have op in scope. min() keeps the subquery to one value
    // when a process occurs more than once in the line: sequences 2 and 5 give 2. A process that
    // is not in the line gives null. In a grouped query both columns it refers to, the process and
    // op.id_linha_producao, must be in the GROUP BY, as they are in the callers.
    return QStringLiteral("(select min(lpp.sequencia) from vardo_pcp.linha_producao_processo lpp\n"
                          "   where lpp.id_linha_producao = op.id_linha_producao and lpp.id_processo = %1)")
        .arg(QLatin1String(processo));
}

// Raw material consumed: weighings, slaughtered cattle, quartered carcasses and
// material sent out for external processing.
QString materiaPrimaCte()
{
    // Starts with a comma because it continues the WITH list opened by ordemCte. The four branches
    // match by position, so a new column must be added to all of them. Quantidade counts something
    // different in each: distinct production orders, heads of cattle, carcasses, note items. The
    // line's type selects the weighing, cattle and third-party branches; the carcass branch has no
    // such condition and relies on its joins, leaving out reversed quarterings. A material can
    // therefore have several rows in mp, and the queries reading it must sum them.
    return QStringLiteral(
               ",\n"
               "mp as (\n"
               "  -- weighings of the order's production orders (reprocessing on slaughter lines too)\n"
               "  select p.codigo_material as codigo, count(distinct o.id_ordem_producao)::numeric as quantidade,\n"
               "         sum(pd.peso)::numeric as peso,\n"
               "         coalesce(max(le.codigo_almoxarifado), max(p.codigo_almoxarifado)) as almoxarifado,\n"
               "         %1 as id_processo\n"
               "    from op\n"
               "    join vardo_pcp.ordem_producao o on o.id_tabela_pcp = op.id_tabela_pcp\n"
               "    join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao and pd.peso > 0\n"
               "    join vardo_ven.produto p on p.sequencial_produto = coalesce(pd.sequencial_produto, o.sequencial_produto)\n"
               "    left join vardo_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"
               "   where op.tipo_processo <> 'M' or op.operacao = 'R'\n"
               "   group by p.codigo_material, o.id_processo, op.id_linha_producao\n"
               "  union all\n"
               "  -- cattle of the day's slaughter lots, counted by the heads in their pens\n"
               "  select eg.codigo_material, sum(lac.quantidade_cabecas)::numeric, 0::numeric,\n"
               "         max(m.codigo_almoxarifado), null::integer\n"
               "    from op\n"
               "    join vardo_pec.lote_abate la on la.data::date = op.data_programacao::date\n"
               "                                and la.codigo_empresa = op.codigo_empresa\n"
               "    join vardo_pec.ordem_compra_gado ocg on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
               "    join vardo_pec.item_ordem_compra_gado ioc on ioc.id_ordem_compra_gado = ocg.id_ordem_compra_gado\n"
               "    join vardo_pec.especie_gado eg on eg.id_especie_gado = ioc.id_especie_gado\n"
               "    join vardo_pec.lote_abate_curral lac on lac.id_lote_abate = la.id_lote_abate\n"
               "    left join vardo_mat.material m on m.codigo_material = eg.codigo_material\n"
               "   where op.tipo_processo = 'M' and op.operacao = 'P' and op.origem = 'M'\n"
               "   group by eg.codigo_material\n"
               "  union all\n"
               "  -- carcasses quartered for the order, directly or through one of its entry lots\n"
               "  select p.codigo_material, count(*)::numeric,\n"
               "         sum(coalesce(cp.peso1, 0) + coalesce(cp.peso2, 0))::numeric, cp.codigo_almoxarifado, null::integer\n"
               "    from op\n"
               "    join vardo_pcp.quarteio q on q.data_estorno is null\n"
               "     and (q.id_tabela_pcp = op.id_tabela_pcp\n"
               "          or q.id_lote_entrada in (select le.id_lote_entrada from vardo_pcp.lote_entrada le\n"
               "                                    where le.id_tabela_pcp = op.id_tabela_pcp))\n"
               "    join vardo_pec.carcaca_pesagem cp on cp.id_carcaca_pesagem = q.id_carcaca_pesagem\n"
               "    left join vardo_pec.especie_gado eg on eg.id_especie_gado = cp.id_especie_gado\n"
               "    join vardo_ven.produto p on p.sequencial_produto = coalesce(eg.sequencial_produto, cp.sequencial_produto)\n"
               "   group by p.codigo_material, cp.codigo_almoxarifado\n"
               "  union all\n"
               "  -- material sent to the third party on the order's outbound notes\n"
               "  select i.codigo_material, count(*)::numeric, sum(i.quantidade)::numeric,\n"
               "         max(m.codigo_almoxarifado), null::integer\n"
               "    from op\n"
               "    join vardo_pcp.tabela_pcp_rem_beneficiamento rb on rb.id_tabela_pcp = op.id_tabela_pcp\n"
               "    join vardo_nfe.item_nota i on i.sequencial_nota_saida = rb.sequencial_nota_saida\n"
               "    left join vardo_mat.material m on m.codigo_material = i.codigo_material\n"
               "   where op.tipo_processo = 'B'\n"
               "   group by i.codigo_material)")
        .arg(etapa("o.id_processo"));
}

// Filters by the bind itself and not through op, so it also serves a query without ordemCte. It
// stops after the WHERE clause to let one user add a GROUP BY and the other close a parenthesis.
// Both select through the aliases r and ir, which must keep their names.
const char* const insumosGeraisFrom =
    "    from vardo_mat.requisicao r\n"
    "    join vardo_mat.item_requisicao ir on ir.id_requisicao = r.id_requisicao\n"
    "   where r.id_tabela_pcp = :id_tabela_pcp and r.tipo = 'M'\n";

} // namespace

// An empty result means that the order does not exist or is not to be described: operacao 'C' and
// lines of type 'E' are left out here, a filter the other texts do not repeat. A null operacao
// passes as 'P' but is returned as stored, whereas a null tipo_processo fails the comparison and
// drops the order. The origem column is derived from the line's type, 'M' giving 'A' and 'T'
// giving 'Q', and is not the order's own origem that ordemCte reads.
QString ordem()
{
    static const QString sql = QStringLiteral(
        "select tp.codigo_empresa, lp.id_linha_producao, tp.id_tabela_pcp as numero_op,\n"
        "       tp.data_programacao, tp.data_encerramento as data_producao,\n"
        "       (case lp.tipo_processo when 'M' then 'A' when 'T' then 'Q' else lp.tipo_processo end)::text as origem,\n"
        "       tp.operacao, lp.tipo_processo\n"
        "  from vardo_pcp.tabela_pcp tp\n"
        "  join vardo_pcp.linha_producao lp on lp.id_linha_producao = tp.id_linha_producao\n"
        " where tp.id_tabela_pcp = :id_tabela_pcp\n"
        "   and coalesce(tp.operacao, 'P') <> 'C'\n"
        "   and lp.tipo_processo <> 'E'");
    return sql;
}

// Each text is put together once: the document is read for every order posted.
QString materiaPrima()
{
    // Sums the branches of mp into one row per material, warehouse and process step; GROUP BY
    // treats null steps as equal. If a material has 2 carcasses of 400 kg in all and 1 note item
    // of 50 kg, from the same warehouse and both without a step, the result is one row with
    // quantidade 3 and peso 450. A weighing of that material at step 1 stays in a row of its own.
    static const QString sql = QLatin1String(ordemCte) + materiaPrimaCte() +
           QStringLiteral("\n"
                          "select codigo, sum(quantidade) as quantidade, sum(peso) as peso, almoxarifado,\n"
                          "       'M'::text as tipo, id_processo\n"
                          "  from mp\n"
                          " group by codigo, almoxarifado, id_processo\n"
                          " order by codigo, almoxarifado, id_processo");
    return sql;
}

// Inputs withdrawn for the order as a whole, not for one product, hence the null process step; the
// cast gives that column a definite type.
QString insumosGerais()
{
    // The item's warehouse takes precedence over the requisition's. The GROUP BY repeats that same
    // expression, so an item naming warehouse 5 and one inheriting 5 from its requisition add up
    // in one row. The 3 in the ORDER BY is the position of almoxarifado in the select list and
    // must follow it if columns are moved.
    static const QString sql = QStringLiteral("select ir.codigo_material as codigo, sum(ir.quantidade_retirada) as quantidade,\n"
                                              "       coalesce(ir.codigo_almoxarifado, r.codigo_almoxarifado) as almoxarifado,\n"
                                              "       'I'::text as tipo, null::integer as id_processo\n") +
           QLatin1String(insumosGeraisFrom) +
           QStringLiteral(" group by ir.codigo_material, coalesce(ir.codigo_almoxarifado, r.codigo_almoxarifado)\n"
                          " order by ir.codigo_material, 3");
    return sql;
}

// Gives one row per product, warehouse and process step, from three sources joined in pr. Entry
// lots serve lines other than 'B', and 'B' lines use the items' produced quantity as weight with a
// quantity of 0. Computed yields arise only on 'D' lines, because grupos is empty on others; there
// they are added to the lots, with the same value as quantity and weight. The final HAVING drops
// rows whose quantity and weight add up to nothing. sequencial_produto is returned so that
// insumosProduto() can be run for the row.
QString produtos()
{
    // Groups marked 'R' get a fixed percentage of the weighed input, and groups marked 'D' share
    // the remainder equally. With an input of 1000, one 'R' group at 2 percent gets 20. If lots
    // weigh 880, consumed leftovers 30 and hand-moved products 50, produzido is 880 - 30 + 50 =
    // 900, and two 'D' groups get (1000 - 900 - 20) / 2 = 40 each. The divisor cannot be 0, since
    // it is used just for rows that are themselves 'D' groups. A remainder of zero or less yields
    // no row, through y.valor > 0.
    static const QString sql = QLatin1String(ordemCte) +
           QStringLiteral(
               ",\n"
               "entrada as (\n"
               "  -- raw material weighed into the order, by the raw-material groups of its family\n"
               "  select coalesce(sum(pd.peso), 0) as peso\n"
               "    from op\n"
               "    join vardo_pcp.ordem_producao o on o.id_tabela_pcp = op.id_tabela_pcp\n"
               "    join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao and pd.peso > 0\n"
               "   where coalesce(pd.sequencial_produto, o.sequencial_produto) in (\n"
               "         select gmp.sequencial_produto from vardo_pcp.grupo_materia_prima gmp\n"
               "           join vardo_pcp.grupo g on g.id_grupo = gmp.id_grupo\n"
               "          where g.id_familia = op.id_familia)),\n"
               "grupos as (\n"
               "  select g.sequencial_produto, g.apuracao_rendimento, g.rendimento_padrao\n"
               "    from op join vardo_pcp.grupo g on g.id_familia = op.id_familia\n"
               "   where op.tipo_processo = 'D' and g.apuracao_rendimento in ('R', 'D')\n"
               "     and g.sequencial_produto is not null),\n"
               "padrao as (\n"
               "  select g.sequencial_produto, round(entrada.peso * g.rendimento_padrao / 100, 4) as valor\n"
               "    from grupos g, entrada where g.apuracao_rendimento = 'R'),\n"
               "produzido as (\n"
               "  -- already produced: lots of yield lots that are not leftovers, plus the leftovers\n"
               "  -- made by the order, minus yesterday's leftovers it consumed, plus products moved by hand\n"
               "  select (select coalesce(sum(le.peso), 0)\n"
               "            from vardo_pcp.lote_entrada le\n"
               "            join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote\n"
               "           where le.id_tabela_pcp = op.id_tabela_pcp and coalesce(le.cancelado, 0) = 0\n"
               "             and (pl.rendimento = 1 or pl.sobra_producao = 1))\n"
               "       - (select coalesce(sum(pd.peso), 0)\n"
               "            from vardo_pcp.ordem_producao o\n"
               "            join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = o.id_ordem_producao\n"
               "           where o.id_tabela_pcp = op.id_tabela_pcp and o.sobra = 1)\n"
               "       + (select coalesce(sum(it.quantidade_produzida), 0)\n"
               "            from vardo_pcp.item_tabela_pcp it\n"
               "            join vardo_ven.produto p on p.sequencial_produto = it.sequencial_produto\n"
               "           where it.id_tabela_pcp = op.id_tabela_pcp and p.movimentacao_producao = 'M') as peso\n"
               "    from op),\n"
               "complementar as (\n"
               "  select g.sequencial_produto,\n"
               "         (entrada.peso - produzido.peso - (select coalesce(sum(valor), 0) from padrao))\n"
               "           / (select count(*) from grupos where apuracao_rendimento = 'D') as valor\n"
               "    from grupos g, entrada, produzido where g.apuracao_rendimento = 'D'),\n"
               "pr as (\n"
               "  -- entry lots made by the order\n"
               "  select le.sequencial_produto, count(*)::numeric as quantidade, sum(le.peso)::numeric as peso,\n"
               "         le.codigo_almoxarifado as almoxarifado, %1 as id_processo\n"
               "    from op\n"
               "    join vardo_pcp.lote_entrada le on le.id_tabela_pcp = op.id_tabela_pcp and coalesce(le.cancelado, 0) = 0\n"
               "    left join vardo_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = le.id_item_tabela_pcp\n"
               "   where op.tipo_processo <> 'B'\n"
               "   group by le.sequencial_produto, le.codigo_almoxarifado, it.id_processo, op.id_linha_producao\n"
               "  union all\n"
               "  -- external processing: what came back, as the items' produced quantity\n"
               "  select it.sequencial_produto, 0::numeric, coalesce(it.quantidade_produzida, 0)::numeric,\n"
               "         p.codigo_almoxarifado, %1\n"
               "    from op\n"
               "    join vardo_pcp.item_tabela_pcp it on it.id_tabela_pcp = op.id_tabela_pcp\n"
               "    join vardo_ven.produto p on p.sequencial_produto = it.sequencial_produto\n"
               "   where op.tipo_processo = 'B'\n"
               "  union all\n"
               "  -- yield products of the deboning family, computed from the weighed input\n"
               "  select y.sequencial_produto, y.valor, y.valor, p.codigo_almoxarifado, null::integer\n"
               "    from (select * from padrao union all select * from complementar) y\n"
               "    join vardo_ven.produto p on p.sequencial_produto = y.sequencial_produto\n"
               "   where y.valor > 0)\n"
               "select p.codigo_material as produto, sum(pr.quantidade) as quantidade, sum(pr.peso) as peso,\n"
               "       pr.almoxarifado, pr.id_processo, pr.sequencial_produto\n"
               "  from pr\n"
               "  join vardo_ven.produto p on p.sequencial_produto = pr.sequencial_produto\n"
               " group by p.codigo_material, pr.almoxarifado, pr.id_processo, pr.sequencial_produto\n"
               "having coalesce(sum(pr.quantidade), 0) + coalesce(sum(pr.peso), 0) > 0\n"
               " order by pr.almoxarifado, p.codigo_material, pr.id_processo")
               .arg(etapa("it.id_processo"));
    // One arg() fills both places marked %1 in pr, so both branches must call their item table it.
    // A lot without an item, kept by the left join, gets a null step.
    return sql;
}

// Meant to be run once per product row, with both binds set; the process step is not returned, as
// it is already known from the product.
QString insumosProduto()
{
    // A null especie counts as 'I' in the filter and is kept, though tipo is returned as stored; a
    // null descartar counts as not discarded. The positive test applies to the sum and not to
    // single rows: 5 and -2 give 3, while 5 and -5 give no row.
    static const QString sql = QStringLiteral("select i.codigo_material as codigo, sum(i.consumo_real) as quantidade,\n"
                                              "       i.codigo_almoxarifado as almoxarifado, i.especie as tipo\n"
                                              "  from vardo_pcp.item_tabela_pcp_insumo i\n"
                                              " where i.id_tabela_pcp = :id_tabela_pcp\n"
                                              "   and i.sequencial_produto = :sequencial_produto\n"
                                              "   and coalesce(i.especie, 'I') <> 'M'\n"
                                              "   and coalesce(i.descartar, 0) = 0\n"
                                              " group by i.codigo_material, i.codigo_almoxarifado, i.especie\n"
                                              "having sum(i.consumo_real) > 0\n"
                                              " order by i.codigo_material, i.codigo_almoxarifado, i.especie");
    return sql;
}

// Lists the order's whole consumption in one result: raw material, inputs of the products and
// general inputs, told apart by tipo. The bind :id_tabela_pcp occurs in two of the fragments, and
// both places need the same order.
QString consumoConsolidado()
{
    // UNION ALL matters: a plain UNION would merge equal rows before the sum, so two withdrawals
    // of 5 would count as 5 and not 10. Product inputs have no process of their own; the subquery
    // takes the lowest step among the order's items for that product. General inputs have a null
    // step, so 3 used by a product at step 2 and 2 withdrawn generally stay in two rows even for
    // the same material and warehouse. Sorting tipo in descending order puts 'M' before 'I'. The
    // parenthesis after the shared FROM clause closes tudo.
    static const QString sql = QLatin1String(ordemCte) + materiaPrimaCte() +
           QStringLiteral(
               ",\n"
               "tudo as (\n"
               "  select codigo, quantidade, peso, almoxarifado, 'M'::text as tipo, id_processo from mp\n"
               "  union all\n"
               "  -- inputs of the products, at the process step of their product\n"
               "  select i.codigo_material, i.consumo_real, 0::numeric, i.codigo_almoxarifado, i.especie::text,\n"
               "         (select min(lpp.sequencia)\n"
               "            from vardo_pcp.item_tabela_pcp it\n"
               "            join vardo_pcp.linha_producao_processo lpp on lpp.id_processo = it.id_processo\n"
               "                                                     and lpp.id_linha_producao = op.id_linha_producao\n"
               "           where it.id_tabela_pcp = op.id_tabela_pcp and it.sequencial_produto = i.sequencial_produto)\n"
               "    from op\n"
               "    join vardo_pcp.item_tabela_pcp_insumo i on i.id_tabela_pcp = op.id_tabela_pcp\n"
               "   where coalesce(i.especie, 'I') <> 'M' and coalesce(i.descartar, 0) = 0 and i.consumo_real > 0\n"
               "  union all\n"
               "  -- general inputs\n"
               "  select ir.codigo_material, ir.quantidade_retirada, 0::numeric,\n"
               "         coalesce(ir.codigo_almoxarifado, r.codigo_almoxarifado), 'I'::text, null::integer\n") +
           QLatin1String(insumosGeraisFrom) +
           QStringLiteral(")\n"
                          "select codigo, sum(quantidade) as quantidade, sum(peso) as peso, almoxarifado, tipo, id_processo\n"
                          "  from tudo\n"
                          " group by codigo, almoxarifado, tipo, id_processo\n"
                          " order by tipo desc, codigo, almoxarifado, id_processo");
    return sql;
}

} // namespace OrdemProducaoSql
