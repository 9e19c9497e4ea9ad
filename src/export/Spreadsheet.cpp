/*
 * Holds the rules that both writers share, so that a value gets the same kind, date number and
 * format in either file type. A writer classifies a cell with cellKind(), passes the kind to
 * cellFormat() and converts dates with dateSerial(). Display formats are translated earlier, when
 * the sheet's columns are filled.
 */
#include "export/Spreadsheet.h"

#include <QDateTime>
#include <QRegularExpression>

namespace spreadsheet {

CellKind cellKind(const QVariant& value)
{
    // Tested before the type, since a null number still reports a numeric type.
    if (value.isNull() || !value.isValid())
        return CellKind::Empty;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return CellKind::Number;
    case QMetaType::QDate:
        return CellKind::Date;
    case QMetaType::QDateTime:
        return CellKind::DateTime;
    default:
        // An empty text is an empty cell, as a null value.
        return value.toString().isEmpty() ? CellKind::Empty : CellKind::Text;
    }
}

// 1900-01-01 gives 2, and noon on that day 2.5. The value must be a date or a date with time.
double dateSerial(const QVariant& value)
{
    static const QDate epoch(1899, 12, 30);
    if (value.typeId() == QMetaType::QDate)
        return static_cast<double>(epoch.daysTo(value.toDate()));
    const QDateTime dt = value.toDateTime();
    return static_cast<double>(epoch.daysTo(dt.date())) + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QString cellFormat(const Column& column, CellKind kind)
{
    if (!column.numberFormat.isEmpty())
        return column.numberFormat;
    if (kind == CellKind::Date)
        return QStringLiteral("dd/mm/yyyy");
    if (kind == CellKind::DateTime)
        return QStringLiteral("dd/mm/yyyy hh:mm");
    return {};
}

QString fromDisplayFormat(const QString& displayFormat)
{
    const QString f = displayFormat.trimmed();
    if (f.isEmpty())
        return {};
    // A "d" or "y" anywhere makes the format a date, whatever else it contains.
    if (f.contains(QLatin1Char('d'), Qt::CaseInsensitive) || f.contains(QLatin1Char('y'), Qt::CaseInsensitive)) {
        QString date = f.toLower();
        date.replace(QStringLiteral("nn"), QStringLiteral("mm")); // minutes are "nn" in the forms' notation
        return date;
    }
    // Numbers: keep the digits part, drop literal prefixes such as "Total:".
    static const QRegularExpression digits(QStringLiteral("[#0,]*[#0](\\.[#0]+)?"));
    const QRegularExpressionMatch m = digits.match(f);
    if (!m.hasMatch())
        return {};
    // ",0.000" matches whole, with ".000" as the captured decimals, and becomes "#,##0.000";
    // "Total: 0.00" becomes "0.00".
    QString out = m.captured(0).contains(QLatin1Char(',')) ? QStringLiteral("#,##0") : QStringLiteral("0");
    // Without decimals the capture is empty and the count is -1, so no point is added.
    if (const int decimals = m.captured(1).size() - 1; decimals > 0)
        out += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
    return out;
}

} // namespace spreadsheet
