/*
 * Turns the records of a data set into the rows a grid shows: one row per record, or groups
 * flattened into group, data and group footer rows. rebuild() makes all of it anew, with
 * buildGroups forming the groups and flatten listing the rows of those whose path is in expanded_;
 * changes of source, grouping or expansion end there, inside a model reset. Cell values are not
 * copied: data() reads the data set at each call and setData() writes to it. While a reset is
 * held, the rows are those of an earlier reading, and row changes from the source are ignored
 * until the next rebuild.
 */
#include "widgets/GridModel.h"

#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/DisplayFormat.h"
#include "db/ValueCompare.h"
#include "widgets/FieldText.h"

#include <QBrush>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace widgets {

namespace {

// Order of group values: nulls first, numbers and dates by value, texts as a person reads them.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool an = a.isNull() || !a.isValid(), bn = b.isNull() || !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ta = a.metaType().id(), tb = b.metaType().id();
    auto numeric = [](int t) { return t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Int; };
    // Integers and doubles are compared together as numbers, so 2 comes before 10, which as texts
    // would be the other way round. Other mixed types end in the text comparison below.
    if (numeric(ta) && numeric(tb)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ta == QMetaType::QDateTime && tb == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return QString::localeAwareCompare(a.toString(), b.toString());
}

// A group value with what compareValues reads of it worked out once per record,
// not once per comparison. Most records of a group column share their text, and
// equal texts need no trip through the locale's collation.
class OrderKey {
public:
    // The choice of kind has to follow the tests in compareValues; otherwise two keys would be
    // ordered differently here than there.
    explicit OrderKey(const QVariant& value) : value_(value)
    {
        if (value.isNull() || !value.isValid())
            return;
        const int t = value.metaType().id();
        if (t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::Int) {
            kind_ = Number;
            number_ = value.toDouble();
        } else if (t == QMetaType::QDateTime) {
            kind_ = Instant;
            instant_ = value.toDateTime().toMSecsSinceEpoch();
        } else {
            kind_ = Text;
            text_ = value.toString();
        }
    }
    const QVariant& value() const { return value_; }

    friend int compare(const OrderKey& a, const OrderKey& b)
    {
        // Keys of different kinds, a null against a number for instance, have no common prepared
        // form, so the original values are compared.
        if (a.kind_ != b.kind_)
            return compareValues(a.value_, b.value_);
        switch (a.kind_) {
        case Null: return 0;
        case Number: return a.number_ < b.number_ ? -1 : (a.number_ > b.number_ ? 1 : 0);
        case Instant: return a.instant_ < b.instant_ ? -1 : (a.instant_ > b.instant_ ? 1 : 0);
        case Text: break;
        }
        return a.text_ == b.text_ ? 0 : QString::localeAwareCompare(a.text_, b.text_);
    }

private:
    enum Kind { Null, Number, Instant, Text };
    QVariant value_;
    Kind kind_ = Null;
    double number_ = 0;
    qint64 instant_ = 0;
    QString text_;
};

} // namespace

GridModel::GridModel(const std::vector<std::unique_ptr<GridColumn>>& columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns)
{
}

void GridModel::setDataSet(db::DataSet* ds)
{
    beginResetModel();
    if (source_)
        source_->deleteLater();
    source_ = nullptr;
    ds_ = ds;
    if (ds) {
        source_ = new db::DataSetModel(ds, this);
        // A reset that comes while the callback says hidden only raises held_; the rows stay as
        // they were until catchUp() or another rebuild. Without a callback nothing is held.
        connect(source_, &QAbstractItemModel::modelReset, this, [this] {
            if (hidden_ && hidden_()) {
                held_ = true;
                return;
            }
            columnsChanged();
        });
        connect(source_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { sourceRowsInserted(first, last); });
        connect(source_, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex&, int first, int last) { sourceRowsRemoved(first, last); });
        connect(source_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& tl, const QModelIndex& br) { sourceDataChanged(tl.row(), br.row()); });
    }
    rebuild();
    endResetModel();
}

// The change runs between the begin and the end of the reset, so whatever it alters that this
// model reads, such as the columns held by reference, changes while views hold no valid index.
void GridModel::resetWith(const std::function<void()>& change)
{
    beginResetModel();
    change();
    rebuild();
    endResetModel();
}

void GridModel::holdReopensWhile(std::function<bool()> hidden) { hidden_ = std::move(hidden); }

