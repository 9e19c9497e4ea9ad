#pragma once
#include "core/Errors.h"

namespace db {

// A failure reported by PostgreSQL (or by the connection).
class DbError : public AppError {
public:
    DbError(const QString& message, const QString& sqlState = {}, const QString& detail = {})
        : AppError(message), sqlState_(sqlState), detail_(detail) {}
    const QString& sqlState() const { return sqlState_; }
    const QString& detail() const { return detail_; }

private:
    QString sqlState_;
    QString detail_;
};

} // namespace db
