#pragma once
#include <QLocale>
#include <QString>
#include <QVariant>

namespace db {

// Numbers are shown the Brazilian way whatever the interface language.
const QLocale& numberLocale();

// Formats in the notation forms are written with: ",0.000" (thousands separator,
// three decimals), "#,##0.00", "Total:,0" (literal prefix), "dd/mm/yyyy hh:nn".
QString formatFloat(const QString& format, double value, const QLocale& locale = numberLocale());
QString formatDateTime(const QString& format, const QDateTime& value);
QString formatValue(const QVariant& value, const QString& format);

// Text of a value without a format (dates as dd/MM/yyyy, numbers in the plant's locale).
QString displayText(const QVariant& value);

} // namespace db
