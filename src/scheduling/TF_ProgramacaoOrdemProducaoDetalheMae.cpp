/*
 * Edits a mother production order: a header bound to MainTable, and tabs that list the linked
 * programmings and what they need and produce. The constructor creates the queries, header and
 * tabs, but nothing is read until FormShow calls atualizaRelacionadas. That method is the hub: it
 * reloads the links, locks or frees the header fields according to whether links exist, and then
 * reloads the other grids. Adding or removing a programming goes back through it, whether the
 * change was accepted or refused. A header being edited is stored before a programming is linked,
 * because vinculaOp works from the stored mother order.
 */
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheMae.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "order_detail/DetalheSql.h"
#include "scheduling/ProgramacaoMaeSql.h"
#include "schema/ProgramacaoTravada.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/TeclaPesquisa.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// Passed by both searches, for programmings and for families, so that they use the same operator.
constexpr int kOperadorContendo = 3;

// Fills the member pointer and adds the columns in the order of the list. That order matters
// beyond appearance: captions() assigns texts by position, and buildTabs hides or totals some
// columns by index.
widgets::DBGrid* listGrid(const layout::Controls& on, widgets::DBGrid*& member, const char* name, db::DataSet* ds,
                          std::initializer_list<const char*> fields)
{
    on.make(member, name);
    member->setDataSet(ds);
    member->setReadOnly(true);
    member->setColumnsFillWidth(true);
    for (const char* f : fields)
        member->addColumn(QString::fromLatin1(f));
    return member;
}

// Each name must already be a column of the grid, since the lookup result is dereferenced; call it
// after the columns are added.
void ticks(widgets::DBGrid* grid, std::initializer_list<const char*> fields)
{
    for (const char* f : fields)
        grid->columnByField(QString::fromLatin1(f))->kind = widgets::GridColumn::CheckBox;
}

