#include "widgets/ControlEvents.h"

#include "core/ExceptionHandler.h"

#include <QWidget>

namespace widgets {

bool leaveControl(QWidget* control, Qt::FocusReason reason, const std::function<void()>& writePending,
                  const ControlEvent& onExit)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return true;
    bool ok = false;
    ExceptionHandler::guard(control, [&] {
        if (writePending)
            writePending();
        if (onExit)
            onExit(control);
        ok = true;
    });
    // The user corrects the value where it was typed; Qt lets a widget take the
    // focus back while losing it (the new focus widget then gets no FocusIn).
    if (!ok && control->isEnabled() && control->isVisible())
        control->setFocus(Qt::OtherFocusReason);
    return ok;
}

void fire(QWidget* control, const ControlEvent& handler)
{
    if (handler)
        ExceptionHandler::guard(control, [&] { handler(control); });
}

} // namespace widgets
