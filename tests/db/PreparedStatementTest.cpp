#include "DbTest.h"
#include "TestCluster.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/StatementCache.h"
#include "db/Transaction.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <stdexcept>
#include <libpq-fe.h>

using db::Database;

namespace {

// Runs of the session's prepared statements whose text contains `marker`.
int preparedRuns(PGconn* c, const char* marker)
{
    const QByteArray sql = QByteArray("select coalesce(sum(generic_plans + custom_plans), -1) from pg_prepared_statements"
                                      " where statement like '%") + marker + "%'";
    PGresult* r = PQexec(c, sql.constData());
    const int runs = PQresultStatus(r) == PGRES_TUPLES_OK ? atoi(PQgetvalue(r, 0, 0)) : -2;
    PQclear(r);
    return runs;
}

QString sqlState(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const db::DbError& e) {
        return e.sqlState();
    }
    return {};
}

} // namespace

class PreparedStatementTest : public DbTest {};

TEST_F(PreparedStatementTest, RepeatedOpensRunThePreparedStatement)
{
    Database d;
    d.adopt(conn);
    db::DataSet ds(&d);
    ds.setSql("select /*repetida*/ :n + 1 as v");
    for (int n = 1; n <= 4; ++n) {
        ds.setParam("n", n);
        ds.open();
        EXPECT_EQ(ds.asInteger("v"), n + 1);
        ds.close();
    }
    // The first run goes unprepared; the next three by name.
    EXPECT_EQ(preparedRuns(conn, "repetida"), 3);

    db::DataSet unprepared(&d);
    unprepared.plan = db::Plan::PerRun;
    unprepared.setSql("select /*sempreparo*/ 1");
    for (int i = 0; i < 3; ++i) {
        unprepared.open();
        unprepared.close();
    }
    EXPECT_EQ(preparedRuns(conn, "sempreparo"), -1);
}

TEST_F(PreparedStatementTest, GenericPlanForOneStatementLeavesTheSessionSettingAlone)
{
    // The host's own choice for its session.
    PQclear(PQexec(conn, "set plan_cache_mode = force_custom_plan"));
    Database d;
    d.adopt(conn);
    db::DataSet ds(&d);
    ds.plan = db::Plan::Generic;
    ds.setSql("select /*generica*/ count(*) as n from vardo_pcp.tabela_pcp where id_linha_producao = :linha");
    for (int i = 0; i < 4; ++i) {
        ds.setParam("linha", i);
        ds.open();
        ds.close();
    }
    PGresult* r = PQexec(conn, "select generic_plans, custom_plans, current_setting('plan_cache_mode')"
                               " from pg_prepared_statements where statement like '%generica%'");
    ASSERT_EQ(PQntuples(r), 1);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "3");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "0");
    EXPECT_STREQ(PQgetvalue(r, 0, 2), "force_custom_plan");
    PQclear(r);
    // The switches are the session's prepared statements too, run by name around
    // each of the three prepared runs.
    EXPECT_EQ(preparedRuns(conn, "pcp.plan_cache_mode"), 2 * 3);

    // The host drops every prepared statement: the next run prepares all three again.
    PQclear(PQexec(conn, "deallocate all"));
    ds.setParam("linha", 1);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.close();
    r = PQexec(conn, "select current_setting('plan_cache_mode')");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "force_custom_plan");
    PQclear(r);
    EXPECT_EQ(preparedRuns(conn, "generica"), 1);
    EXPECT_EQ(preparedRuns(conn, "pcp.plan_cache_mode"), 2);
}

