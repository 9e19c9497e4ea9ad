#pragma once
#include "export/Spreadsheet.h"

#include <QString>
#include <functional>

class QWidget;
namespace widgets { class DBGrid; }

// Exports every record of a grid, groups expanded, to a spreadsheet file the
// user chooses (.xlsx or .xls).
void ExportaGridExcel(widgets::DBGrid* grid);

namespace grid_export {

struct FileChoice {
    QString path;           // empty: cancelled
    QString selectedFilter; // one of the filters offered
};

// The save dialog (title, filters); tests put their own answer here.
extern std::function<FileChoice(QWidget* parent, const QString& title, const QStringList& filters)> askFile;

// The grid as it shows with all groups expanded: a row per group (its caption
// in the first cell), per record (typed values) and per group footer; the
// visible columns with their titles, widths and number formats.
spreadsheet::Sheet sheetOf(widgets::DBGrid& grid);

} // namespace grid_export
