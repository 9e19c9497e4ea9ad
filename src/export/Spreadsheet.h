#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

// One sheet to write to a spreadsheet file: a title row, then the rows.
// Cell values: text (QString), numbers (int, qlonglong, double), dates
// (QDate, QDateTime), or null for an empty cell.
namespace spreadsheet {

struct Column {
    QString title;
    double widthChars = 12;  // column width in characters
    QString numberFormat;    // spreadsheet notation ("#,##0.000", "dd/mm/yyyy"); empty = general / date default
};

struct Sheet {
    QString name = QStringLiteral("Planilha1");
    QVector<Column> columns;
    QVector<QVector<QVariant>> rows;
};

enum class CellKind { Empty, Text, Number, Date, DateTime };
CellKind cellKind(const QVariant& value);

// Days since 1899-12-30 (the 1900 date system as spreadsheets count it), with the time as a fraction.
double dateSerial(const QVariant& value);

// The number format a cell gets: the column's, else the default for dates.
QString cellFormat(const Column& column, CellKind kind);

// A display format in the forms' notation (",0.000", "dd/mm/yyyy hh:nn") in spreadsheet notation.
QString fromDisplayFormat(const QString& displayFormat);

// Both writers throw AppError when the file cannot be written.
void writeXlsx(const QString& path, const Sheet& sheet);
void writeXls(const QString& path, const Sheet& sheet);

} // namespace spreadsheet
