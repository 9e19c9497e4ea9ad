/*
 * Ends and reactivates a production programming, refusing with a message for the user when a rule
 * forbids it. Both operations hand schema::operaProgramacao one lambda of checks and one of
 * writes, and the sample decision made among the ending's checks is what its writes store.
 * Refusals leave as RecusaEncerramento; one caused by uncollected samples first starts a second
 * operation that stores the chosen samples, and then goes on to the caller. The ending closes
 * items, open hour records and the programming itself before the consumption is recalculated, and
 * the caller's optional steps run last in each lambda of the reactivation and in the ending's
 * writes.
 */
#include "scheduling/EncerramentoProducao.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "scheduling/AmostrasLote.h"
#include "scheduling/ProgramacaoSql.h"
#include "session/CommonRoutines.h"

namespace {

// Cuts an SQL text at its line breaks, one list entry per line; a text without a break gives a
// single entry.
QStringList lines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

const QString kForm = QStringLiteral("F_ProgramacaoOrdemProducao");

Dialogs::Request pedido(Dialogs::Icon icon, const QString& text, const QString& title = {})
{
    Dialogs::Request r;
    r.icon = icon;
    r.text = text;
    r.title = title;
    return r;
}

QString numero(const schema::ProgramacaoTravada& p) { return QString::number(p.id()); }

// Wraps the whole key list in one variant, so a single :ids or :lotes placeholder inside any(...)
// takes however many keys there are.
QVariant chaves(const QList<qlonglong>& l) { return QVariant::fromValue(l); }

} // namespace

EncerramentoProducao::EncerramentoProducao(db::Database& db, db::DataSet& statusEncerramentoParcial)
    : db_(db), statusEncerramentoParcial_(statusEncerramentoParcial)
{
}

QStringList EncerramentoProducao::ultimaProducao()
{
    // Two sources of production dates are merged: uncancelled 'PRD' lot entries, where a null
    // cancelado counts as not cancelled, and the weighings of the programming's orders. The result
    // has one row per distinct data_finalizacao_consumo, newest production first, so several ids
    // can give several rows. For one id there is at most one row, and none when nothing was
    // produced.
    return lines(R"(select /*PRG# 7173*/ max(x.data_producao) data_producao, x.data_finalizacao_consumo
  from (select le.data_producao::date data_producao, t.data_finalizacao_consumo
          from vardo_pcp.lote_entrada le
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = le.id_tabela_pcp
         where le.id_tabela_pcp = any(:ids)
           and coalesce(le.cancelado, 0) = 0
           and le.especie_movimento = 'PRD'
        union all
        select pd.data_movimento::date, t.data_finalizacao_consumo
          from vardo_pcp.ordem_producao op
          join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
          join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp
         where op.id_tabela_pcp = any(:ids)) x
 group by x.data_finalizacao_consumo
 order by 1 desc nulls last)");
}

QStringList EncerramentoProducao::statusEncerramentoParcial()
{
    // The subquery keeps just the record with the highest id for the programming, so at most one
    // row comes back, and none if no such record exists.
    return lines(R"(select t.data_encerramento  ,
       t.data_fechamento ,
       t.ID_TABELA_PCP_ENCERRAMENTO,
       T.DATA_FINALIZACAO_CONSUMO , 
       t.tipo_encerramento
  from vardo_pcp.tabela_pcp_encerramento t 
 where t.id_tabela_pcp       = :id_tabela_pcp
   and t.id_tabela_pcp_encerramento = (select max(t2.id_tabela_pcp_encerramento) 
                                         from vardo_pcp.tabela_pcp_encerramento t2 
                                        where t2.id_tabela_pcp    = :id_tabela_pcp  ))");
}

// ---- checks (on the locked row) --------------------------------------------------------------
// Statements run for every programming are prepared once per session.

