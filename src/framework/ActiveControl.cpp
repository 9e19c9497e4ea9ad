/*
 * Finds the focused control of a form and makes it give up the focus, running a DBEdit's exit
 * handler directly in the caller's flow. focusedIn() picks the control, leave() releases it, and
 * both public functions do nothing when no control qualifies.
 */
#include "framework/ActiveControl.h"

#include "core/Errors.h"
#include "widgets/DBEdit.h"

#include <QApplication>
#include <QPointer>

namespace ActiveControl {

namespace {

QWidget* focusedIn(QWidget* form)
{
    QWidget* focus = QApplication::focusWidget();
    // With the focus in another window, or nowhere, the child that last had it within the form is
    // used.
    if (!focus || (focus != form && !form->isAncestorOf(focus)))
        focus = form->focusWidget();
    return focus && focus != form ? focus : nullptr;
}

void leave(QWidget* control)
{
    if (auto* edit = qobject_cast<widgets::DBEdit*>(control)) {
        // OnExit stays empty until the function ends, so clearFocus() cannot set the handler off a
        // second time.
        widgets::ControlEvent onExit = std::move(edit->OnExit);
        edit->OnExit = nullptr;
        // Turns null if the handler deletes the edit; Restore and the catch block check it before
        // touching the edit.
        QPointer<widgets::DBEdit> guard(edit);
        struct Restore {
            QPointer<widgets::DBEdit>& e;
            widgets::ControlEvent& h;
            ~Restore() { if (e) e->OnExit = std::move(h); }
        } restore{guard, onExit};
        edit->updateRecord(); // an invalid text throws before anything else happens
        edit->clearFocus();
        try {
            if (onExit)
                onExit(edit);
        } catch (...) {
            if (guard)
                guard->setFocus(Qt::OtherFocusReason); // the user corrects the value there
            throw;
        }
        return;
    }
    control->clearFocus();
    if (QApplication::focusWidget() == control)
        throw Abort{};
}

} // namespace

void clear(QWidget* form)
{
    if (QWidget* control = focusedIn(form))
        leave(control);
}

void runExitHandler(QWidget* form)
{
    QWidget* control = focusedIn(form);
    if (!control)
        return;
    QPointer<QWidget> guard(control);
    struct Refocus {
        QPointer<QWidget>& c;
        ~Refocus()
        {
            if (c && c->isEnabled() && c->isVisible() && c->focusPolicy() != Qt::NoFocus)
                c->setFocus(Qt::OtherFocusReason);
        }
    } refocus{guard};
    // Refocus runs even when this throws.
    leave(control);
}

} // namespace ActiveControl
