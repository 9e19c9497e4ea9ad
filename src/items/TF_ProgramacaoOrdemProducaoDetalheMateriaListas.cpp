// Side lists of the raw material form: permitted origins, slaughter lots and
// deboning terminals of the row. Each change is written at once, apart from
// the row's cached updates; a bulk change or a multi-row add is one
// transaction, so a failure leaves the list as it was.
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TF_PesquisaMultiplaSelecao5.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/MateriaPrimaFormHost.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/NumericEdit.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using itemapoio::reabre;
using itemapoio::recusa;
using itemapoio::semData;
using Icon = Dialogs::Icon;

namespace {

// Literals hold accented text such as "Código"; decoding them as UTF-8 keeps each accented letter
// a single character.
QString s(const char* text) { return QString::fromUtf8(text); }

// A transaction and the statements it must cover both take their connection from here; a statement
// sent through another connection would not be undone with the rest.
db::Database& banco() { return Data_Base(); }

// Inserts the origin link unless it exists; returns its key either way.
QVariant ligaProcedencia(const QVariant& idOrdemProducao, const QVariant& idDestino)
{
    // One parameter set serves both statements: the fallback select looks for exactly the pair the
    // insert has just tried.
    const db::Params p{{s("id_ordem_producao"), idOrdemProducao}, {s("id_destino_abate"), idDestino}};
    // The insert takes its values from a select with a "not exists" test, so an existing pair
    // yields no row, nothing is inserted and "returning" comes back empty. A row count of 0
    // therefore means "already linked", not a failure.
    const db::Result novo = banco().exec(
        s("insert into vardo_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)"
          " select nextval('vardo_pcp.sq_ordem_producao_procedencia'), :id_ordem_producao, :id_destino_abate"
          "  where not exists (select 1 from vardo_pcp.ordem_producao_procedencia"
          "                     where id_ordem_producao = :id_ordem_producao and id_destino_abate = :id_destino_abate)"
          " returning id_ordem_producao_procedencia"),
        p);
    if (novo.rowCount() > 0)
        return novo.value(0, 0);
    // min() returns exactly one row, so reading cell (0, 0) is valid even if the link has gone
    // meanwhile; the key is then null. With duplicate links 41 and 57 it gives 41, the same key
    // the list query picks.
    return banco()
        .exec(s("select min(id_ordem_producao_procedencia) from vardo_pcp.ordem_producao_procedencia"
                " where id_ordem_producao = :id_ordem_producao and id_destino_abate = :id_destino_abate"),
              p)
        .value(0, 0);
}

// By row and destination: a link inserted since the list was read has no key in it.
void desligaProcedencia(const QVariant& idOrdemProducao, const QVariant& idDestino)
{
    // Deletes every link of the pair, duplicates included. When there is none, no row is affected
    // and no error is raised, so unticking an origin that is already unlinked changes nothing.
    banco().exec(s("delete from vardo_pcp.ordem_producao_procedencia"
                   " where id_ordem_producao = :id_ordem_producao and id_destino_abate = :id_destino_abate"),
                 {{s("id_ordem_producao"), idOrdemProducao}, {s("id_destino_abate"), idDestino}});
}

// Asked by both the lot and the terminal deletion. A free function has no tr(), so the class name
// is passed as the translation context to find the text among the form's own translations.
bool confirmaExclusao()
{
    return Dialogs::confirm(QCoreApplication::translate("TF_ProgramacaoOrdemProducaoDetalheMateria",
                                                        "Deseja excluir o(s) registro(s) selecionado(s)?"));
}

} // namespace

