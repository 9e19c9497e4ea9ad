/*
 * Keeps a programming's row locked while it is checked and changed, and turns an update that
 * touches no row into a refusal. operaProgramacao drives the sequence; an exception from either
 * callback skips commit(), and the members' destructors undo the writes.
 */
#include "schema/ProgramacaoTravada.h"

#include "db/Database.h"

#include <QCoreApplication>

namespace schema {

QString registroAlterado()
{
    return QCoreApplication::translate("db::DataSet", "O registro foi alterado ou excluído por outro usuário.");
}

ProgramacaoTravada::ProgramacaoTravada(db::Database& db, qlonglong idTabelaPcp)
    : db_(db), transaction_(db), inicio_(db), id_(idTabelaPcp)
{
    row_ = db_.exec(QStringLiteral("select t.* from vardo_pcp.tabela_pcp t where t.id_tabela_pcp = :id_tabela_pcp for update"),
                    {{QStringLiteral("id_tabela_pcp"), id_}});
    // Throwing here still destroys the members already built, so the transaction does not stay
    // open.
    if (row_.rowCount() == 0)
        throw OperacaoRecusada(registroAlterado());
}

QVariant ProgramacaoTravada::value(const QString& column) const
{
    if (row_.columnIndex(column) < 0)
        throw AppError(QStringLiteral("Coluna desconhecida em vardo_pcp.tabela_pcp: %1").arg(column));
    return row_.value(0, column);
}

void ProgramacaoTravada::atualiza(const QStringList& sql, db::Params params, const QString& recusa)
{
    // Set last, so the locked row's id replaces any id the caller passed.
    params.set(QStringLiteral("id_tabela_pcp"), id_);
    if (db_.exec(sql, params).affectedRows() == 0)
        throw OperacaoRecusada(recusa.isEmpty() ? registroAlterado() : recusa);
}

void ProgramacaoTravada::commit()
{
    // The savepoint lives inside the transaction, so it is released first.
    inicio_.release();
    transaction_.commit();
}

void operaProgramacao(db::Database& db, qlonglong idTabelaPcp, const std::function<void(const ProgramacaoTravada&)>& verifica,
                      const std::function<void(ProgramacaoTravada&)>& grava)
{
    ProgramacaoTravada programacao(db, idTabelaPcp);
    // The checks may be omitted; grava may not, as calling an empty std::function throws.
    if (verifica)
        verifica(programacao);
    grava(programacao);
    programacao.commit();
}

} // namespace schema
