/*
 * Runs a statement and keeps its rows on the client, with a cursor, one edit buffer and a status
 * for each row. open() stores the result and makes light rows that point into it; a row gets
 * values of its own once it is inserted, posted or otherwise changed. edit() or insert() fills the
 * buffer, and post() moves it into the row, either writing it at once through updateObject or
 * leaving the row marked for applyUpdates(). After applyUpdates() succeeds, commitUpdates() has to
 * follow to clear the marks. Reads by name go through valueAt(), which chooses between buffer, own
 * values, result and calculated values.
 */
#include "db/DataSet.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/PgValue.h"
#include "db/Transaction.h"
#include "db/ValueCompare.h"

#include <QDateTime>
#include <algorithm>

namespace db {

DataSet::DataSet(Database* db, QObject* parent) : QObject(parent) { setDatabase(db); }

DataSet::~DataSet()
{
    if (db_)
        db_->unregisterDataSet(this);
}

void DataSet::setDatabase(Database* db)
{
    if (db_)
        db_->unregisterDataSet(this);
    db_ = db;
    if (db_)
        db_->registerDataSet(this);
}

void DataSet::detachDatabase() { db_ = nullptr; }

void DataSet::requireActive() const
{
    if (state_ == State::Inactive)
        throw AppError(tr("Operação não permitida: consulta fechada."));
}

// ---- opening ------------------------------------------------------------

void DataSet::buildFields()
{
    // A reopen of the same statement gives the same columns: the fields, their
    // settings and the calculated ones stay as they are. Settings made for a name
    // the statement does not return are dropped by the full rebuild.
    if (storedCount_ == result_.columnCount()) {
        bool same = std::all_of(fields_.cbegin() + storedCount_, fields_.cend(), [](const Field& f) { return f.calculated; });
        for (int c = 0; same && c < storedCount_; ++c)
            same = fields_[c].type == metaTypeForOid(result_.columnOid(c)) && result_.columnNamed(c, fields_[c].name);
        if (same)
            return;
    }
    QVector<Field> previous = fields_;
    auto settingsFrom = [&previous](Field& f) {
        const auto take = [&f](const Field& p) {
            f.displayFormat = p.displayFormat;
            f.displayLabel = p.displayLabel;
            f.visible = p.visible;
            f.readOnly = p.readOnly;
            f.required = p.required;
        };
        // A reopened data set has its columns where they were: no search for those.
        if (f.index < previous.size() && previous[f.index].name == f.name) {
            take(previous[f.index]);
            return;
        }
        for (const Field& p : previous)
            if (p.name.compare(f.name, Qt::CaseInsensitive) == 0)
                take(p);
    };
    fields_.clear();
    for (int c = 0; c < result_.columnCount(); ++c) {
        Field f;
        f.name = result_.columnName(c);
        f.type = metaTypeForOid(result_.columnOid(c));
        f.index = c;
        settingsFrom(f);
        fields_ << f;
    }
    storedCount_ = fields_.size();
    const auto stored = [this](const QString& name) {
        for (int i = 0; i < storedCount_; ++i)
            if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Calculated fields go after the stored ones and are renumbered: when the statement returns 5
    // columns, the first of them gets index 5. One whose name the statement now returns gives way
    // to that column.
    for (const Field& p : previous)
        if (p.calculated && !stored(p.name)) {
            Field f = p;
            f.index = fields_.size();
            fields_ << f;
        }
    // The names looked up so far still hold when the fields are the same again.
    const bool sameNames = std::equal(fields_.cbegin(), fields_.cend(), previous.cbegin(), previous.cend(),
                                      [](const Field& a, const Field& b) { return a.name == b.name; });
    if (!sameNames)
        fieldIndexByName_.clear();
}

void DataSet::open(const std::function<void()>& whileRunning)
{
    if (active()) {
        if (whileRunning)
            whileRunning(); // the caller's work is done all the same
        return;
    }
    if (!db_)
        throw AppError(tr("Consulta sem banco de dados."));
    // Fires before the text is joined and run, so a handler may still change sql, params or plan
    // for this opening.
    fire(BeforeOpen);
    if (sql != sqlJoinedFrom_) {
        sqlJoinedFrom_ = sql;
        sqlText_ = sql.join(u'\n');
    }
    // Runs before anything is replaced: if the statement throws, the data set stays inactive and
    // no view is left waiting inside a reset.
    Result res = db_->execPrepared(sqlText_, params, plan, whileRunning);
    notifyReset(&DataSet::aboutToReset);
    result_ = res;
    buildFields();
    rows_.clear();
    deleted_.clear();
    rows_.reserve(result_.rowCount());
    for (int i = 0; i < result_.rowCount(); ++i) {
        Row r;
        // Ids are not restarted by a reopen, so a bookmark from an earlier opening finds no row.
        // They start at 1, which leaves 0 free as the answer of bookmark() without a current row.
        r.id = nextRowId_++;
        r.src = i;
        rows_.push_back(std::move(r));
    }
    state_ = State::Browse;
    buffer_.clear();
    cursor_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    notifyReset(&DataSet::reset);
    notifyState();
    fire(AfterOpen);
    fire(AfterScroll);
}

// Drops an unfinished edit and unsent cached changes without posting them. fields_ and
// storedCount_ stay, so that display settings and calculated fields are still there for the next
// open().
void DataSet::close()
{
    if (!active())
        return;
    fire(BeforeClose);
    notifyReset(&DataSet::aboutToReset);
    rows_.clear();
    deleted_.clear();
    result_ = Result();
    buffer_.clear();
    cursor_ = -1;
    bof_ = eof_ = true;
    state_ = State::Inactive;
    notifyReset(&DataSet::reset);
    notifyState();
    fire(AfterClose);
}

// Restores the position, not the record: from row 7, a result that now has 5 rows ends on row 4.
// Row 0 needs no move because open() already puts the cursor there.
void DataSet::refresh()
{
    const int keep = cursor_;
    close();
    open();
    if (keep > 0 && !rows_.empty())
        moveTo(std::min(keep, recordCount() - 1));
}

// ---- fields -------------------------------------------------------------

int DataSet::fieldIndex(const QString& name) const
{
    // Forms and views look the same few names up for every row they show.
    if (const auto known = fieldIndexByName_.constFind(name); known != fieldIndexByName_.cend())
        return *known;
    int index = -1;
    for (int i = 0; i < fields_.size() && index < 0; ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    // A miss is remembered as -1 too, so code that adds or renames a field must empty the hash or
    // the name stays unknown.
    fieldIndexByName_.insert(name, index);
    return index;
}

// The pointer goes into fields_ and holds only until the list changes, for instance by
// addCalculatedField() or an open() that returns other columns.
Field* DataSet::findField(const QString& name)
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

const Field* DataSet::findField(const QString& name) const
{
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields_[i];
}

Field& DataSet::field(const QString& name)
{
    Field* f = findField(name);
    if (!f)
        throw AppError(tr("Campo '%1' não encontrado.").arg(name));
    return *f;
}

void DataSet::addCalculatedField(const QString& name, QMetaType::Type type)
{
    if (fieldIndex(name) >= 0)
        return;
    Field f;
    f.name = name;
    f.type = type;
    f.calculated = true;
    f.index = fields_.size();
    fields_ << f;
    fieldIndexByName_.clear();
    for (Row& r : rows_)
        r.calcValid = false;
}

void DataSet::setDisplayFormat(const QString& name, const QString& format)
{
    if (Field* f = findField(name)) {
        f->displayFormat = format;
        return;
    }
    // Not open yet: keep the setting for the field the statement will return.
    Field f;
    f.name = name;
    f.displayFormat = format;
    fields_ << f;
    fieldIndexByName_.clear();
}

// ---- row values -----------------------------------------------------------

QVariant DataSet::storedValue(const Row& r, int index) const
{
    if (!r.values.isEmpty())
        return r.values[index];
    return r.src >= 0 ? result_.value(r.src, index) : QVariant();
}

QVector<QVariant> DataSet::rowValues(const Row& r) const
{
    if (!r.values.isEmpty())
        return r.values;
    QVector<QVariant> v(storedCount_);
    for (int i = 0; i < storedCount_; ++i)
        v[i] = r.src >= 0 ? result_.value(r.src, i) : QVariant();
    return v;
}

// The values the OLD_ parameters are filled from. The row's own old values come first, then the
// result; a row still marked Inserted with no old values gets invalid variants, one for each
// stored column.
QVector<QVariant> DataSet::rowOld(const Row& r) const
{
    if (!r.old.isEmpty())
        return r.old;
    if (r.src >= 0 && r.status != RowStatus::Inserted) {
        QVector<QVariant> v(storedCount_);
        for (int i = 0; i < storedCount_; ++i)
            v[i] = result_.value(r.src, i);
        return v;
    }
    return QVector<QVariant>(storedCount_);
}

void DataSet::computeCalc(int row) const
{
    const Row& r = rows_[row];
    if (r.calcValid)
        return;
    r.calc = QVector<QVariant>(fields_.size() - storedCount_);
    // Set before the handler runs: value() and setValue() on calculated fields inside OnCalcFields
    // come back to this method and would otherwise recurse.
    r.calcValid = true;
    if (!OnCalcFields)
        return;
    // Saved rather than reset to -1 afterwards, because a handler that reads a calculated field of
    // another row through valueAt() starts a nested calculation, and the outer one must go on with
    // its own row.
    const int saved = calcRow_;
    calcRow_ = row;
    try {
        OnCalcFields(const_cast<DataSet&>(*this));
    } catch (...) {
        calcRow_ = saved;
        throw;
    }
    calcRow_ = saved;
}

QVariant DataSet::valueAt(int row, int index) const
{
    if (row < 0 || row >= recordCount() || index < 0 || index >= fields_.size())
        return {};
    if (index >= storedCount_) {
        computeCalc(row);
        return rows_[row].calc.value(index - storedCount_);
    }
    // The buffer stands in for the current row during an edit, except inside OnCalcFields, which
    // sees the stored values. This fits calculated values being renewed after post() and not after
    // each setValue().
    if (row == cursor_ && isEditing() && calcRow_ < 0)
        return buffer_[index];
    return storedValue(rows_[row], index);
}

QVariant DataSet::oldValueAt(int row, int index) const
{
    if (row < 0 || row >= recordCount() || index < 0 || index >= storedCount_)
        return {};
    const Row& r = rows_[row];
    if (!r.old.isEmpty())
        return r.old[index];
    return (r.src >= 0 && r.status != RowStatus::Inserted) ? result_.value(r.src, index) : QVariant();
}

QVariant DataSet::value(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw AppError(tr("Campo '%1' não encontrado.").arg(name));
    const int row = calcRow_ >= 0 ? calcRow_ : cursor_;
    if (row < 0)
        return QVariant(QMetaType(fields_[i].type));
    return valueAt(row, i);
}

QVariant DataSet::oldValue(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw AppError(tr("Campo '%1' não encontrado.").arg(name));
    return oldValueAt(cursor_, i);
}

QString DataSet::asString(const QString& name) const
{
    const QVariant v = value(name);
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::Double)
        return valueText(v);
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    return v.toString();
}

bool DataSet::fieldModified(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0 || i >= storedCount_ || cursor_ < 0)
        return false;
    return !valuesEqual(valueAt(cursor_, i), oldValueAt(cursor_, i));
}

void DataSet::setValue(const QString& name, const QVariant& v)
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw AppError(tr("Campo '%1' não encontrado.").arg(name));
    if (i >= storedCount_) {
        const int row = calcRow_ >= 0 ? calcRow_ : cursor_;
        if (row < 0)
            return;
        // Gives the row its slots and marks them valid, so that a later read does not run
        // OnCalcFields over the value set here.
        computeCalc(row);
        rows_[row].calc[i - storedCount_] = v;
        if (calcRow_ < 0)
            notify(&DataSet::rowChanged, row);
        return;
    }
    if (!isEditing())
        throw AppError(tr("Registro não está em edição."));
    buffer_[i] = typed(i, v);
    notify(&DataSet::rowChanged, cursor_);
}


