/*
 * Enters or corrects the weighing of a raw material by hand, on the weighing query owned by the
 * host. Lot and product are validated as their fields are left, and on a new row the product also
 * determines the order whose next weighing number is assigned. An existing row opens with
 * everything but the weight locked. With the utiliza_rendimento setting at 1, lots must also
 * belong to the programming's family. Enter on a valid weight goes straight on to a new row, so a
 * series can be typed without the mouse.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/EnterNavigation.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "inputs/MateriaPrimaManualHost.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/TeclaPesquisa.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// Makes the field read-only instead of disabling it, and changes the colour to match, so its
// content can still be focused and copied.
void editavel(widgets::DBEdit* e, bool sim)
{
    e->setReadOnly(!sim);
    widgets::setFieldColour(e, sim ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
}

// Treats blank text and a plain 0 as no code, ignoring surrounding spaces: " 0 " is empty, while
// "00" and "10" are not.
bool vazio(const QString& texto) { return texto.trimmed().isEmpty() || texto.trimmed() == QLatin1String("0"); }

// Products that are raw material of an active programming of the line on the
// raw material's date; `codigo` narrows it to one product code.
QString sqlProdutoMateriaPrima(bool umCodigo)
{
    // A product qualifies when an order of an active programming ('A') of the line uses it on the
    // given day and its material is the one set in the company's parameters. Both dates are cut to
    // the day, so an order at 14:30 matches. A company without parameters yields no products,
    // since nothing equals a null. The :codigo_produto parameter exists just in the one-code form,
    // so the caller's parameters must follow umCodigo. Callers read the sequence number and
    // description by position, as columns 0 and 1.
    return s("select p.sequencial_produto, p.descricao, p.codigo_produto, p.tara_carretilha, p.tara_gancheira,\n"
             "       p.apuracao_quantidade_expedida\n"
             "  from vardo_ven.produto p\n"
             " where exists (select 1 from vardo_pcp.tabela_pcp t\n"
             "                 join vardo_pcp.ordem_producao op on op.id_tabela_pcp = t.id_tabela_pcp\n"
             "                 join vardo_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao\n"
             "                 join vardo_ven.produto pr on pr.sequencial_produto = op.sequencial_produto\n"
             "                 left join vardo_pcp.parametros pa on pa.codigo_empresa = lp.codigo_empresa\n"
             "                where t.situacao = 'A' and pr.codigo_material = pa.codigo_material\n"
             "                  and t.id_linha_producao = :id_linha_producao\n"
             "                  and op.data::date = cast(:data as date)\n"
             "                  and pr.sequencial_produto = p.sequencial_produto)\n")
           + (umCodigo ? s("   and p.codigo_produto = :codigo_produto\n") : QString());
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(
    MateriaPrimaManualHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual"));
    // Finds the highest weighing number of an order. MAX without grouping returns one row even
    // when the order has no weighings, with a null that later reads as 0.
    Q_NumeroPesagem = sessionQuery(this, "Q_NumeroPesagem", QStringList{
        s("SELECT /*PRG #0000*/ MAX(NUMERO) NUMERO"), s("FROM VARDO_PEC.PESAGEM_DESOSSA"),
        s("WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO")});

    // The fields are bound to the host's weighing query, so typing changes the host's current row.
    const layout::Controls on(this, host.Q_MateriaPrimaManual());
    auto* panel = new QWidget(this);
    const layout::Controls p = on.on(panel);
    auto* g = new QGridLayout(panel);
    p.label(lblOrdemProducao, "lblOrdemProducao");
    p.bound(txtOrdemProducao, "txtOrdemProducao", "id_tabela_pcp");
    layout::gridRow(g, 0, {lblOrdemProducao, txtOrdemProducao});
    p.label(lblLote, "lblLote");
    p.bound(edtLote, "edtLote", "numero_lote", layout::fixed(90));
    p.search(btnLote, "btnLote");
    p.bound(txtLote, "txtLote", "descricao_lote", layout::atLeast(220));
    layout::gridRow(g, 1, {lblLote, edtLote, btnLote, txtLote});
    p.label(lblProduto, "lblProduto");
    p.bound(edtProduto, "edtProduto", "codigo_produto", layout::fixed(90));
    p.search(btnProduto, "btnProduto");
    p.bound(txtProduto, "txtProduto", "descricao_produto", layout::atLeast(220));
    layout::gridRow(g, 2, {lblProduto, edtProduto, btnProduto, txtProduto});
    p.label(lblNumero, "lblNumero");
    p.bound(edtNumero, "edtNumero", "numero", layout::fixed(90));
    layout::gridRow(g, 3, {lblNumero, edtNumero});
    p.label(lblPeso, "lblPeso");
    p.bound(edtPeso, "edtPeso", "peso", layout::fixed(90));
    layout::gridRow(g, 4, {lblPeso, edtPeso});
    g->setColumnStretch(3, 1);
    g->setRowStretch(5, 1);
    clientLayout()->addWidget(panel, 1);
    // The sequence number is computed in edtProdutoExit and not typed, so it starts locked.
    editavel(edtNumero, false);

    layout::onClick(this, btnLote, &TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnLoteClick);
    layout::onClick(this, btnProduto, &TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnProdutoClick);
    edtLote->OnExit = [this](QObject*) { edtLoteExit(); };
    edtProduto->OnExit = [this](QObject*) { edtProdutoExit(); };
    widgets::ligaTeclaPesquisa(edtLote, btnLote);
    widgets::ligaTeclaPesquisa(edtProduto, btnProduto);
    resize(520, 240);
    retranslateUi();
}

