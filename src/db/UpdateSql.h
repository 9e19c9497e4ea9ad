#pragma once
#include <QStringList>

namespace db {

// Statements that write one cached row back; ":FIELD" takes the row's current
// value and ":OLD_FIELD" the value it had when it was read or last committed.
struct UpdateSql {
    QStringList insertSql;
    QStringList modifySql;
    QStringList deleteSql;
};

} // namespace db