// Keeps the column's own type so that comparisons with old values stay exact.
QVariant DataSet::typed(int i, const QVariant& v) const
{
    QVariant stored = v;
    const QMetaType::Type t = fields_[i].type;
    if (v.isNull() || !v.isValid())
        stored = QVariant(QMetaType(t));
    else if (t == QMetaType::Double && v.metaType().id() != QMetaType::Double && v.canConvert<double>()) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        stored = ok ? QVariant(d) : v;
    } else if (t == QMetaType::LongLong && v.metaType().id() != QMetaType::LongLong) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && d == static_cast<double>(static_cast<qlonglong>(d)))
            stored = QVariant(static_cast<qlonglong>(d));
    } else if (t == QMetaType::QDateTime && v.metaType().id() == QMetaType::QDate)
        stored = QVariant(v.toDate().startOfDay());
    else if (t == QMetaType::QString && v.metaType().id() != QMetaType::QString)
        stored = QVariant(valueText(v));
    return stored;
}

void DataSet::setStoredValue(const QString& name, const QVariant& v)
{
    const int i = fieldIndex(name);
    if (i < 0 || i >= storedCount_)
        throw AppError(tr("Campo '%1' não encontrado.").arg(name));
    if (cursor_ < 0)
        return;
    Row& r = rows_[cursor_];
    const QVariant stored = typed(i, v);
    if (r.values.isEmpty())
        r.values = rowValues(r);
    if (r.status != RowStatus::Inserted && r.old.isEmpty())
        r.old = rowOld(r);
    r.values[i] = stored;
    // Changing the old value as well keeps this column from counting as modified. An Inserted row
    // without old values needs only the new one.
    if (!r.old.isEmpty())
        r.old[i] = stored;
    r.calcValid = false;
    // post() replaces all values of the row with the buffer, so without this the former value
    // would come back.
    if (isEditing())
        buffer_[i] = stored;
    notify(&DataSet::rowChanged, cursor_);
}

