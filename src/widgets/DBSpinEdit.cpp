/*
 * Adapts a spin box to a data set field, writing each change of value at once. Two flags break the
 * loop between them: loading_ marks values that come from the field, and writing_ marks the user's
 * own write, whose notification must not redraw the text.
 */
#include "widgets/DBSpinEdit.h"

#include "db/DisplayFormat.h"
#include "widgets/FieldText.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

namespace widgets {

DBSpinEdit::DBSpinEdit(QWidget* parent) : QDoubleSpinBox(parent), link_(this, [this] { showField(); })
{
    setDecimals(0);
    setRange(-1e9, 1e9);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QDoubleSpinBox::valueChanged, this, &DBSpinEdit::userChanged);
}

QString DBSpinEdit::textFromValue(double value) const
{
    // The locale's toString() may insert group separators; they are taken out of the edited text.
    return db::numberLocale().toString(value, 'f', decimals()).remove(db::numberLocale().groupSeparator());
}

double DBSpinEdit::valueFromText(const QString& text) const
{
    double d = 0;
    return parseNumber(text, &d) ? d : 0.0;
}

QValidator::State DBSpinEdit::validate(QString& text, int&) const
{
    const QString t = text.trimmed();
    // An empty text or a lone minus can still become a number, so typing must be allowed to pass
    // through it.
    if (t.isEmpty() || t == QLatin1String("-"))
        return QValidator::Intermediate;
    double d = 0;
    if (!parseNumber(t, &d))
        return QValidator::Invalid;
    // Out of range is unfinished rather than wrong: with a minimum of 10, typing 15 passes through
    // 1.
    return (d >= minimum() && d <= maximum()) ? QValidator::Acceptable : QValidator::Intermediate;
}

void DBSpinEdit::showField()
{
    if (writing_)
        return;
    loading_ = true;
    const QVariant v = link_.value();
    if (v.isNull()) {
        // setValue() rewrites the text, so the clearing has to follow it. A null field thus looks
        // empty while value() is the minimum.
        setValue(minimum());
        lineEdit()->clear();
    } else {
        setValue(v.toDouble());
    }
    loading_ = false;
}

void DBSpinEdit::userChanged(double value)
{
    if (loading_)
        return;
    if (!link_.takesInput()) {
        showField();
        return;
    }
    writing_ = true; // the write notifies us back: keep the text being typed
    const bool ok = link_.writeNow(this, value);
    writing_ = false;
    if (!ok)
        showField();
    else
        fire(this, OnChange);
}

void DBSpinEdit::focusOutEvent(QFocusEvent* e)
{
    QDoubleSpinBox::focusOutEvent(e);
    leaveControl(this, e->reason(), {}, OnExit);
}

} // namespace widgets
