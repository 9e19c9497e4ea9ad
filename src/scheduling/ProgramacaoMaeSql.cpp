/*
 * Builds the SQL that combines the programmings linked to a mother order and that links or
 * releases them. The raw material and product views reuse the single-programming statements of the
 * order detail form: their parameters become columns of alias m, and each runs laterally per
 * linked programming before the sums. Search, lock and link share their conditions: pesquisaOp()
 * offers candidates, travaMae() returns the values to match, and vinculaOp() tests them again as
 * it writes. The functions only return text, so binding, running and the transaction are the
 * caller's.
 */
#include "scheduling/ProgramacaoMaeSql.h"

#include "order_detail/ItemTabelaPcpSql.h"
#include "order_detail/MateriaPrimaSql.h"

#include <QRegularExpression>

namespace ProgramacaoMaeSql {

namespace {

QStringList lines(const QString& text) { return text.split(u'\n'); }

// A statement of the order detail form over one programming, run for each
// programming `m` of the mother order: its parameters naming the programming
// and its line become m's columns.
QString porProgramacao(const QStringList& sql)
{
    QString text = sql.join(u'\n');
    // The word boundary keeps :id_tabela_pcp_mae whole, since an underscore is a word character; a
    // plain replace would turn it into m.id_tabela_pcp_mae. The inner statement must not use m as
    // an alias of its own, or the new names would bind to that table.
    text.replace(QRegularExpression(QStringLiteral(":id_tabela_pcp\\b")), QStringLiteral("m.id_tabela_pcp"));
    text.replace(QRegularExpression(QStringLiteral(":id_linha_producao\\b")), QStringLiteral("m.id_linha_producao"));
    return text;
}

} // namespace

QStringList opRelacionadas()
{
    // The family join is an inner one, so a programming whose family is not found is left out of
    // the list.
    return lines(QStringLiteral(R"(select /*PRG# 7173*/ t.id_tabela_pcp, t.id_tabela_pcp_mae, f.codigo_familia,
       f.descricao descricao_familia, t.data_programacao, t.descricao
  from vardo_pcp.tabela_pcp t
  join vardo_pcp.familia f on f.id_familia = t.id_familia
 where t.id_tabela_pcp_mae = :id_tabela_pcp_mae
 order by t.id_tabela_pcp)"));
}

QStringList materiaPrima()
{
    // Weighings are counted in a lateral subquery that gives one row per raw material row, 0 when
    // there is none. Joining them directly would repeat the quantity: 100 with 3 weighings would
    // add up to 300. Rows equal in all the grouped columns merge across programmings, so 100 in
    // one and 50 in another show as 150.
    return lines(QStringLiteral(R"(select x.descricao_processo, x.codigo_produto, x.descricao_produto, x.codigo_unidade_medida,
       x.ignora_pesagem_conferencia, x.ignora_leitura_etiqueta, x.descricao_lote, x.descricao_procedencia,
       x.data_abate, x.placa, x.observacao_reduzida, x.id_recepcao_produto, x.nome_fornecedor, x.pecuarista_grid,
       x.sequencia_processo, sum(x.quantidade) quantidade, sum(pd.pesagens) quantidade_consumida
  from vardo_pcp.tabela_pcp m
 cross join lateral (%1) x
 cross join lateral (select count(*) pesagens from vardo_pec.pesagem_desossa d
                      where d.id_ordem_producao = x.id_ordem_producao) pd
 where m.id_tabela_pcp_mae = :id_tabela_pcp_mae
   and x.id_procedencia is not null
 group by x.descricao_processo, x.codigo_produto, x.descricao_produto, x.codigo_unidade_medida,
          x.ignora_pesagem_conferencia, x.ignora_leitura_etiqueta, x.descricao_lote, x.descricao_procedencia,
          x.data_abate, x.placa, x.observacao_reduzida, x.id_recepcao_produto, x.nome_fornecedor, x.pecuarista_grid,
          x.sequencia_processo
 order by x.sequencia_processo)")
                     .arg(porProgramacao(materiaPrimaSql())));
}

QStringList itensOp()
{
    // Every sales order's company counts, as in the detail form's list.
    QString itens = porProgramacao(itemTabelaPcpSql());
    // With the literal in place the combined statement no longer has a :codigo_empresa parameter.
    itens.replace(QRegularExpression(QStringLiteral(":codigo_empresa\\b")), QStringLiteral("0"));
    // Sales order, sif and shifts are part of the grouping, so one product made for two sales
    // orders stays on two rows, and only rows equal in all of these are summed over the
    // programmings.
    return lines(QStringLiteral(R"(select x.descricao_processo, x.codigo_produto, x.nome_produto, x.unidade_medida,
       x.id_ordem_venda, x.sif, x.turno1, x.turno2, x.turno3, x.turno4, x.sequencia_processo,
       sum(x.total_alocado) total_alocado, sum(x.saldo_contrato) saldo_contrato,
       sum(x.quantidade_produzir) quantidade_produzir, sum(x.quantidade_produzida) quantidade_produzida
  from vardo_pcp.tabela_pcp m
 cross join lateral (%1) x
 where m.id_tabela_pcp_mae = :id_tabela_pcp_mae
 group by x.descricao_processo, x.codigo_produto, x.nome_produto, x.unidade_medida, x.id_ordem_venda, x.sif,
          x.turno1, x.turno2, x.turno3, x.turno4, x.sequencia_processo
 order by x.sequencia_processo, x.codigo_produto)")
                     .arg(itens));
}

QStringList insumos()
{
    // A product can appear in several items, so the lateral subquery takes the process of its
    // first item; joining all of them would multiply the consumption sums. Inputs whose product
    // has no item are kept, with sequence 0, and sort first.
    return lines(QStringLiteral(R"(select /*PRG# 7173*/
       (coalesce(lpp.sequencia, 0) || ' - ' || coalesce(pr.descricao, ''))::varchar descricao_processo,
       substr(p.codigo_produto || ' - ' || p.descricao, 1, 255)::varchar descricao_produto,
       substr(i.codigo_material || ' - ' || mt.nome, 1, 255)::varchar descricao_material,
       i.codigo_unidade_medida, i.especie, i.descartar, i.requisicao, i.permite_alteracao, i.origem,
       coalesce(lpp.sequencia, 0) sequencia, sum(i.consumo_previsto) consumo_previsto,
       sum(i.consumo_teorico) consumo_teorico, sum(i.consumo_real) consumo_real
  from vardo_pcp.tabela_pcp t
  join vardo_pcp.item_tabela_pcp_insumo i on i.id_tabela_pcp = t.id_tabela_pcp
  left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
  left join vardo_mat.material mt on mt.codigo_material = i.codigo_material
  left join lateral (select it.id_processo from vardo_pcp.item_tabela_pcp it
                      where it.id_tabela_pcp = t.id_tabela_pcp and it.sequencial_produto = i.sequencial_produto
                      order by it.id_item_tabela_pcp limit 1) it on true
  left join vardo_pcp.processo pr on pr.id_processo = it.id_processo
  left join vardo_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = it.id_processo
 where t.id_tabela_pcp_mae = :id_tabela_pcp_mae
 group by 1, 2, 3, i.codigo_unidade_medida, i.especie, i.descartar, i.requisicao, i.permite_alteracao, i.origem,
          lpp.sequencia
 order by sequencia, descricao_material)"));
}

QStringList familia()
{
    // With 'D' or 'M' the family must be of that type; with 'E', for instance, the first condition
    // is true and a family of another type is found too. A null type makes both conditions null
    // and finds nothing.
    return lines(QStringLiteral(R"(select descricao, peso_medio, rendimento_total, id_familia
  from vardo_pcp.familia
 where codigo_familia = :codigo_familia
   and (:tipo_processo not in ('D', 'M') or tipo_processo = :tipo_processo))"));
}

QString pesquisaFamilia()
{
    return QStringLiteral(R"(select codigo_familia "Código", descricao "Descrição", rendimento_total "Rendimento %"
  from vardo_pcp.familia
 where (:tipo_processo not in ('D', 'M') or tipo_processo = :tipo_processo))");
}

QString pesquisaOp()
{
    // These are the conditions vinculaOp() tests again, so the two have to change together. Dates
    // compare by day: 08:00 and 14:30 of the same day match.
    return QStringLiteral(R"(select id_tabela_pcp "Código", descricao "Descrição"
  from vardo_pcp.tabela_pcp
 where data_programacao::date = :data_programacao::date
   and id_familia = :id_familia
   and codigo_empresa = :codigo_empresa
   and id_linha_producao = :id_linha_producao
   and id_tabela_pcp_mae is null)");
}

QStringList vinculaOp()
{
    // The programming may have been changed or taken since the search listed it. The update then
    // touches no row and raises no error, so the affected row count is what tells. A null line,
    // company, family or date also matches nothing, because = is not true for nulls.
    return lines(QStringLiteral(R"(update vardo_pcp.tabela_pcp set id_tabela_pcp_mae = :id_tabela_pcp_mae
 where id_tabela_pcp = :id_tabela_pcp
   and id_tabela_pcp_mae is null
   and id_linha_producao = :id_linha_producao
   and codigo_empresa = :codigo_empresa
   and id_familia = :id_familia
   and data_programacao::date = :data_programacao::date)"));
}

QStringList liberaOp()
{
    // Testing the mother order too keeps a late release from undoing a link made to another one in
    // the meantime.
    return lines(QStringLiteral(R"(update vardo_pcp.tabela_pcp set id_tabela_pcp_mae = null
 where id_tabela_pcp = :id_tabela_pcp
   and id_tabela_pcp_mae = :id_tabela_pcp_mae)"));
}

QStringList travaMae()
{
    // The lock lasts until the transaction ends, so vinculaOp() has to run in the same transaction
    // for the values read here to still hold.
    return lines(QStringLiteral(R"(select id_linha_producao, codigo_empresa, id_familia, data_programacao
  from vardo_pcp.tabela_pcp_mae
 where id_tabela_pcp_mae = :id_tabela_pcp_mae
   for update)"));
}

} // namespace ProgramacaoMaeSql
