#pragma once
#include "framework/FormBase.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class QAction;
class QFrame;
class QMenu;
namespace widgets { class DBGrid; struct GridColumn; }
class QVBoxLayout;
class TSpeedButton;
class ToolBarPanel;
namespace db { class DataSet; }

// State a control had before the read-only switch changed it.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    bool OnShow = false; // entry 0: the form's show handler was attached
};

// Base of every form that edits one row of a query owned by its opener. The
// opener calls NovoRegistro, AlteraRegistro, ExcluiRegistro or
// ConsultaRegistro with its query; the form saves the query's cached updates
// in a transaction (Grava) or discards them (Cancela). When the session denies
// changes, an alter opening shows the form read-only.
class TF_DetailGrid5 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    TSpeedButton* B_Novo;
    TSpeedButton* B_Grava;
    TSpeedButton* B_Sair;
    QFrame* Template_Separator1;
    QFrame* Template_Separator2;

    QVector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::DataSet* MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool)> OnCommit; // true for a delete, false for a save
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Openers. Each returns when the form closes (ExcluiRegistro shows no form).
    void NovoRegistro(db::DataSet* MTable);
    void AlteraRegistro(db::DataSet* MTable);
    void ExcluiRegistro(db::DataSet* MTable, bool Pergunta, int& Retorno);
    void ExcluiRegistro(db::DataSet* MTable, bool Pergunta);
    void ConsultaRegistro(db::DataSet* MTable);

    // For subclasses.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();
    virtual void CliqueTitulo(widgets::DBGrid* grid, widgets::GridColumn* column);

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void Novo1Click();
    virtual void Grava1Click();
    virtual void Sair1Click();
    void FormCreate() override;
    void FormShow() override;
    virtual void FormActivate();
    // Sets canClose to false to keep the form open.
    virtual void FormClose(bool& canClose);
    bool FormKeyPress(QKeyEvent* key) override;

    // Gives a child-record grid the menu PopupMenu2 with its short cuts.
    void usePopupMenu2(QWidget* grid);
    // The same with another menu: its short cuts work while the grid (or its
    // cell editor) has the focus, ahead of the form's own.
    void usePopupMenu(QWidget* grid, QMenu* menu);

    ToolBarPanel* toolBar() const { return toolBar_; }
    QVBoxLayout* clientLayout() const { return client_; }
    static QString IDS_0(); // "Deseja excluir registro?"
    static QString IDS_1(); // "Dados alterados. Deseja gravar o registro?"

    // Answer of the delete question meaning yes.
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void readPermissions();
    void restoreSavedObjects();
    void switchToReadOnly();
    void showModalForm();
    void retranslate();
    ToolBarPanel* toolBar_;
    QVBoxLayout* client_;
};
