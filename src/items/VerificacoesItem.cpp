/*
 * Checks an item of a production programming against the sales order, the production line and the
 * customer order before it is saved. The three regras functions read the current row of the host's
 * Q_ItemTabelaPCP and query the database. A broken rule goes to recusa, and the statements after
 * it count on control not coming back, so the first broken rule decides the message.
 * preparaConsultasPrePagamento only loads SQL text and has to run before regrasOrdemVenda, which
 * reopens those datasets with parameters alone. Besides refusing, regrasOrdemVenda leaves the
 * order's company and distribution flag on the host.
 */
#include "items/VerificacoesItem.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"

using itemapoio::numero;
using itemapoio::recusa;
using itemapoio::textoNumero;
using itemapoio::vazio;
using Icon = Dialogs::Icon;

namespace verificacoes {

namespace {

const QString advertencia = QStringLiteral(".:: Advertência ::.");

// Amounts as the suite's reports print them.
QString mascara(const QVariant& v) { return v.toString().trimmed(); }

// Runs a dataset again for other parameter values. The SQL must already be set, and params must
// name each parameter that SQL uses, because nothing else is bound here.
void reabre(db::DataSet& q, const db::Params& params)
{
    // Closed first so that the open below runs the query with the new values instead of leaving
    // the rows of the previous item in place.
    q.close();
    for (const auto& p : params.items())
        q.setParam(p.name, p.value);
    q.open();
}

} // namespace

// Sets the text of the three queries without opening them. The first answers by having rows or
// not: a null pre_pagamento counts as 'P', and such an order, when the package function gives 1,
// needs a linked payment item of type 'A'. A 0 from the function, or 'F', gives a row without any
// payment. The left joins matter here, since an order with no payment items must still produce a
// row for those two cases. The second half of the union finds payments linked through the order's
// invoices.
void preparaConsultasPrePagamento(db::DataSet& formaPagamento, db::DataSet& valorAdiantamento, db::DataSet& valorPago)
{
    // Kept when the order needs no advance before production, or has one linked.
    formaPagamento.setSql(QStringLiteral(R"(select distinct x.pre_pagamento, x.id_ordem_pagamento, x.valida_pre_pagto_faturamento, x.tipo
  from (select coalesce(ov.pre_pagamento, 'P') pre_pagamento, opi.id_ordem_pagamento,
               pkg_ordem_venda.valida_pre_pagto_faturamento(ov.id_ordem_venda) valida_pre_pagto_faturamento, opi.tipo
          from vardo_ven.ordem_venda ov
          left join vardo_fin.ordem_pagamento_item opi on opi.id_ordem_venda = ov.id_ordem_venda
         where ov.id_ordem_venda = :id_ordem_venda
        union
        select coalesce(ov.pre_pagamento, 'P'), opi.id_ordem_pagamento,
               pkg_ordem_venda.valida_pre_pagto_faturamento(ov.id_ordem_venda), opi.tipo
          from vardo_ven.ordem_venda ov
          join vardo_ven.invoice inv on inv.id_ordem_venda = ov.id_ordem_venda
          left join vardo_fin.ordem_pagamento_item opi on opi.id_invoice = inv.id_invoice
         where ov.id_ordem_venda = :id_ordem_venda) x
 where (x.valida_pre_pagto_faturamento = 1 and x.pre_pagamento = 'P' and x.id_ordem_pagamento is not null and x.tipo = 'A')
    or x.valida_pre_pagto_faturamento = 0
    or x.pre_pagamento = 'F')"));
    // Advance due per programmed item of one order and product. An item in situation 'f' counts
    // what was produced, another one what is to be produced. For 1000 units at 2.50 with 30
    // percent, the total is 2500 and the advance 750.00. The lateral max gives one price even when
    // the order repeats the product, so items are not multiplied. Without payment terms the
    // percentage is 0. The to_char columns serve messages; comparisons use the numeric ones.
    valorAdiantamento.setSql(QStringLiteral(R"(select y.*,
       to_char(y.total_item_adiantamento, '9G999G990D99') total_item_masc,
       to_char(y.total_adiantamento, '9G999G990D99') total_mascara
  from (select x.*,
               round(x.valor_total * x.percentual_adiantamento / 100, 2) total_item_adiantamento,
               round(sum(x.valor_total * x.percentual_adiantamento / 100) over (), 2) total_adiantamento
          from (select p.codigo_produto,
                       case when i.situacao = 'f' then i.quantidade_produzida else i.quantidade_produzir end quantidade,
                       ovi.valor_unitario,
                       (case when i.situacao = 'f' then i.quantidade_produzida else i.quantidade_produzir end)
                         * ovi.valor_unitario valor_total,
                       coalesce(fp.percentual_adiantamento, 0) percentual_adiantamento
                  from vardo_pcp.item_tabela_pcp i
                  join vardo_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda
                  left join lateral (select max(o.valor_unitario) valor_unitario from vardo_ven.ordem_venda_item o
                                      where o.id_ordem_venda = i.id_ordem_venda
                                        and o.sequencial_produto = i.sequencial_produto) ovi on true
                  left join vardo_ven.forma_pagamento_exportacao fp
                         on fp.id_forma_pagamento_exportacao = ov.id_forma_pagamento_exportacao
                  left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto
                 where i.id_ordem_venda = :id_ordem_venda
                   and i.sequencial_produto = :sequencial_produto) x) y
 order by y.codigo_produto)"));
    // The window sum repeats the order's total on each row, so whichever row is current gives the
    // full amount paid. Only payment items of type 'A' linked directly to the order are added up.
    valorPago.setSql(QStringLiteral(R"(select opi.valor_vinculado,
       sum(opi.valor_vinculado) over () total_valor_vinculado,
       to_char(sum(opi.valor_vinculado) over (), '9G999G990D99') total_mascara
  from vardo_fin.ordem_pagamento_item opi
 where opi.id_ordem_venda = :id_ordem_venda
   and opi.tipo = 'A')"));
}

// Applies the sales order rules in a fixed order: distribution, pre-payment, then counter-mark.
// The host's company and distribution flag are written before the first refusal can happen, so
// they are up to date even when the save is stopped. The quantity and product come from the item's
// current row, while the order comes from the host.
void regrasOrdemVenda(TF_ProgramacaoOrdemProducaoDetalheItem& form)
{
    ItemFormHost& host = form.host;
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& programacao = host.scheduling().programacao();
    // This is the governing order for steps a to c. The item's own id_ordem_venda is read only in
    // step d, where it is compared with the order of the counter-mark.
    const double ordem = host.vIdOrdemVenda;
    const QVariant produto = item.value(QStringLiteral("sequencial_produto"));
    const double quantidadeProduzir = numero(item.value(QStringLiteral("quantidade_produzir")));

    // a. The order's company and whether it distributes made-to-order production.
    QVariant empresa;
    BuscaValor(QStringLiteral("VARDO_VEN.ORDEM_VENDA"), QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("ID_ORDEM_VENDA"),
               empresa, ordem);
    host.vEmpresaOrdemVenda = empresa.toString();
    QVariant distribui;
    BuscaValor(QStringLiteral("VARDO_VEN.PARAMETRO_EXPORTACAO"), QStringLiteral("coalesce(DISTRIBUI_PRODUCAO_ENCOMENDADA,0)"),
               QStringLiteral("CODIGO_EMPRESA"), distribui, empresa);
    // The coalesce in the query covers a null column, and this test covers a null result. Both end
    // as 0, which skips step b.
    host.distribuiProducaoOrdemVenda = distribui.isNull() ? 0 : distribui.toInt();

    // b. The line's company has its share of the order.
    if (numero(host.distribuiProducaoOrdemVenda) == 1) {
        // The share is looked up for the company of the production line, which need not be the
        // company that owns the order found in step a.
        const QVariant empresaLinha = programacao.value(QStringLiteral("codigo_empresa_linha"));
        const db::Result r = Data_Base().exec(
            QStringLiteral("select quantidade from vardo_ven.item_distribuicao_producao\n"
                           " where id_ordem_venda = :id_ordem_venda and codigo_empresa = :codigo_empresa\n"
                           "   and sequencial_produto = :sequencial_produto"),
            {{QStringLiteral("id_ordem_venda"), ordem},
             {QStringLiteral("codigo_empresa"), empresaLinha},
             {QStringLiteral("sequencial_produto"), produto}});
        // Having no distribution row is refused with its own message, apart from having too small
        // a share. It also has to come before the read of row 0 below.
        if (!r.rowCount())
            recusa(Icon::Warning,
                   TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                       "Não existe Distribuição de Produção cadastrada para a empresa (%1)\rAcesse os cadastros de "
                       "\"Ordem de Venda\" e \"Distribuição de Produção de Venda\" para poder continuar.")
                       .arg(empresaLinha.toString()),
                   advertencia);
        const double distribuida = numero(r.value(0, 0));
        // A quantity equal to the share passes. With 500 distributed, 500 is accepted and 501 is
        // refused.
        if (quantidadeProduzir > distribuida)
            recusa(Icon::Warning,
                   TF_ProgramacaoOrdemProducaoDetalheItem::tr("A quantidade distribuida na Ordem de Venda (%1) é menor "
                                                              "do que a quantidade a produzir informada(%2)")
                       .arg(textoNumero(distribuida), textoNumero(quantidadeProduzir)),
                   advertencia);
    }

    // c. Pre-payment at production needs its advance paid.
    reabre(*form.Q_ValidaFormaPgtoOvDestino, {{QStringLiteral("id_ordem_venda"), ordem}});
    // All three queries are reopened on each call, because the order and the product may differ
    // from those of the last item checked. This one takes the product too; the other two look at
    // the order as a whole.
    reabre(*form.Q_ValidaValorAdiantamento,
           {{QStringLiteral("id_ordem_venda"), ordem}, {QStringLiteral("sequencial_produto"), produto}});
    reabre(*form.Q_ValidaValorAdPago, {{QStringLiteral("id_ordem_venda"), ordem}});
    // The query itself holds the rule, so an empty result means that the order needs an advance
    // and has none linked. An order that the query does not find at all is refused here as well.
    if (form.Q_ValidaFormaPgtoOvDestino->isEmpty())
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                   "Ordem Venda (%1) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de "
                   "pagamento de adiantamento vinculada!")
                   .arg(textoNumero(ordem)),
               advertencia);
    db::DataSet& adiantamento = *form.Q_ValidaValorAdiantamento;
    db::DataSet& pago = *form.Q_ValidaValorAdPago;
    if (!adiantamento.isEmpty()) {
        adiantamento.first();
        // No payment rows count as 0 paid, so an item with an advance due is refused while an item
        // with an advance of 0 still passes.
        const double totalPago = pago.isEmpty() ? 0 : numero(pago.value(QStringLiteral("total_valor_vinculado")));
        // The numeric columns are compared, not the formatted ones. With 750.00 due, a paid total
        // of 750.00 passes and 749.99 is refused.
        if (numero(adiantamento.value(QStringLiteral("total_item_adiantamento"))) > totalPago) {
            QString texto = TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                "Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor "
                                "referente ao Adiantamento pago não corresponde aos %1% conforme condição de pagamento! "
                                "Valor Adiantamento Calculado R$%2")
                                .arg(textoNumero(numero(adiantamento.value(QStringLiteral("percentual_adiantamento")))),
                                     mascara(adiantamento.value(QStringLiteral("total_item_masc"))));
            // The formatted total is null when nothing was added up, so the message writes R$0
            // itself in that case instead of showing an empty amount.
            texto += pago.isEmpty() || pago.isNull(QStringLiteral("total_valor_vinculado"))
                         ? TF_ProgramacaoOrdemProducaoDetalheItem::tr(" Valor Adiantamento Pago R$0")
                         : TF_ProgramacaoOrdemProducaoDetalheItem::tr(" Valor Adiantamento Pago R$%1")
                               .arg(mascara(pago.value(QStringLiteral("total_mascara"))));
            recusa(Icon::Warning, texto, advertencia);
        }
    }

