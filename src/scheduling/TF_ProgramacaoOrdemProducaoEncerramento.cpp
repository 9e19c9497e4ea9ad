// Ending and reactivating production from the scheduling screen: the ticked
// programmings of the industrialised grid are ended one by one, each in its own
// transaction, and the user sees at the end which were ended and which refused.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "scheduling/EncerramentoProducao.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

#include <QProgressDialog>
#include <memory>

namespace {

// Filled in one pass over the ticked records, before any question is put to the user. A
// programming can be in both refusal lists, since the two dates are tested separately.
struct Marcadas {
    QList<qlonglong> ids;      // ticked programmings, in listing order
    QStringList encerradas;    // numbers of those already ended
    QStringList fechadas;      // numbers of those already closed
    // A record position, not an id, so it holds good only until the listing is reopened. It stays
    // -1 when nothing is ticked.
    int referencia = -1;       // record whose line settings propose the date
};

// A refusal as the user sees it.
Dialogs::Request pedidoDe(const schema::OperacaoRecusada& e)
{
    // The pointer form of the cast gives null for the other refusals. A RecusaEncerramento brings
    // its whole request, while the others have only their text and are shown as information.
    if (const auto* r = dynamic_cast<const RecusaEncerramento*>(&e))
        return r->request;
    Dialogs::Request pedido;
    pedido.icon = Dialogs::Icon::Information;
    pedido.text = e.message();
    return pedido;
}

} // namespace