// ---- navigation ---------------------------------------------------------------

void DataSet::setCursor(int row, bool fireScroll)
{
    if (row == cursor_)
        return;
    // Posts a pending edit while cursor_ still points at its row, since the buffer does not record
    // which row it belongs to. If the post throws, the cursor has not moved.
    checkBrowseMode();
    if (fireScroll)
        fire(BeforeScroll);
    cursor_ = row;
    if (!controlsDisabled_)
        emit currentChanged(cursor_);
    if (fireScroll)
        fire(AfterScroll);
}

void DataSet::first()
{
    requireActive();
    if (!rows_.empty())
        setCursor(0);
    bof_ = true;
    eof_ = rows_.empty();
}

void DataSet::last()
{
    requireActive();
    if (!rows_.empty())
        setCursor(recordCount() - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

// Steps until the end is hit: with 3 rows the cursor goes 0, 1, 2, and the third call leaves it on
// 2 and sets eof_. A loop that tests eof() before handling each row therefore covers the last one
// too.
void DataSet::next()
{
    requireActive();
    if (cursor_ + 1 < recordCount()) {
        setCursor(cursor_ + 1);
        bof_ = eof_ = false;
    } else {
        checkBrowseMode();
        eof_ = true;
    }
}

void DataSet::prior()
{
    requireActive();
    if (cursor_ > 0) {
        setCursor(cursor_ - 1);
        bof_ = eof_ = false;
    } else {
        checkBrowseMode();
        bof_ = true;
    }
}

// A row out of range is ignored. Both flags go false even on row 0 or the last row, because they
// record an edge reached by first(), last(), next() or prior(), not the position.
void DataSet::moveTo(int row)
{
    requireActive();
    if (row < 0 || row >= recordCount())
        return;
    setCursor(row);
    bof_ = eof_ = false;
}

// Names and values pair up by position: "id;year" with {7, 2020} needs both to match in the same
// row. The scan starts at row 0 wherever the cursor is, and the first match wins; a miss leaves
// the cursor and a pending edit alone.
bool DataSet::locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive,
                     bool partialKey)
{
    requireActive();
    const QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    QVector<int> idx;
    for (const QString& n : names) {
        const int i = fieldIndex(n.trimmed());
        if (i < 0)
            throw AppError(tr("Campo '%1' não encontrado.").arg(n.trimmed()));
        idx << i;
    }
    for (int row = 0; row < recordCount(); ++row) {
        bool match = true;
        for (int k = 0; k < idx.size() && match; ++k) {
            const QVariant v = valueAt(row, idx[k]);
            const QVariant want = values.value(k);
            // Case and partial matching apply to text only: with partialKey, "Sil" finds "Silva".
            // Other types and a null search value go to valuesEqual().
            if (v.metaType().id() == QMetaType::QString && !want.isNull()) {
                const QString a = v.toString(), b = want.toString();
                const auto cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
                match = partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else {
                match = valuesEqual(v, want);
            }
        }
        if (match) {
            moveTo(row);
            return true;
        }
    }
    return false;
}

qint64 DataSet::bookmark() const { return cursor_ >= 0 ? rows_[cursor_].id : 0; }

bool DataSet::bookmarkValid(qint64 bookmark) const
{
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& r) { return r.id == bookmark; });
}

