// Production for customer orders on the scheduling screen: ordered items still
// to program, orders in production, and the release of orders for shipping.
// Ticks live only in the listings: nothing of a tick is stored.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "framework/WaitCursor.h"
#include "scheduling/EncomendaSql.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "schema/ProgramacaoTravada.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QProgressDialog>
#include <QSet>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

// Shared by the in-production and release listings, which each add their own overall percentage
// field.
const QStringList kQuantidades{QStringLiteral("quantidade_produzir"), QStringLiteral("quantidade_produzida"),
                               QStringLiteral("percentual_produzido")};

// Creates one listing query without opening it. The rows are first loaded by reabreEncomenda, when
// a sub-tab is shown.
db::DataSet* consultaEncomenda(QObject* owner, const char* name, const QStringList& sql, const QStringList& formatados)
{
    db::DataSet* q = sessionQuery(owner, name, sql);
    // Ticks stay in the listing: there is no statement to write them anywhere.
    q->cachedUpdates = true;
    // The field list is captured by value because the handler outlives this call and runs again at
    // each reopening.
    q->AfterOpen = [formatados](db::DataSet& ds) {
        for (const QString& f : formatados)
            ds.setDisplayFormat(f, QStringLiteral(",0.00"));
    };
    return q;
}

// The caption is left empty here and set by retranslateProducaoEncomenda. The column is returned
// so that the caller can add a format, a footer or hide it.
widgets::GridColumn* coluna(widgets::DBGrid* g, const char* field, int width)
{
    widgets::GridColumn* c = g->addColumn(QString::fromLatin1(field), QString(), width);
    c->readOnly = true;
    return c;
}

// The one column these grids let the user change. The values 1 and 0 are what the click handlers
// and marcaLiberarExpedicao compare with and write.
void colunaMarca(widgets::DBGrid* g)
{
    widgets::GridColumn* c = g->addColumn(QStringLiteral("selecionado"), QStringLiteral(""), 26);
    c->kind = widgets::GridColumn::CheckBox;
    c->checkedValue = 1;
    c->uncheckedValue = 0;
    c->alignment = Qt::AlignCenter;
    // A tick is posted when it changes, without waiting for the user to leave the row.
    c->postOnChange = true;
}

widgets::GridSummary soma(const char* field = nullptr)
{
    return {widgets::GridSummary::Sum, QStringLiteral(",0.00"), field ? QString::fromLatin1(field) : QString()};
}

// Works by field name, so the captions do not depend on the order in which the columns were added.
void titulo(widgets::DBGrid* g, const char* field, const QString& text)
{
    g->setColumnCaption(QString::fromLatin1(field), text);
}

// Columns shared by the in-production and release grids, from the delivery date on.
void colunasDeProducao(widgets::DBGrid* g, const std::function<void(int)>& abreDetalhe)
{
    coluna(g, "data_entrega", 80)->displayFormat = QStringLiteral("dd/mm/yyyy");
    coluna(g, "sequencial_pedido", 70);
    coluna(g, "codigo_cliente", 70);
    coluna(g, "razao_social_cliente", 220);
    widgets::GridColumn* op = coluna(g, "id_tabela_pcp", 80);
    op->kind = widgets::GridColumn::Button;
    // The grid hands over the record whose button was pressed, so the detail does not depend on
    // which record is current. The callback is copied into the handler because the reference ends
    // with this call.
    op->OnButtonClick = [abreDetalhe](widgets::DBGrid&, widgets::GridColumn&, int record) { abreDetalhe(record); };
    coluna(g, "data_programacao", 100)->displayFormat = QStringLiteral("dd/mm/yyyy");
    coluna(g, "unidade_medida", 40);
    coluna(g, "quantidade_produzir", 90)->groupFooter = soma();
    coluna(g, "quantidade_produzida", 90)->groupFooter = soma();
    coluna(g, "percentual_produzido", 60);
}

} // namespace

