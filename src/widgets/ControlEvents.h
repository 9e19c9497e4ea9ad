#pragma once
#include <Qt>
#include <functional>

class QObject;
class QWidget;

namespace widgets {

// Handler bound to a control's event; the sender is the control.
using ControlEvent = std::function<void(QObject* sender)>;

// Focus leaving a control: first write its pending edit into the field, then run
// its exit handler; both through the application's handler guard. Leaving for
// another window or a popup is not an exit. When either step fails the control
// takes the focus back at once (the typed text stays) and false is returned.
bool leaveControl(QWidget* control, Qt::FocusReason reason, const std::function<void()>& writePending,
                  const ControlEvent& onExit);

// Runs a control's handler (if any) through the application's handler guard.
void fire(QWidget* control, const ControlEvent& handler);

} // namespace widgets
