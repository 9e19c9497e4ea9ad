/*
 * Checks and completes an order item before it is saved, as a table of small rules handed out in a
 * fixed order. The rules share one context object that wraps the form, the item row and the
 * programming row; a rule reads fields through it, returns when satisfied, stops the save through
 * recusa or an exception, or writes a derived value back into the item. The order matters, because
 * some rules leave state for later ones: the governing sales order and its distribution flag in
 * the host's working fields, and the product query left open. One rule also writes straight to the
 * database, so running the table is not free of side effects. Several rules are skipped while the
 * form is hidden.
 */
#include "items/RegrasSalvarItem.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "items/ComandoImediato.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "items/VerificacoesItem.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"

#include <array>

using itemapoio::arredonda3;
using itemapoio::numero;
using itemapoio::recusa;
using itemapoio::textoNumero;
using itemapoio::vazio;
using Icon = Dialogs::Icon;
using Form = TF_ProgramacaoOrdemProducaoDetalheItem;

namespace verificacoes {

// Whether the item is being edited and whether the form is visible are read once here, so the
// rules judge by the state at construction even if the data set changes state later. The
// initialiser of editando reads item, so item has to be declared before it in the class.
SalvamentoItem::SalvamentoItem(Form& f)
    : form(f), item(*f.host.Q_ItemTabelaPCP()), programacao(f.programacao()),
      editando(item.state() == db::DataSet::State::Edit), formularioVisivel(f.isVisible())
{
}

// These three readers keep no copy: each call asks the item again, so a rule sees what an earlier
// rule wrote with setValue, such as the quantity set by parcelaDesossa.
QVariant SalvamentoItem::v(const char* campo) const { return item.value(QString::fromLatin1(campo)); }
double SalvamentoItem::n(const char* campo) const { return numero(v(campo)); }
QString SalvamentoItem::s(const char* campo) const { return item.asString(QString::fromLatin1(campo)); }
bool SalvamentoItem::alterou(const char* campo) const
{
    // False for anything but an edit. Rules that ask through here therefore never fire for a newly
    // inserted item, whatever its fields hold.
    return editando && item.fieldModified(QString::fromLatin1(campo));
}

const SalvamentoItem::Linha& SalvamentoItem::linha()
{
    // The line's flags are queried on the first call and kept, so etiquetaPallet and processo
    // share one query. The line id is the programming's at that moment; a later change of line is
    // not picked up by the same object.
    if (!linha_) {
        const db::Result r = Data_Base().exec(
            QStringLiteral("select coalesce(lote_abate_etiqueta, 0), coalesce(possui_etapas_producao, 0)\n"
                           "  from vardo_pcp.linha_producao where id_linha_producao = :id"),
            {{QStringLiteral("id"), programacao.value(QStringLiteral("id_linha_producao"))}});
        // A line that is not found is stored too, as a default Linha, so the lookup is not
        // repeated. Null flags have already become 0 in the query.
        linha_ = r.rowCount() ? Linha{r.value(0, 0).toDouble(), r.value(0, 1).toDouble()} : Linha{};
    }
    return *linha_;
}

namespace {

// Dialog title passed as the third argument of recusa; other calls pass a widget of the form in
// that place.
const QString atencao = QStringLiteral("Atenção");

db::Result consulta(const QString& sql, const db::Params& params) { return Data_Base().exec(sql, params); }

// An empty date field gives an invalid QDateTime, which is how the date rules recognise "not
// filled in".
QDateTime data(const SalvamentoItem& c, const char* campo) { return c.v(campo).toDateTime(); }

// Counter-mark control demanded by the slaughter destination.
void contraMarca(SalvamentoItem& c)
{
    // 0 in id_ov_contra_marca_item stands for no counter mark chosen; items without the control
    // flag pass whatever the field holds.
    if (c.n("exige_controle_contra_marca") == 1 && c.n("id_ov_contra_marca_item") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique."));
}

// Priority, unique per product in the programming.
void prioridade(SalvamentoItem& c)
{
    const double prioridade = c.n("prioridade_producao");
    // A missing priority is refused only when the user has the form in front of them. With the
    // form hidden it is accepted, and the uniqueness query is skipped, since several items may
    // then share priority 0.
    if (prioridade == 0 && c.formularioVisivel)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."));
    if (prioridade == 0)
        return;
    // The item itself is excluded by id, so saving it again with the same priority does not clash
    // with its own stored row. For example, with priority 2 already on another item of the same
    // product the save is refused, while another product may also use 2. The left join keeps a
    // clash visible even if the product row is not found.
    const db::Result r = consulta(
        QStringLiteral("select p.codigo_produto\n"
                       "  from vardo_pcp.item_tabela_pcp i\n"
                       "  left join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                       " where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_produto = :sequencial_produto\n"
                       "   and i.id_item_tabela_pcp <> :id_item_tabela_pcp and i.prioridade_producao = :prioridade"),
        {{QStringLiteral("id_tabela_pcp"), c.v("id_tabela_pcp")},
         {QStringLiteral("sequencial_produto"), c.v("sequencial_produto")},
         {QStringLiteral("id_item_tabela_pcp"), c.v("id_item_tabela_pcp")},
         {QStringLiteral("prioridade"), prioridade}});
    if (r.rowCount())
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("ATENÇÃO! Já existe um produto \"%1\" com a prioridade \"%2\" cadastrado para está "
                                     "ordem de produção. Por favor verifique.")
                                .arg(r.value(0, 0).toString(), textoNumero(prioridade)));
}

// Pieces and weight limits.
void limitesPecasEPeso(SalvamentoItem& c)
{
    // Zero counts as not informed for these four limits, so 0 cannot be used to mean "no limit".
    // The first missing one ends the check.
    if (c.n("qtd_minima_pecas") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"), atencao);
    if (c.n("qtd_maxima_pecas") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"), atencao);
    if (c.n("limite_minimo_peso") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."), atencao);
    if (c.n("limite_maximo_peso") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."), atencao);
}

// Label and production dates not before the slaughter.
void datasAposAbate(SalvamentoItem& c)
{
    const QDateTime dataAbate = data(c, "data_abate");
    // Without a slaughter date there is nothing to compare against, so both dates pass. With one,
    // an empty label or production date still passes, and so does a date equal to the slaughter's.
    if (!dataAbate.isValid())
        return;
    const QDateTime dataEtiqueta = data(c, "data_etiqueta");
    const QDateTime dataProducao = data(c, "data_producao");
    if (dataEtiqueta.isValid() && dataEtiqueta < dataAbate)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate."), atencao);
    if (dataProducao.isValid() && dataProducao < dataAbate)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."), atencao);
}

// Pallet label.
void etiquetaPallet(SalvamentoItem& c)
{
    if (c.n("imprime_etiqueta_pallet") != 1)
        return;
    // The line is consulted only after the item is known to want a pallet label, which spares the
    // query for the other items.
    if (c.linha().loteAbateEtiqueta == 1)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o "
                        "Controle de Lote Abate ativo!"),
               atencao);
    if (c.n("quantidade_produzida_pallet") == 0)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!"),
               atencao);
}

// Automatic addressing and its address go together.
void enderecamentoAutomatico(SalvamentoItem& c)
{
    // The flag and the address have to agree: 1 with an address and 0 without one pass, the two
    // mixed cases are refused with their own message.
    const bool temEndereco = !vazio(c.v("id_endereco_almoxarifado"));
    if (c.n("enderecar_automaticamente") == 1 && !temEndereco)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!"), atencao);
    if (c.n("enderecar_automaticamente") == 0 && temEndereco)
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!"), atencao);
}

// A blocked address cannot take production.
void enderecoDesbloqueado(SalvamentoItem& c)
{
    if (vazio(c.v("id_endereco_almoxarifado")))
        return;
    // Both conditions are needed: a type 'B' record in the history and an address whose present
    // situation is 'B'. An old block record of an address released since does not refuse the item.
    // The newest record supplies the reason for the message, and the left join lets a block
    // without a registered reason refuse as well, with an empty text.
    const db::Result r = consulta(
        QStringLiteral("select m.descricao\n"
                       "  from vardo_mat.historico_bloqueio_endereco h\n"
                       "  join vardo_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = h.id_endereco_almoxarifado\n"
                       "  left join vardo_mat.motivo_bloqueio_endereco m\n"
                       "         on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco\n"
                       " where h.id_endereco_almoxarifado = :id and h.tipo = 'B' and e.situacao = 'B'\n"
                       " order by h.data desc, h.id_historico_bloqueio_endereco desc\n"
                       " limit 1"),
        {{QStringLiteral("id"), c.v("id_endereco_almoxarifado")}});
    if (r.rowCount())
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\" !")
                   .arg(r.value(0, 0).toString()));
}

// Label date at most the line's days after the production (or programming) date.
void dataEtiquetaNoPrazo(SalvamentoItem& c)
{
    const QDateTime dataEtiqueta = data(c, "data_etiqueta");
    if (!dataEtiqueta.isValid())
        return;
    const QDateTime dataProducao = data(c, "data_producao");
    // The production date is the reference when there is one; the programming date stands in for
    // it otherwise. The time of day is dropped on both sides, so only calendar days count.
    const QDate referencia = dataProducao.isValid()
                                 ? dataProducao.date()
                                 : c.programacao.value(QStringLiteral("data_programacao")).toDateTime().date();
    const double dias = numero(c.form.linhaSelecionada().value(QStringLiteral("dias_futuro_data_etiqueta")));
    // The last permitted day is included. With production on 10 March and 5 days, a label dated 15
    // March passes and 16 March is refused. The cast drops any fraction of the day count.
    if (dataEtiqueta.date() > referencia.addDays(static_cast<qint64>(dias)))
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Data Etiqueta não pode ser maior que ( %1) dias da Data Produção, conforme parametrizado na "
                        "Linha de Produção. Verifique! ")
                   .arg(textoNumero(dias)),
               atencao);
}

