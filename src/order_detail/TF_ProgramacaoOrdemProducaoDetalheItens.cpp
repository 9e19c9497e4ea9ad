// Order detail form: the products to produce (tab "Itens a Produzir").
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "db/ValueCompare.h"
#include "framework/FormLayout.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/NumericEdit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// The same key has to be used by the whole deletion: b_excluiItemClick clears and fills the list
// under it, ExisteEtiquetaInternaImpressa reads it, and both deletes select their rows through it.
// A different value in any one of them would make that step work on another list.
constexpr int kChaveExclusao = 99; // key list of the items being deleted

} // namespace

// ---- grid --------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::buildItens()
{
    // Builds the tab in dependency order: buttons and grid first, then the layout, the pop-up menu
    // and the connections that use them. Nothing here creates Adiciona1, Modifica1 and Exclui1,
    // yet they are dereferenced below, so they must exist before this method runs.
    const layout::Controls on(TabItens);
    const int height = TSpeedButton::defaultSize().height();
    on.button(b_addItem, "b_addItem", Glyph::New, {120, height});
    on.button(b_modificaItem, "b_modificaItem", Glyph::Edit, {120, height});
    on.button(b_excluiItem, "b_excluiItem", Glyph::Delete, {120, height});
    on.button(b_imprime_etiqueta, "b_imprime_etiqueta", Glyph::Print, {240, height});
    on.button(btnAlterarTara, "btnAlterarTara", Glyph::Edit, {160, height});
    on.button(b_SelecionarTodos, "b_SelecionarTodos", Glyph::Ok, {120, height});
    on.button(b_DesmarcarTodos, "b_DesmarcarTodos", Glyph::SelectNone, {120, height});
    on.button(b_InverterSelecao, "b_InverterSelecao", Glyph::Invert, {120, height});

    widgets::DBGrid* g = on.make(cxGrid1DBBandedTableView1, "cxGrid1DBBandedTableView1");
    const int produto = g->addBand(tr("Produto"));
    const int ordemVenda = g->addBand(QString());
    const int quantidade = g->addBand(QString());
    bandaTurno = g->addBand(QString());
    // Columns start read-only, and the few editable ones (sales order, quantity to produce,
    // shifts) are opened one by one afterwards. The object name is the grid's name followed by the
    // field in capitals, so codigo_produto becomes cxGrid1DBBandedTableView1CODIGO_PRODUTO.
    auto column = [g](const char* field, int width, int band) {
        widgets::GridColumn* c = g->addColumn(s(field), QString(), width);
        c->name = s("cxGrid1DBBandedTableView1") + s(field).toUpper();
        c->band = band;
        c->readOnly = true;
        return c;
    };
    column("descricao_processo", 120, produto)->visible = false;
    column("codigo_produto", 70, produto);
    column("nome_produto", 260, produto);
    column("unidade_medida", 40, produto);
    column("sif", 50, produto);
    widgets::GridColumn* ov = column("id_ordem_venda", 90, ordemVenda);
    ov->readOnly = false;
    ov->kind = widgets::GridColumn::Button;
    ov->OnButtonClick = [this](widgets::DBGrid&, widgets::GridColumn&, int record) {
        guarded([this, record] { ordemVendaButtonClick(record); });
    };
    // Validation turns a blanked order into null, while the change event recalculates the
    // allocated total and the balance, because both depend on which order the item points to.
    ov->OnValidate = [this](widgets::DBGrid&, widgets::GridColumn&, QVariant& value) { ordemVendaValidate(value); };
    ov->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int) { guarded([this] { AtualizaValoresItem(); }); };
    column("total_alocado", 90, ordemVenda);
    column("saldo_contrato", 90, ordemVenda);
    widgets::GridColumn* qtd = column("quantidade_produzir", 100, quantidade);
    qtd->readOnly = false;
    // Total and balance include the quantity typed in this row, so a new quantity needs the same
    // recalculation as a new order.
    qtd->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int) { guarded([this] { AtualizaValoresItem(); }); };
    for (int i = 1; i <= 4; ++i) {
        const QString field = QStringLiteral("turno%1").arg(i);
        widgets::GridColumn* c = column(field.toLatin1().constData(), 40, bandaTurno);
        c->readOnly = false;
        c->kind = widgets::GridColumn::CheckBox;
        // The field name is captured by value because the handler runs long after the loop
        // variable is gone. turnoEditValueChanged later takes the shift number from its last
        // character.
        c->OnEditValueChanged = [this, field](widgets::DBGrid&, widgets::GridColumn&, int record) {
            guarded([this, field, record] { turnoEditValueChanged(field, record); });
        };
    }
    g->setMultiSelect(true);
    g->setDataSet(qItemTabelaPCP);
    g->OnCustomDrawCell = [this](const widgets::GridCell& cell, widgets::CellStyle& style) { pintaItem(cell, style); };
    // Double click goes through the button instead of calling the handler, so the button's enabled
    // state decides for the mouse, the menu and the shortcut alike.
    g->OnDblClick = [this](widgets::DBGrid&) {
        if (b_modificaItem->isEnabled())
            b_modificaItem->click();
    };
    TabItens->setLayout(layout::column({layout::row({b_addItem, b_modificaItem, b_excluiItem, b_imprime_etiqueta,
                                                     btnAlterarTara, layout::stretch(), b_SelecionarTodos,
                                                     b_DesmarcarTodos, b_InverterSelecao},
                                                    2),
                                        g}));

    // Grid pop-up: add, modify and delete through the buttons, when they are enabled; Enter
    // stays the grid's (next column, or confirming a cell), so modify is Alt+Enter here.
    Modifica1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Return), QKeySequence(Qt::ALT | Qt::Key_Enter)});
    PopupMenu5 = new QMenu(this);
    PopupMenu5->setObjectName(s("PopupMenu5"));
    PopupMenu5->addActions({Adiciona1, Modifica1, Exclui1});
    PopupMenu5->addSeparator();
    layout::menuItem(PopupMenu5, Imprimir1, "Imprimir1", QKeySequence(Qt::CTRL | Qt::Key_I));
    layout::menuItem(PopupMenu5, ConsultaItens1, "ConsultaItens1", QKeySequence(Qt::CTRL | Qt::Key_O)); // no action of its own
    usePopupMenu(g, PopupMenu5);
    connect(Imprimir1, &QAction::triggered, this, [this] {
        if (b_imprime_etiqueta->isEnabled())
            b_imprime_etiqueta->click();
    });
    connect(Adiciona1, &QAction::triggered, this, [this] {
        if (b_addItem->isEnabled())
            b_addItem->click();
    });
    connect(Modifica1, &QAction::triggered, this, [this] {
        if (b_modificaItem->isEnabled())
            b_modificaItem->click();
    });
    connect(Exclui1, &QAction::triggered, this, [this] {
        if (b_excluiItem->isEnabled())
            b_excluiItem->click();
    });

    // Several of these handlers stop by throwing Abort, and Qt does not support exceptions leaving
    // a slot, so they are run through guarded. A new handler that can throw or reach the database
    // needs the same wrapping.
    connect(b_addItem, &QToolButton::clicked, this, [this] { guarded([this] { b_addItemClick(); }); });
    connect(b_modificaItem, &QToolButton::clicked, this, [this] { guarded([this] { b_modificaItemClick(); }); });
    connect(b_excluiItem, &QToolButton::clicked, this, [this] { guarded([this] { b_excluiItemClick(); }); });
    connect(btnAlterarTara, &QToolButton::clicked, this, [this] { guarded([this] { btnAlterarTaraClick(); }); });
    layout::onClick(this, b_imprime_etiqueta, &TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick);
    connect(b_SelecionarTodos, &QToolButton::clicked, g, &widgets::DBGrid::selectAllRows);
    connect(b_DesmarcarTodos, &QToolButton::clicked, g, &widgets::DBGrid::clearSelection);
    connect(b_InverterSelecao, &QToolButton::clicked, g, &widgets::DBGrid::invertSelection);
}

