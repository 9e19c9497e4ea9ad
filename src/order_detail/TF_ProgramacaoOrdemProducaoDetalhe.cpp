/*
 * Sets up the detail form of a production programming: its queries, tool bar, header, tabs,
 * captions and event wiring. Header controls are bound to the main dataset lent by the scheduling
 * context, while lists and tabs read queries the form creates for itself, several of them with
 * cached edits and their own write statements. Construction goes from queries to widgets to
 * captions, since each step uses what the one before created. FormCreate then hooks the dataset
 * events and creates the editing windows, which work through a reference to this form. Captions
 * are set apart from the layout so that a language change can repeat them.
 */
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "db/DataSet.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "order_detail/DetalheSql.h"
#include "order_detail/InsumosSql.h"
#include "order_detail/ItemTabelaPcpSql.h"
#include "order_detail/MateriaPrimaSql.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBText.h"
#include "widgets/FieldLink.h"
#include "widgets/TeclaPesquisa.h"
#include "widgets/ToolBarLayout.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The buttons above a tab's list.
const QSize kTabButton(150, TSpeedButton::defaultSize().height());

// A read-only list of one query filling its tab's width.
widgets::DBGrid* listGrid(const layout::Controls& on, widgets::DBGrid*& member, const char* name, db::DataSet* ds)
{
    // The pointer is passed by reference, so this call fills the form's own member and the
    // following lines configure that same grid.
    on.make(member, name);
    member->setDataSet(ds);
    member->setReadOnly(true);
    member->setColumnsFillWidth(true);
    return member;
}

void addColumns(widgets::DBGrid* grid, std::initializer_list<const char*> fields)
{
    // The order of the fields fixes the column positions, and retranslate assigns captions by
    // position; reordering one list without the other would put titles over the wrong data.
    for (const char* f : fields)
        grid->addColumn(QString::fromLatin1(f));
}

} // namespace

// Datasets come first because the builders hand them to the controls they create. The caption pass
// comes after all the builders, since it reaches widgets through members and by name.
TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(SchedulingContext& scheduling, QWidget* parent)
    : TF_DetailGrid5(parent), scheduling_(scheduling)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    // The dataset belongs to the scheduling context and is only pointed to, so the context must
    // outlive this form, and a move made elsewhere on that dataset changes the programming this
    // form works on.
    MainTable = &scheduling.programacao();

    // With cached updates, edits wait in the dataset until they are applied through the update
    // object. That object is a member of the form and is referred to by address, so it has to live
    // as long as the query uses it. The other editable queries below follow the same pattern.
    qItemTabelaPCP = sessionQuery(this, "Q_ItemTabelaPCP", itemTabelaPcpSql());
    Upd_ItemTabelaPCP = itemTabelaPcpUpdateSql();
    qItemTabelaPCP->cachedUpdates = true;
    qItemTabelaPCP->updateObject = &Upd_ItemTabelaPCP;
    qLote = sessionQuery(this, "Q_Lote", DetalheSql::lote());
    qVerificaItem = sessionQuery(this, "Q_Verifica_Item", DetalheSql::verificaItem());
    qLinha = sessionQuery(this, "Q_Linha", DetalheSql::linha());
    // This one dataset feeds both the raw material list and the leftovers list; its :sobra
    // parameter decides which kind of rows it holds.
    qMateriaPrima = sessionQuery(this, "Q_MateriaPrima", materiaPrimaSql());
    Upd_MateriaPrima = materiaPrimaUpdateSql();
    qMateriaPrima->cachedUpdates = true;
    qMateriaPrima->updateObject = &Upd_MateriaPrima;
    Q_Parametros = sessionQuery(this, "Q_Parametros", DetalheSql::parametros());
    Q_ParametroMateriais = sessionQuery(this, "Q_ParametroMateriais", DetalheSql::parametroMateriais());
    Q_Status = sessionQuery(this, "Q_Status", DetalheSql::status());
    Q_EscalaAbate = sessionQuery(this, "Q_EscalaAbate", DetalheSql::escalaAbate());
    Q_Insumos = sessionQuery(this, "Q_Insumos", InsumosSql::insumos());
    Q_MixCorte = sessionQuery(this, "Q_MixCorte", DetalheSql::mixCorte());
    UpdateSQLMixCorte = DetalheSql::mixCorteUpdateSql();
    Q_MixCorte->cachedUpdates = true;
    Q_MixCorte->updateObject = &UpdateSQLMixCorte;
    qMateriaPrimaManual = sessionQuery(this, "Q_MateriaPrimaManual", DetalheSql::materiaPrimaManual());
    Upd_MateriaPrimaManual = DetalheSql::materiaPrimaManualUpdateSql();
    qMateriaPrimaManual->cachedUpdates = true;
    qMateriaPrimaManual->updateObject = &Upd_MateriaPrimaManual;
    qEncerramento = sessionQuery(this, "Q_Encerramento", DetalheSql::fechamento());
    // Partial closings are recorded and deleted under the programming's lock; the
    // cached delete that follows finds its row gone.
    Upd_Encerramento.deleteSql = QStringList{
        QStringLiteral("delete from vardo_pcp.tabela_pcp_encerramento where id_tabela_pcp_encerramento = :OLD_ID_TABELA_PCP_ENCERRAMENTO")};
    // Only a delete statement is supplied for this dataset, so inserting or changing closings does
    // not go through its cached updates.
    qEncerramento->cachedUpdates = true;
    qEncerramento->updateObject = &Upd_Encerramento;
    // Hooked already in the constructor, unlike the item and raw material events, which wait for
    // FormCreate.
    qEncerramento->BeforeDelete = [this](db::DataSet&) { Q_EncerramentoBeforeDelete(); };
    Q_PermissaoUsuario = sessionQuery(this, "Q_PermissaoUsuario", DetalheSql::permissaoUsuario());
    // These calls stand ahead of the builders so that the remaining queries exist before any
    // control is bound.
    criaConsultasEtiqueta();
    criaConsultasBeneficiamento();
    criaConsultasFechamento();

    // The header has to come before the assignment of FirstTabField, because DBEdit4 is created
    // there and the member would otherwise be taken too early.
    buildToolBar();
    buildHeader();
    buildTabs();
    FirstTabField = DBEdit4;
    resize(1000, 681);
    retranslate();
    // Kept hidden between uses on the screen's listing, which moves meanwhile: the
    // controls show the current programming when the form opens, not on every move.
    for (widgets::FieldLink* link : findChildren<widgets::FieldLink*>())
        link->holdWhileWindowHidden();
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

