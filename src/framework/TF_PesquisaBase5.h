#pragma once
#include "db/Params.h"
#include "framework/FormBase.h"

#include <QDialog>
#include <QHash>
#include <QMetaType>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class TSpeedButton;
class ToolBarPanel;
namespace db { class DataSet; }
namespace widgets { class DBGrid; struct GridColumn; }

// What the search dialogs share: the caller's statement wrapped so that a
// search (one column, an operator, a text, a case rule) and a title sort refer
// to the result's column names; the search row; OK and Cancel.
class TF_PesquisaBase5 : public FormBase<QDialog> {
    Q_OBJECT
public:
    TF_PesquisaBase5(const QString& queryName, QWidget* parent);

    QFrame* Panel1;
    QLineEdit* Word_Search;
    QComboBox* ComboBox1; // searchable columns
    QComboBox* ComboBox2; // operators
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    widgets::DBGrid* DBGrid1;
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;
    TSpeedButton* B_Localiza;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;
    int Tag = 0; // 1 in word-search style

    virtual void B_LocalizaClick();
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1TitleClick(widgets::GridColumn* column);
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* key) override;

    static QStringList operators();
    // A column's title: the statement's column name (fixed, the search refers to it) translated.
    static QString columnCaption(const QString& name); // "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"

protected:
    // Builds the statement, opens it and prepares the search row.
    void prepare(const QString& statement, const QString& orderField, bool wordSearch, int defaultOperator,
                 int defaultField, const db::Params& values = {});
    db::DataSet* query() const { return query_; }
    ToolBarPanel* toolBar() const { return toolBar_; }
    virtual bool hidesRowId() const { return true; }
    // A search found exactly one row.
    virtual void foundOneRow() { B_OKClick(); }
    void changeEvent(QEvent* event) override;

private:
    void afterOpen();
    void openQuery();
    void retranslate();
    db::DataSet* query_;
    ToolBarPanel* toolBar_;
    QHash<QString, QMetaType::Type> columnTypes_; // kept while a rejected search leaves the query closed
};
