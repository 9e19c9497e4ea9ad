#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QLineEdit>

namespace widgets {

// Single-line edit bound to one field. Shows the field's display text (its
// display format) and, while focused, its plain edit text. The first key typed
// puts the data set into edit state; the text is written into the field when
// focus leaves (or updateRecord() is called), then OnExit runs. An invalid text
// (a letter in a number, a wrong date) shows the error and keeps the focus.
// A read-only field, a closed or empty data set keep the text unchanged.
class DBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    bool modified() const { return link_.typing(); } // typed text not yet in the field
    void updateRecord();                         // writes the typed text now; throws when invalid
    void reset();                                // forgets the typed text, shows the field again

    ControlEvent OnChange;  // after each user change of the text
    ControlEvent OnExit;    // focus left, after the text was written

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showField();
    void userEdited();

    FieldLink link_;
};

// Turns what the user types in the edit into upper case as it is typed.
void maiusculas(QLineEdit* edit);

} // namespace widgets
