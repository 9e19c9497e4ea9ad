/*
 * Edits a date, optionally with a time, as masked text with a popup calendar. value_ holds the
 * accepted date; typing only sets typing_, and readTyped() parses the text into value_ when focus
 * leaves. A day picked in the calendar goes into value_ at once. Either way a changed value is
 * reported by userChanged(), which a derived class can override.
 */
#include "widgets/DateEdit.h"

#include "core/Errors.h"
#include "widgets/FieldText.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

namespace widgets {

DateEdit::DateEdit(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999"));
    QAction* pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    pick->setToolTip(QCoreApplication::translate("widgets", "Calendário"));
    connect(pick, &QAction::triggered, this, &DateEdit::showCalendar);
    // textEdited, unlike textChanged, is not emitted by setText(), so showValue() does not count
    // as typing.
    connect(this, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    showValue();
}

void DateEdit::setWithTime(bool withTime)
{
    withTime_ = withTime;
    setInputMask(withTime ? QStringLiteral("99/99/9999 99:99") : QStringLiteral("99/99/9999"));
    showValue();
}

void DateEdit::setDateTime(const QDateTime& value)
{
    value_ = value;
    typing_ = false;
    showValue();
}

void DateEdit::showValue()
{
    const QString shown =
        value_.isValid() ? value_.toString(withTime_ ? QStringLiteral("dd/MM/yyyy HH:mm") : QStringLiteral("dd/MM/yyyy")) : QString();
    // A masked text laid out again costs more than the rest of a record's refresh:
    // what already shows (and was not typed over since) stays.
    if (shown == shown_ && text() == textShown_)
        return;
    setText(shown);
    shown_ = shown;
    // Read back because the mask alters the text: an empty string comes back as "//".
    textShown_ = text();
}

bool DateEdit::readTyped()
{
    if (!typing_)
        return false;
    QString t = text();
    // A blank mask still yields its separators, so they are removed before testing for emptiness.
    const bool empty = QString(t).remove(QRegularExpression(QStringLiteral("[/: ]"))).isEmpty();
    QDateTime v;
    if (!empty) {
        t = t.trimmed();
        // With the time left blank, the text reads like "01/02/2024 :"; the colon goes here and
        // the space in the trim below.
        if (withTime_ && t.endsWith(u':'))
            t.chop(1); // time left blank
        v = parseText(t.trimmed(), QMetaType::QDateTime).toDateTime();
    }
    // Not reached when parseText() throws: the text then stays pending and value_ keeps the
    // earlier date.
    typing_ = false;
    const bool changed = v != value_;
    value_ = v;
    return changed;
}

void DateEdit::userChanged()
{
    emit dateTimeChanged(value_);
    if (OnChange)
        OnChange(this);
}

void DateEdit::showCalendar()
{
    if (isReadOnly() || !isEnabled())
        return;
    auto* popup = new QWidget(this, Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* calendar = new QCalendarWidget(popup);
    calendar->setGridVisible(true);
    if (value_.isValid())
        calendar->setSelectedDate(value_.date());
    layout->addWidget(calendar);
    connect(calendar, &QCalendarWidget::activated, this, [this, popup](const QDate& d) {
        // close() only schedules the deletion, so the calendar outlives the signal it is sending.
        popup->close();
        // The calendar yields a day without a time: the time already set is kept, or midnight is
        // used when there was no date.
        const QTime time = value_.isValid() ? value_.time() : QTime(0, 0);
        typing_ = false;
        if (value_ == QDateTime(d, time))
            return;
        value_ = QDateTime(d, time);
        showValue();
        // value_ and the text are updated first, so that handlers see the new date.
        fire(this, [this](QObject*) { userChanged(); });
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
    calendar->setFocus();
}

void DateEdit::keyPressEvent(QKeyEvent* e)
{
    if ((e->modifiers() & Qt::AltModifier) && e->key() == Qt::Key_Down) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void DateEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    auto write = [this] {
        if (readTyped())
            userChanged();
    };
    // When leaveControl() returns false, the text stays as it was typed.
    if (leaveControl(this, e->reason(), write, OnExit))
        showValue();
}

} // namespace widgets
