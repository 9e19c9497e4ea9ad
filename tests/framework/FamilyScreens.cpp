/*
 * Builds two concrete screens on the framework's base forms: a list of families and the detail
 * form that edits one of them. The list supplies the query, the insert, update and delete
 * statements and the rule for new keys, then creates the detail form on the same dataset. Its
 * button handlers hand MainTable to the detail form and reload the rows when that returns. Typed
 * values therefore land directly in the list's current record.
 */
#include "FamilyScreens.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "db/Database.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBNumericEdit.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

TF_FamiliaDetalhe::TF_FamiliaDetalhe(db::DataSet* table, QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_FamiliaDetalhe"));
    setWindowTitle(QStringLiteral("Família de Produção"));
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    DBEdit_Codigo = new widgets::DBEdit(this);
    DBEdit_Codigo->setObjectName(QStringLiteral("DBEdit_Codigo"));
    DBEdit_Codigo->bind(table, QStringLiteral("codigo_familia"));
    DBEdit_Descricao = new widgets::DBEdit(this);
    DBEdit_Descricao->setObjectName(QStringLiteral("DBEdit_Descricao"));
    DBEdit_Descricao->bind(table, QStringLiteral("descricao"));
    DBEdit_PesoMedio = new widgets::DBNumericEdit(this);
    DBEdit_PesoMedio->setObjectName(QStringLiteral("DBEdit_PesoMedio"));
    DBEdit_PesoMedio->bind(table, QStringLiteral("peso_medio"));
    DBMemo_Observacao = new widgets::DBMemo(this);
    DBMemo_Observacao->setObjectName(QStringLiteral("DBMemo_Observacao"));
    // The field behind this memo is tipo_processo, despite the widget's name.
    DBMemo_Observacao->bind(table, QStringLiteral("tipo_processo"));
    DBMemo_Observacao->setMaximumHeight(60);
    form->addRow(QStringLiteral("Código:"), DBEdit_Codigo);
    form->addRow(QStringLiteral("Descrição:"), DBEdit_Descricao);
    form->addRow(QStringLiteral("Peso médio:"), DBEdit_PesoMedio);
    form->addRow(QStringLiteral("Processo:"), DBMemo_Observacao);
    clientLayout()->addLayout(form);
    DBGrid_Lotes = new widgets::DBGrid(this);
    DBGrid_Lotes->setObjectName(QStringLiteral("DBGrid_Lotes"));
    DBGrid_Lotes->setMaximumHeight(90);
    // A separate dataset with the form as parent. It stays closed here, because :id_familia is
    // unknown until FormShow sets it.
    Q_Materias = new db::DataSet(&Data_Base(), this);
    Q_Materias->setSql(QStringLiteral("select codigo_material from vardo_pcp.familia_materia_prima "
                                      "where id_familia = :id_familia order by 1"));
    DBGrid_Lotes->addColumn(QStringLiteral("codigo_material"), QStringLiteral("Matéria-prima"), 120);
    DBGrid_Lotes->setDataSet(Q_Materias);
    clientLayout()->addWidget(DBGrid_Lotes);
    usePopupMenu2(DBGrid_Lotes);
    // Chosen while the form is still hidden; Qt remembers it and gives it the focus once the
    // window is active.
    DBEdit_Codigo->setFocus();
    resize(460, 330);
}

// Reloads the materials for the family that is current now, then lets the base class do its part.
// Closing first makes the query run again with the new id: going from family 1 to 3, the rows of 1
// must not remain. formShowCount lets a test see whether this handler ran.
void TF_FamiliaDetalhe::FormShow()
{
    ++formShowCount;
    Q_Materias->close();
    Q_Materias->setParam(QStringLiteral("id_familia"), MainTable->value(QStringLiteral("id_familia")));
    Q_Materias->open();
    TF_DetailGrid5::FormShow();
}

TF_FamiliaLista::TF_FamiliaLista(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_FamiliaLista"));
    setWindowTitle(QStringLiteral("Famílias de Produção"));
    // The marker comments keep lines of their own: sorting replaces the clause after the ORDER BY
    // one, and a condition can be inserted after the WHERE one.
    MainTable->sql = {QStringLiteral("select f.id_familia, f.codigo_familia, f.descricao, f.peso_medio, f.tipo_processo"),
                      QStringLiteral("  from vardo_pcp.familia f"), QStringLiteral("/* Clausula WHERE */"),
                      QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by f.codigo_familia")};
    UPD_MainTable.insertSql = {QStringLiteral(
        "insert into vardo_pcp.familia (id_familia, codigo_familia, descricao, peso_medio, tipo_processo) "
        "values (:id_familia, :codigo_familia, :descricao, :peso_medio, :tipo_processo)")};
    // The old_ parameter finds the row by the id it had before the edit, while the others carry
    // the new values.
    UPD_MainTable.modifySql = {QStringLiteral(
        "update vardo_pcp.familia set codigo_familia = :codigo_familia, descricao = :descricao, "
        "peso_medio = :peso_medio, tipo_processo = :tipo_processo where id_familia = :old_id_familia")};
    UPD_MainTable.deleteSql = {QStringLiteral("delete from vardo_pcp.familia where id_familia = :old_id_familia")};
    // Gives a new record its key without the user typing one. coalesce covers an empty table,
    // where max is null and the first id is 0 + 1 = 1; with a highest id of 101 the next is 102.
    MainTable->OnNewRecord = [](db::DataSet& ds) {
        ds.setValue(QStringLiteral("id_familia"),
                    ds.database()->exec(QStringLiteral("select coalesce(max(id_familia), 0) + 1 from vardo_pcp.familia"))
                        .value(0, 0));
    };
    MainTable->setDisplayFormat(QStringLiteral("peso_medio"), QStringLiteral(",0.000"));
    cxGrid1 = new widgets::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setReadOnly(true);
    cxGrid1->addColumn(QStringLiteral("codigo_familia"), QStringLiteral("Código"), 70);
    cxGrid1->addColumn(QStringLiteral("descricao"), QStringLiteral("Descrição"), 300);
    cxGrid1->addColumn(QStringLiteral("peso_medio"), QStringLiteral("Peso médio"), 100);
    cxGrid1->addColumn(QStringLiteral("tipo_processo"), QStringLiteral("Processo"), 80);
    cxGrid1->setDataSet(MainTable);
    cxGrid1->OnTitleClick = [this](widgets::DBGrid& g, widgets::GridColumn& c) { CliqueTitulo(&g, &c); };
    // Goes through the button, so a double-click takes the same path as pressing B_Altera.
    cxGrid1->OnDblClick = [this](widgets::DBGrid&) { B_Altera->click(); };
    clientLayout()->addWidget(cxGrid1);
    // The base form works with this pointer; while it is null, B_Print does nothing.
    Grid = cxGrid1;
    // Comes after MainTable has been set up, since the editors bind to it. With the list as
    // parent, the form is destroyed with it.
    F_Detalhe = new TF_FamiliaDetalhe(MainTable, this);
}

// NovoRegistro returns once the form has closed, saved or not. Reopening runs the whole query
// again, so a new family appears at its place in the current order.
void TF_FamiliaLista::B_NovoClick()
{
    F_Detalhe->NovoRegistro(MainTable);
    MainTable->close();
    MainTable->open();
}

void TF_FamiliaLista::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    F_Detalhe->AlteraRegistro(MainTable);
    MainTable->refresh();
}

// true makes the form ask first. When the deletion fails, ExcluiRegistro throws and the refresh is
// skipped.
void TF_FamiliaLista::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    F_Detalhe->ExcluiRegistro(MainTable, true);
    MainTable->refresh();
}
