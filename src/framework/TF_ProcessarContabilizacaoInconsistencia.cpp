/*
 * Lists the rows of one inconsistency table in a read-only grid and prints the same rows without a
 * preview. The constructor sets up the query, its model, the grid and the print button but leaves
 * the query closed; showRecorded() opens it and decides whether the window appears at all.
 * FormCreate() prepares the company and period texts, and RelatorioBeforePrint() copies them into
 * the report ahead of each print. Grid and report both read Q_Inconsistencia.
 */
#include "framework/TF_ProcessarContabilizacaoInconsistencia.h"

#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DisplayFormat.h"
#include "framework/FormLayout.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QPrinter>
#include <QVBoxLayout>
#include <memory>

// Does nothing by default, so the printer stays as B_ImprimeClick() has set it up.
std::function<void(QPrinter&)> TF_ProcessarContabilizacaoInconsistencia::preparePrinter = [](QPrinter&) {};

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    Q_Inconsistencia = new db::DataSet(&Data_Base(), this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The last grid column is bound to the alias descricao, the first 250 characters of
    // descricao_erro, and not to the full text.
    Q_Inconsistencia->sql = {QStringLiteral("select i.*,"),
                             QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                             QStringLiteral("  from vardo_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral("order by i.data,"), QStringLiteral("         i.especie")};
    DS_Inconsistencia = new db::DataSetModel(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    toolBar()->button(B_Imprime, "B_Imprime", Glyph::Print);
    layout::onClick(this, B_Imprime, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);

    layout::Controls(this).make(cxGrid1, "cxGrid1")->setReadOnly(true);
    struct Col { const char* field; int width; };
    // The order matters: the footer, the date format and retranslate() address these columns by
    // position, 0 to 5. A column inserted or moved here needs the same change there.
    for (const Col& c : {Col{"codigo_empresa", 70}, Col{"data", 120}, Col{"chave", 120}, Col{"especie", 100},
                         Col{"documento", 130}, Col{"descricao", 320}}) {
        widgets::GridColumn* column = cxGrid1->addColumn(QString::fromLatin1(c.field), {}, c.width);
        // The field name goes into the object name in capitals: "data" gives
        // cxGrid1DBTableView1DATA.
        column->name = QStringLiteral("cxGrid1DBTableView1") + QString::fromLatin1(c.field).toUpper();
    }
    cxGrid1->column(0)->footer = {widgets::GridSummary::Count, QStringLiteral("Total:,0"), {}};
    cxGrid1->column(1)->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    cxGrid1->setFooterVisible(true);
    cxGrid1->setDataSet(Q_Inconsistencia);
    clientLayout()->setContentsMargins(0, 0, 0, 0);
    clientLayout()->addWidget(cxGrid1);
    resize(885, 560 + Panel_ToolBar->height());
    // Comes last because it dereferences B_Imprime and all six columns.
    retranslate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    TF_Single_Form5::FormCreate();
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = db::formatDateTime(QStringLiteral("dd/mm/yyyy"), DataServidor());
    // The period begins and ends on the same day, the server's today and not the workstation's.
    sPeriodoContabil = hoje + tr(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { TF_Single_Form5::FormShow(); }

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio.pplbEmpresa = sEmpresaContabil;
    Relatorio.pplbPeriodo = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // Straight to the printer, no preview.
    QPrinter printer(QPrinter::HighResolution);
    InconsistencyReport::setUpPage(printer);
    printer.setDocName(tr("Inconsistências Contábeis"));
    // Runs after the page setup and the document name, so the hook can override both, and before
    // anything is printed.
    preparePrinter(printer);
    RelatorioBeforePrint();
    Relatorio.print(*Q_Inconsistencia, printer);
}

void TF_ProcessarContabilizacaoInconsistencia::showRecorded()
{
    auto form = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    form->ensureCreated();
    // Closing first makes open() run the query again, so the window shows the rows as they are
    // now.
    form->Q_Inconsistencia->close();
    form->Q_Inconsistencia->open();
    // With no rows the form is destroyed without having been shown; otherwise it lives until
    // showModal() returns.
    if (!form->Q_Inconsistencia->isEmpty())
        showModal(form.get());
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event)
{
    // Each class level has its own private retranslate(), so the event must also reach the base
    // class, which renews the texts of its exit button and menu item.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslate()
{
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setCaption(tr("&Imprime"), tr("Imprimir o relatório"));
    cxGrid1->column(0)->caption = tr("Empresa");
    cxGrid1->column(1)->caption = tr("Data");
    cxGrid1->column(2)->caption = tr("Chave");
    cxGrid1->column(3)->caption = tr("Espécie");
    cxGrid1->column(4)->caption = tr("Documento");
    cxGrid1->column(5)->caption = tr("Descrição");
    for (int i = 0; i < cxGrid1->columnCount(); ++i)
        cxGrid1->column(i)->alignment = Qt::AlignLeft | Qt::AlignVCenter;
    cxGrid1->refreshColumns();
}
