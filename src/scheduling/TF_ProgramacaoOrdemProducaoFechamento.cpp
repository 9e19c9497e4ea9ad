// Closing and reopening programmings from the scheduling screen: the ticked
// rows of the industrialised grid one by one, or the detail form's programming.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"
#include "scheduling/FechamentoOrdemProducao.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "webhooks/TOrdem_Producao.h"
#include "webhooks/TReclassificacao.h"


namespace {

// Closes and reopens programmings, either each ticked row of the grid or the one MainTable stands
// on. b_fecharClick checks all ticked rows together, asks for confirmation, then places MainTable
// on each programming and calls FecharReabrirOP. That method chooses the Protheus resource and
// passes on to FecharReabrirOPOriginal, which runs FechamentoOrdemProducao with callbacks for the
// stock check and the webhooks. These two work on the current row, so the cursor must be placed
// before they are called. The button's caption is state too: b_fecharClick reads from it whether
// to close or to reopen.
const QString kApi = QStringLiteral("QuorvaneWebhooks");

// Filled in one pass over the ticked rows before anything is changed. An id goes either to
// fechadas or to abertas, while naoEncerradas overlaps them: a programming neither ended nor
// closed is in both naoEncerradas and abertas.
struct Marcadas {
    QList<qlonglong> ids;       // ticked programmings, in listing order
    QStringList naoEncerradas;  // numbers of those not ended
    QStringList fechadas;       // of those closed
    QStringList abertas;        // of those open
};

} // namespace

// The company row is read only once the query is known to be open and filled; otherwise the answer
// is false and closing goes by the programming's own dates.
bool TF_ProgramacaoOrdemProducao::fechaEmElaboracao() const
{
    return Q_Empresa->active() && !Q_Empresa->isEmpty()
           && Q_Empresa->value(QStringLiteral("permite_fechar_op_elaboracao")).toInt() == 1;
}

// Passing false makes captionFechar ask the database, needed right after a closing, when the
// loaded row can still hold the earlier date.
void TF_ProgramacaoOrdemProducao::setarCaptionBotaoFechar(TSpeedButton* pFechar) { pFechar->setText(captionFechar(false)); }

// The closing button's caption for the current row. A listing read a moment ago
// (listagemRecemLida) already holds the row's stored closing date: asking the
// server again would read the same.
QString TF_ProgramacaoOrdemProducao::captionFechar(bool listagemRecemLida)
{
    // This caption stays for a closed or empty listing, for a mother row and for a programming
    // without a closing date.
    QString caption = tr("&Fechar");
    if (MainTable->active() && !MainTable->isEmpty() && !linhaMae()) {
        const QVariant id = MainTable->value(QStringLiteral("id_tabela_pcp"));
        if (fechaEmElaboracao()) {
            db::DataSet* q = Q_StatusEncerramentoParcial;
            // The query may still be open for another row, so it is closed before the parameter
            // changes and then opened for this id.
            q->close();
            q->setParam(QStringLiteral("id_tabela_pcp"), id);
            q->open();
            const QString tipo = q->isEmpty() ? QString() : q->asString(QStringLiteral("tipo_encerramento"));
            // No partial closing, or type E without a date, gives "&Fechar Parcial"; E with a date
            // gives "&Reabrir Parcial". Type F without a date keeps "&Fechar", and F with a date
            // gives "&Reabrir", as does any other type, dated or not.
            const bool fechado = !q->isEmpty() && !q->value(QStringLiteral("data_fechamento")).isNull();
            if (q->isEmpty() || (tipo == QLatin1String("E") && !fechado))
                caption = tr("&Fechar Parcial");
            else if (tipo == QLatin1String("E"))
                caption = tr("&Reabrir Parcial");
            else if (tipo != QLatin1String("F") || fechado)
                caption = tr("&Reabrir");
        } else if (listagemRecemLida) {
            if (!MainTable->value(QStringLiteral("data_fechamento")).isNull())
                caption = tr("&Reabrir");
        } else {
            const db::Result r = Data_Base().execPrepared(
                QStringList{QStringLiteral(" select data_fechamento        "), QStringLiteral("   from vardo_pcp.tabela_pcp t "),
                            QStringLiteral("  where t.id_tabela_pcp = :id_tabela_pcp ")},
                {{QStringLiteral("id_tabela_pcp"), id}});
            if (r.rowCount() > 0 && !r.value(0, 0).isNull())
                caption = tr("&Reabrir");
        }
    }
    return caption;
}