// Matches texts to columns by position and stops at the shorter of the two, so a mismatch raises
// no error. A column inserted third in a grid needs its text inserted third in retranslate, or
// each later heading moves to the wrong column.
void captions(widgets::DBGrid* grid, const QStringList& texts)
{
    for (int i = 0; i < texts.size() && i < grid->columnCount(); ++i)
        grid->column(i)->caption = texts[i];
    grid->refreshColumns();
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalheMae::TF_ProgramacaoOrdemProducaoDetalheMae(SchedulingContext& scheduling,
                                                                             db::DataSet* tabelaMae, QWidget* parent)
    : TF_DetailGrid5(parent), scheduling_(scheduling)
{
    setObjectName(s("F_ProgramacaoOrdemProducaoDetalheMae"));
    // Set before buildHeader, which binds the header fields to this dataset. The caller supplies
    // it; the other datasets are created here.
    MainTable = tabelaMae;
    Q_OpRelacionadas = sessionQuery(this, "Q_OpRelacionadas", ProgramacaoMaeSql::opRelacionadas());
    Q_MateriaPrima = sessionQuery(this, "Q_MateriaPrima", ProgramacaoMaeSql::materiaPrima());
    Q_EscalaAbate = sessionQuery(this, "Q_EscalaAbate", DetalheSql::escalaAbate());
    Q_Sobras = sessionQuery(this, "Q_Sobras", ProgramacaoMaeSql::materiaPrima());
    Q_ItensOP = sessionQuery(this, "Q_ItensOP", ProgramacaoMaeSql::itensOp());
    Q_Insumos = sessionQuery(this, "Q_Insumos", ProgramacaoMaeSql::insumos());
    // Q_MateriaPrima and Q_Sobras run the same SQL, and this parameter is what tells them apart.
    // It is set once here; atualizaGrids changes just the mother key, so dropping these lines
    // would leave both queries without their selector.
    Q_MateriaPrima->setParam(s("sobra"), 0);
    Q_Sobras->setParam(s("sobra"), 1);
    Q_MateriaPrima->AfterOpen = [](db::DataSet& q) {
        q.setDisplayFormat(s("quantidade"), s(",0"));
        q.setDisplayFormat(s("quantidade_consumida"), s(",0"));
    };
    Q_Sobras->AfterOpen = [](db::DataSet& q) { q.setDisplayFormat(s("quantidade"), s(",0")); };
    Q_ItensOP->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"quantidade_produzir", "quantidade_produzida", "saldo_contrato", "total_alocado"})
            q.setDisplayFormat(s(f), s(",0.000"));
    };
    Q_Insumos->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"consumo_previsto", "consumo_teorico", "consumo_real"})
            q.setDisplayFormat(s(f), s(",0.00000"));
    };

    // The order counts: FirstTabField needs edtDescricao from buildHeader, and retranslate
    // dereferences labels, tabs, columns and bands made by both builders.
    buildHeader();
    buildTabs();
    FirstTabField = edtDescricao;
    resize(1000, 640);
    retranslate();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::buildHeader()
{
    const layout::Controls on(this, MainTable);
    on.make(Panel1, "Panel1");
    const layout::Controls h = on.on(Panel1);
    h.bound(txtOpMae, "txtOpMae", "id_tabela_pcp_mae", layout::atLeast(80));
    h.bound(txtDataCriacao, "txtDataCriacao", "data_criacao", layout::atLeast(120));
    h.bound(txtUsuarioCriacao, "txtUsuarioCriacao", "usuario_criacao", layout::atLeast(120));
    h.bound(edtFamilia, "edtFamilia", "codigo_familia", layout::fixed(80));
    h.search(b_familia, "b_familia");
    h.bound(txtFamilia, "txtFamilia", "descricao_familia");
    h.bound(edtDescricao, "edtDescricao", "descricao");
    widgets::maiusculas(edtDescricao);
    h.bound(edtDataProgramacao, "edtDataProgramacao", "data_programacao", layout::fixed(120));
    h.bound(edtLinha, "edtLinha", "id_linha_producao", layout::fixed(80));
    h.search(b_linha, "b_linha");
    h.bound(txtLinha, "txtLinha", "descricao_linha");
    // The closing user is read from the programming dataset of the scheduling context, while the
    // fields above are bound to MainTable.
    h.reading(&scheduling_.programacao()).bound(dbtUserFechamento, "dbtUserFechamento", "usuario_fechamento");
    // The line is display only on this form. habilitaCampos, which frees the family and the date
    // again, leaves these two controls alone.
    edtLinha->setEnabled(false);
    b_linha->setEnabled(false);

    auto* grid = new QGridLayout(Panel1);
    layout::gridRow(grid, 0, {h.label("lblOpMae"), layout::row({txtOpMae, h.label("lblDataCriacao"), txtDataCriacao,
                                                                h.label("lblUsuarioCriacao"), txtUsuarioCriacao,
                                                                h.label("lblUserFechamento"), dbtUserFechamento,
                                                                layout::stretch()}, 6)});
    layout::gridRow(grid, 1, {h.label("lblLinha"), layout::row({edtLinha, b_linha, layout::stretching(txtLinha)}, 4)});
    layout::gridRow(grid, 2, {h.label("lblFamilia"), layout::row({edtFamilia, b_familia, layout::stretching(txtFamilia)}, 4)});
    layout::gridRow(grid, 3, {h.label("lblDescricao"), edtDescricao});
    layout::gridRow(grid, 4, {h.label("lblDataProgramacao"), layout::row({edtDataProgramacao, layout::stretch()})});
    grid->setColumnStretch(1, 1);
    clientLayout()->addWidget(Panel1);

    // Leaving the field and picking from the search end in the same edtFamiliaExit, so a typed
    // code and a chosen one are checked alike.
    edtFamilia->OnExit = [this](QObject*) { edtFamiliaExit(); };
    connect(b_familia, &QPushButton::clicked, this, [this] { guarded([this] { b_familiaClick(); }); });
    widgets::ligaTeclaPesquisa(edtFamilia, b_familia);
}