    // d. Counter-mark: the same order and product, and no more than its quantity.
    if (!vazio(item.value(QStringLiteral("id_ov_contra_marca_item")))) {
        // Reads the counter-mark item together with its order, its product and the quantity that
        // other items already plan against it. The item being saved is left out of that sum,
        // because its new quantity is added below and its stored one would otherwise be counted
        // twice.
        const db::Result r = Data_Base().exec(
            QStringLiteral("select cmi.quantidade, cm.id_ordem_venda, ovi.sequencial_produto,\n"
                           "       (select coalesce(sum(i.quantidade_produzir), 0) from vardo_pcp.item_tabela_pcp i\n"
                           "         where i.id_ov_contra_marca_item = cmi.id_ov_contra_marca_item\n"
                           "           and i.id_item_tabela_pcp <> :id_item_tabela_pcp) total_item_produzido\n"
                           "  from vardo_ven.ordem_venda_contra_marca_item cmi\n"
                           "  join vardo_ven.ordem_venda_contra_marca cm\n"
                           "    on cm.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca\n"
                           "  left join vardo_ven.ordem_venda_item ovi on ovi.id_ordem_venda_item = cmi.id_ordem_venda_item\n"
                           " where cmi.id_ov_contra_marca_item = :id_ov_contra_marca_item"),
            {{QStringLiteral("id_item_tabela_pcp"), item.value(QStringLiteral("id_item_tabela_pcp"))},
             {QStringLiteral("id_ov_contra_marca_item"), item.value(QStringLiteral("id_ov_contra_marca_item"))}});
        if (r.rowCount()) {
            const double quantidadeContraMarca = numero(r.value(0, 0));
            const double totalOutros = numero(r.value(0, 3));
            // The unit only words the message. The quantities are compared as they are stored,
            // with no conversion between kilograms and boxes.
            const QString unidade = item.asString(QStringLiteral("tipo_unidade_medida")) == QLatin1String("P")
                                        ? QStringLiteral("Kg")
                                        : QStringLiteral("Caixas");
            // The limit applies to all items that share the counter-mark. If it allows 500 and the
            // others plan 300, this item may take 200, since 300 + 200 is not above 500, but 201
            // is refused.
            if (quantidadeContraMarca < quantidadeProduzir + totalOutros)
                recusa(Icon::Error,
                       TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                           "Atenção! A Soma dos Itens a Produzir %1 %2, não pode ser maior que %3 %2 Informado na "
                           "contra marca! ")
                           .arg(QString::number(quantidadeProduzir + totalOutros, 'f', 2), unidade,
                                QString::number(quantidadeContraMarca, 'f', 2)));
            // Both sides go through numero so that the identifiers are compared as numbers,
            // whatever type the query and the dataset deliver.
            if (numero(r.value(0, 2)) != numero(produto))
                recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                        "Atenção! Produto informado no item é diferente do produto da contra marca! "));
            if (numero(r.value(0, 1)) != numero(item.value(QStringLiteral("id_ordem_venda"))))
                recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                        "Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! "));
        }
    }
}

