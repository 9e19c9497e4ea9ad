#pragma once
#include "widgets/FieldLink.h"
#include "widgets/NumericEdit.h"

namespace widgets {

// NumericEdit bound to a numeric field: shows the field (empty for null), the
// first key typed puts the data set into edit state, and the typed number is
// written into the field when focus leaves (or on updateRecord()).
class DBNumericEdit : public NumericEdit {
    Q_OBJECT
public:
    explicit DBNumericEdit(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void updateRecord(); // throws AppError when the text is not a number

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void showField();
    void userEdited();

    FieldLink link_;
    qint64 editedRow_ = 0;
};

} // namespace widgets
