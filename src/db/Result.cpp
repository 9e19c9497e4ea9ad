/*
 * Wraps a libpq result and converts its cells to QVariant on demand. Copies share both the
 * PGresult, freed with PQclear when the last one goes, and the cache of converted cells, which
 * value() fills even though it is const.
 */
#include "db/Result.h"

#include "db/PgValue.h"
#include <libpq-fe.h>

namespace db {

Result::Result(PGresult* res)
    : res_(res, PQclear), converted_(std::make_shared<std::vector<QVector<QVariant>>>(res ? PQnfields(res) : 0))
{
}

int Result::rowCount() const { return res_ ? PQntuples(res_.get()) : 0; }
int Result::columnCount() const { return res_ ? PQnfields(res_.get()) : 0; }
QString Result::columnName(int column) const { return QString::fromUtf8(PQfname(res_.get(), column)); }
bool Result::columnNamed(int column, const QString& name) const
{
    return QAnyStringView::equal(QUtf8StringView(PQfname(res_.get(), column)), name);
}
Oid Result::columnOid(int column) const { return PQftype(res_.get(), column); }

int Result::columnIndex(const QString& name) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool Result::isNullAt(int row, int column) const { return PQgetisnull(res_.get(), row, column); }

QVariant Result::value(int row, int column) const
{
    QVector<QVariant>& values = (*converted_)[column];
    // A column's cache gets its full row count on the first read, so columns nobody reads cost
    // only an empty vector.
    if (values.isEmpty())
        values.resize(rowCount());
    QVariant& v = values[row];
    if (!v.isValid()) // not converted yet: a converted value, even a null one, carries its type
        v = PQgetisnull(res_.get(), row, column)
                ? QVariant(QMetaType(metaTypeForOid(columnOid(column))))
                : fromPgText(PQgetvalue(res_.get(), row, column), PQgetlength(res_.get(), row, column), columnOid(column));
    return v;
}

QVariant Result::value(int row, const QString& column) const
{
    const int c = columnIndex(column);
    // An unknown column gives an invalid QVariant, while a database null is valid and typed.
    return c < 0 ? QVariant() : value(row, c);
}

qlonglong Result::affectedRows() const
{
    // PQcmdTuples returns text, empty for commands that count no rows, which converts to 0.
    return res_ ? QByteArray(PQcmdTuples(res_.get())).toLongLong() : 0;
}

} // namespace db
