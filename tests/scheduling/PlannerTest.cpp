#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DateEdit.h"
#include "widgets/WeekPlanner.h"
#include "TestCluster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>


// The start is the Monday on or before the first day of last month. With 15 March 2026 as today,
// that first day is Sunday 1 February, so the planner starts on Monday 26 January, and 26 January
// plus 7 days is 2 February, just past it.
TEST_F(SchedulingTest, PlannerStartsOnTheMondayBeforeLastMonthAndShowsTheBaseDate)
{
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    const QDate hoje = QDate::currentDate();
    // The day is set to 1 before the month is taken off, so a 31st is not cut down to a shorter
    // month's end. In January this gives 1 December of the year before.
    const QDate primeiro = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    EXPECT_EQ(p->startDate().dayOfWeek(), Qt::Monday);
    EXPECT_LE(p->startDate(), primeiro);
    EXPECT_GT(p->startDate().addDays(7), primeiro);
    // 84 days are twelve whole weeks. Today can be at most 67 days after the start (6 back to the
    // Monday, then 61 from 1 July to 31 August), so its column is within the range.
    EXPECT_EQ(p->dayCount(), 84);
    EXPECT_EQ(p->positions(), 100);
    EXPECT_EQ(p->dateOfColumn(p->firstVisibleColumn()), hoje) << "the base date's column comes first";
    // Each base date a few days around the turn of a month lands on its own column.
    for (const QDate base : {QDate(2026, 3, 1), QDate(2026, 3, 2), QDate(2025, 6, 30), QDate(2026, 11, 4), QDate(2026, 1, 31)}) {
        // The dates lie further apart than one range of 84 days, so the range itself has to move
        // for the first visible column to reach them.
        screen->cxDatePeriodo->setDate(base);
        screen->ReposicionarCalendario();
        EXPECT_EQ(p->dateOfColumn(p->firstVisibleColumn()), base) << base.toString().toStdString();
    }
}

TEST_F(SchedulingTest, PlannerItemsTakeTheColoursOfTheirState)
{
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set liberado = 1, situacao = 'P' where id_tabela_pcp = 105"));
    // Without a value the programming is not released, as with 0.
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set liberado = null where id_tabela_pcp = 102"));
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    // Makes the record current and takes the item with the same record number. A missing item
    // fails the expectation but still returns a default style, so the remaining states are checked
    // without following a null pointer.
    auto style = [&](qlonglong id, int mae = 0) {
        locate(id, mae);
        const auto* item = p->itemOfRecord(screen->MainTable->recNo());
        EXPECT_TRUE(item) << id;
        return item ? item->style : widgets::PlannerItemStyle{};
    };
    const widgets::PlannerItemStyle mae = style(1, 1);
    EXPECT_EQ(mae.fontColor, QColor(255, 143, 32));
    EXPECT_TRUE(mae.bold);
    const widgets::PlannerItemStyle processado = style(101); // released, gross requirement processed, active
    EXPECT_EQ(processado.color, QColor(207, 251, 200));
    EXPECT_FALSE(processado.bold);
    EXPECT_EQ(processado.fontColor, QColor(Qt::blue));
    const widgets::PlannerItemStyle fechada = style(104); // released, closed
    EXPECT_EQ(fechada.color, QColor(255, 255, 128));
    EXPECT_TRUE(fechada.bold);
    EXPECT_EQ(fechada.fontColor, QColor(Qt::darkGreen));
    EXPECT_EQ(style(103).fontColor, QColor(Qt::black)); // ended, not closed
    EXPECT_EQ(style(105).fontColor, QColor(Qt::red));   // paused
    const widgets::PlannerItemStyle naoLiberada = style(102);
    EXPECT_EQ(naoLiberada.fontColor, QColor(Qt::gray));
    EXPECT_TRUE(naoLiberada.bold);
    EXPECT_EQ(naoLiberada.fontSize, 7);

    screen->resize(1500, 820);
    // Starting three days before today brings items of the last days into the picture as well.
    p->setFirstVisibleColumn(p->columnOfDate(QDate::currentDate().addDays(-3)));
    settle();
    savePicture(screen, QStringLiteral("scheduling_programadas"));
    EXPECT_TRUE(QFile::exists(QStringLiteral(PCP_TEST_PICTURES "/scheduling_programadas.png")));
}

