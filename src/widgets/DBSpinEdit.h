#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QDoubleSpinBox>

namespace widgets {

// Spin edit bound to a numeric field (no decimals unless setDecimals). Each
// change by the user (arrows, wheel, typing) is written into the field; a null
// field shows empty.
class DBSpinEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit DBSpinEdit(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    ControlEvent OnChange;
    ControlEvent OnExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    QString textFromValue(double value) const override;
    double valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    void showField();
    void userChanged(double value);

    FieldLink link_;
    bool loading_ = false;
    bool writing_ = false;
};

} // namespace widgets
