/*
 * Exercises a data set against a real three-row table: opening, moving, editing, writing, events
 * and notifications. SetUp creates the rows, a statement with marker lines and the three SQL texts
 * used for writing. With cached updates a change goes through post, which only keeps it, then
 * applyUpdates, which writes it, then commitUpdates, which drops the old values. The tests check
 * the set itself and, through stored and scalar, what has reached the table.
 */
#include "DbTest.h"
#include "TestCluster.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <stdexcept>

using db::DataSet;

class DataSetTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TestCluster::superuserExec(dbName,
            "create table public.prod (id bigint primary key, nome varchar(40) not null unique, qtd numeric,"
            " data timestamp(0)); grant all on public.prod to public;"
            " insert into public.prod values (1,'ALCATRA',10.5,'2026-12-01'),(2,'CUPIM',null,null),(3,'FRALDA',3,null)");
        database.adopt(conn);
        ds.setSql("select id, nome, qtd, data\n  from public.prod\n/* Clausula WHERE */\n/* Clausula ORDER BY */\norder by id");
        ds.cachedUpdates = true;
        upd.insertSql = {"insert into public.prod (id, nome, qtd, data) values (:id, :nome, :qtd, :data)"};
        // :old_id carries the key as it was read, so the row is found even when the edit changes
        // id.
        upd.modifySql = {"update public.prod set id = :id, nome = :nome, qtd = :qtd, data = :data", "where id = :old_id"};
        upd.deleteSql = {"delete from public.prod where id = :old_id"};
        ds.updateObject = &upd;
    }
    // A null qtd becomes empty text, so row 2 reads as "CUPIM|" rather than a null result.
    QString stored(int id) { return scalar(QString("select nome || '|' || coalesce(qtd::text,'') from public.prod where id = %1").arg(id)); }

    db::Database database;
    // Declared after database because it takes its address, and so destroyed before it.
    DataSet ds{&database};
    db::UpdateSql upd;
};

TEST_F(DataSetTest, OpensWithTypedFieldsAndNavigates)
{
    ds.open();
    ASSERT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.field("ID").type, QMetaType::LongLong);
    EXPECT_EQ(ds.field("Qtd").type, QMetaType::Double);
    EXPECT_EQ(ds.field("data").type, QMetaType::QDateTime);
    EXPECT_EQ(ds.value("NOME").toString(), "ALCATRA");
    ds.next();
    EXPECT_TRUE(ds.isNull("qtd"));
    ds.last();
    EXPECT_TRUE(ds.eof());
    // A plain locate heeds case, so "cupim" misses CUPIM; the flags below allow another case and a
    // partial match.
    EXPECT_TRUE(ds.locate("nome", QString("cupim")) == false);
    EXPECT_TRUE(ds.locate("nome", {QString("cup")}, true, true));
    EXPECT_EQ(ds.asInteger("id"), 2);
    // The first next reaches FRALDA, the second passes the end: eof is set but the cursor stays on
    // the last row.
    ds.next();
    ds.next();
    EXPECT_TRUE(ds.eof());
    EXPECT_EQ(ds.asInteger("id"), 3);
}

// A reopen runs the statement as it stands now, however its lines were changed,
// and the caller's work handed to an open is done once, even on a set already open.
TEST_F(DataSetTest, EachOpenRunsTheStatementAsItStandsAndDoesTheCallersWork)
{
    int works = 0;
    auto work = [&] { ++works; };
    for (int round = 0; round < 3; ++round) { // the third run is prepared
        ds.close();
        ds.open(work);
    }
    EXPECT_EQ(ds.recordCount(), 3);
    // Three rounds give three calls, and this open on an already open set adds the fourth.
    ds.open(work);
    EXPECT_EQ(works, 4);

    ds.close();
    // One line is changed in place, without setSql, and the next open must still notice it.
    ds.sql.last() = "order by id desc";
    ds.open();
    EXPECT_EQ(ds.asInteger("id"), 3);
    ds.close();
    ds.sql = QStringList{"select id from public.prod where id < 3", "order by id desc"};
    ds.open();
    EXPECT_EQ(ds.asInteger("id"), 2);
    ds.close();
    ds.setSql("select id from public.prod order by id");
    ds.open();
    EXPECT_EQ(ds.asInteger("id"), 1);
}

