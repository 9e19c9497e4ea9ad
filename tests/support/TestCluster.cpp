/*
 * Creates and drops databases on the test run's PostgreSQL cluster and opens connections to them.
 * The cluster's address and password file come from a helper program that is asked on first use,
 * and the answer is kept for later calls. Connection strings are built from it, for the superuser
 * through the password file and for demo users with the password itself. Failures to connect or to
 * run a statement are thrown as exceptions, so the functions that hold a connection close it
 * before the exception leaves them.
 */
#include "TestCluster.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <libpq-fe.h>
#include <stdexcept>
#include <unistd.h>

namespace TestCluster {

namespace {
// Backslashes are doubled before quotes are escaped; the other way round, the backslash added for
// a quote would be doubled too. For example a'b\c becomes 'a\'b\\c'.
QString quote(QString v)
{
    return u'\'' + v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) + u'\'';
}

PGconn* open(const QString& conninfo)
{
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const std::string err = PQerrorMessage(c);
        // libpq hands back a connection object even when connecting failed, and it must still be
        // released, after its error text has been copied.
        PQfinish(c);
        throw std::runtime_error("connection failed: " + err);
    }
    return c;
}

void execOn(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    if (!ok)
        throw std::runtime_error(err + " in: " + sql.toStdString());
}

QString superuserConninfo(const QString& database)
{
    const auto env = environment();
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres passfile=%4")
        .arg(quote(env.value("PGHOST")), quote(env.value("PGPORT")), quote(database), quote(env.value("PGPASSFILE")));
}
} // namespace

QMap<QString, QString> environment()
{
    // Filled by the first call. If the lambda throws, the variable stays uninitialised and the
    // next call tries again.
    static QMap<QString, QString> env = [] {
        const QString dir = qEnvironmentVariable("PCP_TEST_CLUSTER");
        if (dir.isEmpty())
            throw std::runtime_error("PCP_TEST_CLUSTER is not set (run the tests through ctest)");
        QProcess p;
        p.start(QStringLiteral(PCP_SUITE_DIR "/pgcluster"), {QStringLiteral("env"), dir});
        p.waitForFinished(-1);
        if (p.exitCode() != 0)
            throw std::runtime_error("pgcluster env failed: " + p.readAllStandardError().toStdString());
        QMap<QString, QString> out;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            // Splits at the first equals sign, so a value may contain more of them: A='b=c' gives
            // A with b=c. Lines with no name before the sign are skipped.
            const int eq = line.indexOf(u'=');
            if (eq > 0)
                out.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed().remove(u'\''));
        }
        return out;
    }();
    return env;
}

QString demoPassword()
{
    // The cluster keeps the demo users' password beside its password file.
    const auto env = environment();
    QFile f(env.value("VARDO_DEMO_PASSWORD_FILE",
                      QFileInfo(env.value("PGPASSFILE")).absolutePath() + QStringLiteral("/demo-password")));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("demo password file not readable");
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString conninfo(const QString& database, const QString& user, const QString& password)
{
    const auto env = environment();
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
        .arg(quote(env.value("PGHOST")), quote(env.value("PGPORT")), quote(database), quote(user), quote(password));
}

QString createDatabase(const QString& templateName)
{
    static QAtomicInt counter;
    // The process id keeps test programs running side by side apart, the counter the databases of
    // one program: process 4321 gets t_4321_0, then t_4321_1.
    const QString name = QStringLiteral("t_%1_%2").arg(getpid()).arg(counter.fetchAndAddRelaxed(1));
    PGconn* c = open(superuserConninfo(QStringLiteral("postgres")));
    try {
        // Clears a leftover of an earlier process with the same id. The two statements are sent
        // separately because PostgreSQL refuses to create or drop a database inside a transaction,
        // which a joint string would form.
        execOn(c, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(name));
        execOn(c, QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(name, templateName));
    } catch (...) {
        PQfinish(c);
        throw;
    }
    PQfinish(c);
    return name;
}

void dropDatabase(const QString& name)
{
    PGconn* c = open(superuserConninfo(QStringLiteral("postgres")));
    // FORCE ends sessions still open on the database, which would otherwise block the drop. The
    // result is not examined, so a refused drop raises nothing here.
    PGresult* r = PQexec(c, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name).toUtf8().constData());
    PQclear(r);
    PQfinish(c);
}

PGconn* connect(const QString& database, const QString& user)
{
    return open(conninfo(database, user, demoPassword()));
}

void superuserExec(const QString& database, const QString& sql)
{
    PGconn* c = open(superuserConninfo(database));
    try {
        execOn(c, sql);
    } catch (...) {
        PQfinish(c);
        throw;
    }
    PQfinish(c);
}

QString superuserScalar(const QString& database, const QString& sql)
{
    PGconn* c = open(superuserConninfo(database));
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    // A null value reads as an empty text, just as a missing row does.
    const QString out = (ok && PQntuples(r) > 0) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    const std::string err = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok)
        throw std::runtime_error(err);
    return out;
}

} // namespace TestCluster