// Colours one cell from the status of its row. Status A gives blue text and C black, except in the
// saldo_contrato column, which is red for both; P gives red in every column. Other statuses keep
// the style that came in.
void TF_ProgramacaoOrdemProducaoDetalhe::pintaItem(const widgets::GridCell& cell, widgets::CellStyle& style)
{
    // Selection wins over status: the early return keeps the white text, since a status colour set
    // afterwards would be hard to read on the dark background.
    if (cell.selected) {
        style.background = QColor(10, 36, 106);
        style.foreground = Qt::white;
        return;
    }
    // Reads by record number instead of moving the dataset, because painting goes through many
    // rows and must not disturb the current one or an edit in progress.
    const QString situacao =
        qItemTabelaPCP->valueAt(cell.record, qItemTabelaPCP->fieldIndex(s("situacao"))).toString();
    const bool saldo = cell.column && cell.column->fieldName == QLatin1String("saldo_contrato");
    if (situacao == QLatin1String("A"))
        style.foreground = saldo ? QColor(Qt::red) : QColor(Qt::blue);
    else if (situacao == QLatin1String("C"))
        style.foreground = saldo ? QColor(Qt::red) : QColor(Qt::black);
    else if (situacao == QLatin1String("P"))
        style.foreground = Qt::red;
}

// Loads the items of the programming that is current in MainTable. The dataset is closed first so
// that the new parameters take effect when it opens; changes not yet stored should be dealt with
// before calling.
void TF_ProgramacaoOrdemProducaoDetalhe::abreItens()
{
    // The company only restricts the listing when the parameter row is loaded and its flag is 1.
    // With Q_Parametros closed or empty the query receives company 0, so Q_Parametros has to be
    // opened before this method for the flag to count.
    const bool filtra = Q_Parametros->active() && !Q_Parametros->isEmpty()
                        && Q_Parametros->value(s("filtrar_ordem_venda_linha")).toInt() == 1;
    qItemTabelaPCP->close();
    qItemTabelaPCP->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    qItemTabelaPCP->setParam(s("id_linha_producao"), MainTable->value(s("id_linha_producao")));
    qItemTabelaPCP->setParam(s("tipo_ordem"), MainTable->asString(s("tipo")));
    qItemTabelaPCP->setParam(s("codigo_empresa"), filtra ? MainTable->value(s("codigo_empresa")).toLongLong() : 0);
    qItemTabelaPCP->open();
}

