/*
 * Gives the listing tests a list form whose statement comes from the caller, plus one ready
 * statement over the families table.
 */
#include "ListScreen.h"

#include "widgets/DBGrid.h"

#include <QVBoxLayout>

// Neither opens the table nor adds columns: the tests add columns first, then show the form or
// open MainTable themselves.
TF_ListaTeste::TF_ListaTeste(const QString& caption, const QStringList& sql, QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_ListaTeste"));
    setWindowTitle(caption);
    MainTable->sql = sql;
    cxGrid1 = new widgets::DBGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setDataSet(MainTable);
    cxGrid1->OnTitleClick = [this](widgets::DBGrid& g, widgets::GridColumn& c) { CliqueTitulo(&g, &c); };
    clientLayout()->addWidget(cxGrid1);
    Grid = cxGrid1;
}

QStringList familiasSql()
{
    return {QStringLiteral("select f.codigo_familia, f.descricao, f.peso_medio, f.tipo_processo"),
            QStringLiteral("  from vardo_pcp.familia f"), QStringLiteral("/* Clausula WHERE */"),
            QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by f.codigo_familia")};
}
