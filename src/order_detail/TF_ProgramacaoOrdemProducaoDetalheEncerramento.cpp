// Ending and reactivating the form's production ("&Encerrar Produção" /
// "&Reativar Produção"), with its yield rows and partial closings.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "schema/ProgramacaoTravada.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

#include <QLocale>
#include <QTabWidget>

#include <memory>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// A refusal of a partial closing, with the icon its message is shown with.
class RecusaParcial : public schema::OperacaoRecusada {
public:
    // Deriving from OperacaoRecusada lets a handler that only knows the base still catch it.
    // Handlers that want the icon must list RecusaParcial first, as both catch chains in this file
    // do.
    RecusaParcial(Dialogs::Icon icone, const QString& texto) : schema::OperacaoRecusada(texto), icone(icone) {}
    Dialogs::Icon icone;
};

// True when the current production line permits partial closings. A line data set that is closed
// or empty counts as no, so the caller falls back to the plain ending.
bool linhaFecha(SchedulingContext& sc)
{
    db::DataSet& l = sc.linha();
    return l.active() && !l.isEmpty() && l.value(s("permite_fechar_op_elaboracao")).toInt() == 1;
}

} // namespace

// Every return of the external processing needs its consumption type before production ends.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaTipoConsumoRetorno()
{
    // A hidden external processing tab means the check does not apply to this programming.
    if (!PageControl1->isTabVisible(PageControl1->indexOf(TabBeneficiamento)))
        return;
    // The row being edited in the grid is settled first, because the check below reads the table
    // and not the data set.
    if (Q_RetornoItens->active())
        Q_RetornoItens->checkBrowseMode();
    // Only existence matters, so the query stops at the first return item whose type is still
    // null.
    const db::Result r = Data_Base().exec(
        {s("select 1 from vardo_pcp.tabela_pcp_ret_beneficiamento r"),
         s("  join vardo_nfe.item_nota i on i.sequencial_nota_entrada = r.sequencial_nota_entrada"),
         s(" where r.id_tabela_pcp = :id_tabela_pcp and i.tipo_retorno_producao_externa is null limit 1")},
        {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
    if (r.rowCount() > 0)
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o "
                           "Tipo Consumo. Por favor verifique!"));
}

// A reclassification ends only when the weight consumed (carcass weighings entered as
// production of "KG" products) is all classified into "KG" products.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaSaldoReclassificacao(qlonglong idTabelaPcp)
{
    // The input side sums the weighings of the programming's production orders. The output side
    // adds the lots that were not cancelled to the quantities of the products whose
    // movimentacao_producao is 'M'. With 1000 kg weighed in, 700 kg in lots and 300 kg typed by
    // hand, both sides are 1000 and the check passes. Each coalesce turns a missing sum into 0, so
    // a programming with no movement at all passes too.
    const db::Result r = Data_Base().exec(
        {s("select coalesce((select sum(pd.peso)"),
         s("                   from vardo_pcp.ordem_producao op"),
         s("                   join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao"),
         s("                   join vardo_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada"),
         s("                   join vardo_ven.produto p on p.sequencial_produto = le.sequencial_produto"),
         s("                  where op.id_tabela_pcp = :id_tabela_pcp and upper(p.codigo_unidade_medida) = 'KG'), 0) entrada,"),
         s("       coalesce((select sum(le.peso)"),
         s("                   from vardo_pcp.lote_entrada le"),
         s("                   join vardo_ven.produto p on p.sequencial_produto = le.sequencial_produto"),
         s("                  where le.id_tabela_pcp = :id_tabela_pcp and coalesce(le.cancelado, 0) = 0"),
         s("                    and upper(p.codigo_unidade_medida) = 'KG'), 0)"),
         s("     + coalesce((select sum(i.quantidade_produzida)"),
         s("                   from vardo_pcp.item_tabela_pcp i"),
         s("                   join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto"),
         s("                  where i.id_tabela_pcp = :id_tabela_pcp and p.movimentacao_producao = 'M'"),
         s("                    and upper(p.codigo_unidade_medida) = 'KG'), 0) saida")},
        {{s("id_tabela_pcp"), idTabelaPcp}});
    const double entrada = r.value(0, s("entrada")).toDouble();
    const double saida = r.value(0, s("saida")).toDouble();
    // The sums are compared as doubles, so a difference under half a gram counts as equal: 1000
    // against 999.9996 passes, 1000 against 999.999 is refused.
    if (qAbs(entrada - saida) < 0.0005)
        return;
    // The message shows weights with a decimal comma and no thousands separator, so 1234.5 reads
    // 1234,5.
    QLocale br(QLocale::Portuguese, QLocale::Brazil);
    br.setNumberOptions(QLocale::OmitGroupSeparator);
    Dialogs::refuse(Dialogs::Icon::Warning,
                    tr("Atenção! Faltam itens a serem classificados! Foi consumido ")
                        + br.toString(entrada, 'f', QLocale::FloatingPointShortest) + tr(" do produto origem e gerado ")
                        + br.toString(saida, 'f', QLocale::FloatingPointShortest) + tr(" Kg dos produtos destino! Verifique"));
}

