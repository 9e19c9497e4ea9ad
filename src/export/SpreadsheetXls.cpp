/*
 * Writes the workbook as two runs of records, globals and sheet, joined into one stream inside the
 * compound document. A first pass over the cells collects the number formats and gives each cell
 * its format index, because the globals that define them come before the sheet. The second pass
 * writes the cells with those indexes. Cell formats are referred to by position, so the order in
 * which the records are added must match the constants.
 */
#include "export/Spreadsheet.h"

#include "core/Errors.h"
#include "export/CompoundFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>

// The older binary spreadsheet format (BIFF8 inside a compound document):
// workbook globals (fonts, number formats, cell formats, one sheet entry), then
// the sheet with its column widths and one NUMBER or LABEL record per cell.
namespace spreadsheet {

namespace {
constexpr int maxRows = 65536;
constexpr int maxColumns = 256;
// The largest data part of one record; longer data would have to be split, which add() does not
// do.
constexpr int maxRecordData = 8224;
constexpr int firstCustomFormat = 164;
constexpr int styleXfCount = 15;
// Cell formats are counted from 0 in the order written: the 15 style formats take 0 to 14, then
// come the general, the bold and the custom ones.
constexpr int generalXf = 15; // the default cell format
constexpr int boldXf = 16;    // the title row
constexpr int firstFormatXf = 17;

// A growing run of records, each made of a 16-bit type, a 16-bit data length and the data. The
// static helpers append little-endian values to any buffer, so a record's data is built apart and
// its length is known when it is added.
class Records {
public:
    QByteArray bytes;

    void add(quint16 type, const QByteArray& data)
    {
        u16(bytes, type);
        u16(bytes, static_cast<quint16>(data.size()));
        bytes += data;
    }
    static void u8(QByteArray& b, quint8 v) { b.append(static_cast<char>(v)); }
    static void u16(QByteArray& b, quint16 v)
    {
        char c[2];
        qToLittleEndian(v, c);
        b.append(c, 2);
    }
    static void u32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian(v, c);
        b.append(c, 4);
    }
    static void f64(QByteArray& b, double v)
    {
        char c[8];
        qToLittleEndian(v, c);
        b.append(c, 8);
    }
    // Characters of a string: one byte each when all fit in Latin-1, else UTF-16.
    static void chars(QByteArray& b, const QString& s)
    {
        // One wide character makes the whole string two-byte: "Ação" takes 4 bytes, "10 €" takes
        // 8. The flag byte before them tells the reader which.
        const bool latin1 = std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 256; });
        u8(b, latin1 ? 0 : 1);
        for (QChar c : s)
            latin1 ? u8(b, static_cast<quint8>(c.unicode())) : u16(b, c.unicode());
    }
    // The length is one byte and counts characters, not bytes, so the text must not exceed 255;
    // the sheet name is cut to 31 before it comes here.
    static void shortString(QByteArray& b, const QString& s)
    {
        u8(b, static_cast<quint8>(s.size()));
        chars(b, s);
    }
    static void longString(QByteArray& b, const QString& s)
    {
        u16(b, static_cast<quint16>(s.size()));
        chars(b, s);
    }
};

// The opening record of a part: kind 0x0005 is the workbook globals, 0x0010 a worksheet.
QByteArray bof(quint16 kind)
{
    QByteArray d;
    Records::u16(d, 0x0600); // BIFF8
    Records::u16(d, kind);
    Records::u16(d, 0x0DBB); // build
    Records::u16(d, 0x07CC); // year
    Records::u32(d, 0);
    Records::u32(d, 0x06);   // lowest version that can read the file
    return d;
}

QByteArray font(bool bold)
{
    QByteArray d;
    Records::u16(d, 200);    // 10 pt in twips
    Records::u16(d, 0);
    Records::u16(d, 0x7FFF); // automatic colour
    Records::u16(d, bold ? 700 : 400);
    Records::u16(d, 0);
    Records::u8(d, 0);
    Records::u8(d, 2);       // swiss family
    Records::u8(d, 0);
    Records::u8(d, 0);
    Records::shortString(d, QStringLiteral("Arial"));
    return d;
}

