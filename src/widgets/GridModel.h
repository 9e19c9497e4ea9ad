#pragma once
#include "widgets/GridColumn.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSet>
#include <memory>
#include <optional>
#include <vector>

namespace db { class DataSetModel; }

namespace widgets {

// The rows a DBGrid shows: the data set's records, or, when grouped, group rows
// (expandable, nested one level per group column), the records of the expanded
// groups and optional group footer rows. Columns are the grid's columns.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum RowKind { DataRow, GroupRow, GroupFooterRow };
    static constexpr int RowKindRole = Qt::UserRole + 10;
    static constexpr int RawValueRole = Qt::UserRole + 1;

    GridModel(const std::vector<std::unique_ptr<GridColumn>>& columns, QObject* parent);

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const { return ds_; }
    db::DataSetModel* dataSetModel() const { return source_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Columns were added, removed or changed.
    void columnsChanged();
    // Changes the column list (or anything else the rows depend on) inside one model reset.
    void resetWith(const std::function<void()>& change);

    // While `hidden` says the view is not shown, a reopen of the data set is only
    // noted: nobody sees the rows, and building and laying them out would be for
    // nothing. catchUp builds them, and the view must call it before showing them
    // or reading them. Row changes while held are covered by the same catch-up.
    void holdReopensWhile(std::function<bool()> hidden);
    void catchUp();
    bool held() const { return held_; }

    // Grouping.
    void setGroupColumns(const QList<int>& columns); // grid column indexes, outermost first
    QList<int> groupColumns() const { return groupColumns_; }
    bool grouped() const { return !groupColumns_.isEmpty(); }
    enum GroupFooters { NoGroupFooters, GroupFootersWhenExpanded, GroupFootersAlways };
    void setGroupFooters(GroupFooters shown);
    void setAllExpanded(bool expanded);
    void setExpanded(int row, bool expanded);
    bool isExpanded(int row) const;
    int groupLevel(int row) const;   // -1 for data rows
    QString groupText(int row) const;
    int groupRecordCount(int row) const;

    // Rows and records.
    RowKind rowKind(int row) const;
    int recordOfRow(int row) const;  // a group row stands for its first record; -1 for footers
    int rowOfRecord(int record, bool expandToShow);
    QVector<int> recordsOfRow(int row) const; // all records a group row stands for

    // Text of a cell of a record (the display format of the column or field).
    QString cellText(int record, const GridColumn& column) const;
    QVariant cellValue(int record, const GridColumn& column) const;
    bool isChecked(int record, const GridColumn& column) const;
    QString summaryText(const GridColumn& column, const GridSummary& summary, const QVector<int>& records) const;
    QString footerText(const GridColumn& column) const; // over all records

    bool readOnly = false;
    std::function<void(const GridCell&, CellStyle&)> customDraw;
    std::function<bool(int record, const GridColumn&)> cellEditable;
    std::function<void(int column, int record)> valueEdited; // after an edit made in a cell was written

private:
    void expandAllGroups(bool expanded); // every group of the rows built, or none
    struct Group {
        int level = 0;
        QString path;
        QString text;
        std::vector<int> records;
        std::vector<int> children;
    };
    struct Row {
        RowKind kind = DataRow;
        int record = -1;
        int group = -1;
    };

    void rebuild();
    void buildGroups(const std::vector<int>& records, int level, int parent, const QString& parentPath);
    void flatten(int group);
    const db::Field* fieldOf(const GridColumn& column) const;
    int fieldIndexOf(const QString& name) const;
    QVariant lookupText(const GridColumn& column, const QVariant& key) const;
    void sourceRowsInserted(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceDataChanged(int first, int last);

    const std::vector<std::unique_ptr<GridColumn>>& columns_;
    QPointer<db::DataSet> ds_;
    db::DataSetModel* source_ = nullptr;
    QList<int> groupColumns_;
    GroupFooters groupFooters_ = NoGroupFooters;
    std::vector<Group> groups_;
    std::vector<int> topGroups_;
    std::vector<Row> rows_;
    QHash<int, QString> recordGroupKey_; // record -> path of its innermost group
    QSet<QString> expanded_;
    std::optional<bool> allExpandedOnReset_; // asked while the data set held its views back, or while held
    std::function<bool()> hidden_;
    bool held_ = false; // the rows are those from before a reopen not yet caught up with
};

} // namespace widgets