// Display formats are applied again after each opening: three decimals for quantities, tares and
// balances, two for percentages, limits and prices, and date with time for the production dates.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterOpen()
{
    db::DataSet* q = qItemTabelaPCP;
    for (const char* f : {"tara_primaria", "tara_secundaria", "tara_terciaria", "tara_embalagem", "tara_ordem_producao",
                          "quantidade_produzir", "quantidade_produzida", "quantidade_produzida_u", "quantidade_produzida_p",
                          "total_alocado", "total_alocar", "saldo_contrato"})
        q->setDisplayFormat(s(f), s(",0.000"));
    for (const char* f : {"percentual_variacao_embalagem", "percentual_desossa", "limite_minimo_peso", "limite_maximo_peso",
                          "valor_unitario_dolar", "tolerancia", "rendimento_produto"})
        q->setDisplayFormat(s(f), s(",0.00"));
    for (const char* f : {"data_producao", "inicio_producao"})
        q->setDisplayFormat(s(f), s("dd/mm/yyyy hh:nn:ss"));
    // Rows just read are stored rows, so the insert mark is dropped. AtualizaValoresItem relies on
    // it to decide whether the item's earlier quantity is already inside the order's total.
    inserindo = false;
}

// ---- dataset events ----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterPost()
{
    db::DataSet* q = qItemTabelaPCP;
    q->applyUpdates();
    q->commitUpdates();
    // When the programming is already being edited, its own save is left to that edit; otherwise
    // it is put into edit here just so that Grava has a record to save.
    if (!editandoRegistro()) {
        MainTable->edit();
        Grava();
    }
    atualizaInsumos(0);
    const QString rotulo = q->asString(s("registro_rotulo"));
    // Logs only a real change from one value to another: a first registration, where the previous
    // value is empty, leaves no entry. The insert also depends on the ativa_log_auditoria setting
    // being 0; with any other number this method writes nothing to the log.
    if (rotulo != Registro_Rotulo_Anterior && !Registro_Rotulo_Anterior.isEmpty()
        && BuscaConfig(s("ativa_log_auditoria")).toInt() == 0) {
        const QString observacao = tr("Ordem de Produção: ") + MainTable->asString(s("id_tabela_pcp")) + tr("; Produto: ")
                                   + q->asString(s("codigo_produto")) + s(" - ") + q->asString(s("nome_produto"));
        Data_Base().exec(
            QStringList{s("insert into vardo.log_vardo (usuario, data, form, action, observacao, campo, valor_anterior, valor_atual)"),
                        s("values (vardo.usuario(), localtimestamp(0), :form, 'UPDATE', :observacao, 'REGISTRO_ROTULO',"),
                        s("        :valor_anterior, :valor_atual)")},
            {{s("form"), s("F_ProgramacaoOrdemProducaoDetalhe").left(50)},
             {s("observacao"), observacao.left(2000)},
             {s("valor_anterior"), Registro_Rotulo_Anterior},
             {s("valor_atual"), rotulo}});
    }
}

// The deletion is written to the database before the inputs are refreshed, so the refresh no
// longer counts the removed item.
void TF_ProgramacaoOrdemProducaoDetalhe::Q_ItemTabelaPCPAfterDelete()
{
    qItemTabelaPCP->applyUpdates();
    qItemTabelaPCP->commitUpdates();
    atualizaInsumos(0);
}

// Decides whether the item form's DBEdit17, its label and the contract button can be used. Status
// A leaves them enabled only while the product has no production, P and C disable them, and any
// other status enables them.
void TF_ProgramacaoOrdemProducaoDetalhe::DS_ItemTabelaPCPStateChange()
{
    TF_ProgramacaoOrdemProducaoDetalheItem* f = F_ProgramacaoOrdemProducaoDetalheItem;
    // The dataset can change state before the item form or its controls exist, so both pointers
    // are tested before use.
    if (!f || !f->DBEdit17)
        return;
    const bool comData = !MainTable->isNull(s("data_programacao"));
    const QString situacao = qItemTabelaPCP->asString(s("situacao"));
    const bool ativo = situacao == QLatin1String("A");
    const bool travado = ativo || situacao == QLatin1String("P") || situacao == QLatin1String("C");
    const bool habilita = (!comData && !travado) || (comData && !travado) || (ativo && !VerifcaProducaoItem());
    for (QWidget* w : {static_cast<QWidget*>(f->DBEdit17), static_cast<QWidget*>(f->Label5),
                       static_cast<QWidget*>(f->b_contrato)})
        if (w)
            w->setEnabled(habilita);
}

