#pragma once
#include "widgets/ControlEvents.h"

#include <QLineEdit>

namespace widgets {

// Edit of a floating-point number with a fixed number of decimals, right-aligned
// by default. Unfocused it shows the value formatted (with the thousands
// separator when asked: 1.234,500); focused it shows the plain number (1234,5)
// for typing. The plant's notation is read, and a point typed as decimal
// separator too. Empty text means "no value": value() is then 0 and isNull() true.
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(QWidget* parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const { return decimals_; }
    void setThousandSeparator(bool shown);
    bool thousandSeparator() const { return thousands_; }

    double value() const;
    bool isNull() const { return null_; }
    void setValue(double value);
    void setNull();

    QString displayFormat() const; // ",0.000" style format of what it shows unfocused

    ControlEvent OnChange;  // the value changed by the user (when focus leaves)
    ControlEvent OnExit;

signals:
    void valueChanged(double value);

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

    // Reads the typed text into the value; throws AppError when it is not a number.
    // Returns true when the value changed.
    bool readTyped();
    void showValue();
    bool typing() const { return typing_; }

private:
    double value_ = 0;
    bool null_ = true;
    int decimals_ = 2;
    bool thousands_ = true;
    bool typing_ = false;
};

} // namespace widgets