void TF_ProgramacaoOrdemProducao::B_EncerrarClick()
{
    db::DataSet* t = MainTable;
    if (!t->active())
        return;
    Marcadas m;
    auto valor = [t](int record, const char* field) { return t->valueAt(record, t->fieldIndex(QString::fromLatin1(field))); };
    // With ticks on records 2, 5 and 7 and the cursor on 5, the reference is first 2, then 5, and
    // 7 does not replace it. With the cursor on 3 it stays 2. An empty listing gives -1, which
    // matches no record.
    const int atual = t->isEmpty() ? -1 : t->recNo();
    for (int record : programacoesMarcadas()) {
        const qlonglong id = valor(record, "id_tabela_pcp").toLongLong();
        m.ids << id;
        if (!valor(record, "data_encerramento").toString().isEmpty())
            m.encerradas << QString::number(id);
        if (!valor(record, "data_fechamento").isNull())
            m.fechadas << QString::number(id);
        if (m.referencia < 0 || record == atual)
            m.referencia = record;
    }
    // One closed or ended programming refuses the whole batch. The code below counts on refuse not
    // returning: without ticks, referencia would still be -1 when the date is looked up.
    if (!m.fechadas.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A(s) Ordem(ns) de Produção ") + m.fechadas.join(QStringLiteral(", "))
                                                  + tr(" já esta(ão) fechada(s). Por favor, verifique!"));
    if (!m.encerradas.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A(s) Ordem(ns) de Produção ") + m.encerradas.join(QStringLiteral(", "))
                                                  + tr(" já esta(ão) encerrada(s). Por favor, verifique!"));
    if (m.ids.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"));
    if (!Dialogs::confirm(tr("Deseja Encerrar a(s) Ordem(ns) de Produção? ")))
        return;

    // The date is asked before any programming is locked.
    const bool igualProgramacao = valor(m.referencia, "data_producao_igual_program").toInt() == 1;
    QDate proposta;
    // One date serves the whole batch, proposed from the reference record's settings and not from
    // each programming's own.
    if (igualProgramacao) {
        proposta = valor(m.referencia, "data_programacao").toDate();
    } else {
        const db::Result r = Data_Base().exec(EncerramentoProducao::ultimaProducao(),
                                              {{QStringLiteral("ids"), QVariant::fromValue(m.ids)}});
        if (r.rowCount() > 0)
            proposta = r.value(0, 0).toDate();
    }
    // Covers an empty programming date as well as a query with no row or a null date.
    if (!proposta.isValid())
        proposta = DataServidor().date();
    // Stays invalid unless the dialog is confirmed, so a cancelled dialog and an empty date both
    // end at the check below.
    QDate data;
    {
        std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheEncerramento> dialogo(new TF_ProgramacaoOrdemProducaoDetalheEncerramento(this));
        dialogo->edtDataEncerramento->setDate(proposta);
        // The date can be changed only if it is not tied to the programming date and the reference
        // record's setting is "M".
        dialogo->edtDataEncerramento->setEnabled(!igualProgramacao
                                                 && valor(m.referencia, "valida_data_encerramento_op").toString() == QLatin1String("M"));
        showModal(dialogo.get());
        if (dialogo->vConfirma)
            data = dialogo->edtDataEncerramento->date();
    }
    if (!data.isValid())
        return;

    QStringList encerradas;
    QStringList recusas;
    QStringList naoProcessadas;
    // Keeps the latest refusal with its icon and full text, for the case of a single programming.
    Dialogs::Request unica;
    {
        QProgressDialog progresso(tr("Encerrando as Ordens de Produção..."), tr("&Cancelar"), 0, int(m.ids.size()), this);
        progresso.setObjectName(QStringLiteral("ProgressoEncerramento"));
        progresso.setWindowModality(Qt::WindowModal);
        progresso.setMinimumDuration(700);
        // The inner catch takes refusals and lets the loop go on. Any other error stops the batch,
        // and the listing is reloaded first because earlier programmings may already be ended.
        try {
            for (int i = 0; i < m.ids.size(); ++i) {
                // On a modal progress dialog setValue also processes events, which is how a click
                // on Cancel is noticed between two programmings. If it is noticed at the third of
                // five, two have been handled and three are listed as not processed.
                progresso.setValue(i);
                const QString numero = QString::number(m.ids[i]);
                if (progresso.wasCanceled()) {
                    naoProcessadas << numero;
                    continue;
                }
                try {
                    EncerrarReabrirOP(m.ids[i], data);
                    encerradas << numero;
                } catch (const schema::OperacaoRecusada& e) {
                    unica = pedidoDe(e);
                    // simplified() folds line breaks into spaces, so each refusal takes one line
                    // of the summary.
                    recusas << numero + QStringLiteral(": ") + unica.text.simplified();
                }
            }
        } catch (...) {
            reabreMainTable();
            expandeIndustrializados();
            throw;
        }
        progresso.setValue(int(m.ids.size()));
    }
    reabreMainTable();
    expandeIndustrializados();
    // A single programming gets its refusal in the original dialog. Success shows no message, as
    // the reloaded listing already tells it.
    if (m.ids.size() == 1) {
        if (!recusas.isEmpty())
            Dialogs::message(unica);
        return;
    }
    QStringList resumo;
    if (!encerradas.isEmpty())
        resumo << tr("Ordem(ns) de Produção encerrada(s): ") + encerradas.join(QStringLiteral(", "));
    if (!recusas.isEmpty())
        resumo << tr("Ordem(ns) de Produção não encerrada(s):") + QStringLiteral("\n") + recusas.join(QStringLiteral("\n"));
    if (!naoProcessadas.isEmpty())
        resumo << tr("Encerramento cancelado antes da(s) Ordem(ns) de Produção: ") + naoProcessadas.join(QStringLiteral(", "));
    Dialogs::information(resumo.join(QStringLiteral("\n\n")));
}

// Refusals pass through to the caller, which collects them. Reactivation goes through
// encerrarReatiavarOP instead.
void TF_ProgramacaoOrdemProducao::EncerrarReabrirOP(qlonglong vId_Tabela_PCP, const QDate& vDataEncerramentoOP)
{
    EncerramentoProducao(Data_Base(), *Q_StatusEncerramentoParcial).encerra(vId_Tabela_PCP, vDataEncerramentoOP);
}

// Works on the current record, not on the ticks. "E" ends the production and any other value
// reactivates it.
void TF_ProgramacaoOrdemProducao::encerrarReatiavarOP(const QString& operacao, TSpeedButton* btnFechar, const QDate& dataEncerramento,
                                                      const Etapas& etapas)
{
    if (!MainTable->active() || MainTable->isEmpty() || linhaMae())
        return;
    const qlonglong id = MainTable->value(QStringLiteral("id_tabela_pcp")).toLongLong();
    EncerramentoProducao operacaoEncerramento(Data_Base(), *Q_StatusEncerramentoParcial);
    const bool encerrar = operacao == QLatin1String("E");
    try {
        if (encerrar)
            operacaoEncerramento.encerra(id, dataEncerramento.isValid() ? dataEncerramento : DataServidor().date(), etapas);
        else
            operacaoEncerramento.reativa(id, etapas);
    } catch (const schema::OperacaoRecusada& e) {
        // The listing is reloaded before the refusal is shown. The caption change below is meant
        // for success alone, so it relies on refuse not returning.
        reabreMainTable();
        Dialogs::refuse(pedidoDe(e));
    } catch (...) {
        reabreMainTable();
        throw;
    }
    // The caption offers the opposite of what was just done.
    btnFechar->setText(encerrar ? tr("&Reativar Produção") : tr("&Encerrar Produção"));
    reabreMainTable();
    expandeIndustrializados();
}