// Adds the form's own buttons to the inherited tool bar, next to the template's second separator,
// and connects those that act.
void TF_ProgramacaoOrdemProducaoDetalhe::buildToolBar()
{
    ToolBarPanel* bar = toolBar();
    bar->button(B_LiberarProgramacao, "B_LiberarProgramacao", Glyph::Release, 170, Template_Separator2);
    bar->button(B_Fechar, "B_Fechar", Glyph::Lock, 80, Template_Separator2);
    bar->button(b_encerrarOpTendal, "b_encerrarOpTendal", Glyph::End, 150, Template_Separator2);
    bar->button(B_Pausar, "B_Pausar", Glyph::Pause, 70, Template_Separator2);
    B_Pausar->hide(); // pausing is done on the shop floor
    int tag = 0;
    // Tags follow the order of this list from 0: Template_Separator1 gets 0, B_LiberarProgramacao
    // 3, B_Pausar 6 and B_Sair 8. The hidden pause button keeps its number, so the ones after it
    // do not shift. The casts give the list a single element type for widgets of different
    // classes.
    for (QWidget* w : {static_cast<QWidget*>(Template_Separator1), static_cast<QWidget*>(B_Novo),
                       static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_LiberarProgramacao),
                       static_cast<QWidget*>(B_Fechar), static_cast<QWidget*>(b_encerrarOpTendal),
                       static_cast<QWidget*>(B_Pausar), static_cast<QWidget*>(Template_Separator2),
                       static_cast<QWidget*>(B_Sair)})
        widgets::setTag(w, tag++);
    // Connected through a lambda because this handler takes the pressed button as an argument;
    // guarded wraps the call, as it does for the search buttons.
    connect(B_LiberarProgramacao, &QToolButton::clicked, this,
            [this] { guarded([this] { B_LiberarProgramacaoClick(B_LiberarProgramacao); }); });
    layout::onClick(this, B_Fechar, &TF_ProgramacaoOrdemProducaoDetalhe::B_FecharClick);
    layout::onClick(this, b_encerrarOpTendal, &TF_ProgramacaoOrdemProducaoDetalhe::b_encerrarOpTendalClick);
}

