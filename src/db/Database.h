#pragma once
#include "db/Params.h"
#include "db/Plan.h"
#include "db/Result.h"
#include "db/StatementCache.h"

#include <QObject>
#include <QStringList>
#include <functional>

typedef struct pg_conn PGconn;

namespace db {

class DataSet;

// One PostgreSQL session. It either adopts a connection owned by someone else
// (never closing it) or connects by itself from its parameter list.
class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    QString databaseName;               // alias every data set names ("Data_Base")
    std::function<void()> AfterConnect; // runs only after a connection made by this object

    // Parameter list "NAME=VALUE", one per entry.
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& params) { params_ = params; }
    QString param(const QString& name) const;

    void adopt(PGconn* handle);  // share a connection; does not run AfterConnect
    void dropHandle();           // forget an adopted connection without closing it
    void connect();              // open an own connection from the parameter list
    void disconnect();           // closes the data sets; closes the connection only if owned
    bool connected() const { return conn_ != nullptr; }
    bool ownsConnection() const { return owned_; }
    PGconn* handle();            // connects by itself when nothing is connected yet
    PGconn* handleIfConnected() const { return conn_; }

    Result exec(const QString& sql, const Params& params = {});
    Result exec(const QStringList& sqlLines, const Params& params = {});
    // The same, for statements this session runs again and again: from the second
    // run on, the statement is prepared once on this session and executed by name.
    // A statement the server invalidated is prepared again and retried when no
    // transaction is open; inside one the error is raised (the transaction is lost).
    // `whileRunning`, when given, is work that does not need the result: on a
    // prepared run it runs once the statement is on its way and before its result
    // is read, overlapping the server's work; on a run not prepared (the first one,
    // Plan::PerRun) it runs just before. It runs once, and not at all when the
    // statement cannot be sent. It must not use this connection (doing so raises
    // SQLSTATE 55000). A failure of it is raised once the result has been read, so
    // the connection is ready for the next statement; the statement's own failure
    // comes first. A statement that writes has written even when its work failed.
    Result execPrepared(const QString& sql, const Params& params = {}, Plan plan = Plan::Auto,
                        const std::function<void()>& whileRunning = {});
    Result execPrepared(const QStringList& sqlLines, const Params& params = {}, Plan plan = Plan::Auto);

    // Prefer db::Transaction, which also rolls back on every way out of a scope.
    void startTransaction();
    void commit(); // raises when the server answers ROLLBACK: the transaction had failed
    void rollback();
    bool inTransaction() const;

    // Runs fn under a savepoint when a transaction is open, so that its failure
    // leaves the outer transaction usable; without a transaction it just runs fn.
    void withSavepoint(const std::function<void()>& fn);

    // Savepoints by number, for db::Savepoint.
    int setSavepoint();
    void rollbackToSavepoint(int number);
    void releaseSavepoint(int number);

    void registerDataSet(DataSet* ds);
    void unregisterDataSet(DataSet* ds);
    void closeDataSets();

    // Parameters for a second session on this one's server and database with the same
    // login; the password passes from handle to handle and is stored nowhere else.
    QStringList sameLoginParams(const QString& applicationName);

    // Connection string made of the libpq keywords of the parameter list.
    static QString conninfoFromParams(const QStringList& params);

private:
    struct Bound;
    Bound bind(const QString& sql, const Params& params) const;
    Result checked(PGresult* res);
    PGresult* runUnnamed(PGconn* c, const Bound& bound);
    using WhileRunning = std::function<void()>;
    std::exception_ptr runWhileWaiting(const WhileRunning& whileRunning);
    PGresult* runPrepared(PGconn* c, StatementCache::Entry& entry, const Bound& bound, const WhileRunning& whileRunning);
    PGresult* runPrepared(PGconn* c, StatementCache::Entry& entry, const Bound& bound, Plan plan,
                          const WhileRunning& whileRunning);
    void releaseStatements(PGconn* c);
    void forgetStatements() { statements_.clear(); }
    [[noreturn]] void throwError(PGresult* res);
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    QStringList params_;
    QList<DataSet*> dataSets_;
    int savepointSeq_ = 0;
    StatementCache statements_; // of the connection in conn_, never of another
    bool statementInFlight_ = false; // sent, its result not read yet
};

} // namespace db