// The two accessors fetch their dataset from the host at each use, so the form keeps no pointer of
// its own that could fall out of step with the host.
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::pesagem() const { return *host.Q_MateriaPrimaManual(); }
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::programacao() const
{
    return host.scheduling().programacao();
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_DetailGrid5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::retranslateUi()
{
    setWindowTitle(tr("Matéria-Prima"));
    lblOrdemProducao->setText(tr("OP"));
    lblLote->setText(tr("Lote"));
    lblProduto->setText(tr("Produto"));
    lblNumero->setText(tr("Número(Sequencia)"));
    lblPeso->setText(tr("Peso"));
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormShow()
{
    // A row that already has a product starts on the weight, and an empty one on the lot. This is
    // set before the base handling runs, so that it is known by then.
    FirstTabField = pesagem().isNull(s("codigo_produto")) ? edtLote : edtPeso;
    TF_DetailGrid5::FormShow();
    // Read at each showing and kept for the handlers, which use it to decide whether lots and
    // products are filtered by family.
    utiliza_rendimento = BuscaConfig(s("utiliza_rendimento")).toInt(); // null counts as 0
    // Runs last because the fields to lock depend on whether the row is being inserted or edited.
    desabilitaEdicao();
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::desabilitaEdicao()
{
    // Lot and product can be changed on a new row only. Correcting an existing one leaves the
    // weight open, so the weighing stays with the lot, product and number it was given.
    const bool novo = pesagem().state() == db::DataSet::State::Insert;
    editavel(edtLote, novo);
    editavel(edtProduto, novo);
    // The number is read-only even on a new row. Just its colour follows the state of the row.
    edtNumero->setReadOnly(true);
    widgets::setFieldColour(edtNumero, novo ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
    btnLote->setEnabled(novo);
    btnProduto->setEnabled(novo);
}

// ---- product ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnProdutoClick()
{
    QVariant escolha;
    // The shared query is wrapped as a subquery to show two of its columns under readable
    // headings, so the search lists the same products that edtProdutoExit accepts.
    F_PesquisaGlobal5->Open(
        s("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\" FROM (") + sqlProdutoMateriaPrima(false) + s(") P"),
        {{s("id_linha_producao"), programacao().value(s("id_linha_producao"))},
         {s("data"), host.Q_MateriaPrima()->value(s("data"))}},
        1, escolha, {}, pgWordSearch, 3, 2);
    // The choice is stored when one was made and the row is in edit or insert state, as a field
    // cannot be written otherwise.
    if (!escolha.isNull() && pesagem().isEditing())
        pesagem().setValue(s("codigo_produto"), escolha);
    // Refreshes the field from the dataset, since the code below works from the text on screen. A
    // search closed without a choice therefore continues with the code the row already had.
    edtProduto->reset();
    if (vazio(edtProduto->text()))
        return;
    QString sql = s("Select /*PRG #0000*/ p.sequencial_produto, p.descricao, p.codigo_produto, p.apuracao_quantidade_expedida"
                    " from vardo_ven.produto p Where p.codigo_produto = :codigo_produto ");
    db::Params valores{{s("codigo_produto"), edtProduto->text().trimmed()}};
    // The family condition is added when the setting is on and the programming has a family. Its
    // parameter is added with it, so text and values stay matched.
    if (utiliza_rendimento == 1 && !programacao().isNull(s("id_familia"))) {
        sql += s(" and exists (select 1 from vardo_pcp.familia_materia_prima f"
                 "              where f.id_familia = :id_familia and f.codigo_material = p.codigo_material)");
        valores[s("id_familia")] = programacao().value(s("id_familia"));
    }
    const db::Result r = Data_Base().exec(sql, valores);
    if (pesagem().isEditing())
        pesagem().setValue(s("descricao_produto"), r.rowCount() > 0 ? r.value(0, 1) : QVariant());
    // Applies the same check as for a typed code and, on a new row, assigns the weighing number.
    // It also has the last word on the description.
    edtProdutoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtProdutoExit()
{
    // Nothing to look up without a code, and nothing may be written when the row is not being
    // edited.
    if (vazio(edtProduto->text()) || !pesagem().isEditing())
        return;
    const db::Result r = Data_Base().exec(
        sqlProdutoMateriaPrima(true),
        {{s("id_linha_producao"), programacao().value(s("id_linha_producao"))},
         {s("data"), host.Q_MateriaPrima()->value(s("data"))},
         {s("codigo_produto"), edtProduto->text().trimmed()}});
    // A product that is not raw material for this line and day loses its description and number,
    // so neither is left over from an earlier product. The typed code stays for correction, and no
    // exception is thrown.
    if (r.rowCount() == 0) {
        pesagem().setValue(s("descricao_produto"), QVariant());
        pesagem().setValue(s("numero"), QVariant());
        Dialogs::error(tr("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
        // Focus is moved only while the form is on screen, as the handler can also be called from
        // code.
        if (isVisible())
            edtProduto->setFocus(Qt::OtherFocusReason);
        return;
    }
    pesagem().setValue(s("descricao_produto"), r.value(0, 1));
    // The number is assigned on a new row. An existing weighing keeps the one it has.
    if (pesagem().state() == db::DataSet::State::Insert) {
        db::DataSet* materia = host.Q_MateriaPrima();
        // Moves the host's raw material query to the row of this product, because the numbering
        // runs per production order and that row holds the order's id.
        materia->locate(s("sequencial_produto"), r.value(0, 0));
        Q_NumeroPesagem->close();
        Q_NumeroPesagem->setParam(s("ID_ORDEM_PRODUCAO"), materia->value(s("id_ordem_producao")));
        Q_NumeroPesagem->open();
        // One more than the highest stored number: after 7 comes 8, and an order without weighings
        // gives null, read as 0, so it starts at 1.
        numero_carcaca = Q_NumeroPesagem->value(s("numero")).toInt() + 1;
        pesagem().setValue(s("numero"), numero_carcaca);
    }
    vProdutoAnterior = edtProduto->text().trimmed();
    // With the product accepted and the number assigned, the weight is what remains to be typed.
    if (isVisible())
        edtPeso->setFocus(Qt::OtherFocusReason);
}

// ---- lot ----------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnLoteClick()
{
    if (isVisible())
        edtLote->setFocus(Qt::OtherFocusReason);
    // Lists the lots of the programming's company that the logged-in database user is assigned to
    // in parametro_lote_usuario.
    QString sql = s("SELECT l.numero_lote \"Número Lote\", l.descricao \"Descrição\", l.codigo_empresa \"Empresa\",\n"
                    "       l.origem \"Origem\", l.operacao \"Operação\"\n"
                    "  FROM vardo_pcp.parametro_lote l\n"
                    " WHERE l.codigo_empresa = :codigo_empresa\n"
                    "   AND EXISTS (SELECT 1 FROM vardo_pcp.parametro_lote_usuario u\n"
                    "                WHERE u.id_parametro_lote = l.id_parametro_lote AND u.usuario = :usuario)");
    db::Params valores{{s("codigo_empresa"), programacao().value(s("codigo_empresa"))}, {s("usuario"), UsuarioBanco()}};
    // With the setting on, the lot must also be linked to the programming's family. A programming
    // without a family then gets an empty list, because a null matches no link.
    if (utiliza_rendimento == 1) {
        sql += s("\n   AND EXISTS (SELECT 1 FROM vardo_pcp.familia_lote f"
                 "                WHERE f.id_parametro_lote = l.id_parametro_lote AND f.id_familia = :id_familia)");
        valores[s("id_familia")] = programacao().value(s("id_familia"));
    }
    QVariant escolha;
    F_PesquisaGlobal5->Open(sql, valores, 1, escolha, {}, pgWordSearch, 1, 2);
    // Both conditions leave the row alone: no choice made, or a row that cannot be written.
    if (escolha.isNull() || !pesagem().isEditing())
        return;
    pesagem().setValue(s("numero_lote"), escolha.toString());
    // The value was set in code, so the field is refreshed first; edtLoteExit reads the lot from
    // the field's text and not from the dataset.
    edtLote->reset();
    edtLoteExit();
}

// Turns the text of the lot field into a number for the queries. Blank text returns a null value,
// and text such as "12a" is refused here, before it can reach a numeric comparison in SQL.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::numeroLoteDigitado() const
{
    const QString texto = edtLote->text().trimmed();
    if (texto.isEmpty())
        return {};
    bool numero = false;
    const qlonglong lote = texto.toLongLong(&numero);
    if (!numero) {
        // A lot is a number: anything else is a lot that does not exist.
        if (utiliza_rendimento == 1)
            Dialogs::refuse(Dialogs::Icon::Error,
                            tr("Este Lote não pertence à Família ") + programacao().asString(s("descricao_familia")) + s("!"));
        // The message for when families are not in use. With the setting on, the refusal above has
        // already left the method, because refuse does not return.
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Lote não Cadastrado!"));
    }
    return lote;
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtLoteExit()
{
    if (!pesagem().isEditing())
        return;
    // Taken from the text on screen. A text that is not a number leaves this handler by exception,
    // before anything in the row is changed.
    const QVariant lote = numeroLoteDigitado();
    // A blank lot is accepted at this point and simply clears the description.
    if (lote.isNull()) {
        pesagem().setValue(s("descricao_lote"), QVariant());
        return;
    }
    const QVariant empresa = programacao().value(s("codigo_empresa"));
    // With the setting on, a lot of the company that is not linked to the programming's family is
    // refused, with the family's name in the message. The lookup of the description then runs for
    // lots that passed.
    if (utiliza_rendimento == 1) {
        const db::Result familia = Data_Base().exec(
            s("select /*PRG #000*/ p.id_parametro_lote from vardo_pcp.parametro_lote p"
              " where p.codigo_empresa = :codigo_empresa and p.numero_lote = :numero_lote"
              "   and exists (select 1 from vardo_pcp.familia_lote f"
              "                where f.id_parametro_lote = p.id_parametro_lote and f.id_familia = :id_familia)"),
            {{s("codigo_empresa"), empresa}, {s("numero_lote"), lote}, {s("id_familia"), programacao().value(s("id_familia"))}});
        if (familia.rowCount() == 0)
            Dialogs::refuse(Dialogs::Icon::Error,
                            tr("Este Lote não pertence à Família ") + programacao().asString(s("descricao_familia")) + s("!"));
    }
    vLoteAnterior = pesagem().value(s("numero_lote"));
    // Number and company together identify the lot, since the same number may exist in another
    // company. With no match the description becomes null.
    const db::Result descricao = Data_Base().exec(
        s("select descricao from vardo_pcp.parametro_lote where numero_lote = :numero_lote and codigo_empresa = :codigo_empresa"),
        {{s("numero_lote"), lote}, {s("codigo_empresa"), empresa}});
    pesagem().setValue(s("descricao_lote"), descricao.rowCount() > 0 ? descricao.value(0, 0) : QVariant());
}

// ---- keys ---------------------------------------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormKeyPress(QKeyEvent* key)
{
    // Takes over Enter while the weight field has the focus and the row is being edited. Other
    // keys and fields go to the base form at the end.
    if (EnterNavigation::isEnter(key) && QApplication::focusWidget() == edtPeso && pesagem().isEditing()) {
        bool pesoLido = true;
        try {
            // The focus has not left the field yet, so the typed weight is pushed into the row by
            // hand. Without this the test below would see the previous weight.
            edtPeso->updateRecord();
        } catch (...) {
            pesoLido = false; // a weight that does not read as a number counts as absent
        }
        // Lot, product and a weight above zero are all needed to go on. If one is missing, Enter
        // gets the base form's handling instead.
        if (pesoLido && !edtLote->text().trimmed().isEmpty() && !edtProduto->text().trimmed().isEmpty()
            && pesagem().value(s("peso")).toDouble() > 0) {
            // Starts the next row as the New button would, inside the guarded wrapper. Returning
            // true marks the key as handled, so the base form does not process the same Enter
            // again.
            guarded([this] { B_NovoClick(); });
            return true;
        }
    }
    return TF_DetailGrid5::FormKeyPress(key);
}
