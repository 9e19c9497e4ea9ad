/*
 * Turns query results into JSON values, cell by cell, choosing the JSON kind from the column's
 * PostgreSQL type and not from the value. rows() builds an array from row(), and row() builds an
 * object from cell(). An unsupported type throws out of all three, so no partial document is
 * returned; a result without rows never reaches that check.
 */
#include "webhooks/DataSetJson.h"

#include "core/Errors.h"
#include "db/Result.h"

#include <QDate>
#include <QDateTime>
#include <libpq-fe.h>

namespace DataSetJson {

namespace {
// PostgreSQL's fixed type numbers; a new type needs an entry here and a case in cell().
enum : Oid {
    CharOid = 18, NameOid = 19, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, TextOid = 25,
    Float4Oid = 700, Float8Oid = 701, BpcharOid = 1042, VarcharOid = 1043, DateOid = 1082,
    TimeOid = 1083, TimestampOid = 1114, TimestampTzOid = 1184, NumericOid = 1700
};

JsonValue cell(const db::Result& result, int r, int c)
{
    const bool null = result.isNullAt(r, c);
    // Converted only where the cell's type needs the value (a numeric keeps its digits).
    auto valor = [&] { return null ? QVariant() : result.value(r, c); };
    switch (result.columnOid(c)) {
    case CharOid: case NameOid: case TextOid: case BpcharOid: case VarcharOid:
        return JsonValue::string(null ? QString() : valor().toString());
    case Int2Oid: case Int4Oid: case Int8Oid:
        return JsonValue::number(null ? 0LL : valor().toLongLong());
    case Float4Oid: case Float8Oid:
        return JsonValue::number(null ? 0.0 : valor().toDouble());
    case NumericOid: {
        if (null)
            return JsonValue::null();
        // Keep the database's digits: a numeric may carry more than a double holds.
        JsonValue n;
        // The text is taken straight from libpq, since a QVariant could already have lost digits.
        const QString digits = QString::fromUtf8(PQgetvalue(result.raw(), r, c));
        // Text that is not a JSON number goes through a double, and number() turns a non-finite
        // one into null.
        return JsonValue::numberText(digits, n) ? n : JsonValue::number(valor().toDouble());
    }
    case DateOid:
        return null ? JsonValue::null() : JsonValue::string(valor().toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case TimestampOid: case TimestampTzOid:
        return null ? JsonValue::null()
                    : JsonValue::string(valor().toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    case TimeOid:
        // Cuts fractions of a second: "10:20:30.125" becomes "10:20:30".
        return null ? JsonValue::null() : JsonValue::string(QString::fromUtf8(PQgetvalue(result.raw(), r, c)).left(8));
    default:
        throw AppError(QStringLiteral("Cannot find type for field \"%1\"").arg(result.columnName(c)));
    }
}
} // namespace

JsonValue row(const db::Result& result, int r)
{
    // insert() replaces an equal key, so columns "Peso" and "PESO" give one pair, "peso", in the
    // first one's place with the last one's value.
    JsonValue obj = JsonValue::object();
    for (int c = 0; c < result.columnCount(); ++c)
        obj.insert(result.columnName(c).toLower(), cell(result, r, c));
    return obj;
}

JsonValue rows(const db::Result& result)
{
    JsonValue arr = JsonValue::array();
    for (int r = 0; r < result.rowCount(); ++r)
        arr.append(row(result, r));
    return arr;
}

} // namespace DataSetJson