// The consumption type check comes before both paths, so it also guards a reactivation. A line
// without partial closings goes directly to encerrarReabrirOP; otherwise the dialog opens and is
// handed this form. The captions and the status are refreshed only when the work returns normally.
void TF_ProgramacaoOrdemProducaoDetalhe::b_EncerrarFechamentoClick()
{
    VerificaTipoConsumoRetorno();
    if (!linhaFecha(scheduling_)) {
        encerrarReabrirOP();
    } else {
        // While dlgEncerrar_ is set, encerrarReabrirOP takes the ending date from this dialog and
        // also records a partial closing of type 'F'. The pointer only borrows the dialog; the
        // unique_ptr owns it.
        std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheEncerrar> dialogo(new TF_ProgramacaoOrdemProducaoDetalheEncerrar(this, this));
        dlgEncerrar_ = dialogo.get();
        // Clears the member on every way out, an exception included. It is declared after the
        // unique_ptr, so it is destroyed first and dlgEncerrar_ never points at a deleted dialog.
        struct Solta {
            TF_ProgramacaoOrdemProducaoDetalheEncerrar*& d;
            ~Solta() { d = nullptr; }
        } solta{dlgEncerrar_};
        showModal(dialogo.get());
    }
    scheduling_.setarCaptionBotaoFechar(B_Fechar);
    // The status is rerun only if it was already open; a query nobody has opened yet stays closed.
    if (Q_Status->active()) {
        Q_Status->close();
        Q_Status->open();
    }
}

// This button has no logic of its own: it goes through the main button, so the same checks apply,
// and copies the caption afterwards because the click may have switched it between ending and
// reactivating.
void TF_ProgramacaoOrdemProducaoDetalhe::b_encerrarOpTendalClick()
{
    b_EncerrarFechamento->click();
    b_encerrarOpTendal->setCaption(b_EncerrarFechamento->text());
}

