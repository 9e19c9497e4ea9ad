#include "widgets/DBMemo.h"

#include "db/DataSet.h"

#include <QFocusEvent>

namespace widgets {

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), link_(this, [this] { showField(); })
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &DBMemo::userEdited);
}

void DBMemo::showField()
{
    if (link_.startingEdit())
        return;
    if (modified_ && link_.hasRecord() && link_.dataSet()->bookmark() == editedRow_ && link_.dataSet()->isEditing())
        return;
    modified_ = false;
    const QString text = link_.value().toString();
    if (text == toPlainText())
        return;
    loading_ = true;
    setPlainText(text);
    loading_ = false;
}

void DBMemo::userEdited()
{
    if (loading_)
        return;
    if (!link_.canModify() || !link_.hasRecord() || isReadOnly()) {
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

void DBMemo::updateRecord()
{
    if (!modified_)
        return;
    modified_ = false;
    const QString text = toPlainText();
    try {
        link_.write(text.isEmpty() ? QVariant() : QVariant(text));
    } catch (...) {
        modified_ = true;
        throw;
    }
}

void DBMemo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit);
}

} // namespace widgets