bool DataSet::gotoBookmark(qint64 bookmark)
{
    for (int i = 0; i < recordCount(); ++i)
        if (rows_[i].id == bookmark) {
            moveTo(i);
            return true;
        }
    return false;
}

// ---- editing ------------------------------------------------------------------

bool DataSet::checkBrowseMode()
{
    if (!isEditing())
        return false;
    post();
    return true;
}

// The position runs from 0 to recordCount(), the latter meaning append. The new row enters rows_
// at once, before any post, which is why cancel() has to take it out again.
void DataSet::beginInsert(int at)
{
    requireActive();
    checkBrowseMode();
    fire(BeforeInsert);
    fire(BeforeScroll);
    Row r;
    r.id = nextRowId_++;
    r.values = QVector<QVariant>(storedCount_);
    for (int i = 0; i < storedCount_; ++i)
        r.values[i] = QVariant(QMetaType(fields_[i].type));
    r.status = RowStatus::Inserted;
    notify(&DataSet::rowAboutToBeInserted, at);
    rows_.insert(rows_.begin() + at, std::move(r));
    cursor_ = at;
    buffer_ = rows_[at].values;
    state_ = State::Insert;
    bof_ = eof_ = false;
    notify(&DataSet::rowInserted, at);
    if (!controlsDisabled_)
        emit currentChanged(cursor_);
    notifyState();
    // The state is already Insert, so a handler can fill in defaults with setValue().
    fire(OnNewRecord);
    fire(AfterInsert);
    fire(AfterScroll);
}

