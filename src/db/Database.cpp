#include "db/Database.h"

#include "db/DataSet.h"
#include "db/DbError.h"
#include "db/NamedParams.h"
#include "db/PgValue.h"
#include "db/Transaction.h"

#include <cctype>
#include <libpq-fe.h>
#include <vector>

namespace db {

Database::Database(QObject* parent) : QObject(parent) {}

Database::~Database()
{
    for (DataSet* ds : dataSets_)
        ds->detachDatabase();
    if (owned_ && conn_)
        PQfinish(conn_);
}

QString Database::param(const QString& name) const
{
    for (const QString& line : params_) {
        const int eq = line.indexOf(u'=');
        if (eq >= 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::adopt(PGconn* handle)
{
    if (owned_ && conn_ && conn_ != handle)
        PQfinish(conn_);
    if (conn_ != handle)
        forgetStatements();
    conn_ = handle;
    owned_ = false;
}

void Database::dropHandle()
{
    if (!owned_) {
        conn_ = nullptr;
        forgetStatements();
    }
}

QString Database::conninfoFromParams(const QStringList& params)
{
    // Host-style names are mapped to libpq keywords; libpq keywords pass through.
    static const QList<QPair<QString, QString>> aliases = {
        {QStringLiteral("SERVER NAME"), QStringLiteral("host")},
        {QStringLiteral("USER NAME"), QStringLiteral("user")},
        {QStringLiteral("PASSWORD"), QStringLiteral("password")},
        {QStringLiteral("DATABASE NAME"), QStringLiteral("dbname")},
        {QStringLiteral("PORT"), QStringLiteral("port")},
    };
    // Every keyword this libpq knows (TLS files, target session attributes, ...).
    static const QStringList keywords = [] {
        QStringList known;
        PQconninfoOption* defaults = PQconndefaults();
        for (const PQconninfoOption* o = defaults; o && o->keyword; ++o)
            known << QString::fromLatin1(o->keyword);
        PQconninfoFree(defaults);
        return known;
    }();
    QStringList parts;
    for (const QString& line : params) {
        const int eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed();
        QString key;
        for (const auto& [alias, kw] : aliases)
            if (alias.compare(name, Qt::CaseInsensitive) == 0)
                key = kw;
        if (key.isEmpty() && keywords.contains(name.toLower()))
            key = name.toLower();
        if (key.isEmpty())
            continue;
        QString value = line.mid(eq + 1);
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        parts << key + QStringLiteral("='") + value + u'\'';
    }
    return parts.join(u' ');
}

void Database::connect()
{
    if (conn_)
        return;
    PGconn* c = PQconnectdb(conninfoFromParams(params_).toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DbError(msg, QStringLiteral("08001"));
    }
    conn_ = c;
    owned_ = true;
    if (AfterConnect) {
        try {
            AfterConnect();
        } catch (...) {
            PQfinish(conn_);
            conn_ = nullptr;
            owned_ = false;
            throw;
        }
    }
}

void Database::disconnect()
{
    closeDataSets();
    if (owned_ && conn_)
        PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
    forgetStatements();
}

PGconn* Database::handle()
{
    // libpq would hand a second statement the first one's result.
    if (statementInFlight_)
        throw DbError(tr("A conexão está lendo outra consulta; tente de novo quando ela terminar."),
                      QStringLiteral("55000"));
    if (!conn_)
        connect();
    return conn_;
}

QStringList Database::sameLoginParams(const QString& applicationName)
{
    // All options the connection was made with (host, login, TLS settings and
    // files, timeouts), so that the second session reaches the same server the
    // same way; only the application name is its own.
    QStringList params;
    PQconninfoOption* options = PQconninfo(handle());
    for (const PQconninfoOption* o = options; o && o->keyword; ++o) {
        const QLatin1String key(o->keyword);
        if (!o->val || !*o->val || key == QLatin1String("application_name") ||
            key == QLatin1String("fallback_application_name"))
            continue;
        params << key + u'=' + QString::fromUtf8(o->val);
    }
    PQconninfoFree(options);
    params << QStringLiteral("application_name=") + applicationName;
    return params;
}

void Database::throwError(PGresult* res)
{
    QString message, state, detail;
    if (res) {
        message = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY));
        state = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        detail = QString::fromUtf8(PQresultErrorField(res, PG_DIAG_MESSAGE_DETAIL));
        PQclear(res);
    }
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
    throw DbError(message, state, detail);
}

struct Database::Bound {
    QByteArray text;
    std::vector<PgParam> values;
    std::vector<Oid> types;
    std::vector<int> lengths, formats;

    int count() const { return int(values.size()); }
    std::vector<const char*> pointers() const
    {
        std::vector<const char*> ptrs;
        for (const PgParam& v : values)
            ptrs.push_back(v.isNull ? nullptr : v.data.constData());
        return ptrs;
    }
    // The same text with other parameter types is another statement to the server.
    QByteArray key() const
    {
        return text + '\0' + QByteArray(reinterpret_cast<const char*>(types.data()), int(types.size() * sizeof(Oid)));
    }
};

namespace {

// Only these statements can be prepared; anything else (CALL, DO, SET, DDL...)
// would fail at PREPARE, and inside a transaction that failure would doom it.
bool preparable(const QByteArray& text)
{
    int i = 0;
    const int n = text.size();
    while (i < n) {
        if (QChar::isSpace(uchar(text[i]))) {
            ++i;
        } else if (text.mid(i, 2) == "--") {
            while (i < n && text[i] != '\n')
                ++i;
        } else if (text.mid(i, 2) == "/*") {
            const int end = text.indexOf("*/", i + 2);
            i = end < 0 ? n : end + 2;
        } else {
            break;
        }
    }
    int j = i;
    while (j < n && std::isalpha(uchar(text[j])))
        ++j;
    static const QByteArrayList verbs = {"select", "insert", "update", "delete", "with", "values"};
    return verbs.contains(text.mid(i, j - i).toLower());
}

} // namespace

Database::Bound Database::bind(const QString& sql, const Params& params) const
{
    const ParsedSql parsed = parseNamedParams(sql);
    Bound b;
    b.text = parsed.utf8;
    for (const QString& name : parsed.names) {
        // A name without a value is a fault of the caller, never a silent NULL.
        if (!params.contains(name))
            throw DbError(tr("Parâmetro sem valor: :%1").arg(name), QStringLiteral("07002"));
        b.values.push_back(toPgParam(params.value(name)));
        b.types.push_back(b.values.back().oid);
        b.lengths.push_back(int(b.values.back().data.size()));
        b.formats.push_back(b.values.back().binary ? 1 : 0);
    }
    return b;
}

Result Database::checked(PGresult* res)
{
    const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throwError(res);
    return Result(res);
}

PGresult* Database::runUnnamed(PGconn* c, const Bound& b)
{
    const auto ptrs = b.pointers();
    return PQexecParams(c, b.text.constData(), b.count(), b.types.data(), ptrs.data(), b.lengths.data(),
                        b.formats.data(), 0);
}

Result Database::exec(const QString& sql, const Params& params)
{
    PGconn* c = handle();
    return checked(runUnnamed(c, bind(sql, params)));
}

Result Database::exec(const QStringList& sqlLines, const Params& params)
{
    return exec(sqlLines.join(u'\n'), params);
}

namespace {

// Prepares the entry's statement when it is not yet; returns the failure, or null.
PGresult* prepare(PGconn* c, StatementCache::Entry& entry, const QByteArray& text, int count, const Oid* types)
{
    if (entry.prepared)
        return nullptr;
    PGresult* prep = PQprepare(c, entry.name.constData(), text.constData(), count, types);
    // 42P05: still on the server under this name, which only ever names this text.
    const bool ok = prep && (PQresultStatus(prep) == PGRES_COMMAND_OK
                             || qstrcmp(PQresultErrorField(prep, PG_DIAG_SQLSTATE), "42P05") == 0);
    if (!ok)
        return prep ? prep : PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR);
    PQclear(prep);
    entry.prepared = true;
    return nullptr;
}

} // namespace

// Runs the caller's work while the server runs the statement, with the connection
// closed to it; its failure is kept until the result has been read.
std::exception_ptr Database::runWhileWaiting(const WhileRunning& whileRunning)
{
    if (!whileRunning)
        return nullptr;
    std::exception_ptr failure;
    statementInFlight_ = true;
    try {
        whileRunning();
    } catch (...) {
        failure = std::current_exception();
    }
    statementInFlight_ = false;
    return failure;
}

namespace {

// The statement's own failure comes first; otherwise the work's, if any.
PGresult* raisedAfterReading(PGresult* result, const std::exception_ptr& failure)
{
    const ExecStatusType st = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (failure && (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK)) {
        PQclear(result);
        std::rethrow_exception(failure);
    }
    return result;
}

} // namespace

PGresult* Database::runPrepared(PGconn* c, StatementCache::Entry& entry, const Bound& b, const WhileRunning& whileRunning)
{
    if (PGresult* failed = prepare(c, entry, b.text, b.count(), b.types.data()))
        return failed;
    const auto ptrs = b.pointers();
    if (!whileRunning)
        return PQexecPrepared(c, entry.name.constData(), b.count(), ptrs.data(), b.lengths.data(), b.formats.data(), 0);
    if (!PQsendQueryPrepared(c, entry.name.constData(), b.count(), ptrs.data(), b.lengths.data(), b.formats.data(), 0))
        return PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR); // carries the connection's message
    const std::exception_ptr failure = runWhileWaiting(whileRunning);
    // One statement, one result; an error, when there is one, is what the run gives.
    PGresult* result = nullptr;
    while (PGresult* r = PQgetResult(c)) {
        if (!result || PQresultStatus(r) == PGRES_FATAL_ERROR) {
            PQclear(result);
            result = r;
        } else {
            PQclear(r);
        }
    }
    return raisedAfterReading(result ? result : PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR), failure);
}

