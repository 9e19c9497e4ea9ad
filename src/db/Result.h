#pragma once
#include <QString>
#include <QVariant>
#include <memory>

typedef struct pg_result PGresult;
typedef unsigned int Oid;

namespace db {

// A complete result of one statement, shared cheaply between copies.
class Result {
public:
    Result() = default;
    explicit Result(PGresult* res);

    bool isNull() const { return !res_; }
    int rowCount() const;
    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
    Oid columnOid(int column) const;
    bool isNullAt(int row, int column) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    qlonglong affectedRows() const;
    PGresult* raw() const { return res_.get(); }

private:
    std::shared_ptr<PGresult> res_;
};

} // namespace db
