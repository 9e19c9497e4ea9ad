/*
 * Runs the database layer against a live PostgreSQL server and checks connection ownership, the
 * round trip of typed values, and the behaviour of transactions and errors. Most tests lend the
 * fixture's `conn` to a local Database with adopt(), run SQL with named parameters through exec()
 * and read cells from the Result; two log in with parameters of their own instead. Tables are
 * created through a superuser call, and scalar() reads committed state from outside the session
 * under test. Expected values hold under either decimal separator, since the process locale may
 * vary between runs.
 */
#include "DbTest.h"
#include "TestCluster.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PgValue.h"
#include "db/Transaction.h"

#include <clocale>
#include <cmath>

#include <QDateTime>
#include <libpq-fe.h>

using db::Database;

class DatabaseTest : public DbTest {};

TEST_F(DatabaseTest, AdoptedConnectionIsNeverClosedByTheModule)
{
    {
        // The three ways of letting go of an adopted handle are tried in turn: disconnect(),
        // dropHandle() and the destructor. Each needs a fresh adopt() because the one before left
        // the Database without a connection.
        Database d;
        d.adopt(conn);
        EXPECT_EQ(d.exec("select 1").value(0, 0).toInt(), 1);
        d.disconnect();
        EXPECT_FALSE(d.connected());
        d.adopt(conn);
        d.dropHandle();
        d.adopt(conn);
    } // destroyed while holding the handle
    // PQstatus only reports what the client side last knew, so a query follows to prove that the
    // server session still answers.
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
    // LANGDRIVER is not a libpq option, and libpq refuses a connection string with unknown
    // keywords, so the login works only if that entry is kept out of it.
    d.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                 "USER NAME=planejador", "password=" + TestCluster::demoPassword(), "LANGDRIVER=BLLT1PT0"});
    // No connect call comes first: exec() opens the session from the parameters, and AfterConnect
    // must have run once by the time it returns.
    EXPECT_EQ(d.exec("select upper(session_user)").value(0, 0).toString(), "PLANEJADOR");
    EXPECT_EQ(afterConnect, 1);
    EXPECT_TRUE(d.ownsConnection());

    Database wrong;
    wrong.AfterConnect = [&] { ++afterConnect; };
    wrong.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                     "USER NAME=planejador", "password=errada"});
    EXPECT_THROW(wrong.exec("select 1"), db::DbError);
    // Both hooks add to the same counter, so a count still at 1 shows that a failed login does not
    // reach AfterConnect.
    EXPECT_EQ(afterConnect, 1);
}

TEST_F(DatabaseTest, SecondSessionTakesEveryOptionOfTheFirst)
{
    const auto env = TestCluster::environment();
    Database first;
    first.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                     "USER NAME=planejador", "password=" + TestCluster::demoPassword(), "sslmode=disable",
                     "connect_timeout=7", "keepalives_idle=33", "target_session_attrs=read-write"});
    // The list is asked for before `first` has connected, so it comes from the parameters alone.
    // Names come back in libpq's spelling: "USER NAME=planejador" turns into "user=planejador".
    const QStringList same = first.sameLoginParams(QStringLiteral("segunda"));
    for (const char* option : {"sslmode=disable", "connect_timeout=7", "keepalives_idle=33",
                               "target_session_attrs=read-write", "user=planejador", "application_name=segunda"})
        EXPECT_TRUE(same.contains(QLatin1String(option))) << option << " in " << same.join(' ').toStdString();

    Database second;
    second.setParams(same);
    EXPECT_EQ(second.exec("select current_setting('application_name'), upper(session_user)").value(0, 1).toString(),
              "PLANEJADOR");
    // application_name is one of the settings the server reports to the client, so this is the
    // name the session really runs under.
    EXPECT_STREQ(PQparameterStatus(second.handle(), "application_name"), "segunda");
}

