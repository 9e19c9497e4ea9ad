#include "db/PgValue.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <charconv>
#include <cmath>

namespace db {

namespace {
enum : Oid {
    BoolOid = 16, ByteaOid = 17, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26,
    Float4Oid = 700, Float8Oid = 701, NumericOid = 1700, DateOid = 1082, TimestampOid = 1114,
    TimestampTzOid = 1184, TimeOid = 1083, Int8ArrayOid = 1016, TextOid = 25
};

int digits(const char* p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

// PostgreSQL writes numbers with a decimal point whatever the client's locale, so
// they are read with from_chars, which ignores LC_NUMERIC (strtod would stop at the
// point under a decimal-comma locale and cut 812.5 to 812).
double parseNumber(const char* t, int n)
{
    double v = 0;
    std::from_chars(t, t + n, v); // also takes NaN and [-]Infinity
    return v;
}

// A local date-time asks the C library for the zone's offset when it is built,
// which costs more than the rest of reading a row. Listings repeat the same
// instants (days at midnight, shift starts), so each is built once per thread;
// the process keeps its time zone for its whole life.
QDateTime localDateTime(const QDate& d, const QTime& t)
{
    if (!d.isValid() || !t.isValid())
        return QDateTime(d, t);
    thread_local QHash<qint64, QDateTime> known;
    const qint64 key = d.toJulianDay() * 86400000LL + t.msecsSinceStartOfDay();
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    if (known.size() >= 4096)
        known.clear();
    return *known.insert(key, QDateTime(d, t));
}

// "YYYY-MM-DD[ HH:MM:SS[.ffffff]][+TZ]" without going through a generic parser.
QDateTime parseTimestamp(const char* t, int n)
{
    if (n < 10)
        return {};
    const QDate d(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2));
    if (n < 19)
        return localDateTime(d, QTime(0, 0));
    int ms = 0;
    if (n > 20 && t[19] == '.') {
        int scale = 100;
        for (int i = 20; i < n && t[i] >= '0' && t[i] <= '9' && scale > 0; ++i, scale /= 10)
            ms += (t[i] - '0') * scale;
    }
    return localDateTime(d, QTime(digits(t + 11, 2), digits(t + 14, 2), digits(t + 17, 2), ms));
}
} // namespace

QDateTime localStartOfDay(const QDate& day)
{
    if (!day.isValid())
        return day.startOfDay();
    thread_local QHash<qint64, QDateTime> known;
    if (const auto it = known.constFind(day.toJulianDay()); it != known.cend())
        return *it;
    if (known.size() >= 4096)
        known.clear();
    return *known.insert(day.toJulianDay(), day.startOfDay());
}

QMetaType::Type metaTypeForOid(Oid oid)
{
    switch (oid) {
    case Int2Oid: case Int4Oid: case Int8Oid: case OidOid: return QMetaType::LongLong;
    case Float4Oid: case Float8Oid: case NumericOid: return QMetaType::Double;
    case BoolOid: return QMetaType::Bool;
    case DateOid: return QMetaType::QDate;
    case TimestampOid: case TimestampTzOid: return QMetaType::QDateTime;
    case ByteaOid: return QMetaType::QByteArray;
    default: return QMetaType::QString;
    }
}

QVariant fromPgText(const char* text, int length, Oid oid)
{
    switch (oid) {
    case Int2Oid: case Int4Oid: case Int8Oid: case OidOid: {
        qlonglong v = 0;
        std::from_chars(text, text + length, v);
        return QVariant(v);
    }
    case Float4Oid: case Float8Oid: case NumericOid:
        return QVariant(parseNumber(text, length));
    case BoolOid:
        return QVariant(length > 0 && text[0] == 't');
    case DateOid:
        return QVariant(length >= 10 ? QDate(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2)) : QDate());
    case TimestampOid: case TimestampTzOid:
        return QVariant(parseTimestamp(text, length));
    case ByteaOid:
        if (length >= 2 && text[0] == '\\' && text[1] == 'x')
            return QVariant(QByteArray::fromHex(QByteArray::fromRawData(text + 2, length - 2)));
        return QVariant(QByteArray(text, length));
    default:
        return QVariant(QString::fromUtf8(text, length));
    }
}

namespace {

// The server's text of a date (and time of day): built directly, as listings bind
// their dates on every refresh and QDateTime::toString goes through the locale's
// formatter. Years the server would write otherwise (before year 1) keep Qt's text.
bool ordinaryYear(const QDate& d) { return d.isValid() && d.year() >= 1 && d.year() <= 9999; }

QString dateText(const QDate& d)
{
    if (!ordinaryYear(d))
        return d.toString(QStringLiteral("yyyy-MM-dd"));
    return QString::asprintf("%04d-%02d-%02d", d.year(), d.month(), d.day());
}

QString dateTimeText(const QDateTime& dt)
{
    const QDate d = dt.date();
    if (!ordinaryYear(d))
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    const QTime t = dt.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), t.msec());
}

} // namespace

QString valueText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return dateTimeText(value.toDateTime());
    case QMetaType::QDate:
        return dateText(value.toDate());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

PgParam toPgParam(const QVariant& value)
{
    PgParam p;
    if (!value.isValid() || value.isNull())
        return p;
    p.isNull = false;
    // A list of keys travels as one bigint[] ("= any(:ids)"), never spliced into the text.
    if (value.metaType() == QMetaType::fromType<QList<qlonglong>>()) {
        p.oid = Int8ArrayOid;
        QByteArray text("{");
        for (qlonglong key : value.value<QList<qlonglong>>())
            text += (text.size() > 1 ? "," : "") + QByteArray::number(key);
        p.data = text + '}';
        return p;
    }
    if (value.metaType() == QMetaType::fromType<TypedText>()) {
        p.oid = TextOid;
        p.data = value.value<TypedText>().text.toUtf8();
        return p;
    }
    switch (value.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        p.oid = Int8Oid;
        p.data = QByteArray::number(value.toLongLong());
        break;
    case QMetaType::Double: case QMetaType::Float: {
        const double d = value.toDouble();
        // Whole numbers travel as bigint so that key comparisons keep using their indexes.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) {
            p.oid = Int8Oid;
            p.data = QByteArray::number(static_cast<qlonglong>(d));
        } else {
            p.oid = NumericOid;
            p.data = valueText(value).toUtf8();
        }
        break;
    }
    case QMetaType::QDateTime:
        p.oid = TimestampOid;
        p.data = valueText(value).toUtf8();
        break;
    case QMetaType::QDate:
        p.oid = DateOid;
        p.data = valueText(value).toUtf8();
        break;
    case QMetaType::QByteArray:
        p.oid = ByteaOid;
        p.binary = true;
        p.data = value.toByteArray();
        break;
    default:
        p.data = valueText(value).toUtf8(); // booleans as '1'/'0' fit flags and booleans alike
        break;
    }
    return p;
}

} // namespace db
