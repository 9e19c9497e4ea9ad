#pragma once
#include "db/Field.h"
#include "db/Params.h"
#include "db/Plan.h"
#include "db/Result.h"
#include "db/UpdateSql.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <exception>
#include <functional>
#include <vector>

namespace db {

class Database;

// A query with a client-side row cache, a cursor, edit states, events and
// cached updates written back through an UpdateSql.
class DataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class RowStatus { Unmodified, Modified, Inserted, Deleted };
    using Event = std::function<void(DataSet&)>;

    explicit DataSet(Database* db = nullptr, QObject* parent = nullptr);
    ~DataSet() override;

    Database* database() const { return db_; }
    void setDatabase(Database* db);
    void detachDatabase();

    // Statement text as lines, so forms can rewrite it around their marker lines.
    QStringList sql;
    Params params;
    void setSql(const QString& text) { sql = text.split(u'\n'); }
    void setParam(const QString& name, const QVariant& v) { params[name] = v; }
    QVariant param(const QString& name) const { return params.value(name); }

    // How the statement (and the update statements) are planned: prepared once per
    // session by default, see Database::execPrepared.
    Plan plan = Plan::Auto;

    bool cachedUpdates = false;
    UpdateSql* updateObject = nullptr;

    // Events, named after the moments they fire at.
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit, BeforePost, AfterPost, BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete, BeforeScroll, AfterScroll, OnCalcFields;

    // Opening and closing.
    // `whileRunning`: work that does not need the rows, run while the server runs
    // the statement (see Database::execPrepared).
    void open(const std::function<void()>& whileRunning = {});
    void close();
    void refresh();                 // reopen keeping the current row when it still exists
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }

    // Fields.
    const QVector<Field>& fields() const { return fields_; }
    Field* findField(const QString& name);
    const Field* findField(const QString& name) const;
    Field& field(const QString& name);          // throws when absent
    int fieldIndex(const QString& name) const;  // -1 when absent
    void addCalculatedField(const QString& name, QMetaType::Type type);
    void setDisplayFormat(const QString& name, const QString& format);

    // Navigation.
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    int recNo() const { return cursor_; }       // 0-based, -1 when empty
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    bool locate(const QString& fieldNames, const QVariantList& values, bool caseInsensitive = false,
                bool partialKey = false);
    bool locate(const QString& fieldName, const QVariant& value) { return locate(fieldName, QVariantList{value}); }
    qint64 bookmark() const;
    bool gotoBookmark(qint64 bookmark);
    bool bookmarkValid(qint64 bookmark) const;

    // Values of the current row (the edit buffer while editing).
    QVariant value(const QString& name) const;
    QVariant oldValue(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);
    // A column of the current row as a statement of its own has just stored it:
    // the value and the old value both change and no update is left pending.
    void setStoredValue(const QString& name, const QVariant& value);
    bool isNull(const QString& name) const { return value(name).isNull(); }
    QString asString(const QString& name) const;
    double asFloat(const QString& name) const { return value(name).toDouble(); }
    qlonglong asInteger(const QString& name) const { return value(name).toLongLong(); }

    // Any row, for views.
    QVariant valueAt(int row, int fieldIndex) const;
    QVariant oldValueAt(int row, int fieldIndex) const;
    RowStatus rowStatus(int row) const { return rows_[row].status; }
    bool fieldModified(const QString& name) const; // current buffer differs from the row's old value

    // Editing.
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();
    bool checkBrowseMode(); // posts a pending edit; returns true when something was posted

    // Cached updates.
    bool updatesPending() const;
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // Suspend view notifications during bulk work (counted); the views and controls
    // are told once at the end, the state too when it changed in between.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

signals:
    // Views are told before and after each change of the rows (as Qt models must be).
    void aboutToReset();
    void reset();                 // rows replaced, fields may have changed
    void rowChanged(int row);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void currentChanged(int row);
    void stateChanged();

private:
    struct Row {
        qint64 id = 0;
        int src = -1;                 // row of result_, or -1 for rows made here
        QVector<QVariant> values;     // current values; empty means "as in result_"
        QVector<QVariant> old;        // values as read or last committed; empty means "as in result_"
        mutable QVector<QVariant> calc;
        mutable bool calcValid = false;
        RowStatus status = RowStatus::Unmodified;
    };

    void fire(const Event& e) { if (e) e(*this); }
    void buildFields();
    QVector<QVariant> rowValues(const Row& r) const;
    QVector<QVariant> rowOld(const Row& r) const;
    QVariant storedValue(const Row& r, int index) const;
    void computeCalc(int row) const;
    QVariant typed(int index, const QVariant& value) const;
    void setCursor(int row, bool fireScroll = true);
    void requireActive() const;
    void beginInsert(int at);
    void applyRow(const Row& r);
    Params rowParams(const QVector<QVariant>& cur, const QVector<QVariant>& old) const;
    void notify(void (DataSet::*signal)(int), int row) { if (!controlsDisabled_) emit (this->*signal)(row); }
    void notifyReset(void (DataSet::*signal)()) { if (!controlsDisabled_) emit (this->*signal)(); }
    void notifyState();

    Database* db_ = nullptr;
    Result result_;
    QStringList sqlJoinedFrom_; // the statement's lines last run, and their text
    QString sqlText_;
    QVector<Field> fields_;
    std::vector<Row> rows_;
    std::vector<Row> deleted_;
    int storedCount_ = 0;             // fields from the statement; calculated ones follow
    mutable QHash<QString, int> fieldIndexByName_; // names as asked for; emptied when the fields change
    int cursor_ = -1;
    bool bof_ = true, eof_ = true;
    State state_ = State::Inactive;
    QVector<QVariant> buffer_;        // edit buffer of the current row
    qint64 nextRowId_ = 1;
    int controlsDisabled_ = 0;
    bool stateHeld_ = false;          // a state change waits for the controls
    mutable int calcRow_ = -1;        // row whose calculated fields are being filled
};

// Views and controls of a data set told once, when the scope ends, of what
// happened inside it (a listing closed and read anew, a loop over its rows).
class ControlsDisabled {
public:
    explicit ControlsDisabled(DataSet& ds) : ds_(ds), failures_(std::uncaught_exceptions()) { ds_.disableControls(); }
    // A view that fails on being told reaches the caller, unless the scope is left
    // for another failure: that one is what the caller must see.
    ~ControlsDisabled() noexcept(false)
    {
        if (std::uncaught_exceptions() == failures_) {
            ds_.enableControls();
            return;
        }
        try {
            ds_.enableControls();
        } catch (...) {
        }
    }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    DataSet& ds_;
    int failures_;
};

} // namespace db