TEST_F(DatabaseTest, TypedValuesRoundTrip)
{
    Database d;
    d.adopt(conn);
    const QDateTime when(QDate(2026, 12, 15), QTime(7, 30, 5));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. The literal is split after \xFF because the hex escape would otherwise take in the
    // letters "abc" as further digits.
    const QByteArray bytes("\x00\x01\xFF" "abc", 6);
    // The cast on :nulo gives the NULL a type on the server. :numtexto is bound as text and turned
    // into a number there, so its point must arrive unchanged by the locale.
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

// Dates and times bound as parameters reach the server as the same instant, to
// the millisecond, small years included.
TEST_F(DatabaseTest, BoundDatesReachTheServerAsTheyAre)
{
    Database d;
    d.adopt(conn);
    // The server writes years with four digits, so year 45 must show as 0045 and not as 1945. It
    // prints a fraction only when there is one: 9 ms gives .009, midnight gives none.
    const struct {
        QVariant value;
        const char* serverText;
    } cases[] = {
        {QDateTime(QDate(2026, 12, 15), QTime(7, 30, 5, 9)), "2026-12-15 07:30:05.009"},
        {QDateTime(QDate(2026, 1, 2), QTime(0, 0)), "2026-01-02 00:00:00"},
        {QDateTime(QDate(999, 3, 4), QTime(23, 59, 59, 999)), "0999-03-04 23:59:59.999"},
        {QDate(2026, 2, 28), "2026-02-28"},
        {QDate(45, 6, 7), "0045-06-07"},
    };
    for (const auto& c : cases) {
        // The same parameter is used twice: as text it shows what the server understood, and as a
        // value it shows that the trip back restores the original.
        const db::Result r = d.exec("select :v::text as texto, :v as valor", {{"v", c.value}});
        EXPECT_EQ(r.value(0, "texto").toString(), QString::fromLatin1(c.serverText));
        EXPECT_EQ(r.value(0, "valor"), c.value) << c.serverText;
    }
}

// Listings repeat the same instants in many rows: each read keeps its time of day
// to the millisecond and stays a local time.
TEST_F(DatabaseTest, RepeatedTimestampsReadAsTheSameLocalTimes)
{
    Database d;
    d.adopt(conn);
    // The cast in the first row makes the whole column a timestamp, so the bare date in row 3
    // becomes midnight. Rows 1 and 4 are equal while row 5 is one millisecond later, so a time
    // carried over from a merely similar row would be noticed.
    const db::Result r = d.exec("select t from (values (1, '2026-12-15 07:30:05.25'::timestamp), (2, '2026-12-15 07:30:05'),"
                                " (3, '2026-12-15'), (4, '2026-12-15 07:30:05.25'), (5, '2026-12-15 07:30:05.251')) v(n, t) order by n");
    const QDate day(2026, 12, 15);
    const QList<QDateTime> expected = {QDateTime(day, QTime(7, 30, 5, 250)), QDateTime(day, QTime(7, 30, 5)),
                                       QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(7, 30, 5, 250)),
                                       QDateTime(day, QTime(7, 30, 5, 251))};
    // A fatal check, because the loop below indexes `expected` by row.
    ASSERT_EQ(r.rowCount(), expected.size());
    for (int row = 0; row < r.rowCount(); ++row) {
        const QDateTime read = r.value(row, 0).toDateTime();
        EXPECT_EQ(read, expected[row]) << row;
        EXPECT_EQ(read.time(), expected[row].time()) << row;
        EXPECT_EQ(read.timeSpec(), Qt::LocalTime) << row;
    }
}

// A day's local midnight, worked out once, is the day's start again and again,
// and binds as the same timestamp.
TEST_F(DatabaseTest, ALocalDayStartIsTheDaysStartEachTime)
{
    Database d;
    d.adopt(conn);
    // In time zones that move the clock forward at midnight, a day starts at 01:00; 2018-11-04 was
    // such a day in parts of Brazil. The null date must give the same invalid result as Qt's own
    // startOfDay().
    for (const QDate& day : {QDate(2026, 12, 15), QDate(2018, 11, 4), QDate(2000, 2, 29), QDate()}) {
        // The second pass asks for the same day again, so a remembered answer is checked as well
        // as a fresh one.
        for (int again = 0; again < 2; ++again) {
            const QDateTime start = db::localStartOfDay(day);
            EXPECT_EQ(start, day.startOfDay()) << day.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(start.timeSpec(), Qt::LocalTime);
        }
    }
    EXPECT_EQ(d.exec("select to_char(:dia::timestamp, 'DD/MM/YYYY HH24:MI')", {{"dia", db::localStartOfDay(QDate(2026, 12, 15))}})
                  .value(0, 0)
                  .toString(),
              "15/12/2026 00:00");
}

TEST_F(DatabaseTest, WholeDoublesCompareAsKeys)
{
    Database d;
    d.adopt(conn);
    // A key read as a double still matches a bigint column.
    EXPECT_EQ(d.exec("select 1 where 7::bigint = :k", {{"k", 7.0}}).rowCount(), 1);
    // Only whole doubles may pass as integers: 7.5 cut to 7 would find no row here.
    EXPECT_EQ(d.exec("select 1 where 7.5::numeric = :k", {{"k", 7.5}}).rowCount(), 1);
}

TEST_F(DatabaseTest, TransactionsAndSavepoints)
{
    // The table belongs to the superuser, so the session's user needs the grant to insert into it.
    TestCluster::superuserExec(dbName, "create table public.tx (id int primary key); grant all on public.tx to public");
    Database d;
    d.adopt(conn);
    EXPECT_FALSE(d.inTransaction());
    d.startTransaction();
    EXPECT_TRUE(d.inTransaction());
    d.exec("insert into public.tx values (1)");
    // The duplicate key fails inside the savepoint. withSavepoint() undoes the work back to that
    // point and lets the error through, so row 1 survives and the caller still learns of the
    // failure.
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
    // The exception is caught by hand because its fields are checked; FAIL() covers the case where
    // nothing is thrown.
    try {
        d.exec("select * from tabela_que_nao_existe");
        FAIL();
    } catch (const db::DbError& e) {
        // 42P01 is PostgreSQL's code for an undefined table. Code and table name stay the same
        // whatever language the server writes its messages in.
        EXPECT_EQ(e.sqlState(), "42P01");
        EXPECT_TRUE(e.message().contains("tabela_que_nao_existe"));
    }
}

