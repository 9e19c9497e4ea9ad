#pragma once
// What the benchmarks share: statements run by libpq alone, and medians.
#include "db/NamedParams.h"
#include "db/Params.h"
#include "db/PgValue.h"

#include <QByteArray>
#include <QString>
#include <libpq-fe.h>
#include <vector>

double median(std::vector<double> v);

// A statement with named parameters bound for libpq.
struct RawStatement {
    QByteArray text;
    std::vector<db::PgParam> values;
    std::vector<const char*> ptrs;
    std::vector<Oid> types;
    std::vector<int> lengths, formats;

    RawStatement(const QString& sql, const db::Params& params);
    QByteArray key() const;
};

// Runs a statement with named parameters by libpq alone, planned on every run.
PGresult* rawExec(PGconn* conn, const QString& sql, const db::Params& params);

// Runs a statement by libpq alone, prepared once on the connection and executed by name.
PGresult* rawExecPrepared(PGconn* conn, const QString& sql, const db::Params& params);

// The same, for a statement that must succeed: the benchmark stops when it fails.
void rawRun(PGconn* conn, const QString& sql, const db::Params& params = {});