// plan_cache_mode is a setting of the whole session: it is switched to the generic
// plan for this run only and put back, so the session's other statements (the
// host's too, on an adopted connection) keep theirs. The three go in one pipeline,
// one round trip like a plain run; when the run fails, the pipeline's implicit
// transaction, or the open transaction's rollback, puts the setting back. The two
// switches are prepared statements of the session as well: they are run on every
// generic run, and parsing them each time would cost as much as the bind.
PGresult* Database::runPrepared(PGconn* c, StatementCache::Entry& entry, const Bound& b, Plan plan,
                                const WhileRunning& whileRunning)
{
    if (plan != Plan::Generic)
        return runPrepared(c, entry, b, whileRunning);
    if (PGresult* failed = prepare(c, entry, b.text, b.count(), b.types.data()))
        return failed;
    static const QByteArray toGeneric =
        "with previous as materialized"
        " (select set_config('pcp.plan_cache_mode', current_setting('plan_cache_mode'), false))"
        " select set_config('plan_cache_mode', 'force_generic_plan', false) from previous";
    static const QByteArray back = "select set_config('plan_cache_mode', current_setting('pcp.plan_cache_mode'), false)";
    auto sessionStatement = [this, c](const QByteArray& text) -> StatementCache::Entry& {
        StatementCache::Entry* e = statements_.find(text);
        StatementCache::Entry& entry = e ? *e : statements_.add(text);
        if (PGresult* failed = prepare(c, entry, text, 0, nullptr))
            PQclear(failed); // not prepared: its run in the pipeline fails and says why
        return entry;
    };
    const QByteArray toGenericName = sessionStatement(toGeneric).name;
    const QByteArray backName = sessionStatement(back).name;
    if (!PQenterPipelineMode(c))
        return runPrepared(c, entry, b, whileRunning);
    const auto ptrs = b.pointers();
    const bool sent = PQsendQueryPrepared(c, toGenericName.constData(), 0, nullptr, nullptr, nullptr, 0)
                      && PQsendQueryPrepared(c, entry.name.constData(), b.count(), ptrs.data(), b.lengths.data(),
                                             b.formats.data(), 0)
                      && PQsendQueryPrepared(c, backName.constData(), 0, nullptr, nullptr, nullptr, 0) && PQpipelineSync(c);
    const std::exception_ptr failure = sent ? runWhileWaiting(whileRunning) : nullptr;
    // Results of the three queries, each closed by a null, then the sync; the
    // statement's own is the second. A failure before it (the switch) is the run's.
    PGresult* result = nullptr;
    int query = 0;
    while (sent && PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQgetResult(c);
        if (!r) {
            if (++query > 3)
                break;
            continue;
        }
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        const bool failedSwitch = query == 0 && st == PGRES_FATAL_ERROR;
        if (!result && (query == 1 || failedSwitch) && st != PGRES_PIPELINE_ABORTED)
            result = r;
        else
            PQclear(r);
    }
    PQexitPipelineMode(c);
    return raisedAfterReading(result, failure);
}

