/*
 * Runs SQL with named parameters through libpq alone, to give the bare cost that a module's time
 * is set against. RawStatement turns the text and parameters into the parallel arrays libpq takes.
 * rawExec sends them in one call, rawExecPrepared goes through a cache of prepared names, and
 * rawRun builds on the latter and clears the result itself; callers of the other two must call
 * PQclear.
 */
#include "BenchSupport.h"

#include <QHash>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    // The vector must not be empty. An even count gives the upper middle value: 1, 2, 3, 4 reads
    // index 2, which is 3.
    return v[v.size() / 2];
}

RawStatement::RawStatement(const QString& sql, const db::Params& params)
{
    const db::ParsedSql parsed = db::parseNamedParams(sql);
    text = parsed.utf8;
    for (const QString& name : parsed.names)
        values.push_back(db::toPgParam(params.value(name)));
    // ptrs points into the data held by values, so the statement has to outlive the libpq call
    // that uses it.
    for (const db::PgParam& p : values) {
        ptrs.push_back(p.isNull ? nullptr : p.data.constData());
        types.push_back(p.oid);
        lengths.push_back(int(p.data.size()));
        formats.push_back(p.binary ? 1 : 0);
    }
}

QByteArray RawStatement::key() const
{
    // The types are part of the key because a prepared statement is fixed to them: the same text
    // bound with other types needs its own.
    return text + '\0' + QByteArray(reinterpret_cast<const char*>(types.data()), int(types.size() * sizeof(Oid)));
}

PGresult* rawExec(PGconn* conn, const QString& sql, const db::Params& params)
{
    const RawStatement st(sql, params);
    return PQexecParams(conn, st.text.constData(), int(st.values.size()), st.types.data(), st.ptrs.data(),
                        st.lengths.data(), st.formats.data(), 0);
}

namespace {
// Names of the statements prepared on each raw session, by text and types.
QHash<PGconn*, QHash<QByteArray, QByteArray>> rawPrepared;
int rawPreparedCount = 0;
} // namespace

PGresult* rawExecPrepared(PGconn* conn, const QString& sql, const db::Params& params)
{
    const RawStatement st(sql, params);
    // A first use inserts an empty name here, which the test below takes as not prepared yet.
    QByteArray& name = rawPrepared[conn][st.key()];
    if (name.isEmpty()) {
        name = "raw_" + QByteArray::number(++rawPreparedCount);
        PGresult* r = PQprepare(conn, name.constData(), st.text.constData(), int(st.values.size()), st.types.data());
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            std::fprintf(stderr, "bench_scheduling: %s\n", PQresultErrorMessage(r));
            std::exit(1);
        }
        PQclear(r);
    }
    return PQexecPrepared(conn, name.constData(), int(st.values.size()), st.ptrs.data(), st.lengths.data(),
                          st.formats.data(), 0);
}

void rawRun(PGconn* conn, const QString& sql, const db::Params& params)
{
    PGresult* r = rawExecPrepared(conn, sql, params);
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "bench_scheduling: %s\n", PQresultErrorMessage(r));
        std::exit(1);
    }
    PQclear(r);
}
