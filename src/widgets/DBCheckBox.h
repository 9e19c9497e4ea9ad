#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QCheckBox>

namespace widgets {

// Check box bound to one field: ticked stores valueChecked ('1' by default),
// unticked valueUnchecked ('0'); the value is written as soon as the user
// clicks (the data set goes into edit state). A null or any other value shows
// unticked.
class DBCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit DBCheckBox(QWidget* parent = nullptr);
    explicit DBCheckBox(const QString& text, QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void setValues(const QVariant& checked, const QVariant& unchecked);
    QVariant valueChecked() const { return checked_; }
    QVariant valueUnchecked() const { return unchecked_; }

    ControlEvent OnClick;  // after the user's click was written
    ControlEvent OnExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void nextCheckState() override;

private:
    void showField();

    FieldLink link_;
    QVariant checked_ = QStringLiteral("1");
    QVariant unchecked_ = QStringLiteral("0");
};

} // namespace widgets
