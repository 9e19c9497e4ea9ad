/*
 * Converts between typed text and field values. parseText trims the text and answers a null of the
 * wanted type when nothing is left; numbers then go through parseNumber and dates through a list
 * of patterns. A number or date that cannot be read is reported by an AppError quoting the text,
 * so the caller has to catch it.
 */
#include "widgets/FieldText.h"

#include "core/Errors.h"
#include "db/DisplayFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cmath>

namespace widgets {

QString editText(const QVariant& value) { return db::displayText(value); }

bool parseNumber(const QString& raw, double* value)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return false;
    bool ok = false;
    // The order matters for texts both notations can read: with the point as grouping, "1.234" is
    // 1234 here and the C reading is not tried.
    double d = db::numberLocale().toDouble(text, &ok);
    if (!ok) {
        // A point typed as the decimal separator ("12.5"): accept it when it cannot be a grouping.
        d = QLocale::c().toDouble(text, &ok);
    }
    // Qt also reads "inf" and "nan" as numbers, which no field should receive. *value is written
    // only on success.
    if (ok && std::isfinite(d)) {
        *value = d;
        return true;
    }
    return false;
}

static QDateTime parseDateTime(const QString& text)
{
    // A pattern must account for the whole text, so dates with and without a time are separate
    // entries; the first valid reading is taken.
    static const char* formats[] = {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "d/M/yyyy",
                                    "dd/MM/yy", "d/M/yy", "yyyy-MM-dd", "yyyy-MM-dd HH:mm:ss"};
    for (const char* f : formats) {
        QDateTime dt = QDateTime::fromString(text, QString::fromLatin1(f));
        if (dt.isValid()) {
            if (QString::fromLatin1(f).endsWith(QLatin1String("yy")) && dt.date().year() < 1950)
                dt = dt.addYears(100);
            return dt;
        }
    }
    return {};
}

QVariant parseText(const QString& raw, QMetaType::Type type)
{
    const QString text = raw.trimmed();
    if (text.isEmpty())
        return QVariant(QMetaType(type));
    auto invalid = [&] {
        return AppError(QCoreApplication::translate("widgets", "'%1' não é um valor válido.").arg(text));
    };
    switch (type) {
    case QMetaType::LongLong:
    case QMetaType::Int: {
        double d = 0;
        // The number comes through a double, which holds whole numbers exactly only up to 2^53
        // (9007199254740992); beyond it the digits typed could change unnoticed. "12,0" passes as
        // 12, "12,5" is refused.
        if (!parseNumber(text, &d) || d != std::floor(d) || std::fabs(d) > 9.007199254740992e15)
            throw AppError(QCoreApplication::translate("widgets", "'%1' não é um número inteiro válido.").arg(text));
        return QVariant(static_cast<qlonglong>(d));
    }
    case QMetaType::Double: {
        double d = 0;
        if (!parseNumber(text, &d))
            throw invalid();
        return QVariant(d);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = parseDateTime(text);
        if (!dt.isValid())
            throw AppError(QCoreApplication::translate("widgets", "'%1' não é uma data válida.").arg(text));
        return QVariant(dt);
    }
    case QMetaType::QDate: {
        const QDateTime dt = parseDateTime(text);
        if (!dt.isValid())
            throw AppError(QCoreApplication::translate("widgets", "'%1' não é uma data válida.").arg(text));
        // A time typed after the date is accepted and dropped.
        return QVariant(dt.date());
    }
    case QMetaType::Bool:
        return QVariant(text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    default:
        // Text keeps the spaces typed around it; the trimmed copy only served the test for empty,
        // which makes a text of spaces alone null.
        return QVariant(raw);
    }
}

} // namespace widgets