// All checks come before the confirmation and the first change. No return follows a refusal, so
// each refuse call has to leave the method by itself.
void TF_ProgramacaoOrdemProducao::b_fecharClick()
{
    db::DataSet* t = MainTable;
    if (!t->active() || t->isEmpty())
        return;
    // Reads by record number without moving the cursor, so the current row is still the user's
    // when it is remembered further down.
    auto valor = [t](int record, const char* field) { return t->valueAt(record, t->fieldIndex(QString::fromLatin1(field))); };
    const bool parcial = fechaEmElaboracao();
    Marcadas m;
    // Ids are kept rather than record numbers, because the loop below finds each programming again
    // with locate.
    for (int record : programacoesMarcadas()) {
        const qlonglong id = valor(record, "id_tabela_pcp").toLongLong();
        m.ids << id;
        bool encerrada = !valor(record, "data_encerramento").toString().isEmpty();
        bool fechada = !valor(record, "data_fechamento").isNull();
        if (parcial) {
            // Closings in elaboration leave the programming's own dates empty: its
            // latest partial closing tells whether it was ended and closed.
            const db::Result r = Data_Base().execPrepared(EncerramentoProducao::statusEncerramentoParcial(),
                                                          {{QStringLiteral("id_tabela_pcp"), id}});
            // No row means not ended; a row without data_fechamento means ended and open; a row
            // with it means ended and closed.
            encerrada = r.rowCount() > 0;
            fechada = encerrada && !r.value(0, QStringLiteral("data_fechamento")).isNull();
        }
        const QString numero = QString::number(id);
        if (!encerrada)
            m.naoEncerradas << numero;
        (fechada ? m.fechadas : m.abertas) << numero;
    }
    const QString separador = QStringLiteral(", ");
    if (!m.naoEncerradas.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A(s) Ordem(ns) de Produção ") + m.naoEncerradas.join(separador)
                                                  + tr(" não esta(ão) encerrada(s). Por favor, verifique!"));
    // Both "&Fechar" and "&Fechar Parcial" start with this prefix and the two reopening captions
    // do not, so a changed or translated caption must keep that difference. It is read once,
    // before the loop, because FecharReabrirOP sets the caption anew: after the first closing it
    // may say "&Reabrir", and the second programming would then be reopened.
    const bool fechar = b_fechar->text().startsWith(tr("&Fechar"));
    // A mixed selection is refused whole: with 10 open and 11 closed, closing names 11 and leaves
    // 10 untouched.
    if (fechar && !m.fechadas.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A(s) Ordem(ns) de Produção ") + m.fechadas.join(separador)
                                                  + tr(" selecionadas já estão fechadas. Por favor, verifique!"));
    if (!fechar && !m.abertas.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A(s) Ordem(ns) de Produção ") + m.abertas.join(separador)
                                                  + tr(" selecionadas já estão abertas. Por favor, verifique!"));
    // With nothing ticked the lists tested above are empty and let the click through, so the empty
    // selection is caught here.
    if (m.ids.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"));
    if (!Dialogs::confirm(fechar ? tr("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?")
                                 : tr("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?")))
        return;

    // Taken before the loop moves the cursor; volta needs both values to find the same row in the
    // listing it has just read.
    const QVariant atual = t->value(QStringLiteral("id_tabela_pcp"));
    const QVariant mae = t->value(QStringLiteral("tabela_mae"));
    auto volta = [&] {
        reabreMainTable();
        t->locate(QStringLiteral("id_tabela_pcp;tabela_mae"), {atual, mae});
        expandeIndustrializados();
    };
    try {
        // The grid and the planner follow the listing again once it is read anew,
        // not for each programming the loop passes over.
        const db::ControlsDisabled calados(*t);
        for (const qlonglong id : m.ids) {
            // tabela_mae 0 makes locate land on the programming and not on a mother row; one that
            // is not found is skipped. The result of FecharReabrirOP is not looked at, so a false
            // moves on to the next id, while an exception ends the loop.
            if (t->locate(QStringLiteral("id_tabela_pcp;tabela_mae"), {id, 0}))
                FecharReabrirOP(fechar ? QStringLiteral("F") : QStringLiteral("R"), b_fechar);
        }
    } catch (...) {
        // The failure is what the user must see, even when the listing cannot be read again.
        try {
            volta();
        } catch (...) {
        }
        throw;
    }
    // calados ended with the try block, so the grid and the planner follow this reading again.
    volta();
}

// Created on first use with this form as its parent, then reused. The same instance checks the
// stock and later shows the list, so the list survives from one step to the other.
TF_ProgramacaoOrdemProducaoInsumosSemEstoque* TF_ProgramacaoOrdemProducao::insumosSemEstoque()
{
    if (!insumosSemEstoque_)
        insumosSemEstoque_ = new TF_ProgramacaoOrdemProducaoInsumosSemEstoque(this);
    return insumosSemEstoque_;
}

bool TF_ProgramacaoOrdemProducao::FecharReabrirOP(const QString& operacao, TSpeedButton* btnFechar)
{
    // Without the integration no ChamadaProtheus is passed, and integracoes.protheus stays as it
    // was constructed.
    if (!IntegracaoProtheusAtiva())
        return FecharReabrirOPOriginal(operacao, btnFechar);
    ChamadaProtheus protheus;
    // This is the row's operacao field, not the parameter of the same name: "R" here selects
    // riREPROCESSO, whereas "R" in the parameter asks for a reopening.
    const QString tipo = MainTable->asString(QStringLiteral("operacao"));
    if (tipo == QLatin1String("C")) {
        protheus.recurso = riRECLASSIFICACAO;
        protheus.complemento = QStringLiteral("OP");
    } else if (tipo == QLatin1String("R")) {
        protheus.recurso = riREPROCESSO;
    } else {
        // Only operations other than C and R look at the line's process: D gives riDESOSSA, T
        // gives riQUARTEIO, and anything else, an empty value included, gives riABATE.
        const QString processo = tipoProcessoLinha();
        protheus.recurso = processo == QLatin1String("D")   ? riDESOSSA
                           : processo == QLatin1String("T") ? riQUARTEIO
                                                            : riABATE;
    }
    return FecharReabrirOPOriginal(operacao, btnFechar, &protheus);
}

// Returns true when the closing or reopening went through, and false when there is no programming
// under the cursor or a refusal was already shown. Other failures leave as exceptions with the old
// caption put back.
bool TF_ProgramacaoOrdemProducao::FecharReabrirOPOriginal(const QString& operacao, TSpeedButton* btnFechar,
                                                          const ChamadaProtheus* protheus)
{
    if (!MainTable->active() || MainTable->isEmpty() || linhaMae())
        return false;
    // The id and the type are copied now, so the callbacks do not depend on where the cursor
    // stands when they run.
    const qlonglong id = MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
    const QString tipo = MainTable->asString(QStringLiteral("operacao"));
    const QString legenda = btnFechar->text();
    TF_ProgramacaoOrdemProducaoInsumosSemEstoque* semEstoque = insumosSemEstoque();
    FechamentoOrdemProducao::Integracoes integracoes;
    if (protheus)
        integracoes.protheus = *protheus;
    // Both callbacks capture locals by reference, so they may be called only while executa runs.
    integracoes.insumosSemEstoque = [&] { return semEstoque->VerificaInsumosSemEstoque(); };
    // What NotificarWebhooks returns is a function that takes the posts back, and it is handed on
    // to the closing routine.
    integracoes.notifica = [&](const QString& acao) { return NotificarWebhooks(QString::number(id), acao, tipo); };
    try {
        FechamentoOrdemProducao(Data_Base(), *Q_StatusEncerramentoParcial, fechaEmElaboracao()).executa(id, operacao, integracoes);
    } catch (const EEstoqueConsumoNegativo& e) {
        // The list was read inside the rolled-back transaction; it is shown now that nothing is locked.
        btnFechar->setText(legenda);
        Dialogs::error(e.message());
        showModal(semEstoque);
        return false;
    } catch (const RecusaInterrompe& e) {
        btnFechar->setText(legenda);
        // refuse must not return here, since the success path with its return true comes after the
        // handlers.
        Dialogs::refuse(e.request);
    } catch (const RecusaEncerramento& e) {
        // This refusal only shows its message and returns false, so a loop over several
        // programmings goes on; the caption is worked out again from what is stored.
        Dialogs::message(e.request);
        setarCaptionBotaoFechar(btnFechar);
        return false;
    } catch (...) {
        btnFechar->setText(legenda);
        throw;
    }
    setarCaptionBotaoFechar(btnFechar);
    return true;
}

// The order document is built by the poster on its own connection, which does not
// see this transaction: the closing routine only stamps the closing date, which
// the document does not carry, so what it reads is already committed.
std::function<void()> TF_ProgramacaoOrdemProducao::NotificarWebhooks(const QString& op, const QString& acao, const QString& operacao)
{
    using Postagem = std::function<QString(const QString& acao)>;
    // Holds only posts answered with "OK", so a refused one is never taken back.
    QList<Postagem> feitas;
    // "I" is undone by "D", and any other action by "I".
    const QString oposta = acao == QLatin1String("I") ? QStringLiteral("D") : QStringLiteral("I");
    auto posta = [&](const Postagem& p) {
        const QString resultado = p(acao);
        if (resultado != QLatin1String("OK"))
            throw AppError(resultado);
        feitas << p;
    };
    try {
        // op is captured by value and a poster is made for each call, because these functions are
        // copied into the returned one and run after this method has ended.
        const Postagem reclassificacao = [op](const QString& a) {
            TReclassificacao poster;
            return poster.Post_Reclassificacao(op, a, QStringLiteral("EP"), QStringLiteral("N"));
        };
        const Postagem ordem = [op](const QString& a) {
            TOrdem_Producao poster;
            return poster.Post_Ordem_Producao(op, a, QStringLiteral("N"));
        };
        // Type C sends one post, a reclassification marked "OP". The other types may send two: the
        // reclassification marked "EP", if there is a matching weighing, and then the order.
        if (operacao != QLatin1String("C")) {
            bool numero = false;
            // FecharReabrirOPOriginal passes digits, so the current row serves only when op is not
            // a number.
            qlonglong id = op.toLongLong(&numero);
            if (!numero)
                id = MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
            if (RecursoIntegracaoAtivo(kApi, QStringLiteral("Reclassificacao")) && PossuiPesagemReclassificacao(id))
                posta(reclassificacao);
            if (RecursoIntegracaoAtivo(kApi, QStringLiteral("OrdemProducao")))
                posta(ordem);
        } else if (RecursoIntegracaoAtivo(kApi, QStringLiteral("OrdemProducao"))) {
            posta([op](const QString& a) {
                TReclassificacao poster;
                return poster.Post_Reclassificacao(op, a, QStringLiteral("OP"), QStringLiteral("N"));
            });
        }
    } catch (const std::exception& e) {
        // What went through before the refusal is taken back: the operation is rolled back.
        for (const Postagem& p : feitas)
            p(oposta);
        throw AppError(tr("Erro ao comunicar com o WebHooks ") + QStringLiteral("\r") + QString::fromUtf8(e.what()));
    }
    // Repeats the successful posts with the opposite action, in the order they were made: an order
    // sent with "I" is sent again with "D". The first answer other than "OK" stops it with an
    // error. If no resource was active the list is empty and the function does nothing.
    return [feitas, oposta] {
        for (const Postagem& p : feitas) {
            const QString resultado = p(oposta);
            if (resultado != QLatin1String("OK"))
                throw AppError(resultado);
        }
    };
}

// True when at least one weighing of the programming's orders has a product that appears in a
// composition, as the parent or as the child; limit 1 is enough because only existence counts.
bool TF_ProgramacaoOrdemProducao::PossuiPesagemReclassificacao(qlonglong idTabelaPcp)
{
    return Data_Base()
               .execPrepared(QStringList{
                                 QStringLiteral("select 1"),
                                 QStringLiteral("  from vardo_pcp.ordem_producao op"),
                                 QStringLiteral("  join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao"),
                                 QStringLiteral("  join vardo_ven.produto prd on prd.sequencial_produto = pd.sequencial_produto"),
                                 QStringLiteral(" where op.id_tabela_pcp = :id_tabela_pcp"),
                                 QStringLiteral("   and exists (select 1 from vardo_ven.composicao c"),
                                 QStringLiteral("                where c.sequencial_produto = prd.sequencial_produto"),
                                 QStringLiteral("                   or c.sequencial_produto_filho = prd.sequencial_produto)"),
                                 QStringLiteral(" limit 1")},
                             {{QStringLiteral("id_tabela_pcp"), idTabelaPcp}})
               .rowCount()
           > 0;
}
