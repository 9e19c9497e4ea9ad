#include "DbTest.h"
#include "TestCluster.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QDateTime>
#include <libpq-fe.h>

using db::Database;

class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, AdoptedConnectionIsNeverClosedByTheModule)
{
    {
        Database d;
        d.adopt(conn);
        EXPECT_EQ(d.exec("select 1").value(0, 0).toInt(), 1);
        d.disconnect();
        EXPECT_FALSE(d.connected());
        d.adopt(conn);
        d.dropHandle();
        d.adopt(conn);
    } // destroyed while holding the handle
    ASSERT_EQ(PQstatus(conn), CONNECTION_OK);
    PGresult* r = PQexec(conn, "select 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
}

TEST_F(DatabaseTest, OwnConnectionRunsAfterConnectAndFailsClearly)
{
    const auto env = TestCluster::environment();
    Database d;
    int afterConnect = 0;
    d.AfterConnect = [&] { ++afterConnect; };
    d.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                 "USER NAME=planejador", "password=" + TestCluster::demoPassword(), "LANGDRIVER=BLLT1PT0"});
    EXPECT_EQ(d.exec("select upper(session_user)").value(0, 0).toString(), "PLANEJADOR");
    EXPECT_EQ(afterConnect, 1);
    EXPECT_TRUE(d.ownsConnection());

    Database wrong;
    wrong.AfterConnect = [&] { ++afterConnect; };
    wrong.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                     "USER NAME=planejador", "password=errada"});
    EXPECT_THROW(wrong.exec("select 1"), db::DbError);
    EXPECT_EQ(afterConnect, 1);
}

TEST_F(DatabaseTest, TypedValuesRoundTrip)
{
    Database d;
    d.adopt(conn);
    const QDateTime when(QDate(2026, 12, 15), QTime(7, 30, 5));
    const QByteArray bytes("\x00\x01\xFFabc", 6);
    const db::Result r = d.exec(
        "select :nulo::text as nulo, :inteiro + 1 as inteiro, :real * 2 as real, :numtexto::numeric as numtexto,"
        " :texto as texto, :quando + interval '1 day' as quando, :bytes as bytes, :dia as dia",
        {{"nulo", QVariant()}, {"inteiro", 41}, {"real", 1.25}, {"numtexto", QString("10.0004")},
         {"texto", QString("O'Brien ção")}, {"quando", when}, {"bytes", bytes}, {"dia", QDate(2026, 1, 2)}});
    EXPECT_TRUE(r.value(0, "nulo").isNull());
    EXPECT_EQ(r.value(0, "inteiro").toLongLong(), 42);
    EXPECT_DOUBLE_EQ(r.value(0, "real").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.value(0, "numtexto").toDouble(), 10.0004);
    EXPECT_EQ(r.value(0, "texto").toString(), "O'Brien ção");
    EXPECT_EQ(r.value(0, "quando").toDateTime(), when.addDays(1));
    EXPECT_EQ(r.value(0, "bytes").toByteArray(), bytes);
    EXPECT_EQ(r.value(0, "dia").toDate(), QDate(2026, 1, 2));
}

TEST_F(DatabaseTest, WholeDoublesCompareAsKeys)
{
    Database d;
    d.adopt(conn);
    // A key read as a double still matches a bigint column.
    EXPECT_EQ(d.exec("select 1 where 7::bigint = :k", {{"k", 7.0}}).rowCount(), 1);
    EXPECT_EQ(d.exec("select 1 where 7.5::numeric = :k", {{"k", 7.5}}).rowCount(), 1);
}

TEST_F(DatabaseTest, TransactionsAndSavepoints)
{
    TestCluster::superuserExec(dbName, "create table public.tx (id int primary key); grant all on public.tx to public");
    Database d;
    d.adopt(conn);
    EXPECT_FALSE(d.inTransaction());
    d.startTransaction();
    EXPECT_TRUE(d.inTransaction());
    d.exec("insert into public.tx values (1)");
    EXPECT_THROW(d.withSavepoint([&] { d.exec("insert into public.tx values (1)"); }), db::DbError);
    d.exec("insert into public.tx values (2)"); // the transaction is still usable
    d.commit();
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(scalar("select count(*) from public.tx"), "2");

    d.startTransaction();
    d.exec("insert into public.tx values (3)");
    d.rollback();
    EXPECT_EQ(scalar("select count(*) from public.tx"), "2");
}

TEST_F(DatabaseTest, ErrorsCarryStateAndMessage)
{
    Database d;
    d.adopt(conn);
    try {
        d.exec("select * from tabela_que_nao_existe");
        FAIL();
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.sqlState(), "42P01");
        EXPECT_TRUE(e.message().contains("tabela_que_nao_existe"));
    }
}
