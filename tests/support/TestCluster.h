#pragma once
#include <QMap>
#include <QString>

typedef struct pg_conn PGconn;

// The private PostgreSQL cluster of a test run (started by the ctest fixture)
// and a fresh database per test, copied from the template with the demo data.
namespace TestCluster {

QMap<QString, QString> environment();     // PGHOST, PGPORT, PGPASSFILE, VARDO_DEMO_PASSWORD_FILE, ...
QString demoPassword();
QString conninfo(const QString& database, const QString& user, const QString& password);

// Creates a database from the template (schema and demo data); returns its name.
QString createDatabase(const QString& templateName = QStringLiteral("vardo_template"));
void dropDatabase(const QString& name);

// A connection to a test database as a demo user (password authentication).
PGconn* connect(const QString& database, const QString& user = QStringLiteral("planejador"));

// Runs a statement as the cluster's superuser on a database; throws on failure.
void superuserExec(const QString& database, const QString& sql);
QString superuserScalar(const QString& database, const QString& sql); // first value, empty when no row

} // namespace TestCluster
