#pragma once

class QAbstractButton;
class QWidget;

namespace widgets {

// F3 in a look-up edit clicks its search button when that button is enabled.
void ligaTeclaPesquisa(QWidget* edit, QAbstractButton* button);

} // namespace widgets
