#include "framework/KeyPreview.h"

#include "framework/DataGrid.h"
#include "widgets/DBGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget* form, Handler handler) : QObject(form), form_(form), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // Once per key: at the control that has the focus (or the form itself).
    QWidget* focus = QApplication::focusWidget();
    if (target != (focus ? focus : form_))
        return false;
    if (target != form_ && !form_->isAncestorOf(target))
        return false;
    if (target->window() != form_)
        return false; // a control of another window embedded under this form
    // A key of a focused grid's own action is that action's, as a menu short cut.
    auto* key = static_cast<QKeyEvent*>(event);
    if (widgets::DBGrid* grid = DataGrid::gridOf(target); grid && grid->actionForKey(key))
        return false;
    return handler_(key);
}
