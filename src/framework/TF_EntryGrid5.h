#pragma once
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/UpdateSql.h"
#include "framework/FormBase.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QDialog;
class QFrame;
class QMenu;
namespace widgets { class DBGrid; struct GridColumn; }
class QVBoxLayout;
class TSpeedButton;
class ToolBarPanel;

// Base of every screen that lists the rows of one main query and creates,
// changes, deletes, finds, filters and prints them. A subclass gives MainTable
// its statement and update statements, shows it in its grids (set Grid to the
// one to print) and opens its record form from B_NovoClick, B_AlteraClick and
// B_ExcluiClick. Buttons follow the session's permissions and the list's
// emptiness; the menu items and their short cuts click the buttons.
class TF_EntryGrid5 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* N1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;
    db::DataSet* MainTable;
    db::DataSetModel* DS_MainTable;
    db::UpdateSql UPD_MainTable;
    db::DataSet* Q_Criterio_Filtro2;
    db::UpdateSql Upd_Criterio;
    QFrame* Template_Panel1;
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Altera;
    TSpeedButton* B_Exclui;
    QFrame* Template_Separator1;
    QFrame* Template_Separator2;
    QFrame* Template_Separator3;
    TSpeedButton* B_Localiza;
    TSpeedButton* B_Pesquisa_Principal;
    TSpeedButton* B_Filtro;
    TSpeedButton* B_Print;
    TSpeedButton* B_Sair;

    QPointer<QDialog> F_FiltroGlobal2;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The grid the listing prints: the first one set of a plain data grid, a
    // table view and a banded table view.
    widgets::DBGrid* Grid = nullptr;
    widgets::DBGrid* cxGridTV = nullptr;
    widgets::DBGrid* cxGridBandTV = nullptr;

    void FormCreate() override;
    void FormShow() override;
    virtual void FormClose();
    bool FormKeyPress(QKeyEvent* key) override;
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    virtual void B_NovoClick();
    virtual void B_AlteraClick();
    virtual void B_ExcluiClick();
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Altera1Click();
    virtual void Exclui1Click();
    virtual void Filtro1Click();
    virtual void Imprime1Click();
    virtual void Sair1Click();
    // Sorts the grid's query by the clicked column's field.
    virtual void CliqueTitulo(widgets::DBGrid* grid, widgets::GridColumn* column);
    // Header click of a table or banded view: sorts by the column, descending
    // when it is sorted ascending already, and shows the order in the header.
    virtual void CliqueTituloCxGrid(widgets::DBGrid* pGrid, widgets::GridColumn* column);

    void Ativa_Desativa_Botoes();

    ToolBarPanel* toolBar() const { return toolBar_; }
    QVBoxLayout* clientLayout() const { return client_; }
    static QString IDS_0(); // "Listagem "

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    ToolBarPanel* toolBar_;
    QVBoxLayout* client_;
};
