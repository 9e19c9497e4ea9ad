/*
 * Supplies the steps from which the scheduling tests are built: opening the screen, choosing a
 * line, finding and clicking rows, and reading values from the listing or from the database.
 * openScreen sets the shared screen pointer, which the row helpers use unchecked, so it has to
 * come first. Listing rows are told apart by number and by tabela_mae, as programmings and mother
 * orders share one listing.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DateEdit.h"
#include "widgets/GridModel.h"

#include <QTableView>
#include <QTest>
#include <libpq-fe.h>

void SchedulingTest::TearDown()
{
    // The screen goes before the base class tears down what it runs on; deleting null is harmless
    // when a test opened none.
    delete screen;
    screen = nullptr;
    other_ = nullptr; // closed with the test's other connections
    FormTest::TearDown();
}

PGconn* SchedulingTest::otherSession()
{
    // Opened on first use and then kept, so successive statements share one session.
    if (!other_)
        other_ = connectAs(QStringLiteral("supervisor"));
    return other_;
}

void SchedulingTest::byOtherSession(const QString& sql)
{
    PGresult* r = PQexec(otherSession(), sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(r);
    // The message belongs to the result, so it is read before PQclear.
    EXPECT_TRUE(status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) << PQresultErrorMessage(r) << sql.toStdString();
    PQclear(r);
}

TF_ProgramacaoOrdemProducao* SchedulingTest::openScreen()
{
    screen = new TF_ProgramacaoOrdemProducao;
    screen->show();
    settle();
    return screen;
}

int SchedulingTest::recordOf(qlonglong id)
{
    db::DataSet* t = screen->MainTable;
    // Looks at programmings only: a mother order with the same number is passed over.
    for (int r = 0; r < t->recordCount(); ++r)
        if (t->valueAt(r, t->fieldIndex("id_tabela_pcp")).toLongLong() == id
            && t->valueAt(r, t->fieldIndex("tabela_mae")).toInt() == 0)
            return r;
    return -1;
}

void SchedulingTest::locate(qlonglong id, int tabelaMae)
{
    db::DataSet* t = screen->MainTable;
    for (int r = 0; r < t->recordCount(); ++r)
        if (t->valueAt(r, t->fieldIndex("id_tabela_pcp")).toLongLong() == id
            && t->valueAt(r, t->fieldIndex("tabela_mae")).toInt() == tabelaMae) {
            t->moveTo(r);
            return;
        }
    // ADD_FAILURE does not stop the test, and the cursor stays where it was.
    ADD_FAILURE() << "row " << id << " not listed";
}

QVariant SchedulingTest::listed(qlonglong id, const QString& field)
{
    const int r = recordOf(id);
    return r < 0 ? QVariant() : screen->MainTable->valueAt(r, screen->MainTable->fieldIndex(field));
}

QList<qlonglong> SchedulingTest::listedIds()
{
    QList<qlonglong> ids;
    db::DataSet* t = screen->MainTable;
    for (int r = 0; r < t->recordCount(); ++r)
        ids << t->valueAt(r, t->fieldIndex("id_tabela_pcp")).toLongLong();
    return ids;
}

void SchedulingTest::clickCell(widgets::DBGrid* grid, int record, const QString& field)
{
    widgets::GridModel* m = grid->gridModel();
    const int row = m->rowOfRecord(record, true);
    const int column = grid->indexOf(grid->columnByField(field));
    ASSERT_GE(row, 0);
    ASSERT_GE(column, 0);
    const QModelIndex index = m->index(row, column);
    // A cell outside the viewport cannot be hit by the click, so it is scrolled into view and the
    // layout settled before its rectangle is read.
    grid->view()->scrollTo(index);
    settle();
    QTest::mouseClick(grid->view()->viewport(), Qt::LeftButton, {}, grid->view()->visualRect(index).center());
    settle();
}

QString SchedulingTest::stored(qlonglong id, const QString& column)
{
    return scalar(QStringLiteral("select %1::text from vardo_pcp.tabela_pcp where id_tabela_pcp = %2").arg(column).arg(id));
}

void SchedulingTest::openIndustrial(int desde, qlonglong linha)
{
    openScreen();
    // With desde = 1 the window runs from yesterday to tomorrow.
    screen->edtDataInicio->setDate(QDate::currentDate().addDays(-desde));
    screen->edtDataFinal->setDate(QDate::currentDate().addDays(1));
    chooseLine(linha);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    settle();
}

void SchedulingTest::tick(qlonglong id)
{
    clickCell(screen->cxGrid2DBBandedTableView1, recordOf(id), QStringLiteral("selecionado"));
}

void SchedulingTest::chooseLine(qlonglong idLinhaProducao)
{
    db::DataSet* linhas = screen->Q_Empresa;
    for (int r = 0; r < linhas->recordCount(); ++r)
        if (linhas->valueAt(r, linhas->fieldIndex("id_linha_producao")).toLongLong() == idLinhaProducao) {
            widgets::DBLookupComboBox* combo = screen->DBLookupComboBox1;
            combo->setCurrentIndex(r);
            // setCurrentIndex does not emit activated, which Qt keeps for user choices, so it is
            // emitted by hand. The row number doubles as the combo index.
            emit combo->activated(r);
            settle();
            return;
        }
    ADD_FAILURE() << "line " << idLinhaProducao << " not offered";
}