// The sales order that governs the item: the programming's, else the item's.
void ordemVendaQueGoverna(SalvamentoItem& c)
{
    const double ordemProgramacao = numero(c.programacao.value(QStringLiteral("id_ordem_venda")));
    // Kept in the host's working field because regrasDaOrdemVenda decides by it, so this rule has
    // to come first. With 30 on the programming and 50 on the item the result is 30; with 0 on the
    // programming it is 50; with 0 on both no order governs.
    c.form.host.vIdOrdemVenda = ordemProgramacao != 0 ? ordemProgramacao : c.n("id_ordem_venda");
}

// Label language, one of the product's.
void idiomaEtiqueta(SalvamentoItem& c)
{
    if (c.n("id_idioma") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Informe o Idioma na aba \"Layout Etiquetas\""));
    // The language may be registered in either table, the product's programming data or the
    // product itself; one row from either is enough. Duplicates from the union do no harm because
    // only the presence of a row is tested.
    const db::Result r = consulta(
        QStringLiteral("select 1 from vardo_ven.produto_pcp\n"
                       " where sequencial_produto = :sequencial_produto and id_idioma = :id_idioma\n"
                       "union all\n"
                       "select 1 from vardo_ven.produto\n"
                       " where sequencial_produto = :sequencial_produto and id_idioma_etiqueta = :id_idioma"),
        {{QStringLiteral("sequencial_produto"), c.v("sequencial_produto")}, {QStringLiteral("id_idioma"), c.v("id_idioma")}});
    if (r.rowCount())
        return;
    // The message shows the language id when the item carries no description for it.
    const QString idioma = c.s("descricao_idioma").isEmpty() ? c.s("id_idioma") : c.s("descricao_idioma");
    recusa(Icon::Warning,
           TF_ProgramacaoOrdemProducaoDetalheItem::tr(" Operação não permitida!\rÉ necessário cadastrar o idioma %1 no cadastro de produtos.").arg(idioma),
           QStringLiteral(".:: Advertência ::."));
}

