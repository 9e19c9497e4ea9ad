#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QVariant>

typedef unsigned int Oid;

namespace db {

// Conversion between PostgreSQL's text representation and QVariant.
// Integers become qlonglong, numeric and floats double, timestamps local QDateTime,
// dates QDate, booleans bool, bytea QByteArray, everything else QString.
QMetaType::Type metaTypeForOid(Oid oid);
QVariant fromPgText(const char* text, int length, Oid oid);

// A text value that travels typed as text, for statements that do not tell the
// parameter's type themselves (":code is not null").
struct TypedText {
    QString text;
};

// A parameter ready for PQexecParams.
struct PgParam {
    Oid oid = 0;          // 0: let the server infer the type from the statement
    QByteArray data;
    bool isNull = true;
    bool binary = false;
};
// A QList<qlonglong> travels as bigint[].
PgParam toPgParam(const QVariant& value);

// Text form used when a value travels as text (shortest round-trip for doubles).
QString valueText(const QVariant& value);

// QDate::startOfDay() in local time, worked out once per day and thread: screens
// bind their day filters on every refresh, and each local conversion asks the
// system for its time zone.
QDateTime localStartOfDay(const QDate& day);

} // namespace db

Q_DECLARE_METATYPE(db::TypedText)