// Ends or reactivates in three stages: checks on a fresh read of the record, the questions to the
// user, then the steps handed to the scheduling operation. The checks and writes in those steps
// are only prepared here; they run inside encerrarReatiavarOP.
void TF_ProgramacaoOrdemProducaoDetalhe::encerrarReabrirOP()
{
    const qlonglong id = MainTable->value(s("id_tabela_pcp")).toLongLong();
    const QString chave = QString::number(id);
    // The state comes from the database and not from MainTable, since another session may have
    // ended or closed the programming after the form loaded it. The code below reads row 0 and so
    // counts on the refusal for an empty result not returning.
    const db::Result r = Data_Base().exec(
        {s("select data_fechamento, usuario_fechamento, data_encerramento, situacao, liberado, data_finalizacao_consumo"),
         s("  from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp")},
        {{s("id_tabela_pcp"), id}});
    if (r.rowCount() == 0)
        Dialogs::refuse(Dialogs::Icon::Information, schema::registroAlterado());
    auto valor = [&r](const char* c) { return r.value(0, s(c)); };
    // The button's caption decides the direction, compared with the translated text. Whoever
    // changes the caption must use this same string, otherwise the click is taken as a
    // reactivation.
    const bool encerrar = b_EncerrarFechamento->text() == tr("&Encerrar Produção");
    // Brings the form back in line with the stored data. It runs after a success, and also when
    // the record proves to be ended or closed already or the user gives up.
    auto atualiza = [this] {
        VerificaSituacao();
        VerificaReprocesso();
        AbreConsultasFechamento();
        abreItens();
        abreMateriaPrima(0);
    };
    // The form still offers to end a production that is already ended. The caption is turned to
    // reactivate, so the next click acts on the real state.
    if (encerrar && !valor("data_encerramento").isNull() && valor("situacao").toString() == QLatin1String("C")) {
        Dialogs::information(tr("Operação não permitida! A Ordem de Produção >> ") + chave
                             + tr(" << ja está encerrada. Por favor, verifique!"));
        b_EncerrarFechamento->setCaption(tr("&Reativar Produção"), tr("Encerrar/Reativar Produção"));
        atualiza();
        return;
    }
    // Both the date and the user must be filled for the programming to count as closed here. The
    // test holds for ending and reactivating alike.
    if (!valor("data_fechamento").isNull() && !valor("usuario_fechamento").toString().isEmpty()) {
        Dialogs::information(tr("Operação não permitida! A Ordem de Produção >> ") + chave + tr(" << está fechada."));
        atualiza();
        return;
    }
    // The operation reads the record again: what was typed into the header is stored first,
    // and a save another session's change refuses stops the operation here.
    ExecutaOnExit();
    // A header without changes is not saved. After a save the record goes back into editing, so
    // the flag read below still reflects that the user was editing.
    if (RegistroAlterado(MainTable)) {
        Grava();
        MainTable->edit();
    }
    Q_FechamentoManual->checkBrowseMode();
    // Remembered because the operation may take the record out of editing. The state is restored
    // after a success and after a failure.
    const bool editando = MainTable->isEditing();

    SchedulingContext::Etapas etapas;
    QDate data;
    // A reactivation asks nothing here and leaves the date null; its checks and writes come from
    // etapasReativacao.
    if (!encerrar) {
        etapas = etapasReativacao();
    } else {
        // A null liberado converts to 0, so it is refused like an explicit 0.
        if (valor("liberado").toInt() == 0) {
            Dialogs::information(tr("Operação não permitida! A Ordem de Produção >> ") + chave + tr(" não está Liberada."));
            return;
        }
        // Only operation 'C' has the weight balance checked, and this happens before the question,
        // so the user is not asked to confirm an ending that would be refused.
        if (MainTable->value(s("operacao")).toString() == QLatin1String("C"))
            VerificaSaldoReclassificacao(id);
        if (!Dialogs::confirm(tr("Deseja Encerrar a Ordem de Produção? "))) {
            atualiza();
            return;
        }
        // With the partial closing dialog open its date is used as it stands. Otherwise the date
        // dialog is shown, and an invalid date means the user cancelled, so nothing is written.
        if (dlgEncerrar_) {
            data = dlgEncerrar_->edtDataEncerramento->date();
        } else if (!(data = dataEncerramento()).isValid()) {
            atualiza();
            return;
        }
        // The manual list as it stands now gives the yield rows written with the ending.
        AbreConsultasFechamento();
        // The rows are copied into a plain list now, and the write step captures that copy. It
        // therefore does not depend on what happens to the data set while the operation runs.
        QList<QVariantList> rendimentos;
        for (int i = 0; i < Q_FechamentoManual->recordCount(); ++i) {
            auto v = [&](const char* c) { return Q_FechamentoManual->valueAt(i, Q_FechamentoManual->fieldIndex(s(c))); };
            // Only types 'R' and 'D' are stored as yield rows; the 'M' rows of the same list are
            // left out.
            if (v("tipo").toString() == QLatin1String("R") || v("tipo").toString() == QLatin1String("D"))
                rendimentos << QVariantList{v("sequencial_produto"), v("pecas_produzidas"), v("quantidade_produzida")};
        }
        const bool parcial = dlgEncerrar_ != nullptr;
        // The captures are by value because the step is only stored here and runs later. Any old
        // yield rows are deleted before the new ones are inserted, so ending again after a
        // reactivation does not leave a product twice.
        etapas.grava = [this, rendimentos, parcial, data](schema::ProgramacaoTravada& p) {
            if (parcial)
                gravaEncerramentoParcial(p, s("F"), data);
            Data_Base().exec(s("delete from vardo_pcp.tabela_pcp_rendimento where id_tabela_pcp = :id_tabela_pcp"),
                             {{s("id_tabela_pcp"), p.id()}});
            // The names shift between list and table: pieces go into quantidade and the produced
            // quantity into peso. A row with 12 pieces and 340.5 produced is stored as quantidade
            // 12 and peso 340.5.
            for (const QVariantList& rr : rendimentos)
                Data_Base().exec({s("insert into vardo_pcp.tabela_pcp_rendimento (id_tabela_pcp_rendimento, sequencial_produto,"),
                                  s("       id_tabela_pcp, quantidade, peso)"),
                                  s("values (nextval('vardo_pcp.sq_tabela_pcp_rendimento'), :sequencial_produto, :id_tabela_pcp,"),
                                  s("        :quantidade, :peso)")},
                                 {{s("sequencial_produto"), rr[0]}, {s("id_tabela_pcp"), p.id()},
                                  {s("quantidade"), rr[1]}, {s("peso"), rr[2]}});
        };
        // The partial closing is checked on the locked programming, so the test and the write see
        // the same state. The plain ending adds no check of its own here.
        if (parcial)
            etapas.verifica = [this, data](const schema::ProgramacaoTravada& p) { verificaEncerramentoParcial(p, s("F"), data); };
    }
    try {
        scheduling_.encerrarReatiavarOP(encerrar ? s("E") : s("R"), b_EncerrarFechamento, data, etapas);
    } catch (...) {
        // Editing is resumed only if it was on before, is off now and a record is still there. The
        // exception then goes on to the caller, so the refreshes below are skipped.
        if (editando && !MainTable->isEditing() && MainTable->active() && !MainTable->isEmpty())
            MainTable->edit();
        throw;
    }
    if (editando && !MainTable->isEditing() && MainTable->active() && !MainTable->isEmpty())
        MainTable->edit();
    if (encerrar)
        atualizaInsumos(1);
    // The write step may have added a partial closing, so its list is read again.
    reabreEncerramentos();
    atualiza();
}

