/*
 * Lists the orders ended in a period and opens the consumption review for the selected one. The
 * filter controls become parameters of Q_OrdemProducao in AplicaFiltro, which each path goes
 * through: the button, F9, a call from another form and the return from the details. The detail
 * dialog reads the list's current row, so the list has to be filtered and positioned before it
 * opens. Q_Linha feeds the line selector, whose key 0 stands for every line.
 */
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"

#include "core/Cleanup.h"
#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "inputs/ConsumoInsumosSql.h"
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <memory>

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

// Builds the queries, filter and grid without opening anything: the lines are opened by FormCreate
// or abreLinhas, the orders only by AplicaFiltro.
TF_ConsumoInsumosOrdemProducao::TF_ConsumoInsumosOrdemProducao(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(s("F_ConsumoInsumosOrdemProducao"));
    Q_Linha = sessionQuery(this, "Q_Linha", ConsumoInsumosSql::linhas());
    Q_OrdemProducao = sessionQuery(this, "Q_OrdemProducao", ConsumoInsumosSql::ordensProducao());

    toolBar()->button(B_Executar, "B_Executar", Glyph::Find, TSpeedButton::defaultSize().width(), B_Sair);
    toolBar()->button(B_Detalhes, "B_Detalhes", Glyph::Edit, TSpeedButton::defaultSize().width(), B_Sair);
    layout::onClick(this, B_Executar, &TF_ConsumoInsumosOrdemProducao::B_ExecutarClick);
    layout::onClick(this, B_Detalhes, &TF_ConsumoInsumosOrdemProducao::B_DetalhesClick);

    const layout::Controls on(this);
    on.label(lblLinha, "lblLinha");
    on.make(cmbLinha, "cmbLinha")->setListSource(Q_Linha, s("id_linha_producao"), s("descricao"));
    lblLinha->setBuddy(cmbLinha);
    on.label(lblPeriodo, "lblPeriodo");
    lblPeriodo->setBuddy(on.make(edtPeriodoIni, "edtPeriodoIni"));
    on.label(lblPeriodoAte, "lblPeriodoAte");
    on.make(edtPeriodoFin, "edtPeriodoFin");
    // Both situations start checked, which AplicaFiltro turns into 'T', so pending and finalised
    // orders are listed.
    on.make(cbxPendente, "cbxPendente")->setChecked(true);
    on.make(cbxFinalizado, "cbxFinalizado")->setChecked(true);
    auto* filtro = new QGridLayout;
    layout::gridRow(filtro, 0, {lblLinha, layout::spanning(cmbLinha, 3), cbxPendente});
    layout::gridRow(filtro, 1, {lblPeriodo, edtPeriodoIni, lblPeriodoAte, edtPeriodoFin, cbxFinalizado});
    filtro->setColumnStretch(5, 1);

    on.make(grdOrdemProducao, "grdOrdemProducao");
    grdOrdemProducao->addColumn(s("id_tabela_pcp"), QString(), 100);
    grdOrdemProducao->addColumn(s("data_programacao"), QString(), 120);
    grdOrdemProducao->addColumn(s("data_encerramento"), QString(), 120);
    grdOrdemProducao->addColumn(s("processo"), QString(), 110);
    grdOrdemProducao->addColumn(s("descricao"), QString(), 320);
    grdOrdemProducao->setReadOnly(true);
    grdOrdemProducao->setDataSet(Q_OrdemProducao);
    // Going through the button gives a double click the same handler, and with it the same check
    // for an empty list.
    grdOrdemProducao->OnDblClick = [this](widgets::DBGrid&) { B_Detalhes->click(); };
    layout::append(clientLayout(), {filtro, layout::stretching(grdOrdemProducao)});
    Q_OrdemProducao->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"data_programacao", "data_encerramento"})
            q.setDisplayFormat(s(f), s("dd/mm/yyyy"));
    };
    resize(760, 480);
    // Fills in the captions left empty above; it looks up the grid columns by field, so it has to
    // run after they are added.
    retranslate();
}

void TF_ConsumoInsumosOrdemProducao::FormCreate()
{
    TF_Single_Form5::FormCreate();
    // Lines that are already open are left alone, so a line selected earlier is not reset to the
    // first one.
    if (!Q_Linha->active())
        abreLinhas(QVariant());
}

bool TF_ConsumoInsumosOrdemProducao::FormKeyPress(QKeyEvent* key)
{
    // F9 counts only without modifiers; other combinations go on to the base form.
    if (key->key() == Qt::Key_F9 && key->modifiers() == Qt::NoModifier) {
        B_Executar->click();
        return true;
    }
    return TF_Single_Form5::FormKeyPress(key);
}

// Reopens the lines and selects the given one, falling back to the first row when the value is
// null or the user's list does not contain that line.
void TF_ConsumoInsumosOrdemProducao::abreLinhas(const QVariant& linha)
{
    Q_Linha->close();
    Q_Linha->open();
    if (linha.isNull() || !Q_Linha->locate(s("id_linha_producao"), linha))
        Q_Linha->first();
    // With no rows the key is null, which AplicaFiltro reads as 0, that is, no line filter.
    cmbLinha->setKeyValue(Q_Linha->isEmpty() ? QVariant() : Q_Linha->value(s("id_linha_producao")));
}