// Statements dropped from the cache leave the server only outside a transaction:
// a DEALLOCATE that failed inside one would doom it.
void Database::releaseStatements(PGconn* c)
{
    for (const QByteArray& name : statements_.takeReleased())
        PQclear(PQexec(c, "DEALLOCATE " + name));
}

Result Database::execPrepared(const QString& sql, const Params& params, Plan plan, const WhileRunning& whileRunning)
{
    PGconn* c = handle();
    const Bound b = bind(sql, params);
    // The work runs once, also when the statement is prepared again and retried.
    bool ran = false;
    const WhileRunning once = whileRunning ? WhileRunning([&] {
        ran = true;
        whileRunning();
    })
                                           : WhileRunning();
    // Runs not prepared are plain synchronous runs: the work goes first.
    auto unnamed = [&] {
        if (once)
            once();
        return checked(runUnnamed(c, b));
    };
    if (plan == Plan::PerRun || !preparable(b.text))
        return unnamed();
    statements_.follow(c, PQbackendPID(c));
    const bool idle = PQtransactionStatus(c) == PQTRANS_IDLE;
    if (idle)
        releaseStatements(c);
    const QByteArray key = b.key();
    StatementCache::Entry* entry = statements_.find(key);
    if (!entry) {
        statements_.add(key);
        return unnamed();
    }
    PGresult* res = runPrepared(c, *entry, b, plan, once);
    const QByteArray state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
    // 26000: the session lost the statement (DEALLOCATE or DISCARD by its owner);
    // 0A000: a table under it changed the result's columns. Outside a transaction the
    // failed run changed nothing, so it is prepared again and retried; inside one the
    // transaction is already lost, so only the statement is dropped and the error raised.
    if (state == "26000" || state == "0A000") {
        if (state == "26000")
            statements_.forgetPrepared(); // whichever of the run's statements was lost
        statements_.remove(key);
        if (idle) {
            PQclear(res);
            releaseStatements(c);
            res = runPrepared(c, statements_.add(key), b, plan, ran ? WhileRunning() : once);
        }
    }
    return checked(res);
}