// Creates the header controls row by row in a grid of two columns, captions in the first and
// fields in the second. Controls are bound to fields of the main dataset by name, except the
// closing data, which comes from the status query. The exit and click events are attached at the
// end, when all of the controls exist.
void TF_ProgramacaoOrdemProducaoDetalhe::buildHeader()
{
    const layout::Controls on(this, MainTable);
    on.make(Panel1, "Panel1");
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);

    // Row 0: number, opening, programming date, status.
    on.bound(DBText4, "DBText4", "id_tabela_pcp");
    on.bound(DBText6, "DBText6", "data_abertura");
    on.bound(AdrockDBDateTimeEdit1, "AdrockDBDateTimeEdit1", "data_programacao", layout::atMost(130));
    on.label(lblCor, "lblCor");
    // A label does not normally paint its background; without this the palette colour set below
    // would not show.
    lblCor->setAutoFillBackground(true);
    QPalette cinza = lblCor->palette(); // the design colour, kept for states without one of their own
    cinza.setColor(QPalette::Window, Qt::gray);
    lblCor->setPalette(cinza);
    // The status text is placed on the coloured label and gets a layout of its own there, so the
    // colour surrounds the text as a margin.
    on.on(lblCor).bound(DBText7, "DBText7", "situacao_tabela_pcp");
    QHBoxLayout* cor = layout::row({DBText7});
    cor->setContentsMargins(8, 2, 8, 2);
    lblCor->setLayout(cor);
    lblCor->setMinimumWidth(120);
    // Captions such as this one have no member variable; they are known by the name given here,
    // and retranslate finds them again by that name. Changing the name in one place only would
    // leave the caption without its text.
    layout::gridRow(grid, 0, {on.label("Label_OrdemProducao"),
                              layout::row({DBText4, on.label("Label_DataAbertura"), DBText6, on.label("Label_Programacao"),
                                          AdrockDBDateTimeEdit1, lblCor, layout::stretch()}, 4)});

    // Row 1: description, priority.
    on.bound(DBEdit4, "DBEdit4", "descricao");
    widgets::maiusculas(DBEdit4);
    on.label(lblPrioridade, "lblPrioridade");
    on.bound(DBEdit5, "DBEdit5", "prioridade", layout::atMost(60));
    layout::gridRow(grid, 1, {on.label("Label_Descricao"), layout::row({layout::stretching(DBEdit4), lblPrioridade, DBEdit5})});

    // Row 2: family, quantity and weights.
    on.label(lblFamilia, "lblFamilia");
    on.bound(DBEdit1, "DBEdit1", "codigo_familia", layout::atMost(80));
    on.search(b_familia, "b_familia");
    on.bound(DBText1, "DBText1", "descricao_familia", layout::atLeast(200));
    on.bound(DBEdit2, "DBEdit2", "quantidade", layout::atMost(80));
    on.bound(DBTextPesoTotal, "DBTextPesoTotal", "peso_total");
    on.bound(DBTextPesoLiquido, "DBTextPesoLiquido", "peso_liquido");
    layout::gridRow(grid, 2, {lblFamilia, layout::row({DBEdit1, b_familia, DBText1, on.label("Label_Quantidade"), DBEdit2,
                                                      on.label("Label_PesoTotal"), DBTextPesoTotal,
                                                      on.label("Label_PesoLiquido"), DBTextPesoLiquido, layout::stretch()}, 4)});

    // Row 3: line and operation.
    on.bound(DBEdit6, "DBEdit6", "id_linha_producao", layout::atMost(60));
    on.search(b_linha, "b_linha");
    on.bound(DBText8, "DBText8", "descricao_linha", layout::atLeast(200));
    on.bound(cxDBRadioGroup1, "cxDBRadioGroup1", "operacao");
    layout::gridRow(grid, 3, {on.label("Label_Linha"), layout::row({DBEdit6, b_linha, DBText8, cxDBRadioGroup1, layout::stretch()}, 4)});

    // Row 4: reprocess justification.
    on.label(lblJustificativa, "lblJustificativa");
    on.bound(DBMemo1, "DBMemo1", "justificativa_reprocesso")->setMaximumHeight(48);
    layout::gridRow(grid, 4, {lblJustificativa, DBMemo1});

    // Row 5: shifts, slaughter lot on labels, reception, closing dates.
    on.make(pnlTurno, "pnlTurno");
    const layout::Controls turnos = on.on(pnlTurno);
    QLabel* turno = turnos.label("Label_Turno");
    // Addresses of the members are listed so that one loop can fill all four. For i = 0 it creates
    // chkTurno1 on field turno1 and reports clicks as shift 1.
    widgets::DBCheckBox** checks[] = {&chkTurno1, &chkTurno2, &chkTurno3, &chkTurno4};
    for (int i = 0; i < 4; ++i) {
        // The byte arrays are named variables because constData points into them; they must stay
        // alive until the call has used both pointers.
        const QByteArray name = QStringLiteral("chkTurno%1").arg(i + 1).toLatin1();
        const QByteArray field = QStringLiteral("turno%1").arg(i + 1).toLatin1();
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        turnos.flag(*checks[i], name.constData(), field.constData())->OnClick = [this, i](QObject*) {
            chkTurnoClick(i + 1);
        };
    }
    pnlTurno->setLayout(layout::flush(layout::row({turno, chkTurno1, chkTurno2, chkTurno3, chkTurno4})));
    on.make(pnlLoteAbate, "pnlLoteAbate");
    on.on(pnlLoteAbate).flag(DBCheckBoxObrigatorioLoteAbate, "DBCheckBoxObrigatorioLoteAbate", "lote_abate_etiqueta");
    pnlLoteAbate->setLayout(layout::flush(layout::row({DBCheckBoxObrigatorioLoteAbate})));
    on.make(pnlRecepcao, "pnlRecepcao");
    const layout::Controls recepcao = on.on(pnlRecepcao);
    recepcao.bound(DBEditRecepcaoProdiuto, "DBEditRecepcaoProdiuto", "id_recepcao_produto", layout::atMost(80));
    recepcao.search(b_pesquisarecepcao, "b_pesquisarecepcao");
    on.bound(DBTextRecepcaoProdutos, "DBTextRecepcaoProdutos", "nome_fornecedor");
    pnlRecepcao->setLayout(layout::flush(layout::row(
        {recepcao.label("Label_Recepcao"), DBEditRecepcaoProdiuto, b_pesquisarecepcao, DBTextRecepcaoProdutos})));
    // From here the controls read the status query instead of the main dataset, though they sit on
    // the same panel.
    const layout::Controls status = on.reading(Q_Status);
    status.bound(dbtEncerramento, "dbtEncerramento", "data_encerramento");
    status.bound(dbtFechamento, "dbtFechamento", "data_fechamento");
    status.bound(dbtUserFechamento, "dbtUserFechamento", "usuario_fechamento");
    layout::gridRow(grid, 5, {layout::skip(), layout::row({pnlTurno, pnlLoteAbate, pnlRecepcao, layout::stretch()}, 4)});
    // Closing data takes grid row 6, below the shift panels, with the caption column left empty in
    // both rows.
    layout::gridRow(grid, 6, {layout::skip(), layout::row({on.label("Label_Encerramento"), dbtEncerramento,
                                                          on.label("Label_Fechamento"), dbtFechamento, dbtUserFechamento, layout::stretch()}, 4)});
    // Spare width goes to the field column, so the captions keep their natural size when the
    // window grows.
    grid->setColumnStretch(1, 1);
    clientLayout()->addWidget(Panel1);

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit6->OnExit = [this](QObject*) { DBEdit6Exit(); };
    AdrockDBDateTimeEdit1->OnExit = [this](QObject*) { AdrockDBDateTimeEdit1Exit(); };
    cxDBRadioGroup1->OnExit = [this](QObject*) { cxDBRadioGroup1Exit(); };
    // The same handler serves click and exit, so choosing an operation and then leaving the group
    // runs it twice. It has to tolerate being called again with an unchanged value.
    cxDBRadioGroup1->OnClick = [this](QObject*) { cxDBRadioGroup1Exit(); };
    DBEditRecepcaoProdiuto->OnExit = [this](QObject*) { DBEditRecepcaoProdiutoExit(); };
    connect(b_familia, &QPushButton::clicked, this, [this] { guarded([this] { b_familiaClick(); }); });
    widgets::ligaTeclaPesquisa(DBEdit1, b_familia);
    connect(b_pesquisarecepcao, &QPushButton::clicked, this, [this] { guarded([this] { b_pesquisarecepcaoClick(); }); });
    b_linha->setEnabled(false);
}

