#pragma once
#include "core/Dialogs.h"
#include "schema/ProgramacaoTravada.h"
#include "screens_api/SchedulingContext.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>

namespace db {
class DataSet;
class Database;
} // namespace db
namespace AmostrasLote { struct Decisao; }

// A state operation on one programming (ending, reactivating, closing, reopening)
// was refused: nothing of it was written.
// The message goes to the user as it is (icon and title included).
class RecusaEncerramento : public schema::OperacaoRecusada {
public:
    explicit RecusaEncerramento(Dialogs::Request request)
        : schema::OperacaoRecusada(request.text), request(std::move(request))
    {
    }
    Dialogs::Request request;
};

// Ends and reactivates the production of one programming. Each runs in one
// transaction on the programming's lock: the checks read the locked row, the
// writes (audit row, items, hour records, state, consumption, pre-labels, lots)
// are guarded by the state they expect and commit together.
class EncerramentoProducao {
    Q_DECLARE_TR_FUNCTIONS(EncerramentoProducao)
public:
    // statusEncerramentoParcial: the latest partial closing of a programming (:id_tabela_pcp).
    EncerramentoProducao(db::Database& db, db::DataSet& statusEncerramentoParcial);

    // Ends the programming at `data`. With sample boxes still to collect the ending
    // is refused and rolled back; then, in a transaction of their own, the samples
    // are marked and their lots set to wait for them ('I'; the other lots 'A').
    // `etapas`: what the caller checks and writes besides, in the same transaction.
    void encerra(qlonglong idTabelaPcp, const QDate& data, const SchedulingContext::Etapas& etapas = {});
    // Reactivates an ended programming: the items its ending concluded reopen,
    // those concluded before stay concluded.
    void reativa(qlonglong idTabelaPcp, const SchedulingContext::Etapas& etapas = {});

    // Last production day of programmings (:ids, bigint[]), with their end of consumption.
    static QStringList ultimaProducao();
    // The latest partial closing of a programming (:id_tabela_pcp).
    static QStringList statusEncerramentoParcial();

private:
    void verificaDireitos(const schema::ProgramacaoTravada& p) const;
    void verificaData(const schema::ProgramacaoTravada& p, const QDate& data) const;
    AmostrasLote::Decisao decideAmostras(qlonglong idTabelaPcp) const;
    void gravaAmostras(const AmostrasLote::Decisao& d, bool pendente) const;
    void gravaEncerramento(schema::ProgramacaoTravada& p, const QDate& data);
    void recalculaConsumo(const schema::ProgramacaoTravada& p);
    void marcaAmostrasPendentes(qlonglong idTabelaPcp);

    db::Database& db_;
    db::DataSet& statusEncerramentoParcial_;
};
