/*
 * Fills a combo box from one data set and ties the choice to a key, held either in the linked
 * field or, when no field name is set, in the control itself. Each list row gives a display text
 * to the combo and a key to a parallel list, so a position converts either way. A user's choice
 * travels from position to key to field, and the display is then read back from the stored key.
 */
#include "widgets/DBLookupComboBox.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"
#include "db/ValueCompare.h"
#include "core/ExceptionHandler.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace widgets {

DBLookupComboBox::DBLookupComboBox(QWidget* parent) : QComboBox(parent), link_(this, [this] { showField(); })
{
    connect(this, qOverload<int>(&QComboBox::activated), this, &DBLookupComboBox::chosen);
}

void DBLookupComboBox::setListSource(db::DataSet* list, const QString& keyField, const QString& listField)
{
    // Without this the previous list would go on triggering rebuilds here.
    for (const auto& c : listConnections_)
        disconnect(c);
    listConnections_.clear();
    list_ = list;
    keyField_ = keyField;
    listField_ = listField;
    if (list) {
        for (auto signal : {&db::DataSet::rowChanged, &db::DataSet::rowInserted, &db::DataSet::rowRemoved})
            listConnections_ << connect(list, signal, this, &DBLookupComboBox::reloadItems);
        listConnections_ << connect(list, &db::DataSet::reset, this, &DBLookupComboBox::reloadItems);
    }
    reloadItems();
}

// Rebuilds everything on each list change. Item i must always belong to keys_[i], so both are
// filled in the same pass, and both stay empty if the list is closed or either field is not found.
void DBLookupComboBox::reloadItems()
{
    loading_ = true;
    clear();
    keys_.clear();
    if (list_ && list_->active()) {
        const int k = list_->fieldIndex(keyField_), d = list_->fieldIndex(listField_);
        if (k >= 0 && d >= 0) {
            const QString format = list_->fields()[d].displayFormat;
            for (int row = 0; row < list_->recordCount(); ++row) {
                keys_ << list_->valueAt(row, k);
                addItem(db::formatValue(list_->valueAt(row, d), format));
            }
        }
    }
    loading_ = false;
    // clear() dropped the selection, so it is found again by key, since its row may have moved.
    showField();
}

int DBLookupComboBox::indexOfKey(const QVariant& key) const
{
    if (key.isNull() || !key.isValid())
        return -1;
    // The first match wins: with keys 10, 20, 20, looking up 20 gives 1.
    for (int i = 0; i < keys_.size(); ++i)
        if (db::valuesEqual(keys_[i], key))
            return i;
    return -1;
}

QVariant DBLookupComboBox::keyValue() const
{
    if (!link_.fieldName().isEmpty())
        return link_.value();
    return unboundKey_;
}

void DBLookupComboBox::setKeyValue(const QVariant& key)
{
    unboundKey_ = key;
    showField();
}

void DBLookupComboBox::showField()
{
    loading_ = true;
    setCurrentIndex(indexOfKey(keyValue()));
    loading_ = false;
}

void DBLookupComboBox::chosen(int index)
{
    if (loading_)
        return;
    const QVariant key = keys_.value(index);
    bool ok = false;
    ExceptionHandler::guard(this, [&] {
        if (!link_.fieldName().isEmpty()) {
            // Leaves only the lambda, with ok still false, so no handler is told of a choice that
            // was not stored.
            if (!link_.takesInput())
                return;
            link_.write(key);
        } else {
            unboundKey_ = key;
        }
        ok = true;
    });
    // Runs after a refused choice too, putting the combo back on the stored key.
    showField();
    if (!ok)
        return;
    emit keyValueChanged(key);
    fire(this, OnCloseUp);
}

void DBLookupComboBox::keyPressEvent(QKeyEvent* e)
{
    // Delete clears the choice of a field that may be empty.
    if (e->key() == Qt::Key_Delete && !link_.fieldName().isEmpty() && link_.takesInput()
        && !link_.field()->required) {
        link_.writeNow(this, QVariant());
        showField();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void DBLookupComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    leaveControl(this, e->reason(), {}, OnExit);
}

} // namespace widgets