TEST_F(DataSetTest, EditKeepsOldValuesUntilCommitted)
{
    ds.open();
    ds.edit();
    ds.setValue("qtd", 12);
    EXPECT_DOUBLE_EQ(ds.value("qtd").toDouble(), 12.0);
    EXPECT_DOUBLE_EQ(ds.oldValue("qtd").toDouble(), 10.5);
    ds.post();
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(stored(1), "ALCATRA|10.5"); // cached, not yet written
    ds.applyUpdates();
    EXPECT_EQ(stored(1), "ALCATRA|12");
    // 10.5 stays as the old value until commitUpdates, although the table already holds 12.
    EXPECT_DOUBLE_EQ(ds.oldValue("qtd").toDouble(), 10.5);
    ds.commitUpdates();
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_DOUBLE_EQ(ds.oldValue("qtd").toDouble(), 12.0);
}

TEST_F(DataSetTest, OldKeyLocatesTheRowWhenTheKeyChanges)
{
    ds.open();
    ds.edit();
    // The update sends :id = 10 with :old_id = 1; looking for the new key would match no row.
    ds.setValue("id", 10);
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(scalar("select count(*) from public.prod where id = 10"), "1");
    EXPECT_EQ(scalar("select count(*) from public.prod where id = 1"), "0");
}

TEST_F(DataSetTest, InsertAndDeleteApplyTogether)
{
    ds.open();
    ds.append();
    ds.setValue("id", 4);
    ds.setValue("nome", QString("PICANHA"));
    ds.post();
    ds.first();
    ds.remove();
    EXPECT_EQ(ds.recordCount(), 3);
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(stored(4), "PICANHA|");
    EXPECT_EQ(scalar("select count(*) from public.prod where id = 1"), "0");
}

TEST_F(DataSetTest, FailedApplyLeavesTheCacheIntactAndWritesNothing)
{
    ds.open();
    ds.append();
    ds.setValue("id", 5);
    ds.setValue("nome", QString("MAMINHA"));
    ds.post();
    ds.locate("id", 3);
    ds.edit();
    ds.setValue("nome", QString("ALCATRA")); // unique violation
    ds.post();
    // Row 5 could be inserted by itself, but row 3 clashes with ALCATRA in the unique nome, and
    // the batch counts as a whole.
    EXPECT_THROW(ds.applyUpdates(), db::DbError);
    EXPECT_TRUE(ds.updatesPending());
    EXPECT_EQ(scalar("select count(*) from public.prod"), "3"); // the insert was rolled back too
    // The apply began its own transaction and must end it when it fails.
    EXPECT_FALSE(database.inTransaction());
    // Mend the row and apply again: both changes arrive.
    ds.locate("id", 3);
    ds.edit();
    ds.setValue("nome", QString("FRALDINHA"));
    ds.post();
    ds.applyUpdates();
    ds.commitUpdates();
    EXPECT_EQ(stored(5), "MAMINHA|");
    EXPECT_EQ(stored(3), "FRALDINHA|3");
}

TEST_F(DataSetTest, FailedApplyInsideATransactionKeepsItUsable)
{
    ds.open();
    database.startTransaction();
    database.exec("insert into public.prod values (7, 'ACEM', 1, null)");
    ds.edit();
    ds.setValue("nome", QString("CUPIM"));
    ds.post();
    // Renaming ALCATRA to CUPIM breaks the unique constraint. PostgreSQL refuses further
    // statements in a transaction after an error until a rollback, so row 8 below goes in only if
    // the failed apply was rolled back on its own, without losing row 7.
    EXPECT_THROW(ds.applyUpdates(), db::DbError);
    database.exec("insert into public.prod values (8, 'PALETA', 1, null)");
    database.commit();
    EXPECT_EQ(scalar("select count(*) from public.prod where id in (7, 8)"), "2");
}

TEST_F(DataSetTest, CancelUpdatesRestoresEveryRow)
{
    ds.open();
    ds.edit();
    ds.setValue("nome", QString("X"));
    ds.post();
    ds.next();
    // With the edit above and the append below, cancelUpdates has to undo a modified, a deleted
    // and an inserted row.
    ds.remove();
    ds.append();
    ds.setValue("id", 9);
    ds.setValue("nome", QString("Y"));
    ds.post();
    ds.cancelUpdates();
    EXPECT_FALSE(ds.updatesPending());
    ASSERT_EQ(ds.recordCount(), 3);
    QStringList names;
    // Stepping onto the last row does not set eof; only the next after it does, so FRALDA is
    // collected too.
    for (ds.first(); !ds.eof(); ds.next())
        names << ds.value("nome").toString();
    EXPECT_EQ(names, QStringList({"ALCATRA", "CUPIM", "FRALDA"}));
}