void EncerramentoProducao::verificaDireitos(const schema::ProgramacaoTravada& p) const
{
    // No row, a null and a 0 are all treated alike: the employee has no permission.
    const db::Result direito = db_.execPrepared(ProgramacaoSql::funcionario());
    if (direito.rowCount() == 0 || direito.value(0, 0).toInt() == 0)
        throw RecusaEncerramento(pedido(Dialogs::Icon::Warning,
                                        tr("Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem "
                                           "permissão, verifique o Cadastro do Funcionário.")));
    // A programming in situation 'W' awaits approval and can be neither ended nor reactivated,
    // since both operations call this check.
    if (p.situacao() == QLatin1String("W"))
        throw RecusaEncerramento(pedido(Dialogs::Icon::Warning,
                                        tr("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + QStringLiteral("\r")
                                            + tr("O.P ") + numero(p) + tr(" aguardando aprovação!"),
                                        tr("Atenção")));
    // A finalized consumption entry blocks both directions; it has to be reopened first. The
    // updates of tabela_pcp repeat this condition in their where clause.
    if (!p.value(QStringLiteral("data_finalizacao_consumo")).isNull())
        throw RecusaEncerramento(pedido(Dialogs::Icon::Warning,
                                        tr("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + QStringLiteral("\r")
                                            + tr("É Necessário Reabrir a Digitação dos Consumos!"),
                                        tr("Atenção")));
}

// The closing date against the last production recorded for the programming,
// read under the lock: an entry a terminal committed before it counts.
void EncerramentoProducao::verificaData(const schema::ProgramacaoTravada& p, const QDate& data) const
{
    // The query takes a list of programmings; here it gets a list of one, so row 0 holds the only
    // answer.
    const db::Result r = db_.execPrepared(ultimaProducao(), {{QStringLiteral("ids"), chaves({p.id()})}});
    // Without any recorded production there is nothing to compare with, and every closing date
    // passes.
    if (r.rowCount() == 0 || r.value(0, 0).isNull())
        return;
    const QDate ultima = r.value(0, 0).toDate();
    // The production line chooses the rule. With the last production on 10/05, 'M' refuses 09/05
    // but accepts 10/05 and later, while 'I' accepts 10/05 alone. Any other value, null included,
    // checks nothing.
    const QString regra = db_.execPrepared(QStringLiteral("select valida_data_encerramento_op from vardo_pcp.linha_producao "
                                                  "where id_linha_producao = :id_linha_producao"),
                                   {{QStringLiteral("id_linha_producao"), p.value(QStringLiteral("id_linha_producao"))}})
                              .value(0, 0)
                              .toString();
    const QString dia = ultima.toString(QStringLiteral("dd/MM/yyyy"));
    if (regra == QLatin1String("M") && data < ultima)
        throw RecusaEncerramento(pedido(
            Dialogs::Icon::Error, tr("A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> ") + dia));
    // A last production dated 30/12/1899 is exempt from the equality rule, though not from the 'M'
    // rule above.
    if (regra == QLatin1String("I") && data != ultima && ultima != QDate(1899, 12, 30))
        throw RecusaEncerramento(pedido(
            Dialogs::Icon::Error, tr("A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --> ") + dia));
}

// ---- sample boxes ----------------------------------------------------------------------------

AmostrasLote::Decisao EncerramentoProducao::decideAmostras(qlonglong idTabelaPcp) const
{
    // Q_ValidaDestinoPreEtiqueta: pre-labels of the items whose destination collects
    // samples per lot and whose product is pre-weighed; locked with the programming.
    const db::Result r = db_.execPrepared(lines(R"(select /*PRG# 7173*/ p.id_pre_etiqueta, p.id_lote_separacao, p.sequencia_etiqueta,
       p.peso_liquido, p.amostra, p.data_coleta_amostra, p.ultima_etiqueta_lote, l.peso_limite_lote,
       d.coleta_primeira_caixa_lote, d.coleta_aleatoria_caixa_lote, d.coleta_ultima_caixa_lote, d.qtde_caixa_coleta_lote
  from vardo_pcp.item_tabela_pcp i
  join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  join vardo_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
  join vardo_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate
  join vardo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto
  join vardo_pcp.pre_etiqueta p on p.id_item_tabela_pcp = i.id_item_tabela_pcp
  join vardo_pcp.lote_separacao l on l.id_lote_separacao = p.id_lote_separacao
 where i.id_tabela_pcp = :id_tabela_pcp
   and d.utiliza_coleta_lote = 1
   and pr.utiliza_pre_pesagem = 1
 order by p.id_lote_separacao, p.sequencia_etiqueta
   for update of p)"),
                                  {{QStringLiteral("id_tabela_pcp"), idTabelaPcp}});
    // The rows must stay in the query's order by lot and label sequence. decide starts a new lot
    // whenever the lot id changes and then resets its weight sum and sample count, so mixed rows
    // would restart the counting and list a lot twice.
    QList<AmostrasLote::Etiqueta> etiquetas;
    for (int i = 0; i < r.rowCount(); ++i) {
        auto v = [&](const char* c) { return r.value(i, QString::fromLatin1(c)); };
        AmostrasLote::Etiqueta e;
        e.idPreEtiqueta = v("id_pre_etiqueta").toLongLong();
        e.idLoteSeparacao = v("id_lote_separacao").toLongLong();
        e.sequencia = v("sequencia_etiqueta").toInt();
        e.pesoLiquido = v("peso_liquido").toDouble();
        // Anything but 'S', null included, means the label is not a sample yet and may still be
        // chosen.
        e.amostra = v("amostra").toString() == QLatin1String("S");
        e.coletada = !v("data_coleta_amostra").isNull();
        // This and the weight limit stay variants so that null survives: a null last label never
        // matches a sequence, and a null limit means no random box is picked. Converted to numbers
        // here, both would become 0.
        e.ultimaEtiquetaLote = v("ultima_etiqueta_lote");
        e.pesoLimiteLote = v("peso_limite_lote");
        e.coletaPrimeira = v("coleta_primeira_caixa_lote").toInt() == 1;
        e.coletaAleatoria = v("coleta_aleatoria_caixa_lote").toInt() == 1;
        e.coletaUltima = v("coleta_ultima_caixa_lote").toInt() == 1;
        e.qtdeCaixaColeta = v("qtde_caixa_coleta_lote").toDouble();
        etiquetas << e;
    }
    // Example with first, last and random collection on, 3 random boxes and a limit of 100 kg: the
    // divisor is 1 + 1 + 3 - 1 = 4, the step 25 kg. With 10 kg labels, label 1 is taken as the
    // first box, then label 3 (30 of 25 kg), label 5 (50 of 50) and label 8 (80 of 75).
    return AmostrasLote::decide(etiquetas);
}

void EncerramentoProducao::gravaAmostras(const AmostrasLote::Decisao& d, bool pendente) const
{
    // Labels that are already 'S' are skipped, so the date and user of an earlier separation are
    // kept.
    if (!d.marcar.isEmpty())
        db_.exec(lines(R"(update /*PRG# 7173*/ vardo_pcp.pre_etiqueta
   set amostra = 'S', amostra_automatica = 1, data_separacao_amostra = localtimestamp(0),
       user_separacao_amostra = vardo.usuario(), amostra_setada_enc_op = 1
 where id_pre_etiqueta = any(:ids)
   and amostra is distinct from 'S')"),
                 {{QStringLiteral("ids"), chaves(d.marcar)}});
    if (!d.ultimaEtiqueta.isEmpty())
        db_.exec(QStringLiteral("update vardo_pcp.pre_etiqueta set ultima_etiqueta_lote = 1 where id_pre_etiqueta = any(:ids)"),
                 {{QStringLiteral("ids"), chaves(d.ultimaEtiqueta)}});
    // No lots means no label matched the sample settings, so there is no lot situation to change.
    if (d.lotes.isEmpty())
        return;
    // With nothing pending every lot of the decision is finished as 'F', whether or not it
    // received a new sample.
    if (!pendente) {
        db_.exec(QStringLiteral("update vardo_pcp.lote_separacao set situacao = 'F' where id_lote_separacao = any(:lotes)"),
                 {{QStringLiteral("lotes"), chaves(d.lotes)}});
        return;
    }
    // Lots that wait for a sample become 'I', the others 'A'. With lots 10 and 11 and only 11
    // pending, 11 gets 'I' and 10 gets 'A'.
    db_.exec(lines(R"(update vardo_pcp.lote_separacao
   set situacao = case when id_lote_separacao = any(:pendentes) then 'I' else 'A' end
 where id_lote_separacao = any(:lotes))"),
             {{QStringLiteral("pendentes"), chaves(d.lotesPendentes)}, {QStringLiteral("lotes"), chaves(d.lotes)}});
}

// After a refusal for pending samples rolled the ending back: the samples chosen
// and the lots that wait for them are stored, so the shop floor can collect them.
void EncerramentoProducao::marcaAmostrasPendentes(qlonglong idTabelaPcp)
{
    // Only OperacaoRecusada is absorbed here. Any other exception leaves this method and reaches
    // the caller of encerra in place of the original refusal.
    try {
        schema::operaProgramacao(
            db_, idTabelaPcp,
            [](const schema::ProgramacaoTravada& p) {
                if (p.encerrada())
                    throw schema::OperacaoRecusada(schema::registroAlterado());
            },
            [&](schema::ProgramacaoTravada&) {
                // The samples are decided again instead of reusing the refused decision, because
                // labels may have changed or been collected between the two operations. The
                // pending flag therefore comes from this new decision too.
                const AmostrasLote::Decisao d = decideAmostras(idTabelaPcp);
                gravaAmostras(d, d.pendente());
            });
    } catch (const schema::OperacaoRecusada&) {
        // Ended by someone else meanwhile: its samples are settled.
    }
}

// ---- ending ----------------------------------------------------------------------------------

void EncerramentoProducao::encerra(qlonglong idTabelaPcp, const QDate& data, const SchedulingContext::Etapas& etapas)
{
    // Declared outside the try so the handler can tell a refusal for pending samples from every
    // other refusal.
    bool pendente = false;
    try {
        // Filled by the checking lambda and read by the writing one; both capture it by reference,
        // so it has to outlive the call.
        AmostrasLote::Decisao amostras;
        schema::operaProgramacao(
            db_, idTabelaPcp,
            [&](const schema::ProgramacaoTravada& p) {
                if (p.situacao() == QLatin1String("C") || p.encerrada())
                    throw RecusaEncerramento(pedido(Dialogs::Icon::Information,
                                                    tr("Operação não permitida! A Ordem de Produção >> ") + numero(p)
                                                        + tr(" << ja está encerrada. Por favor, verifique!")));
                if (!p.value(QStringLiteral("usuario_fechamento")).toString().isEmpty())
                    throw RecusaEncerramento(pedido(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ")
                                                                                     + numero(p) + tr(" << está fechada.")));
                verificaData(p, data);
                verificaDireitos(p);
                // The caller's checks come before the sample decision. If they refuse, pendente is
                // still false and no samples are stored.
                if (etapas.verifica)
                    etapas.verifica(p);
                amostras = decideAmostras(idTabelaPcp);
                if (amostras.pendente()) {
                    // Must be set before the throw, as the handler decides by this flag alone
                    // whether to store the samples.
                    pendente = true;
                    throw RecusaEncerramento(pedido(Dialogs::Icon::Error,
                                                    tr("ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o "
                                                       "cadastro de Lotes de Separação")));
                }
            },
            [&](schema::ProgramacaoTravada& p) {
                gravaEncerramento(p, data);
                // False is certain here, because a decision with pending lots was refused by the
                // checks; the lots are closed as 'F'.
                gravaAmostras(amostras, false);
                if (etapas.grava)
                    etapas.grava(p);
            });
    } catch (const RecusaEncerramento&) {
        if (pendente)
            marcaAmostrasPendentes(idTabelaPcp);
        // Passes the original refusal on, so the user sees the message about the samples even
        // after these were stored.
        throw;
    }
}

void EncerramentoProducao::gravaEncerramento(schema::ProgramacaoTravada& p, const QDate& data)
{
    const db::Params chave{{QStringLiteral("id_tabela_pcp"), p.id()}};
    // The audit log keeps one language whatever the user's.
    GravaLogAuditoria(QStringLiteral("(Encerramento) - Ordem de Produção: ") + numero(p), QStringLiteral("UPDATE"), kForm);
    // Items concluded before the ending are not marked: a reactivation leaves them concluded.
    db_.execPrepared(lines(R"(update /*PRG# 7173*/ vardo_pcp.item_tabela_pcp
   set situacao = 'C', concluido_no_encerramento = 1
 where id_tabela_pcp = :id_tabela_pcp
   and situacao <> 'C')"),
             chave);
    // Hour records still open, with neither end date nor end user, are closed at the moment of the
    // ending, not at the closing date chosen by the user.
    db_.execPrepared(lines(R"( update /*PRG# 7173*/ vardo_pcp.historico_horas_tabela_pcp h 
    set data_fim = localtimestamp(0) 
       ,usuario_fim = trim(vardo.usuario()) 
       ,situacao = 'P' 
  where data_fim is null 
    and usuario_fim is null 
    and id_tabela_pcp = :id_tabela_pcp )"),
             chave);
    // The where clause repeats the conditions tested by the checks, so a row that no longer meets
    // them is not changed. The date is stored as the start of the chosen day.
    p.atualiza(lines(R"(update vardo_pcp.tabela_pcp
   set situacao = 'C', data_encerramento = :data_encerramento, ativa_entrada = 0, ativa_saida = 0
 where id_tabela_pcp = :id_tabela_pcp
   and situacao not in ('C', 'W')
   and data_encerramento is null
   and data_finalizacao_consumo is null
   and usuario_fechamento is null)"),
               {{QStringLiteral("data_encerramento"), data.startOfDay()}});
    // Has to follow the update above, since the calculation is meant to see the programming
    // already ended.
    recalculaConsumo(p);
}

// The consumption of the inputs by the technical sheet, for the programming as ended.
void EncerramentoProducao::recalculaConsumo(const schema::ProgramacaoTravada& p)
{
    const db::Params chave{{QStringLiteral("id_tabela_pcp"), p.id()}};
    // Operation 'C' takes the full calculation and skips the partial one below, whatever the
    // production line allows.
    if (p.value(QStringLiteral("operacao")).toString() == QLatin1String("C")) {
        db_.exec(QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consumido(:id_tabela_pcp)"), chave);
        return;
    }
    const db::Result linha = db_.execPrepared(QStringLiteral("select permite_fechar_op_elaboracao from vardo_pcp.linha_producao "
                                                     "where id_linha_producao = :id_linha_producao"),
                                      {{QStringLiteral("id_linha_producao"), p.value(QStringLiteral("id_linha_producao"))}});
    // For other operations the production line must allow it with exactly 1; otherwise the ending
    // goes through without any recalculation.
    if (linha.rowCount() == 0 || linha.value(0, 0).toInt() != 1)
        return;
    db::DataSet& q = statusEncerramentoParcial_;
    // The dataset may still be open for another programming. Closing it before setting the
    // parameter makes open() fetch the rows of this one.
    q.close();
    q.setParam(QStringLiteral("id_tabela_pcp"), p.id());
    q.open();
    // Without a partial ending record there is no id to pass on, and the calculation is left out.
    if (q.isEmpty())
        return;
    db_.exec(QStringLiteral("select /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:id_tabela_pcp, :encerrando, "
                            ":id_encerramento)"),
             {{QStringLiteral("id_tabela_pcp"), p.id()},
              {QStringLiteral("encerrando"), 0},
              {QStringLiteral("id_encerramento"), q.value(QStringLiteral("id_tabela_pcp_encerramento"))}});
}

// ---- reactivation ----------------------------------------------------------------------------

void EncerramentoProducao::reativa(qlonglong idTabelaPcp, const SchedulingContext::Etapas& etapas)
{
    schema::operaProgramacao(
        db_, idTabelaPcp,
        [&](const schema::ProgramacaoTravada& p) {
            // Checked before the rights, so a closed programming gets this message even when the
            // employee has no permission.
            if (!p.value(QStringLiteral("usuario_fechamento")).toString().isEmpty())
                throw RecusaEncerramento(pedido(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ")
                                                                                 + numero(p) + tr(" << está fechada.")));
            verificaDireitos(p);
            // Both signs of an ended programming are required, the situation 'C' and the ending
            // itself. If either is gone, the user is told that the record has changed.
            if (p.situacao() != QLatin1String("C") || !p.encerrada())
                throw RecusaEncerramento(pedido(Dialogs::Icon::Information, schema::registroAlterado()));
            if (etapas.verifica)
                etapas.verifica(p);
        },
        [&](schema::ProgramacaoTravada& p) {
            GravaLogAuditoria(QStringLiteral("(Reativação) - Ordem de Produção: ") + numero(p), QStringLiteral("UPDATE"), kForm);
            // Only items flagged by the ending reopen, and the flag is cleared for the next one.
            // If item 1 was concluded beforehand and item 2 was open, the ending flags item 2
            // alone, and just item 2 returns to 'A'. Sample marks, lot situations and closed hour
            // records are not touched by these statements.
            db_.execPrepared(lines(R"(update /*PRG# 7173*/ vardo_pcp.item_tabela_pcp
   set situacao = 'A', concluido_no_encerramento = null
 where id_tabela_pcp = :id_tabela_pcp
   and concluido_no_encerramento = 1)"),
                     {{QStringLiteral("id_tabela_pcp"), p.id()}});
            // Mirrors the ending's update: it matches only a row that is still ended, with
            // consumption not finalized and no closing user.
            p.atualiza(lines(R"(update vardo_pcp.tabela_pcp
   set situacao = 'A', data_encerramento = null
 where id_tabela_pcp = :id_tabela_pcp
   and situacao = 'C'
   and data_encerramento is not null
   and data_finalizacao_consumo is null
   and usuario_fechamento is null)"));
            // Runs after the row is updated, so the caller's writes come on top of the reactivated
            // programming.
            if (etapas.grava)
                etapas.grava(p);
        });
}
