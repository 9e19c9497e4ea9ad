#pragma once
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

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
    bool columnNamed(int column, const QString& name) const; // exactly that name, as columnName gives it
    int columnIndex(const QString& name) const; // case-insensitive, -1 when absent
    Oid columnOid(int column) const;
    bool isNullAt(int row, int column) const;
    QVariant value(int row, int column) const;
    QVariant value(int row, const QString& column) const;
    qlonglong affectedRows() const;
    PGresult* raw() const { return res_.get(); }

private:
    std::shared_ptr<PGresult> res_;
    // Values converted from text on first access, by column: views and forms read
    // the same cells again on every paint and every rebuild, and most read only a
    // few of a listing's columns for every row.
    std::shared_ptr<std::vector<QVector<QVariant>>> converted_;
};

} // namespace db