TEST_F(DataSetTest, ModifyOfARowRemovedElsewhereIsReported)
{
    ds.open();
    // The set has already read row 1, so its update will match no row. SQL does not count that as
    // an error, so the throw has to come from a check of the affected rows.
    TestCluster::superuserExec(dbName, "delete from public.prod where id = 1");
    ds.edit();
    ds.setValue("qtd", 1);
    ds.post();
    EXPECT_THROW(ds.applyUpdates(), db::DbError);
    EXPECT_TRUE(ds.updatesPending());
}

TEST_F(DataSetTest, CancelOfAnInsertRemovesTheRow)
{
    ds.open();
    ds.moveTo(1);
    ds.insert();
    EXPECT_EQ(ds.recordCount(), 4);
    // insert puts the new row at the cursor's index, so recNo stays 1.
    EXPECT_EQ(ds.recNo(), 1);
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DataSetTest, EventsFireInOrderAndAFailingCheckKeepsTheEdit)
{
    QStringList log;
    ds.BeforeOpen = [&](DataSet&) { log << "BeforeOpen"; };
    ds.AfterOpen = [&](DataSet&) { log << "AfterOpen"; };
    ds.AfterScroll = [&](DataSet&) { log << "AfterScroll"; };
    ds.BeforeInsert = [&](DataSet&) { log << "BeforeInsert"; };
    ds.OnNewRecord = [&](DataSet& d) { log << "OnNewRecord"; d.setValue("qtd", 1); };
    ds.AfterInsert = [&](DataSet&) { log << "AfterInsert"; };
    ds.BeforePost = [&](DataSet& d) {
        log << "BeforePost";
        // The first post finds nome null and aborts; the second, after nome is set, goes through.
        // That is why BeforePost is logged twice and AfterPost once.
        if (d.isNull("nome"))
            throw Abort();
    };
    ds.AfterPost = [&](DataSet&) { log << "AfterPost"; };
    ds.open();
    ds.append();
    EXPECT_THROW(ds.post(), Abort);
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    EXPECT_DOUBLE_EQ(ds.value("qtd").toDouble(), 1.0);
    ds.setValue("id", 6);
    ds.setValue("nome", QString("LAGARTO"));
    ds.post();
    EXPECT_EQ(log, QStringList({"BeforeOpen", "AfterOpen", "AfterScroll", "BeforeInsert", "OnNewRecord",
                                "AfterInsert", "AfterScroll", "BeforePost", "BeforePost", "AfterPost"}));
}

TEST_F(DataSetTest, CalculatedFieldsAndSettingsSurviveReopen)
{
    ds.addCalculatedField("nome_qtd", QMetaType::QString);
    ds.OnCalcFields = [](DataSet& d) { d.setValue("nome_qtd", d.value("nome").toString() + "/" + d.asString("qtd")); };
    ds.open();
    ds.setDisplayFormat("qtd", ",0.000");
    // asString gives the plain 10.5, not the "10,500" of the display format set just above.
    EXPECT_EQ(ds.value("nome_qtd").toString(), "ALCATRA/10.5");
    ds.close();
    ds.params["x"] = 1;
    ds.open();
    EXPECT_EQ(ds.field("qtd").displayFormat, ",0.000");
    ds.last();
    EXPECT_EQ(ds.value("nome_qtd").toString(), "FRALDA/3");
}