// Rules of the governing sales order.
void regrasDaOrdemVenda(SalvamentoItem& c)
{
    if (c.form.host.vIdOrdemVenda != 0)
        regrasOrdemVenda(c.form);
    else
        c.form.host.distribuiProducaoOrdemVenda = 0;
}

// Allocation of the sales order.
void alocacaoOrdemVenda(SalvamentoItem& c)
{
    // Called before the totals are read, so that the test below works with the item's values as
    // this routine leaves them.
    c.form.host.AtualizaValoresItem();
    if (numero(c.form.host.distribuiProducaoOrdemVenda) == 1 && c.n("saldo_contrato") < 0)
        recusa(Icon::Information,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\r"
                        "Programado: %1 A Programar: %2")
                   .arg(textoNumero(c.n("total_alocado")), textoNumero(c.n("quantidade_produzir") + c.n("saldo_contrato"))));
}

// The sales order of an item with production stays.
void ordemVendaComProducao(SalvamentoItem& c)
{
    // Concerns edits only, as alterou is false on an insert. An item with production can still be
    // saved as long as its sales order is untouched.
    if (c.alterou("id_ordem_venda") && c.n("quantidade_produzida") > 0)
        throw AppError(TF_ProgramacaoOrdemProducaoDetalheItem::tr("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"));
}