void TF_ProgramacaoOrdemProducaoDetalheMae::buildTabs()
{
    using layout::Controls;
    Controls(this).make(PageControl1, "PageControl1");

    const Controls ops(Controls::page(PageControl1, tabOps, "tabOps"));
    ops.button(btnAddOP, "btnAddOP", Glyph::New);
    ops.button(btnExcluiOP, "btnExcluiOP", Glyph::Delete);
    listGrid(ops, grdOP, "grdOP", Q_OpRelacionadas, {"id_tabela_pcp", "descricao", "data_programacao", "descricao_familia"});
    // Counts the linked programmings in the footer, under the OP number.
    grdOP->column(0)->footer.kind = widgets::GridSummary::Count;
    grdOP->setFooterVisible(true);
    tabOps->setLayout(layout::column({layout::row({btnAddOP, btnExcluiOP, layout::stretch()}, 2), grdOP}));
    layout::onClick(this, btnAddOP, &TF_ProgramacaoOrdemProducaoDetalheMae::btnAddOPClick);
    layout::onClick(this, btnExcluiOP, &TF_ProgramacaoOrdemProducaoDetalheMae::btnExcluiOPClick);

    const Controls materia(Controls::page(PageControl1, tabMateriaPrima, "tabMateriaPrima"));
    listGrid(materia, grdMateriaPrima, "grdMateriaPrima", Q_MateriaPrima,
             {"descricao_processo", "codigo_produto", "descricao_produto", "quantidade", "quantidade_consumida",
              "codigo_unidade_medida", "ignora_pesagem_conferencia", "ignora_leitura_etiqueta", "descricao_lote",
              "descricao_procedencia", "data_abate", "placa", "observacao_reduzida", "id_recepcao_produto",
              "nome_fornecedor", "pecuarista_grid"});
    tabMateriaPrima->setLayout(layout::column({grdMateriaPrima}));

    const Controls escala(Controls::page(PageControl1, tabEscala, "tabEscala"));
    listGrid(escala, grdEscala, "grdEscala", Q_EscalaAbate,
             {"sequencia", "numero_lote", "curral", "ordem_compra", "pecuarista", "observacao", "especie", "quantidade",
              "rastreado", "destino", "previsao_inicio"});
    // Totals the quantity column; found by field name, so it does not depend on the column
    // position.
    grdEscala->columnByField(s("quantidade"))->footer.kind = widgets::GridSummary::Sum;
    grdEscala->setFooterVisible(true);
    tabEscala->setLayout(layout::column({grdEscala}));

    const Controls sobras(Controls::page(PageControl1, tabSobras, "tabSobras"));
    listGrid(sobras, grdSobras, "grdSobras", Q_Sobras,
             {"descricao_processo", "codigo_produto", "descricao_produto", "quantidade", "codigo_unidade_medida",
              "ignora_pesagem_conferencia", "ignora_leitura_etiqueta", "descricao_lote", "descricao_procedencia",
              "data_abate", "placa", "observacao_reduzida", "id_recepcao_produto", "nome_fornecedor", "pecuarista_grid"});
    tabSobras->setLayout(layout::column({grdSobras}));
    // The process column is hidden but must stay in both grids, as habilitaCampos groups by it
    // when the order has production stages. Being column 0, it has to remain first in the two
    // field lists.
    for (widgets::DBGrid* g : {grdMateriaPrima, grdSobras}) {
        ticks(g, {"ignora_pesagem_conferencia", "ignora_leitura_etiqueta"});
        g->column(0)->visible = false;
    }

    const Controls itens(Controls::page(PageControl1, tabItensProduzir, "tabItensProduzir"));
    itens.make(grdItensOP, "grdItensOP");
    grdItensOP->setDataSet(Q_ItensOP);
    grdItensOP->setReadOnly(true);
    grdItensOP->setMultiSelect(true);
    // Bands are created in a fixed order because retranslate addresses two of them by number: band
    // 1 gets the sales order caption and band 3 the shift caption. A band inserted before them
    // would shift those captions.
    const int produto = grdItensOP->addBand(QString());
    const int ordem = grdItensOP->addBand(QString());
    const int quantidade = grdItensOP->addBand(QString());
    const int turno = grdItensOP->addBand(QString());
    // Adds a column and places it in a band. The call order is also the caption order used by
    // retranslate: five product columns, three for the sales order, two quantities and four shifts
    // match its fourteen texts.
    auto coluna = [this](const char* field, int band, int width) {
        grdItensOP->addColumn(QString::fromLatin1(field), {}, width)->band = band;
    };
    coluna("descricao_processo", produto, 120);
    coluna("codigo_produto", produto, 70);
    coluna("nome_produto", produto, 240);
    coluna("unidade_medida", produto, 40);
    coluna("sif", produto, 50);
    coluna("id_ordem_venda", ordem, 80);
    coluna("total_alocado", ordem, 90);
    coluna("saldo_contrato", ordem, 90);
    coluna("quantidade_produzir", quantidade, 90);
    coluna("quantidade_produzida", quantidade, 90);
    for (const char* f : {"turno1", "turno2", "turno3", "turno4"})
        coluna(f, turno, 34);
    // Hidden for the same reason as in the material grids: it is there as the grouping field.
    grdItensOP->column(0)->visible = false;
    ticks(grdItensOP, {"turno1", "turno2", "turno3", "turno4"});
    tabItensProduzir->setLayout(layout::column({grdItensOP}));

    const Controls insumos(Controls::page(PageControl1, tabOutrosInsumos, "tabOutrosInsumos"));
    listGrid(insumos, grdInsumos, "grdInsumos", Q_Insumos,
             {"descricao_processo", "descricao_produto", "descricao_material", "codigo_unidade_medida", "especie",
              "descartar", "requisicao", "consumo_previsto", "consumo_teorico", "consumo_real"});
    // Process and product are the two grouping levels set in habilitaCampos, so they are hidden as
    // ordinary columns.
    grdInsumos->column(0)->visible = false;
    grdInsumos->column(1)->visible = false;
    grdInsumos->columnByField(s("descricao_material"))->sortOrder = Qt::AscendingOrder;
    ticks(grdInsumos, {"descartar", "requisicao"});
    tabOutrosInsumos->setLayout(layout::column({grdInsumos}));

    clientLayout()->addWidget(PageControl1, 1);
}