// The indexes point to the font and number format records written earlier; 0 stands for the
// default in both.
QByteArray xf(quint16 fontIndex, quint16 formatIndex, bool style)
{
    QByteArray d;
    Records::u16(d, fontIndex);
    Records::u16(d, formatIndex);
    Records::u16(d, style ? 0xFFF5 : 0x0001); // style: locked, no parent; cell: locked, parent style 0
    Records::u8(d, 0x20);                     // bottom aligned
    Records::u8(d, 0);
    Records::u8(d, 0);
    quint8 used = 0;
    // These bits say that the number format (0x04) or the font (0x08) is the cell's own and not
    // its parent style's.
    if (!style)
        used = (formatIndex ? 0x04 : 0) | (fontIndex ? 0x08 : 0);
    Records::u8(d, style ? 0 : used);
    Records::u32(d, 0);
    Records::u32(d, 0);
    Records::u16(d, 0x20C0); // default pattern colours
    return d;
}

// The first 6 bytes that LABEL and NUMBER records share; the caller appends the text or the
// number.
QByteArray cellHeader(int row, int column, int xfIndex)
{
    QByteArray d;
    Records::u16(d, static_cast<quint16>(row));
    Records::u16(d, static_cast<quint16>(column));
    Records::u16(d, static_cast<quint16>(xfIndex));
    return d;
}

// Longest text one LABEL record holds in two-byte characters.
constexpr int maxLabelChars = (maxRecordData - 6 - 3) / 2;
} // namespace

