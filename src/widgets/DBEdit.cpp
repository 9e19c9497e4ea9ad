#include "widgets/DBEdit.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"
#include "widgets/FieldText.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace widgets {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(this, [this] { showField(); })
{
    connect(this, &QLineEdit::textEdited, this, &DBEdit::userEdited);
}

void DBEdit::showField()
{
    // Keep what the user is typing while the same record stays current.
    if (link_.startingEdit())
        return;
    if (modified_ && link_.hasRecord() && link_.dataSet()->bookmark() == editedRow_ && link_.dataSet()->isEditing())
        return;
    modified_ = false;
    const QVariant v = link_.value();
    const db::Field* f = link_.field();
    if (f && f->isNumeric())
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(hasFocus() ? editText(v) : db::formatValue(v, link_.displayFormat()));
}

void DBEdit::userEdited()
{
    if (!link_.canModify() || !link_.hasRecord()) {
        showField();
        return;
    }
    if (!modified_) {
        if (!link_.beginEdit(this)) {
            showField();
            return;
        }
        modified_ = true;
        editedRow_ = link_.dataSet()->bookmark();
    }
    fire(this, OnChange);
}

void DBEdit::updateRecord()
{
    if (!modified_)
        return;
    const db::Field* f = link_.field();
    if (!f) {
        modified_ = false;
        return;
    }
    const QVariant v = parseText(text(), f->type);
    modified_ = false;
    try {
        link_.write(v);
    } catch (...) {
        modified_ = true;
        throw;
    }
}

void DBEdit::reset()
{
    modified_ = false;
    showField();
}

void DBEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!modified_) {
        setText(editText(link_.value()));
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
            selectAll();
    }
}

void DBEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit) && !modified_)
        setText(db::formatValue(link_.value(), link_.displayFormat()));
}

void DBEdit::keyPressEvent(QKeyEvent* e)
{
    // Esc gives back the field's value when there is typed text; otherwise the form gets it.
    if (e->key() == Qt::Key_Escape && modified_) {
        reset();
        setText(editText(link_.value()));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

} // namespace widgets
