/*
 * Closes or reopens one production order in a single transaction. The programming's row is locked
 * first, the latest partial closing is read, and the checks on state, age and cost refuse by
 * exception before anything is written. Then come the audit row, the database routine, the stock
 * check and the external ERP. The posting to the integration service comes last before the commit,
 * because a rollback can't take it back; if the commit then fails, the undo function returned by
 * the posting is called.
 */
#include "scheduling/FechamentoOrdemProducao.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"

#include <QDateTime>

namespace {

QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

const QString kForm = QStringLiteral("F_ProgramacaoOrdemProducao");

Dialogs::Request pedido(Dialogs::Icon icon, const QString& text)
{
    Dialogs::Request r;
    r.icon = icon;
    r.text = text;
    return r;
}

} // namespace

FechamentoOrdemProducao::FechamentoOrdemProducao(db::Database& db, db::DataSet& statusEncerramentoParcial, bool parcial)
    : db_(db), statusEncerramentoParcial_(statusEncerramentoParcial), parcial_(parcial)
{
}

// The suite's own day-of-cost routine reads the calendar this way: the unit's
// rows (as industrial or slaughter unit) in force on the day, oldest first.
QStringList FechamentoOrdemProducao::criterioCusto()
{
    // A null data_final is replaced by today, so an open-ended period still matches. If periods
    // overlap, the lowest id_base_custo wins. The brackets around the `or` keep the date test
    // applied to both unit columns.
    return lines(R"(Select b.criterio_data_op
  from vardo_cst.base_custo b
 where (b.id_unidade = :id_unidade
    or b.id_unidade_abate = :id_unidade)
   and localtimestamp(0)::date between b.data_inicial::date and coalesce(b.data_final, localtimestamp(0))::date
 order by b.id_base_custo
 limit 1)");
}

// No rows means that neither table has the unit's day closed. Both sides are cast to date, so a
// time of day does not matter.
QStringList FechamentoOrdemProducao::custoFechado()
{
    return lines(R"(Select i.Data_Fechamento,
       i.Usuario_fechamento
  from vardo_cst.industrial i
 where i.id_unidade = :id_unidade
   and i.data::date = :data::date
   and i.Data_Fechamento is not null
   and i.Usuario_fechamento is not null
  Union All
Select i.Data_Fechamento,
       i.Usuario_fechamento
  from vardo_cst.abate i
 where i.id_unidade = :id_unidade
   and i.data::date = :data::date
   and i.Data_Fechamento is not null
   and i.Usuario_fechamento is not null)");
}

FechamentoOrdemProducao::Encerramento FechamentoOrdemProducao::ultimoEncerramento(qlonglong idTabelaPcp)
{
    if (!parcial_)
        return {};
    // The data set belongs to the caller and may still hold another programming's rows, so it is
    // closed and reopened with the new id.
    db::DataSet& q = statusEncerramentoParcial_;
    q.close();
    q.setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    q.open();
    if (q.isEmpty())
        return {};
    return {q.value(QStringLiteral("id_tabela_pcp_encerramento")), q.value(QStringLiteral("data_encerramento"))};
}

// ---- checks, on the locked row -----------------------------------------------------------------

void FechamentoOrdemProducao::verifica(const schema::ProgramacaoTravada& p, bool fechar, const Encerramento& e) const
{
    const QString numero = QString::number(p.id());
    const QVariant fechamento = p.value(QStringLiteral("data_fechamento"));
    const db::Result linha = db_.execPrepared(
        lines(R"(SELECT L.REABERTURA_PRODUCAO Reabertura, localtimestamp(0)::date::timestamp Data
  FROM VARDO_PCP.LINHA_PRODUCAO L
 WHERE L.ID_LINHA_PRODUCAO = :id_linha_producao)"),
        {{QStringLiteral("id_linha_producao"), p.value(QStringLiteral("id_linha_producao"))}});
    if (!fechamento.isNull() && linha.rowCount() > 0) {
        const qlonglong reabertura = linha.value(0, 0).toLongLong();
        // Days run from the moment of closing to midnight at the start of the server's day,
        // fractions included. Closed on the 10th at 18:00 and checked on the 15th, that is 4.25:
        // refused with a limit of 4, accepted with 5. A closing made today gives a negative number
        // and passes.
        const double dias = fechamento.toDateTime().secsTo(linha.value(0, 1).toDateTime()) / 86400.0;
        if (dias > double(reabertura))
            throw RecusaInterrompe(pedido(Dialogs::Icon::Error,
                                          tr("Não é possível Reativar a Produção, pois só é permitido reativar produções "
                                             "encerradas a menos de ")
                                              + QString::number(reabertura)
                                              + tr(" dias! Verifique no cadastro de Linha de Produção!")));
    }
    // The order counts as closed when both the date and the user are filled in.
    if (fechar && !fechamento.isNull() && !p.value(QStringLiteral("usuario_fechamento")).toString().isEmpty())
        throw RecusaEncerramento(pedido(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ") + numero
                                                                        + tr(" << ja está fechada. Por favor, verifique!")));
    // Applies to reopening too. Past this point a line with partial closings has a non-null e.id,
    // which executa relies on for its keys.
    if ((!parcial_ && p.situacao() != QLatin1String("C")) || (parcial_ && e.id.isNull()))
        throw RecusaEncerramento(pedido(Dialogs::Icon::Warning, tr("É Necessário Encerrar a Ordem de Produção!")));
    verificaCusto(p, fechar, e);
}