// Reactivating: within the line's days, the side that ran when production ended
// starts again and the yield rows of the ending go.
SchedulingContext::Etapas TF_ProgramacaoOrdemProducaoDetalhe::etapasReativacao()
{
    // The lambdas capture nothing, so the returned steps stay valid after this method ends.
    // Q_EncerramentoBeforeDelete depends on that when it wraps them in its own steps.
    SchedulingContext::Etapas etapas;
    etapas.verifica = [](const schema::ProgramacaoTravada& p) {
        const db::Result l = Data_Base().exec(
            {s("select l.reabertura_producao, localtimestamp(0)::date - :data_encerramento::date dias"),
             s("  from vardo_pcp.linha_producao l where l.id_linha_producao = :id_linha_producao")},
            {{s("data_encerramento"), p.value(s("data_encerramento"))},
             {s("id_linha_producao"), p.value(s("id_linha_producao"))}});
        // A null limit, or a line that is not found, means no limit. With a limit of 3, a
        // production ended 3 days ago can still be reactivated and one ended 4 days ago cannot.
        // The days are counted on the database's clock.
        if (l.rowCount() > 0 && !l.value(0, 0).isNull() && l.value(0, 0).toInt() < l.value(0, 1).toInt())
            throw schema::OperacaoRecusada(
                tr("Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de ")
                + l.value(0, 0).toString() + tr(" dias! Verifique no cadastro de Linha de Produção!"));
    };
    etapas.grava = [](schema::ProgramacaoTravada& p) {
        // Q_UltimoHistorico: the side that was running when production ended starts again.
        const db::Result h = Data_Base().exec(
            {s("select situacao from vardo_pcp.historico_horas_tabela_pcp"),
             s(" where id_tabela_pcp = :id_tabela_pcp and situacao in ('E', 'S')"),
             s(" order by id_historico_horas_tabela_pcp desc limit 1")},
            {{s("id_tabela_pcp"), p.id()}});
        // The newest 'E' or 'S' entry names the side to start. Without such an entry nothing is
        // started, and the reactivation still goes on to delete the yield rows.
        if (h.rowCount() > 0)
            Data_Base().exec(s("select pkg_historico_horas_tabela_pcp.ativa_desativa(:p_id_tabela_pcp, null, :situacao)"),
                             {{s("p_id_tabela_pcp"), p.id()}, {s("situacao"), h.value(0, 0)}});
        Data_Base().exec(s("delete from vardo_pcp.tabela_pcp_rendimento where id_tabela_pcp = :id_tabela_pcp"),
                         {{s("id_tabela_pcp"), p.id()}});
    };
    return etapas;
}

