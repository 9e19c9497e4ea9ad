/*
 * Asks for a file, turns the grid into a sheet and hands it to the writer that matches the file's
 * extension. The sheet is built only after the path, the overwrite question and the extension have
 * been settled, so a cancelled export does not expand the grid's groups. Failures leave as
 * exceptions, and the closing message is reached only when the writer returned normally.
 */
#include "export/ExportaGridExcel.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>

namespace {
const QString xlsxFilter = QStringLiteral("Excel XLSX (*.xlsx *.XLSX)");
const QString xlsFilter = QStringLiteral("Excel XLS (*.xls *.XLS)");
// Grid widths are in pixels and sheet widths in characters: 140 pixels become 20.
constexpr double pixelsPerChar = 7.0;
} // namespace

namespace grid_export {

// Held in a variable so that the dialog can be replaced. A cancelled dialog returns an empty path,
// which the caller takes as the end of the export.
std::function<FileChoice(QWidget*, const QString&, const QStringList&)> askFile =
    [](QWidget* parent, const QString& title, const QStringList& filters) {
        QFileDialog dialog(parent, title);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters(filters);
        // The overwrite question is ours, in the module's words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return FileChoice{};
        return FileChoice{dialog.selectedFiles().first(), dialog.selectedNameFilter()};
    };

spreadsheet::Sheet sheetOf(widgets::DBGrid& grid)
{
    spreadsheet::Sheet sheet;
    widgets::GridModel* model = grid.gridModel();
    db::DataSet* ds = grid.dataSet();
    // Grid positions of the shown columns. Titles and cells both follow this list, so a hidden
    // column shifts them alike and they stay aligned.
    QList<int> columns;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!grid.columnShown(c))
            continue;
        const widgets::GridColumn* column = grid.column(c);
        const db::Field* field = ds ? ds->findField(column->fieldName) : nullptr;
        // The format set on the grid column wins over the one of the field; with neither, the cell
        // format is left to the defaults.
        const QString format = !column->displayFormat.isEmpty() ? column->displayFormat
                               : field                          ? field->displayFormat
                                                                : QString();
        columns << c;
        sheet.columns << spreadsheet::Column{model->headerData(c, Qt::Horizontal).toString(),
                                             column->width / pixelsPerChar, spreadsheet::fromDisplayFormat(format)};
    }
    // A closed or absent data set still gives a sheet with titles, but no rows.
    if (!ds || !ds->active())
        return sheet;

    // Must precede the loop, which walks the rows the model currently shows.
    grid.expandAll();
    for (int row = 0; row < model->rowCount(); ++row) {
        QVector<QVariant> cells;
        switch (model->rowKind(row)) {
        case widgets::GridModel::GroupRow:
            // The caption is the row's only cell, so this row is shorter than the column list.
            cells << model->groupText(row);
            break;
        case widgets::GridModel::GroupFooterRow:
            for (int c : columns)
                cells << model->data(model->index(row, c));
            break;
        case widgets::GridModel::DataRow: {
            const int record = model->recordOfRow(row);
            for (int c : columns) {
                const widgets::GridColumn& column = *grid.column(c);
                // A look-up cell exports what it shows, not its key.
                cells << (column.kind == widgets::GridColumn::Lookup ? QVariant(model->cellText(record, column))
                                                                     : model->cellValue(record, column));
            }
            break;
        }
        }
        sheet.rows << cells;
    }
    return sheet;
}

} // namespace grid_export

void ExportaGridExcel(widgets::DBGrid* grid)
{
    if (!grid)
        return;
    const grid_export::FileChoice choice = grid_export::askFile(
        grid->window(), QCoreApplication::translate("ExportaGridExcel", "Exportar dados do grid"), {xlsxFilter, xlsFilter});
    if (choice.path.isEmpty())
        return;
    QString path = choice.path;
    // A name typed without an extension takes the one of the chosen file type.
    if (QFileInfo(path).suffix().isEmpty())
        path += choice.selectedFilter == xlsFilter ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
    // Asked after the extension is added, so the question concerns the file that will be written:
    // "vendas" is checked as "vendas.xlsx".
    if (QFileInfo::exists(path) && !Dialogs::confirm(QCoreApplication::translate("ExportaGridExcel", "Arquivo já existe. Deseja substituí-lo?")))
        return;

    // Compared in upper case, so "a.xls" and "a.XLS" are alike. A typed extension decides over the
    // chosen filter, and another one, such as ".csv", raises the error below.
    const QString extension = QLatin1Char('.') + QFileInfo(path).suffix().toUpper();
    if (extension == QLatin1String(".XLS"))
        spreadsheet::writeXls(path, grid_export::sheetOf(*grid));
    else if (extension == QLatin1String(".XLSX"))
        spreadsheet::writeXlsx(path, grid_export::sheetOf(*grid));
    else
        throw AppError(QCoreApplication::translate("ExportaGridExcel", "Extensão de arquivo não suportada!"));
    Dialogs::information(QCoreApplication::translate("ExportaGridExcel", "Exportação do grid concluída."));
}
