#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "db/DataSet.h"

namespace widgets {

// The tie between one data-aware control and one field of a DataSet: it tells
// the control when to show the field again (open, scroll, edit, post, cancel)
// and writes edits the way a data-aware control does (edit(), then setValue).
class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent, std::function<void()> onDataChange);

    void bind(db::DataSet* ds, const QString& fieldName);
    db::DataSet* dataSet() const { return ds_; }
    const QString& fieldName() const { return fieldName_; }

    const db::Field* field() const;       // null when unbound, closed or no such field
    bool hasRecord() const;               // open and positioned on a row
    bool canModify() const;               // open and the field is not read-only
    bool takesInput() const;              // can modify and is positioned on a row
    QVariant value() const;               // null when there is no record
    QString displayFormat() const;

    // Puts the data set into edit state (when browsing) and stores the value.
    void write(const QVariant& value);
    // Puts the data set into edit state without changing a value (first key press).
    void startEdit();
    // The same for a control's first change: a refusal (a BeforeEdit check, say) goes to
    // the error handler and returns false. While it runs, startingEdit() is true, so the
    // control does not reload the field in the middle of the user's change.
    bool beginEdit(QObject* control);
    bool startingEdit() const { return startingEdit_; }
    // A user's change written at once (a choice, a step), through the control's
    // exception handler; false when the data set or the field refused it.
    bool writeNow(QObject* control, const QVariant& value);

    // Controls that hold the user's typing until focus leaves. The first change on
    // a row begins the edit (false: refused, show the field again); while the data
    // set edits that row, a refresh keeps the typing (keepsTyping); writeTyping
    // stores it and keeps it typed when the field refuses it.
    bool beginTyping(QObject* control);
    bool typing() const { return typing_; }
    bool keepsTyping() const;
    void writeTyping(const QVariant& value);
    void endTyping() { typing_ = false; }

    // For forms kept hidden between uses on a data set that keeps moving (a record
    // form on a screen's listing): while the control's window is hidden the control
    // is not filled, and it shows its field again when the window is shown, before
    // the window's own show handling. Called once the form is built.
    void holdWhileWindowHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void refreshWhenMoved(); // the current row or the state is not the one shown

    QPointer<db::DataSet> ds_;
    QString fieldName_;
    std::function<void()> onDataChange_;
    bool startingEdit_ = false;
    bool typing_ = false;
    qint64 typedRow_ = 0;
    qint64 shownRow_ = 0; // the row and state the control last showed the field for
    db::DataSet::State shownState_ = db::DataSet::State::Inactive;
    bool holds_ = false;           // holdWhileWindowHidden
    bool held_ = false;            // a change came while the window was hidden
    QPointer<QWidget> heldWindow_; // the hidden window whose show is awaited
    QList<QMetaObject::Connection> connections_;
};

} // namespace widgets