// The closing-date dialog: the last production day (the programming date on
// lines that produce on it), or today; editable only where the line lets it.
QDate TF_ProgramacaoOrdemProducaoDetalhe::dataEncerramento()
{
    const db::Result linha = Data_Base().exec(
        {s("select data_producao_igual_program, valida_data_encerramento_op from vardo_pcp.linha_producao"),
         s(" where id_linha_producao = :id_linha_producao")},
        {{s("id_linha_producao"), MainTable->value(s("id_linha_producao"))}});
    // A line that is not found leaves both flags false: the last production day is proposed and
    // the date cannot be changed.
    const bool igual = linha.rowCount() > 0 && linha.value(0, 0).toInt() == 1;
    // The date can be changed only with 'M' on the line, and never where production follows the
    // programming date.
    const bool editavel = !igual && linha.rowCount() > 0 && linha.value(0, 1).toString() == QLatin1String("M");
    QDate proposta;
    if (igual) {
        proposta = MainTable->value(s("data_programacao")).toDate();
    } else {
        // The later of two sources wins: lots of kind 'PRD' that were not cancelled, and
        // weighings. With neither, max still returns one row holding null, which becomes an
        // invalid date and falls through to today.
        const db::Result u = Data_Base().exec(
            {s("select max(x.d) from (select le.data_producao::date d from vardo_pcp.lote_entrada le"),
             s("  where le.id_tabela_pcp = :id and coalesce(le.cancelado, 0) = 0 and le.especie_movimento = 'PRD'"),
             s(" union all select pd.data_movimento::date from vardo_pcp.ordem_producao op"),
             s("  join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao where op.id_tabela_pcp = :id) x")},
            {{s("id"), MainTable->value(s("id_tabela_pcp"))}});
        proposta = u.rowCount() > 0 ? u.value(0, 0).toDate() : QDate();
    }
    // Also covers an empty programming date on lines that use it.
    if (!proposta.isValid())
        proposta = DataServidor().date();
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheEncerramento> d(new TF_ProgramacaoOrdemProducaoDetalheEncerramento(this));
    d->edtDataEncerramento->setDate(proposta);
    d->edtDataEncerramento->setEnabled(editavel);
    showModal(d.get());
    // An invalid date is the signal for a cancelled dialog, so callers must test isValid before
    // using the result.
    return d->vConfirma ? d->edtDataEncerramento->date() : QDate();
}

