/*
 * Keeps the statements in a linked list ordered by use and a hash of iterators into it, so a
 * lookup can move an entry without copying it. A prepared entry that leaves through remove() or
 * trimming passes its name to the released list, which takeReleased() empties for the caller. A
 * change of session discards all three containers.
 */
#include "db/StatementCache.h"

#include <atomic>

namespace db {

namespace {
// Two Database objects may adopt the same connection: names never repeat in the process.
QByteArray nextName()
{
    static std::atomic<quint64> serial{0};
    return QByteArrayLiteral("pcp_stmt_") + QByteArray::number(++serial);
}
} // namespace

void StatementCache::follow(PGconn* conn, int backendPid)
{
    if (conn == conn_ && backendPid == backendPid_)
        return;
    // The old session's statements are gone with it or belong to someone else now.
    entries_.clear();
    byKey_.clear();
    released_.clear();
    conn_ = conn;
    backendPid_ = backendPid;
}

void StatementCache::clear() { follow(nullptr, 0); }

StatementCache::Entry* StatementCache::find(const QByteArray& key)
{
    const auto it = byKey_.constFind(key);
    if (it == byKey_.cend())
        return nullptr;
    // Splicing relinks the node in place, so the iterator stored in byKey_ stays valid.
    entries_.splice(entries_.begin(), entries_, it.value());
    return &entries_.front();
}

StatementCache::Entry& StatementCache::add(const QByteArray& key)
{
    // The key must be unknown: a second insert would repoint the index and leave the first entry
    // unindexed.
    entries_.push_front(Entry{key, nextName(), false});
    byKey_.insert(key, entries_.begin());
    trim();
    return entries_.front();
}

void StatementCache::remove(const QByteArray& key)
{
    const auto it = byKey_.find(key);
    if (it == byKey_.end())
        return;
    if (it.value()->prepared)
        released_ << it.value()->name;
    entries_.erase(it.value());
    byKey_.erase(it);
}

QList<QByteArray> StatementCache::takeReleased()
{
    QList<QByteArray> names;
    names.swap(released_);
    return names;
}

void StatementCache::forgetPrepared()
{
    for (Entry& e : entries_)
        e.prepared = false;
}

void StatementCache::trim()
{
    while (int(entries_.size()) > capacity_) {
        const Entry& oldest = entries_.back();
        if (oldest.prepared)
            released_ << oldest.name;
        // The index goes first, because oldest refers into the node that pop_back() destroys.
        byKey_.remove(oldest.key);
        entries_.pop_back();
    }
}

} // namespace db
