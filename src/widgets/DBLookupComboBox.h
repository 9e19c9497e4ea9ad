#pragma once
#include "widgets/ControlEvents.h"
#include "widgets/FieldLink.h"

#include <QComboBox>
#include <QPointer>

namespace widgets {

// Drop-down whose items are the rows of a list DataSet: it shows listField and
// stands for keyField. Bound to a field (bind), choosing an item writes its key
// into that field; unbound, it just holds keyValue(). The items follow the list
// data set (open, refresh, changes). A key with no list row shows blank.
class DBLookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBLookupComboBox(QWidget* parent = nullptr);

    void bind(db::DataSet* ds, const QString& fieldName) { link_.bind(ds, fieldName); }
    FieldLink& link() { return link_; }
    db::DataSet* dataSet() const { return link_.dataSet(); }
    QString fieldName() const { return link_.fieldName(); }

    void setListSource(db::DataSet* list, const QString& keyField, const QString& listField);
    db::DataSet* listSource() const { return list_; }

    QVariant keyValue() const;            // key of the shown item, null when none
    void setKeyValue(const QVariant& key); // shows the item of that key (unbound use)

    ControlEvent OnCloseUp;  // the user chose an item (after the key was written)
    ControlEvent OnExit;

signals:
    void keyValueChanged(const QVariant& key); // the user chose another item

protected:
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void reloadItems();
    void showField();
    void chosen(int index);
    int indexOfKey(const QVariant& key) const;

    FieldLink link_;
    QPointer<db::DataSet> list_;
    QString keyField_, listField_;
    QVariantList keys_;
    QVariant unboundKey_;
    bool loading_ = false;
    QList<QMetaObject::Connection> listConnections_;
};

} // namespace widgets
