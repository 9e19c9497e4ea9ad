/*
 * Runs a Python script on a spreadsheet file and turns the JSON it prints into a ReadSheet, with
 * failures reported in `error` instead of thrown.
 */
#include "SpreadsheetReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

ReadSheet readSpreadsheet(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(PCP_SPREADSHEET_READER), path});
    ReadSheet sheet;
    // A process that never started also makes waitForFinished return false. It leaves stderr
    // empty, so the fixed text below keeps `error` non-empty, which is what callers test.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        sheet.error = QString::fromUtf8(reader.readAllStandardError());
        if (sheet.error.isEmpty())
            sheet.error = QStringLiteral("reader did not finish");
        return sheet;
    }
    const QJsonObject doc = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    sheet.name = doc.value(QStringLiteral("sheet")).toString();
    for (const QJsonValue& r : doc.value(QStringLiteral("rows")).toArray()) {
        QVector<ReadCell> row;
        for (const QJsonValue& c : r.toArray()) {
            const QJsonArray cell = c.toArray();
            const QString kind = cell.at(0).toString();
            row << ReadCell{kind, kind.isEmpty() ? QVariant() : cell.at(1).toVariant(), cell.at(2).toString()};
        }
        // Trimming stops at the first filled cell from the right, so gaps inside a row keep their
        // column positions.
        while (!row.isEmpty() && row.last().kind.isEmpty())
            row.removeLast();
        sheet.rows << row;
    }
    return sheet;
}