// ---- partial closings ------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::reabreEncerramentos()
{
    qEncerramento->close();
    qEncerramento->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    qEncerramento->open();
}

// Every check before anything is written; read on the locked programming.
void TF_ProgramacaoOrdemProducaoDetalhe::verificaEncerramentoParcial(const schema::ProgramacaoTravada& p, const QString& tipo,
                                                                     const QDate& data)
{
    // The first three checks hold for every type; the ones after the type test are for 'E' alone.
    // None of them writes, and each refusal leaves by exception.
    const QString chave = QString::number(p.id());
    const db::Params id{{s("id_tabela_pcp"), p.id()}};
    // The latest closing is the one with the highest key, whatever its date.
    const db::Result ultimo = Data_Base().exec(
        {s("select data_encerramento, data_fechamento from vardo_pcp.tabela_pcp_encerramento"),
         s(" where id_tabela_pcp = :id_tabela_pcp order by id_tabela_pcp_encerramento desc limit 1")},
        id);
    // Throwing ends the check step without opening a message while the programming is locked. The
    // caller shows the text once the operation has been left.
    auto recusa = [](Dialogs::Icon icone, const QString& texto) { throw RecusaParcial(icone, texto); };
    // The same day as the previous partial closing is accepted; only an earlier one is refused.
    if (ultimo.rowCount() > 0 && data < ultimo.value(0, 0).toDate())
        recusa(Dialogs::Icon::Warning, tr("Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!"));
    if (!p.value(s("data_fechamento")).isNull())
        recusa(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ") + chave + tr(" << está fechada."));
    // Partial closings form a chain: a new one may start only after the previous one has its own
    // closing date.
    if (ultimo.rowCount() > 0 && ultimo.value(0, 1).isNull())
        recusa(Dialogs::Icon::Information, tr("Operação não permitida! O encerramento anterior não esta fechado."));
    if (tipo != QLatin1String("E"))
        return;
    // In a 30-day month only day 30 passes, and in February day 28 or, in a leap year, 29.
    if (data != QDate(data.year(), data.month(), data.daysInMonth()))
        recusa(Dialogs::Icon::Warning, tr("Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!"));
    if (p.value(s("liberado")).toInt() == 0)
        recusa(Dialogs::Icon::Information, tr("Operação não permitida! A Ordem de Produção >> ") + chave + tr(" não está Liberada."));
    // The chosen date's month, whatever the current one.
    db::Params mes = id;
    // The copied parameters gain the first day of the month and the chosen date. The check above
    // has shown that date to be the last day, so the pair spans the whole month.
    mes.set(s("inicio"), QDate(data.year(), data.month(), 1).startOfDay());
    mes.set(s("fim"), data.startOfDay());
    if (Data_Base()
            .exec({s("select 1 from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id_tabela_pcp"),
                   s("   and data_encerramento::date between :inicio::date and :fim::date")},
                  mes)
            .rowCount()
        > 0)
        recusa(Dialogs::Icon::Warning, tr("Atenção! Encerramento já informado para esse mês!"));
    if (Data_Base().exec(s("select 1 from vardo_pcp.lote_entrada where id_tabela_pcp = :id_tabela_pcp limit 1"), id).rowCount() > 0)
        recusa(Dialogs::Icon::Warning, tr("Atenção! Esta O.P. já possui produção!"));
    // gravaEncerramentoParcial stamps weighings without looking at their date, so a weighing after
    // the closing date has to be refused here or it would be counted into this closing.
    if (Data_Base()
            .exec({s("select 1 from vardo_pcp.ordem_producao op join vardo_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao"),
                   s(" where op.id_tabela_pcp = :id_tabela_pcp and pd.data_movimento::date > :fim::date limit 1")},
                  mes)
            .rowCount()
        > 0)
        recusa(Dialogs::Icon::Warning,
               tr("Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::gravaEncerramentoParcial(schema::ProgramacaoTravada& p, const QString& tipo, const QDate& data)
{
    // The new key is returned by the insert itself and is needed at once to stamp the weighings
    // below.
    const db::Result novo = Data_Base().exec(
        {s("insert into vardo_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento,"),
         s("       usuario_encerramento, tipo_encerramento)"),
         s("values (nextval('vardo_pcp.sq_tabela_pcp_encerramento'), :id_tabela_pcp, :data, vardo.usuario(), :tipo)"),
         s("returning id_tabela_pcp_encerramento")},
        {{s("id_tabela_pcp"), p.id()}, {s("data"), data.startOfDay()}, {s("tipo"), tipo}});
    // Only weighings without a stamp are taken, so earlier closings keep theirs. If the first
    // closing took weighings 1 to 3, the next one takes 4 and 5.
    Data_Base().exec({s("update vardo_pec.pesagem_desossa pd set id_tabela_pcp_encerramento = :id_encerramento"),
                      s("  from vardo_pcp.ordem_producao op"),
                      s(" where op.id_ordem_producao = pd.id_ordem_producao and op.id_tabela_pcp = :id_tabela_pcp"),
                      s("   and pd.id_tabela_pcp_encerramento is null")},
                     {{s("id_encerramento"), novo.value(0, 0)}, {s("id_tabela_pcp"), p.id()}});
}

void TF_ProgramacaoOrdemProducaoDetalhe::inserirEncerramentoParcial(const QString& tipo, const QDate& data)
{
    try {
        // The lambdas may capture by reference because tipo and data belong to this call, which
        // waits for the operation to finish.
        schema::operaProgramacao(
            Data_Base(), MainTable->value(s("id_tabela_pcp")).toLongLong(),
            [&](const schema::ProgramacaoTravada& p) { verificaEncerramentoParcial(p, tipo, data); },
            [&](schema::ProgramacaoTravada& p) { gravaEncerramentoParcial(p, tipo, data); });
    } catch (const RecusaParcial& e) {
        // The derived refusal is caught first to keep its own icon; the base handler below would
        // show every refusal as information.
        Dialogs::refuse(e.icone, e.message());
    } catch (const schema::OperacaoRecusada& e) {
        Dialogs::refuse(Dialogs::Icon::Information, e.message());
    }
    reabreEncerramentos();
    scheduling_.setarCaptionBotaoFechar(B_Fechar);
}

// Deleting a partial closing (only the newest): its checks, the reactivation of
// production for a final one, and the detaching of what it stamped, in one
// transaction on the programming's lock; the row goes with them.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_EncerramentoBeforeDelete()
{
    db::DataSet* q = qEncerramento;
    // Key and type are read before the operation starts, so the steps work on the row the user
    // chose even if the data set moves meanwhile.
    const QVariant chave = q->value(s("id_tabela_pcp_encerramento"));
    const QString tipo = q->asString(s("tipo_encerramento"));
    SchedulingContext::Etapas etapas = tipo == QLatin1String("F") ? etapasReativacao() : SchedulingContext::Etapas{};
    // The original steps are kept in copies because both members are replaced below by wrappers
    // that call them. Calling etapas.verifica from inside the wrapper would make it call itself.
    const auto reativacaoVerifica = etapas.verifica;
    const auto reativacaoGrava = etapas.grava;
    etapas.verifica = [&, reativacaoVerifica](const schema::ProgramacaoTravada& p) {
        const db::Params id{{s("id_tabela_pcp"), p.id()}};
        const db::Result ultimo = Data_Base().exec(
            {s("select id_tabela_pcp_encerramento, data_encerramento, data_fechamento, data_finalizacao_consumo"),
             s("  from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp = :id_tabela_pcp"),
             s(" order by id_tabela_pcp_encerramento desc limit 1")},
            id);
        // With 12 as the newest key, deleting 10 is refused because a later closing exists.
        // Deleting 13, or finding no closing at all, means the list on screen is out of date.
        if (ultimo.rowCount() == 0 || ultimo.value(0, 0).toLongLong() != chave.toLongLong()) {
            if (ultimo.rowCount() > 0 && chave.toLongLong() < ultimo.value(0, 0).toLongLong())
                throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! Já possui um encerramento posterior!"));
            throw RecusaParcial(Dialogs::Icon::Information, schema::registroAlterado());
        }
        if (!ultimo.value(0, 2).isNull())
            throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! Esta O.P. já possui um fechamento parcial!"));
        if (!ultimo.value(0, 3).isNull())
            throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! Já foi finalizado os Consumos de Insumos!"));
        // The closing date is known to be null at this point, so the coalesce compares with the
        // ending date. A cost closing of the unit on or after that day blocks the deletion.
        const db::Result custo = Data_Base().exec(
            {s("select 1 from vardo_cst.industrial i where i.id_unidade = :unidade"),
             s("   and i.data_fechamento::date >= coalesce(:fechamento, :encerramento)::date limit 1")},
            {{s("unidade"), scheduling_.linha().value(s("codigo_empresa"))},
             {s("fechamento"), ultimo.value(0, 2)},
             {s("encerramento"), ultimo.value(0, 1)}});
        if (custo.rowCount() > 0)
            throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! O custo já foi fechado para este período!"));
        if (!p.value(s("data_finalizacao_consumo")).isNull())
            throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! Já foi fechado os Consumos de Insumos!"));
        // Entered lots block only the types other than 'F', as a final closing is expected to have
        // production.
        if (tipo != QLatin1String("F")
            && Data_Base().exec(s("select 1 from vardo_pcp.lote_entrada where id_tabela_pcp = :id_tabela_pcp limit 1"), id).rowCount() > 0)
            throw RecusaParcial(Dialogs::Icon::Warning, tr("Atenção! Esta O.P. já possui produção!"));
        // The reactivation's day limit comes last and applies only to type 'F'; for the others the
        // stored function is empty and must not be called.
        if (reativacaoVerifica)
            reativacaoVerifica(p);
    };
    // A final closing first restarts production, then its links are undone. The closing row goes
    // last, when the inputs and weighings no longer refer to it.
    etapas.grava = [chave, reativacaoGrava](schema::ProgramacaoTravada& p) {
        if (reativacaoGrava)
            reativacaoGrava(p);
        const db::Params e{{s("id_encerramento"), chave}};
        // Input rows of origin 'A' are deleted with the closing, while those of origin 'M' are
        // kept and only lose the link.
        Data_Base().exec(s("delete from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp_encerramento = :id_encerramento and origem = 'A'"), e);
        Data_Base().exec(s("update vardo_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = null "
                           "where id_tabela_pcp_encerramento = :id_encerramento and origem = 'M'"),
                         e);
        // With the stamp back to null, these weighings are picked up by the next partial closing.
        Data_Base().exec(s("update vardo_pec.pesagem_desossa set id_tabela_pcp_encerramento = null "
                           "where id_tabela_pcp_encerramento = :id_encerramento"),
                         e);
        Data_Base().exec(s("delete from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp_encerramento = :id_encerramento"), e);
        (void)p;
    };
    try {
        // A final closing also reactivates the production, so it goes through the scheduling
        // operation with the button. The others need only the locked check and write.
        if (tipo == QLatin1String("F")) {
            scheduling_.encerrarReatiavarOP(s("R"), b_EncerrarFechamento, {}, etapas);
        } else {
            schema::operaProgramacao(Data_Base(), MainTable->value(s("id_tabela_pcp")).toLongLong(), etapas.verifica, etapas.grava);
        }
    } catch (const RecusaParcial& e) {
        Dialogs::refuse(e.icone, e.message());
    } catch (const schema::OperacaoRecusada& e) {
        Dialogs::refuse(Dialogs::Icon::Information, e.message());
    }
}