// Creates the three queries, then the grids bound to them, then the button wiring. The tab pages
// TBS_Procedencias, tbsLoteAbate and tbsMaquinaTerminal must exist before the call, since the
// controls are built on them. Captions are left to retranslateListas and the row key to
// reabreListas.
void TF_ProgramacaoOrdemProducaoDetalheMateria::buildListas()
{
    // Lists every active destination of type 'P', linked or not, and works out the tick per
    // destination: one linked with key 41 gives selecionado 1 and key 41, an unlinked one gives 0
    // and 0. The cast gives the bare parameter in the select list a type, which the server could
    // not infer from a comparison there.
    Q_Procedencias = sessionQuery(this, "Q_Procedencias", QStringList{
        s("select case when exists (select 1 from vardo_pcp.ordem_producao_procedencia op"),
        s("                          where op.id_ordem_producao = :id_ordem_producao"),
        s("                            and op.id_destino_abate = da.id_destino_abate) then 1 else 0 end selecionado,"),
        s("       da.sigla, da.descricao, da.id_destino_abate,"),
        s("       coalesce((select min(op.id_ordem_producao_procedencia) from vardo_pcp.ordem_producao_procedencia op"),
        s("                  where op.id_ordem_producao = :id_ordem_producao"),
        s("                    and op.id_destino_abate = da.id_destino_abate), 0) id_ordem_producao_procedencia,"),
        s("       cast(:id_ordem_producao as bigint) id_ordem_producao"),
        s("  from vardo_pec.destino_abate da"),
        s(" where da.tipo_destino = 'P' and da.ativo = 1"),
        s(" order by da.prioridade, da.id_destino_abate")});
    // The ticks are written by their handler; the list keeps no pending change.
    Q_Procedencias->cachedUpdates = true;
    // The left joins keep a link in the list even when its lot, purchase order, owner or line is
    // not found; those columns are then blank and the link can still be selected and excluded.
    // id_ordem_producao_lote and id_lote_abate have no grid column but are needed by the deletion.
    Q_LoteAbate = sessionQuery(this, "Q_LoteAbate", QStringList{
        s("select e.nome nome_fantasia, lp.descricao descricao_linha, la.numero_lote, l.id_lote_abate, la.sequencia,"),
        s("       l.id_ordem_producao_lote"),
        s("  from vardo_pcp.ordem_producao_lote l"),
        s("  left join vardo_pec.lote_abate la on la.id_lote_abate = l.id_lote_abate"),
        s("  left join vardo_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado"),
        s("  left join vardo_ven.entidade e on e.id_entidade = oc.id_entidade_proprietario"),
        s("  left join vardo_pcp.linha_producao lp on lp.id_linha_producao = l.id_linha_producao_abate"),
        s(" where l.id_ordem_producao = :id_ordem_producao order by l.id_ordem_producao_lote")});
    // id_ordem_producao_terminal is fetched for the deletion only; the grid shows just the alias.
    Q_Terminal = sessionQuery(this, "Q_Terminal", QStringList{
        s("select b.nome_alias nome_terminal, t.id_ordem_producao_terminal"),
        s("  from vardo_pcp.ordem_producao_terminal t"),
        s("  left join vardo_pcp.parametro_balanca b on b.id_parametro_balanca = t.id_parametro_balanca"),
        s(" where t.id_ordem_producao = :id_ordem_producao order by t.id_ordem_producao_terminal")});

    const layout::Controls pr(TBS_Procedencias);
    pr.make(grdProcedencias, "CXG_ProcedenciasDBTableView1")->setDataSet(Q_Procedencias);
    // The tick column must stay first: retranslateListas gives captions by position and leaves
    // this one blank. The checked and unchecked values 1 and 0 match what the query's case
    // expression returns.
    widgets::GridColumn* tick = grdProcedencias->addColumn(s("selecionado"), {}, 30);
    tick->kind = widgets::GridColumn::CheckBox;
    tick->checkedValue = 1;
    tick->uncheckedValue = 0;
    tick->alignment = Qt::AlignCenter;
    // ProcedenciaSelecionadoChange reads the new tick from the data set, not from the grid, so the
    // change has to reach the data set as soon as the box is clicked.
    tick->postOnChange = true;
    // The handler rethrows its failures after restoring the list, so it runs inside guarded, like
    // the button clicks below.
    tick->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int record) {
        guarded([this, record] { ProcedenciaSelecionadoChange(record); });
    };
    // Initials and description belong to the destination itself, not to the link, so the tick is
    // the only editable column.
    grdProcedencias->addColumn(s("sigla"), {}, 60)->readOnly = true;
    grdProcedencias->addColumn(s("descricao"), {}, 260)->readOnly = true;
    pr.make(B_SelecionarTodos, "B_SelecionarTodos");
    pr.make(B_DesmarcarTodos, "B_DesmarcarTodos");
    pr.make(B_Inverter, "B_Inverter");
    TBS_Procedencias->setLayout(layout::column(
        {grdProcedencias, layout::row({B_SelecionarTodos, B_DesmarcarTodos, B_Inverter, layout::stretch()})}));

    const layout::Controls l(tbsLoteAbate);
    l.label(lblLinhaAbate, "lblLinhaAbate");
    l.make(edtLinhaAbate, "edtLinhaAbate", layout::fixed(60));
    // The field holds a line key, not an amount: key 1200 must read as 1200, without decimals or a
    // separator.
    edtLinhaAbate->setDecimals(0);
    edtLinhaAbate->setThousandSeparator(false);
    l.search(btnLinhaAbate, "btnLinhaAbate");
    l.make(txtLinhaAbate, "txtLinhaAbate", layout::atLeast(160));
    l.make(btnAdicionarLoteAbate, "btnAdicionarLoteAbate");
    l.make(btnExcluiLoteAbate, "btnExcluiLoteAbate");
    l.make(grdLoteAbate, "grdLoteAbate")->setDataSet(Q_LoteAbate);
    grdLoteAbate->setReadOnly(true);
    // This order is matched by position in retranslateListas; a column added or moved here needs
    // its caption added or moved there.
    for (const char* f : {"descricao_linha", "numero_lote", "sequencia", "nome_fantasia"})
        grdLoteAbate->addColumn(QString::fromLatin1(f));
    grdLoteAbate->setColumnsFillWidth(true);
    tbsLoteAbate->setLayout(layout::column(
        {layout::row({lblLinhaAbate, edtLinhaAbate, btnLinhaAbate, txtLinhaAbate, layout::stretch(), btnAdicionarLoteAbate,
                      btnExcluiLoteAbate}),
         grdLoteAbate}));

    const layout::Controls t(tbsMaquinaTerminal);
    t.make(btnAdicionarTerminal, "btnAdicionarTerminal");
    t.make(btnExcluirTerminal, "btnExcluirTerminal");
    t.make(grdTerminal, "grdTerminal")->setDataSet(Q_Terminal);
    grdTerminal->setReadOnly(true);
    grdTerminal->addColumn(s("nome_terminal"));
    grdTerminal->setColumnsFillWidth(true);
    tbsMaquinaTerminal->setLayout(
        layout::column({layout::row({layout::stretch(), btnAdicionarTerminal, btnExcluirTerminal}), grdTerminal}));

    using Self = TF_ProgramacaoOrdemProducaoDetalheMateria;
    // Pairs each button with its member function so that every click goes through guarded. The
    // handler is captured by value because the table exists only while the loop runs.
    for (auto [b, handler] : std::initializer_list<std::pair<QPushButton*, void (Self::*)()>>{
             {btnLinhaAbate, &Self::btnLinhaAbateClick},
             {btnAdicionarLoteAbate, &Self::btnAdicionarLoteAbateClick},
             {btnExcluiLoteAbate, &Self::btnExcluiLoteAbateClick},
             {btnAdicionarTerminal, &Self::btnAdicionarTerminalClick},
             {btnExcluirTerminal, &Self::btnExcluirTerminalClick},
             {B_SelecionarTodos, &Self::B_SelecionarTodosClick},
             {B_DesmarcarTodos, &Self::B_DesmarcarTodosClick},
             {B_Inverter, &Self::B_InverterClick}})
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    edtLinhaAbate->OnExit = [this](QObject*) { edtLinhaAbateExit(); };
}

