/*
 * Ties a numeric editor to a data set field. The first keystroke opens an edit and notes the row's
 * bookmark; showField() uses that bookmark to leave unfinished text alone, and updateRecord()
 * writes the parsed number when focus leaves.
 */
#include "widgets/DBNumericEdit.h"

#include "db/DataSet.h"

#include <QFocusEvent>

namespace widgets {

DBNumericEdit::DBNumericEdit(QWidget* parent) : NumericEdit(parent), link_(this, [this] { showField(); })
{
    connect(this, &QLineEdit::textEdited, this, &DBNumericEdit::userEdited);
}

void DBNumericEdit::showField()
{
    // Opening the edit can signal a state change in the middle of a keystroke; redrawing then
    // would wipe the digit just typed.
    if (link_.startingEdit())
        return;
    if (typing() && link_.hasRecord() && link_.dataSet()->bookmark() == editedRow_ && link_.dataSet()->isEditing())
        return;
    const QVariant v = link_.value();
    if (v.isNull())
        setNull();
    else
        setValue(v.toDouble());
}

void DBNumericEdit::userEdited()
{
    if (!link_.takesInput()) {
        showField();
        return;
    }
    const db::DataSet* ds = link_.dataSet();
    if (ds->isEditing() && ds->bookmark() == editedRow_)
        return;
    if (!link_.beginEdit(this)) {
        showField();
        return;
    }
    // Typed text belongs to this row only: once another row is current, showField() replaces it.
    editedRow_ = link_.dataSet()->bookmark();
}

void DBNumericEdit::updateRecord()
{
    if (readTyped() && link_.hasRecord()) {
        link_.write(isNull() ? QVariant() : QVariant(value()));
        emit valueChanged(value());
        if (OnChange)
            OnChange(this);
    }
    showField();
}

void DBNumericEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit))
        showField();
}

} // namespace widgets