// The product exists and is not blocked.
void produtoCadastrado(SalvamentoItem& c)
{
    db::DataSet& produto = *c.form.Q_Produto;
    // The query is closed before its parameters change and then reopened for this product. It
    // stays open afterwards, and paletePorLote reads the product's movement form from it, so that
    // rule has to run later than this one.
    produto.close();
    produto.setParam(QStringLiteral("CODIGO_EMPRESA"), c.programacao.value(QStringLiteral("codigo_empresa")));
    produto.setParam(QStringLiteral("CODIGO_PRODUTO"), c.s("codigo_produto"));
    produto.open();
    if (produto.isEmpty())
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Produto não cadastrado. Informe um produto para inclusão da ordem de produção."),
               c.form.DBEdit4);
    // The latest history record alone decides, with the higher id winning on equal dates. A block
    // followed by a record of another type passes, and so does a material with no history.
    const db::Result r = consulta(
        QStringLiteral("select h.tipo\n"
                       "  from vardo_mat.historico_bloqueio_material h\n"
                       " where h.codigo_material = (select p.codigo_material from vardo_ven.produto p\n"
                       "                             where p.codigo_produto = :codigo_produto)\n"
                       " order by h.data desc, h.id_historico_bloqueio_material desc\n"
                       " limit 1"),
        {{QStringLiteral("codigo_produto"), c.s("codigo_produto")}});
    if (r.rowCount() && r.value(0, 0).toString() == QLatin1String("B"))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não permitida. Este produto esta bloqueado: \r\nVerifique o cadastro de produtos."));
}

// Not less to produce than already produced (compared at three decimals).
void naoMenosQueProduzido(SalvamentoItem& c)
{
    // Rounding keeps tiny differences from refusing the save: 10.0004 produced against 10.000 to
    // produce passes, 10.001 against 10.000 does not. Equal amounts are accepted.
    if (c.editando && arredonda3(c.n("quantidade_produzida")) > arredonda3(c.n("quantidade_produzir")))
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheItem::tr(" Atenção: Quantidade à produzir menor que Quantidade produzida! "),
               c.form.DBEdit12);
}

