#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// A spreadsheet file read back by an independent reader (Debian's xlrd and
// openpyxl), for comparing what our writers produced.
struct ReadCell {
    QString kind;   // "s" text, "n" number, "d" date (value "yyyy-MM-dd hh:mm:ss"), "" empty
    QVariant value;
    QString format; // the cell's number format
    bool operator==(const ReadCell& o) const { return kind == o.kind && value == o.value; }
};

struct ReadSheet {
    QString name;
    QVector<QVector<ReadCell>> rows; // trailing empty cells dropped
    QString error;                   // the reader's complaint, empty when it read the file
};

ReadSheet readSpreadsheet(const QString& path);

inline ReadCell text(const QString& s) { return {QStringLiteral("s"), s, {}}; }
inline ReadCell number(double d) { return {QStringLiteral("n"), d, {}}; }
inline ReadCell date(const QString& iso) { return {QStringLiteral("d"), iso, {}}; }
inline ReadCell empty() { return {QString(), QVariant(), {}}; }

#include <ostream>
inline std::ostream& operator<<(std::ostream& os, const ReadCell& c)
{
    return os << '[' << c.kind.toStdString() << ' ' << c.value.toString().toStdString() << ' '
              << c.format.toStdString() << ']';
}
