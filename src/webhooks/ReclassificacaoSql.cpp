/*
 * Supplies the two SQL statements behind a reclassification document, one for its header and one
 * for its item rows. Both are unions of four selects, each switched on by one value of :tipo (OP,
 * NF, FAT or EP), which also decides what kind of key :id_reclassificacao is. Another :tipo yields
 * no rows. A new type needs a branch in both statements, with the columns in the same order.
 */
#include "webhooks/ReclassificacaoSql.h"

namespace ReclassificacaoSql {

// Column names come from the first select, and the other branches match it by position. The
// document text is a prefix plus a number: type OP with id 57 gives OP57, while NF shows the note
// number, not the id it was found by.
QString documento()
{
    // The FAT branch aggregates without a group by, which would return one row of nulls when
    // nothing matches, also for the other types; having count(*) > 0 removes it. NF and EP need at
    // least one item or R movement tied to a composition, and OP needs operacao C.
    return QStringLiteral(
        "select tp.codigo_empresa, tp.data_abertura as data, ('OP' || tp.id_tabela_pcp)::text as documento\n"
        "  from vardo_pcp.tabela_pcp tp\n"
        " where cast(:tipo as text) = 'OP' and tp.id_tabela_pcp = :id_reclassificacao and tp.operacao = 'C'\n"
        "union all\n"
        "select ne.codigo_empresa, ne.data_entrada, ('NE' || ne.nota_entrada)::text\n"
        "  from vardo_mat.nota_entrada ne\n"
        " where cast(:tipo as text) = 'NF' and ne.sequencial_nota_entrada = :id_reclassificacao\n"
        "   and exists (select 1 from vardo_mat.item_nota_entrada ine\n"
        "                 join vardo_ven.composicao c on c.sequencial_produto_filho = ine.sequencial_produto\n"
        "                where ine.sequencial_nota_entrada = ne.sequencial_nota_entrada)\n"
        "union all\n"
        "select min(pe.codigo_empresa), max(pe.data_emissao), ('ROM' || max(pe.sequencial_romaneio))::text\n"
        "  from vardo_ven.pedido pe\n"
        " where cast(:tipo as text) = 'FAT' and pe.sequencial_romaneio = :id_reclassificacao\n"
        "having count(*) > 0\n"
        "union all\n"
        "select tp.codigo_empresa, tp.data_programacao, ('EP' || tp.id_tabela_pcp)::text\n"
        "  from vardo_pcp.tabela_pcp tp\n"
        " where cast(:tipo as text) = 'EP' and tp.id_tabela_pcp = :id_reclassificacao\n"
        "   and exists (select 1 from vardo_mat.movimento_estoque me\n"
        "                 join vardo_ven.composicao c on c.sequencial_produto = me.sequencial_produto\n"
        "                where me.id_tabela_pcp = tp.id_tabela_pcp and me.tipo = 'R')");
}

// The branches give rows that the outer select adds up per origin, destination and warehouse.
// Outside NF each row counts as 1, so two lots weighing 100 and 150 with the same three codes
// become one row of quantity 2 and weight 250.
QString itens()
{
    // The line breaks must stay, because the embedded -- comments run to the end of their line. In
    // the OP branch the distinct keeps a product consumed several times from multiplying the lots,
    // and a null cancelado counts as not cancelled. The final filter drops rows whose codes are
    // equal or both null, but keeps those with just one null.
    return QStringLiteral(
        "select it.origem as codigo_produto_origem, it.almoxarifado as codigo_almoxarifado_origem,\n"
        "       ' '::text as id_endereco_origem, it.destino as codigo_produto_destino,\n"
        "       it.almoxarifado as codigo_almoxarifado_destino, ' '::text as id_endereco_destino,\n"
        "       sum(it.quantidade) as quantidade, sum(it.peso) as peso\n"
        "  from (\n"
        "  -- reclassification order: what it consumed into each lot it made\n"
        "  select po.codigo_material as origem, pd.codigo_material as destino, le.codigo_almoxarifado as almoxarifado,\n"
        "         1::numeric as quantidade, le.peso::numeric as peso\n"
        "    from vardo_pcp.tabela_pcp tp\n"
        "    join vardo_pcp.lote_entrada le on le.id_tabela_pcp = tp.id_tabela_pcp and coalesce(le.cancelado, 0) = 0\n"
        "    join (select distinct o.sequencial_produto from vardo_pcp.ordem_producao o\n"
        "           where o.id_tabela_pcp = :id_reclassificacao) consumido on true\n"
        "    join vardo_ven.produto po on po.sequencial_produto = consumido.sequencial_produto\n"
        "    join vardo_ven.produto pd on pd.sequencial_produto = le.sequencial_produto\n"
        "   where cast(:tipo as text) = 'OP' and tp.id_tabela_pcp = :id_reclassificacao and tp.operacao = 'C'\n"
        "  union all\n"
        "  -- inbound note: a received component comes out of its composition\n"
        "  select pc.codigo_material, coalesce(ine.codigo_material, pr.codigo_material), ine.codigo_almoxarifado,\n"
        "         ine.quantidade, ine.peso\n"
        "    from vardo_mat.item_nota_entrada ine\n"
        "    join vardo_ven.composicao c on c.sequencial_produto_filho = ine.sequencial_produto\n"
        "    join vardo_ven.produto pc on pc.sequencial_produto = c.sequencial_produto\n"
        "    left join vardo_ven.produto pr on pr.sequencial_produto = ine.sequencial_produto\n"
        "   where cast(:tipo as text) = 'NF' and ine.sequencial_nota_entrada = :id_reclassificacao\n"
        "  union all\n"
        "  -- shipping list: the lot shipped for the product ordered\n"
        "  select pl.codigo_material, po.codigo_material, le.codigo_almoxarifado, 1::numeric, le.peso\n"
        "    from vardo_ven.pedido pe\n"
        "    join vardo_ven.item_pedido ip on ip.sequencial_pedido = pe.sequencial_pedido\n"
        "    join vardo_pcp.lote_entrada le on le.id_lote_entrada = ip.id_lote_entrada\n"
        "    join vardo_ven.produto pl on pl.sequencial_produto = le.sequencial_produto\n"
        "    join vardo_ven.produto po on po.sequencial_produto = ip.sequencial_produto\n"
        "   where cast(:tipo as text) = 'FAT' and pe.sequencial_romaneio = :id_reclassificacao\n"
        "  union all\n"
        "  -- weighed compositions: each component into the weighed product\n"
        "  select pf.codigo_material, coalesce(me.codigo_material, pw.codigo_material), me.codigo_almoxarifado,\n"
        "         1::numeric, me.peso\n"
        "    from vardo_mat.movimento_estoque me\n"
        "    join vardo_ven.composicao c on c.sequencial_produto = me.sequencial_produto\n"
        "    join vardo_ven.produto pf on pf.sequencial_produto = c.sequencial_produto_filho\n"
        "    left join vardo_ven.produto pw on pw.sequencial_produto = me.sequencial_produto\n"
        "   where cast(:tipo as text) = 'EP' and me.id_tabela_pcp = :id_reclassificacao and me.tipo = 'R'\n"
        "  ) it\n"
        " where it.origem is distinct from it.destino\n"
        " group by it.origem, it.destino, it.almoxarifado\n"
        " order by it.origem, it.destino, it.almoxarifado");
}

} // namespace ReclassificacaoSql
