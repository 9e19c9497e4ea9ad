#pragma once
#include <gtest/gtest.h>

#include <QList>
#include <QString>

typedef struct pg_conn PGconn;

// A test with its own database (schema and demo data) and a connection to it
// as a demo user, playing the host's part: the connection belongs to the test.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Another connection to the same database, e.g. a shop-floor terminal.
    PGconn* connectAs(const QString& user);
    // Runs a statement on the test's connection; throws on failure.
    void exec(const QString& sql);
    // First value of a query on a fresh connection as the superuser (sees everything).
    QString scalar(const QString& sql);

    QString dbName;
    PGconn* conn = nullptr;
    QString user = QStringLiteral("planejador");

private:
    QList<PGconn*> extra_;
};

// A test that also loads the module's shared session onto the test's connection.
class ModuleTest : public DbTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
