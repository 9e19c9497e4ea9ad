#pragma once

class QWidget;

// Making the focused control let go, as a click on OK or Save does, so that
// it writes its pending text into its field and its exit handler runs first.
namespace ActiveControl {

// Clears the form's focus. The exit handler of a data-aware edit runs here, in
// the caller's flow: its failure propagates and the edit keeps the focus. For
// other controls a refused exit (the control took the focus back) raises the
// silent abort, its message having been shown already.
void clear(QWidget* form);

// As clear(), then gives the focus back to the control (when it can take it).
void runExitHandler(QWidget* form);

} // namespace ActiveControl
