// Listing rows another session changed after they were read are never written
// over, and a mother order on the planner is never written as a programming.
#include "SchedulingFixture.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"
#include "widgets/WeekPlanner.h"

#include <QTabWidget>

namespace {
// Shared by programmings and mother orders, and used for a changed row as well as a removed one.
// The tests compare it with the whole error list, so a second message would also fail them.
const QString kAlterado = QStringLiteral("O registro foi alterado ou excluído por outro usuário.");

// Returns the query, not its result; callers pass it to scalar(). Turning the whole row into JSON
// lets one comparison notice a change in any column, including columns the test does not name.
QString rowJson(qlonglong id)
{
    return QStringLiteral("select to_jsonb(t)::text from vardo_pcp.tabela_pcp t where id_tabela_pcp = %1").arg(id);
}
} // namespace

// Works on two views of the same listing: the industrial grid for ticks and shift boxes, and the
// week planner for moves. Snapshots taken before an action are compared afterwards to show what
// was not written.
class ConcurrentWritesTest : public SchedulingTest {
protected:
    void openPlanner()
    {
        openScreen();
        chooseLine(1);
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        settle();
    }
    // Hides the fixture's method of the same name, so the qualified call is needed to avoid
    // recursion. It also renews grid, which would otherwise point into a deleted screen when a
    // test opens the screen more than once.
    void openIndustrial()
    {
        SchedulingTest::openIndustrial();
        grid = screen->cxGrid2DBBandedTableView1;
    }
    // Both conditions are needed: programmings carry the number of their mother order in the same
    // column, and only tabela_mae = 1 tells the mother order's own row. Gives -1 when it is not
    // listed. The record number may change when the listing is reread, so the tests ask again
    // after each move.
    int motherRecord(qlonglong id)
    {
        db::DataSet* t = screen->MainTable;
        for (int r = 0; r < t->recordCount(); ++r)
            if (t->valueAt(r, t->fieldIndex("id_tabela_pcp_mae")).toLongLong() == id && t->valueAt(r, t->fieldIndex("tabela_mae")).toInt() == 1)
                return r;
        return -1;
    }
    widgets::DBGrid* grid = nullptr;
};

