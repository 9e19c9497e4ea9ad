/*
 * Writes the sheet through libxlsxwriter: titles in row 0, then one call per non-empty cell, with
 * the kinds and formats of the shared rules. The file is produced when the workbook is closed, so
 * the numeric locale must stay in force until then. Formats belong to the workbook and are created
 * once per notation.
 */
#include "export/Spreadsheet.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QHash>
#include <clocale>
#include <locale.h>
#include <xlsxwriter.h>

namespace {

// The library prints numbers into the file's XML with the C library's printf,
// which follows the locale: under pt_BR it would write "1234,5" and spoil the
// file. This thread writes with the C locale's numbers while the workbook lives.
class CNumbers {
public:
    // Copies the global locale and replaces only its numeric part. uselocale() affects the calling
    // thread alone and returns the locale to restore; if no locale could be made, the thread's own
    // is left in place.
    CNumbers() : c_(newlocale(LC_NUMERIC_MASK, "C", duplocale(LC_GLOBAL_LOCALE))), previous_(c_ ? uselocale(c_) : nullptr) {}
    ~CNumbers()
    {
        if (c_) {
            // The old locale is put back first, since a locale still in use must not be freed.
            uselocale(previous_);
            freelocale(c_);
        }
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

} // namespace

namespace spreadsheet {

void writeXlsx(const QString& path, const Sheet& sheet)
{
    // Declared before the workbook so that it lasts through workbook_close(); its destructor also
    // restores the locale when an error is thrown.
    const CNumbers numbers;
    const QByteArray file = path.toUtf8();
    lxw_workbook* book = workbook_new(file.constData());
    if (!book)
        throw AppError(QCoreApplication::translate("Spreadsheet", "Não foi possível gravar o arquivo %1.").arg(path));
    // Excel allows at most 31 characters in a sheet name.
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.name.left(31).toUtf8().constData());
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    QHash<QString, lxw_format*> formats;
    auto formatFor = [&](const QString& notation) -> lxw_format* {
        // A null format leaves the cell with the workbook's default.
        if (notation.isEmpty())
            return nullptr;
        // A new notation inserts a null pointer, and the reference lets the new format be stored
        // in the map without a second lookup.
        lxw_format*& f = formats[notation];
        if (!f) {
            f = workbook_add_format(book);
            format_set_num_format(f, notation.toUtf8().constData());
        }
        return f;
    };

    for (int c = 0; c < sheet.columns.size(); ++c) {
        const Column& column = sheet.columns[c];
        worksheet_set_column(ws, c, c, column.widthChars, nullptr);
        worksheet_write_string(ws, 0, c, column.title.toUtf8().constData(), bold);
    }
    for (int r = 0; r < sheet.rows.size(); ++r) {
        const QVector<QVariant>& row = sheet.rows[r];
        for (int c = 0; c < row.size(); ++c) {
            const CellKind kind = cellKind(row[c]);
            // Cells beyond the column list fall back to a default column, so dates there still get
            // the default date format.
            const Column column = c < sheet.columns.size() ? sheet.columns[c] : Column{};
            lxw_format* format = formatFor(cellFormat(column, kind));
            const lxw_row_t at = static_cast<lxw_row_t>(r + 1);
            switch (kind) {
            case CellKind::Empty:
                break;
            case CellKind::Number:
                worksheet_write_number(ws, at, c, row[c].toDouble(), format);
                break;
            case CellKind::Date:
            case CellKind::DateTime:
                // The serial number needs the format beside it, or the cell would show a bare
                // number such as 2 for 1900-01-01.
                worksheet_write_number(ws, at, c, dateSerial(row[c]), format);
                break;
            case CellKind::Text:
                worksheet_write_string(ws, at, c, row[c].toString().toUtf8().constData(), format);
                break;
            }
        }
    }
    // Closing writes the file and frees the workbook with its formats, also when it fails, so
    // neither may be used afterwards.
    if (workbook_close(book) != LXW_NO_ERROR)
        throw AppError(QCoreApplication::translate("Spreadsheet", "Não foi possível gravar o arquivo %1.").arg(path));
}

} // namespace spreadsheet