TEST_F(PreparedStatementTest, NullAndTypedValuesAndMissingNames)
{
    Database d;
    d.adopt(conn);
    const QString sql = "select :v::text as v, :i + 1 as i, :q + interval '1 day' as q, :b as b";
    const QDateTime when(QDate(2026, 12, 15), QTime(7, 30, 5));
    const QByteArray bytes("\x00\x01\xFF", 3);
    // The same text with a NULL and then with values: other types, other statements.
    for (int run = 0; run < 3; ++run) {
        const db::Result none = d.execPrepared(sql, {{"v", QVariant()}, {"i", QVariant()}, {"q", when}, {"b", QVariant()}});
        EXPECT_TRUE(none.value(0, "v").isNull());
        EXPECT_TRUE(none.value(0, "i").isNull());
        const db::Result some = d.execPrepared(sql, {{"v", "ção"}, {"i", 41}, {"q", when}, {"b", bytes}});
        EXPECT_EQ(some.value(0, "v").toString(), "ção");
        EXPECT_EQ(some.value(0, "i").toLongLong(), 42);
        EXPECT_EQ(some.value(0, "q").toDateTime(), when.addDays(1));
        EXPECT_EQ(some.value(0, "b").toByteArray(), bytes);
    }
    EXPECT_EQ(sqlState([&] { d.execPrepared(sql, {{"v", 1}}); }), "07002");
    EXPECT_EQ(sqlState([&] { d.exec(sql, {{"v", 1}}); }), "07002");
}

TEST_F(PreparedStatementTest, ServerInvalidationIsSurvivedOutsideATransactionAndRaisedInside)
{
    TestCluster::superuserExec(dbName, "create table public.mudanca (a int); insert into public.mudanca values (1);"
                                       " grant all on public.mudanca to public");
    Database d;
    d.adopt(conn);
    const QString sql = "select * from public.mudanca";
    d.execPrepared(sql);
    d.execPrepared(sql);

    // Another session changes the columns under the prepared statement.
    TestCluster::superuserExec(dbName, "alter table public.mudanca add column b int default 7");
    const db::Result after = d.execPrepared(sql);
    ASSERT_EQ(after.columnCount(), 2);
    EXPECT_EQ(after.value(0, "b").toInt(), 7);

    // The statement dropped by the session's owner.
    PQclear(PQexec(conn, "deallocate all"));
    EXPECT_EQ(d.execPrepared(sql).columnCount(), 2);

    // Inside a transaction a retry would not be transparent: the error is raised and
    // the statement is prepared afresh once the transaction is over.
    TestCluster::superuserExec(dbName, "alter table public.mudanca add column c int default 8");
    {
        db::Transaction t(d);
        EXPECT_EQ(sqlState([&] { d.execPrepared(sql); }), "0A000");
    }
    EXPECT_FALSE(d.inTransaction());
    d.execPrepared(sql);
    const db::Result last = d.execPrepared(sql);
    ASSERT_EQ(last.columnCount(), 3);
    EXPECT_EQ(last.value(0, "c").toInt(), 8);
    EXPECT_GE(preparedRuns(conn, "mudanca"), 1);
}