// Needs the columns and buttons made by buildListas, so it can run only after it. It can be
// repeated on a language change, as it only replaces texts.
void TF_ProgramacaoOrdemProducaoDetalheMateria::retranslateListas()
{
    pgLoteAbate->setTabText(pgLoteAbate->indexOf(tbsLoteAbate), tr("Lote Abate"));
    pgLoteAbate->setTabText(pgLoteAbate->indexOf(tbsMaquinaTerminal), tr("Maquina Terminal"));
    lblLinhaAbate->setText(tr("Linha Produção Abate"));
    // Filled only while empty, so the description of a line already looked up is not overwritten
    // when the texts are set again.
    if (txtLinhaAbate->text().isEmpty())
        txtLinhaAbate->setText(tr("<Todas>"));
    B_SelecionarTodos->setText(tr("Selecionar Todos"));
    B_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    B_Inverter->setText(tr("Inverter Seleção"));
    for (QPushButton* b : {btnAdicionarLoteAbate, btnAdicionarTerminal}) {
        b->setText(tr("Inclui"));
        b->setToolTip(tr("Inclui Matéria-Prima"));
    }
    for (QPushButton* b : {btnExcluiLoteAbate, btnExcluirTerminal}) {
        b->setText(tr("Exclui"));
        b->setToolTip(tr("Exclui Matéria-Prima"));
    }
    // The n-th caption goes to the n-th column, so each list must follow the addColumn order and
    // be no longer than it. For grdLoteAbate, index 2 is the field sequencia and receives
    // "Sequência".
    auto columns = [](widgets::DBGrid* grid, std::initializer_list<QString> captions) {
        int i = 0;
        for (const QString& c : captions)
            grid->column(i++)->caption = c;
        grid->refreshColumns();
    };
    columns(grdProcedencias, {QString(""), tr("Sigla"), tr("Descricao")});
    columns(grdLoteAbate, {tr("Linha de Produção Abate"), tr("Lote"), tr("Sequência"), tr("Pecuárista")});
    columns(grdTerminal, {tr("Terminal")});
}

