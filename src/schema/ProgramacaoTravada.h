#pragma once
#include "core/Errors.h"
#include "db/Params.h"
#include "db/Result.h"
#include "db/Transaction.h"

#include <QStringList>
#include <QVariant>
#include <functional>

namespace db { class Database; }

namespace schema {

// The stored programming no longer allows the operation: another planner or a
// shop-floor terminal changed or removed it. Nothing of the operation was written.
class OperacaoRecusada : public AppError {
public:
    using AppError::AppError;
};

// One programming (VARDO_PCP.TABELA_PCP) locked for a state operation: the
// transaction is opened or joined, the row is read with SELECT ... FOR UPDATE,
// checks read that stored row, and writes are targeted updates guarded by the
// state they expect. Until commit() every write can still be undone: leaving
// the scope without it rolls back to where the operation began.
class ProgramacaoTravada {
public:
    ProgramacaoTravada(db::Database& db, qlonglong idTabelaPcp);
    ProgramacaoTravada(const ProgramacaoTravada&) = delete;
    ProgramacaoTravada& operator=(const ProgramacaoTravada&) = delete;

    qlonglong id() const { return id_; }
    // A column of the stored row as read under the lock.
    QVariant value(const QString& column) const;
    QString situacao() const { return value(QStringLiteral("situacao")).toString(); }
    bool encerrada() const { return !value(QStringLiteral("data_encerramento")).isNull(); }

    // Runs an update of this programming; the statement binds :id_tabela_pcp and
    // states in its WHERE the state it expects. Touching no row refuses the
    // whole operation with `recusa` (the concurrency message by default).
    void atualiza(const QStringList& sql, db::Params params = {}, const QString& recusa = {});

    void commit();

private:
    db::Database& db_;
    db::Transaction transaction_;
    db::Savepoint inicio_;
    qlonglong id_;
    db::Result row_;
};

// A state operation on one programming, in the order every one of them keeps:
// lock, checks on the locked row (they raise to refuse; no dialog while locked),
// guarded writes, commit. A refusal anywhere leaves nothing written.
void operaProgramacao(db::Database& db, qlonglong idTabelaPcp, const std::function<void(const ProgramacaoTravada&)>& verifica,
                      const std::function<void(ProgramacaoTravada&)>& grava);

// The message of a row that changed or vanished since it was read.
QString registroAlterado();

} // namespace schema
