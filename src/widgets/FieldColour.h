#pragma once

class QWidget;

namespace widgets {

// Background an edit shows for its state: the window colour while it takes
// typing, the menu colour while it only shows a value that cannot change here.
enum class FieldColour { Window, Menu };

void setFieldColour(QWidget* control, FieldColour colour);

} // namespace widgets