// Queries come first because the grids are bound to them, and the tab signals are connected last.
// A QTabWidget emits currentChanged when its first page is added, so an earlier connection would
// load listings while the screen is still being built.
void TF_ProgramacaoOrdemProducao::buildProducaoEncomenda()
{
    Q_PEAProgramar = consultaEncomenda(this, "Q_PEAProgramar", EncomendaSql::aProgramar(), {QStringLiteral("quantidade")});
    Q_PEEmProducao = consultaEncomenda(this, "Q_PEEmProducao", EncomendaSql::emProducao(),
                                       kQuantidades + QStringList{QStringLiteral("percentual_produzido_produto")});
    Q_PELiberarExpedicao = consultaEncomenda(this, "Q_PELiberarExpedicao", EncomendaSql::liberarExpedicao(),
                                             kQuantidades + QStringList{QStringLiteral("percentual_produzido_geral")});

    layout::Controls::page(PageControl1, TabProducaoEncomenda, "TabProducaoEncomenda");
    const layout::Controls on(TabProducaoEncomenda);
    on.make(PageControlEncomenda, "PageControlEncomenda");
    TabProducaoEncomenda->setLayout(layout::column({layout::stretching(PageControlEncomenda)}));

    // a Programar
    layout::Controls::page(PageControlEncomenda, TabPEAProgramar, "TabPEAProgramar");
    const layout::Controls aProgramar(TabPEAProgramar);
    widgets::DBGrid* g = aProgramar.make(cxGridPEAProgramarDBTV, "cxGridPEAProgramarDBTV");
    colunaMarca(g);
    coluna(g, "data_entrega", 80)->displayFormat = QStringLiteral("dd/mm/yyyy");
    coluna(g, "sequencial_pedido", 70);
    coluna(g, "codigo_cliente", 70);
    coluna(g, "razao_social_cliente", 260);
    coluna(g, "quantidade", 90)->groupFooter = soma();
    coluna(g, "unidade_medida", 60);
    // Family and product are hidden as columns but have to exist, since the rows are grouped by
    // them just below.
    coluna(g, "descricao_familia", 100)->visible = false;
    coluna(g, "descricao_produto", 100)->visible = false;
    g->groupBy({QStringLiteral("descricao_familia"), QStringLiteral("descricao_produto")});
    g->setGroupFootersVisible(true, true);
    g->setColumnsFillWidth(true);
    g->setDataSet(Q_PEAProgramar);
    aProgramar.button(btnProgramarEncomenda, "btnProgramarEncomenda", Glyph::Ok, QSize(32, 28));
    layout::onClick(this, btnProgramarEncomenda, &TF_ProgramacaoOrdemProducao::btnProgramarEncomendaClick);
    TabPEAProgramar->setLayout(layout::row({layout::stretching(g), layout::column({btnProgramarEncomenda, layout::stretch()})}));

    // Em Produção
    layout::Controls::page(PageControlEncomenda, TabPEEmProducao, "TabPEEmProducao");
    g = layout::Controls(TabPEEmProducao).make(cxGridPEEmProducaoDBTV, "cxGridPEEmProducaoDBTV");
    colunasDeProducao(g, [this](int record) { detalheEncomenda(Q_PEEmProducao, record); });
    // Percentages cannot be added up: rows at 50 and 100 would give 150. The group footer takes
    // the maximum of the product's own percentage field instead.
    g->columnByField(QStringLiteral("percentual_produzido"))->groupFooter =
        {widgets::GridSummary::Max, QStringLiteral(",0.00"), QStringLiteral("percentual_produzido_produto")};
    coluna(g, "descricao_familia", 100)->visible = false;
    coluna(g, "descricao_produto", 100)->visible = false;
    g->groupBy({QStringLiteral("descricao_familia"), QStringLiteral("descricao_produto")});
    g->setGroupFootersVisible(true, true);
    g->setColumnsFillWidth(true);
    g->setDataSet(Q_PEEmProducao);
    TabPEEmProducao->setLayout(layout::column({layout::stretching(g)}));

    // Liberar Expedição
    layout::Controls::page(PageControlEncomenda, TabPELiberarExpedicao, "TabPELiberarExpedicao");
    const layout::Controls liberar(TabPELiberarExpedicao);
    g = liberar.make(cxGridPELiberarExpedicaoDBTV, "cxGridPELiberarExpedicaoDBTV");
    colunaMarca(g);
    colunasDeProducao(g, [this](int record) { detalheEncomenda(Q_PELiberarExpedicao, record); });
    // This listing is not grouped, so the totals go to the footer of the whole grid.
    for (const char* f : {"quantidade_produzir", "quantidade_produzida"})
        g->columnByField(QString::fromLatin1(f))->footer = soma();
    // As in the in-production grid, the percentage is taken from a separate field by maximum, here
    // the one for the whole listing.
    g->columnByField(QStringLiteral("percentual_produzido"))->footer =
        {widgets::GridSummary::Max, QStringLiteral(",0.00"), QStringLiteral("percentual_produzido_geral")};
    g->setGroupPanelVisible(false);
    g->setFooterVisible(true);
    g->setColumnsFillWidth(true);
    g->setDataSet(Q_PELiberarExpedicao);
    liberar.button(btnLiberarExpedicao, "btnLiberarExpedicao", Glyph::Ok, QSize(32, 28));
    liberar.button(btnPELiberarExpedicaoMarcarTodos, "btnPELiberarExpedicaoMarcarTodos", Glyph::SelectAll, QSize(32, 28));
    liberar.button(btnPELiberarExpedicaoDesmarcarTodos, "btnPELiberarExpedicaoDesmarcarTodos", Glyph::Cancel, QSize(32, 28));
    liberar.button(btnPELiberarExpedicaoInverterMarcacao, "btnPELiberarExpedicaoInverterMarcacao", Glyph::Edit, QSize(32, 28));
    layout::onClick(this, btnLiberarExpedicao, &TF_ProgramacaoOrdemProducao::btnLiberarExpedicaoClick);
    // The three buttons share one method and differ only in the mode: 1 ticks, 0 clears and -1
    // inverts.
    connect(btnPELiberarExpedicaoMarcarTodos, &QToolButton::clicked, this, [this] { guarded([this] { marcaLiberarExpedicao(1); }); });
    connect(btnPELiberarExpedicaoDesmarcarTodos, &QToolButton::clicked, this, [this] { guarded([this] { marcaLiberarExpedicao(0); }); });
    connect(btnPELiberarExpedicaoInverterMarcacao, &QToolButton::clicked, this, [this] { guarded([this] { marcaLiberarExpedicao(-1); }); });
    TabPELiberarExpedicao->setLayout(layout::row(
        {layout::stretching(g), layout::column({btnLiberarExpedicao, btnPELiberarExpedicaoMarcarTodos, btnPELiberarExpedicaoDesmarcarTodos,
                                                btnPELiberarExpedicaoInverterMarcacao, layout::stretch()})}));

    // Changes of the main tab are ignored while vAbrindoQuery is set, and moving to another tab
    // loads nothing here.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!vAbrindoQuery && PageControl1->currentWidget() == TabProducaoEncomenda)
            guarded([this] { abreProducaoEncomenda(true); });
    });
    // Also fires when the sub-tab is changed from code, which abreProducaoEncomenda depends on.
    connect(PageControlEncomenda, &QTabWidget::currentChanged, this, [this] { guarded([this] { abreProducaoEncomenda(false); }); });
}

