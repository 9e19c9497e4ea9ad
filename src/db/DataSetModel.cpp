/*
 * Presents a DataSet to Qt views as a flat table, reading rows, values and field attributes from
 * it on demand and keeping no copy of them. The constructor turns the data set's notifications
 * into the begin/end calls Qt requires around structural changes. Edits travel the other way:
 * setData moves the data set's cursor to the edited row and writes through it. The data set is
 * held by a QPointer, so once it is destroyed the model reports no rows or columns.
 */
#include "db/DataSetModel.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"

namespace db {

DataSetModel::DataSetModel(DataSet* ds, QObject* parent) : QAbstractTableModel(parent), ds_(ds)
{
    // Each change of the data set's rows arrives as a pair: before and after.
    connect(ds, &DataSet::aboutToReset, this, [this] {
        beginResetModel();
        // Marks an open reset, so the reset handler knows whether beginResetModel has already run;
        // Qt needs the two calls paired.
        resetting_ = true;
    });
    connect(ds, &DataSet::reset, this, [this] {
        if (!resetting_) // a view bound while the data set's notifications were suspended
            beginResetModel();
        resetting_ = false;
        endResetModel();
    });
    connect(ds, &DataSet::rowChanged, this, [this](int row) {
        // Skipped during a reset, because views read everything again when it ends.
        if (!resetting_)
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    // First and last are the same row: inserting at 3 announces the range 3 to 3.
    connect(ds, &DataSet::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
    connect(ds, &DataSet::rowInserted, this, [this](int) { endInsertRows(); });
    connect(ds, &DataSet::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
    connect(ds, &DataSet::rowRemoved, this, [this](int) { endRemoveRows(); });
    connect(ds, &DataSet::currentChanged, this, &DataSetModel::currentRowChanged);
}

int DataSetModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells in a table have no children.
    return (parent.isValid() || !ds_) ? 0 : ds_->recordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return (parent.isValid() || !ds_) ? 0 : ds_->fields().size();
}

int DataSetModel::columnOf(const QString& fieldName) const { return ds_ ? ds_->fieldIndex(fieldName) : -1; }

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    if (!ds_ || !index.isValid())
        return {};
    const Field& f = ds_->fields()[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return formatValue(ds_->valueAt(index.row(), index.column()), f.displayFormat);
    case Qt::EditRole:
    case RawValueRole:
        return ds_->valueAt(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return f.isNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!ds_ || !index.isValid() || role != Qt::EditRole || readOnly_)
        return false;
    // setValue takes a field name but no row, so the cursor must be on the edited row first.
    if (ds_->recNo() != index.row())
        ds_->moveTo(index.row());
    ds_->edit();
    ds_->setValue(ds_->fields()[index.column()].name, value);
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!ds_ || orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= ds_->fields().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Field& f = ds_->fields()[section];
    return f.displayLabel.isEmpty() ? f.name.toUpper() : f.displayLabel;
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    if (ds_ && index.isValid() && !readOnly_ && !ds_->fields()[index.column()].readOnly)
        fl |= Qt::ItemIsEditable;
    return fl;
}

void DataSetModel::setCurrentRow(int row)
{
    // Ignoring the row already current keeps a view that echoes currentRowChanged from starting
    // another move; a negative row means no selection.
    if (ds_ && ds_->active() && row >= 0 && row != ds_->recNo())
        ds_->moveTo(row);
}

} // namespace db
