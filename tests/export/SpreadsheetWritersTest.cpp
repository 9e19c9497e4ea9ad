/*
 * Writes sheets with the .xlsx and .xls writers and reads them back through readSpreadsheet, which
 * shares no code with the writers. Cell values, sheet name and number formats are checked for both
 * formats from one table of writers. The .xls format gets two more tests for its size limits, and
 * the last test covers the translation of display formats.
 */
#include "SpreadsheetReader.h"

#include "core/Errors.h"
#include "export/Spreadsheet.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

using spreadsheet::Column;
using spreadsheet::Sheet;

namespace {
using Writer = void (*)(const QString&, const Sheet&);
struct Format {
    const char* suffix;
    Writer write;
};
const Format formats[] = {{".xlsx", &spreadsheet::writeXlsx}, {".xls", &spreadsheet::writeXls}};
} // namespace

TEST(SpreadsheetWriters, CellsReadBackAlikeInBothFormats)
{
    Sheet sheet;
    sheet.name = QStringLiteral("Programações");
    sheet.columns = {Column{QStringLiteral("Código"), 8, {}}, Column{QStringLiteral("Descrição"), 30, {}},
                     Column{QStringLiteral("Peso"), 12, QStringLiteral("#,##0.000")},
                     Column{QStringLiteral("Data"), 12, {}}, Column{QStringLiteral("Emissão"), 16, {}}};
    // Null variants and the null QString must all come back as empty cells. 1 March 1900 is the
    // first day after the 29 February 1900 that spreadsheet day numbers count although it never
    // existed, so an offset error of one day shows up here.
    sheet.rows = {
        {qlonglong(1), QStringLiteral("Linguiça \"toscana\" – 5 kg €"), 1234.5678, QDate(2024, 3, 5),
         QDateTime(QDate(2024, 3, 5), QTime(14, 30))},
        {qlonglong(-7), QString(), 0.001, QVariant(), QDateTime(QDate(1999, 12, 31), QTime(23, 59))},
        {QVariant(), QStringLiteral("'; drop table x; --"), QVariant(), QDate(1900, 3, 1), QVariant()},
    };
    // Row 0 holds the column titles, so sheet.rows[0] is expected[1]. A plain date reads back with
    // midnight as its time.
    const QVector<QVector<ReadCell>> expected = {
        {text("Código"), text("Descrição"), text("Peso"), text("Data"), text("Emissão")},
        {number(1), text("Linguiça \"toscana\" – 5 kg €"), number(1234.5678), date("2024-03-05 00:00:00"),
         date("2024-03-05 14:30:00")},
        {number(-7), empty(), number(0.001), empty(), date("1999-12-31 23:59:00")},
        {empty(), text("'; drop table x; --"), empty(), date("1900-03-01 00:00:00")},
    };
    QTemporaryDir dir;
    for (const Format& f : formats) {
        SCOPED_TRACE(f.suffix);
        const QString path = dir.filePath(QStringLiteral("grid") + QLatin1String(f.suffix));
        f.write(path, sheet);
        const ReadSheet read = readSpreadsheet(path);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.name, sheet.name);
        ASSERT_EQ(read.rows.size(), expected.size());
        for (int r = 0; r < expected.size(); ++r)
            EXPECT_EQ(read.rows[r], expected[r]) << "row " << r;
        // The weight format is the one given in its Column. The two date columns give none, so the
        // writer picks theirs from the value: QDate without a time, QDateTime with hours and
        // minutes.
        EXPECT_EQ(read.rows[1][2].format, QStringLiteral("#,##0.000"));
        EXPECT_EQ(read.rows[1][3].format, QStringLiteral("dd/mm/yyyy"));
        EXPECT_EQ(read.rows[1][4].format, QStringLiteral("dd/mm/yyyy hh:mm"));
    }
}

// A workbook past 7 MB needs FAT sectors beyond the 109 the header lists.
TEST(SpreadsheetWriters, LargeXlsNeedsExtraFatSectorsAndStillReads)
{
    Sheet sheet;
    for (int c = 0; c < 4; ++c)
        sheet.columns << Column{QStringLiteral("C%1").arg(c), 10, {}};
    // The row number makes each text different, so storing equal strings once cannot shrink the
    // file. 2000 rows of 4 cells with 1000 characters or more give at least 8,000,000 characters.
    auto cell = [](int r, int c) { return QString(1000, QChar(u'a' + c)) + QString::number(r); };
    for (int r = 0; r < 2000; ++r)
        sheet.rows << QVector<QVariant>{cell(r, 0), cell(r, 1), cell(r, 2), cell(r, 3)};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.xls"));
    spreadsheet::writeXls(path, sheet);
    // A FAT sector has 128 entries and each entry stands for a 512-byte sector, so 109 of them
    // cover 7,143,424 bytes. Without this check a smaller file could pass and never reach the
    // extra sectors.
    EXPECT_GT(QFileInfo(path).size(), 109 * 128 * 512);
    const ReadSheet read = readSpreadsheet(path);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.rows.size(), 2001);
    // The title row shifts the data by one: row 2000 of the sheet is r = 1999.
    EXPECT_EQ(read.rows[2000][3], text(cell(1999, 3)));
    EXPECT_EQ(read.rows[1000][1], text(cell(999, 1)));
}

TEST(SpreadsheetWriters, XlsRefusesMoreRowsThanTheFormatHolds)
{
    Sheet sheet;
    sheet.columns << Column{QStringLiteral("N"), 10, {}};
    // An .xls sheet holds 65536 rows. With the titles this one needs 65537, exactly one too many.
    sheet.rows.resize(65536); // plus the title row
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("too-many.xls"));
    EXPECT_THROW(spreadsheet::writeXls(path, sheet), AppError);
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(SpreadsheetWriters, DisplayFormatsOfTheFormsBecomeSpreadsheetFormats)
{
    // A leading comma asks for thousands separators, literal text such as "Total:" is dropped, and
    // the minutes "nn" become "mm".
    const std::pair<const char*, const char*> cases[] = {
        {",0.000", "#,##0.000"}, {",0", "#,##0"}, {"0.00", "0.00"}, {"Total:,0.00", "#,##0.00"},
        {"dd/mm/yyyy hh:nn", "dd/mm/yyyy hh:mm"}, {"", ""}};
    for (const auto& [from, to] : cases)
        EXPECT_EQ(spreadsheet::fromDisplayFormat(QString::fromUtf8(from)), QString::fromUtf8(to)) << from;
}