// Creates the tab control and its pages. Simple pages are filled on the spot; the larger ones are
// created here and then completed by a builder of their own. The tab change signal is connected
// once everything is in place.
void TF_ProgramacaoOrdemProducaoDetalhe::buildTabs()
{
    layout::Controls(this).make(PageControl1, "PageControl1");
    using layout::Controls;
    using layout::stretch;
    using layout::stretching;

    const Controls escala(Controls::page(PageControl1, TabEscalaAbate, "TabEscalaAbate"));
    listGrid(escala, cxGridEscalaAbate, "cxGridEscalaAbate", Q_EscalaAbate);
    // Eleven fields, matched one for one by the eleven captions that retranslate gives this grid.
    addColumns(cxGridEscalaAbate, {"sequencia", "numero_lote", "curral", "ordem_compra", "pecuarista", "observacao",
                                   "especie", "quantidade", "rastreado", "destino", "previsao_inicio"});
    TabEscalaAbate->setLayout(layout::column({cxGridEscalaAbate}));

    const Controls materia(Controls::page(PageControl1, TabMateriaPrima, "TabMateriaPrima"));
    materia.button(b_addMateria, "b_addMateria", Glyph::New, kTabButton);
    materia.button(b_modificaMateria, "b_modificaMateria", Glyph::Edit, kTabButton);
    materia.button(b_excluiMateria, "b_excluiMateria", Glyph::Delete, kTabButton);
    // The refresh button sits on a panel of its own, so the two can be shown or hidden as a unit
    // without disturbing the row of buttons.
    materia.make(pnlAtualizaMateriaPrima, "pnlAtualizaMateriaPrima");
    materia.on(pnlAtualizaMateriaPrima)
        .button(B_AtualizaMateriaPrima, "B_AtualizaMateriaPrima", Glyph::Refresh, {170, kTabButton.height()});
    pnlAtualizaMateriaPrima->setLayout(layout::flush(layout::row({B_AtualizaMateriaPrima})));
    listGrid(materia, cxGrid3DBTableView1, "cxGrid3DBTableView1", qMateriaPrima);
    materia.make(grpMateriaPrimaManual, "grpMateriaPrimaManual");
    // Controls made through this object belong to the group box rather than to the page, so they
    // move and hide with the manual raw material group.
    const Controls manual = materia.on(grpMateriaPrimaManual);
    manual.button(btnAdicionaMateriaPrimaManual, "btnAdicionaMateriaPrimaManual", Glyph::New, kTabButton);
    manual.button(btnExcluiMateriaPrimaManual, "btnExcluiMateriaPrimaManual", Glyph::Delete, kTabButton);
    listGrid(manual, cxGridMaterialPrimaManualDBTV, "cxGridMaterialPrimaManualDBTV", qMateriaPrimaManual);
    grpMateriaPrimaManual->setLayout(layout::column(
        {layout::row({btnAdicionaMateriaPrimaManual, btnExcluiMateriaPrimaManual, stretch()}), cxGridMaterialPrimaManualDBTV}));
    TabMateriaPrima->setLayout(layout::column(
        {layout::row({b_addMateria, b_modificaMateria, b_excluiMateria, pnlAtualizaMateriaPrima, stretch()}, 2),
         cxGrid3DBTableView1, grpMateriaPrimaManual}));

    const Controls sobras(Controls::page(PageControl1, TabSobras, "TabSobras"));
    sobras.button(btnAdicionaSobra, "btnAdicionaSobra", Glyph::New, kTabButton);
    sobras.button(btnAlteraSobra, "btnAlteraSobra", Glyph::Edit, kTabButton);
    sobras.button(btnExcluiSobra, "btnExcluiSobra", Glyph::Delete, kTabButton);
    // Bound to the same dataset as the raw material list. The two tabs cannot hold different rows
    // at the same time; what either shows depends on how the query was last opened.
    listGrid(sobras, grdSobras, "grdSobras", qMateriaPrima);
    TabSobras->setLayout(layout::column(
        {layout::row({btnAdicionaSobra, btnAlteraSobra, btnExcluiSobra, stretch()}, 2), grdSobras}));

    // The page is created before its builder runs, so the tab pointer is already set when the
    // builder needs somewhere to put its controls. The same order is kept for the pages that
    // follow.
    Controls::page(PageControl1, TabItens, "TabItens");
    buildItens();

    Controls::page(PageControl1, TabInsumos, "TabInsumos");
    Controls::page(PageControl1, TabInsumosConjunta, "TabInsumosConjunta");
    buildInsumos();

    Controls::page(PageControl1, TabFechamento, "TabFechamento");
    buildFechamento();

    Controls::page(PageControl1, TabBeneficiamento, "TabBeneficiamento");
    buildBeneficiamento();

    const Controls mix(Controls::page(PageControl1, TabMixCorte, "TabMixCorte"));
    mix.button(SpeedButton4, "SpeedButton4", Glyph::New, kTabButton);
    mix.button(SpeedButton6, "SpeedButton6", Glyph::Delete, kTabButton);
    // The name given to the grid differs from the member's, so a lookup by object name has to use
    // cxGridDBTableView3.
    listGrid(mix, cxGridMixCorte, "cxGridDBTableView3", Q_MixCorte);
    addColumns(cxGridMixCorte, {"id_mix_corte", "descricao", "quantidade_programada"});
    TabMixCorte->setLayout(layout::column({layout::row({SpeedButton4, SpeedButton6, stretch()}, 2), cxGridMixCorte}));

    // These builders complete tabs whose buttons and grids were created above, so they must not be
    // moved ahead of them.
    buildMateriaPrima();
    buildPesagemManual();
    buildMixCorte();
    layout::onClick(this, SpeedButton2, &TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton2Click);
    layout::onClick(this, b_EncerrarFechamento, &TF_ProgramacaoOrdemProducaoDetalhe::b_EncerrarFechamentoClick);

    // A tab widget reports a change of page as soon as its first tab is added. Connecting after
    // the pages exist keeps the handler from running during construction, and abrindo_ holds it
    // back in the same way while that flag is set.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!abrindo_)
            guarded([this] { PageControl1Change(); });
    });
    clientLayout()->addWidget(PageControl1, 1);
}