void writeXls(const QString& path, const Sheet& sheet)
{
    // The title takes one row, so at most 65535 data rows fit.
    if (sheet.rows.size() + 1 > maxRows || sheet.columns.size() > maxColumns)
        throw AppError(QCoreApplication::translate("Spreadsheet", "O formato XLS aceita no máximo 65536 linhas e 256 colunas; use o formato XLSX."));

    // Number formats in use, each with its own cell format.
    QStringList formats;
    // Returns the position of a notation in the list, adding it on first use, or -1 when the cell
    // has no format of its own. Equal notations share one entry.
    auto formatIndexOf = [&](const QString& notation) -> int {
        if (notation.isEmpty())
            return -1;
        int i = formats.indexOf(notation);
        if (i < 0) {
            formats << notation;
            i = formats.size() - 1;
        }
        return i;
    };
    QVector<QVector<int>> cellXf(sheet.rows.size());
    for (int r = 0; r < sheet.rows.size(); ++r) {
        for (int c = 0; c < sheet.rows[r].size(); ++c) {
            const CellKind kind = cellKind(sheet.rows[r][c]);
            // A row may be wider than the column list; the extra cells get a default column.
            const Column column = c < sheet.columns.size() ? sheet.columns[c] : Column{};
            const int f = kind == CellKind::Empty ? -1 : formatIndexOf(cellFormat(column, kind));
            // The second notation collected has f = 1, so its cells use format 18, and its number
            // format record gets the number 165.
            cellXf[r] << (f < 0 ? generalXf : firstFormatXf + f);
        }
    }

    Records globals;
    globals.add(0x0809, bof(0x0005));
    {
        QByteArray d;
        Records::u16(d, 1200); // UTF-16 code page
        globals.add(0x0042, d);
    }
    {
        QByteArray d;
        for (quint16 v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
            Records::u16(d, v);
        globals.add(0x003D, d); // WINDOW1
    }
    globals.add(0x0022, QByteArray(2, '\0')); // DATEMODE: 1900 system
    // Font 4 does not exist in this format; fonts 0-3 and 5 (bold) are written.
    for (int i = 0; i < 4; ++i)
        globals.add(0x0031, font(false));
    // The fifth font written, yet its index is 5 because 4 is skipped; the bold cell format below
    // refers to it by that number.
    globals.add(0x0031, font(true));
    for (int i = 0; i < formats.size(); ++i) {
        QByteArray d;
        Records::u16(d, static_cast<quint16>(firstCustomFormat + i));
        Records::longString(d, formats[i]);
        globals.add(0x041E, d);
    }
    for (int i = 0; i < styleXfCount; ++i)
        globals.add(0x00E0, xf(0, 0, true));
    globals.add(0x00E0, xf(0, 0, false));
    globals.add(0x00E0, xf(5, 0, false));
    // Runs in the order of the list, which is what makes firstFormatXf + f point to the right
    // entry.
    for (int i = 0; i < formats.size(); ++i)
        globals.add(0x00E0, xf(0, static_cast<quint16>(firstCustomFormat + i), false));
    globals.add(0x0293, QByteArray::fromHex("008000ff")); // the built-in "Normal" style
    // Skips the 4 bytes of type and length of the record about to be added, so it is the position
    // of its offset field. It must be taken just before that add().
    const int sheetOffsetAt = globals.bytes.size() + 4;
    {
        QByteArray d;
        Records::u32(d, 0); // offset of the sheet's BOF, set below
        Records::u8(d, 0);  // visible
        Records::u8(d, 0);  // worksheet
        Records::shortString(d, sheet.name.left(31));
        globals.add(0x0085, d);
    }
    globals.add(0x000A, {});
    // The sheet's records follow the globals directly, so its offset is the size of the finished
    // globals. A record added to the globals after this point would make the offset wrong.
    qToLittleEndian(static_cast<quint32>(globals.bytes.size()), globals.bytes.data() + sheetOffsetAt);

    Records ws;
    ws.add(0x0809, bof(0x0010));
    {
        // The used range covers the widest row, which can exceed the column list.
        int lastColumn = sheet.columns.size();
        for (const auto& row : sheet.rows)
            lastColumn = std::max(lastColumn, static_cast<int>(row.size()));
        QByteArray d;
        Records::u32(d, 0);
        // The ends of the range are exclusive: 10 data rows and the title occupy rows 0 to 10, and
        // 11 is stored.
        Records::u32(d, static_cast<quint32>(sheet.rows.size() + 1));
        Records::u16(d, 0);
        Records::u16(d, static_cast<quint16>(std::min(lastColumn, maxColumns)));
        Records::u16(d, 0);
        ws.add(0x0200, d); // DIMENSIONS
    }
    {
        QByteArray d;
        for (quint16 v : {0x06B6, 0, 0, 0x40, 0, 0, 0, 0, 0})
            Records::u16(d, v);
        ws.add(0x023E, d); // WINDOW2
    }
    for (int c = 0; c < sheet.columns.size(); ++c) {
        QByteArray d;
        Records::u16(d, static_cast<quint16>(c));
        Records::u16(d, static_cast<quint16>(c));
        // Widths are stored in 1/256 of a character: 12 becomes 3072. The upper bound gives 65280,
        // which still fits in 16 bits.
        Records::u16(d, static_cast<quint16>(std::clamp(sheet.columns[c].widthChars, 1.0, 255.0) * 256));
        Records::u16(d, generalXf);
        Records::u16(d, 0);
        Records::u16(d, 0);
        ws.add(0x007D, d); // COLINFO
    }
    auto label = [&](int row, int column, int xfIndex, const QString& text) {
        QByteArray d = cellHeader(row, column, xfIndex);
        // The limit is (8224 - 6 - 3) / 2 = 4107 characters, after the cell header, the length and
        // the flag byte; longer text is cut. It also applies to one-byte text.
        Records::longString(d, text.left(maxLabelChars));
        ws.add(0x0204, d);
    };
    for (int c = 0; c < sheet.columns.size(); ++c)
        label(0, c, boldXf, sheet.columns[c].title);
    for (int r = 0; r < sheet.rows.size(); ++r) {
        for (int c = 0; c < sheet.rows[r].size(); ++c) {
            const QVariant& v = sheet.rows[r][c];
            switch (cellKind(v)) {
            // An empty cell has no record at all.
            case CellKind::Empty:
                break;
            case CellKind::Text:
                // Row 0 holds the titles, so data row r goes to r + 1.
                label(r + 1, c, cellXf[r][c], v.toString());
                break;
            case CellKind::Number:
            case CellKind::Date:
            case CellKind::DateTime: {
                QByteArray d = cellHeader(r + 1, c, cellXf[r][c]);
                // Dates are stored as plain numbers; only the cell's format makes them show as
                // dates.
                Records::f64(d, cellKind(v) == CellKind::Number ? v.toDouble() : dateSerial(v));
                ws.add(0x0203, d);
                break;
            }
            }
        }
    }
    ws.add(0x000A, {});

    // The data goes to a temporary file that replaces the target at commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(compound_file::build(QStringLiteral("Workbook"), globals.bytes + ws.bytes)) < 0
        || !file.commit())
        throw AppError(QCoreApplication::translate("Spreadsheet", "Não foi possível gravar o arquivo %1.").arg(path));
}

} // namespace spreadsheet