// The item's sales order has the product and is not expedited.
void ordemVendaDoItem(SalvamentoItem& c)
{
    if (c.n("id_ordem_venda") <= 0)
        return;
    // One query answers two questions: no row means the order does not exist, a false second
    // column means it lacks the product. Both give the same message below. The code after that
    // test reads row 0, so it counts on recusa not returning.
    const db::Result r = consulta(
        QStringLiteral("select ov.situacao_conclusao_expedicao,\n"
                       "       exists (select 1 from vardo_ven.ordem_venda_item ovi\n"
                       "                where ovi.id_ordem_venda = ov.id_ordem_venda\n"
                       "                  and ovi.sequencial_produto = :sequencial_produto) tem_produto\n"
                       "  from vardo_ven.ordem_venda ov where ov.id_ordem_venda = :id_ordem_venda"),
        {{QStringLiteral("id_ordem_venda"), c.v("id_ordem_venda")},
         {QStringLiteral("sequencial_produto"), c.v("sequencial_produto")}});
    if (!r.rowCount() || !r.value(0, 1).toBool())
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Produto inexistente nesta ordem de venda !"));
    // An item already tied to an expedited order can still be saved; what is refused is changing
    // the item to such an order during an edit.
    if (numero(r.value(0, 0)) == 1 && c.alterou("id_ordem_venda")) {
        Dialogs::warning(TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não Permitida!\r\nOrdem de Venda Expedida."));
        // Unlike a refusal through recusa, this one discards the item's pending changes and leaves
        // the programming row in edit. The user has already been told by the warning, so Abort
        // carries no text of its own. The alterou test above has to come before the cancel, which
        // ends the edit it asks about.
        c.item.cancel();
        if (!c.programacao.isEditing())
            c.programacao.edit();
        throw Abort{};
    }
}

// Deboning share of the programming's weight.
void parcelaDesossa(SalvamentoItem& c)
{
    // Replaces the quantity typed in the item when both percentages are filled; if either is 0 the
    // typed quantity stays. With a total weight of 1000, a yield of 60 and a deboning share of 50,
    // the result is 1000 * 60 / 100 * 50 / 100 = 300.
    if (c.n("percentual_desossa") != 0 && c.n("rendimento_produto") != 0)
        c.item.setValue(QStringLiteral("quantidade_produzir"),
                        numero(c.programacao.value(QStringLiteral("peso_total"))) * c.n("rendimento_produto") / 100 *
                            c.n("percentual_desossa") / 100);
}

// Traceability code.
void rastreabilidade(SalvamentoItem& c)
{
    // The code depends on the slaughter date: without one it is cleared, with one it is calculated
    // if blank. A code already filled in is kept, and one of blanks alone counts as empty.
    if (!data(c, "data_abate").isValid())
        c.item.setValue(QStringLiteral("rastreabilidade"), QVariant());
    else if (c.s("rastreabilidade").trimmed().isEmpty())
        c.item.setValue(QStringLiteral("rastreabilidade"), c.form.calculaRastreabilidade());
}

// The rules below up to the secondary label check the form's own fields.

// The lot is of the kind the programming's operation uses.
void loteDaOperacao(SalvamentoItem& c)
{
    if (!c.formularioVisivel)
        return;
    const QString operacao = c.programacao.asString(QStringLiteral("operacao"));
    db::DataSet& lote = *c.form.host.Q_Lote();
    // The lot is looked up again with the company of the programming's line, not the programming's
    // own company that produtoCadastrado uses. The query is left open on this lot.
    lote.close();
    lote.setParam(QStringLiteral("codigo_empresa"), c.programacao.value(QStringLiteral("codigo_empresa_linha")));
    lote.setParam(QStringLiteral("numero_lote"), c.v("numero_lote"));
    lote.setParam(QStringLiteral("operacao"), itemapoio::tipoLote(operacao));
    lote.setParam(QStringLiteral("sobra"), 0);
    lote.open();
    // A lot that is not found yields an empty type, which fails the comparison for operations R, C
    // and P alike, so an unknown lot is refused with the same message as one of the wrong type.
    // Any other operation passes.
    const QString tipoLote = lote.isEmpty() ? QString() : lote.asString(QStringLiteral("operacao"));
    if (operacao == QLatin1String("R") && tipoLote != QLatin1String("RP"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\"."), c.form.DBEdit1);
    if (operacao == QLatin1String("C") && tipoLote != QLatin1String("RC"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\"."),
               c.form.DBEdit1);
    if (operacao == QLatin1String("P") && tipoLote != QLatin1String("PR"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."), c.form.DBEdit1);
}

// Range check on the logistics code, made only with the form visible: 0 and 9 pass, -1 and 10 are
// refused.
void codigoLogistica(SalvamentoItem& c)
{
    if (!c.formularioVisivel)
        return;
    const double logistica = c.n("codigo_logistica");
    if (logistica < 0 || logistica > 9)
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheItem::tr("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "));
}

// With pieces produced, whether reprocessing prints the slaughter date stays.
void dataAbateReprocesso(SalvamentoItem& c)
{
    if (!c.formularioVisivel)
        return;
    c.form.host.AtualizaValoresItem();
    // fieldModified is asked directly instead of through alterou, so this test does not depend on
    // the item being in edit. The values are refreshed first because the produced quantity decides
    // the outcome.
    if (c.n("quantidade_produzida") > 0 && c.item.fieldModified(QStringLiteral("imprimir_data_abate_reprocesso")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para "
                                       "ordens de reprocesso\" , pois existem  %1 peças produzidas.")
                                  .arg(textoNumero(c.n("quantidade_produzida"))));
}

// With stock on line, production no further back than the planning parameters allow.
void producaoRetroativa(SalvamentoItem& c)
{
    const QDateTime dataProducao = data(c, "data_producao");
    // Three conditions switch the rule off: a hidden form, no online stock, or no production date.
    // The planning parameters are read only once these are settled.
    if (!c.formularioVisivel || !c.form.host.scheduling().estoqueOnLine() || !dataProducao.isValid())
        return;
    const double dias =
        numero(c.form.host.scheduling().parametrosPlanejamento().value(QStringLiteral("dias_limite_prod_retroativa")));
    // The earliest permitted day is itself accepted. A programming of 10 May with 3 days gives 7
    // May: production on the 7th passes, on the 6th it is refused.
    const QDate limite = c.programacao.value(QStringLiteral("data_programacao"))
                             .toDateTime()
                             .date()
                             .addDays(-static_cast<qint64>(dias));
    // An older item outside situation 'A' can still be saved when its production date is
    // unchanged, so moving the limit does not lock it.
    if (dataProducao.date() < limite && (c.s("situacao") == QLatin1String("A") || c.alterou("data_producao")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não permitida!\r\nInforme uma data de produção maior ou igual a %1 "
                                       "(data de programação menos %2 dias)")
                                  .arg(limite.toString(QStringLiteral("dd/MM/yyyy")), textoNumero(dias)));
}

// Another product: what was produced belonged to the old one. The reset stays
// even when a later rule stops this save.
void trocaDeProduto(SalvamentoItem& c)
{
    // Writes to the stored row at once, apart from the pending changes of the item's data set,
    // which this rule does not touch. The rules ordemVendaComProducao, naoMenosQueProduzido and
    // dataAbateReprocesso stand earlier in the table, so they still judge the quantity held before
    // this reset.
    if (c.formularioVisivel && c.alterou("sequencial_produto"))
        executaComandoImediato(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzida = null\n"
                                              " where id_item_tabela_pcp = :id_item_tabela_pcp"),
                               {{QStringLiteral("id_item_tabela_pcp"), c.v("id_item_tabela_pcp")}});
}

// The label layouts named by the item exist and are active.
void layoutsAtivos(SalvamentoItem& c)
{
    if (!c.formularioVisivel)
        return;
    // The standard front label is compulsory only for this pair of movement settings, both read
    // from the item. In other cases an empty layout is simply skipped by the loop below.
    if (c.s("forma_movimentacao") == QLatin1String("C") && c.s("movimentacao_producao") == QLatin1String("A") &&
        vazio(c.v("id_layout_exp")))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Layout Etiqueta Testeita Padrão não informado! "));
    // Ties a layout field to the widget passed along with the refusal; palete picks the pallet
    // wording of the message.
    struct Layout {
        const char* campo;
        QWidget* edit;
        bool palete;
    };
    for (const Layout& l : {Layout{"id_layout_exp", c.form.DBEdit3, false},
                            Layout{"id_layout_exp_reprocesso", c.form.DBEdit19, false},
                            Layout{"id_layout_etiqueta_pallet", c.form.edtLayoutEtiquetaPallet, true}}) {
        const QVariant id = c.v(l.campo);
        // Empty layouts are optional here and are skipped before the number is looked up; a result
        // of 0 from LayoutExpAtivo means inactive. The first inactive layout ends the save, in the
        // order standard, reprocessing, pallet.
        if (vazio(id) || LayoutExpAtivo(numero(id)) != 0)
            continue;
        const QString numeroLayout = textoNumero(numero(id));
        recusa(Icon::Error,
               l.palete ? TF_ProgramacaoOrdemProducaoDetalheItem::tr("O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ").arg(numeroLayout)
                        : TF_ProgramacaoOrdemProducaoDetalheItem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(numeroLayout),
               l.edit);
    }
}

// A product moved grouped by lot needs the pallet label.
void paletePorLote(SalvamentoItem& c)
{
    // The movement form comes from the product query opened by produtoCadastrado, not from the
    // item's own field of the same name that layoutsAtivos reads.
    if (c.formularioVisivel && c.form.Q_Produto->asString(QStringLiteral("forma_movimentacao")) == QLatin1String("L") &&
        c.n("imprime_etiqueta_pallet") == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". "
                                       "Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!"));
}