// Keeps the items and production orders of a programming within one group of processes, judged by
// the agrupar value that each process has on the line idLinha. It then checks the product's
// technical sheet if an earlier process of the same group has pesagem_saida 'A'.
void regrasProcesso(TF_ProgramacaoOrdemProducaoDetalheItem& form, const QVariant& idTabelaPcp, const QVariant& idLinha)
{
    db::DataSet& item = *form.host.Q_ItemTabelaPCP();
    const QVariant processo = item.value(QStringLiteral("id_processo"));
    if (vazio(processo))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                  "Operação não permitida! É obrigatório informar o Processo. Por favor verifique."));
    // One row brings the process's own group, the group already used by production orders, the
    // group used by the other items, and the number of earlier automatic processes. The inner join
    // gives no row when the process is not set up on this line. If it appears more than once, the
    // lowest sequence is taken. A single min is enough for each group because the rule below
    // admits only one.
    const db::Result r = Data_Base().exec(
        QStringLiteral("select lpp.agrupar,\n"
                       "       (select min(l2.agrupar) from vardo_pcp.ordem_producao op\n"
                       "          join vardo_pcp.linha_producao_processo l2\n"
                       "            on l2.id_processo = op.id_processo and l2.id_linha_producao = :id_linha_producao\n"
                       "         where op.id_tabela_pcp = :id_tabela_pcp) agrupar_op,\n"
                       "       (select min(l3.agrupar) from vardo_pcp.item_tabela_pcp i\n"
                       "          join vardo_pcp.linha_producao_processo l3\n"
                       "            on l3.id_processo = i.id_processo and l3.id_linha_producao = :id_linha_producao\n"
                       "         where i.id_tabela_pcp = :id_tabela_pcp\n"
                       "           and i.id_item_tabela_pcp <> :id_item_tabela_pcp) agrupar_item,\n"
                       "       (select count(*) from vardo_pcp.linha_producao_processo anterior\n"
                       "         where anterior.id_linha_producao = lpp.id_linha_producao\n"
                       "           and anterior.agrupar = lpp.agrupar and anterior.sequencia < lpp.sequencia\n"
                       "           and anterior.pesagem_saida = 'A') anteriores_automaticos\n"
                       "  from vardo_pcp.processo p\n"
                       "  join vardo_pcp.linha_producao_processo lpp on lpp.id_processo = p.id_processo\n"
                       " where p.id_processo = :id_processo and lpp.id_linha_producao = :id_linha_producao\n"
                       " order by lpp.sequencia\n"
                       " limit 1"),
        {{QStringLiteral("id_processo"), processo},
         {QStringLiteral("id_linha_producao"), idLinha},
         {QStringLiteral("id_tabela_pcp"), idTabelaPcp},
         {QStringLiteral("id_item_tabela_pcp"), item.value(QStringLiteral("id_item_tabela_pcp"))}});
    if (!r.rowCount())
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                  "ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor "
                                  "verifique."));
    const QString agrupar = r.value(0, 0).toString();
    const QString agruparOp = r.value(0, 1).toString();
    const QString agruparItem = r.value(0, 2).toString();
    // The min over no rows is null and reads as empty text, so the first item of a programming is
    // free to choose the group. Once another item has group "A", a process of group "B" is
    // refused.
    if (!agruparItem.isEmpty() && agruparItem != agrupar)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de "
                                "Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por "
                                "favor verifique.")
                                .arg(agruparItem));
    // The same rule against the production orders, which can fix the group before any item exists.
    if (!agruparOp.isEmpty() && agruparOp != agrupar)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de "
                                "Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por "
                                "favor verifique.")
                                .arg(agruparOp));

    // An earlier process weighs its output automatically: the sheet must name the one raw material.
    if (numero(r.value(0, 3)) > 0) {
        const db::Result m = Data_Base().exec(
            QStringLiteral("select p.codigo_produto, p.descricao,\n"
                           "       (select count(*) from vardo_pcp.ficha_tecnica_item fi\n"
                           "         where fi.id_ficha_tecnica = p.id_ficha_tecnica and fi.especie = 'M') materias\n"
                           "  from vardo_ven.produto p where p.sequencial_produto = :sequencial_produto"),
            {{QStringLiteral("sequencial_produto"), item.value(QStringLiteral("sequencial_produto"))}});
        // A product that is not found counts as having no raw material, so it falls into the first
        // refusal below with an empty name in the message.
        const double materias = m.rowCount() ? numero(m.value(0, 2)) : 0;
        const QString produto = m.rowCount() ? m.value(0, 0).toString() + QStringLiteral(" - ") + m.value(0, 1).toString()
                                             : QString();
        if (materias == 0)
            recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                    "OPERAÇÃO NÃO PERMITIDA! O Produto %1 não possui nenhum item configurado como "
                                    "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")
                                    .arg(produto));
        // Together with the test for 0, this leaves exactly one raw material as the accepted case.
        if (materias > 1)
            recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                    "OPERAÇÃO NÃO PERMITIDA! O Produto %1 possui mais de um item configurado como "
                                    "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")
                                    .arg(produto));
    }
}