// ---- routines the item form uses ---------------------------------------------------------------

int TF_ProgramacaoOrdemProducaoDetalhe::geraPrioridadeProducao(double sequencialProduto, double idItemTabelaPcp,
                                                               double idTabelaPcp)
{
    const db::Result r = Data_Base().exec(
        QStringList{s("SELECT (coalesce(MAX(I.PRIORIDADE_PRODUCAO), 0) + 1) PROXIMO"),
                    s("  FROM VARDO_PCP.ITEM_TABELA_PCP I"),
                    s(" WHERE I.ID_TABELA_PCP = :ID_TABELA_PCP"),
                    s("   AND I.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO"),
                    s("   AND I.ID_ITEM_TABELA_PCP <> :ID_ITEM_TABELA_PCP"),
                    s("   AND I.PRIORIDADE_PRODUCAO IS NOT NULL")},
        {{s("ID_TABELA_PCP"), static_cast<qlonglong>(idTabelaPcp)},
         {s("SEQUENCIAL_PRODUTO"), static_cast<qlonglong>(sequencialProduto)},
         {s("ID_ITEM_TABELA_PCP"), static_cast<qlonglong>(idItemTabelaPcp)}});
    return r.rowCount() > 0 ? r.value(0, 0).toInt() : 1;
}

// Recalculates total_alocado and saldo_contrato of the current item, for typed cells and for an
// order picked from the search. It leaves the row in edit mode without posting, so the figures are
// stored only when the row is. A closed or empty dataset is ignored.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaValoresItem()
{
    db::DataSet* i = qItemTabelaPCP;
    if (!i->active() || i->isEmpty())
        return;
    const double ordemProgramacao = MainTable->asFloat(s("id_ordem_venda"));
    const double ordemItem = i->asFloat(s("id_ordem_venda"));
    // The order of the programming takes precedence over the one on the item; the item's order is
    // used only when the programming has none.
    vIdOrdemVenda = ordemProgramacao != 0 ? ordemProgramacao : ordemItem;
    // Reset before the lookup so that the flag of a previously handled order is not applied to an
    // item without one.
    distribuiProducaoOrdemVenda = 0;
    if (vIdOrdemVenda != 0) {
        const db::Result ov = Data_Base().exec(
            s("select ov.codigo_empresa, coalesce(pe.distribui_producao_encomendada, 0) from vardo_ven.ordem_venda ov "
              "left join vardo_ven.parametro_exportacao pe on pe.codigo_empresa = ov.codigo_empresa "
              "where ov.id_ordem_venda = :id_ordem_venda"),
            {{s("id_ordem_venda"), static_cast<qlonglong>(vIdOrdemVenda)}});
        vEmpresaOrdemVenda = ov.rowCount() > 0 ? ov.value(0, 0).toString() : QString();
        distribuiProducaoOrdemVenda = ov.rowCount() > 0 ? ov.value(0, 1).toInt() : 0;
    }
    // Fields can only be assigned in edit mode; a row already being edited or inserted is left as
    // it is, keeping what was typed.
    if (!i->isEditing())
        i->edit();
    // Without an order there is nothing to compare with, so both figures become zero and the
    // heavier query is skipped.
    if (ordemProgramacao == 0 && ordemItem == 0) {
        i->setValue(s("total_alocado"), 0);
        i->setValue(s("saldo_contrato"), 0);
        return;
    }
    db::DataSet& empresa = scheduling_.linha();
    // With distribution on, the quantity to reach is what the order assigns to the line's company
    // in item_distribuicao_producao. Otherwise it is the product's full quantity in the order, and
    // the company goes as 0.
    const bool distribui = distribuiProducaoOrdemVenda.toInt() == 1;
    const QVariant codigoEmpresa = distribui && empresa.active() ? empresa.value(s("codigo_empresa")) : QVariant(0);
    const db::Result r = Data_Base().exec(
        QStringList{s("select coalesce(pkg_ordem_venda.total_alocado(:id_ordem_venda, :sequencial_produto, :codigo_empresa), 0),"),
                    s("       coalesce(case when :distribui = 1"),
                    s("                     then (select sum(d.quantidade) from vardo_ven.item_distribuicao_producao d"),
                    s("                            where d.id_ordem_venda = :id_ordem_venda and d.codigo_empresa = :codigo_empresa"),
                    s("                              and d.sequencial_produto = :sequencial_produto)"),
                    s("                     else (select sum(oi.quantidade) from vardo_ven.ordem_venda_item oi"),
                    s("                            where oi.id_ordem_venda = :id_ordem_venda"),
                    s("                              and oi.sequencial_produto = :sequencial_produto) end, 0)")},
        {{s("id_ordem_venda"), static_cast<qlonglong>(vIdOrdemVenda)},
         {s("sequencial_produto"), i->value(s("sequencial_produto"))},
         {s("codigo_empresa"), codigoEmpresa.toLongLong()},
         {s("distribui"), distribui ? 1 : 0}});
    const double alocado = r.value(0, 0).toDouble();
    const double alocar = r.value(0, 1).toDouble();
    const double quantidade = i->asFloat(s("quantidade_produzir"));
    // If the order or the product was changed, the stored quantity was counted under the old pair,
    // not the one just queried. There is then nothing to subtract and the item is treated like a
    // new one.
    const bool ordemMudou = !db::valuesEqual(i->value(s("id_ordem_venda")), i->oldValue(s("id_ordem_venda")));
    const bool produtoMudou = !db::valuesEqual(i->value(s("codigo_produto")), i->oldValue(s("codigo_produto")));
    // An item already stored counts in the order's total with its previous quantity.
    const double total = inserindo || ordemMudou || produtoMudou ? alocado + quantidade
                                                                 : alocado - quantidade_anterior + quantidade;
    // Example with 500 already allocated and 600 ordered: a stored item going from 100 to 120
    // gives 500 - 100 + 120 = 520 and a balance of 80. A new item of 120 gives 620 and a balance
    // of -20, so a negative balance means more allocated than ordered.
    i->setValue(s("total_alocado"), total);
    i->setValue(s("saldo_contrato"), alocar - total);
}

