#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <list>

typedef struct pg_conn PGconn;

namespace db {

// Statements of one session, looked up by their text and parameter types, most
// recently used first. A statement is prepared on its second run: one run
// alone does not pay for a prepared statement it never reuses. The cache holds
// only names and states; the session (Database) prepares and deallocates.
class StatementCache {
public:
    struct Entry {
        QByteArray key;
        QByteArray name;       // server-side name, unique in the process
        bool prepared = false;
    };

    explicit StatementCache(int capacity = 100) : capacity_(capacity) {}

    // Forgets everything when the session is not the one the cache was filled on
    // (another connection, or the same one reset onto a new backend).
    void follow(PGconn* conn, int backendPid);
    void clear();

    // The entry of a key, moved to the front; nullptr when unknown.
    Entry* find(const QByteArray& key);
    // A new entry for a key not yet known, at the front.
    Entry& add(const QByteArray& key);
    // Drops an entry; a prepared one is queued for deallocation.
    void remove(const QByteArray& key);
    // Prepared names no longer in use: deallocate them when no transaction is open.
    QList<QByteArray> takeReleased();
    // The server dropped prepared statements (DEALLOCATE ALL, DISCARD ALL): every
    // entry is prepared again on its next run; one the server still holds answers
    // "already exists", which the session takes as prepared.
    void forgetPrepared();

    int size() const { return int(entries_.size()); }

private:
    void trim();
    int capacity_;
    PGconn* conn_ = nullptr;
    int backendPid_ = 0;
    std::list<Entry> entries_; // most recently used first
    QHash<QByteArray, std::list<Entry>::iterator> byKey_;
    QList<QByteArray> released_;
};

} // namespace db