void DataSet::append() { beginInsert(recordCount()); }

void DataSet::insert() { beginInsert(cursor_ < 0 ? 0 : cursor_); }

void DataSet::edit()
{
    requireActive();
    if (isEditing())
        return;
    if (rows_.empty()) {
        append();
        return;
    }
    fire(BeforeEdit);
    buffer_ = rowValues(rows_[cursor_]);
    state_ = State::Edit;
    notifyState();
    fire(AfterEdit);
}

void DataSet::post()
{
    if (!isEditing())
        return;
    // The edit is still open here: a handler may set further values, or throw to refuse the post
    // and keep the buffer.
    fire(BeforePost);
    Row& r = rows_[cursor_];
    const bool inserting = state_ == State::Insert;
    if (!cachedUpdates && updateObject) {
        // The write is tried with a copy. If applyRow() throws, the row, the buffer and the edit
        // state are unchanged, so the values can be corrected and posted again.
        Row probe = r;
        probe.values = buffer_;
        probe.status = inserting ? RowStatus::Inserted : RowStatus::Modified;
        applyRow(probe);
        r.values = buffer_;
        // What was just stored is the new base: the next UPDATE gets these as OLD_ parameters
        // instead of the values first read.
        r.old = buffer_;
        r.status = RowStatus::Unmodified;
    } else {
        // Taken at the first cached post only: read as 10, posted as 20 and then 30, the column
        // sends 30 with OLD_ still 10.
        if (!inserting && r.old.isEmpty())
            r.old = rowOld(r);
        r.values = buffer_;
        // An Inserted row that is edited again stays Inserted, so applyUpdates() sends a single
        // INSERT with the latest values.
        if (r.status == RowStatus::Unmodified)
            r.status = inserting ? RowStatus::Inserted : RowStatus::Modified;
    }
    r.calcValid = false;
    buffer_.clear();
    state_ = State::Browse;
    notify(&DataSet::rowChanged, cursor_);
    notifyState();
    fire(AfterPost);
}

