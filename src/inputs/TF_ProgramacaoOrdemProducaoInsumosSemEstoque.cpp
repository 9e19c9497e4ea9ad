/*
 * Runs a query for materials short of stock, tells the caller whether it found some, and shows the
 * rows in a read-only grid that can be exported to Excel. The constructor only prepares the query
 * and grid; VerificaInsumosSemEstoque opens the query, so it has to run before there are rows to
 * see or export.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include "db/DataSet.h"
#include "export/ExportaGridExcel.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "inputs/ConsumoInsumosSql.h"
#include "widgets/DBGrid.h"

#include <QVBoxLayout>

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
} // namespace

TF_ProgramacaoOrdemProducaoInsumosSemEstoque::TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName(s("F_ProgramacaoOrdemProducaoInsumosSemEstoque"));
    Q_InsumosSemEstoque = sessionQuery(this, "Q_InsumosSemEstoque", ConsumoInsumosSql::insumosSemEstoque());
    // Hooked to the opening so that the three quantities get their five-decimal format again each
    // time the query is reopened.
    Q_InsumosSemEstoque->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"qtde", "qtde_estoque", "diferenca"})
            q.setDisplayFormat(s(f), s(",0.00000"));
    };
    toolBar()->button(btnExportaExcel, "btnExportaExcel", Glyph::Export, TSpeedButton::defaultSize().width(), B_Sair);
    layout::onClick(this, btnExportaExcel, &TF_ProgramacaoOrdemProducaoInsumosSemEstoque::btnExportaExcelClick);

    layout::Controls(this).make(cxGridInsumos, "cxGridInsumos");
    // Columns start with empty captions, which retranslate fills in by field name. A new column
    // therefore needs a line in both places.
    cxGridInsumos->addColumn(s("codigo_material"), QString(), 70);
    cxGridInsumos->addColumn(s("descricao"), QString(), 280);
    cxGridInsumos->addColumn(s("codigo_almoxarifado"), QString(), 90);
    cxGridInsumos->addColumn(s("codigo_unidade_medida"), QString(), 50);
    cxGridInsumos->addColumn(s("qtde"), QString(), 110);
    cxGridInsumos->addColumn(s("qtde_estoque"), QString(), 110);
    cxGridInsumos->addColumn(s("diferenca"), QString(), 110);
    cxGridInsumos->setReadOnly(true);
    cxGridInsumos->setDataSet(Q_InsumosSemEstoque);
    clientLayout()->addWidget(cxGridInsumos, 1);
    resize(860, 420);
    retranslate();
}

bool TF_ProgramacaoOrdemProducaoInsumosSemEstoque::VerificaInsumosSemEstoque()
{
    // Closing first makes open() run the statement again instead of keeping the rows of an earlier
    // check. The query stays open afterwards because the grid and the export read from it.
    Q_InsumosSemEstoque->close();
    Q_InsumosSemEstoque->open();
    return !Q_InsumosSemEstoque->isEmpty();
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::btnExportaExcelClick()
{
    // The active test comes first, so a query not yet opened is never asked for its rows. With no
    // rows the click does nothing.
    if (Q_InsumosSemEstoque->active() && !Q_InsumosSemEstoque->isEmpty())
        ExportaGridExcel(cxGridInsumos);
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::retranslate()
{
    setWindowTitle(tr("Insumos Sem Estoque"));
    btnExportaExcel->setCaption(tr("&Excel"), tr("Exportar Dados para o Excel"));
    // The column found is used without a null test, so each field named below must be among those
    // added in the constructor.
    auto caption = [this](const char* f, const QString& t) { cxGridInsumos->columnByField(s(f))->caption = t; };
    caption("codigo_material", tr("Código"));
    caption("descricao", tr("Material"));
    caption("codigo_almoxarifado", tr("Almoxarifado"));
    caption("codigo_unidade_medida", tr("UND"));
    caption("qtde", tr("Requisitado"));
    caption("qtde_estoque", tr("Estoque (Hoje)"));
    caption("diferenca", tr("Diferença"));
    // The captions were assigned straight to the column objects, so the grid is told to take them
    // up.
    cxGridInsumos->refreshColumns();
}