void FechamentoOrdemProducao::verificaCusto(const schema::ProgramacaoTravada& p, bool fechar, const Encerramento& e) const
{
    const QVariant unidade = p.value(QStringLiteral("codigo_empresa"));
    const db::Result criterio = db_.execPrepared(criterioCusto(), {{QStringLiteral("id_unidade"), unidade}});
    // Picks the day whose cost must still be open. For an order programmed on the 3rd and ended on
    // the 5th, criterion "P" tests the 3rd; another criterion, or no calendar row, tests the 5th.
    const QVariant dia = criterio.rowCount() > 0 && criterio.value(0, 0).toString() == QLatin1String("P")
                             ? p.value(QStringLiteral("data_programacao"))
                         : parcial_ ? e.data
                                    : p.value(QStringLiteral("data_encerramento"));
    if (dia.isNull())
        return;
    const QDate diaCusto = dia.toDateTime().date();
    const db::Result custo = db_.execPrepared(
        custoFechado(), {{QStringLiteral("id_unidade"), unidade}, {QStringLiteral("data"), diaCusto.startOfDay()}});
    // The query drops null users but not empty ones, so an empty user is treated here as not
    // closed.
    if (custo.rowCount() == 0 || custo.value(0, 0).isNull() || custo.value(0, 1).toString().isEmpty())
        return;
    throw RecusaInterrompe(pedido(Dialogs::Icon::Error,
                                  (fechar ? tr("A Ordem de Produção não pode ser finalizada pois o custo do dia ")
                                          : tr("A Ordem de Produção não pode ser reaberta pois o custo do dia "))
                                      + diaCusto.toString(QStringLiteral("dd/MM/yyyy"))
                                      + tr(" foi fechado. Entre em contato com a área de custos!")));
}

// ---- the operation -----------------------------------------------------------------------------

void FechamentoOrdemProducao::executa(qlonglong idTabelaPcp, const QString& operacao, const Integracoes& integracoes)
{
    const bool fechar = operacao == QLatin1String("F");
    const QString numero = QString::number(idTabelaPcp);
    // Holds the lock until the commit; an exception that leaves this function earlier rolls the
    // work back.
    schema::ProgramacaoTravada p(db_, idTabelaPcp);
    // Read after the lock: a partial closing another planner recorded meanwhile counts.
    const Encerramento e = ultimoEncerramento(idTabelaPcp);
    verifica(p, fechar, e);

    // The audit log keeps one language whatever the user's.
    GravaLogAuditoria((fechar ? QStringLiteral("(Fechamento) - Ordem de Produção: ")
                              : QStringLiteral("(Reabertura) - Ordem de Produção: "))
                          + numero,
                      QStringLiteral("UPDATE"), kForm);
    // Without partial closings the second key is 0, not null.
    const db::Params chaves{{QStringLiteral("id_tabela_pcp"), double(idTabelaPcp)},
                            {QStringLiteral("id_tabela_pcp_encerramento"), parcial_ ? e.id.toDouble() : 0.0}};
    if (fechar)
        db_.execPrepared(QStringLiteral("select pkg_tabela_pcp.fechar_ordem_producao(:id_tabela_pcp, "
                                ":id_tabela_pcp_encerramento)"),
                 chaves);
    else
        db_.execPrepared(QStringLiteral("select pkg_tabela_pcp.reabrir_ordem_producao(:id_tabela_pcp, "
                                ":id_tabela_pcp_encerramento)"),
                 chaves);
    // Asked before either outside system is called, so a shortage ends the closing with nothing
    // sent.
    if (fechar && integracoes.insumosSemEstoque && integracoes.insumosSemEstoque())
        throw EEstoqueConsumoNegativo(tr("Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!"));
    if (integracoes.protheus) {
        // Inside the transaction: its failure rolls the whole operation back, so
        // nothing needs undoing on either side.
        try {
            IntegraProtheus(integracoes.protheus->recurso, numero, fechar ? 0 : 2, integracoes.protheus->complemento);
        } catch (const std::exception& falha) {
            // Raised as a plain refusal, not a RecusaInterrompe, so the screen may go on to its
            // next ticked row.
            throw RecusaEncerramento(pedido(Dialogs::Icon::Information, QString::fromUtf8(falha.what())));
        }
    }
    // Stays empty when nothing is posted, which tells commitOuDesfaz that there is nothing to
    // undo.
    std::function<void()> desfaz;
    if (integracoes.notifica)
        desfaz = integracoes.notifica(fechar ? QStringLiteral("I") : QStringLiteral("D"));
    commitOuDesfaz(p, fechar, desfaz);
}

// The integration service already holds the posting: a commit that fails now
// would leave it ahead of the database, so the opposite action follows it.
void FechamentoOrdemProducao::commitOuDesfaz(schema::ProgramacaoTravada& p, bool fechar, const std::function<void()>& desfaz) const
{
    try {
        p.commit();
    } catch (const std::exception& falha) {
        if (!desfaz)
            throw;
        QString desfeito = tr("O envio foi desfeito no serviço de integração.");
        // A failed undo is caught so that it can't hide the commit's own error; the message below
        // reports both.
        try {
            desfaz(); // the posting logs its own outcome in the integration log
        } catch (const std::exception& e) {
            desfeito = tr("Não foi possível desfazer o envio no serviço de integração: ") + QString::fromUtf8(e.what());
        }
        // The number is filled in before the other texts are appended, so a % in an error message
        // is left alone.
        throw AppError((fechar ? tr("A Ordem de Produção %1 não foi fechada: a gravação falhou depois do envio ao serviço de "
                                    "integração.")
                               : tr("A Ordem de Produção %1 não foi reaberta: a gravação falhou depois do envio ao serviço de "
                                    "integração."))
                           .arg(p.id())
                       + QStringLiteral("\r\n") + desfeito + QStringLiteral("\r\n") + QString::fromUtf8(falha.what()));
    }
}