// Tells whether the current item's product has production in this programming. It looks at all
// items with that product, not just the current row: unit items (U) count their entries, the
// others add up weight, and cancelled entries are left out. The sum is coalesced to 0, so no
// entries means false.
bool TF_ProgramacaoOrdemProducaoDetalhe::VerifcaProducaoItem()
{
    const db::Result r = Data_Base().exec(
        QStringList{s("select coalesce(sum(case when i.tipo_unidade_medida = 'U'"),
                    s("            then (select count(*) from vardo_pcp.lote_entrada e"),
                    s("                   where e.id_item_tabela_pcp = i.id_item_tabela_pcp and e.producao = 1"),
                    s("                     and coalesce(e.cancelado, 0) = 0)"),
                    s("            else (select coalesce(sum(e.peso), 0) from vardo_pcp.lote_entrada e"),
                    s("                   where e.id_item_tabela_pcp = i.id_item_tabela_pcp and e.producao = 1"),
                    s("                     and coalesce(e.cancelado, 0) = 0) end), 0)"),
                    s("  from vardo_pcp.item_tabela_pcp i"),
                    s(" where i.id_tabela_pcp = :id_tabela_pcp and i.sequencial_produto = :sequencial_produto")},
        {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))},
         {s("sequencial_produto"), qItemTabelaPCP->value(s("sequencial_produto"))}});
    return r.value(0, 0).toDouble() > 0;
}

// Checks quantities against the sales order's destination. Given an order, it tests the current
// row against that order; given 0, it walks through all items and tests each one that has its own
// order.
void TF_ProgramacaoOrdemProducaoDetalhe::validaDestinoOP(double pIdOrdemVenda)
{
    // The parameters are reloaded for the current company before the items, because abreItens
    // reads the order filter from them.
    Q_Parametros->close();
    Q_Parametros->setParam(s("codigo_empresa"), EmpresaAtual());
    Q_Parametros->open();
    // The screen releases programmings whose form was never opened: check the
    // programming's own items, not those of the one shown last.
    if (!qItemTabelaPCP->active()
        || qItemTabelaPCP->param(s("id_tabela_pcp")).toLongLong() != MainTable->value(s("id_tabela_pcp")).toLongLong())
        abreItens();
    // Works on the dataset's current row, so the caller must position it first. Unit and quantity
    // come from there; only the limit comes from the order.
    auto valida = [this](double ordem) {
        const db::Result d = Data_Base().exec(
            QStringList{s("select d.qtde_maxima_kg_lote from vardo_ven.ordem_venda ov"),
                        s("  join vardo_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate"),
                        s(" where ov.id_ordem_venda = :id_ordem_venda and d.controle_lote_por_op = 1")},
            {{s("id_ordem_venda"), static_cast<qlonglong>(ordem)}});
        // No row means the order has no destination with lot control per production order, and
        // then no rule applies.
        if (d.rowCount() == 0)
            return;
        if (qItemTabelaPCP->asString(s("tipo_unidade_medida")) != QLatin1String("P")) {
            Dialogs::refuse(Dialogs::Icon::Error, tr("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG"));
        }
        // A null maximum means no limit, and the limit itself is allowed: with a maximum of 5000,
        // a quantity of 5000 passes and 5000.5 is refused.
        if (!d.value(0, 0).isNull() && qItemTabelaPCP->asFloat(s("quantidade_produzir")) > d.value(0, 0).toDouble()) {
            Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!"));
        }
    };
    if (pIdOrdemVenda != 0) {
        valida(pIdOrdemVenda);
        return;
    }
    for (int row = 0; row < qItemTabelaPCP->recordCount(); ++row) {
        // Moving is what hands each item to valida, so the dataset does not return to the row it
        // was on before the check.
        qItemTabelaPCP->moveTo(row);
        const double ordem = qItemTabelaPCP->asFloat(s("id_ordem_venda"));
        if (ordem != 0)
            valida(ordem);
    }
}

