/*
 * Builds the SQL text for customer-order production and runs none of it: the caller binds the
 * named parameters and owns the transaction. Private functions return fragments that the list
 * queries paste together, and several of them expect a fixed table alias (`it` or `i`) in the
 * query around them. Two of the lists start from the same `itens` CTE and group it differently.
 * The last three statements belong together in one transaction: lock the order, change its state,
 * conclude its items.
 */
#include "scheduling/EncomendaSql.h"

namespace EncomendaSql {
namespace {

QString s(const char* line) { return QString::fromUtf8(line); }

// The produced quantity of a programming item `it`: what the item stores, or
// else its production entries that count (production, not cancelled): their
// number for unit items, their weight otherwise.
QString produzida()
{
    // A stored 0 counts as 0 produced; just a null falls through to the entries. The subquery
    // aggregates without a group by, so with no entries it still gives 0 and not null.
    return s("coalesce(it.quantidade_produzida,"
             " (select case when it.tipo_unidade_medida = 'U' then count(*) else coalesce(sum(le.peso), 0) end"
             "    from vardo_pcp.lote_entrada le"
             "   where le.id_item_tabela_pcp = it.id_item_tabela_pcp"
             "     and le.producao = 1 and coalesce(le.cancelado, 0) = 0))");
}

// produced / programmed x 100; empty when nothing is programmed.
QString percentual(const QString& produzida, const QString& programada)
{
    // Produced 25 of 200 gives 12.50. A null programmed quantity also gives null. The arguments
    // are pasted unbracketed around the `/`, so each must be a single operand: with `a + b` just b
    // would be divided.
    return QStringLiteral("case when %2 = 0 then null else round(%1 / %2 * 100, 2) end").arg(produzida, programada);
}

// Programming items of orders in the given production states, with their programming and produced quantity.
QStringList itensDePedidos(const char* situacoes)
{
    // Ends after the CTE, so the caller must append the final select. `situacoes` is pasted in as
    // it stands and must be a fixed list of quoted literals, not a bound value.
    return {s("with itens as ("),
            s("  select it.sequencial_pedido, it.sequencial_produto, it.id_tabela_pcp, tp.data_programacao,"),
            s("         it.tipo_unidade_medida, coalesce(it.quantidade_produzir, 0) produzir, ") + produzida() + s(" produzida"),
            s("    from vardo_pcp.item_tabela_pcp it"),
            s("    join vardo_pcp.tabela_pcp tp on tp.id_tabela_pcp = it.id_tabela_pcp"),
            s("    join vardo_ven.pedido p on p.sequencial_pedido = it.sequencial_pedido"),
            s("   where p.situacao_producao in (") + s(situacoes) + s("))")};
}

// Needs a grouped query over `i`. Items in programmings 120 and 135 give 120(+); those in 120
// alone give 120.
QString numeroDaOp()
{
    return s("min(i.id_tabela_pcp)::text || case when count(distinct i.id_tabela_pcp) > 1 then '(+)' else '' end");
}

QString unidade(const char* tipo) { return QStringLiteral("case when %1 = 'U' then 'UN' else 'KG' end").arg(s(tipo)); }

} // namespace

// The quantity left is the item's order less what is programmed for that order and product: 100
// ordered with 60 programmed shows 40, and at 100 programmed the row drops out. The lateral sum
// yields a row even when nothing is programmed, so an untouched item appears with its full
// quantity.
QStringList aProgramar()
{
    return {s("select 0 selecionado, p.sequencial_pedido, p.codigo_cliente, c.razao_social razao_social_cliente,"),
            s("       p.data_emissao, p.data_entrega, f.id_familia, ip.sequencial_item_pedido,"),
            s("       f.codigo_familia || ' - ' || f.descricao descricao_familia, pr.sequencial_produto,"),
            s("       pr.codigo_produto || ' - ' || pr.descricao descricao_produto,"),
            s("       coalesce(ip.quantidade, 0) - programado.quantidade quantidade, ") + unidade("ip.tipo_unidade_medida")
                + s(" unidade_medida"),
            s("  from vardo_ven.pedido p"),
            s("  join vardo_fin.cliente c on c.codigo_cliente = p.codigo_cliente"),
            s("  join vardo_ven.item_pedido ip on ip.sequencial_pedido = p.sequencial_pedido"),
            s("  join vardo_ven.produto pr on pr.sequencial_produto = ip.sequencial_produto"),
            s("  join vardo_pcp.grupo g on g.id_grupo = pr.id_grupo"),
            s("  join vardo_pcp.familia f on f.id_familia = g.id_familia"),
            s("  cross join lateral (select coalesce(sum(coalesce(i.quantidade_produzir, 0)), 0) quantidade"),
            s("                        from vardo_pcp.item_tabela_pcp i"),
            s("                       where i.sequencial_pedido = p.sequencial_pedido"),
            s("                         and i.sequencial_produto = ip.sequencial_produto) programado"),
            s(" where p.situacao = 'A'"),
            s("   and p.situacao_producao in ('PL', 'PR')"),
            s("   and coalesce(ip.produto_encomenda, 0) = 1"),
            s("   and coalesce(ip.quantidade, 0) > programado.quantidade"),
            s(" order by f.id_familia, pr.sequencial_produto, p.data_entrega, p.sequencial_pedido, ip.sequencial_item_pedido")};
}

// One row per order and product, adding up its programmings. The product's percentage comes from
// sums over the listed orders, not from a mean: orders at 50 of 100 and 30 of 300 show 50 and 10,
// and both show 80 / 400 = 20 for the product.
QStringList emProducao()
{
    QStringList sql = itensDePedidos("'PR', 'PL'");
    // `bool_or` labels the whole group 'UN' as soon as one of its items is in units.
    sql << s(", por_produto as (")
        << s("  select i.sequencial_pedido, i.sequencial_produto, ") + numeroDaOp() + s(" id_tabela_pcp,")
        << s("         min(i.data_programacao) data_programacao, bool_or(i.tipo_unidade_medida = 'U') unitario,")
        << s("         sum(i.produzir) quantidade_produzir, sum(i.produzida) quantidade_produzida")
        << s("    from itens i")
        << s("   group by i.sequencial_pedido, i.sequencial_produto)")
        << s("select p.sequencial_pedido, p.codigo_cliente, c.razao_social razao_social_cliente, p.data_emissao, p.data_entrega,")
        << s("       f.id_familia, f.codigo_familia || ' - ' || f.descricao descricao_familia, pr.sequencial_produto,")
        << s("       pr.codigo_produto || ' - ' || pr.descricao descricao_produto,")
        << s("       case when x.unitario then 'UN' else 'KG' end unidade_medida, x.id_tabela_pcp, x.data_programacao,")
        << s("       x.quantidade_produzir, x.quantidade_produzida,")
        << s("       ") + percentual(s("x.quantidade_produzida"), s("x.quantidade_produzir")) + s(" percentual_produzido,")
        << s("       ")
               + percentual(s("sum(x.quantidade_produzida) over (partition by x.sequencial_produto)"),
                            s("sum(x.quantidade_produzir) over (partition by x.sequencial_produto)"))
               + s(" percentual_produzido_produto")
        << s("  from por_produto x")
        << s("  join vardo_ven.pedido p on p.sequencial_pedido = x.sequencial_pedido")
        << s("  left join vardo_fin.cliente c on c.codigo_cliente = p.codigo_cliente")
        << s("  join vardo_ven.produto pr on pr.sequencial_produto = x.sequencial_produto")
        << s("  left join vardo_pcp.grupo g on g.id_grupo = pr.id_grupo")
        << s("  left join vardo_pcp.familia f on f.id_familia = g.id_familia")
        << s(" order by f.id_familia, pr.sequencial_produto, x.data_programacao, p.sequencial_pedido");
    return sql;
}

// Grouped by order and unit, so an order with both units gives two rows. `group by 1, 2` goes by
// position in the select list: moving those columns changes the grouping.
QStringList liberarExpedicao()
{
    QStringList sql = itensDePedidos("'PR'");
    sql << s(", por_unidade as (")
        << s("  select i.sequencial_pedido, ") + unidade("i.tipo_unidade_medida") + s(" unidade_medida,")
        << s("         ") + numeroDaOp() + s(" id_tabela_pcp, min(i.data_programacao) data_programacao,")
        << s("         sum(i.produzir) quantidade_produzir, sum(i.produzida) quantidade_produzida")
        << s("    from itens i")
        << s("   group by 1, 2)")
        << s("select 0 selecionado, p.sequencial_pedido, p.codigo_cliente, c.razao_social razao_social_cliente,")
        << s("       p.data_emissao, p.data_entrega, x.unidade_medida, x.id_tabela_pcp, x.data_programacao,")
        << s("       x.quantidade_produzir, x.quantidade_produzida,")
        << s("       ") + percentual(s("x.quantidade_produzida"), s("x.quantidade_produzir")) + s(" percentual_produzido,")
        << s("       ")
               + percentual(s("sum(x.quantidade_produzida) over ()"), s("sum(x.quantidade_produzir) over ()"))
               + s(" percentual_produzido_geral")
        << s("  from por_unidade x")
        << s("  join vardo_ven.pedido p on p.sequencial_pedido = x.sequencial_pedido")
        << s("  left join vardo_fin.cliente c on c.codigo_cliente = p.codigo_cliente")
        << s(" order by x.data_programacao, p.sequencial_pedido, x.unidade_medida");
    return sql;
}

// One row per programming item. The lateral subquery names the produced quantity once, so the
// column and its percentage share it.
QStringList producaoEncomenda()
{
    return {s("select it.id_tabela_pcp, pr.codigo_produto, pr.descricao descricao_produto, tp.data_programacao,"),
            s("       it.quantidade_produzir, x.quantidade_produzida,"),
            s("       ") + percentual(s("x.quantidade_produzida"), s("coalesce(it.quantidade_produzir, 0)"))
                + s(" percentual_produzido"),
            s("  from vardo_pcp.item_tabela_pcp it"),
            s("  join vardo_pcp.tabela_pcp tp on tp.id_tabela_pcp = it.id_tabela_pcp"),
            s("  join vardo_ven.produto pr on pr.sequencial_produto = it.sequencial_produto"),
            s("  cross join lateral (select ") + produzida() + s(" quantidade_produzida) x"),
            s(" where it.sequencial_pedido = :sequencial_pedido"),
            s(" order by it.id_tabela_pcp, pr.codigo_produto, it.id_item_tabela_pcp")};
}

QString pesquisaProgramacao()
{
    return s("select tp.id_tabela_pcp \"OP\", tp.data_programacao \"Data Programação\", tp.descricao \"Descrição\"\n"
             "  from vardo_pcp.tabela_pcp tp\n"
             " where tp.id_linha_producao = :id_linha_producao\n"
             "   and tp.data_programacao >= current_date\n"
             "   and tp.id_familia = :id_familia");
}

// The casts fix the argument types by which the database picks the function, whatever type is
// bound.
QStringList geraItem()
{
    return {s("select pkg_tabela_pcp.gera_item_encomenda(:p_id_tabela_pcp_origem::numeric, :p_sequencial_item_pedido::text)")};
}

// Run this before the two updates below, in their transaction: `for update` holds the order's row
// until commit or rollback. No row returned means there is no such order.
QStringList travaPedido()
{
    return {s("select p.situacao_producao from vardo_ven.pedido p where p.sequencial_pedido = :sequencial_pedido for update")};
}

// An order no longer in 'PR' matches nothing, so the affected row count tells whether this call
// released it.
QStringList liberaPedido()
{
    return {s("update vardo_ven.pedido set situacao_producao = 'FI'"),
            s(" where sequencial_pedido = :sequencial_pedido and situacao_producao = 'PR'")};
}

// Has no state condition of its own: it concludes the order's items in whatever programming, so
// the order must be checked first.
QStringList concluiItensPedido()
{
    return {s("update vardo_pcp.item_tabela_pcp set situacao = 'C' where sequencial_pedido = :sequencial_pedido")};
}

} // namespace EncomendaSql
