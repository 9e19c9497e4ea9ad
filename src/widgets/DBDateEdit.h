#pragma once
#include "widgets/DateEdit.h"
#include "widgets/FieldLink.h"

namespace widgets {

// DateEdit bound to a date/time field. Typing puts the data set into edit
// state; the date is written when focus leaves (or on updateRecord()), a date
// picked from the calendar at once. Without time the field gets midnight.
class DBDateEdit : public DateEdit {
    Q_OBJECT
public:
    explicit DBDateEdit(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void updateRecord(); // throws AppError when the text is not a date

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void userChanged() override;

private:
    void showField();
    void userEdited();

    FieldLink link_;
};

} // namespace widgets
