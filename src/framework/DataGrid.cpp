/*
 * Answers questions about data grids from plain widget pointers, accepting null or other widgets
 * without failing.
 */
#include "framework/DataGrid.h"

#include "widgets/DBGrid.h"

namespace DataGrid {

bool isDataGrid(const QObject* object)
{
    // A class derived from DBGrid gives false here, while the casts below accept it.
    return object && object->metaObject() == &widgets::DBGrid::staticMetaObject;
}

widgets::DBGrid* gridOf(QWidget* control)
{
    // Starts at the control itself, so a grid yields itself.
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* g = qobject_cast<widgets::DBGrid*>(w))
            return g;
    return nullptr;
}

bool readOnly(const QWidget* grid)
{
    auto* g = qobject_cast<const widgets::DBGrid*>(grid);
    return g && g->readOnly();
}

void setReadOnly(QWidget* grid, bool readOnly)
{
    if (auto* g = qobject_cast<widgets::DBGrid*>(grid))
        g->setReadOnly(readOnly);
}

} // namespace DataGrid