// Second stage of the set-up, run after construction. It attaches the handlers of the item and raw
// material datasets and creates the editing windows, each of which receives this form as a
// reference to work with and as its parent.
void TF_ProgramacaoOrdemProducaoDetalhe::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    FirstTabField = DBEdit4;
    // Taken at this point, the text is the item statement as the constructor set it, with its
    // marker lines still in place.
    sql_item_pcp = qItemTabelaPCP->sql;
    qItemTabelaPCP->AfterOpen = [this](db::DataSet&) { Q_ItemTabelaPCPAfterOpen(); };
    qItemTabelaPCP->AfterPost = [this](db::DataSet&) { Q_ItemTabelaPCPAfterPost(); };
    qItemTabelaPCP->AfterDelete = [this](db::DataSet&) { Q_ItemTabelaPCPAfterDelete(); };
    // The signal is raised for changes to any state, but the handler is wanted only on entering
    // Edit; inserting and returning to browsing are let through without it.
    connect(qItemTabelaPCP, &db::DataSet::stateChanged, this, [this] {
        if (qItemTabelaPCP->state() == db::DataSet::State::Edit)
            guarded([this] { DS_ItemTabelaPCPStateChange(); });
    });
    F_ProgramacaoOrdemProducaoDetalheItem = new TF_ProgramacaoOrdemProducaoDetalheItem(*this, this);
    // A widget with a parent is normally drawn inside it. The Window flag makes it a separate
    // top-level window, while the parent still sees to its destruction. The windows created below
    // need the same flag for the same reason.
    F_ProgramacaoOrdemProducaoDetalheItem->setWindowFlag(Qt::Window);
    qMateriaPrima->AfterOpen = [this](db::DataSet&) { Q_MateriaPrimaAfterOpen(); };
    // Runs ahead of the removal, while the raw material row can still be read.
    qMateriaPrima->BeforeDelete = [this](db::DataSet&) { Q_MateriaPrimaBeforeDelete(); };
    F_ProgramacaoOrdemProducaoDetalheMateria = new TF_ProgramacaoOrdemProducaoDetalheMateria(*this, this);
    F_ProgramacaoOrdemProducaoDetalheMateria->setWindowFlag(Qt::Window);
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual = new TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(*this, this);
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->setWindowFlag(Qt::Window);
    F_ProgramacaoOrdemProducaoDetalheInsumos = new TF_ProgramacaoOrdemProducaoDetalheInsumos(*this, this);
    F_ProgramacaoOrdemProducaoDetalheInsumos->setWindowFlag(Qt::Window);
}

