#pragma once

namespace db {

class Database;

// A unit of work on one session. When the session already has a transaction open,
// the object joins it (the caller that opened it decides its fate); otherwise it
// starts one and owns it: commit() ends it, and leaving the scope without commit
// rolls it back. A COMMIT that the server turns into ROLLBACK raises an error.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    bool owns() const { return owns_; }

private:
    Database& db_;
    bool owns_ = false;
    bool done_ = false;
};

// A savepoint inside the session's open transaction: leaving the scope without
// release() rolls the work back to it, so a failure there cannot doom the outer
// transaction. Without an open transaction it does nothing: each statement commits.
class Savepoint {
public:
    explicit Savepoint(Database& db);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();

private:
    Database& db_;
    int number_ = 0; // 0: no transaction, nothing to undo
};

} // namespace db
