#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QComboBox>

namespace widgets {

// Drop-down of fixed texts bound to one text field: choosing an item writes
// its text at once. A value not in the list shows blank. With setEditable(true)
// any typed text is written when focus leaves.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void setItems(const QStringList& items);

    ControlEvent OnChange;  // the user chose or typed another value
    ControlEvent OnExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void showField();
    void chosen(int index);

    FieldLink link_;
    bool loading_ = false;
};

} // namespace widgets
