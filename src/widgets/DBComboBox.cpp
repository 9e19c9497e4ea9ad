/*
 * Binds a drop-down to a text field: a chosen item is written at once, a typed text when focus
 * leaves, and showField brings the field's value back into the control.
 */
#include "widgets/DBComboBox.h"

#include "widgets/FieldText.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace widgets {

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent), link_(this, [this] { showField(); })
{
    connect(this, qOverload<int>(&QComboBox::activated), this, &DBComboBox::chosen);
}

void DBComboBox::setItems(const QStringList& items)
{
    loading_ = true;
    clear();
    addItems(items);
    loading_ = false;
    showField();
}

void DBComboBox::showField()
{
    loading_ = true;
    const QString text = editText(link_.value());
    // An exact, case-sensitive match; without one the index is -1 and the box shows blank.
    const int i = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    setCurrentIndex(i);
    if (isEditable())
        setEditText(text);
    loading_ = false;
}

void DBComboBox::chosen(int index)
{
    if (loading_)
        return;
    // Qt has already switched to the chosen item, so the field's text must be put back.
    if (!link_.takesInput()) {
        showField();
        return;
    }
    const bool ok = link_.writeNow(this, index >= 0 ? QVariant(itemText(index)) : QVariant());
    showField();
    if (ok)
        fire(this, OnChange);
}

void DBComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    auto writeTyped = [this] {
        if (!isEditable() || !link_.takesInput())
            return;
        const QString typed = currentText();
        if (typed == editText(link_.value()))
            return;
        // An emptied text is stored as null, not as an empty string.
        link_.write(typed.isEmpty() ? QVariant() : QVariant(typed));
        fire(this, OnChange);
    };
    leaveControl(this, e->reason(), writeTyped, OnExit);
}

} // namespace widgets