// A drag must write data_programacao and nothing else, without a separate save. The row is
// therefore compared as JSON before and after, with that one column removed.
TEST_F(SchedulingTest, MovingAPlannerItemChangesOnlyItsDateAndIsStoredAtOnce)
{
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    // Removing the key from the JSON of the whole row covers the other columns without naming
    // them, so a column added to the table later is compared too.
    const QString linha = QStringLiteral("select (to_jsonb(t) - 'data_programacao')::text from vardo_pcp.tabela_pcp t where id_tabela_pcp = 101");
    const QString antes = scalar(linha);
    const QDate destino = QDate::currentDate().addDays(3);
    widgets::WeekPlanner* p = screen->DBPlanner2;
    // 101 works in the first shift: a move must not touch that.
    ASSERT_EQ(stored(101, "turno1"), "1");
    const int record = recordOf(101);
    const auto* item = p->itemOfRecord(record);
    ASSERT_TRUE(item);
    // Drag the item with the mouse to the day three columns on.
    p->setFirstVisibleColumn(item->column);
    settle();
    // The item is fetched again after scrolling and settling, so that its position does not come
    // from a pointer taken before.
    item = p->itemOfRecord(record);
    const QPoint from = p->itemRect(*item).center();
    // One day is one column wide, so three days are three times columnWidth to the right. The
    // distance is counted from today, which reaches destino only because 101 is scheduled for
    // today.
    const QPoint to = from + QPoint((destino.toJulianDay() - QDate::currentDate().toJulianDay()) * widgets::WeekPlanner::columnWidth, 0);
    QTest::mousePress(p->viewport(), Qt::LeftButton, {}, from);
    // The move event is built by hand with the left button among the held buttons, so that the
    // planner sees a drag between press and release.
    QMouseEvent move(QEvent::MouseMove, to, p->viewport()->mapToGlobal(to), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(p->viewport(), &move);
    QTest::mouseRelease(p->viewport(), Qt::LeftButton, {}, to);
    settle();
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    EXPECT_EQ(stored(101, "data_programacao::date"), destino.toString(Qt::ISODate));
    EXPECT_EQ(scalar(linha), antes) << "nothing else changed";
    EXPECT_FALSE(screen->MainTable->updatesPending());
    // The record number is looked up again because a changed date may give the row another place
    // in the listing.
    const int depois = recordOf(101);
    ASSERT_TRUE(p->itemOfRecord(depois));
    EXPECT_EQ(p->itemOfRecord(depois)->column, p->columnOfDate(destino));
}

// When the update fails in the database, the user sees the message once and both the row and the
// planner item keep the old date.
TEST_F(SchedulingTest, APlannerMoveTheDatabaseRefusesLeavesTheItemWhereItWas)
{
    // The trigger refuses today plus five, whatever weekday that is, and lets other dates through.
    // The message it raises is looked for in the error shown.
    TestCluster::superuserExec(dbName, QStringLiteral(
        "create function vardo_pcp.recusa_domingo() returns trigger language plpgsql as $$ begin "
        "if new.data_programacao::date = current_date + 5 then raise exception 'Dia sem produção'; end if; return new; end $$; "
        "create trigger recusa_domingo before update on vardo_pcp.tabela_pcp for each row execute function vardo_pcp.recusa_domingo()"));
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    const int record = recordOf(102);
    const int coluna = p->itemOfRecord(record)->column;
    // moveItem is called directly, without the mouse. The database error arrives in errorsShown
    // and does not leave this call as an exception.
    p->moveItem(record, QDate::currentDate().addDays(5));
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_TRUE(errorsShown[0].contains("Dia sem produção")) << errorsShown[0].toStdString();
    EXPECT_EQ(stored(102, "data_programacao::date"), QDate::currentDate().addDays(1).toString(Qt::ISODate));
    // Neither a pending update nor an open edit may remain, or the refused date would be sent
    // again with the next save.
    EXPECT_FALSE(screen->MainTable->updatesPending());
    EXPECT_FALSE(screen->MainTable->isEditing());
    ASSERT_TRUE(p->itemOfRecord(recordOf(102)));
    EXPECT_EQ(p->itemOfRecord(recordOf(102))->column, coluna);
}

TEST_F(SchedulingTest, DoubleClickOnAPlannerItemAltersItsProgramming)
{
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    const auto* item = p->itemOfRecord(recordOf(102));
    ASSERT_TRUE(item);
    p->setFirstVisibleColumn(item->column);
    settle();
    item = p->itemOfRecord(recordOf(102));
    QString editada;
    // Browse and the empty string are what remains if no form opens, so both expectations below
    // fail in that case.
    db::DataSet::State estado = db::DataSet::State::Browse;
    // The handler is set before the double click because the click returns only after the form has
    // closed. Record and state are read inside it, while the edit is still open; closing the form
    // ends the edit.
    whenModal([&](QWidget* form) {
        editada = screen->MainTable->asString("id_tabela_pcp");
        estado = screen->MainTable->state();
        form->close();
    }, screen);
    QTest::mouseDClick(p->viewport(), Qt::LeftButton, {}, p->itemRect(*item).center());
    EXPECT_EQ(editada, "102");
    EXPECT_EQ(estado, db::DataSet::State::Edit);
    EXPECT_FALSE(screen->MainTable->isEditing());
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}