// Opening the tab starts on "a Programar"; changing the sub-tab reloads the one now shown.
void TF_ProgramacaoOrdemProducao::abreProducaoEncomenda(bool primeira)
{
    // If "a Programar" is already shown, setting it again would emit no signal, so the method goes
    // on and reloads it directly. Otherwise the signal calls this method again with false, and
    // returning here avoids a second load.
    if (primeira && PageControlEncomenda->currentWidget() != TabPEAProgramar) {
        PageControlEncomenda->setCurrentWidget(TabPEAProgramar); // reloads it through the change
        return;
    }
    QWidget* pagina = PageControlEncomenda->currentWidget();
    if (pagina == TabPEAProgramar)
        reabreEncomenda(Q_PEAProgramar, cxGridPEAProgramarDBTV);
    else if (pagina == TabPEEmProducao)
        reabreEncomenda(Q_PEEmProducao, cxGridPEEmProducaoDBTV);
    else
        reabreEncomenda(Q_PELiberarExpedicao, cxGridPELiberarExpedicaoDBTV);
}

// Closing and reopening drops all ticks of that listing, since they exist only in its rows. The
// groups are expanded after the open because they are built from the new rows.
void TF_ProgramacaoOrdemProducao::reabreEncomenda(db::DataSet* q, widgets::DBGrid* grid)
{
    WaitCursor wait;
    q->close();
    q->open();
    grid->expandAll();
}

