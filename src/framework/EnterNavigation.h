#pragma once

class QKeyEvent;
class QWidget;

// The Enter key moves through a form as Tab does. In a data grid it moves the
// current column one to the right (from the last back to the first) and the
// key goes on to the grid.
namespace EnterNavigation {

bool isEnter(const QKeyEvent* event);
// A data grid (or a control inside one, e.g. its editor) holding the focus: moves its
// column (from a cell editor the grid does so when the key reaches the editor).
bool moveGridColumn(QWidget* focus);
// Multi-line text controls keep Enter as a line break under rule A.
bool isMemo(const QWidget* focus);

} // namespace EnterNavigation