// The three queries share the parameter name id_ordem_producao, so one loop serves them. With a
// null key the comparisons match nothing: lots and terminals come back empty, while the origins
// are still listed, all unticked.
void TF_ProgramacaoOrdemProducaoDetalheMateria::reabreListas()
{
    for (db::DataSet* lista : {Q_Procedencias, Q_LoteAbate, Q_Terminal})
        reabre(lista, {{s("id_ordem_producao"), campo("id_ordem_producao")}});
}

// The links refer to the raw material row: it is stored first and left in edit
// state. `comGrava` saves it as the form's save does; otherwise the row is
// posted and its cached updates applied.
void TF_ProgramacaoOrdemProducaoDetalheMateria::gravaAntesDaLista(bool comGrava)
{
    // A row that is not being edited has nothing to store, and returning here also keeps it from
    // being put into edit state by Altera below.
    if (!editando())
        return;
    if (comGrava) {
        Grava();
    } else {
        // The order matters: post closes the edit into the cache, applyUpdates writes the cache to
        // the database and commitUpdates then drops the pending changes. If applyUpdates throws,
        // commitUpdates is not reached and the changes are not taken as stored.
        materia().post();
        materia().applyUpdates();
        materia().commitUpdates();
    }
    Altera();
}

// ---- slaughter lots -----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnLinhaAbateClick()
{
    // Offers the same 'M' lines that edtLinhaAbateExit accepts, so the description of a chosen
    // line can be found there.
    const QVariant escolha = itemapoio::pesquisa(
        s("SELECT id_linha_producao \"Código\", descricao \"Descrição\" FROM vardo_pcp.linha_producao\n"
          " WHERE tipo_processo = 'M' ORDER BY id_linha_producao"),
        {}, itemapoio::opContendo, 2);
    if (escolha.isNull())
        return;
    // Setting the value from code does not make the user leave the field, so the exit handler is
    // called by hand to fill in the description.
    edtLinhaAbate->setValue(escolha.toDouble());
    edtLinhaAbateExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLinhaAbateExit()
{
    // The edit works with a double while the key is an integer, hence the cast. Zero stands for no
    // line chosen: the description is cleared and no query is run.
    const qlonglong linha = static_cast<qlonglong>(edtLinhaAbate->value());
    if (linha == 0) {
        txtLinhaAbate->clear();
        return;
    }
    const db::Result r = banco().exec(
        s("select descricao from vardo_pcp.linha_producao where id_linha_producao = :id and tipo_processo = 'M'"),
        {{s("id"), linha}});
    if (r.rowCount() > 0)
        txtLinhaAbate->setText(r.value(0, 0).toString());
}

// Lots are searched by slaughter line and slaughter date, so both are required. The checks come
// before the row is saved, so a refusal writes nothing.
void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarLoteAbateClick()
{
    const qlonglong linha = static_cast<qlonglong>(edtLinhaAbate->value());
    if (linha == 0)
        recusa(Icon::Warning, tr("É Necessário Informar a Linha de Abate para Selecionar os Lotes"), edtLinhaAbate);
    if (semData(campo("data_abate")))
        recusa(Icon::Warning, tr("É Necessário Informar a Data de Abate para Selecionar os Lotes"), AdrockDBDateTimeEdit4);
    // Saves before the search window opens, so the row stays saved even if the user then cancels
    // the choice.
    gravaAntesDaLista(true);
    TF_PesquisaMultiplaSelecao5 pesquisa;
    // The date comparison drops the time of la.data, so a lot stamped 14:30 still matches its day.
    // The result has no value or an empty list when nothing was chosen, and both cases end the
    // method without opening a transaction.
    const std::optional<QStringList> lotes = pesquisa.Open(
        s("SELECT la.id_lote_abate \"Código\", la.numero_lote \"Número Lote\", la.sequencia \"Sequência\"\n"
          "  FROM vardo_pec.lote_abate la\n"
          "  JOIN vardo_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
          " WHERE oc.id_linha_producao = :id_linha_producao AND la.data::date = cast(:data_abate as date)\n"
          " ORDER BY la.data DESC, la.id_lote_abate DESC"),
        {{s("id_linha_producao"), linha}, {s("data_abate"), campo("data_abate").toDate()}}, 1, {},
        pgWordSearchMultiplaSelecao, itemapoio::opContendo, 2);
    if (!lotes || lotes->isEmpty())
        return;
    // Read after the save, so the links get the key of the stored row.
    const QVariant id = campo("id_ordem_producao");
    {
        db::Transaction transaction(banco());
        itemapoio::travaMateriaPrima(id);
        // The existence test compares row and lot but not the line, so a lot already linked under
        // another line is not added again. Choosing lots 10, 11 and 12 with 11 already linked
        // inserts two rows; the statement for 11 inserts nothing.
        for (const QString& lote : *lotes)
            banco().exec(s("insert into vardo_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao,"
                           "       id_linha_producao_abate, id_lote_abate)"
                           " select nextval('vardo_pcp.sq_ordem_producao_lote'), :id_ordem_producao, :id_linha, :id_lote"
                           "  where not exists (select 1 from vardo_pcp.ordem_producao_lote"
                           "                     where id_ordem_producao = :id_ordem_producao and id_lote_abate = :id_lote)"),
                         {{s("id_ordem_producao"), id}, {s("id_linha"), linha}, {s("id_lote"), lote.toLongLong()}});
        transaction.commit();
    }
    // Reopened once the transaction block has ended, so the grid shows the committed links.
    reabre(Q_LoteAbate, {{s("id_ordem_producao"), id}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluiLoteAbateClick()
{
    // The tests run left to right, so the user is asked for confirmation only when there is a
    // current lot to exclude.
    if (!Q_LoteAbate->active() || Q_LoteAbate->isEmpty() || !confirmaExclusao())
        return;
    // Looks for an entry lot that uses this slaughter lot under the row's own id_tabela_pcp; use
    // under another one does not block the deletion. One hit is enough, hence the limit.
    const db::Result etiquetas = banco().exec(
        s("select 1 from vardo_pcp.lote_entrada_lote_abate lla"
          "  join vardo_pcp.lote_entrada le on le.id_lote_entrada = lla.id_lote_entrada"
          " where lla.id_lote_abate = :id_lote_abate and le.id_tabela_pcp = :id_tabela_pcp limit 1"),
        {{s("id_lote_abate"), Q_LoteAbate->value(s("id_lote_abate"))}, {s("id_tabela_pcp"), campo("id_tabela_pcp")}});
    if (etiquetas.rowCount() > 0)
        recusa(Icon::Warning, tr("Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!"));
    // Deletes by the link's key, so the slaughter lot itself and its links to other raw material
    // rows remain.
    banco().exec(s("delete from vardo_pcp.ordem_producao_lote where id_ordem_producao_lote = :id"),
                 {{s("id"), Q_LoteAbate->value(s("id_ordem_producao_lote"))}});
    reabre(Q_LoteAbate, {{s("id_ordem_producao"), campo("id_ordem_producao")}});
}

// ---- deboning terminals -------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarTerminalClick()
{
    // Unlike the lots, terminals depend on no line or date, so there is nothing to check before
    // saving.
    gravaAntesDaLista(true);
    TF_PesquisaMultiplaSelecao5 pesquisa;
    // Only scales flagged for deboning terminal use are offered. The chosen codes come back as
    // text and are converted to numbers for the insert.
    const std::optional<QStringList> terminais = pesquisa.Open(
        s("SELECT id_parametro_balanca \"Código\", nome_alias \"Terminal\"\n"
          "  FROM vardo_pcp.parametro_balanca WHERE utiliza_terminal_desossa = 1"),
        1, {}, pgWordSearchMultiplaSelecao, itemapoio::opContendo, 2);
    if (!terminais || terminais->isEmpty())
        return;
    const QVariant id = campo("id_ordem_producao");
    {
        // All chosen terminals are added or none: an exception in any insert skips the commit.
        // Choosing 3 and 5 when 3 is already linked adds only 5.
        db::Transaction transaction(banco());
        itemapoio::travaMateriaPrima(id);
        for (const QString& terminal : *terminais)
            banco().exec(s("insert into vardo_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao,"
                           "       id_parametro_balanca)"
                           " select nextval('vardo_pcp.sq_ordem_producao_terminal'), :id_ordem_producao, :id_terminal"
                           "  where not exists (select 1 from vardo_pcp.ordem_producao_terminal"
                           "                     where id_ordem_producao = :id_ordem_producao"
                           "                       and id_parametro_balanca = :id_terminal)"),
                         {{s("id_ordem_producao"), id}, {s("id_terminal"), terminal.toLongLong()}});
        transaction.commit();
    }
    reabre(Q_Terminal, {{s("id_ordem_producao"), id}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluirTerminalClick()
{
    if (!Q_Terminal->active() || Q_Terminal->isEmpty() || !confirmaExclusao())
        return;
    // Removes only the link; the scale's own record in parametro_balanca is untouched.
    banco().exec(s("delete from vardo_pcp.ordem_producao_terminal where id_ordem_producao_terminal = :id"),
                 {{s("id"), Q_Terminal->value(s("id_ordem_producao_terminal"))}});
    reabre(Q_Terminal, {{s("id_ordem_producao"), campo("id_ordem_producao")}});
}

// ---- permitted origins --------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::ProcedenciaSelecionadoChange(int record)
{
    // Read outside the try block because the catch block needs it to reopen the list.
    const QVariant id = campo("id_ordem_producao");
    try {
        // Stores the row without running the form's full save on every tick. It sits inside the
        // try so that a row that cannot be stored also reverts the tick.
        gravaAntesDaLista(false);
        // Values are read from the current record, so the data set is first placed on the record
        // whose tick changed.
        Q_Procedencias->moveTo(record);
        const QVariant destino = Q_Procedencias->value(s("id_destino_abate"));
        const bool marcado = Q_Procedencias->value(s("selecionado")).toInt() == 1;
        // Zero is also what the list query returns for an unlinked origin, so an unticked record
        // looks the same as after a reload.
        QVariant chave = 0;
        if (marcado)
            chave = ligaProcedencia(id, destino);
        else
            desligaProcedencia(id, destino);
        // Brings the record in line with the database without rerunning the query: the key
        // becomes, say, 41 after a tick and 0 after an untick. commitUpdates then clears the
        // pending tick, which has already been written by the statements above.
        Q_Procedencias->setStoredValue(s("id_ordem_producao_procedencia"), chave);
        Q_Procedencias->commitUpdates();
    } catch (...) {
        // The grid shows what is stored, not the refused tick.
        reabre(Q_Procedencias, {{s("id_ordem_producao"), id}});
        throw;
    }
}

// Works on the difference between the stored ticks and the target, so only origins that must
// change are written.
void TF_ProgramacaoOrdemProducaoDetalheMateria::marcaProcedencias(int alvo)
{
    gravaAntesDaLista(false);
    const QVariant id = campo("id_ordem_producao");
    // Reloaded first because the decisions below depend on the current ticks; inverting from an
    // outdated list would link or unlink the wrong origins.
    reabre(Q_Procedencias, {{s("id_ordem_producao"), id}});
    const int selecionado = Q_Procedencias->fieldIndex(s("selecionado"));
    const int destino = Q_Procedencias->fieldIndex(s("id_destino_abate"));
    {
        db::Transaction transaction(banco());
        itemapoio::travaMateriaPrima(id);
        for (int row = 0; row < Q_Procedencias->recordCount(); ++row) {
            const bool marcado = Q_Procedencias->valueAt(row, selecionado).toInt() == 1;
            // A negative target flips the tick, otherwise the target is the same for every row:
            // with -1 a ticked origin becomes unticked, with 1 it stays ticked, with 0 it becomes
            // unticked.
            const bool marca = alvo < 0 ? !marcado : alvo == 1;
            // With five origins of which three are ticked, selecting all makes two inserts,
            // clearing makes three deletes and inverting makes two inserts and three deletes.
            if (marca == marcado)
                continue;
            if (marca)
                ligaProcedencia(id, Q_Procedencias->valueAt(row, destino));
            else
                desligaProcedencia(id, Q_Procedencias->valueAt(row, destino));
        }
        transaction.commit();
    }
    // The loop writes to the database only and ignores the keys returned by ligaProcedencia, so
    // the list is read again to show the new ticks and keys.
    reabre(Q_Procedencias, {{s("id_ordem_producao"), id}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_SelecionarTodosClick() { marcaProcedencias(1); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_DesmarcarTodosClick() { marcaProcedencias(0); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_InverterClick() { marcaProcedencias(-1); }
