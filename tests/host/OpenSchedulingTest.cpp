/*
 * Tests how the scheduling screen opens, modal and non-modal, and the comparison of local and
 * server clocks that can stop a modal opening. Library::localClock is a replaceable function, so a
 * test can shift local time without touching the machine. F_ProgramacaoOrdemProducao points at the
 * screen opened last, and several tests check that it is right after a refusal, a failure or an
 * exit.
 */
#include "DbTest.h"
#include "ScriptedDialogs.h"
#include "db/Database.h"
#include "host/Library.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <libpq-fe.h>

TEST(ServerClock, DifferenceOfExactlyAnEighthOfADayIsAccepted)
{
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0));
    struct Case { qint64 localOffsetMs; bool tooFar; };
    // 24 h / 8 = 3 h, or 10,800,000 ms, and the limit itself is still accepted. Against a server
    // time of 12:00, local times of 15:00:00 and 09:00:00 pass, while 15:00:01 and 08:59:59 do
    // not.
    const qint64 eighth = 3 * 3600 * 1000;
    for (const Case c : {Case{0, false}, Case{eighth, false}, Case{-eighth, false}, Case{eighth + 1000, true},
                         Case{-eighth - 1000, true}})
        EXPECT_EQ(Library::clocksTooFarApart(server, server.addMSecs(c.localOffsetMs)), c.tooFar) << c.localOffsetMs;
}

class OpenSchedulingTest : public ModuleTest {
protected:
    void TearDown() override
    {
        Library::localClock = [] { return QDateTime::currentDateTime(); };
        // Screens own windows of their own (record forms): pick the screens first, then delete them.
        QList<QPointer<QWidget>> screens;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TF_ProgramacaoOrdemProducao*>(w))
                screens << w;
        // A screen that went down with another leaves a null pointer here, and deleting null does
        // nothing.
        for (const QPointer<QWidget>& w : screens)
            delete w.data();
        ModuleTest::TearDown();
    }
};

TEST_F(OpenSchedulingTest, ModalOpeningWarnsWhenTheClocksDisagree)
{
    ScriptedDialogs dialogs;
    // Four hours is beyond the limit of three. Nothing in this test closes a screen, so the call
    // can return only because the modal loop is never entered.
    Library::localClock = [] { return QDateTime::currentDateTime().addSecs(4 * 3600); };
    Library::openScheduling(true);
    ASSERT_EQ(dialogs.texts(), QStringList({"Data/hora do servidor é muito diferente do computador local."}));
    EXPECT_EQ(dialogs.shown.first().icon, Dialogs::Icon::Warning);
    EXPECT_EQ(F_ProgramacaoOrdemProducao, nullptr);
}

TEST_F(OpenSchedulingTest, ModalOpeningShowsTheScreenUntilItIsClosed)
{
    ScriptedDialogs dialogs;
    QPointer<QWidget> seen;
    // Queued before the blocking call and run by its modal loop; closing the screen there is what
    // lets openScheduling() return.
    QTimer::singleShot(0, [&] {
        seen = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : F_ProgramacaoOrdemProducao;
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->windowTitle(), "Programação de Produção");
        EXPECT_TRUE(seen->isVisible());
        seen->close();
    });
    Library::openScheduling(true);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(seen.isNull()); // destroyed at the end of the call
}

TEST_F(OpenSchedulingTest, NonModalOpeningsKeepEveryScreenAndPointAtTheLast)
{
    // Ten hours would be refused in a modal opening, yet both non-modal ones go through.
    Library::localClock = [] { return QDateTime::currentDateTime().addSecs(-10 * 3600); }; // not compared
    Library::openScheduling(false);
    QPointer<TF_ProgramacaoOrdemProducao> first = F_ProgramacaoOrdemProducao;
    Library::openScheduling(false);
    ASSERT_TRUE(first);
    EXPECT_NE(F_ProgramacaoOrdemProducao, first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(F_ProgramacaoOrdemProducao->isVisible());
    // The screens' code leaves with the module: LibExit closes them, never the host's connection.
    Library::exit();
    EXPECT_FALSE(first);
    EXPECT_EQ(F_ProgramacaoOrdemProducao, nullptr);
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
    // The exit came in mid-test, so the module is brought up again before the fixture's teardown
    // runs.
    Library::initialise();
}

namespace {
int screensAlive()
{
    int n = 0;
    // allWidgets() includes hidden widgets, so a screen that was built but never shown is counted
    // as well.
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<TF_ProgramacaoOrdemProducao*>(w) != nullptr;
    return n;
}
} // namespace

TEST_F(OpenSchedulingTest, AFailingServerClockLeavesNoScreenBehind)
{
    // This screen is the baseline: after each failure it must be the only one alive and still the
    // current one.
    Library::openScheduling(false);
    QPointer<TF_ProgramacaoOrdemProducao> first = F_ProgramacaoOrdemProducao;
    for (const bool modal : {true, false}) {
        // The session is in a failed transaction: the server-time query is refused.
        PQclear(PQexec(conn, "begin"));
        // The division by zero aborts the transaction, and PostgreSQL refuses further queries
        // until the rollback below, which also readies the session for the next round.
        PQclear(PQexec(conn, "select 1/0"));
        EXPECT_ANY_THROW(Library::openScheduling(modal)) << modal;
        PQclear(PQexec(conn, "rollback"));
        EXPECT_EQ(screensAlive(), 1) << modal;
        EXPECT_EQ(F_ProgramacaoOrdemProducao, first.data()) << "the previous screen stays the current one";
    }
}