// No return follows a call to refuse, so the checks rely on it leaving the method; otherwise the
// query would run with an incomplete filter.
void TF_ConsumoInsumosOrdemProducao::AplicaFiltro()
{
    if (edtPeriodoIni->isNull() || edtPeriodoFin->isNull()) {
        edtPeriodoIni->setFocus();
        Dialogs::refuse(Dialogs::Icon::Warning, tr("O período de encerramento deve ser informado corretamente!"));
    }
    // Equal dates pass and cover that one day, because the query extends the final date to the end
    // of the day.
    if (edtPeriodoFin->date() < edtPeriodoIni->date()) {
        edtPeriodoIni->setFocus();
        Dialogs::refuse(Dialogs::Icon::Warning, tr("A data final deve ser maior que a data inicial!"));
    }
    if (!cbxPendente->isChecked() && !cbxFinalizado->isChecked())
        Dialogs::refuse(Dialogs::Icon::Warning, tr("É Necessário Informar uma Situação!"));

    Q_OrdemProducao->close();
    Q_OrdemProducao->setParam(s("linha_producao"), cmbLinha->keyValue().toLongLong());
    Q_OrdemProducao->setParam(s("data_inicial"), edtPeriodoIni->date());
    Q_OrdemProducao->setParam(s("data_final"), edtPeriodoFin->date());
    // Both boxes give 'T', only the pending one 'P'. The last branch can only mean finalised,
    // since the check above has ruled out both being clear.
    const QString situacao = cbxPendente->isChecked() && cbxFinalizado->isChecked() ? s("T")
                             : cbxPendente->isChecked()                            ? s("P")
                                                                                   : s("F");
    Q_OrdemProducao->setParam(s("situacao"), situacao);
    Q_OrdemProducao->open();
}

qlonglong TF_ConsumoInsumosOrdemProducao::linhaDaEmpresa() const
{
    const qlonglong escolhida = cmbLinha->keyValue().toLongLong();
    if (escolhida != 0 || !Q_OrdemProducao->active() || Q_OrdemProducao->isEmpty())
        return escolhida;
    return Q_OrdemProducao->value(s("linha_producao")).toLongLong();
}

void TF_ConsumoInsumosOrdemProducao::ExibeConsumoDentroOP(double vIdTabelaPCP, int vIdLinhaProducao,
                                                          double vIdTabelaPCPEncerramento, QDate vDataInicio,
                                                          QDate vDataFinal)
{
    // The controls are filled only after the form's creation step, so that step cannot overwrite
    // the period and line given here.
    ensureCreated();
    edtPeriodoIni->setDate(vDataInicio);
    edtPeriodoFin->setDate(vDataFinal);
    // Both situations are checked so that the order is found whether or not its consumption is
    // already finalised.
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
    abreLinhas(vIdLinhaProducao);
    AplicaFiltro();
    if (!Q_OrdemProducao->isEmpty()) {
        // The partial closing number is preferred because an order can appear once per partial
        // closing, and its own number would not tell those rows apart. The row found here is the
        // one the details read.
        if (vIdTabelaPCPEncerramento != 0)
            Q_OrdemProducao->locate(s("id_tabela_pcp_encerramento"), static_cast<qlonglong>(vIdTabelaPCPEncerramento));
        else
            Q_OrdemProducao->locate(s("id_tabela_pcp"), static_cast<qlonglong>(vIdTabelaPCP));
    }
    exibeDetalhes(vIdTabelaPCP, vIdTabelaPCPEncerramento);
}

void TF_ConsumoInsumosOrdemProducao::B_ExecutarClick() { AplicaFiltro(); }

void TF_ConsumoInsumosOrdemProducao::B_DetalhesClick()
{
    if (!Q_OrdemProducao->active() || Q_OrdemProducao->isEmpty())
        return;
    // Zero for the order makes the detail dialog take it from the list's current row.
    exibeDetalhes(0, 0);
}

// The dialog is destroyed when the first block ends, before the second one closes and reopens the
// query its header is bound to. Filtering again shows what the review changed, such as an order
// that no longer fits the chosen situation.
void TF_ConsumoInsumosOrdemProducao::exibeDetalhes(double vIdTabelaPCP, double vIdTabelaPCPEncerramento)
{
    withCleanup(
        [&] {
            auto detalhe = std::make_unique<TF_ConsumoInsumosOrdemProducaoDetalhe>(this, vIdTabelaPCP, vIdTabelaPCPEncerramento);
            showModal(detalhe.get());
        },
        [this] { AplicaFiltro(); });
}

void TF_ConsumoInsumosOrdemProducao::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

// Runs at construction and on each language change, so texts set elsewhere would not follow the
// language.
void TF_ConsumoInsumosOrdemProducao::retranslate()
{
    setWindowTitle(tr("Consumo Insumos da Ordem de Produção"));
    B_Executar->setCaption(tr("&Executar"), tr("Executar [F9]"));
    B_Detalhes->setCaption(tr("&Detalhes"), tr("Detalhes"));
    lblLinha->setText(tr("Linha Produção"));
    lblPeriodo->setText(tr("Período Encerramento"));
    lblPeriodoAte->setText(tr("até"));
    cbxPendente->setText(tr("Pendente"));
    cbxFinalizado->setText(tr("Finalizado"));
    auto caption = [this](const char* f, const QString& t) { grdOrdemProducao->columnByField(s(f))->caption = t; };
    caption("id_tabela_pcp", tr("Ordem Produção"));
    caption("data_programacao", tr("Data Programação"));
    caption("data_encerramento", tr("Data Encerramento"));
    caption("processo", tr("Processo"));
    caption("descricao", tr("Descrição"));
    grdOrdemProducao->refreshColumns();
}