// ---- buttons -----------------------------------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalhe::VerificaLoteAbateMateriaPrima()
{
    if (MainTable->value(s("lote_abate_etiqueta")).toInt() != 1)
        return true;
    const QString aviso = tr("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba ") + s("\"")
                          + tr("Matéria Prima") + s("\"");
    const db::Params chave{{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}};
    const db::Result lotes = Data_Base().exec(
        s("select 1 from vardo_pcp.ordem_producao_lote l join vardo_pcp.ordem_producao o on o.id_ordem_producao = l.id_ordem_producao "
          "where o.id_tabela_pcp = :id_tabela_pcp limit 1"),
        chave);
    // With no lot at all a single warning is enough; the loop below would otherwise ask about the
    // first material as if it were the only one missing.
    if (lotes.rowCount() == 0) {
        Dialogs::warning(aviso);
        return false;
    }
    for (int row = 0; row < qMateriaPrima->recordCount(); ++row) {
        // The cursor stays on the material without a lot when the loop stops, so the edit button
        // clicked below acts on that one.
        qMateriaPrima->moveTo(row);
        const db::Result lote = Data_Base().exec(
            s("select 1 from vardo_pcp.ordem_producao_lote where id_ordem_producao = :id_ordem_producao limit 1"),
            {{s("id_ordem_producao"), qMateriaPrima->value(s("id_ordem_producao"))}});
        if (lote.rowCount() > 0)
            continue;
        if (Dialogs::message({aviso + s("\r") + tr("Deseja informar Lote Abate para a Matéria-Prima ")
                                  + qMateriaPrima->asString(s("codigo_produto")) + s("-")
                                  + qMateriaPrima->asString(s("descricao_produto")) + s(" ?"),
                              Dialogs::Icon::Confirmation, Dialogs::Yes | Dialogs::No, Dialogs::Yes, {}})
            == Dialogs::Yes)
            b_modificaMateria->click();
        // Both answers end here. Yes opens the material first, but the item action is dropped and
        // has to be started again, which repeats the check from the beginning.
        throw Abort{};
    }
    return true;
}

