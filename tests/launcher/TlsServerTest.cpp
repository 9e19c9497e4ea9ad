/*
 * Runs a throwaway PostgreSQL cluster with TLS and connects to it with accepted and refused TLS
 * options. SetUp creates the cluster in a temporary folder through the pgcluster script and reads
 * back the demo password; conninfo and trusted build connection strings from the port, password
 * and CA file found there. One test counts encrypted sessions from inside the server, the other
 * expects both libpq and the launcher process to be turned away. TearDown stops the server before
 * the folder is removed.
 */
#include "db/Database.h"
#include "host/Library.h"
#include "session/SecondSession.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

// A central server reached over TCP with TLS required and a private CA
// (sslmode=verify-full): the module's second sessions must keep every
// connection option of the host's one, and a wrong CA must be refused clearly.
class TlsServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Run as root, the server's own account must reach the folder.
        QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
        data = dir.filePath("central");
        QTcpServer probe; // a free port for the server
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
        // Closed before the cluster is configured, so that the server can bind the same port.
        probe.close();
        ASSERT_EQ(pgcluster({"init", data}), 0);
        ASSERT_EQ(pgcluster({"tls", data, QString::number(port)}), 0);
        QFile pw(data + "/secrets/demo-password");
        ASSERT_TRUE(pw.open(QIODevice::ReadOnly));
        password = QString::fromUtf8(pw.readAll()).trimmed();
    }
    void TearDown() override { pgcluster({"stop", data}); }

    int pgcluster(const QStringList& args) { return QProcess::execute(QString(PCP_SUITE_DIR) + "/pgcluster", args); }
    QString conninfo(const QString& tls) const
    {
        // The name must be localhost because verify-full also compares the host with the
        // certificate. Password and options go in with one arg call, so a percent sign in the
        // password is not taken for a placeholder.
        return QString("host=localhost port=%1 dbname=vardo user=planejador password=%2 %3").arg(port).arg(password, tls);
    }
    QString trusted() const { return "sslmode=verify-full sslrootcert=" + data + "/tls/ca.crt"; }

    QTemporaryDir dir;
    QString data, password;
    quint16 port = 0;
};

TEST_F(TlsServerTest, EverySessionOfTheModuleUsesTls)
{
    PGconn* host = PQconnectdb(conninfo(trusted() + " application_name=vardo-host").toUtf8().constData());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK) << PQerrorMessage(host);
    // openSecondSession gets no connection string, so its options have to come from the connection
    // handed over here.
    Library::dbSync(host);
    {
        db::Database second;
        openSecondSession(second, "pcp-teste");
        PGresult* r = PQexec(host, "select count(*) filter (where s.ssl) || '/' || count(*) from pg_stat_activity a "
                                   "join pg_stat_ssl s on s.pid = a.pid where a.datname = 'vardo' and a.backend_type = 'client backend'");
        // The host's own session counts too: 2/2 is host and second, both encrypted, while 1/2
        // would mean that one lost its TLS options.
        EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), "2/2");
        PQclear(r);
    }
    Library::exit();
    PQfinish(host);
}

TEST_F(TlsServerTest, NoTlsOrAnUntrustedServerIsRefusedWithAClearMessage)
{
    PGconn* plain = PQconnectdb(conninfo("sslmode=disable").toUtf8().constData());
    EXPECT_NE(PQstatus(plain), CONNECTION_OK);
    EXPECT_TRUE(QString::fromUtf8(PQerrorMessage(plain)).contains("no encryption")) << PQerrorMessage(plain);
    // PQconnectdb returns an object for a failed connection as well, and it has to be freed.
    PQfinish(plain);

    // Another CA than the one that signed the server's certificate.
    const QString other = dir.filePath("outra-ca.crt");
    ASSERT_EQ(QProcess::execute("openssl", {"req", "-x509", "-new", "-nodes", "-newkey", "rsa:2048", "-days", "1", "-subj",
                                            "/CN=Outra CA", "-keyout", dir.filePath("outra-ca.key"), "-out", other}),
              0);
    QProcess launcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    launcher.setProcessEnvironment(env);
    launcher.start(VARDO_HOST_PATH, {"--db", conninfo("sslmode=verify-full sslrootcert=" + other), "--screenshot", "/dev/null"});
    ASSERT_TRUE(launcher.waitForFinished(60000));
    EXPECT_NE(launcher.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(launcher.readAllStandardError());
    EXPECT_TRUE(errors.contains("falha ao conectar ao banco de dados")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("certificate verify failed")) << errors.toStdString();
    // The password was part of the --db argument, so an error that echoed the connection string
    // would show it.
    EXPECT_FALSE(errors.contains(password));
}
