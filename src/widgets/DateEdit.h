#pragma once
#include "widgets/ControlEvents.h"

#include <QDateTime>
#include <QLineEdit>

namespace widgets {

// Date (or date and time) typed as dd/mm/yyyy [hh:mm] or picked from a calendar
// opened by the button at its right (or Alt+Down). Empty means no date.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    void setWithTime(bool withTime); // dd/mm/yyyy hh:mm instead of dd/mm/yyyy
    bool withTime() const { return withTime_; }

    QDateTime dateTime() const { return value_; } // invalid when empty
    QDate date() const { return value_.date(); }
    bool isNull() const { return !value_.isValid(); }
    void setDateTime(const QDateTime& value);
    void setDate(const QDate& date) { setDateTime(date.isValid() ? date.startOfDay() : QDateTime()); }
    void setNull() { setDateTime({}); }

    void showCalendar();

    // Reads the typed text; throws AppError when it is not a date. True when the value changed.
    bool readTyped();

    ControlEvent OnChange;  // the user changed the date (typed, when focus leaves, or picked)
    ControlEvent OnExit;

signals:
    void dateTimeChanged(const QDateTime& value);

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    void showValue();
    bool typing() const { return typing_; }
    virtual void userChanged(); // the value changed by the user: signal and OnChange

private:
    QDateTime value_;
    QString shown_;     // the text last put in for value_
    QString textShown_; // what text() gave right after (the mask fills in separators)
    bool withTime_ = false;
    bool typing_ = false;
};

} // namespace widgets
