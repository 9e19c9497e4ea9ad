/*
 * Prepares an open connection for the module: sets the company, clears the old parameter rows and
 * writes new ones, in that order. The statements go through one helper that turns a failed result
 * into text, so an empty text means success. The first error ends the work and goes back to the
 * caller.
 */
#include "HostSession.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <libpq-fe.h>

namespace {
QString execParams(PGconn* conn, const char* sql, const QList<QByteArray>& values)
{
    QList<const char*> ptrs;
    // The pointers refer to the buffers inside values, which must stay unchanged until the call
    // below returns. An empty value is sent as an empty string, not as SQL NULL.
    for (const QByteArray& v : values)
        ptrs << v.constData();
    PGresult* res = PQexecParams(conn, sql, ptrs.size(), nullptr, ptrs.data(), nullptr, nullptr, 0);
    const ExecStatusType st = PQresultStatus(res);
    QString err;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        err = QString::fromUtf8(PQresultErrorMessage(res)).trimmed();
    PQclear(res);
    return err;
}
} // namespace

QString prepareHostSession(PGconn* conn, const QString& user, const QString& company, const QString& language)
{
    // A company code that is not a number skips set_empresa but is still stored in the DEFAULT
    // COMPANY row.
    bool numeric = false;
    company.toDouble(&numeric);
    if (numeric) {
        if (QString e = execParams(conn, "select pkg_vardo.set_empresa($1)", {company.toUtf8()}); !e.isEmpty())
            return e;
    }
    // Rows left by an earlier session of this connection are replaced.
    if (QString e = execParams(conn, "delete from vardo.vardo_session where name like '*BDE*%'", {}); !e.isEmpty())
        return e;
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQhost(conn))},
        {QStringLiteral("PORT"), QString::fromUtf8(PQport(conn))},
        {QStringLiteral("DATABASE NAME"), QString::fromUtf8(PQdb(conn))},
        {QStringLiteral("USER NAME"), user},
        {QStringLiteral("DEFAULT COMPANY"), company},
        {QStringLiteral("LANGUAGE"), language},
    };
    // Numbers the rows in list order from 0, so SERVER NAME gets n_value 0 and LANGUAGE gets 5.
    int position = 0;
    for (const auto& [name, value] : rows) {
        const QString e = execParams(conn, "insert into vardo.vardo_session (name, c_value, n_value) values ($1, $2, $3)",
                                     {("*BDE*" + name).toUtf8(), value.toUtf8(), QByteArray::number(position++)});
        if (!e.isEmpty())
            return e;
    }
    return {};
}
