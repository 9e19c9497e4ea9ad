/*
 * Keeps a multi-line editor and one data set field in step: a keystroke opens an edit through the
 * link, leaving the control writes the text back, and showField() reloads it unless typing is
 * still pending.
 */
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
    if (link_.keepsTyping())
        return;
    link_.endTyping();
    const QString text = link_.value().toString();
    if (text == toPlainText())
        return;
    // setPlainText() emits textChanged, which would otherwise reach userEdited() and count as
    // typing.
    loading_ = true;
    setPlainText(text);
    loading_ = false;
}

void DBMemo::userEdited()
{
    if (loading_)
        return;
    // The text has already changed by now, so a refused edit is undone by showing the field again.
    if (!link_.takesInput() || isReadOnly() || !link_.beginTyping(this)) {
        showField();
        return;
    }
    fire(this, OnChange);
}

void DBMemo::updateRecord()
{
    if (!link_.typing())
        return;
    const QString text = toPlainText();
    // Emptied text is stored as null, not as an empty string.
    link_.writeTyping(text.isEmpty() ? QVariant() : QVariant(text));
}

void DBMemo::focusOutEvent(QFocusEvent* e)
{
    QPlainTextEdit::focusOutEvent(e);
    leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit);
}

} // namespace widgets
