#pragma once
#include <QString>

class QObject;
class QWidget;
namespace db { class DataSet; }
namespace widgets { class DBGrid; }

// What the forms need to know of a data grid: whether a control is one (exact
// class, as the read-only switch compares), the grid a focused control belongs
// to, and its read-only switch.
namespace DataGrid {

bool isDataGrid(const QObject* object);
widgets::DBGrid* gridOf(QWidget* control); // the grid holding the control, or null
bool readOnly(const QWidget* grid);
void setReadOnly(QWidget* grid, bool readOnly);

} // namespace DataGrid
