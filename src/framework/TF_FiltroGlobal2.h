#pragma once
#include "db/DataSet.h"
#include "db/UpdateSql.h"
#include "framework/FormBase.h"

#include <QDialog>
#include <QVariant>
#include <QVector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollBar;
class TSpeedButton;
namespace widgets { class DBNavigator; }

// Filter dialog of the list forms: criteria (connector, column, operator,
// values) become the WHERE part of the main query's statement, between its
// marker lines; the ORDER BY part is kept. Values always travel as parameters
// typed like the column; columns can only be the main query's own fields.
class TF_FiltroGlobal2 : public FormBase<QDialog> {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);

    // One repeated panel of DBCtrlGrid1, bound to one criterion row.
    struct Painel {
        QFrame* frame;
        QComboBox* DBComboBox3; // conector
        QComboBox* DBComboBox1; // campo
        QComboBox* DBComboBox2; // operador
        QLineEdit* DBEdit1;     // valor1
        QLineEdit* DBEdit2;     // valor2
    };
    static constexpr int visibleRows = 8;

    db::DataSet* Q_Criterio;
    db::UpdateSql Upd_Criterio;
    QWidget* DBCtrlGrid1;
    QVector<Painel> paineis; // panels "Painel0" .. "Painel7", showing the rows from the scroll position on
    QScrollBar* ScrollCriterios;
    widgets::DBNavigator* DBNavigator1; // inserts and deletes criteria
    TSpeedButton* B_OK;
    TSpeedButton* B_Cancela;

    QVector<QVariant> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    static const QStringList operadores; // in the drop-down's (sorted) order

    // Shows the dialog and, on OK, rewrites and reopens the query.
    void Filtro(db::DataSet*& query);

    // Copies every row of one criteria table into another with the same columns.
    static void CopiaCriterios(db::DataSet& from, db::DataSet& to);

    virtual void Q_CriterioAfterInsert();
    virtual void DBComboBox2Change(int row);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool aplicaFiltro(db::DataSet& query);
    void refreshPanels();
    void edited(int panel, const QString& field, const QString& value);
    int panelOf(QObject* control) const; // -1 when the control is not in a panel
    void retranslate();

    QLabel* labels_[4];
    QStringList campos_;
    bool refreshing_ = false;
};
