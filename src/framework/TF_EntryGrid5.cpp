/*
 * Shows the rows of a query in a list window with filter, print and sort, and with buttons for
 * new, edit and delete. FormShow renews the empty filter criteria, reads the permission flags and
 * opens MainTable. Opening, posting and deleting on that dataset then lead to
 * Ativa_Desativa_Botoes, which sets buttons and menu items by permission and by whether a row
 * exists. Menu items click their buttons, so both take the same path. The criteria in
 * Q_Criterio_Filtro2 carry over from one filter run to the next until the form closes.
 */
#include "framework/TF_EntryGrid5.h"

#include "core/Dialogs.h"
#include "db/Database.h"
#include "framework/ActiveControl.h"
#include "framework/DataGrid.h"
#include "framework/EnterNavigation.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/SessionPermissions.h"
#include "framework/SqlClauses.h"
#include "framework/TF_FiltroGlobal2.h"
#include "framework/TF_Listagem5.h"
#include "framework/TF_Preview.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "framework/WaitCursor.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <memory>
#include "widgets/DBGrid.h"
#include <QVBoxLayout>

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : FormBase<QWidget>(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("<Inserir um Título>"));

    MainTable = new db::DataSet(&Data_Base(), this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->cachedUpdates = true;
    MainTable->updateObject = &UPD_MainTable;
    // These callbacks keep the buttons in step with the data: deleting the last row, for example,
    // leaves the dataset empty and turns off the edit button.
    MainTable->AfterOpen = [this](db::DataSet&) { MainTableAfterOpen(); };
    MainTable->AfterPost = [this](db::DataSet&) { MainTableAfterPost(); };
    MainTable->AfterDelete = [this](db::DataSet&) { MainTableAfterDelete(); };
    DS_MainTable = new db::DataSetModel(MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));

    // Criteria of the filter dialog: rows live only in the cache of this query.
    Q_Criterio_Filtro2 = new db::DataSet(&Data_Base(), this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    // The where clause lets no row through; the query serves for its columns and their types, such
    // as varchar(30) for campo.
    Q_Criterio_Filtro2->setSql(QStringLiteral(
        "select rpad(' ',2)::varchar(2) conector,\n rpad(' ',30)::varchar(30) campo,\n"
        " rpad(' ',15)::varchar(15) operador,\n rpad(' ',40)::varchar(40) valor1,\n"
        " rpad(' ',40)::varchar(40) valor2\nwhere 1 = 0"));
    Q_Criterio_Filtro2->cachedUpdates = true;
    // Each statement is just an SQL comment, so applying a cached row would change nothing in the
    // database.
    Upd_Criterio.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio_Filtro2->updateObject = &Upd_Criterio;

    const layout::Frame frame = layout::toolBarFrame(this, layout::Controls(this).make(Template_Panel1, "Template_Panel1"));
    toolBar_ = frame.toolBar;
    toolBar_->publish(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    client_ = layout::clientArea(frame, {6, 6, 6, 6});

    Template_Separator1 = toolBar_->addSeparator(QStringLiteral("Template_Separator1"));
    toolBar_->button(B_Novo, "B_Novo", Glyph::New);
    toolBar_->button(B_Altera, "B_Altera", Glyph::Edit);
    toolBar_->button(B_Exclui, "B_Exclui", Glyph::Delete);
    Template_Separator2 = toolBar_->addSeparator(QStringLiteral("Template_Separator2"));
    toolBar_->button(B_Localiza, "B_Localiza", Glyph::Find);
    // Created but hidden from the start; Ativa_Desativa_Botoes does not touch it.
    toolBar_->button(B_Pesquisa_Principal, "B_Pesquisa_Principal", Glyph::Find)->hide();
    toolBar_->button(B_Filtro, "B_Filtro", Glyph::Filter);
    toolBar_->button(B_Print, "B_Print", Glyph::Print);
    Template_Separator3 = toolBar_->addSeparator(QStringLiteral("Template_Separator3"));
    toolBar_->button(B_Sair, "B_Sair", Glyph::Exit);
    layout::onClick(this, B_Novo, &TF_EntryGrid5::B_NovoClick);
    layout::onClick(this, B_Altera, &TF_EntryGrid5::B_AlteraClick);
    layout::onClick(this, B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    layout::onClick(this, B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    layout::onClick(this, B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    layout::onClick(this, B_Print, &TF_EntryGrid5::B_PrintClick);
    layout::onClick(this, B_Sair, &TF_EntryGrid5::B_SairClick);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    layout::menuItem(PopupMenu1, Novo1, "Novo1", QKeySequence(Qt::Key_Insert), this);
    layout::menuItem(PopupMenu1, Altera1, "Altera1", QKeySequence(Qt::ALT | Qt::Key_Return), this);
    layout::menuItem(PopupMenu1, Exclui1, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), this);
    layout::menuSeparator(PopupMenu1, N1, "N1");
    layout::menuItem(PopupMenu1, Filtro1, "Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F), this);
    layout::menuItem(PopupMenu1, Imprime1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), this);
    layout::menuSeparator(PopupMenu1, N2, "N2");
    layout::menuItem(PopupMenu1, Sair1, "Sair1", QKeySequence(Qt::ALT | Qt::Key_F4), this);
    layout::onTrigger(this, Novo1, &TF_EntryGrid5::Novo1Click);
    layout::onTrigger(this, Altera1, &TF_EntryGrid5::Altera1Click);
    layout::onTrigger(this, Exclui1, &TF_EntryGrid5::Exclui1Click);
    layout::onTrigger(this, Filtro1, &TF_EntryGrid5::Filtro1Click);
    layout::onTrigger(this, Imprime1, &TF_EntryGrid5::Imprime1Click);
    layout::onTrigger(this, Sair1, &TF_EntryGrid5::Sair1Click);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    setKeyPreview(true);
    resize(820, 520);
    retranslate();
}

// MainTable is a child that the base destructor deletes after this class's own members are gone.
// Closing it here happens while its callbacks can still use them.
TF_EntryGrid5::~TF_EntryGrid5() { MainTable->close(); }

QString TF_EntryGrid5::IDS_0() { return tr("Listagem "); }

void TF_EntryGrid5::FormCreate() { setListFormCreated(); }

void TF_EntryGrid5::FormShow()
{
    WaitCursor wait;
    // Reopening starts each showing with an open dataset that has no criteria, ready for
    // CopiaCriterios.
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    // The flags must be known before MainTable opens, because its AfterOpen handler sets the
    // buttons from them.
    const SessionPermissions p = SessionPermissions::read();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable->open();
    // Sets the buttons from the new flags even if open did not run AfterOpen.
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose() { Q_Criterio_Filtro2->close(); }

void TF_EntryGrid5::closeEvent(QCloseEvent* event)
{
    guarded([this] { FormClose(); });
    FormBase<QWidget>::closeEvent(event);
}

// Enter goes to the next field, except in a grid where moveGridColumn has acted. Unlike
// TF_DetailGrid5, this form makes no exception for memos.
bool TF_EntryGrid5::FormKeyPress(QKeyEvent* key)
{
    if (!EnterNavigation::isEnter(key))
        return false;
    if (EnterNavigation::moveGridColumn(QApplication::focusWidget()))
        return false;
    focusNextChild();
    return true;
}

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_NovoClick() {}
void TF_EntryGrid5::B_AlteraClick() {}
void TF_EntryGrid5::B_ExcluiClick() {}

void TF_EntryGrid5::B_LocalizaClick() { ActiveControl::clear(this); }

void TF_EntryGrid5::B_FiltroClick()
{
    // The dialog goes also when the filter run fails.
    std::unique_ptr<TF_FiltroGlobal2> dialog(new TF_FiltroGlobal2(this));
    F_FiltroGlobal2 = dialog.get();
    // The dialog works on a copy of the criteria. They are copied back only when OK is set, so a
    // dialog left without it, or an exception from Filtro, keeps the previous ones for the next
    // run.
    TF_FiltroGlobal2::CopiaCriterios(*Q_Criterio_Filtro2, *dialog->Q_Criterio);
    dialog->Filtro(MainTable);
    if (dialog->OK)
        TF_FiltroGlobal2::CopiaCriterios(*dialog->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick()
{
    using Kind = TF_Listagem5::GridKind;
    // The first grid that is set wins, in the order Grid, cxGridTV, cxGridBandTV: with Grid null
    // and cxGridTV set, the report is built as a TableView. If all three are null, the last choice
    // yields null and nothing is printed.
    const auto [grid, kind] = Grid       ? std::pair(Grid, Kind::DataGrid)
                              : cxGridTV ? std::pair(cxGridTV, Kind::TableView)
                                         : std::pair(cxGridBandTV, Kind::BandedView);
    if (!grid)
        return;
    // Declared before the preview, so the report still exists when the preview is destroyed.
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(grid, kind);
    // IDS_0 ends in a blank: untranslated, a window titled Clientes gives "Listagem Clientes".
    listagem.QRLabel1->caption = IDS_0() + windowTitle();
    TF_Preview preview;
    preview.Execute(listagem);
}

void TF_EntryGrid5::B_SairClick() { close(); }

void TF_EntryGrid5::Novo1Click() { B_Novo->click(); }
void TF_EntryGrid5::Altera1Click() { B_Altera->click(); }
void TF_EntryGrid5::Exclui1Click() { B_Exclui->click(); }
void TF_EntryGrid5::Filtro1Click() { B_Filtro->click(); }
void TF_EntryGrid5::Imprime1Click() { B_Print->click(); }
void TF_EntryGrid5::Sair1Click() { B_Sair->click(); }

void TF_EntryGrid5::CliqueTitulo(widgets::DBGrid* grid, widgets::GridColumn* column)
{
    db::DataSet* query = grid ? grid->dataSet() : nullptr;
    if (!query || !column || column->fieldName.isEmpty())
        return;
    WaitCursor wait;
    query->close();
    // This rule adds the WHERE marker only if the text has none, whereas TF_DetailGrid5 goes by
    // the ORDER BY marker. A query with a WHERE marker but no ORDER BY marker therefore gets no
    // second WHERE marker here.
    SqlClauses::setOrderBy(query->sql, column->fieldName, SqlClauses::WhereMarker::AppendWhenAbsentFromText);
    query->open();
}

// Sorts by the clicked column and turns the direction on repeated clicks: a column without an
// order gets ASC, the next click gives DESC, the one after that ASC again. Sorting by another
// column clears the mark, so coming back starts at ASC.
void TF_EntryGrid5::CliqueTituloCxGrid(widgets::DBGrid* pGrid, widgets::GridColumn* column)
{
    db::DataSet* query = pGrid ? pGrid->dataSet() : nullptr;
    if (!query || !column || column->fieldName.isEmpty())
        return;
    WaitCursor wait;
    // Has to be read before the marks are reset below. An unset sortOrder does not equal
    // AscendingOrder, so the first click sorts upwards.
    const bool descending = column->sortOrder == Qt::AscendingOrder;
    query->close();
    SqlClauses::setOrderBy(query->sql, column->fieldName, SqlClauses::WhereMarker::AppendWhenAbsentFromText,
                           descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    query->open();
    // The marks change only after the query has reopened; an exception from open leaves the old
    // ones. All columns are cleared first so that just the clicked one shows an order.
    for (int i = 0; i < pGrid->columnCount(); ++i)
        pGrid->column(i)->sortOrder.reset();
    column->sortOrder = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
    pGrid->refreshColumns();
}

// With a row present and NO_Delete set, Altera and Print are on and Exclui is off; with an empty
// table all three are off and Novo depends on NO_Insert alone. NO_Update is not looked at here:
// TF_DetailGrid5::AlteraRegistro answers it by opening read-only.
void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRecord = MainTable->active() && !MainTable->isEmpty();
    // A button the screen hid keeps its state.
    if (!B_Altera->isHidden())
        B_Altera->setEnabled(hasRecord);
    // isHidden reports an explicit hide, whereas isVisible would also be false for each button
    // while the window itself is not shown yet.
    if (!B_Print->isHidden())
        B_Print->setEnabled(hasRecord);
    if (!B_Exclui->isHidden())
        B_Exclui->setEnabled(hasRecord && !NO_Delete);
    // The menu copies the final button states, so the item of a hidden button follows the state
    // that button kept.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QWidget>::changeEvent(event);
}

// Called by the constructor and again on each language change, so captions set elsewhere would be
// overwritten. The window title is not touched.
void TF_EntryGrid5::retranslate()
{
    B_Novo->setCaption(tr("&Novo"), tr("Cria um novo registro"));
    B_Altera->setCaption(tr("&Altera"), tr("Altera o registro corrente"));
    B_Exclui->setCaption(tr("&Exclui"), tr("Exclui o registro corrente"));
    B_Localiza->setCaption(tr("&Localiza"), tr("Localiza um registro"));
    B_Pesquisa_Principal->setCaption(tr("&Pesquisa"), tr("Localiza um registro"));
    B_Filtro->setCaption(tr("&Filtro"), tr("Filtra os dados"));
    B_Print->setCaption(tr("&Imprime"), tr("Imprime relatório de conferência"));
    B_Sair->setCaption(tr("&Sair"), tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}
