/*
 * Turns values into the text shown on screen. formatValue picks the path: null gives an empty
 * string, an empty format goes to displayText, numbers go to formatFloat, dates and date-times to
 * formatDateTime, and other types ignore the format. formatFloat reads its pattern character by
 * character and builds the digits itself, while formatDateTime only translates the pattern and
 * leaves the output to Qt.
 */
#include "db/DisplayFormat.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace db {

const QLocale& numberLocale()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString formatFloat(const QString& fullFormat, double value, const QLocale& locale)
{
    // Sections: positive;negative;zero.
    const QStringList sections = fullFormat.split(u';');
    QString format = sections.value(0);
    bool negativeSection = false;
    // An empty second section falls back to the first, which then gets a minus sign; a filled one
    // carries its own marks, so "0.00;(0.00)" turns -5 into "(5,00)".
    if (value < 0 && sections.size() > 1 && !sections[1].isEmpty()) {
        format = sections[1];
        negativeSection = true;
    } else if (value == 0 && sections.size() > 2 && !sections[2].isEmpty()) {
        format = sections[2];
    }
    // firstDigit and lastDigit bound the number pattern; the text outside them is kept as literal
    // prefix and suffix. For ",0.000" the scan ends with decimals 3, minDecimals 3, minInt 1 and
    // thousands set, so 1234.5 becomes "1.234,500".
    int firstDigit = -1, lastDigit = -1, point = -1, decimals = 0, minDecimals = 0, minInt = 0;
    bool thousands = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'0' || c == u'#') {
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = i;
            if (point >= 0) {
                ++decimals;
                // The last '0' after the point sets the decimals that must stay: "0.0##" gives
                // decimals 3 and minDecimals 1, so 2.5 is written "2.500" and trimmed to "2,5".
                if (c == u'0')
                    minDecimals = decimals;
            } else if (c == u'0') {
                ++minInt;
            }
        } else if (c == u'.' && point < 0) {
            point = i;
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = qMax(lastDigit, i);
        } else if (c == u',') {
            thousands = true;
            if (firstDigit < 0)
                firstDigit = i;
            lastDigit = qMax(lastDigit, i);
        }
    }
    // A section without any placeholder is pure text, so a zero section of "-" shows a dash.
    if (firstDigit < 0)
        return format;
    const QString prefix = format.left(firstDigit);
    const QString suffix = format.mid(lastDigit + 1);
    const double shown = negativeSection ? std::fabs(value) : value;
    // Rounds to the pattern's decimals. QString::number always writes '.', which the split below
    // relies on; the locale's separator is put in later.
    QString digits = QString::number(std::fabs(shown), 'f', decimals);
    QString intPart = digits.section(u'.', 0, 0);
    QString fracPart = digits.section(u'.', 1, 1);
    while (fracPart.size() > minDecimals && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Without a '0' before the point a zero integer part is dropped: "#.00" shows 0.5 as ",50".
    if (intPart == QLatin1String("0") && minInt == 0)
        intPart.clear();
    while (intPart.size() < minInt)
        intPart.prepend(u'0');
    if (thousands) {
        // Going from right to left keeps the remaining positions valid: "1234567" gets separators
        // at 4 and then at 1.
        for (int i = intPart.size() - 3; i > 0; i -= 3)
            intPart.insert(i, locale.groupSeparator());
    }
    QString number = intPart;
    if (!fracPart.isEmpty())
        number += locale.decimalPoint() + fracPart;
    if (number.isEmpty())
        number = QStringLiteral("0");
    // Tested on the rounded text, not the value, so -0.001 under "0.00" shows "0,00" and not
    // "-0,00".
    const bool isZero = std::none_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    const QString sign = (!negativeSection && shown < 0 && !isZero) ? QStringLiteral("-") : QString();
    return prefix + sign + number + suffix;
}

QString formatDateTime(const QString& format, const QDateTime& value)
{
    // Convert the notation (mm = month, nn = minutes, mm after hh = minutes) to Qt's.
    QString qt;
    // Tells the two meanings of mm apart: "dd/mm/yyyy hh:mm" becomes "dd/MM/yyyy HH:mm". Only h,
    // m, ':' and a space keep the flag, so an mm after any other character is a month again.
    bool afterHour = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format[i].toLower();
        int run = 1;
        while (i + run < format.size() && format[i + run].toLower() == c)
            ++run;
        // Keeps the original case, as letters without a meaning here are quoted and shown
        // literally.
        const QString token = format.mid(i, run);
        if (c == u'd') qt += QString(run, u'd');
        else if (c == u'y') qt += QString(run, u'y');
        else if (c == u'h') { qt += QString(run, u'H'); afterHour = true; }
        else if (c == u'n') qt += QString(run, u'm');
        else if (c == u's') qt += QString(run, u's');
        else if (c == u'z') qt += QString(run, u'z');
        else if (c == u'm') { qt += afterHour ? QString(run, u'm') : QString(run, u'M'); }
        else if (c.isLetter()) qt += u'\'' + token + u'\'';
        else qt += token;
        if (c != u'h' && c != u'm' && c != u':' && c != u' ')
            afterHour = false;
        i += run;
    }
    return value.toString(qt);
}

QString displayText(const QVariant& value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::Double: {
        const double d = value.toDouble();
        // Shortest text that reads back as the same double, without grouping: 1234.5 gives
        // "1234,5".
        return numberLocale().toString(d, 'f', QLocale::FloatingPointShortest).remove(numberLocale().groupSeparator());
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        // Midnight counts as "no time of day", so such a value shows its date only.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return value.toString();
    }
}

QString formatValue(const QVariant& value, const QString& format)
{
    if (value.isNull() || !value.isValid())
        return {};
    if (format.isEmpty())
        return displayText(value);
    switch (value.metaType().id()) {
    case QMetaType::Double: case QMetaType::Float: case QMetaType::LongLong: case QMetaType::Int:
    case QMetaType::ULongLong: case QMetaType::UInt:
        return formatFloat(format, value.toDouble());
    case QMetaType::QDateTime:
        return formatDateTime(format, value.toDateTime());
    case QMetaType::QDate:
        return formatDateTime(format, value.toDate().startOfDay());
    default:
        return value.toString();
    }
}

} // namespace db