// Also false when there is no MainTable, so callers can use it as their single guard before
// writing to the header.
bool TF_ProgramacaoOrdemProducaoDetalheMae::editando() const { return MainTable && MainTable->isEditing(); }

void TF_ProgramacaoOrdemProducaoDetalheMae::FormShow()
{
    TF_DetailGrid5::FormShow();
    PageControl1->setCurrentIndex(0);
    atualizaRelacionadas();
}

// Reloads everything that depends on the links. habilitaCampos must run before atualizaGrids,
// because it decides whether the slaughter schedule tab is visible and atualizaGrids opens
// Q_EscalaAbate on that basis. With one linked programming the list is not empty, so the family
// and date are locked; once the last is removed they are enabled again.
void TF_ProgramacaoOrdemProducaoDetalheMae::atualizaRelacionadas()
{
    Q_OpRelacionadas->close();
    Q_OpRelacionadas->setParam(s("id_tabela_pcp_mae"), MainTable->value(s("id_tabela_pcp_mae")));
    Q_OpRelacionadas->open();
    habilitaCampos(Q_OpRelacionadas->isEmpty());
    atualizaGrids();
}

// Family and date are editable just while nothing is linked, since vinculaOp uses the mother's
// family and date when it links a programming. The rest of the method does not depend on
// pHabilita: it sets tabs and grouping from the current MainTable row.
void TF_ProgramacaoOrdemProducaoDetalheMae::habilitaCampos(bool pHabilita)
{
    for (QWidget* w : {static_cast<QWidget*>(edtFamilia), static_cast<QWidget*>(b_familia),
                       static_cast<QWidget*>(edtDataProgramacao)})
        w->setEnabled(pHabilita);
    widgets::setFieldColour(edtFamilia, pHabilita ? widgets::FieldColour::Window : widgets::FieldColour::Menu);

    // The two tabs exclude each other: process type "M" shows the slaughter schedule and hides the
    // raw material, and any other value does the reverse.
    const bool abate = MainTable->asString(s("tipo_processo")) == QLatin1String("M");
    PageControl1->setTabVisible(PageControl1->indexOf(tabMateriaPrima), !abate);
    PageControl1->setTabVisible(PageControl1->indexOf(tabEscala), abate);

    const bool etapas = MainTable->value(s("possui_etapas_producao")).toInt() == 1;
    // With the stage flag at 1, the three grids are grouped by process and the user gets the group
    // panel. With any other value, the empty list removes the grouping, which matters when the
    // form is shown again for a different order.
    for (widgets::DBGrid* g : {grdItensOP, grdSobras, grdMateriaPrima}) {
        g->setGroupPanelVisible(etapas);
        g->groupBy(etapas ? QStringList{s("descricao_processo")} : QStringList{});
    }
    // The inputs always keep their process grouping (hidden without stages).
    grdInsumos->groupBy({s("descricao_processo"), s("descricao_produto")});
    for (widgets::DBGrid* g : {grdItensOP, grdSobras, grdMateriaPrima, grdInsumos})
        g->expandAll();
}