void TF_ProgramacaoOrdemProducaoDetalhe::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. The captions are renewed
    // first and the event is then passed on, so the base class can react to it and to the other
    // kinds of change.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_DetailGrid5::changeEvent(event);
}

// Sets the texts of the form and may be run any number of times, as it only assigns captions. It
// depends on the widgets being built and on the grids having their columns. Two tab titles also
// depend on the current row, so a change of operation needs another run to show.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslate()
{
    setWindowTitle(tr("Detalhes Programação de Produção"));
    B_Fechar->setCaption(tr("&Fechar"), tr("Fechar Ordem de Produção"));
    b_EncerrarFechamento->setToolTip(tr("Encerrar/Reativar Produção"));
    // The tool bar button repeats the wording of the button on the closing tab, so both name the
    // same action. While that button has no text yet, as before its first caption is set, the
    // default wording is used.
    b_encerrarOpTendal->setCaption(b_EncerrarFechamento->text().isEmpty() ? tr("Encerrar Produção")
                                                                          : b_EncerrarFechamento->text());
    B_Pausar->setCaption(tr("&Pausar"));
    // Finds a label by its object name and skips it quietly when there is none, so a misspelt name
    // shows up only as an empty caption.
    auto set = [this](const char* name, const QString& t) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            l->setText(t);
    };
    set("Label_OrdemProducao", tr("Ordem de Produção"));
    set("Label_DataAbertura", tr("Data de Abertura"));
    set("Label_Programacao", tr("Programação"));
    set("Label_Descricao", tr("Descrição"));
    lblPrioridade->setText(tr("Prioridade"));
    lblFamilia->setText(tr("Família"));
    set("Label_Quantidade", tr("Quantidade"));
    set("Label_PesoTotal", tr("Peso Total"));
    set("Label_PesoLiquido", tr("Peso Líquido"));
    set("Label_Linha", tr("Linha"));
    lblJustificativa->setText(tr("Justificativa"));
    set("Label_Turno", tr("Turno"));
    set("Label_Recepcao", tr("Recepção Produto"));
    set("Label_Encerramento", tr("Encerramento"));
    set("Label_Fechamento", tr("Fechamento"));
    cxDBRadioGroup1->setTitle(tr("Operação"));
    for (int i = 0; i < 4; ++i)
        findChild<widgets::DBCheckBox*>(QStringLiteral("chkTurno%1").arg(i + 1))->setText(tr("%1o.").arg(i + 1));
    DBCheckBoxObrigatorioLoteAbate->setText(tr("Obrigatório Lote Abate nas Etiquetas produzidas"));

    // The position is looked up from the page itself, so the captions stay right if the tabs are
    // reordered.
    auto caption = [this](QWidget* t, const QString& text) { PageControl1->setTabText(PageControl1->indexOf(t), text); };
    caption(TabEscalaAbate, tr("Esc&ala Abate"));
    caption(TabSobras, tr("Sobras"));
    caption(TabInsumos, tr("&Outros Insumos"));
    caption(TabInsumosConjunta, tr("Outros Insumos (Prod. Conjunta)"));
    caption(TabFechamento, tr("Fe&chamento"));
    caption(TabBeneficiamento, tr("Beneficiamento Externo"));
    caption(TabMixCorte, tr("Mix Corte "));
    // The operation can be read only when the dataset is open, hence the checks made first. With
    // operation 'C' the raw material and item tabs become "Origem" and "Destino"; with another
    // operation, or with no open dataset, they keep their usual titles.
    const bool reclassificacao = MainTable && MainTable->active() && MainTable->asString(QStringLiteral("operacao")) == QLatin1String("C");
    caption(TabMateriaPrima, reclassificacao ? tr("Origem") : tr("&Matéria-Prima"));
    caption(TabItens, reclassificacao ? tr("Destino") : tr("I&tens a Produzir"));

    b_addItem->setCaption(tr("Inclui Item"));
    b_modificaItem->setCaption(tr("Altera Item"));
    b_excluiItem->setCaption(tr("Exclui Item"));
    b_imprime_etiqueta->setCaption(tr("Imprime Etiqueta de Identificação"));
    Imprimir1->setText(tr("Imprimir"));
    ConsultaItens1->setText(tr("Consulta Itens"));
    btnAlterarTara->setCaption(tr("Alterar Tara da Caixa"));
    b_SelecionarTodos->setCaption(tr("Selecionar Todos"));
    b_DesmarcarTodos->setCaption(tr("Desmarcar Todos"));
    b_InverterSelecao->setCaption(tr("Inverter Seleção"));
    b_addMateria->setCaption(tr("Inclui Matéria-Prima"));
    b_modificaMateria->setCaption(tr("Altera Matéria-Prima"));
    b_excluiMateria->setCaption(tr("Exclui Matéria-Prima"));
    B_AtualizaMateriaPrima->setCaption(tr("&Atualizar Matéria-Prima"));
    grpMateriaPrimaManual->setTitle(tr("Matéria-Prima Manual"));
    btnAdicionaMateriaPrimaManual->setCaption(tr("Adiciona"));
    btnExcluiMateriaPrimaManual->setCaption(tr("Exclui"));
    btnAdicionaSobra->setCaption(tr("Inclui Sobra"));
    btnAlteraSobra->setCaption(tr("Altera Sobra"));
    btnExcluiSobra->setCaption(tr("Exclui Sobra"));
    retranslateInsumos();
    retranslateBeneficiamento();
    SpeedButton4->setCaption(tr("Inclui Mix Corte"));
    SpeedButton6->setCaption(tr("Exclui Mix Corte"));
    // Both actions are reached by object name and used at once, so they must have been created
    // under exactly these names before this method runs.
    findChild<QAction*>(QStringLiteral("Adiciona2"))->setText(tr("Adiciona"));
    findChild<QAction*>(QStringLiteral("Exclui2"))->setText(tr("Exclui"));

    // Gives captions to columns by position, starting at 0. A grid must have at least as many
    // columns as captions passed, in the same order. The header is refreshed once after the loop,
    // not for each column.
    auto columns = [](widgets::DBGrid* g, std::initializer_list<QString> captions) {
        int i = 0;
        for (const QString& c : captions)
            g->column(i++)->caption = c;
        g->refreshColumns();
    };
    columns(cxGridEscalaAbate, {tr("Sequência"), tr("Lote"), tr("Curral"), tr("O.C."), tr("Pecuarista"), tr("Observação"),
                                tr("Espécie"), tr("Quantidade"), tr("Rastreado"), tr("Destino"), tr("Previsão Início")});
    // The raw material and leftovers lists take the same fifteen captions, so their columns must
    // be kept in the same order as each other.
    for (widgets::DBGrid* g : {cxGrid3DBTableView1, grdSobras})
        columns(g, {tr("Processo"), tr("Código"), tr("Descrição Produto"), tr("Quantidade"), tr("Und."),
                    tr("Ignorar Pesagem"), tr("Ignorar Leitura"), tr("Descrição Lote"), tr("Procedência"),
                    tr("Data Abate"), tr("Placa"), tr("Observação"), tr("Código Recepção"), tr("Fornecedor"),
                    tr("Pecuarista")});
    retranslateFechamento();
    columns(cxGridMixCorte, {tr("Código"), tr("Descrição"), tr("Programado")});
    columns(cxGridMaterialPrimaManualDBTV, {tr("OP"), tr("Lote"), tr("Produto"), tr("Descrição"), tr("Número"), tr("Peso")});
    // The fifth caption is deliberately empty: it holds the place of a column without a title, so
    // that "Ordem Venda" lands on index 5. Leaving it out would shift the later titles one column
    // to the left.
    columns(cxGrid1DBBandedTableView1, {tr("Processo"), tr("Produto"), tr("Descrição"), tr("Und"), QString(""),
                                        tr("Ordem Venda"), tr("Programado"), tr("A Programar"), tr("Quantidade"),
                                        tr("1o."), tr("2o."), tr("3o."), tr("4o.")});
    // Band captions are set after the column captions have been refreshed, so the grid needs the
    // further refresh below to show them. Band 0 gets no caption here.
    cxGrid1DBBandedTableView1->band(1).caption = tr("Ordem de Venda");
    cxGrid1DBBandedTableView1->band(2).caption = tr("Quantidade");
    cxGrid1DBBandedTableView1->band(3).caption = tr("Turno");
    cxGrid1DBBandedTableView1->refreshColumns();
}