// The same item form serves adding and modifying, so its product and lot controls are brought back
// to enabled with a white background before each use. The form must already exist: only its
// controls are tested for null.
void TF_ProgramacaoOrdemProducaoDetalhe::prepararFormItem()
{
    TF_ProgramacaoOrdemProducaoDetalheItem* f = F_ProgramacaoOrdemProducaoDetalheItem;
    for (QWidget* w : {static_cast<QWidget*>(f->B_Novo), static_cast<QWidget*>(f->DBEdit1),
                       static_cast<QWidget*>(f->DBEdit4), static_cast<QWidget*>(f->b_lote),
                       static_cast<QWidget*>(f->b_produto)})
        if (w)
            w->setEnabled(true);
    for (widgets::DBEdit* e : {f->DBEdit1, f->DBEdit4})
        if (e) {
            QPalette p = e->palette();
            p.setColor(QPalette::Base, Qt::white);
            e->setPalette(p);
        }
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick()
{
    const bool etapas = linhaFlag("possui_etapas_producao");
    // For operation P with process type T or D, on a line without production stages, the raw
    // material has to be entered before the first product. One ordem_producao row for the
    // programming is enough to pass.
    if (habilitadoUE && !etapas && MainTable->asString(s("operacao")) == QLatin1String("P")) {
        const db::Result mp = Data_Base().exec(s("select 1 from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp limit 1"),
                                               {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
        const QString tipo = MainTable->asString(s("tipo_processo"));
        if (mp.rowCount() == 0 && (tipo == QLatin1String("T") || tipo == QLatin1String("D"))) {
            Dialogs::message({tr("Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima"),
                              Dialogs::Icon::Warning, Dialogs::Ok, Dialogs::Ok, s(" ")});
            throw Abort{};
        }
    }
    if (!VerificaLoteAbateMateriaPrima())
        return;
    // The programming row must exist before its products.
    if (editandoRegistro()) {
        Grava();
        Altera();
    }
    HabilitaBotoes();
    prepararFormItem();
    sender_insert = s("b_addItem");
    // Clears sender_insert on any way out, including an exception from the item form; a leftover
    // value would make a later action look like it came from the add button. The explicit clear
    // further down empties it before the dataset is reopened.
    struct Limpa {
        QString& campo;
        ~Limpa() { campo.clear(); }
    } limpa{sender_insert};
    if (!qItemTabelaPCP->active())
        abreItens();
    F_ProgramacaoOrdemProducaoDetalheItem->NovoRegistro(qItemTabelaPCP);
    sender_insert.clear();
    ReabreMantendoPosicao(qItemTabelaPCP);
}

// Checks the lots first, then that there is a row to edit. Unlike adding, it does not open the
// dataset: with nothing loaded there is nothing to modify, and the click has no effect.
void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick()
{
    if (!VerificaLoteAbateMateriaPrima())
        return;
    if (!qItemTabelaPCP->active() || qItemTabelaPCP->isEmpty())
        return;
    HabilitaBotoes();
    prepararFormItem();
    F_ProgramacaoOrdemProducaoDetalheItem->AlteraRegistro(qItemTabelaPCP);
}

// Reads the key list of the current session, so it gives a meaningful answer only after
// b_excluiItemClick has filled the list. An empty list returns false.
bool TF_ProgramacaoOrdemProducaoDetalhe::ExisteEtiquetaInternaImpressa()
{
    const db::Result r = Data_Base().exec(
        QStringList{s("select 1 from vardo_pcp.impressao_etiqueta_interna e"),
                    s(" where e.id_item_tabela_pcp in (select c.numero from vardo.clausula_in c"),
                    s("                                 where c.chave = :chave and c.sessao = vardo.sessao_id())"),
                    s(" limit 1")},
        {{s("chave"), kChaveExclusao}});
    return r.rowCount() > 0;
}

// Deletes the selected items in stages: collect their ids in the session's key list, refuse or
// skip those with production, check printed labels for the whole list, then delete inputs and
// items in one transaction and reload the grid.
void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiItemClick()
{
    HabilitaBotoes();
    widgets::DBGrid* g = cxGrid1DBBandedTableView1;
    const QList<int> selecionados = g->selectedRecords();
    if (selecionados.isEmpty()) {
        Dialogs::information(tr("É necessário selecionar o(s) item(s) a ser(em) excluídos!"));
        g->setFocus();
        throw Abort{};
    }
    // Keys from an earlier deletion in this session would otherwise still be in the list and be
    // deleted along with the new selection.
    LimpaClausulaIn(kChaveExclusao);
    if (!Dialogs::confirm(tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        return;
    db::DataSet* q = qItemTabelaPCP;
    const int idxId = q->fieldIndex(s("id_item_tabela_pcp"));
    const int idxProduzida = q->fieldIndex(s("quantidade_produzida"));
    // The listing of general orders does not count production, so the stored
    // entries are asked as well.
    auto produzido = [&](int record) {
        if (q->valueAt(record, idxProduzida).toDouble() != 0)
            return true;
        const db::Result r = Data_Base().exec(
            s("select 1 from vardo_pcp.lote_entrada e where e.id_item_tabela_pcp = :id and e.producao = 1 "
              "and coalesce(e.cancelado, 0) = 0 limit 1"),
            {{s("id"), q->valueAt(record, idxId)}});
        return r.rowCount() > 0;
    };
    int pulados = 0;
    // A single produced item is refused outright. In a larger selection the produced ones are only
    // skipped and counted: with three selected and one produced, two ids enter the list and the
    // notice about skipped items appears at the end.
    if (selecionados.size() == 1) {
        if (produzido(selecionados.first())) {
            Dialogs::refuse(Dialogs::Icon::Information, tr(" Exclusão não permitida, item já produzido!"));
        }
        InsereClausulaIn(kChaveExclusao, q->valueAt(selecionados.first(), idxId).toLongLong());
    } else {
        for (int record : selecionados) {
            if (produzido(record))
                ++pulados;
            else
                InsereClausulaIn(kChaveExclusao, q->valueAt(record, idxId).toLongLong());
        }
    }
    // Printed labels are stricter than production: one item with a label stops the whole deletion,
    // even for the others in the list. It has to run after the list is filled and before anything
    // is deleted.
    if (ExisteEtiquetaInternaImpressa()) {
        Dialogs::refuse(Dialogs::Icon::Information, tr(" Exclusão não permitida, existem etiquetas internas impressas!"));
    }
    {
        db::Database& base = Data_Base();
        db::Transaction transaction(base);
        const QString lista = s("(select c.numero from vardo.clausula_in c where c.chave = :chave and c.sessao = vardo.sessao_id())");
        const db::Params p{{s("chave"), kChaveExclusao}};
        // Inputs go first because they are found by joining with the items for programming and
        // product; once the items were gone, the join would match nothing and the inputs would
        // stay behind. Only rows with origin M are removed.
        base.exec(QStringList{s("delete from vardo_pcp.item_tabela_pcp_insumo ii using vardo_pcp.item_tabela_pcp i"),
                              s(" where i.id_item_tabela_pcp in ") + lista,
                              s("   and ii.id_tabela_pcp = i.id_tabela_pcp and ii.sequencial_produto = i.sequencial_produto"),
                              s("   and ii.origem = 'M'")},
                  p);
        base.exec(s("delete from vardo_pcp.item_tabela_pcp where id_item_tabela_pcp in ") + lista, p);
        transaction.commit();
    }
    // The selection refers to record positions, which no longer match the same items after
    // reloading, so it is dropped before abreItens.
    g->clearSelection();
    abreItens();
    expandeGrupos();
    if (pulados > 0)
        Dialogs::information(tr(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnAlterarTaraClick()
{
    if (!btnAlterarTara->isEnabled())
        return;
    auto* dialogo = new TF_ProgramacaoOrdemProducaoDetalheTara(this);
    // Frees the dialog and then rereads the items on every way out: cancel, completion or
    // exception. The updates below go straight to the table, so the grid shows the new tare only
    // after this reopening.
    struct Libera {
        TF_ProgramacaoOrdemProducaoDetalhe* f;
        TF_ProgramacaoOrdemProducaoDetalheTara* d;
        ~Libera()
        {
            delete d;
            f->ReabreMantendoPosicao(f->qItemTabelaPCP);
        }
    } libera{this, dialogo};
    showModal(dialogo);
    if (dialogo->ModalResult != TF_ProgramacaoOrdemProducaoDetalheTara::mrOk)
        return;
    // Ticking the clear option sends an empty value, which sets the column to null instead of
    // writing a tare of zero.
    const QVariant tara = dialogo->ckbLimparConteudo->isChecked() ? QVariant() : QVariant(dialogo->edtTara->value());
    const int idxId = qItemTabelaPCP->fieldIndex(s("id_item_tabela_pcp"));
    db::Database& base = Data_Base();
    // Record positions stay valid through the loop because the dataset is reopened only when
    // libera is destroyed.
    for (int record : cxGrid1DBBandedTableView1->selectedRecords()) {
        const db::Params p{{s("TARA_ORDEM_PRODUCAO"), tara}, {s("ID_ITEM_TABELA_PCP"), qItemTabelaPCP->valueAt(record, idxId)}};
        const QString sql = s("UPDATE VARDO_PCP.ITEM_TABELA_PCP SET TARA_ORDEM_PRODUCAO = :TARA_ORDEM_PRODUCAO "
                              "WHERE ID_ITEM_TABELA_PCP = :ID_ITEM_TABELA_PCP");
        try {
            // Each item gets its own savepoint, so a failed update is undone and reported alone
            // while the remaining items are still tried.
            base.withSavepoint([&] { base.exec(sql, p); });
        } catch (const std::exception& e) {
            Dialogs::warning(tr("Falha ao atualizar a tara dos itens selecionados. Erro: ") + QString::fromUtf8(e.what()));
        }
    }
    Dialogs::information(tr("Processo de alteração da Tara Caixa Concluído!"));
}

// ---- grid cells --------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::ordemVendaButtonClick(int record)
{
    if (MainTable->asFloat(s("id_ordem_venda")) != 0)
        return;
    // The clicked row is made current first, because both the product passed to the search and the
    // order written back use the current record.
    qItemTabelaPCP->moveTo(record);
    // Offers only orders that contain this product and whose shipping is not concluded; a null
    // conclusion status counts as not concluded.
    const QString sql = s("select c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
                          "  from vardo_ven.ordem_venda c\n"
                          " where coalesce(c.situacao_conclusao_expedicao, 0) = 0\n"
                          "   and exists (select 1 from vardo_ven.ordem_venda_item oi\n"
                          "                where oi.id_ordem_venda = c.id_ordem_venda\n"
                          "                  and oi.sequencial_produto = :sequencial_produto)");
    QVariant escolhida;
    F_PesquisaGlobal5->Open(sql, {{s("sequencial_produto"), qItemTabelaPCP->value(s("sequencial_produto"))}}, 1, escolhida);
    if (escolhida.isNull())
        return;
    if (!qItemTabelaPCP->isEditing())
        qItemTabelaPCP->edit();
    qItemTabelaPCP->setValue(s("id_ordem_venda"), escolhida);
    // The order is written to the dataset here, not typed in the cell, so the recalculation is
    // called directly.
    AtualizaValoresItem();
}

// A cell with nothing but spaces becomes null, so clearing it removes the order instead of leaving
// an empty text for a numeric field.
void TF_ProgramacaoOrdemProducaoDetalhe::ordemVendaValidate(QVariant& value)
{
    if (value.toString().trimmed().isEmpty())
        value = QVariant();
}

// Accepts a shift change on an item only if the same shift is ticked on the order itself, and then
// stores it at once.
void TF_ProgramacaoOrdemProducaoDetalhe::turnoEditValueChanged(const QString& column, int)
{
    widgets::DBCheckBox* checks[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    // The last character of the field picks the header box: turno3 gives 3, index 2, chkTurno3.
    // Only names ending in 1 to 4 are valid, as there is no range check; a fifth shift would need
    // its entry in the array.
    widgets::DBCheckBox* cabecalho = checks[column.right(1).toInt() - 1];
    if (!cabecalho->isChecked()) {
        Dialogs::error(tr("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
        // Only this cell goes back: whatever else was typed in the row stays.
        qItemTabelaPCP->setValue(column, cxGrid1DBBandedTableView1->columnByField(column)->uncheckedValue);
        throw Abort{};
    }
    // The pending edit is closed before the updates are applied, so the new tick is among them.
    // The row is then put back into edit so the user can go on to the next cell.
    qItemTabelaPCP->checkBrowseMode();
    qItemTabelaPCP->applyUpdates();
    qItemTabelaPCP->commitUpdates();
    qItemTabelaPCP->edit();
}