// Each query is closed, given the current mother key and reopened, so the grids follow the
// MainTable row.
void TF_ProgramacaoOrdemProducaoDetalheMae::atualizaGrids()
{
    const QVariant chave = MainTable->value(s("id_tabela_pcp_mae"));
    // Set outside the loop because Q_ItensOP alone takes it. vTipo is read at each refresh, so a
    // value assigned after construction still takes effect.
    Q_ItensOP->setParam(s("tipo_ordem"), vTipo);
    for (db::DataSet* q : {Q_MateriaPrima, Q_Sobras, Q_ItensOP, Q_Insumos}) {
        q->close();
        q->setParam(s("id_tabela_pcp_mae"), chave);
        q->open();
    }
    // Closed even when its tab is hidden, so rows from an earlier order do not linger. It is
    // reopened by date, company and family instead of the mother key.
    Q_EscalaAbate->close();
    if (PageControl1->isTabVisible(PageControl1->indexOf(tabEscala))) {
        Q_EscalaAbate->setParam(s("data_abate"), MainTable->value(s("data_programacao")));
        Q_EscalaAbate->setParam(s("codigo_empresa"), MainTable->value(s("codigo_empresa")));
        Q_EscalaAbate->setParam(s("id_familia"), MainTable->value(s("id_familia")));
        Q_EscalaAbate->open();
    }
    // Reopening brings new rows, so the groups are expanded again after the loads.
    for (widgets::DBGrid* g : {grdSobras, grdItensOP, grdMateriaPrima, grdInsumos})
        g->expandAll();
}