// ---- programming ordered items ---------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::btnProgramarEncomendaClick()
{
    db::DataSet* q = Q_PEAProgramar;
    if (!q->active())
        return;
    // Any edit still under way in the listing is settled before the ticks are read.
    q->checkBrowseMode();
    auto valor = [q](int record, const char* field) { return q->valueAt(record, q->fieldIndex(QString::fromLatin1(field))); };
    QStringList itens;
    // Null until the first ticked row sets it, and each later ticked row is compared with it.
    // Ticks in families 3, 3 and 5 are refused at the third row, before anything is stored.
    QVariant familia;
    for (int record = 0; record < q->recordCount(); ++record) {
        if (valor(record, "selecionado").toInt() != 1)
            continue;
        const QVariant desta = valor(record, "id_familia");
        if (!familia.isNull() && desta.toLongLong() != familia.toLongLong())
            Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes"));
        familia = desta;
        // Whole keys: item 12 is not part of item 112.
        const QString item = QString::number(valor(record, "sequencial_item_pedido").toLongLong());
        // An item that appears in several ticked rows is sent once.
        if (!itens.contains(item))
            itens << item;
    }
    if (itens.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Error, tr("Selecione pelo menos um item para programar na OP."));
    // The focus is set only when the grid can take it.
    if (cxGridPEAProgramarDBTV->isVisible() && cxGridPEAProgramarDBTV->isEnabled())
        cxGridPEAProgramarDBTV->setFocus();

    // Stays null when the search is closed without a choice, and then nothing is stored and the
    // ticks remain.
    QVariant programacao;
    // The search receives the selected line and the one family shared by the items. That is why a
    // mix of families has to be refused before this point.
    F_PesquisaGlobal5->Open(EncomendaSql::pesquisaProgramacao(),
                            {{QStringLiteral("id_linha_producao"), linhaSelecionada()}, {QStringLiteral("id_familia"), familia}}, 1,
                            programacao, {}, pgWordSearch, 1, 1);
    if (programacao.isNull())
        return;
    // On failure the ticks stay, so the same click can be tried again.
    GerarItensEncomenda(itens.join(QStringLiteral(", ")), programacao.toDouble());
    // Reached only when the items were generated without an error.
    reabreEncomenda(Q_PEAProgramar, cxGridPEAProgramarDBTV);
}

// Takes the item keys as a comma-separated list; blanks around a key and empty parts are dropped,
// so "12, 15," gives 12 and 15.
void TF_ProgramacaoOrdemProducao::GerarItensEncomenda(const QString& itens, double idTabelaPcp)
{
    QStringList lista;
    for (const QString& item : itens.split(u','))
        if (!item.trimmed().isEmpty())
            lista << item.trimmed();
    WaitCursor wait;
    db::Database& base = Data_Base();
    // A double holds whole numbers exactly up to 2 to the power of 53, so the key survives the
    // conversion below that.
    const qlonglong id = qlonglong(idTabelaPcp);
    // All items go through one call and share its hold on the programming, instead of taking it
    // again for each item.
    schema::operaProgramacao(base, id, {}, [&](schema::ProgramacaoTravada&) {
        for (const QString& item : lista)
            base.exec(EncomendaSql::geraItem(),
                      {{QStringLiteral("p_id_tabela_pcp_origem"), id}, {QStringLiteral("p_sequencial_item_pedido"), item}});
    });
}