void DataSet::cancel()
{
    if (!isEditing())
        return;
    fire(BeforeCancel);
    const bool inserting = state_ == State::Insert;
    buffer_.clear();
    state_ = State::Browse;
    if (inserting) {
        const int at = cursor_;
        notify(&DataSet::rowAboutToBeRemoved, at);
        rows_.erase(rows_.begin() + at);
        // Keeps the index, which now holds the following row, or falls back to the last one:
        // cancelling an append to 3 rows takes the cursor from 3 to 2.
        cursor_ = rows_.empty() ? -1 : std::min(at, recordCount() - 1);
        eof_ = bof_ = rows_.empty();
        notify(&DataSet::rowRemoved, at);
        if (!controlsDisabled_)
            emit currentChanged(cursor_);
    } else {
        notify(&DataSet::rowChanged, cursor_);
    }
    notifyState();
    fire(AfterCancel);
}

void DataSet::remove()
{
    requireActive();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw AppError(tr("Não há registro para excluir."));
    if (state_ == State::Edit) {
        buffer_.clear();
        state_ = State::Browse;
    }
    fire(BeforeDelete);
    const int at = cursor_;
    Row r = rows_[at];
    if (!cachedUpdates && updateObject) {
        r.status = RowStatus::Deleted;
        applyRow(r);
    } else if (r.status != RowStatus::Inserted) {
        // deleted_ keeps full copies, because applyRow() needs the old values for the DELETE and
        // cancelUpdates() needs them to bring the row back. A row still marked Inserted is just
        // dropped, with no DELETE to send.
        if (r.old.isEmpty())
            r.old = rowOld(r);
        if (r.values.isEmpty())
            r.values = rowValues(r);
        r.status = RowStatus::Deleted;
        deleted_.push_back(r);
    }
    notify(&DataSet::rowAboutToBeRemoved, at);
    rows_.erase(rows_.begin() + at);
    cursor_ = rows_.empty() ? -1 : std::min(at, recordCount() - 1);
    bof_ = eof_ = rows_.empty();
    notify(&DataSet::rowRemoved, at);
    if (!controlsDisabled_)
        emit currentChanged(cursor_);
    notifyState();
    fire(AfterDelete);
    fire(AfterScroll);
}

// ---- cached updates -------------------------------------------------------------

bool DataSet::updatesPending() const
{
    if (!deleted_.empty())
        return true;
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.status != RowStatus::Unmodified; });
}

// Offers each stored column twice: id carries the current value and OLD_id the old one, so a
// statement can change a key and still find the row by its former value.
Params DataSet::rowParams(const QVector<QVariant>& cur, const QVector<QVariant>& old) const
{
    Params p;
    for (int i = 0; i < storedCount_; ++i) {
        p[fields_[i].name] = cur.value(i);
        p[QStringLiteral("OLD_") + fields_[i].name] = old.value(i);
    }
    return p;
}

void DataSet::applyRow(const Row& r)
{
    if (!updateObject || !db_)
        return;
    const QStringList* stmt = nullptr;
    switch (r.status) {
    case RowStatus::Inserted: stmt = &updateObject->insertSql; break;
    case RowStatus::Modified: stmt = &updateObject->modifySql; break;
    case RowStatus::Deleted: stmt = &updateObject->deleteSql; break;
    case RowStatus::Unmodified: return;
    }
    if (stmt->join(QString()).trimmed().isEmpty())
        return;
    const Result res = db_->execPrepared(*stmt, rowParams(rowValues(r), rowOld(r)), plan);
    // Another session removed the row we are changing: do not report success.
    if (r.status == RowStatus::Modified && res.affectedRows() == 0)
        throw DbError(tr("O registro foi alterado ou excluído por outro usuário."), QStringLiteral("40001"));
}