// Secondary front label.
void etiquetaSecundaria(SalvamentoItem& c)
{
    // The secondary label is optional, and this rule also runs with the form hidden. Once
    // informed, it has to be active, accompanied by a standard label and different from it:
    // standard 12 with secondary 12 is refused.
    if (vazio(c.v("id_layout_exp_secundario")))
        return;
    const double secundario = c.n("id_layout_exp_secundario");
    if (LayoutExpAtivo(secundario) == 0)
        recusa(Icon::Error,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(textoNumero(secundario)),
               c.form.edtLayoutEtiquetaSecundaria);
    if (vazio(c.v("id_layout_exp")))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira "
                                     "Padrão! Por favor, verifique! "));
    if (secundario == c.n("id_layout_exp"))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira "
                                     "Padrão! Por favor, verifique! "));
}

// Process: one group of processes per programming.
void processo(SalvamentoItem& c)
{
    // A line with production stages hands the check to regrasProcesso. On a line without them a
    // process has no meaning, so one left in the item is cleared; the null test avoids writing
    // when there is nothing to clear.
    if (c.linha().possuiEtapasProducao == 1)
        regrasProcesso(c.form, c.programacao.value(QStringLiteral("id_tabela_pcp")),
                       c.programacao.value(QStringLiteral("id_linha_producao")));
    else if (!c.item.isNull(QStringLiteral("id_processo")))
        c.item.setValue(QStringLiteral("id_processo"), QVariant());
}