void GridModel::catchUp()
{
    // Inside the data set's quiet scope its rows are half done: the reset that ends
    // the scope builds them.
    if (!held_ || (ds_ && ds_->controlsDisabled()))
        return;
    held_ = false; // a reader told of the reset finds the rows being built
    columnsChanged();
}

// The common way to show any change of structure, not only of columns. Being a full reset, it
// makes views drop their selection and current index, and row numbers taken before it may no
// longer hold.
void GridModel::columnsChanged()
{
    beginResetModel();
    rebuild();
    endResetModel();
}

// ---- structure -------------------------------------------------------------------

void GridModel::rebuild()
{
    // Every rebuild reads the data set as it is now, so nothing is left to catch up with.
    held_ = false;
    groups_.clear();
    topGroups_.clear();
    rows_.clear();
    recordGroupKey_.clear();
    const int count = ds_ && ds_->active() ? ds_->recordCount() : 0;
    if (grouped()) {
        std::vector<int> all(count);
        std::iota(all.begin(), all.end(), 0);
        buildGroups(all, 0, -1, QString());
    } else {
        // Without groups the row number is the record number; rowOfRecord and the insert and
        // remove handlers rely on this.
        rows_.resize(count);
        for (int r = 0; r < count; ++r)
            rows_[r] = Row{DataRow, r, -1};
    }
    // A choice made while the rows were outdated is applied once. It has to come after
    // buildGroups, which gives the paths, and before flatten, which reads expanded_.
    if (allExpandedOnReset_) {
        expandAllGroups(*allExpandedOnReset_);
        allExpandedOnReset_.reset();
    }
    for (int g : topGroups_)
        flatten(g);
}