void DataSet::applyUpdates()
{
    requireActive();
    // Comes before the pending test, since an open edit of an Unmodified row does not count as
    // pending until it is posted.
    checkBrowseMode();
    if (!updatesPending())
        return;
    if (!db_)
        throw AppError(tr("Consulta sem banco de dados."));
    auto applyAll = [this] {
        // Deletions go first, so that an inserted row can take over a unique key that a deleted
        // one frees.
        for (const Row& r : deleted_)
            applyRow(r);
        for (const Row& r : rows_)
            applyRow(r);
    };
    // Inside the caller's transaction a savepoint keeps a failed row from dooming it.
    Transaction transaction(*db_);
    Savepoint savepoint(*db_);
    // Only reads the rows. After a failure the statuses and deleted_ are as before and the call
    // can be repeated; after success they also remain, so a second call without commitUpdates()
    // sends everything again.
    applyAll();
    savepoint.release();
    transaction.commit();
}

void DataSet::commitUpdates()
{
    deleted_.clear();
    for (int i = 0; i < recordCount(); ++i) {
        Row& r = rows_[i];
        if (r.status == RowStatus::Unmodified)
            continue;
        r.status = RowStatus::Unmodified;
        r.old = r.values;
    }
}

void DataSet::cancelUpdates()
{
    if (isEditing())
        cancel();
    std::vector<Row> kept;
    kept.reserve(rows_.size() + deleted_.size());
    for (Row& r : rows_) {
        if (r.status == RowStatus::Inserted)
            continue;
        if (r.status == RowStatus::Modified) {
            r.values = r.old;
            r.status = RowStatus::Unmodified;
            r.calcValid = false;
        }
        kept.push_back(std::move(r));
    }
    for (Row& r : deleted_) {
        r.values = r.old;
        r.status = RowStatus::Unmodified;
        r.calcValid = false;
        // Put a restored row back before the first row that was read after it.
        auto pos = std::find_if(kept.begin(), kept.end(),
                                [&](const Row& k) { return k.src >= 0 && r.src >= 0 && k.src > r.src; });
        // With rows 0, 2 and 3 kept and row 1 deleted, row 1 goes in before 2. When no kept row
        // has a higher src, or the restored row was made here, it goes to the end.
        kept.insert(pos, std::move(r));
    }
    deleted_.clear();
    // The kept rows have been moved from by now, but id is a plain integer and survives the move.
    // If the current row was a dropped insertion, no id matches and the cursor goes to 0.
    const qint64 current = bookmark();
    notifyReset(&DataSet::aboutToReset);
    rows_ = std::move(kept);
    cursor_ = rows_.empty() ? -1 : 0;
    for (int i = 0; i < recordCount(); ++i)
        if (rows_[i].id == current)
            cursor_ = i;
    bof_ = eof_ = rows_.empty();
    notifyReset(&DataSet::reset);
}

// Views see the whole bulk change as one reset around it.
void DataSet::disableControls()
{
    // Nested calls only raise the count. Until the last enableControls() the row signals are held
    // back, while events such as AfterScroll go on firing.
    if (controlsDisabled_++ == 0)
        emit aboutToReset();
}

void DataSet::enableControls()
{
    // A call without a matching disableControls() is ignored. The count is already 0 when the
    // signals go out, so changes made in response are announced normally.
    if (controlsDisabled_ > 0 && --controlsDisabled_ == 0) {
        emit reset();
        emit currentChanged(cursor_);
        if (stateHeld_) {
            stateHeld_ = false;
            emit stateChanged();
        }
    }
}

void DataSet::notifyState()
{
    if (controlsDisabled_)
        stateHeld_ = true;
    else
        emit stateChanged();
}

} // namespace db