// Automatic consumption by an order of another line.
void consumoAutomaticoDestino(SalvamentoItem& c)
{
    if (c.n("gera_consumo_auto_op_destino") != 1) {
        // With the option off, both destination fields are emptied so that a line and process
        // chosen earlier are not saved along with it.
        c.item.setValue(QStringLiteral("id_processo_destino"), QVariant());
        c.item.setValue(QStringLiteral("id_linha_producao_destino"), QVariant());
        return;
    }
    if (vazio(c.v("id_linha_producao_destino")))
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique."));
    if (vazio(c.v("id_processo_destino")))
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique."));
    db::DataSet& destino = *c.form.Q_ProcessoDestino;
    // The process list is reloaded only when it is closed or was opened for another line; its own
    // parameter tells which line it holds.
    if (!destino.active() || numero(destino.param(QStringLiteral("id_linha_producao"))) != c.n("id_linha_producao_destino")) {
        destino.close();
        destino.setParam(QStringLiteral("id_linha_producao"), c.v("id_linha_producao_destino"));
        destino.open();
    }
    // The entry mode is read from the row that locate has just found, so the order of the two
    // tests matters. A process missing from the destination line gets the same refusal as one
    // whose entry is not 'A'.
    if (!destino.locate(QStringLiteral("id_processo"), c.v("id_processo_destino")) ||
        destino.asString(QStringLiteral("pesagem_entrada")) != QLatin1String("A"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não permitida! O Processo Destino informado não está configurado como "
                                       "Entrada Automática. Por favor verifique."));
}

// A programming running in production control keeps its product and process.
void ativaNoControleProducao(SalvamentoItem& c)
{
    // The database is asked only when one of these three fields changed in an edit, so other
    // changes to an item are accepted while the programming is running, and inserts skip the
    // query.
    if (!c.alterou("sequencial_produto") && !c.alterou("gera_consumo_auto_op_destino") && !c.alterou("id_processo"))
        return;
    // Running means an open period: situation 'A', a start and no end. The inner joins also
    // require the line's company to have a row in parametros, although no column of it is used.
    const db::Result r = consulta(
        QStringLiteral("select 1\n"
                       "  from vardo_pcp.historico_horas_tabela_pcp h\n"
                       "  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp\n"
                       "  join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
                       "  join vardo_pcp.parametros p on p.codigo_empresa = l.codigo_empresa\n"
                       " where h.id_tabela_pcp = :id_tabela_pcp and h.situacao = 'A'\n"
                       "   and h.data_inicio is not null and h.data_fim is null"),
        {{QStringLiteral("id_tabela_pcp"), c.programacao.value(QStringLiteral("id_tabela_pcp"))}});
    if (r.rowCount())
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheItem::tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
}