// Work handed to a run is done while the server runs the statement, once, also
// when the run is retried; when it fails, its failure comes after the result and
// the session is ready for the next statement.
TEST_F(PreparedStatementTest, WorkHandedToARunIsDoneWhileTheServerRunsIt)
{
    Database d;
    d.adopt(conn);
    PQclear(PQexec(conn, "set statement_timeout = '20s'")); // a run that never overlaps fails, not hangs
    // The statement waits for a lock another session holds; the work sees it
    // waiting, then lets it go. Work run before the statement is sent, or after its
    // result, would never see it.
    PGconn* other = connectAs("planejador");
    const QByteArray waiting = "select count(*) from pg_stat_activity where wait_event_type = 'Lock'"
                               " and query like '%enquanto%' and pid = " + QByteArray::number(PQbackendPID(conn));
    auto seenWaitingThenReleased = [&] {
        bool seen = false;
        QElapsedTimer waited;
        waited.start();
        while (!seen && waited.elapsed() < 5000) {
            PGresult* r = PQexec(other, waiting.constData());
            seen = PQresultStatus(r) == PGRES_TUPLES_OK && atoi(PQgetvalue(r, 0, 0)) == 1;
            PQclear(r);
        }
        PQclear(PQexec(other, "select pg_advisory_unlock(4242)"));
        return seen;
    };
    const QString sql = "select /*enquanto*/ pg_advisory_xact_lock_shared(:chave) is null as livre, :n::int as n,"
                        " 1 / :um as um";
    auto params = [](int n, int key = 1, int one = 1) { return db::Params{{"n", n}, {"chave", key}, {"um", one}}; };
    int works = 0;
    d.execPrepared(sql, params(0), db::Plan::Auto, [&] { ++works; }); // the first run is not prepared
    EXPECT_EQ(works, 1);
    for (db::Plan plan : {db::Plan::Auto, db::Plan::Generic}) {
        SCOPED_TRACE(int(plan));
        PQclear(PQexec(other, "select pg_advisory_lock(4242)"));
        works = 0;
        bool seen = false;
        const db::Result r = d.execPrepared(sql, params(5, 4242), plan, [&] {
            ++works;
            seen = seenWaitingThenReleased();
        });
        EXPECT_EQ(works, 1);
        EXPECT_TRUE(seen);
        EXPECT_EQ(r.value(0, "n").toInt(), 5);

        // The work's failure, after the result; the statement's own failure first.
        EXPECT_THROW(d.execPrepared(sql, params(6), plan, [] { throw std::runtime_error("falhou"); }),
                     std::runtime_error);
        EXPECT_EQ(sqlState([&] { d.execPrepared(sql, params(6, 1, 0), plan, [] { throw std::runtime_error("falhou"); }); }),
                  "22012");
        // The connection is not the work's to use.
        EXPECT_EQ(sqlState([&] { d.execPrepared(sql, params(6), plan, [&] { d.exec("select 1"); }); }), "55000");
        EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
        EXPECT_EQ(d.exec("select current_setting('plan_cache_mode')").value(0, 0).toString(), "auto");
        EXPECT_EQ(d.execPrepared(sql, params(7), plan).value(0, "n").toInt(), 7);

        // Lost by the session, the statement is prepared again; the work runs once.
        PQclear(PQexec(conn, "deallocate all"));
        works = 0;
        EXPECT_EQ(d.execPrepared(sql, params(8), plan, [&] { ++works; }).value(0, "n").toInt(), 8);
        EXPECT_EQ(works, 1);
    }
}

TEST_F(PreparedStatementTest, StatementsBelongToTheirConnection)
{
    const auto env = TestCluster::environment();
    Database own;
    own.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                   "USER NAME=planejador", "password=" + TestCluster::demoPassword()});
    Database adopted;
    adopted.adopt(conn);
    const QString sql = "select /*isolada*/ 1";
    for (int i = 0; i < 3; ++i) {
        own.execPrepared(sql);
        adopted.execPrepared(sql);
    }
    EXPECT_EQ(preparedRuns(conn, "isolada"), 2);
    EXPECT_EQ(preparedRuns(own.handle(), "isolada"), 2);

    // One Database moved to another connection, or onto a new backend of the same
    // one, never takes a statement for prepared there: inside a transaction (where
    // nothing could be retried) the run still succeeds.
    PGconn* other = connectAs("planejador");
    adopted.adopt(other);
    {
        db::Transaction t(adopted);
        EXPECT_EQ(adopted.execPrepared(sql).value(0, 0).toInt(), 1);
        EXPECT_EQ(adopted.execPrepared(sql).value(0, 0).toInt(), 1);
        t.commit();
    }
    PQreset(own.handle());
    {
        db::Transaction t(own);
        EXPECT_EQ(own.execPrepared(sql).value(0, 0).toInt(), 1);
        t.commit();
    }
}

TEST(StatementCacheTest, KeepsTheMostRecentlyUsedAndReleasesTheRest)
{
    db::StatementCache cache(2);
    cache.follow(reinterpret_cast<PGconn*>(1), 100);
    cache.add("a").prepared = true;
    const QByteArray nameA = cache.find("a")->name;
    cache.add("b");
    ASSERT_NE(cache.find("a"), nullptr); // a is now the most recent
    cache.add("c");                      // b, never prepared, leaves without a name to release
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_TRUE(cache.takeReleased().isEmpty());
    cache.add("d");
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_EQ(cache.takeReleased(), QList<QByteArray>{nameA});
    EXPECT_NE(cache.find("c")->name, cache.find("d")->name);

    // Another backend behind the same handle: nothing of the old one is kept.
    cache.follow(reinterpret_cast<PGconn*>(1), 101);
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.find("c"), nullptr);
}
