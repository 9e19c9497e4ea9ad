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
    if (link_.keepsTyping())
        return;
    link_.endTyping();
    const QVariant v = link_.value();
    const db::Field* f = link_.field();
    if (f && f->isNumeric())
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString shown = hasFocus() ? editText(v) : db::formatValue(v, link_.displayFormat());
    // The same text again (a listing read anew, the same row current) leaves the edit
    // as it is: laying the text out again is most of a refresh's cost.
    if (shown != text())
        setText(shown);
}

void DBEdit::userEdited()
{
    if (!link_.takesInput() || !link_.beginTyping(this)) {
        showField();
        return;
    }
    fire(this, OnChange);
}

void DBEdit::updateRecord()
{
    if (!link_.typing())
        return;
    const db::Field* f = link_.field();
    if (!f) {
        link_.endTyping();
        return;
    }
    link_.writeTyping(parseText(text(), f->type));
}

void DBEdit::reset()
{
    link_.endTyping();
    showField();
}

void DBEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!link_.typing()) {
        setText(editText(link_.value()));
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
            selectAll();
    }
}

void DBEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (leaveControl(this, e->reason(), [this] { updateRecord(); }, OnExit) && !link_.typing())
        setText(db::formatValue(link_.value(), link_.displayFormat()));
}

void DBEdit::keyPressEvent(QKeyEvent* e)
{
    // Esc gives back the field's value when there is typed text; otherwise the form gets it.
    if (e->key() == Qt::Key_Escape && link_.typing()) {
        reset();
        setText(editText(link_.value()));
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void maiusculas(QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
        if (t == t.toUpper())
            return;
        const int at = edit->cursorPosition();
        edit->setText(t.toUpper());
        edit->setCursorPosition(at);
    });
}

} // namespace widgets
