#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"

#include <QTabWidget>
#include <QTableView>
#include <QTest>

class IndustrialGridTest : public SchedulingTest {
protected:
    // Has to run before anything touches grid, which stays null until the screen exists and its
    // view can be taken.
    void openLine6()
    {
        openIndustrial();
        grid = screen->cxGrid2DBBandedTableView1;
    }
    widgets::DBGrid* grid = nullptr;
};

// The two lists run in parallel: the caption at index i belongs to the programming at index i.
// Ticks append to both and an untick removes the same position from both, so unticking 603 from
// 601, 603, 608 leaves 601, 608 with their own captions.
TEST_F(IndustrialGridTest, TickListKeepsTickingOrderAndTheFirstTickedDecidesTheReleaseCaption)
{
    openLine6();
    tick(601); // released
    tick(603); // not released
    tick(608);
    EXPECT_EQ(screen->OPsSelecionadas, (QList<qlonglong>{601, 603, 608}));
    EXPECT_EQ(screen->LegendasLiberacao, (QStringList{"&Desfazer Liberação", "&Liberar OP", "&Desfazer Liberação"}));
    EXPECT_EQ(screen->btnLiberarOP->text(), "&Desfazer Liberação");
    tick(603);
    EXPECT_EQ(screen->OPsSelecionadas, (QList<qlonglong>{601, 608}));
    EXPECT_EQ(screen->LegendasLiberacao, (QStringList{"&Desfazer Liberação", "&Desfazer Liberação"}));
    // Emptying the lists first lets 603 go in ahead of 601, which proves that the button follows
    // ticking order and not the lowest id.
    tick(601);
    tick(608);
    EXPECT_TRUE(screen->OPsSelecionadas.isEmpty());
    tick(603);
    tick(601);
    EXPECT_EQ(screen->btnLiberarOP->text(), "&Liberar OP") << "603 was ticked first";
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(IndustrialGridTest, SelectAllAddsEachProgrammingOnceAndUnselectAllEmptiesTheLists)
{
    openLine6();
    screen->b_SelecionarTodos->click();
    QList<qlonglong> esperado;
    db::DataSet* t = screen->MainTable;
    // The expectation comes from the loaded rows, so it follows the demo data. Rows with
    // tabela_mae other than 0 are mother orders and are left out.
    for (int r = 0; r < t->recordCount(); ++r)
        if (t->valueAt(r, t->fieldIndex("tabela_mae")).toInt() == 0)
            esperado << t->valueAt(r, t->fieldIndex("id_tabela_pcp")).toLongLong();
    // A copy is sorted because only the content matters here, and the screen's own order stays
    // untouched. A programming added twice would make this list longer than the expected one.
    QList<qlonglong> vistos = screen->OPsSelecionadas;
    std::sort(vistos.begin(), vistos.end());
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(vistos, esperado);
    EXPECT_EQ(screen->LegendasLiberacao.size(), screen->OPsSelecionadas.size());
    EXPECT_EQ(listed(601, "selecionado").toInt(), 1);
    screen->b_DesmarcarTodos->click();
    EXPECT_TRUE(screen->OPsSelecionadas.isEmpty());
    EXPECT_TRUE(screen->LegendasLiberacao.isEmpty());
    EXPECT_EQ(listed(601, "selecionado").toInt(), 0);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(IndustrialGridTest, ShiftBoxesApplyToTickedRunningRowsOnly)
{
    openLine6();
    tick(602);
    tick(608);
    tick(604); // production ended yesterday
    // The click acts as a command on the ticked rows, not as an edit of the clicked one: 602 and
    // 608 change to 1, while 603 (unticked) and 604 (ticked but ended) stay at 0.
    clickCell(grid, recordOf(603), QStringLiteral("turno3")); // 603 is not ticked
    EXPECT_EQ(stored(603, "turno3"), "0") << "the clicked row keeps its value";
    EXPECT_EQ(listed(603, "turno3").toInt(), 0);
    for (qlonglong id : {602, 608}) {
        EXPECT_EQ(stored(id, "turno3"), "1") << id;
        EXPECT_EQ(listed(id, "turno3").toInt(), 1) << id;
        // "is distinct from" also counts nulls, so a result of 0 means no item is left with an
        // empty or different shift.
        EXPECT_EQ(scalar(QStringLiteral("select count(*)::text from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1 "
                                        "and turno3 is distinct from 1").arg(id)), "0") << "its items follow";
    }
    EXPECT_EQ(stored(604, "turno3"), "0") << "ended production keeps its shifts";
    // The new values must not linger in the listing as unsaved edits.
    EXPECT_FALSE(screen->MainTable->updatesPending());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(IndustrialGridTest, ShiftBoxWithNothingTickedChangesNothing)
{
    openLine6();
    clickCell(grid, recordOf(601), QStringLiteral("turno1"));
    EXPECT_EQ(stored(601, "turno1"), "1");
    EXPECT_EQ(listed(601, "turno1").toInt(), 1);
    // 601 is the one programming of the line with this shift on, so a count of 1 also shows that
    // no other row was switched on.
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.tabela_pcp where id_linha_producao = 6 and turno1 = 1"), "1");
}

TEST_F(IndustrialGridTest, ShiftColumnsFollowTheShiftTableAndRowsArePaintedByState)
{
    openLine6();
    // The demo plant works in three shifts.
    EXPECT_TRUE(grid->columnByField("turno1")->visible);
    EXPECT_TRUE(grid->columnByField("turno3")->visible);
    EXPECT_FALSE(grid->columnByField("turno4")->visible);
    EXPECT_EQ(grid->groupFields(), (QStringList{"id_tabela_pcp_mae", "processo"}));
    // Calls the drawing handler directly with a hand-made cell, so no pixels need reading. The
    // style starts empty, and an invalid foreground afterwards means the handler left the colour
    // alone.
    auto paint = [&](qlonglong id, int mae, bool selected) {
        widgets::GridCell cell;
        // The second argument separates mother orders (1) from programmings (0), whose ids are
        // looked up apart.
        locate(id, mae);
        cell.record = screen->MainTable->recNo();
        cell.column = grid->columnByField("descricao");
        cell.selected = selected;
        widgets::CellStyle style;
        grid->OnCustomDrawCell(cell, style);
        return style;
    };
    EXPECT_EQ(paint(2, 1, false).foreground, QColor(255, 143, 32)) << "mother order";
    EXPECT_EQ(paint(603, 0, false).foreground, QColor(128, 128, 128)) << "not released";
    EXPECT_FALSE(paint(601, 0, false).foreground.isValid()) << "released keeps the default";
    const widgets::CellStyle selecionada = paint(601, 0, true);
    EXPECT_EQ(selecionada.foreground, QColor(Qt::white));
    EXPECT_EQ(selecionada.background, QColor(10, 36, 106));
    // Ended programmings cannot take new shifts; mother orders cannot be ticked.
    EXPECT_FALSE(grid->OnCellEditable(recordOf(604), *grid->columnByField("turno1")));
    EXPECT_TRUE(grid->OnCellEditable(recordOf(601), *grid->columnByField("turno1")));
    locate(2, 1);
    EXPECT_FALSE(grid->OnCellEditable(screen->MainTable->recNo(), *grid->columnByField("selecionado")));

    tick(601);
    tick(603);
    screen->resize(1400, 700);
    settle();
    savePicture(screen, QStringLiteral("scheduling_industrializados"));
}

// A new period or base date is read on the next refresh (F9): typing it throws
// away neither the ticks nor the listing.
TEST_F(IndustrialGridTest, TypingAPeriodWaitsForTheRefresh)
{
    openLine6();
    tick(601);
    // Snapshot of the listing before typing; an equal list afterwards, order included, shows that
    // nothing was reloaded.
    const QList<qlonglong> listed = listedIds();
    auto type = [&](widgets::DateEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Leaving the edit finishes the typed date, so the checks that follow see a completed
        // entry rather than a half-typed one.
        grid->view()->setFocus();
        settle();
    };
    type(screen->edtDataInicio, "01012020");
    type(screen->edtDataFinal, "31122030");
    EXPECT_EQ(screen->OPsSelecionadas, QList<qlonglong>{601});
    EXPECT_EQ(listedIds(), listed);
    // The query still carries its opening start date, yesterday, although the edit already shows
    // 2020.
    EXPECT_EQ(screen->MainTable->param("data_inicio").toDateTime().date(), QDate::currentDate().addDays(-1));

    QTest::keyClick(grid->view(), Qt::Key_F9);
    settle();
    EXPECT_EQ(screen->MainTable->param("data_inicio").toDateTime().date(), QDate(2020, 1, 1));
    EXPECT_TRUE(screen->OPsSelecionadas.isEmpty()) << "a refresh starts new lists";
    // The typed period contains the earlier one, so the listing may grow but not shrink.
    EXPECT_GE(listedIds().size(), listed.size());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}