// Compares the quantity to produce with what remains of the customer order. The order must be in
// situation 'A' and contain the product; if the product is listed more than once, the line with
// the lowest sequencial_item_pedido is the one used.
void regrasPedido(TF_ProgramacaoOrdemProducaoDetalheItem& form)
{
    db::DataSet& item = *form.host.Q_ItemTabelaPCP();
    const QVariant pedido = item.value(QStringLiteral("sequencial_pedido"));
    const QVariant produto = item.value(QStringLiteral("sequencial_produto"));
    const db::Result r = Data_Base().exec(
        QStringLiteral("select ip.quantidade\n"
                       "  from vardo_ven.item_pedido ip\n"
                       "  join vardo_ven.pedido p on p.sequencial_pedido = ip.sequencial_pedido\n"
                       " where ip.sequencial_pedido = :sequencial_pedido and ip.sequencial_produto = :sequencial_produto\n"
                       "   and p.situacao = 'A'\n"
                       " order by ip.sequencial_item_pedido\n"
                       " limit 1"),
        {{QStringLiteral("sequencial_pedido"), pedido}, {QStringLiteral("sequencial_produto"), produto}});
    if (!r.rowCount()) {
        // Cleared before the refusal, since nothing after recusa runs. The row then no longer
        // shows a customer for an order that was not found.
        item.setValue(QStringLiteral("razao_social_cliente"), QVariant());
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("ATENÇÃO! Pedido não localizado. Por favor verifique."));
    }
    // The remainder is the ordered quantity less what the form's QuantidadeProduzirEncomenda
    // returns for this order, item and product. With 1000 ordered and 600 returned, 400 remain:
    // 400 passes and 400.5 is refused.
    const double restante =
        numero(r.value(0, 0)) - form.QuantidadeProduzirEncomenda(numero(pedido),
                                                                 numero(item.value(QStringLiteral("id_item_tabela_pcp"))),
                                                                 numero(produto));
    if (numero(item.value(QStringLiteral("quantidade_produzir"))) > restante)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                                  "ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do "
                                  "pedido (%1). Por favor verifique.")
                                  .arg(QString::number(restante, 'f', 3)));
}

} // namespace verificacoes