TEST_F(DataSetTest, FieldsAreFoundWhereTheyAreAfterAReopenWithOtherColumns)
{
    ds.addCalculatedField("rotulo", QMetaType::QString);
    ds.OnCalcFields = [](DataSet& d) { d.setValue("rotulo", "#" + d.asString("id")); };
    ds.open();
    EXPECT_EQ(ds.fieldIndex("NOME"), 1);
    // Calculated fields follow the four columns of the statement, so rotulo is at 4 here and at 2
    // once only nome and id are read.
    EXPECT_EQ(ds.fieldIndex("rotulo"), 4);
    ds.close();
    ds.setSql("select nome, id from public.prod order by id");
    ds.open();
    EXPECT_EQ(ds.fieldIndex("NOME"), 0);
    EXPECT_EQ(ds.fieldIndex("qtd"), -1);
    EXPECT_EQ(ds.fieldIndex("rotulo"), 2);
    EXPECT_EQ(ds.value("nome").toString(), "ALCATRA");
    EXPECT_EQ(ds.value("rotulo").toString(), "#1");
    ds.close();
    ds.setSql("select id, nome, qtd, data from public.prod order by id");
    ds.open();
    EXPECT_EQ(ds.fieldIndex("nome"), 1);
    EXPECT_EQ(ds.fieldIndex("QTD"), 2);
    // The same columns again keep their settings; a column of another type under
    // the same name takes the new type.
    ds.setDisplayFormat("qtd", ",0.000");
    ds.setDisplayFormat("peso", ",0.0"); // a name the statement does not return
    ds.close();
    ds.open();
    EXPECT_EQ(ds.field("qtd").displayFormat, ",0.000");
    EXPECT_EQ(ds.findField("peso"), nullptr);
    // Four columns and rotulo make five: the format set for peso adds no field.
    EXPECT_EQ(ds.fields().size(), 5);
    EXPECT_EQ(ds.field("qtd").type, QMetaType::Double);
    ds.close();
    ds.setSql("select id, nome, qtd::text as qtd, data from public.prod order by id");
    ds.open();
    EXPECT_EQ(ds.field("qtd").type, QMetaType::QString);
    // The text type replaces Double, yet the format set by name stays.
    EXPECT_EQ(ds.field("qtd").displayFormat, ",0.000");
    EXPECT_EQ(ds.value("rotulo").toString(), "#1");
}

// A listing closed and read again inside a ControlsDisabled scope tells its views
// and controls once, at the end, with the state it ends in.
TEST_F(DataSetTest, DisabledControlsAreToldOnceWhenTheScopeEnds)
{
    ds.open();
    int resets = 0, states = 0, currents = 0;
    QObject::connect(&ds, &DataSet::reset, [&] { ++resets; });
    QObject::connect(&ds, &DataSet::stateChanged, [&] { ++states; });
    QObject::connect(&ds, &DataSet::currentChanged, [&] { ++currents; });
    {
        const db::ControlsDisabled quiet(ds);
        ds.close();
        ds.open();
        ds.edit();
        EXPECT_EQ(resets + states + currents, 0);
    }
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(currents, 1);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    ds.cancel();
    EXPECT_EQ(states, 2);
    {
        const db::ControlsDisabled quiet(ds);
        ds.next();
    }
    EXPECT_EQ(states, 2) << "no change of state, nothing to tell";
}

TEST_F(DataSetTest, AViewFailingWhenToldReachesTheCallerUnlessAnotherFailureLeavesTheScope)
{
    ds.open();
    QObject::connect(&ds, &DataSet::reset, [] { throw std::runtime_error("view"); });
    // The reset goes out as the scope closes, so the view's exception leaves from the destructor
    // of quiet and must reach the caller.
    EXPECT_THROW(
        {
            const db::ControlsDisabled quiet(ds);
            ds.next();
        },
        std::runtime_error);
    EXPECT_FALSE(ds.controlsDisabled());
    // Here the reset would go out while logic_error unwinds; a second exception leaving a
    // destructor then ends the process, so the view's failure must give way.
    EXPECT_THROW(
        {
            const db::ControlsDisabled quiet(ds);
            throw std::logic_error("operation");
        },
        std::logic_error);
    EXPECT_FALSE(ds.controlsDisabled());
}

TEST_F(DataSetTest, ParametersPersistAcrossReopenAndSqlLinesCanBeRewritten)
{
    // The replaced entry holds two lines, which keeps the marker in the statement for a later
    // rewrite.
    ds.sql.replace(ds.sql.indexOf("/* Clausula WHERE */"), "where qtd > :minimo\n/* Clausula WHERE */");
    ds.setParam("MINIMO", 5);
    ds.open();
    // Only 10.5 exceeds 5; 3 does not, and comparing null gives no match.
    EXPECT_EQ(ds.recordCount(), 1);
    TestCluster::superuserExec(dbName, "update public.prod set qtd = 50 where id = 3");
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST_F(DataSetTest, WithoutCachedUpdatesPostWritesAtOnceAndFailureKeepsEditState)
{
    ds.cachedUpdates = false;
    ds.open();
    ds.edit();
    ds.setValue("nome", QString("CUPIM"));
    // post writes straight to the table here, so the unique clash surfaces at once.
    EXPECT_THROW(ds.post(), db::DbError);
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    // The typed value stays in the row, so it can be corrected and posted again.
    EXPECT_EQ(ds.value("nome").toString(), "CUPIM");
    ds.setValue("nome", QString("COXAO MOLE"));
    ds.post();
    EXPECT_EQ(stored(1), "COXAO MOLE|10.5");
    EXPECT_FALSE(ds.updatesPending());
}
