#include "db/Database.h"

#include "db/DataSet.h"
#include "db/DbError.h"
#include "db/NamedParams.h"
#include "db/PgValue.h"
#include "db/Transaction.h"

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
    conn_ = handle;
    owned_ = false;
}

void Database::dropHandle()
{
    if (!owned_)
        conn_ = nullptr;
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
    static const QStringList keywords = {"host", "hostaddr", "port", "dbname", "user", "password",
                                         "passfile", "sslmode", "connect_timeout", "application_name",
                                         "options", "service"};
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
}

PGconn* Database::handle()
{
    if (!conn_)
        connect();
    return conn_;
}

QStringList Database::sameLoginParams(const QString& applicationName)
{
    PGconn* conn = handle();
    QStringList params;
    const auto add = [&](const char* key, const char* value) {
        if (value && *value)
            params << QString::fromLatin1(key) + u'=' + QString::fromUtf8(value);
    };
    add("host", PQhost(conn));
    add("port", PQport(conn));
    add("dbname", PQdb(conn));
    add("user", PQuser(conn));
    add("password", PQpass(conn));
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

Result Database::exec(const QString& sql, const Params& params)
{
    PGconn* c = handle();
    const ParsedSql parsed = parseNamedParams(sql);
    const int n = parsed.names.size();
    std::vector<PgParam> values(n);
    std::vector<Oid> types(n);
    std::vector<const char*> ptrs(n);
    std::vector<int> lengths(n), formats(n);
    for (int i = 0; i < n; ++i) {
        // A name without a value is a fault of the caller, never a silent NULL.
        if (!params.contains(parsed.names[i]))
            throw DbError(tr("Parâmetro sem valor: :%1").arg(parsed.names[i]), QStringLiteral("07002"));
        values[i] = toPgParam(params.value(parsed.names[i]));
        types[i] = values[i].oid;
        ptrs[i] = values[i].isNull ? nullptr : values[i].data.constData();
        lengths[i] = values[i].data.size();
        formats[i] = values[i].binary ? 1 : 0;
    }
    const QByteArray text = parsed.sql.toUtf8();
    PGresult* res = PQexecParams(c, text.constData(), n, types.data(), ptrs.data(), lengths.data(),
                                 formats.data(), 0);
    const ExecStatusType st = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throwError(res);
    return Result(res);
}

Result Database::exec(const QStringList& sqlLines, const Params& params)
{
    return exec(sqlLines.join(u'\n'), params);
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
