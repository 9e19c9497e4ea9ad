#pragma once
#include "scheduling/EncerramentoProducao.h"
#include "session/CommonRoutines.h"

#include <QCoreApplication>
#include <functional>
#include <optional>

namespace db {
class DataSet;
class Database;
} // namespace db

// Inputs were consumed beyond their stock: the closing was rolled back. The data
// set that checked it still holds the list, read before the rollback.
class EEstoqueConsumoNegativo : public schema::OperacaoRecusada {
public:
    using schema::OperacaoRecusada::OperacaoRecusada;
};

// A refusal after which the screen stops going through its ticked rows.
class RecusaInterrompe : public RecusaEncerramento {
public:
    using RecusaEncerramento::RecusaEncerramento;
};

// The external ERP's resource for a programming, and the complement it takes.
struct ChamadaProtheus {
    TRecursoIntegracaoProtheus recurso = riABATE;
    QString complemento;
};

// Closes ("F") or reopens ("R") one programming, all in one transaction on its
// lock: the checks on the locked row, the audit row, the suite's routine, the
// stock check, the external ERP's procedure (under a savepoint) and the posting
// to the integration service; then the commit. Any refusal or failure before
// the commit leaves nothing written. The posting is the one step another system
// keeps: when the commit fails after it, the opposite action is posted.
class FechamentoOrdemProducao {
    Q_DECLARE_TR_FUNCTIONS(FechamentoOrdemProducao)
public:
    // What the operation asks of the outside systems.
    struct Integracoes {
        std::optional<ChamadaProtheus> protheus; // set when the external ERP integration is active
        // Posts the programming to the integration service with the action ("I"
        // closed, "D" reopened); raises when it is refused. Returns what undoes it.
        std::function<std::function<void()>(const QString& acao)> notifica;
        // Reads the inputs consumed without stock; true when there are some.
        std::function<bool()> insumosSemEstoque;
    };

    // statusEncerramentoParcial: the latest partial closing of a programming (:id_tabela_pcp);
    // parcial: the line closes programmings still in elaboration, by partial closings.
    FechamentoOrdemProducao(db::Database& db, db::DataSet& statusEncerramentoParcial, bool parcial);

    void executa(qlonglong idTabelaPcp, const QString& operacao, const Integracoes& integracoes);

    // The cost-calendar row of a unit (:id_unidade) in force on the server's day.
    static QStringList criterioCusto();
    // The closings of a unit's costing on a day (:id_unidade, :data).
    static QStringList custoFechado();

private:
    struct Encerramento {
        QVariant id;          // the latest partial closing (null when none or not used)
        QVariant data;        // its data_encerramento
    };
    Encerramento ultimoEncerramento(qlonglong idTabelaPcp);
    void verifica(const schema::ProgramacaoTravada& p, bool fechar, const Encerramento& e) const;
    void verificaCusto(const schema::ProgramacaoTravada& p, bool fechar, const Encerramento& e) const;
    void commitOuDesfaz(schema::ProgramacaoTravada& p, bool fechar, const std::function<void()>& desfaz) const;

    db::Database& db_;
    db::DataSet& statusEncerramentoParcial_;
    bool parcial_;
};
