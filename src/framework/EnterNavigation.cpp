#include "framework/EnterNavigation.h"

#include "framework/DataGrid.h"
#include "widgets/DBGrid.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace EnterNavigation {

bool isEnter(const QKeyEvent* event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

bool moveGridColumn(QWidget* focus)
{
    widgets::DBGrid* grid = DataGrid::gridOf(focus);
    if (!grid)
        return false;
    // In a cell editor the grid itself confirms the cell and then moves, when the key goes on.
    if (!grid->isEditing())
        grid->selectNextColumn();
    return true;
}

bool isMemo(const QWidget* focus)
{
    return qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QTextEdit*>(focus);
}

} // namespace EnterNavigation
