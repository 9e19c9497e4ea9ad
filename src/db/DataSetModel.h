#pragma once
#include <QAbstractTableModel>
#include <QPointer>

namespace db {

class DataSet;

// Table model over a DataSet: one column per field, one row per cached row.
// Display text honours each field's display format; edits go through the data
// set's edit/setValue so its events run. The view's current row and the data
// set's cursor are kept in step through setCurrentRow / currentRowChanged.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int RawValueRole = Qt::UserRole + 1;

    explicit DataSetModel(DataSet* ds, QObject* parent = nullptr);
    DataSet* dataSet() const { return ds_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int columnOf(const QString& fieldName) const;
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool readOnly() const { return readOnly_; }

public slots:
    void setCurrentRow(int row); // a view moved: move the data set's cursor

signals:
    void currentRowChanged(int row); // the data set's cursor moved

private:
    QPointer<DataSet> ds_;
    bool readOnly_ = false;
    bool resetting_ = false;
};

} // namespace db