TEST_F(ConcurrentWritesTest, TickingARowAnotherSessionChangedIsRefusedAndShowsTheStoredRow)
{
    struct Case {
        const char* who;
        const char* change;   // committed by the other session after the listing was read
        const char* column;   // what it changed
        const char* expected; // stored and listed afterwards
    };
    // Each change touches something different, and none of them is the tick itself. The refusal
    // must therefore come from any difference in the row, not from a conflict over the same
    // column.
    const Case cases[] = {
        {"terminal ends production", "situacao = 'C', data_encerramento = localtimestamp(0)", "situacao", "C"},
        {"planner renames it", "descricao = 'RENOMEADA POR OUTRO PLANEJADOR'", "descricao", "RENOMEADA POR OUTRO PLANEJADOR"},
        {"supervisor releases it", "liberado = 1", "liberado", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        openIndustrial();
        tick(601);
        byOtherSession(QStringLiteral("update vardo_pcp.tabela_pcp set %1 where id_tabela_pcp = 603").arg(QString::fromLatin1(c.change)));
        // Taken after the other session's change, so equality later means that the refused tick
        // wrote nothing at all.
        const QString depois = scalar(rowJson(603));
        errorsShown.clear();
        tick(603);
        ASSERT_EQ(errorsShown, QStringList{kAlterado});
        EXPECT_EQ(scalar(rowJson(603)), depois) << "the other session's change stays";
        EXPECT_EQ(listed(603, c.column).toString(), c.expected) << "the row is read again";
        EXPECT_EQ(listed(603, "selecionado").toInt(), 0);
        // A refused tick must leave neither a pending update nor an open edit, or the next write
        // of the listing would carry it along.
        EXPECT_FALSE(screen->MainTable->updatesPending());
        EXPECT_FALSE(screen->MainTable->isEditing());
        // The refreshed row is ticked like any other.
        errorsShown.clear();
        tick(603);
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
        EXPECT_EQ(listed(603, "selecionado").toInt(), 1);
        // The stored row is the same even though the tick has now succeeded: the tick shows in the
        // listing and not in this row.
        EXPECT_EQ(scalar(rowJson(603)), depois) << "a tick writes back only what was read";
        // The screen goes before the row is restored, and the pointer is cleared so that the next
        // round does not use the deleted object.
        delete screen;
        screen = nullptr;
        // Puts back every column that the cases change. Otherwise 603 would still be ended when
        // the renaming case starts.
        exec("update vardo_pcp.tabela_pcp set situacao = 'A', data_encerramento = null, liberado = 0, "
             "descricao = 'HAMBÚRGUER 56G - AMANHÃ' where id_tabela_pcp = 603");
    }
}

TEST_F(ConcurrentWritesTest, APlannerMoveOverAChangedRowIsRefusedAndKeepsTheOtherChange)
{
    openPlanner();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    // The column is remembered before the attempt, because a refused move must put the item back
    // exactly there.
    const int coluna = p->itemOfRecord(recordOf(102))->column;
    const QString data = stored(102, "data_programacao");
    // Quantity and state change but the date does not. The move is refused all the same, although
    // it would only have written the date.
    byOtherSession("update vardo_pcp.tabela_pcp set quantidade = 175.5, situacao = 'P' where id_tabela_pcp = 102");
    p->moveItem(recordOf(102), QDate::currentDate().addDays(4));
    ASSERT_EQ(errorsShown, QStringList{kAlterado});
    EXPECT_EQ(stored(102, "data_programacao"), data);
    EXPECT_EQ(stored(102, "quantidade"), "175.5");
    EXPECT_EQ(stored(102, "situacao"), "P");
    EXPECT_EQ(listed(102, "situacao").toString(), "P") << "the listing shows the stored row";
    EXPECT_DOUBLE_EQ(listed(102, "quantidade").toDouble(), 175.5);
    EXPECT_FALSE(screen->MainTable->updatesPending());
    // Asserted before the pointer is used on the next line: the reread listing has to contain the
    // item again.
    ASSERT_TRUE(p->itemOfRecord(recordOf(102)));
    EXPECT_EQ(p->itemOfRecord(recordOf(102))->column, coluna) << "the item goes back";

    // Moved again from the fresh listing, it goes where it is dropped and keeps the rest.
    errorsShown.clear();
    // The record is looked up again, as the refusal caused the listing to be read anew. This time
    // the row matches what is stored, so the same move goes through.
    p->moveItem(recordOf(102), QDate::currentDate().addDays(4));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    EXPECT_EQ(stored(102, "data_programacao::date"), QDate::currentDate().addDays(4).toString(Qt::ISODate));
    EXPECT_EQ(stored(102, "situacao"), "P");
    EXPECT_EQ(stored(102, "quantidade"), "175.5");
}

TEST_F(ConcurrentWritesTest, ShiftBoxesWriteEachTickedProgrammingUnderItsLockAndSkipOnesEndedMeanwhile)
{
    openIndustrial();
    tick(602);
    tick(608);
    // After the ticks: another planner renames 602, a terminal ends 608.
    byOtherSession("update vardo_pcp.tabela_pcp set descricao = 'HAMBÚRGUER 120G - RENOMEADA' where id_tabela_pcp = 602");
    byOtherSession("update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = localtimestamp(0) where id_tabela_pcp = 608");
    const QString encerrada = scalar(rowJson(608));
    // One click on 602's box applies to every ticked programming, so 608 is attempted too although
    // its own cell is not touched.
    clickCell(grid, recordOf(602), QStringLiteral("turno3"));
    // 602 was renamed as well, yet it causes no error: a shift write is not refused for a changed
    // description. The single message belongs to 608, which was ended.
    EXPECT_EQ(errorsShown, QStringList{kAlterado}) << "one programming was left as it was";
    EXPECT_EQ(stored(602, "turno3"), "1");
    EXPECT_EQ(stored(602, "descricao"), "HAMBÚRGUER 120G - RENOMEADA") << "only the shift was written";
    // The shift has to reach the items too. "is distinct from" also counts items whose shift is
    // null, which a plain <> would pass over.
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 602 and turno3 is distinct from 1"), "0");
    EXPECT_EQ(scalar(rowJson(608)), encerrada) << "ended meanwhile: untouched";
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 608 and turno3 = 1"), "0")
        << "nor its items";
    EXPECT_EQ(listed(608, "situacao_encerrado").toInt(), 1) << "the listing shows it ended";
    EXPECT_EQ(listed(602, "turno3").toInt(), 1);
    EXPECT_FALSE(screen->MainTable->updatesPending());
}

TEST_F(ConcurrentWritesTest, ShiftBoxesLeaveTheTickedRowsReadyForTheirNextWrite)
{
    openIndustrial();
    tick(602);
    tick(608);
    // The box clicked decides the value for all ticked rows: this click takes both from 0 to 1,
    // and the next one, on 608's box, takes both back to 0.
    clickCell(grid, recordOf(602), QStringLiteral("turno3"));
    clickCell(grid, recordOf(608), QStringLiteral("turno3"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    for (qlonglong id : {602, 608}) {
        EXPECT_EQ(stored(id, "turno3"), "0") << id << ": on and off again";
        EXPECT_EQ(listed(id, "turno3").toInt(), 0) << id;
        EXPECT_EQ(listed(id, "selecionado").toInt(), 1) << id << ": the ticks stay";
    }
    // If the listing still held the row as it was before the shift writes, this tick would be
    // refused as changed by someone else.
    tick(602); // a listing write after the shift writes
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
}

TEST_F(ConcurrentWritesTest, DraggingAMotherOrderMovesItsOwnDateAndNeverTheProgrammingOfTheSameNumber)
{
    // Mother orders and programmings are numbered apart: programming 4 and mother order 4 both exist.
    byOtherSession("insert into vardo_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao, "
                   "data_programacao, id_familia) values (4, 1, 'OP MÃE SEM OPS', 1, current_date + 1, 1)");
    byOtherSession("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao, "
                   "prioridade, id_familia, quantidade, situacao, origem, operacao) "
                   "values (4, 1, 1, current_date + 2, 'PROGRAMAÇÃO QUATRO', 90, 1, 40, 'A', 'P', 'P')");
    // Together with the destination there are three different dates: mother order on day 1 from
    // today, programming on day 2, drop on day 3. A write to the wrong table would show in either
    // row.
    const QString programacao = scalar(rowJson(4));
    openPlanner();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    const QDate destino = QDate::currentDate().addDays(3);
    p->moveItem(motherRecord(4), destino);
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    EXPECT_EQ(scalar("select data_programacao::date::text from vardo_pcp.tabela_pcp_mae where id_tabela_pcp_mae = 4"),
              destino.toString(Qt::ISODate));
    EXPECT_EQ(scalar(rowJson(4)), programacao) << "the programming numbered 4 is untouched";
    // Guards the next line, since motherRecord() gives -1 if the mother order has dropped out of
    // the listing.
    ASSERT_GE(motherRecord(4), 0);
    EXPECT_EQ(p->itemOfRecord(motherRecord(4))->column, p->columnOfDate(destino));
    // The dataset must stay on the moved mother order after the reread, not jump to the
    // programming with the same number.
    EXPECT_EQ(screen->MainTable->value("tabela_mae").toInt(), 1) << "the moved mother order stays current";
    EXPECT_EQ(screen->MainTable->value("id_tabela_pcp_mae").toLongLong(), 4);
}

TEST_F(ConcurrentWritesTest, AMotherOrderWithLinkedProgrammingsKeepsItsDateAndSaysWhy)
{
    // Gives a programming the number of mother order 1, so that a write aimed at the wrong table
    // would hit a real row and show in the snapshot.
    byOtherSession("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao, "
                   "prioridade, id_familia, quantidade, situacao, origem, operacao) "
                   "values (1, 1, 1, current_date + 2, 'PROGRAMAÇÃO UM', 90, 1, 40, 'A', 'P', 'P')");
    const QString programacao = scalar(rowJson(1));
    const QString mae = scalar("select to_jsonb(m)::text from vardo_pcp.tabela_pcp_mae m where id_tabela_pcp_mae = 1");
    openPlanner();
    widgets::WeekPlanner* p = screen->DBPlanner2;
    const int coluna = p->itemOfRecord(motherRecord(1))->column;
    p->moveItem(motherRecord(1), QDate::currentDate().addDays(5));
    ASSERT_EQ(errorsShown,
              QStringList{"A OP Mãe 1 possui OPs relacionadas: a data de programação não pode ser alterada."});
    EXPECT_EQ(scalar(rowJson(1)), programacao);
    EXPECT_EQ(scalar("select to_jsonb(m)::text from vardo_pcp.tabela_pcp_mae m where id_tabela_pcp_mae = 1"), mae);
    EXPECT_EQ(p->itemOfRecord(motherRecord(1))->column, coluna);

    // A mother order another planner moved or removed since the listing was read is refused too.
    byOtherSession("update vardo_pcp.tabela_pcp set id_tabela_pcp_mae = null where id_tabela_pcp_mae = 1");
    byOtherSession("update vardo_pcp.tabela_pcp_mae set data_programacao = current_date + 6 where id_tabela_pcp_mae = 1");
    errorsShown.clear();
    p->moveItem(motherRecord(1), QDate::currentDate().addDays(5));
    ASSERT_EQ(errorsShown, QStringList{kAlterado});
    // The date stays on day 6 from today, where the other planner put it, and does not become day
    // 5, where this move was dropped.
    EXPECT_EQ(scalar("select data_programacao::date::text from vardo_pcp.tabela_pcp_mae where id_tabela_pcp_mae = 1"),
              QDate::currentDate().addDays(6).toString(Qt::ISODate));
    EXPECT_EQ(scalar(rowJson(1)), programacao);
}

TEST_F(ConcurrentWritesTest, NoPathPostsAMotherOrderThroughTheProgrammingStatements)
{
    byOtherSession("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, descricao, "
                   "prioridade, id_familia, quantidade, situacao, origem, operacao) "
                   "values (1, 1, 1, current_date + 2, 'PROGRAMAÇÃO UM', 90, 1, 40, 'A', 'P', 'P')");
    const QString programacao = scalar(rowJson(1));
    openPlanner();
    db::DataSet* t = screen->MainTable;
    // Goes to the dataset directly, past the planner and its own handling of mother orders, so the
    // refusal has to come from posting itself.
    t->moveTo(motherRecord(1));
    t->edit();
    t->setValue("data_programacao", QDate::currentDate().addDays(9).startOfDay());
    t->setValue("quantidade", 999);
    try {
        t->post();
        // Reached only if post() returns normally, which would mean that the mother order was
        // accepted as a programming.
        ADD_FAILURE() << "a mother order was posted as a programming";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "A OP Mãe 1 não pode ser gravada como O.P.");
    }
    // Drops the refused edit. After that nothing may be left waiting that a later write could
    // send.
    t->cancel();
    EXPECT_FALSE(t->updatesPending());
    EXPECT_EQ(scalar(rowJson(1)), programacao);
}
