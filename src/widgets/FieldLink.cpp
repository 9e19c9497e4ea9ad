/*
 * Connects a control to one field of a data set, telling the control when to redraw and carrying
 * input back. The data set's signals lead to refresh(), which notes the row and state shown and
 * calls the control's callback. Input takes one of two paths: writeNow() stores a value at once,
 * while beginTyping() opens the edit and writeTyping() stores the text later. Refreshes can also
 * be held back while the window is hidden.
 */
#include "widgets/FieldLink.h"

#include "db/DataSet.h"
#include "core/ExceptionHandler.h"

#include <QEvent>

namespace widgets {

FieldLink::FieldLink(QObject* parent, std::function<void()> onDataChange)
    : QObject(parent), onDataChange_(std::move(onDataChange))
{
}

void FieldLink::bind(db::DataSet* ds, const QString& fieldName)
{
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    ds_ = ds;
    fieldName_ = fieldName;
    if (ds) {
        // A reset refreshes unconditionally, while a move or state change does so only if the row
        // or state differs from what is shown. A changed row matters only when it is the current
        // one.
        connections_ << connect(ds, &db::DataSet::reset, this, &FieldLink::refresh)
                     << connect(ds, &db::DataSet::currentChanged, this, &FieldLink::refreshWhenMoved)
                     << connect(ds, &db::DataSet::stateChanged, this, &FieldLink::refreshWhenMoved)
                     << connect(ds, &db::DataSet::rowChanged, this, [this](int row) {
                            if (ds_ && row == ds_->recNo())
                                refresh();
                        })
                     << connect(ds, &QObject::destroyed, this, &FieldLink::refresh);
    }
    refresh();
}

// refresh() casts the parent to QWidget unchecked, so holding is switched on only for a widget
// parent.
void FieldLink::holdWhileWindowHidden() { holds_ = qobject_cast<QWidget*>(parent()) != nullptr; }

// The window's show event comes after its children's and before its own handling.
bool FieldLink::eventFilter(QObject* watched, QEvent* event)
{
    if (held_ && event->type() == QEvent::Show && watched == heldWindow_)
        refresh();
    // False lets the event go on to the window itself.
    return false;
}

void FieldLink::refresh()
{
    if (holds_) {
        // The window is the one the control is in now: a form may become a window of
        // its own after it was built.
        QWidget* window = static_cast<QWidget*>(parent())->window();
        // However many refreshes arrive while hidden, held_ turns them into a single one when the
        // window shows.
        if (!window->isVisible()) {
            if (heldWindow_ != window) {
                if (heldWindow_)
                    heldWindow_->removeEventFilter(this);
                heldWindow_ = window;
                window->installEventFilter(this);
            }
            held_ = true;
            return;
        }
    }
    held_ = false;
    // Noted before the callback, so a signal raised during it for the same row and state does not
    // refresh again.
    shownRow_ = ds_ ? ds_->bookmark() : 0;
    shownState_ = ds_ ? ds_->state() : db::DataSet::State::Inactive;
    if (onDataChange_)
        onDataChange_();
}

// A reopen tells of the new rows, the current one and the state together: the
// control shows the field again once, not for each.
void FieldLink::refreshWhenMoved()
{
    // If a reset has just shown bookmark 7, a currentChanged that finds bookmark 7 and the same
    // state does nothing.
    if (!ds_ || ds_->bookmark() != shownRow_ || ds_->state() != shownState_)
        refresh();
}

const db::Field* FieldLink::field() const
{
    if (!ds_ || fieldName_.isEmpty())
        return nullptr;
    return ds_->findField(fieldName_);
}

bool FieldLink::hasRecord() const { return ds_ && ds_->active() && ds_->recNo() >= 0 && field(); }

bool FieldLink::canModify() const
{
    const db::Field* f = field();
    // This needs no current row; takesInput() adds that condition.
    return ds_ && ds_->active() && f && !f->readOnly && !f->calculated;
}

bool FieldLink::takesInput() const { return canModify() && hasRecord(); }

QVariant FieldLink::value() const { return hasRecord() ? ds_->value(fieldName_) : QVariant(); }

QString FieldLink::displayFormat() const
{
    const db::Field* f = field();
    return f ? f->displayFormat : QString();
}

void FieldLink::startEdit()
{
    if (ds_ && ds_->active() && !ds_->isEditing())
        ds_->edit();
}

void FieldLink::write(const QVariant& value)
{
    // A field that cannot change is skipped silently and writeNow() still returns true, so
    // controls ask takesInput() first.
    if (!canModify())
        return;
    startEdit();
    ds_->setValue(fieldName_, value);
}

bool FieldLink::beginEdit(QObject* control)
{
    bool ok = false;
    // Makes keepsTyping() true while the edit opens, so the resulting notifications do not
    // overwrite the key that caused it.
    startingEdit_ = true;
    ExceptionHandler::guard(control, [&] {
        startEdit();
        // Reached only if startEdit() did not throw; a failure handled by guard() leaves ok false.
        ok = true;
    });
    startingEdit_ = false;
    return ok;
}

bool FieldLink::writeNow(QObject* control, const QVariant& value)
{
    bool ok = false;
    ExceptionHandler::guard(control, [&] {
        write(value);
        ok = true;
    });
    return ok;
}

bool FieldLink::beginTyping(QObject* control)
{
    if (typing_)
        return true;
    if (!beginEdit(control))
        return false;
    typing_ = true;
    // Ties the typed text to this row; keepsTyping() no longer protects it once another row is
    // current or the edit has ended.
    typedRow_ = ds_->bookmark();
    return true;
}

bool FieldLink::keepsTyping() const
{
    return startingEdit_ || (typing_ && hasRecord() && ds_->bookmark() == typedRow_ && ds_->isEditing());
}

void FieldLink::writeTyping(const QVariant& value)
{
    // Cleared before the write, so that a notification from setValue() may redraw the control. If
    // the write throws, the flag is set again and the text still counts as unsaved.
    typing_ = false;
    try {
        write(value);
    } catch (...) {
        typing_ = true;
        throw;
    }
}

} // namespace widgets