// ---- shipping release ------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::btnLiberarExpedicaoClick()
{
    db::DataSet* q = Q_PELiberarExpedicao;
    if (!q->active())
        return;
    q->checkBrowseMode();
    auto valor = [q](int record, const char* field) { return q->valueAt(record, q->fieldIndex(QString::fromLatin1(field))); };
    // An order is listed once per unit: it is handled once, and it is complete
    // only when all of its rows are.
    QList<qlonglong> marcados;
    // Filled from every row, ticked or not. If an order is ticked on a row with 100 of 100 made
    // and has another row with 8 of 10, it counts as incomplete and is asked about.
    QSet<qlonglong> incompletos;
    for (int record = 0; record < q->recordCount(); ++record) {
        const qlonglong pedido = valor(record, "sequencial_pedido").toLongLong();
        if (valor(record, "quantidade_produzir").toDouble() > valor(record, "quantidade_produzida").toDouble())
            incompletos.insert(pedido);
        // The list keeps the listing order, and the check keeps an order ticked on several rows
        // from being released twice.
        if (valor(record, "selecionado").toInt() == 1 && !marcados.contains(pedido))
            marcados << pedido;
    }
    // Every question comes before any order is locked.
    QList<qlonglong> pedidos;
    // Answering No leaves out that order alone, and the questions go on with the next one.
    // Complete orders are taken without a question.
    for (const qlonglong pedido : marcados) {
        if (incompletos.contains(pedido)) {
            Dialogs::Request pergunta;
            pergunta.icon = Dialogs::Icon::Warning;
            pergunta.buttons = Dialogs::Yes | Dialogs::No;
            pergunta.text = tr("Atenção! Pedido ") + QString::number(pedido)
                            + tr(" está com produção incompleta. Confirma a Liberação para Expedição ?");
            if (Dialogs::message(pergunta) != Dialogs::Yes)
                continue;
        }
        pedidos << pedido;
    }
    // Reached with nothing to do both when no row is ticked and when every question was answered
    // No.
    if (pedidos.isEmpty())
        return;

    // Each order ends up in exactly one of these three lists, so the summary at the end has at
    // least one part.
    QStringList liberados;
    QStringList recusados;
    QStringList naoProcessados;
    {
        QProgressDialog progresso(tr("Liberando os pedidos para expedição..."), tr("&Cancelar"), 0, int(pedidos.size()), this);
        progresso.setObjectName(QStringLiteral("ProgressoLiberacaoExpedicao"));
        progresso.setWindowModality(Qt::WindowModal);
        // Short runs finish without the progress dialog appearing: it is shown only when the work
        // is expected to take longer than 700 milliseconds.
        progresso.setMinimumDuration(700);
        try {
            for (int i = 0; i < pedidos.size(); ++i) {
                // Being modal, the dialog processes events inside setValue, so a click on Cancel
                // takes effect before the next order and not in the middle of one.
                progresso.setValue(i);
                const QString numero = QString::number(pedidos[i]);
                // The canceled state lasts for the rest of the loop, so all remaining orders are
                // listed as not processed and liberaPedido is not called for them.
                if (progresso.wasCanceled())
                    naoProcessados << numero;
                else if (liberaPedido(pedidos[i]))
                    liberados << numero;
                else
                    recusados << numero;
            }
        } catch (...) {
            // The orders released before the error stay released: the listing shows them gone.
            reabreEncomenda(Q_PELiberarExpedicao, cxGridPELiberarExpedicaoDBTV);
            // Rethrown so that the error is still reported; the summary is skipped in that case.
            throw;
        }
        // Inside the loop the value stops one short of the maximum, for three orders at 2.
        // Reaching the maximum completes the dialog, which the end of the block then destroys
        // before the summary is shown.
        progresso.setValue(int(pedidos.size()));
    }
    reabreEncomenda(Q_PELiberarExpedicao, cxGridPELiberarExpedicaoDBTV);
    QStringList resumo;
    if (!liberados.isEmpty())
        resumo << tr("Pedido(s) ") + liberados.join(QStringLiteral(", ")) + tr(" liberado(s) para expedição com sucesso!");
    if (!recusados.isEmpty())
        resumo << tr("Pedido(s) não liberado(s), pois já não está(ão) em produção: ") + recusados.join(QStringLiteral(", "));
    if (!naoProcessados.isEmpty())
        resumo << tr("Liberação cancelada antes do(s) pedido(s): ") + naoProcessados.join(QStringLiteral(", "));
    Dialogs::information(resumo.join(QStringLiteral("\n\n")));
}

// Each order has its own transaction, so a later failure does not undo earlier releases. False
// means the order could not be released in its present state, while database errors pass to the
// caller as exceptions.
bool TF_ProgramacaoOrdemProducao::liberaPedido(qlonglong sequencialPedido)
{
    db::Database& base = Data_Base();
    const db::Params pedido{{QStringLiteral("sequencial_pedido"), sequencialPedido}};
    db::Transaction transaction(base);
    // The status is read inside the transaction and before any change, because the listing may be
    // out of date by now. A missing order or a status other than "PR" ends the call without a
    // commit.
    const db::Result travado = base.exec(EncomendaSql::travaPedido(), pedido);
    if (travado.rowCount() == 0 || travado.value(0, 0).toString() != QLatin1String("PR"))
        return false;
    // A second check: if the update touches no row, the items are left as they are.
    if (base.exec(EncomendaSql::liberaPedido(), pedido).affectedRows() == 0)
        return false;
    // The items are concluded only after the order itself has changed, and one commit stores both,
    // so neither is stored without the other.
    base.exec(EncomendaSql::concluiItensPedido(), pedido);
    transaction.commit();
    return true;
}

