/*
 * Keeps a check box and one field in step: a click writes the field first and the tick is then
 * drawn from what the field holds.
 */
#include "widgets/DBCheckBox.h"

#include "widgets/FieldText.h"

#include <QFocusEvent>

namespace widgets {

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent), link_(this, [this] { showField(); })
{
}

void DBCheckBox::setValues(const QVariant& checked, const QVariant& unchecked)
{
    checked_ = checked;
    unchecked_ = unchecked;
    showField();
}

void DBCheckBox::showField()
{
    const QVariant v = link_.value();
    // Both sides are compared as edit text, so the field's type need not be that of checked_.
    setChecked(!v.isNull() && editText(v) == editText(checked_));
}

void DBCheckBox::nextCheckState()
{
    // Only a user's click gets here: write first, then show what the field holds.
    if (!link_.takesInput())
        return;
    const bool ok = link_.writeNow(this, isChecked() ? unchecked_ : checked_);
    showField();
    if (ok)
        fire(this, OnClick);
}

void DBCheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    // No pending write is passed, because nextCheckState has already stored the click.
    leaveControl(this, e->reason(), {}, OnExit);
}

} // namespace widgets
