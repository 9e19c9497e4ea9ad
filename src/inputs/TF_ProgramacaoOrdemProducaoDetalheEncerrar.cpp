/*
 * Lets the user close a production order, fully or partially, and lists the closings already made.
 * The work itself is done by the host passed in as detalhe_, which also owns the scheduling data
 * and the Q_Encerramento dataset shown in the grid. The chosen radio button decides which host
 * operation runs, and the list is then reloaded from the database. Deleting acts directly on the
 * current row of that same dataset.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "inputs/CampoDataEncerramento.h"
#include "inputs/EncerramentoParcialHost.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

TF_ProgramacaoOrdemProducaoDetalheEncerrar::TF_ProgramacaoOrdemProducaoDetalheEncerrar(EncerramentoParcialHost* detalhe,
                                                                                     QWidget* parent)
    : TF_Single_Form5(parent), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerrar"));
    toolBar()->button(btnEncerrar, "btnEncerrar", Glyph::Ok, TSpeedButton::defaultSize().width(), B_Sair);
    layout::onClick(this, btnEncerrar, &TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnEncerrarClick);

    const layout::Controls on(this);
    QGridLayout* grid = campoDataEncerramento(on, Label1, edtDataEncerramento, Label2);
    on.make(rdgTipoEncerramento, "rdgTipoEncerramento");
    const layout::Controls tipos = on.on(rdgTipoEncerramento);
    // Finalizado is preselected, so tipoEncerramento answers F unless the user switches.
    tipos.make(rdgFinalizado, "rdgFinalizado")->setChecked(true);
    tipos.make(rdgEmElaboracao, "rdgEmElaboracao");
    rdgTipoEncerramento->setLayout(layout::row({rdgFinalizado, rdgEmElaboracao}));
    layout::gridRow(grid, 1, {Label2, rdgTipoEncerramento});
    clientLayout()->addLayout(grid);

    on.make(GroupBox1, "GroupBox1");
    const layout::Controls box = on.on(GroupBox1);
    box.button(btnExcluir, "btnExcluir", Glyph::Delete, QSize(32, 28));
    layout::onClick(this, btnExcluir, &TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnExcluirClick);
    box.make(grdEncerramento, "grdEncerramento");
    // Columns get empty captions here; retranslate fills them in, so they must exist before it is
    // called at the end of the constructor.
    grdEncerramento->addColumn(QStringLiteral("data_encerramento"), QString(), 120);
    grdEncerramento->addColumn(QStringLiteral("usuario_encerramento"), QString(), 110);
    grdEncerramento->addColumn(QStringLiteral("situacao"), QString(), 80);
    grdEncerramento->addColumn(QStringLiteral("data_fechamento"), QString(), 120);
    grdEncerramento->addColumn(QStringLiteral("usuario_fechamento"), QString(), 120);
    grdEncerramento->setReadOnly(true);
    // Only the constructor accepts a null host. FormShow and both buttons use detalhe_ directly,
    // so the form needs a host before it is shown.
    if (detalhe_)
        grdEncerramento->setDataSet(detalhe_->Q_Encerramento());
    GroupBox1->setLayout(layout::column({layout::aligned(btnExcluir, Qt::AlignLeft), layout::stretching(grdEncerramento)}));
    clientLayout()->addWidget(GroupBox1, 1);
    resize(620, 380);
    retranslate();
}

// Anything other than rdgEmElaboracao being checked counts as F. These letters are the values
// stored as tipo_encerramento, where F also carries the consumption stamp over to the order.
QString TF_ProgramacaoOrdemProducaoDetalheEncerrar::tipoEncerramento() const
{
    return rdgEmElaboracao->isChecked() ? QStringLiteral("E") : QStringLiteral("F");
}

// The dataset belongs to the host and may still be open for another order, so it is closed and
// given the current id before it opens again. With no active programming the id is null.
void TF_ProgramacaoOrdemProducaoDetalheEncerrar::reabreEncerramentos()
{
    db::DataSet* q = detalhe_->Q_Encerramento();
    q->close();
    db::DataSet& programacao = detalhe_->scheduling().programacao();
    q->setParam(QStringLiteral("id_tabela_pcp"),
                programacao.active() ? programacao.value(QStringLiteral("id_tabela_pcp")) : QVariant());
    q->open();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::FormShow()
{
    TF_Single_Form5::FormShow();
    reabreEncerramentos();
    // The proposed date comes from the server, so a wrong clock on the workstation does not affect
    // it.
    edtDataEncerramento->setDate(DataServidor().date());
}

// F goes to the host without a question asked here and without the date of this form. E asks first
// and passes that date along.
void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnEncerrarClick()
{
    if (tipoEncerramento() == QLatin1String("F"))
        detalhe_->encerrarReabrirOP();
    else if (Dialogs::confirm(tr("Deseja encerrar a Ordem de Produção?")))
        detalhe_->inserirEncerramentoParcial(QStringLiteral("E"), edtDataEncerramento->date());
    // Runs whichever branch was taken, even after a declined question, so the grid shows what the
    // database holds.
    reabreEncerramentos();
    detalhe_->atualizaInsumos(0);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::btnExcluirClick()
{
    if (!Dialogs::confirm(tr("Deseja Excluir o Encerramento?")))
        return;
    db::DataSet* q = detalhe_->Q_Encerramento();
    // The order matters: the row is removed from the dataset, the change is then applied, and only
    // after that are the pending updates committed.
    q->remove();
    q->applyUpdates();
    q->commitUpdates();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheEncerrar::retranslate()
{
    setWindowTitle(tr("Programação Ordem Produção - Encerramento"));
    btnEncerrar->setCaption(tr("&Encerrar"), tr("Fechar a tela"));
    Label1->setText(tr("Data Encerramento"));
    Label2->setText(tr("Produção"));
    rdgFinalizado->setText(tr("Finalizado"));
    rdgEmElaboracao->setText(tr("Em Elaboração"));
    GroupBox1->setTitle(tr("Encerramentos"));
    btnExcluir->setCaption(QString(), tr("Exclui Item"));
    // The column found is used without a null test, so each field name here must match one added
    // in the constructor.
    auto caption = [this](const char* f, const QString& t) { grdEncerramento->columnByField(QString::fromLatin1(f))->caption = t; };
    caption("data_encerramento", tr("Data"));
    caption("usuario_encerramento", tr("Usuário"));
    caption("situacao", tr("Produção"));
    caption("data_fechamento", tr("Data Fechamento"));
    caption("usuario_fechamento", tr("Usuário Fechamento"));
    // The captions were written straight into the column objects, so the grid is told to refresh
    // once all of them are set.
    grdEncerramento->refreshColumns();
}