Result Database::execPrepared(const QStringList& sqlLines, const Params& params, Plan plan)
{
    return execPrepared(sqlLines.join(u'\n'), params, plan);
}

bool Database::inTransaction() const
{
    return conn_ && PQtransactionStatus(conn_) != PQTRANS_IDLE && PQtransactionStatus(conn_) != PQTRANS_UNKNOWN;
}

void Database::startTransaction() { exec(QStringLiteral("BEGIN")); }

void Database::commit()
{
    const Result res = exec(QStringLiteral("COMMIT"));
    // PostgreSQL ends a failed transaction with ROLLBACK even when asked to commit.
    if (qstrcmp(PQcmdStatus(res.raw()), "ROLLBACK") == 0)
        throw DbError(tr("A transação foi desfeita pelo servidor por um erro anterior; nada foi gravado."),
                      QStringLiteral("40000"));
}

void Database::rollback()
{
    if (inTransaction())
        exec(QStringLiteral("ROLLBACK"));
}

int Database::setSavepoint()
{
    const int number = ++savepointSeq_;
    exec(QStringLiteral("SAVEPOINT sp_%1").arg(number));
    return number;
}

void Database::rollbackToSavepoint(int number)
{
    exec(QStringLiteral("ROLLBACK TO SAVEPOINT sp_%1").arg(number));
    exec(QStringLiteral("RELEASE SAVEPOINT sp_%1").arg(number));
}

void Database::releaseSavepoint(int number) { exec(QStringLiteral("RELEASE SAVEPOINT sp_%1").arg(number)); }

void Database::withSavepoint(const std::function<void()>& fn)
{
    Savepoint savepoint(*this);
    fn();
    savepoint.release();
}

void Database::registerDataSet(DataSet* ds)
{
    if (!dataSets_.contains(ds))
        dataSets_ << ds;
}

void Database::unregisterDataSet(DataSet* ds) { dataSets_.removeAll(ds); }

void Database::closeDataSets()
{
    const auto sets = dataSets_;
    for (DataSet* ds : sets)
        ds->close();
}

} // namespace db
