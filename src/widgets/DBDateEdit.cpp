/*
 * Ties a date edit to a field: the first key starts the data set's edit, and leaving the control
 * parses and writes the date.
 */
#include "widgets/DBDateEdit.h"

#include "db/DataSet.h"

#include <QFocusEvent>

namespace widgets {

DBDateEdit::DBDateEdit(QWidget* parent) : DateEdit(parent), link_(this, [this] { showField(); })
{
    connect(this, &QLineEdit::textEdited, this, &DBDateEdit::userEdited);
}

void DBDateEdit::showField()
{
    // A refresh caused by starting the edit, or arriving during it, must not overwrite the
    // half-typed date.
    if (link_.startingEdit() || (typing() && link_.dataSet() && link_.dataSet()->isEditing()))
        return;
    setDateTime(link_.value().toDateTime());
}

void DBDateEdit::userEdited()
{
    if (!link_.takesInput()) {
        showField();
        return;
    }
    if (link_.dataSet()->isEditing())
        return;
    link_.beginEdit(this);
    // The data set did not go into edit state, so the typed key is undone.
    if (!link_.dataSet()->isEditing())
        showField();
}

void DBDateEdit::userChanged()
{
    // Typed (checked in updateRecord) or picked: write it now.
    if (link_.takesInput()) {
        try {
            link_.write(isNull() ? QVariant() : QVariant(dateTime()));
        } catch (...) {
            // The field's value is shown again, and the rethrow lets leaveControl see the failure
            // and keep the focus.
            showField();
            throw;
        }
    }
    DateEdit::userChanged();
}

void DBDateEdit::updateRecord()
{
    if (readTyped())
        userChanged();
    showField();
}

void DBDateEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit))
        showField();
}

} // namespace widgets
