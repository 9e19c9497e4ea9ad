/*
 * Checks how the module takes over the host's database session in Library::dbSync(). The tests
 * write parameter rows to vardo.vardo_session, call dbSync() with the host's connection, then read
 * back the parameters, the language and the session the module ended up with. The last test starts
 * from the opposite side, with the module logged in by itself before the host's connection
 * replaces its own.
 */
#include "DbTest.h"
#include "TestCluster.h"
#include "db/Database.h"
#include "host/Library.h"
#include "session/DataModuleLibrary.h"
#include "session/LanguageDispatcher.h"

#include <QCoreApplication>
#include <libpq-fe.h>

// The host's part: rows written in its own session before DBSync.
class DbSyncTest : public DbTest {
protected:
    void TearDown() override
    {
        // The module lets go of the shared connection before the base fixture tears down its own
        // part.
        Library::exit();
        DbTest::TearDown();
    }
    // The position goes to n_value, which decides the order of the parameters whatever the order
    // of insertion.
    void hostRow(const QString& name, const QString& value, int position)
    {
        exec(QString("insert into vardo.vardo_session (name, c_value, n_value) values ('%1', '%2', %3)")
                 .arg(name, value)
                 .arg(position));
    }
    int language() const { return DataModule_Library->siLangDispatcher_Main->activeLanguage(); }
    // Asks through the module's Database1, so the answer describes the session the module is
    // really using.
    QString sessionValue(const QString& sql)
    {
        return DataModule_Library->Database1->exec(sql).value(0, 0).toString();
    }
};

TEST_F(DbSyncTest, HandsOverTheHostParametersInOrderAndConsumesThem)
{
    // Inserted out of order on purpose: positions 1, 2, 3 and 5 give SERVER NAME, USER NAME,
    // ODDNAME and LANGUAGE. The marker is removed wherever it occurs, so "*BDE*ODD*BDE*NAME"
    // becomes "ODDNAME", and the unmarked row at position 4 is passed over.
    hostRow("*BDE*USER NAME", "PLANEJADOR", 2);
    hostRow("*BDE*LANGUAGE", "3", 5);
    hostRow("*BDE*SERVER NAME", "servidor", 1);
    hostRow("*BDE*ODD*BDE*NAME", "x", 3);
    hostRow("HOST_OWN_ROW", "keep", 4);

    Library::dbSync(conn);
    EXPECT_EQ(DataModule_Library->Database1->params(),
              QStringList({"SERVER NAME=servidor", "USER NAME=PLANEJADOR", "ODDNAME=x", "LANGUAGE=3"}));
    EXPECT_EQ(language(), 3);
    EXPECT_EQ(QCoreApplication::translate("TF_ProgramacaoOrdemProducao", "Programação de Produção"), "Production Scheduling");
    // Consumed rows are gone; the host's own row stays.
    EXPECT_EQ(sessionValue("select count(*) from vardo.vardo_session where name like '*BDE*%'"), "0");
    EXPECT_EQ(sessionValue("select c_value from vardo.vardo_session where name = 'HOST_OWN_ROW'"), "keep");
    // The adopted session is the host's: no role switch, connection shared.
    EXPECT_EQ(sessionValue("select current_user"), "planejador");
    EXPECT_FALSE(DataModule_Library->Database1->ownsConnection());

    // A second DBSync finds no rows: empty list, Portuguese.
    Library::dbSync(conn);
    // The new list replaces the earlier one; nothing is carried over from the first call.
    EXPECT_TRUE(DataModule_Library->Database1->params().isEmpty());
    EXPECT_EQ(language(), 1);
    EXPECT_EQ(QCoreApplication::translate("TF_ProgramacaoOrdemProducao", "Programação de Produção"), "Programação de Produção");
}

TEST_F(DbSyncTest, RowsOfOtherSessionsAreNeitherReadNorDeleted)
{
    PGconn* other = connectAs("supervisor");
    // Sent outside a transaction, so the row is already committed when dbSync() runs.
    PQclear(PQexec(other, "insert into vardo.vardo_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)"));
    hostRow("*BDE*USER NAME", "PLANEJADOR", 1);
    Library::dbSync(conn);
    EXPECT_EQ(DataModule_Library->Database1->params(), QStringList({"USER NAME=PLANEJADOR"}));
    // The host wrote no language row here, so the one that remains belongs to the other session.
    EXPECT_EQ(scalar("select count(*) from vardo.vardo_session where name = '*BDE*LANGUAGE'"), "1");
}

TEST_F(DbSyncTest, LanguageFallsBackToPortuguese)
{
    // Text that is no number and empty text both give 1; "2" is the counter-check that a usable
    // value gets through.
    for (const QString& value : {QString("abc"), QString(""), QString("2")}) {
        exec("delete from vardo.vardo_session");
        hostRow("*BDE*LANGUAGE", value, 1);
        Library::dbSync(conn);
        EXPECT_EQ(language(), value == "2" ? 2 : 1) << value.toStdString();
    }
}

TEST_F(DbSyncTest, AfterConnectRunsOnlyWhenTheModuleConnectsByItself)
{
    const auto env = TestCluster::environment();
    // "2" is accepted as the company, while "dois" is no number and leaves it at 1.
    for (const auto& [company, expected] : {std::pair{QString("2"), QString("2")}, {QString("dois"), QString("1")}}) {
        Library::initialise();
        db::Database& d = *DataModule_Library->Database1;
        d.setParams({"SERVER NAME=" + env.value("PGHOST"), "PORT=" + env.value("PGPORT"), "DATABASE NAME=" + dbName,
                     "USER NAME=planejador", "password=" + TestCluster::demoPassword(), "DEFAULT COMPANY=" + company});
        // A query before DBSync makes the module log in by itself.
        EXPECT_EQ(sessionValue("select current_user"), "vardo_user");
        EXPECT_EQ(sessionValue("select pkg_vardo.get_empresa()"), expected);
        EXPECT_TRUE(d.ownsConnection());
        // DBSync then drops that connection for the host's, without the handler.
        Library::dbSync(conn);
        EXPECT_EQ(sessionValue("select current_user"), "planejador");
        Library::exit();
    }
    // Two rounds of adopting and exiting have left the host's connection open.
    EXPECT_EQ(PQstatus(conn), CONNECTION_OK);
}
