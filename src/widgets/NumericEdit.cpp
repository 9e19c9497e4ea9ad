/*
 * Keeps a number and a null flag beside the line edit's text, and rewrites the text from them when
 * value, format or focus changes. Typing only raises typing_; the text becomes the value in
 * readTyped when focus leaves, so until then value() returns the old number. setValue and setNull
 * clear typing_, which drops a pending entry.
 */
#include "widgets/NumericEdit.h"

#include "core/Errors.h"
#include "db/DisplayFormat.h"
#include "widgets/FieldText.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <cmath>

namespace widgets {

NumericEdit::NumericEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Limits the characters only: "1,,2" passes here, so readTyped still has to parse.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?[0-9.,]*$")), this));
    // textEdited fires for user edits but not for setText, so showValue never marks its own output
    // as typed.
    connect(this, &QLineEdit::textEdited, this, [this] { typing_ = true; });
    showValue();
}

void NumericEdit::setDecimals(int decimals)
{
    decimals_ = qMax(0, decimals);
    showValue();
}

void NumericEdit::setThousandSeparator(bool shown)
{
    thousands_ = shown;
    showValue();
}

QString NumericEdit::displayFormat() const
{
    QString f = thousands_ ? QStringLiteral(",0") : QStringLiteral("0");
    if (decimals_ > 0)
        f += u'.' + QString(decimals_, u'0');
    return f;
}

double NumericEdit::value() const { return null_ ? 0.0 : value_; }

void NumericEdit::setValue(double value)
{
    // Keep what the edit can show: rounded to its decimals.
    const double scale = std::pow(10.0, decimals_);
    // With 2 decimals, 1.236 becomes 123.6, then 124, then 1.24.
    value_ = std::round(value * scale) / scale;
    null_ = false;
    typing_ = false;
    showValue();
}

void NumericEdit::setNull()
{
    value_ = 0;
    null_ = true;
    typing_ = false;
    showValue();
}

void NumericEdit::showValue()
{
    if (null_)
        setText(QString());
    else if (hasFocus())
        setText(db::numberLocale().toString(value_, 'f', decimals_).remove(db::numberLocale().groupSeparator()));
    else
        setText(db::formatFloat(displayFormat(), value_));
}

bool NumericEdit::readTyped()
{
    if (!typing_)
        return false;
    const QString t = text().trimmed();
    const bool wasNull = null_;
    const double was = value_;
    if (t.isEmpty()) {
        value_ = 0;
        null_ = true;
    } else {
        double d = 0;
        // Throws before value_, null_ or typing_ change, so the old value survives and the entry
        // stays pending.
        if (!parseNumber(t, &d))
            throw AppError(QCoreApplication::translate("widgets", "'%1' não é um valor válido.").arg(t));
        const double scale = std::pow(10.0, decimals_);
        value_ = std::round(d * scale) / scale;
        null_ = false;
    }
    typing_ = false;
    // Null also stores 0, so typing 0 into an empty edit counts as a change only through the flag.
    return wasNull != null_ || was != value_;
}

void NumericEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // A pending entry keeps its text when focus returns.
    if (!typing_) {
        showValue();
        if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
            selectAll();
    }
}

void NumericEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    auto write = [this] {
        if (readTyped()) {
            emit valueChanged(value());
            if (OnChange)
                OnChange(this);
        }
    };
    if (leaveControl(this, e->reason(), write, OnExit))
        showValue();
}

} // namespace widgets
