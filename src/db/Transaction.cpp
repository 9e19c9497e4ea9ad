#include "db/Transaction.h"

#include "db/Database.h"

namespace db {

Transaction::Transaction(Database& db) : db_(db)
{
    if (!db_.inTransaction()) {
        db_.startTransaction();
        owns_ = true;
    }
}

Transaction::~Transaction()
{
    if (!owns_ || done_)
        return;
    try {
        db_.rollback();
    } catch (...) {
        // A broken connection has already discarded the transaction.
    }
}

void Transaction::commit()
{
    if (!owns_ || done_)
        return;
    done_ = true;
    db_.commit();
}

Savepoint::Savepoint(Database& db) : db_(db)
{
    if (db_.inTransaction())
        number_ = db_.setSavepoint();
}

Savepoint::~Savepoint()
{
    if (!number_)
        return;
    try {
        db_.rollbackToSavepoint(number_);
    } catch (...) {
        // The outer transaction is lost anyway; its owner will see the failure at commit.
    }
}

void Savepoint::release()
{
    if (!number_)
        return;
    const int n = number_;
    number_ = 0;
    db_.releaseSavepoint(n);
}

} // namespace db
