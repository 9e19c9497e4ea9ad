/*
 * Lets the user set the programmed quantity of each cut mix of a programming, under one shared
 * lot, origin and slaughter date. Two in-memory queries built from the same SQL feed the screen: a
 * one-row header for the shared values and a grid with a row per mix. FormShow must load both
 * before anything is typed, and the lot and origin handlers then turn typed codes into ids and
 * descriptions in the header. OK combines the header with every grid row and passes the result to
 * the host's mix query, so these two queries serve purely as working copies.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/ActiveControl.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "inputs/MixCorteHost.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBText.h"
#include "widgets/TeclaPesquisa.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// The programming's mix rows and, with empty lot, origin and date and quantity
// 0, the mixes it does not have yet.
QStringList mixesDaProgramacao(const char* ordem)
{
    // The first half of the union gives the stored rows (existente 1), the second the mixes still
    // without one (existente 0). With mixes 3, 4 and 5 registered and 3 and 5 programmed, the
    // result has 3 and 5 with their quantities and 4 with quantity 0. The typed nulls keep both
    // halves aligned column by column, so a column added to one half needs its counterpart in the
    // other. The outer select lets the caller's ordering and limit apply to the whole union.
    return QStringList{
        s("select u.* from ("),
        s("select x.id_mix_corte, x.id_procedencia, x.id_parametro_lote, x.data_abate, x.quantidade_programada,"),
        s("       m.descricao descricao_mix_corte, p.descricao descricao_procedencia, pl.numero_lote,"),
        s("       pl.descricao descricao_lote, 1 existente"),
        s("  from vardo_pcp.item_tabela_pcp_mix x"),
        s("  join vardo_pcp.mix_corte m on m.id_mix_corte = x.id_mix_corte"),
        s("  left join vardo_pcp.procedencia p on p.id_procedencia = x.id_procedencia"),
        s("  left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = x.id_parametro_lote"),
        s(" where x.id_tabela_pcp = :id_tabela_pcp"),
        s("union all"),
        s("select m.id_mix_corte, null::bigint, null::bigint, null::timestamp(0), 0::numeric, m.descricao,"),
        s("       null::varchar, null::bigint, null::varchar, 0"),
        s("  from vardo_pcp.mix_corte m"),
        s(" where not exists (select 1 from vardo_pcp.item_tabela_pcp_mix x"),
        s("                    where x.id_tabela_pcp = :id_tabela_pcp and x.id_mix_corte = m.id_mix_corte)"),
        s(") u"),
        QString::fromLatin1(ordem)};
}

} // namespace

// The controls are created first, the handlers attached next and the texts set last, because
// retranslateUi writes to labels and grid columns that must already exist.
TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(MixCorteHost& host,
                                                                                                   QWidget* parent)
    : TFilter5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheIncluirMixCorte"));
    // An order with mix rows starts with the lot, origin and date of one of them.
    Q_MixCorte = sessionQuery(this, "Q_MixCorte", mixesDaProgramacao("order by u.existente desc, u.id_mix_corte limit 1"));
    // Header edits are kept in memory: the row may come from a join or from the null half of the
    // union, and its values reach the database through the host's query on OK.
    Q_MixCorte->cachedUpdates = true;
    // Same rows as the header query but without the limit, so the grid lists all the mixes,
    // programmed or not, in code order.
    Q_MixCorteItens = sessionQuery(this, "Q_MixCorteItens", mixesDaProgramacao("order by u.id_mix_corte"));
    Q_MixCorteItens->cachedUpdates = true;

    // The controls made from this helper are bound to the header query. The grid is given its own
    // dataset further down.
    const layout::Controls on(this, Q_MixCorte);
    auto* cabecalho = new QWidget(this);
    const layout::Controls c = on.on(cabecalho);
    auto* g = new QGridLayout(cabecalho);
    c.label(Label1, "Label1");
    c.bound(edtLote, "edtLote", "numero_lote", layout::fixed(90));
    c.search(b_lote, "b_lote");
    c.bound(DBText1, "DBText1", "descricao_lote", layout::atLeast(240));
    layout::gridRow(g, 0, {Label1, edtLote, b_lote, DBText1});
    c.label(Label2, "Label2");
    c.bound(DBEdit2, "DBEdit2", "id_procedencia", layout::fixed(90));
    c.search(b_procedencia, "b_procedencia");
    c.bound(DBText2, "DBText2", "descricao_procedencia", layout::atLeast(240));
    layout::gridRow(g, 1, {Label2, DBEdit2, b_procedencia, DBText2});
    c.label(Label3, "Label3");
    c.bound(AdrockDBDateTimeEdit4, "AdrockDBDateTimeEdit4", "data_abate", layout::fixed(130));
    layout::gridRow(g, 2, {Label3, layout::spanning(AdrockDBDateTimeEdit4, 2)});
    g->setColumnStretch(3, 1);
    clientLayout()->addWidget(cabecalho);

    on.make(GroupBox1, "GroupBox1");
    layout::Controls(GroupBox1).make(cxGridDBTableView3, "cxGridDBTableView3")->setDataSet(Q_MixCorteItens);
    // The code and description identify the row that OK will write, so they are locked and the
    // quantity is the one column open to typing.
    cxGridDBTableView3->addColumn(s("id_mix_corte"), {}, 70)->readOnly = true;
    cxGridDBTableView3->addColumn(s("descricao_mix_corte"), {}, 260)->readOnly = true;
    cxGridDBTableView3->addColumn(s("quantidade_programada"), {}, 100);
    cxGridDBTableView3->setColumnsFillWidth(true);
    GroupBox1->setLayout(layout::column({cxGridDBTableView3}));
    clientLayout()->addWidget(GroupBox1, 1);

    layout::onClick(this, b_lote, &TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_loteClick);
    layout::onClick(this, b_procedencia, &TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_procedenciaClick);
    edtLote->OnExit = [this](QObject*) { edtLoteExit(); };
    DBEdit2->OnExit = [this](QObject*) { DBEdit2Exit(); };
    widgets::ligaTeclaPesquisa(edtLote, b_lote);
    widgets::ligaTeclaPesquisa(DBEdit2, b_procedencia);
    resize(560, 420);
    retranslateUi();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TFilter5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::retranslateUi()
{
    setWindowTitle(tr("Itens da Ordem de Produção - Mix Corte"));
    Label1->setText(tr("Lote"));
    Label2->setText(tr("Procedência"));
    Label3->setText(tr("Data  Abate"));
    GroupBox1->setTitle(tr("Mix Corte"));
    // Captions are matched to columns by position, so this list must keep the order and number of
    // the addColumn calls in the constructor.
    int i = 0;
    for (const QString& c : {tr("Código"), tr("Descrição"), tr("Programado")})
        cxGridDBTableView3->column(i++)->caption = c;
    cxGridDBTableView3->refreshColumns();
}

QString TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::operacaoLote() const
{
    // Maps the programming's operation to the code used by the lots: P gives PR, R gives RP, and
    // everything else, a blank included, gives RC. The search and the typed lot both use this
    // mapping, so they accept the same lots.
    const QString operacao = host.scheduling().programacao().asString(s("operacao"));
    return operacao == QLatin1String("P") ? s("PR") : operacao == QLatin1String("R") ? s("RP") : s("RC");
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::FormShow()
{
    // Both queries are closed and reopened with the current programming at each showing, so the
    // form starts from the stored rows. The header is then left in edit or insert state, which the
    // setValue calls of the handlers rely on.
    const QVariant programacao = host.scheduling().programacao().value(s("id_tabela_pcp"));
    for (db::DataSet* q : {Q_MixCorte, Q_MixCorteItens}) {
        q->close();
        q->setParam(s("id_tabela_pcp"), programacao);
        q->open();
    }
    // Without any cut mix registered there is no row to start from: an empty one takes the typing.
    if (Q_MixCorte->isEmpty())
        Q_MixCorte->append();
    else
        Q_MixCorte->edit();
}

// ---- lot and origin -----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_loteClick()
{
    edtLote->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    // The list is limited to lots of the programming's company and matching operation, the same
    // conditions edtLoteExit passes to the host's lot query. A search left without a choice keeps
    // escolha null and the header untouched.
    F_PesquisaGlobal5->Open(s("select /*PRG# 7180*/ t.Numero_Lote \"Número do Lote\", t.descricao \"Descrição\",\n"
                              "       t.origem \"Origem\", t.operacao \"Operação\"\n"
                              "  from vardo_pcp.parametro_lote t\n"
                              " where T.CODIGO_EMPRESA = :codigo_empresa and t.operacao = :operacao"),
                            {{s("codigo_empresa"), host.scheduling().programacao().value(s("codigo_empresa"))},
                             {s("operacao"), operacaoLote()}},
                            1, escolha, {}, pgWordSearch, 3, 2);
    if (escolha.isNull())
        return;
    Q_MixCorte->setValue(s("numero_lote"), escolha);
    // The number was set in the dataset and not typed, so the field is refreshed from it and the
    // exit handler is called by hand to look up the id and description.
    edtLote->reset();
    edtLoteExit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::edtLoteExit()
{
    db::DataSet& h = *Q_MixCorte;
    // A null or non-numeric lot converts to 0 and is treated as blank. Clearing id_parametro_lote
    // along with the description matters, because the id is what OK checks and saves; a stale one
    // would store the previous lot.
    if (h.value(s("numero_lote")).toLongLong() == 0) {
        h.setValue(s("descricao_lote"), QVariant());
        h.setValue(s("id_parametro_lote"), QVariant());
        return;
    }
    // This query belongs to the host, so it is closed and given all four parameters again before
    // each use instead of relying on what an earlier use left there.
    db::DataSet* lote = host.Q_Lote();
    lote->close();
    lote->setParam(s("codigo_empresa"), host.scheduling().programacao().value(s("codigo_empresa")));
    lote->setParam(s("numero_lote"), h.value(s("numero_lote")));
    lote->setParam(s("operacao"), operacaoLote());
    lote->setParam(s("sobra"), 0);
    lote->open();
    // An unknown lot is wiped from the header before the message, leaving neither the number nor
    // an old id behind. The lines after this block read the lot's row, so they depend on refuse
    // not returning.
    if (lote->isEmpty()) {
        h.setValue(s("descricao_lote"), QVariant());
        h.setValue(s("id_parametro_lote"), QVariant());
        h.setValue(s("numero_lote"), QVariant());
        edtLote->reset();
        edtLote->setFocus(Qt::OtherFocusReason);
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Lote não Cadastrado!"));
    }
    h.setValue(s("descricao_lote"), lote->value(s("descricao")));
    // The mix rows store this id. The typed number serves to find it and to show it on screen.
    h.setValue(s("id_parametro_lote"), lote->value(s("id_parametro_lote")));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_procedenciaClick()
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    F_PesquisaGlobal5->Open(s("SELECT ID_PROCEDENCIA \"Código\", DESCRICAO \"Descrição\" FROM VARDO_PCP.PROCEDENCIA"), 1, escolha,
                            {}, pgWordSearch, 1, 1);
    if (escolha.isNull())
        return;
    Q_MixCorte->setValue(s("id_procedencia"), escolha);
    // As with the lot, the field is refreshed from the dataset and the exit handler is run by hand
    // to bring the description.
    DBEdit2->reset();
    DBEdit2Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::DBEdit2Exit()
{
    // A blank origin becomes a null parameter, which equals no id in SQL, so no row comes back and
    // the description is cleared.
    const db::Result r = Data_Base().exec(s("select descricao from vardo_pcp.procedencia where id_procedencia = :id"),
                                          {{s("id"), Q_MixCorte->value(s("id_procedencia"))}});
    Q_MixCorte->setValue(s("descricao_procedencia"), r.rowCount() > 0 ? r.value(0, 0) : QVariant());
}

// ---- OK -----------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::SpeedButton2Click()
{
    // Focus is dropped before the header is read, so that a field still being typed in goes
    // through its exit handler before the checks below.
    ActiveControl::clear(this);
    const db::DataSet& h = *Q_MixCorte;
    // The check is on the id and not on the typed number, so a lot counts as informed once
    // edtLoteExit has found it.
    if (h.isNull(s("id_parametro_lote"))) {
        edtLote->setFocus(Qt::OtherFocusReason);
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! Informe o campo Lote!"));
    }
    if (h.isNull(s("id_procedencia"))) {
        DBEdit2->setFocus(Qt::OtherFocusReason);
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! Informe o campo Procedência!"));
    }
    // Settles a grid row still being edited, so the loop below sees its last quantity.
    Q_MixCorteItens->checkBrowseMode();
    db::DataSet& itens = *Q_MixCorteItens;
    const int colMix = itens.fieldIndex(s("id_mix_corte"));
    const int colQuantidade = itens.fieldIndex(s("quantidade_programada"));
    try {
        // The host runs this block as its save step. All the row changes are made inside it so
        // that they share one outcome.
        host.gravaMixCorte([&] {
            db::DataSet& mix = *host.mixCorte();
            // Rows are read by index and not by moving the cursor, with the two column positions
            // looked up once before the loop.
            for (int row = 0; row < itens.recordCount(); ++row) {
                const QVariant idMix = itens.valueAt(row, colMix);
                const double quantidade = itens.valueAt(row, colQuantidade).toDouble();
                // Besides answering whether the mix is stored, locate places the host's query on
                // its row, which is the row that remove or edit then acts on.
                const bool existe = mix.locate(s("id_mix_corte"), idMix);
                // A null, zero or negative quantity means the mix is not programmed: a stored row
                // is deleted and a missing one is skipped. Changing a stored 50 to 0 deletes the
                // row, while a mix left at 0 from the start writes nothing.
                if (quantidade <= 0) {
                    if (existe)
                        mix.remove();
                    continue;
                }
                if (existe)
                    mix.edit();
                else
                    mix.append();
                mix.setValue(s("id_mix_corte"), idMix);
                mix.setValue(s("quantidade_programada"), quantidade);
                // The header's lot and origin go to every row kept, including rows that had
                // different ones before, so all mixes of the programming end up sharing them.
                mix.setValue(s("id_parametro_lote"), h.value(s("id_parametro_lote")));
                mix.setValue(s("id_procedencia"), h.value(s("id_procedencia")));
                // A blank date is not copied, so an existing row keeps the date it already has.
                if (!h.isNull(s("data_abate")))
                    mix.setValue(s("data_abate"), h.value(s("data_abate")));
                mix.post();
            }
        });
    } catch (...) {
        // After a failed save the form closes as rejected, and the error is rethrown for the
        // caller's side to report.
        done(QDialog::Rejected);
        throw;
    }
    // The base handling of OK runs after the save has succeeded, so a refused check or a failed
    // write does not reach it.
    TFilter5::SpeedButton2Click();
}