// Products of an export line need a sales order.
void produtoExportacao(SalvamentoItem& c)
{
    const db::DataSet* valida = c.form.Q_Valida_Produto;
    // The order of the tests protects the read: the query may be absent, closed or empty, and in
    // those cases the rule lets the item pass instead of failing.
    if (valida && valida->active() && !valida->isEmpty() &&
        numero(valida->value(QStringLiteral("produto_exportacao"))) == 1 && vazio(c.v("id_ordem_venda")))
        recusa(Icon::Warning,
               TF_ProgramacaoOrdemProducaoDetalheItem::tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda "
                        "para produção!")
                   .arg(c.s("codigo_produto")),
               c.form.DBEdit17);
}

// Destination of the sales order.
void destinoOrdemVenda(SalvamentoItem& c)
{
    // Uses the item's own sales order, not the governing one in the host, so an order held only by
    // the programming does not trigger this check.
    if (c.n("id_ordem_venda") > 0)
        c.form.host.validaDestinoOP(c.n("id_ordem_venda"));
}

// Customer order: no more than its remaining quantity.
void pedido(SalvamentoItem& c)
{
    if (c.n("sequencial_pedido") > 0)
        regrasPedido(c.form);
}

// The sequence is part of the rules. ordemVendaQueGoverna comes before regrasDaOrdemVenda, which
// comes before alocacaoOrdemVenda, and produtoCadastrado before paletePorLote, because the later
// ones use what the earlier ones set. A new rule takes effect only through an entry here, and its
// place should respect the values it reads.
constexpr std::array regras{
    RegraSalvarItem{"contraMarca", contraMarca},
    RegraSalvarItem{"prioridade", prioridade},
    RegraSalvarItem{"limitesPecasEPeso", limitesPecasEPeso},
    RegraSalvarItem{"datasAposAbate", datasAposAbate},
    RegraSalvarItem{"etiquetaPallet", etiquetaPallet},
    RegraSalvarItem{"enderecamentoAutomatico", enderecamentoAutomatico},
    RegraSalvarItem{"enderecoDesbloqueado", enderecoDesbloqueado},
    RegraSalvarItem{"dataEtiquetaNoPrazo", dataEtiquetaNoPrazo},
    RegraSalvarItem{"ordemVendaQueGoverna", ordemVendaQueGoverna},
    RegraSalvarItem{"idiomaEtiqueta", idiomaEtiqueta},
    RegraSalvarItem{"regrasDaOrdemVenda", regrasDaOrdemVenda},
    RegraSalvarItem{"alocacaoOrdemVenda", alocacaoOrdemVenda},
    RegraSalvarItem{"ordemVendaComProducao", ordemVendaComProducao},
    RegraSalvarItem{"produtoCadastrado", produtoCadastrado},
    RegraSalvarItem{"naoMenosQueProduzido", naoMenosQueProduzido},
    RegraSalvarItem{"ordemVendaDoItem", ordemVendaDoItem},
    RegraSalvarItem{"parcelaDesossa", parcelaDesossa},
    RegraSalvarItem{"rastreabilidade", rastreabilidade},
    RegraSalvarItem{"loteDaOperacao", loteDaOperacao},
    RegraSalvarItem{"codigoLogistica", codigoLogistica},
    RegraSalvarItem{"dataAbateReprocesso", dataAbateReprocesso},
    RegraSalvarItem{"producaoRetroativa", producaoRetroativa},
    RegraSalvarItem{"trocaDeProduto", trocaDeProduto},
    RegraSalvarItem{"layoutsAtivos", layoutsAtivos},
    RegraSalvarItem{"paletePorLote", paletePorLote},
    RegraSalvarItem{"etiquetaSecundaria", etiquetaSecundaria},
    RegraSalvarItem{"processo", processo},
    RegraSalvarItem{"consumoAutomaticoDestino", consumoAutomaticoDestino},
    RegraSalvarItem{"ativaNoControleProducao", ativaNoControleProducao},
    RegraSalvarItem{"produtoExportacao", produtoExportacao},
    RegraSalvarItem{"destinoOrdemVenda", destinoOrdemVenda},
    RegraSalvarItem{"pedido", pedido},
};

} // namespace

// The span looks into the constant table, which lives as long as the program, so callers may keep
// it without copying the rules.
std::span<const RegraSalvarItem> regrasSalvarItem() { return regras; }

} // namespace verificacoes