// Splits the records by the column of this level and calls itself for the next level with each
// group's records. Records 0 to 3 with the values B, A, B and null are sorted as 3, 1, 0, 2 and
// give the groups null {3}, A {1} and B {0, 2}.
void GridModel::buildGroups(const std::vector<int>& records, int level, int parent, const QString& parentPath)
{
    const GridColumn& col = *columns_[groupColumns_[level]];
    const int field = fieldIndexOf(col.fieldName);
    // Each record's key read once, not once per comparison; the positions are
    // sorted, not the keys, and a listing already in the group's order is left as it is.
    std::vector<OrderKey> keys;
    keys.reserve(records.size());
    for (int r : records)
        keys.emplace_back(field >= 0 ? ds_->valueAt(r, field) : QVariant());
    // These are positions in the list received, not record numbers: in {4, 7, 9} position 1 is
    // record 7. That is why records[sorted[k]] is needed wherever a record is meant.
    std::vector<int> sorted(records.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    const auto before = [&keys](int a, int b) { return compare(keys[a], keys[b]) < 0; };
    // A stable sort keeps equal keys in the data set's order, so a listing's own sorting survives
    // inside each group.
    if (!std::is_sorted(sorted.begin(), sorted.end(), before))
        std::stable_sort(sorted.begin(), sorted.end(), before);
    const QString caption = headerData(groupColumns_[level], Qt::Horizontal).toString();
    for (size_t i = 0; i < sorted.size();) {
        const OrderKey& first = keys[sorted[i]];
        size_t j = i;
        // Equal keys are neighbours after the sort, and j stops just past the last one. The first
        // key equals itself, so a group has at least one record, which flatten needs for front().
        while (j < sorted.size() && compare(keys[sorted[j]], first) == 0)
            ++j;
        const QVariant& key = first.value();
        Group g;
        g.level = level;
        // The path names a group by its values instead of its number, so an expanded group stays
        // open after a rebuild numbers the groups anew. Character 0x1f separates the levels: A,
        // then 10 inside it, gives 0x1f A 0x1f 10. The leading \x01 keeps a null apart from the
        // text "null".
        g.path = parentPath + QChar(0x1f) + (key.isNull() ? QStringLiteral("\x01null") : editText(key));
        g.text = caption + QStringLiteral(" : ") + cellText(records[sorted[i]], col);
        g.records.reserve(j - i);
        for (size_t k = i; k < j; ++k)
            g.records.push_back(records[sorted[k]]);
        const int index = static_cast<int>(groups_.size());
        groups_.push_back(g);
        if (parent < 0)
            topGroups_.push_back(index);
        else
            groups_[parent].children.push_back(index);
        // Only the innermost level stores a path for its records. It holds the values of all
        // levels, which sourceDataChanged compares and rowOfRecord uses to find the enclosing
        // groups.
        if (level + 1 < groupColumns_.size()) {
            // Copies: the nested call adds groups, which may move groups_ in memory.
            const std::vector<int> inner = groups_[index].records;
            const QString path = groups_[index].path;
            buildGroups(inner, level + 1, index, path);
        } else
            for (int r : groups_[index].records)
                recordGroupKey_.insert(r, groups_[index].path);
        i = j;
    }
}

// Appends the group's row, its contents and its footer, in that order. An open group of two
// records with footers gives group, data, data, footer; closed, it gives the group row alone, or
// group and footer with GroupFootersAlways. The footers of inner groups come before the outer
// one's.
void GridModel::flatten(int group)
{
    // The row carries the group's first record, so recordOfRow answers a record for a group row
    // too, while a footer row has -1.
    rows_.push_back(Row{GroupRow, groups_[group].records.front(), group});
    if (!expanded_.contains(groups_[group].path)) {
        if (groupFooters_ == GroupFootersAlways)
            rows_.push_back(Row{GroupFooterRow, -1, group});
        return;
    }
    if (groups_[group].children.empty())
        for (int r : groups_[group].records)
            rows_.push_back(Row{DataRow, r, group});
    else
        for (int child : groups_[group].children)
            flatten(child);
    if (groupFooters_ != NoGroupFooters)
        rows_.push_back(Row{GroupFooterRow, -1, group});
}

void GridModel::sourceRowsInserted(int first, int last)
{
    if (held_)
        return; // the catch-up builds every row
    // A new record may land in the middle of any group or form a new one, so the source's row
    // numbers say nothing about the rows here.
    if (grouped()) {
        columnsChanged();
        return;
    }
    // Ungrouped rows match the records one to one, so the source's range is passed on as it is.
    // rows_ must change between the two calls, as views take the old count before and the new one
    // after.
    beginInsertRows({}, first, last);
    rebuild();
    endInsertRows();
}

void GridModel::sourceRowsRemoved(int first, int last)
{
    if (held_)
        return; // the catch-up builds every row
    // Removing a record renumbers those after it and may leave its group empty, so the groups are
    // built anew.
    if (grouped()) {
        columnsChanged();
        return;
    }
    beginRemoveRows({}, first, last);
    rebuild();
    endRemoveRows();
}

void GridModel::sourceDataChanged(int first, int last)
{
    // The index calls below need at least one row and one column.
    if (held_ || rows_.empty() || columnCount() == 0)
        return;
    if (!grouped()) {
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
        return;
    }
    // A record that changed group moves: build the groups again.
    for (int r = first; r <= last; ++r) {
        QString path;
        // The path must be spelled exactly as in buildGroups; any difference would look like a
        // change of group and reset the grid at each edit.
        for (int level = 0; level < groupColumns_.size(); ++level) {
            const GridColumn& col = *columns_[groupColumns_[level]];
            const int field = fieldIndexOf(col.fieldName);
            const QVariant key = field >= 0 ? ds_->valueAt(r, field) : QVariant();
            path += QChar(0x1f) + (key.isNull() ? QStringLiteral("\x01null") : editText(key));
        }
        // A record not seen before has no stored path; the empty text it gets here differs from
        // any path built above, so it causes a rebuild too.
        if (path != recordGroupKey_.value(r)) {
            columnsChanged();
            return;
        }
    }
    // Group rows and footers show texts and sums of their records.
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void GridModel::setGroupColumns(const QList<int>& columns)
{
    // The order given is the nesting, outermost first. Indexes outside the columns are dropped
    // because buildGroups uses these without checking them.
    groupColumns_.clear();
    for (int c : columns)
        if (c >= 0 && c < static_cast<int>(columns_.size()))
            groupColumns_ << c;
    columnsChanged();
}

void GridModel::setGroupFooters(GroupFooters shown)
{
    groupFooters_ = shown;
    columnsChanged();
}

void GridModel::setAllExpanded(bool expanded)
{
    // While the data set holds its views back, or while held here, the groups are
    // those of the rows being replaced: the reset that follows applies the choice
    // to the new ones.
    if (held_ || (ds_ && ds_->controlsDisabled())) {
        allExpandedOnReset_ = expanded;
        return;
    }
    // Everything is open when there are as many paths as groups and each group's path is among
    // them. Paths left from groups that no longer exist make the sizes differ, and expandAllGroups
    // then clears them.
    const bool already = expanded ? expanded_.size() == qsizetype(groups_.size())
                                        && std::all_of(groups_.cbegin(), groups_.cend(),
                                                       [this](const Group& g) { return expanded_.contains(g.path); })
                                  : expanded_.isEmpty();
    if (already)
        return; // screens expand again after every refresh: nothing to show anew
    expandAllGroups(expanded);
    columnsChanged();
}

void GridModel::expandAllGroups(bool expanded)
{
    expanded_.clear();
    if (expanded)
        for (const Group& g : groups_)
            expanded_.insert(g.path);
}

void GridModel::setExpanded(int row, bool expanded)
{
    if (rowKind(row) != GroupRow || isExpanded(row) == expanded)
        return;
    // A reference into groups_, valid only until columnsChanged() below clears that vector.
    const QString& path = groups_[rows_[row].group].path;
    if (expanded)
        expanded_.insert(path);
    else
        expanded_.remove(path);
    columnsChanged();
}

bool GridModel::isExpanded(int row) const
{
    return rowKind(row) == GroupRow && expanded_.contains(groups_[rows_[row].group].path);
}

int GridModel::groupLevel(int row) const
{
    // A data row answers the level of its innermost group; without grouping the answer is -1, as
    // for a row out of range.
    return (row >= 0 && row < rowCount() && rows_[row].group >= 0) ? groups_[rows_[row].group].level : -1;
}

QString GridModel::groupText(int row) const
{
    return rowKind(row) == GroupRow ? groups_[rows_[row].group].text : QString();
}

int GridModel::groupRecordCount(int row) const
{
    return rowKind(row) == GroupRow ? static_cast<int>(groups_[rows_[row].group].records.size()) : 0;
}

GridModel::RowKind GridModel::rowKind(int row) const
{
    // A row out of range also answers DataRow, so this alone does not prove that the row exists;
    // recordOfRow gives -1 for it.
    return (row >= 0 && row < rowCount()) ? rows_[row].kind : DataRow;
}

int GridModel::recordOfRow(int row) const { return (row >= 0 && row < rowCount()) ? rows_[row].record : -1; }

QVector<int> GridModel::recordsOfRow(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    if (rows_[row].kind == DataRow)
        return {rows_[row].record};
    // A group row and its footer stand for all the group's records, those of inner groups
    // included, whether it is open or closed.
    const auto& rs = groups_[rows_[row].group].records;
    return QVector<int>(rs.begin(), rs.end());
}

// Finds the row showing a record. In a closed group it has none: the answer is then -1, or, with
// expandToShow, the enclosing groups are opened first, which resets the model.
int GridModel::rowOfRecord(int record, bool expandToShow)
{
    if (record < 0)
        return -1;
    if (!grouped())
        return record < rowCount() ? record : -1;
    for (int row = 0; row < rowCount(); ++row)
        if (rows_[row].kind == DataRow && rows_[row].record == record)
            return row;
    if (!expandToShow || !recordGroupKey_.contains(record))
        return -1;
    // Open the record's groups, outermost first.
    const QString path = recordGroupKey_.value(record);
    // The separator in the prefix test keeps group A closed when the record is in group AB: a path
    // must continue with 0x1f, not just with more letters.
    for (const Group& g : groups_)
        if (path == g.path || path.startsWith(g.path + QChar(0x1f)))
            expanded_.insert(g.path);
    columnsChanged();
    // The reset has renumbered the rows, so the search starts again. Passing false ends it there,
    // even if the record is still not found.
    return rowOfRecord(record, false);
}

// ---- cells ------------------------------------------------------------------------

int GridModel::fieldIndexOf(const QString& name) const { return ds_ ? ds_->fieldIndex(name) : -1; }

const db::Field* GridModel::fieldOf(const GridColumn& column) const
{
    const int i = fieldIndexOf(column.fieldName);
    return i >= 0 ? &ds_->fields()[i] : nullptr;
}

QVariant GridModel::cellValue(int record, const GridColumn& column) const
{
    const int i = fieldIndexOf(column.fieldName);
    return i >= 0 ? ds_->valueAt(record, i) : QVariant();
}

QVariant GridModel::lookupText(const GridColumn& column, const QVariant& key) const
{
    db::DataSet* list = column.lookupList;
    if (!list || !list->active() || key.isNull())
        return {};
    const int k = list->fieldIndex(column.lookupKeyField), d = list->fieldIndex(column.lookupListField);
    if (k < 0 || d < 0)
        return {};
    // The list is searched from its start for each cell asked for, so a long list makes painting
    // slower. The first row with the key wins, and an unknown key shows as empty text.
    for (int row = 0; row < list->recordCount(); ++row)
        if (db::valuesEqual(list->valueAt(row, k), key))
            return db::formatValue(list->valueAt(row, d), list->fields()[d].displayFormat);
    return {};
}

QString GridModel::cellText(int record, const GridColumn& column) const
{
    const QVariant v = cellValue(record, column);
    if (column.kind == GridColumn::Lookup)
        return lookupText(column, v).toString();
    const db::Field* f = fieldOf(column);
    const QString format = !column.displayFormat.isEmpty() ? column.displayFormat : (f ? f->displayFormat : QString());
    return db::formatValue(v, format);
}

bool GridModel::isChecked(int record, const GridColumn& column) const
{
    const QVariant v = cellValue(record, column);
    // Compared as text, so a whole number 1 in the field matches the default checkedValue "1". A
    // null is unticked whatever checkedValue is.
    return !v.isNull() && editText(v) == editText(column.checkedValue);
}

QString GridModel::summaryText(const GridColumn& column, const GridSummary& summary, const QVector<int>& records) const
{
    if (summary.kind == GridSummary::None)
        return {};
    const db::Field* f = fieldOf(column);
    QString format = !summary.format.isEmpty() ? summary.format
                   : !column.displayFormat.isEmpty() ? column.displayFormat : (f ? f->displayFormat : QString());
    // Counts records, null values included, and needs no field: an unknown field name does not
    // matter here, while the other kinds then give an empty text.
    if (summary.kind == GridSummary::Count)
        return db::formatFloat(format.isEmpty() ? QStringLiteral("0") : format, records.size());
    const int field = fieldIndexOf(summary.fieldName.isEmpty() ? column.fieldName : summary.fieldName);
    if (field < 0)
        return {};
    // Nulls are left out of the divisor as well: 10, null and 20 average 30 / 2 = 15. With no
    // value at all, sum and average show 0, while minimum and maximum show nothing.
    double total = 0;
    int counted = 0;
    std::optional<double> best;
    for (int r : records) {
        const QVariant v = ds_->valueAt(r, field);
        if (v.isNull())
            continue;
        const double d = v.toDouble();
        ++counted;
        total += d;
        // best follows the smallest value for every kind except Max; only Min and Max read it
        // afterwards.
        if (!best || (summary.kind == GridSummary::Max ? d > *best : d < *best))
            best = d;
    }
    double shown = total;
    if (summary.kind == GridSummary::Average)
        shown = counted ? total / counted : 0;
    else if (summary.kind == GridSummary::Min || summary.kind == GridSummary::Max) {
        if (!best)
            return {};
        shown = *best;
    }
    return db::formatFloat(format.isEmpty() ? QStringLiteral(",0.##########") : format, shown);
}

QString GridModel::footerText(const GridColumn& column) const
{
    // Taken from the data set's records, not from the rows shown, so records in closed groups
    // count too. It is worked out anew at each call.
    QVector<int> all(ds_ && ds_->active() ? ds_->recordCount() : 0);
    for (int r = 0; r < all.size(); ++r)
        all[r] = r;
    return summaryText(column, column.footer, all);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    // Groups are ordinary rows of a flat table, so no index has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !ds_ || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const Row& row = rows_[index.row()];
    const GridColumn& col = *columns_[index.column()];
    if (role == RowKindRole)
        return row.kind;
    // The group's text is given in the first column only, and no other role is answered, so the
    // column's colours and the custom-draw hook do not touch group rows.
    if (row.kind == GroupRow)
        return role == Qt::DisplayRole && index.column() == 0 ? QVariant(groups_[row.group].text) : QVariant();
    if (row.kind == GroupFooterRow) {
        if (role == Qt::DisplayRole) {
            const auto& rs = groups_[row.group].records;
            return summaryText(col, col.groupFooter, QVector<int>(rs.begin(), rs.end()));
        }
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole)
            return QBrush(QColor(0xEC, 0xEC, 0xEC));
        return {};
    }
    const int record = row.record;
    switch (role) {
    case Qt::DisplayRole:
        return col.kind == GridColumn::CheckBox ? QVariant() : QVariant(cellText(record, col));
    case Qt::EditRole:
    case RawValueRole:
        return cellValue(record, col);
    case Qt::CheckStateRole:
        if (col.kind != GridColumn::CheckBox)
            return {};
        return isChecked(record, col) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        if (col.alignment)
            return QVariant(col.alignment | Qt::AlignVCenter);
        const db::Field* f = fieldOf(col);
        // A lookup cell shows a text even when its key is a number, so it is not aligned as one.
        const bool right = f && f->isNumeric() && col.kind != GridColumn::Lookup;
        return QVariant((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        CellStyle style = col.style;
        // The hook runs for each of the three roles, several times for one painted cell, so it
        // should be quick and give the same answer each time. It works on a copy of the column's
        // style, so what it sets holds for this cell only.
        if (customDraw) {
            GridCell cell{record, &col, cellValue(record, col), record == ds_->recNo()};
            customDraw(cell, style);
        }
        if (role == Qt::BackgroundRole)
            return style.background.isValid() ? QVariant(QBrush(style.background)) : QVariant();
        if (role == Qt::ForegroundRole)
            return style.foreground.isValid() ? QVariant(QBrush(style.foreground)) : QVariant();
        return style.font ? QVariant(*style.font) : QVariant();
    }
    default:
        return {};
    }
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (rowKind(index.row()) != DataRow || readOnly)
        return fl;
    const GridColumn& col = *columns_[index.column()];
    const db::Field* f = fieldOf(col);
    if (col.readOnly || !f || f->readOnly)
        return fl;
    // Asked last, so the callback sees only cells whose column and field already allow a change.
    if (cellEditable && !cellEditable(rows_[index.row()].record, col))
        return fl;
    // Not ItemIsEditable, so no editor opens on a check box; setData accepts either flag.
    if (col.kind == GridColumn::CheckBox)
        return fl | Qt::ItemIsUserCheckable;
    return fl | Qt::ItemIsEditable;
}

// Writes a cell through the data set: the value is worked out from the role, compared with the
// stored one, and only a real change moves to the record, starts the edit and sets the field. An
// empty text over a null counts as unchanged. The comparison is skipped when this record is
// already being edited. The data set may throw, so callers need a guard, as in GridDelegate.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !ds_ || rowKind(index.row()) != DataRow)
        return false;
    // Asked again here because a caller may come without having looked at the flags; a read-only
    // cell is refused with false.
    const Qt::ItemFlags fl = flags(index);
    if (!(fl & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const GridColumn& col = *columns_[index.column()];
    QVariant stored = value;
    if (role == Qt::CheckStateRole)
        stored = value.toInt() == Qt::Checked ? col.checkedValue : col.uncheckedValue;
    else if (role != Qt::EditRole)
        return false;
    const int record = rows_[index.row()].record;
    const int field = fieldIndexOf(col.fieldName);
    // Unchanged text typed over a cell does not put the record into edit state.
    if (!ds_->isEditing() || ds_->recNo() != record)
        if (db::valuesEqual(ds_->valueAt(record, field), stored) ||
            (role == Qt::EditRole && stored.toString().isEmpty() && ds_->valueAt(record, field).isNull()))
            return true;
    // edit() and setValue() name no record and act on the current one, so the move has to come
    // first or another record would be changed.
    if (ds_->recNo() != record)
        ds_->moveTo(record);
    ds_->edit();
    ds_->setValue(col.fieldName, stored);
    if (col.postOnChange)
        ds_->post();
    // Told last, after the post if there is one, so a listener finds the new value in the data
    // set. An unchanged value returned earlier and is not announced.
    if (valueEdited)
        valueEdited(index.column(), record);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& col = *columns_[section];
    if (role == Qt::DisplayRole) {
        if (!col.caption.isNull())
            return col.caption; // an empty caption is a column without title (tick columns)
        const db::Field* f = fieldOf(col);
        // Without a caption the field's label is used, and without a label the field name in
        // capitals. buildGroups takes its group captions from here too.
        return f && !f->displayLabel.isEmpty() ? f->displayLabel : col.fieldName.toUpper();
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant(Qt::AlignCenter);
    return {};
}

} // namespace widgets