// Stores the header and leaves it in edit mode. When MainTable is not being edited there is
// nothing to store and it returns at once. Post, update and commit share one transaction, so a
// failure in any of them reaches the catch block.
void TF_ProgramacaoOrdemProducaoDetalheMae::gravaCabecalho()
{
    if (!editando())
        return;
    try {
        db::Transaction transaction(*MainTable->database());
        MainTable->post();
        if (MainTable->updatesPending())
            MainTable->applyUpdates();
        transaction.commit();
    } catch (...) {
        // The post may already have ended the edit when the failure came; edit mode is restored so
        // the user can correct the header. The rethrow keeps the caller from linking to an order
        // that was not stored.
        if (!editando())
            MainTable->edit();
        throw;
    }
    // Placed after the database commit, so a failed commit skips it and goes through the catch
    // block instead.
    MainTable->commitUpdates();
    MainTable->edit();
}

// Links a programming chosen by the user. The date and family are required because both the search
// and the link use them; a missing one shows a message and aborts before anything is stored or
// searched.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnAddOPClick()
{
    ExecutaOnExit();
    if (MainTable->isNull(s("data_programacao"))) {
        Dialogs::information(tr("É necessário informar a data de programação!"));
        throw Abort{};
    }
    if (MainTable->isNull(s("id_familia"))) {
        Dialogs::information(tr("É necessário informar a Família!"));
        throw Abort{};
    }
    // Programmings refer to the stored mother order: a header that cannot be stored links nothing.
    gravaCabecalho();

    QVariant escolhida;
    // The search receives the same four values that vinculaOp later passes when linking: date,
    // family, company and line. Here they come from the screen's dataset, there from the stored
    // row.
    F_PesquisaGlobal5->Open(ProgramacaoMaeSql::pesquisaOp(),
                            {{s("data_programacao"), MainTable->value(s("data_programacao"))},
                             {s("id_familia"), MainTable->value(s("id_familia"))},
                             {s("codigo_empresa"), MainTable->value(s("codigo_empresa"))},
                             {s("id_linha_producao"), MainTable->value(s("id_linha_producao"))}},
                            1, escolhida, {}, pgWordSearch, kOperadorContendo, 2);
    QString recusa;
    if (!escolhida.isNull()) {
        try {
            vinculaOp(escolhida.toLongLong());
        } catch (const schema::OperacaoRecusada& e) {
            // Kept until after the refresh, so that the grids already show the current state when
            // the message appears. A cancelled search leaves escolhida null and goes straight to
            // the refresh.
            recusa = e.message();
        }
    }
    atualizaRelacionadas();
    if (!recusa.isEmpty())
        Dialogs::information(recusa);
}

// Links one programming to the mother order inside a single transaction. It reads the stored
// mother row, then runs the update through operaProgramacao and commits last, so a refusal thrown
// at either step leaves before the commit. btnAddOPClick catches OperacaoRecusada and shows its
// text.
void TF_ProgramacaoOrdemProducaoDetalheMae::vinculaOp(qlonglong idTabelaPcp)
{
    db::Database& base = *MainTable->database();
    const db::Params chave{{s("id_tabela_pcp_mae"), MainTable->value(s("id_tabela_pcp_mae"))}};
    const QString recusa =
        tr("A OP %1 não pode ser incluída: foi alterada ou já pertence a outra OP Mãe.").arg(idTabelaPcp);
    db::Transaction transaction(base);
    // The mother order as stored decides what the programming must match.
    const db::Result mae = base.exec(ProgramacaoMaeSql::travaMae(), chave);
    // No row means the mother order is no longer stored under this key, so there is nothing to
    // link to.
    if (mae.rowCount() == 0)
        throw schema::OperacaoRecusada(schema::registroAlterado());
    schema::operaProgramacao(base, idTabelaPcp, {}, [&](schema::ProgramacaoTravada& op) {
        // Starts from a copy of the mother key and adds the four values, giving five parameters.
        // They come from the row just read, not from MainTable, which may differ if someone else
        // changed the order.
        db::Params p = chave;
        for (const char* c : {"id_linha_producao", "codigo_empresa", "id_familia", "data_programacao"})
            p.set(s(c), mae.value(0, s(c)));
        op.atualiza(ProgramacaoMaeSql::vinculaOp(), p, recusa);
    });
    transaction.commit();
}