// The pt_BR pass of the suite is only worth something if the process really uses a decimal comma.
TEST(LocaleOfTheRun, IsInEffect)
{
    const QByteArray which = qgetenv("PCP_TEST_LOCALE");
    if (which == "pt_BR") {
        EXPECT_STREQ(localeconv()->decimal_point, ",");
    } else if (which == "C") {
        EXPECT_STREQ(localeconv()->decimal_point, ".");
    } else {
        GTEST_SKIP() << "run through ctest, which names the locale";
    }
}

TEST_F(DatabaseTest, NumbersFromTheServerKeepTheirFractionsUnderEveryLocale)
{
    Database d;
    d.adopt(conn);
    const db::Result r = d.exec("select 812.5::numeric, -0.000125::float8, 12345678.125::numeric, 'NaN'::numeric, 7::int8");
    // A conversion that followed a decimal-comma locale would stop at the point and read 812.5 as
    // 812.
    EXPECT_EQ(r.value(0, 0).toDouble(), 812.5);
    EXPECT_EQ(r.value(0, 1).toDouble(), -0.000125);
    EXPECT_EQ(r.value(0, 2).toDouble(), 12345678.125);
    // NaN is not equal even to itself, so it needs isnan().
    EXPECT_TRUE(std::isnan(r.value(0, 3).toDouble()));
    EXPECT_EQ(r.value(0, 4).toLongLong(), 7);
    // And back: a fraction bound as a parameter reaches the server whole.
    EXPECT_EQ(d.exec("select (:v::numeric)::text", {{"v", 771.875}}).value(0, 0).toString(), "771.875");
}

TEST_F(DatabaseTest, AParameterWithoutAValueIsAnError)
{
    Database d;
    d.adopt(conn);
    // :dois has no entry at all, which is an error. The next line binds an empty QVariant, which
    // counts as a value and is sent as NULL, so coalesce falls back to 5.
    EXPECT_THROW(d.exec("select :um::int + :dois::int", {{"um", 1}}), db::DbError);
    EXPECT_EQ(d.exec("select coalesce(:um::int, 5)", {{"um", QVariant()}}).value(0, 0).toInt(), 5);
}

TEST_F(DatabaseTest, ASwallowedErrorInsideATransactionMakesTheCommitFailLoudly)
{
    TestCluster::superuserExec(dbName, "create table public.t_gravacao (id int primary key); grant all on public.t_gravacao to public;");
    Database d;
    d.adopt(conn);
    {
        db::Transaction t(d);
        d.exec("insert into public.t_gravacao values (1)");
        try {
            d.exec("insert into public.t_gravacao values (1)"); // duplicate: the transaction is now failed
        } catch (const db::DbError&) {
            // ignored by the caller, without a savepoint
        }
        // PostgreSQL answers COMMIT in a failed transaction with a rollback and no error, so
        // commit() has to throw by itself or the caller would believe row 1 was saved.
        EXPECT_THROW(t.commit(), db::DbError);
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(scalar("select count(*) from public.t_gravacao"), "0");

    // Under a savepoint the same ignored error leaves the rest of the work to commit.
    {
        // The rollback above left the table empty, so row 1 can be inserted again.
        db::Transaction t(d);
        d.exec("insert into public.t_gravacao values (1)");
        try {
            d.withSavepoint([&] { d.exec("insert into public.t_gravacao values (1)"); });
        } catch (const db::DbError&) {
        }
        d.exec("insert into public.t_gravacao values (2)");
        t.commit();
    }
    EXPECT_EQ(scalar("select string_agg(id::text, ',' order by id) from public.t_gravacao"), "1,2");
}

TEST_F(DatabaseTest, TransactionJoinsAnOpenOneAndRollsBackOnlyWhatItOwns)
{
    TestCluster::superuserExec(dbName, "create table public.t_gravacao (id int primary key); grant all on public.t_gravacao to public;");
    Database d;
    d.adopt(conn);
    {
        db::Transaction outer(d);
        EXPECT_TRUE(outer.owns());
        {
            db::Transaction inner(d);
            // A transaction is already open on `d`, so the inner object joins it without owning
            // it.
            EXPECT_FALSE(inner.owns());
            d.exec("insert into public.t_gravacao values (1)");
            inner.commit(); // joined: the outer one decides
        }
        EXPECT_TRUE(d.inTransaction());
        // scalar() reads from another session, so 0 shows that the inner commit() sent nothing to
        // the server: row 1 is still pending.
        EXPECT_EQ(scalar("select count(*) from public.t_gravacao"), "0");
        // Leaving without commit: rolled back.
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(scalar("select count(*) from public.t_gravacao"), "0");
    try {
        db::Transaction t(d);
        d.exec("insert into public.t_gravacao values (3)");
        // No statement has failed here; the rollback comes from `t` being destroyed while the
        // exception unwinds the block.
        throw AppError("recusado");
    } catch (const AppError&) {
    }
    EXPECT_FALSE(d.inTransaction());
    EXPECT_EQ(scalar("select count(*) from public.t_gravacao"), "0");
}
