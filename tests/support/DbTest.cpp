/*
 * Gives a test its own database and connections for as long as it runs, then closes and drops
 * them. The database is created before the first connection, and extra connections are kept in a
 * list so that teardown can close them before the drop. The module variant lends the test's
 * connection to the shared session and shuts the module down while that connection is still open.
 */
#include "DbTest.h"

#include "TestCluster.h"
#include "db/Database.h"
#include "host/Library.h"
#include "session/DataModuleLibrary.h"

#include <libpq-fe.h>
#include <stdexcept>

void DbTest::SetUp()
{
    dbName = TestCluster::createDatabase();
    conn = TestCluster::connect(dbName, user);
}

void DbTest::TearDown()
{
    for (PGconn* c : extra_)
        PQfinish(c);
    extra_.clear();
    if (conn)
        PQfinish(conn);
    conn = nullptr;
    TestCluster::dropDatabase(dbName);
}

PGconn* DbTest::connectAs(const QString& who)
{
    PGconn* c = TestCluster::connect(dbName, who);
    extra_ << c;
    return c;
}

void DbTest::exec(const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // Copied before PQclear, which frees the message together with the result.
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error(err);
}

QString DbTest::scalar(const QString& sql) { return TestCluster::superuserScalar(dbName, sql); }

void ModuleTest::SetUp()
{
    DbTest::SetUp();
    Library::initialise();
    DataModule_Library->Database1->adopt(conn);
}

void ModuleTest::TearDown()
{
    Library::exit();
    DbTest::TearDown();
}
