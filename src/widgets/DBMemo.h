#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QPlainTextEdit>

namespace widgets {

// Multi-line text bound to one field; Enter is a line break. Like DBEdit, the
// first change puts the data set into edit state and the text is written into
// the field when focus leaves (or on updateRecord()), then OnExit runs.
class DBMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DBMemo(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    bool modified() const { return link_.typing(); }
    void updateRecord();

    ControlEvent OnChange;
    ControlEvent OnExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;

private:
    void showField();
    void userEdited();

    FieldLink link_;
    bool loading_ = false;
};

} // namespace widgets