// Releases the selected programming from the mother order, and does nothing when the list is
// closed or empty. Declining the question changes nothing but still refreshes the grids.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnExcluiOPClick()
{
    if (!Q_OpRelacionadas->active() || Q_OpRelacionadas->isEmpty())
        return;
    QString recusa;
    if (Dialogs::confirm(tr("Deseja excluir o registro selecionado?"))) {
        try {
            // The programming number is taken from the current row here, before
            // atualizaRelacionadas closes the query and the selection is lost.
            schema::operaProgramacao(*MainTable->database(), Q_OpRelacionadas->value(s("id_tabela_pcp")).toLongLong(), {},
                                     [this](schema::ProgramacaoTravada& op) {
                                         op.atualiza(ProgramacaoMaeSql::liberaOp(),
                                                     {{s("id_tabela_pcp_mae"), MainTable->value(s("id_tabela_pcp_mae"))}});
                                     });
        } catch (const schema::OperacaoRecusada& e) {
            recusa = e.message();
        }
    }
    atualizaRelacionadas();
    if (!recusa.isEmpty())
        Dialogs::information(recusa);
}

// Keeps description and id_familia in step with the typed family code. This matters because
// btnAddOPClick and the queries rely on id_familia, not on the code. Without edit mode it returns
// untouched, so merely leaving the field does not alter the record.
void TF_ProgramacaoOrdemProducaoDetalheMae::edtFamiliaExit()
{
    if (!editando())
        return;
    db::DataSet* t = MainTable;
    // A code of 0 counts as no family: description and id are cleared without a warning, and
    // btnAddOPClick will then ask for a family.
    if (t->asFloat(s("codigo_familia")) == 0) {
        t->setValue(s("descricao_familia"), QVariant());
        t->setValue(s("id_familia"), QVariant());
        return;
    }
    // The process type is part of the lookup, so a code that exists just for another type is
    // reported as not registered.
    const db::Result r = t->database()->exec(
        ProgramacaoMaeSql::familia(),
        {{s("codigo_familia"), t->value(s("codigo_familia"))}, {s("tipo_processo"), t->asString(s("tipo_processo"))}});
    if (r.rowCount() == 0) {
        Dialogs::warning(tr("Atenção! Família de rendimento não cadastrada no Sistema!"));
        // All three fields are cleared before aborting; otherwise the id of the previous family
        // would stay beside a rejected code.
        for (const char* f : {"descricao_familia", "id_familia", "codigo_familia"})
            t->setValue(s(f), QVariant());
        throw Abort{};
    }
    t->setValue(s("descricao_familia"), r.value(0, s("descricao")));
    t->setValue(s("id_familia"), r.value(0, s("id_familia")));
}

// Lets the user pick a family and then treats the choice as if it had been typed. A cancelled
// search returns before edit mode is entered, so the record stays as it was.
void TF_ProgramacaoOrdemProducaoDetalheMae::b_familiaClick()
{
    edtFamilia->setFocus();
    QVariant escolhida;
    F_PesquisaGlobal5->Open(ProgramacaoMaeSql::pesquisaFamilia(),
                            {{s("tipo_processo"), MainTable->asString(s("tipo_processo"))}}, 1, escolhida, {},
                            pgWordSearch, kOperadorContendo, 2);
    if (escolhida.isNull())
        return;
    // Needed before setValue, and also because edtFamiliaExit returns at once when the table is
    // not being edited, which would leave the old description and id.
    if (!editando())
        MainTable->edit();
    MainTable->setValue(s("codigo_familia"), escolhida);
    edtFamilia->reset();
    // Called directly so that description and id are filled now, without waiting for the user to
    // leave the field.
    edtFamiliaExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_DetailGrid5::changeEvent(event);
}