// Writes the tick of every row in the listing. Values of 0 or more are stored as they are, and a
// negative mode inverts.
void TF_ProgramacaoOrdemProducao::marcaLiberarExpedicao(int modo)
{
    db::DataSet* q = Q_PELiberarExpedicao;
    if (!q->active())
        return;
    q->checkBrowseMode();
    widgets::DBGrid* g = cxGridPELiberarExpedicaoDBTV;
    // The grid is held back during the loop, which moves the current record and posts once per
    // row.
    g->beginUpdate();
    // Remembers the user's row, since the loop leaves the last record current.
    const qint64 marca = q->bookmark();
    for (int record = 0; record < q->recordCount(); ++record) {
        q->moveTo(record);
        const int atual = q->value(QStringLiteral("selecionado")).toInt();
        q->edit();
        // With mode -1 a ticked row goes from 1 to 0, and a row with 0 or null goes to 1, because
        // null reads as 0.
        q->setValue(QStringLiteral("selecionado"), modo >= 0 ? modo : (atual != 1 ? 1 : 0));
        // The post stays in the listing because its query caches updates.
        q->post();
    }
    // The bookmark may not point to a row, for example in an empty listing.
    if (q->bookmarkValid(marca))
        q->gotoBookmark(marca);
    g->endUpdate();
}

// Serves both production listings, so the data set comes with the record. The order number is read
// from the given record without moving the current one.
void TF_ProgramacaoOrdemProducao::detalheEncomenda(db::DataSet* q, int record)
{
    const double pedido = q->valueAt(record, q->fieldIndex(QStringLiteral("sequencial_pedido"))).toDouble();
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheEncomenda> detalhe(new TF_ProgramacaoOrdemProducaoDetalheEncomenda(this, pedido));
    showModal(detalhe.get());
}

// Needs the tabs, grids and buttons made by buildProducaoEncomenda. It sets texts alone, so it can
// run again when the language changes.
void TF_ProgramacaoOrdemProducao::retranslateProducaoEncomenda()
{
    PageControlEncomenda->setTabText(PageControlEncomenda->indexOf(TabPEAProgramar), tr("a Programar"));
    PageControlEncomenda->setTabText(PageControlEncomenda->indexOf(TabPEEmProducao), tr("Em Produção"));
    PageControlEncomenda->setTabText(PageControlEncomenda->indexOf(TabPELiberarExpedicao), tr("Liberar Expedição"));
    // One list of captions serves all three grids although their columns differ: "quantidade" is
    // only in the first and "id_tabela_pcp" only in the other two. This relies on setColumnCaption
    // accepting a field the grid does not have.
    for (widgets::DBGrid* g : {cxGridPEAProgramarDBTV, cxGridPEEmProducaoDBTV, cxGridPELiberarExpedicaoDBTV}) {
        titulo(g, "data_entrega", tr("Entrega"));
        titulo(g, "sequencial_pedido", tr("Pedido"));
        titulo(g, "codigo_cliente", tr("Cliente"));
        titulo(g, "razao_social_cliente", tr("Razão Social"));
        titulo(g, "quantidade", tr("Quantidade"));
        // The unit column is 60 wide in the first grid and 40 in the others, hence the shorter
        // caption there.
        titulo(g, "unidade_medida", g == cxGridPEAProgramarDBTV ? tr("Unidade") : tr("Un."));
        titulo(g, "descricao_familia", tr("Família"));
        titulo(g, "descricao_produto", tr("Produto"));
        titulo(g, "id_tabela_pcp", tr("OP"));
        titulo(g, "data_programacao", tr("Data Programação"));
        titulo(g, "quantidade_produzir", tr("Programado"));
        titulo(g, "quantidade_produzida", tr("Produzido"));
        titulo(g, "percentual_produzido", tr("%"));
        g->refreshColumns();
    }
    // The buttons are 32 by 28 and show only a glyph, so the caption stays empty and the text goes
    // in the second argument.
    btnProgramarEncomenda->setCaption(QString(), tr("Programar encomenda na OP"));
    btnLiberarExpedicao->setCaption(QString(), tr("Liberar Pedidos para Expedição"));
    btnPELiberarExpedicaoMarcarTodos->setCaption(QString(), tr("Selecionar Todos"));
    btnPELiberarExpedicaoDesmarcarTodos->setCaption(QString(), tr("Desmarcar Todos"));
    btnPELiberarExpedicaoInverterMarcacao->setCaption(QString(), tr("Inverter Seleção"));
}