// Sets every visible text of the form, at construction and on each language change, so it must be
// safe to repeat.
void TF_ProgramacaoOrdemProducaoDetalheMae::retranslate()
{
    setWindowTitle(tr("Ordem de Produção Mãe"));
    // Labels are found by object name and dereferenced unchecked, so these names must match the
    // ones given in buildHeader.
    auto label = [this](const char* name, const QString& text) { findChild<QLabel*>(s(name))->setText(text); };
    label("lblOpMae", tr("OP Mãe"));
    label("lblDataCriacao", tr("Data Criação"));
    label("lblUsuarioCriacao", tr("Usuário Criação"));
    label("lblUserFechamento", tr("Usuário Fechamento"));
    label("lblLinha", tr("Linha"));
    label("lblFamilia", tr("Família"));
    label("lblDescricao", tr("Descrição"));
    label("lblDataProgramacao", tr("Programação"));
    // Looks the index up from the page, so reordering the tabs does not misplace their texts.
    auto tab = [this](QWidget* page, const QString& text) { PageControl1->setTabText(PageControl1->indexOf(page), text); };
    tab(tabOps, tr("OPs Relacionadas"));
    tab(tabMateriaPrima, tr("Matéria-Prima"));
    tab(tabEscala, tr("Escala de Abate"));
    tab(tabSobras, tr("Sobras"));
    tab(tabItensProduzir, tr("Itens a Produzir"));
    tab(tabOutrosInsumos, tr("Outros Insumos"));
    btnAddOP->setCaption(QString(), tr("Inclui Item"));
    btnExcluiOP->setCaption(QString(), tr("Exclui Item"));
    captions(grdOP, {tr("OP"), tr("Descrição"), tr("Programação"), tr("Família")});
    captions(grdMateriaPrima, {tr("Processo"), tr("Código"), tr("Descrição Produto"), tr("Quantidade"), tr("Qtde Consumida"),
                               tr("Und."), tr("Ignorar Pesagem"), tr("Ignorar Leitura"), tr("Descrição Lote"),
                               tr("Procedência"), tr("Data Abate"), tr("Placa"), tr("Observação"), tr("Código Recepção"),
                               tr("Fornecedor"), tr("Pecuarista")});
    captions(grdSobras, {tr("Processo"), tr("Código"), tr("Descrição Produto"), tr("Quantidade"), tr("Und."),
                         tr("Ignorar Pesagem"), tr("Ignorar Leitura"), tr("Descrição Lote"), tr("Procedência"),
                         tr("Data Abate"), tr("Placa"), tr("Observação"), tr("Código Recepção"), tr("Fornecedor"),
                         tr("Pecuarista")});
    captions(grdEscala, {tr("Sequência"), tr("Lote"), tr("Curral"), tr("O.C."), tr("Pecuarista"), tr("Observação"),
                         tr("Espécie"), tr("Quantidade"), tr("Rastreado"), tr("Destino"), tr("Previsão Início")});
    captions(grdItensOP, {tr("Processo"), tr("Produto"), tr("Descrição"), tr("Und"), tr("SIF"), tr("Ordem Venda"),
                          tr("Programado"), tr("A Programar"), tr("Quantidade"), tr("Qtde Produzida"), tr("1o."),
                          tr("2o."), tr("3o."), tr("4o.")});
    // These numbers follow the addBand order in buildTabs, counted from 0: product, sales order,
    // quantity, shift.
    grdItensOP->band(1).caption = tr("Ordem de Venda");
    grdItensOP->band(3).caption = tr("Turno");
    // captions() has already refreshed the grid, but before the band captions were set, so a
    // second refresh follows them.
    grdItensOP->refreshColumns();
    captions(grdInsumos, {tr("Processo"), tr("Produto"), tr("Descrição"), tr("Und"), tr("Espécie"), tr("Descartar"),
                          tr("Requisição"), tr("Consumo Previsto"), tr("Consumo Teórico"), tr("Consumo Real")});
}
