/*
 * Runs the production scheduling screen: one listing, MainTable, feeds a generic grid, a weekly
 * planner and the page of industrialised lines, depending on the selected line's type. The
 * selected line is the current row of Q_Empresa; B_LocalizaClick() turns it, the status buttons
 * and the dates into parameters and reloads. Listing rows are either programmings, altered through
 * MainTable itself, or mother orders, altered through Q_TabelaMae, and linhaMae() tells them
 * apart. vAbrindoQuery is raised during a reload so that page changes made by the code do not
 * start another. FormCreate() must run before the record forms are used.
 */
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/PgValue.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "framework/WaitCursor.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/EncerramentoProducao.h"
#include "scheduling/ProgramacaoSql.h"
#include "scheduling/RelatorioProgramacao.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheMae.h"
#include "schema/ProgramacaoTravada.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DateEdit.h"
#include "widgets/ToolBarLayout.h"
#include "widgets/WeekPlanner.h"

#include <QAction>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao = nullptr;

namespace {
const QString kLiberar = QStringLiteral("&Liberar OP");
const QString kDesfazer = QStringLiteral("&Desfazer Liberação");
} // namespace

TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));

    Q_Empresa = sessionQuery(this, "Q_Empresa", ProgramacaoSql::empresa());
    Q_Parametros = sessionQuery(this, "Q_Parametros", ProgramacaoSql::parametros());
    Q_Funcionario = sessionQuery(this, "Q_Funcionario", ProgramacaoSql::funcionario());
    Q_TabelaMae = sessionQuery(this, "Q_TabelaMae", ProgramacaoSql::tabelaMae());
    Q_StatusEncerramentoParcial =
        sessionQuery(this, "Q_StatusEncerramentoParcial", EncerramentoProducao::statusEncerramentoParcial());
    // Mother order edits are cached and written by the statements in updTabelaMae. AfterPost
    // applies them at once and then clears the cache, so a posted insert or change does not stay
    // pending; a delete does not post, so B_ExcluiClick() applies it itself.
    Q_TabelaMae->cachedUpdates = true;
    ProgramacaoSql::updTabelaMae(updTabelaMae);
    Q_TabelaMae->updateObject = &updTabelaMae;
    Q_TabelaMae->AfterInsert = [this](db::DataSet&) { Q_TabelaMaeAfterInsert(); };
    Q_TabelaMae->AfterPost = [](db::DataSet& ds) {
        ds.applyUpdates();
        ds.commitUpdates();
    };
    Q_TabelaMae->BeforeDelete = [this](db::DataSet&) { Q_TabelaMaeBeforeDelete(); };

    MainTable->sql = ProgramacaoSql::listagem();
    // Planning the listing costs more than running it, and its generic plan is as good
    // as one made for each run's values; the server would not choose it by itself for
    // the Genéricas view, whose custom plans it underestimates (bench: plans open_*).
    MainTable->plan = db::Plan::Generic;
    ProgramacaoSql::updListagem(UPD_MainTable);
    // Until the screen is shown the listing stands for no line at all.
    MainTable->setParam(QStringLiteral("tipo"), QStringLiteral("P"));
    MainTable->setParam(QStringLiteral("situacao"), QStringLiteral("A"));
    // -1 rather than 0, because the listing takes 0 as all lines.
    MainTable->setParam(QStringLiteral("id_linha_producao"), -1);
    const QDateTime today = QDate::currentDate().startOfDay();
    MainTable->setParam(QStringLiteral("data_base"), today);
    MainTable->setParam(QStringLiteral("data_inicio"), today);
    MainTable->setParam(QStringLiteral("data_final"), today);
    MainTable->AfterScroll = [this](db::DataSet&) { MainTableAfterScroll(); };
    MainTable->AfterInsert = [this](db::DataSet&) { MainTableAfterInsert(); };
    MainTable->BeforePost = [this](db::DataSet&) { MainTableBeforePost(); };
    connect(MainTable, &db::DataSet::stateChanged, this, [this] { guarded([this] { DS_MainTableStateChange(); }); });

    buildToolBar();
    criaRelatorio();

    const layout::Controls on(this);
    on.label(Label_Linha, "Label_Linha");
    on.make(DBLookupComboBox1, "DBLookupComboBox1", layout::atLeast(360));
    DBLookupComboBox1->setListSource(Q_Empresa, QStringLiteral("id_linha_producao"), QStringLiteral("descricao"));
    // Q_Empresa is both the lookup's list and the holder of the selected line; selecionaLinha()
    // moves it to the chosen key. An empty choice converts to 0.
    DBLookupComboBox1->OnCloseUp = [this](QObject*) { selecionaLinha(DBLookupComboBox1->keyValue().toLongLong()); };
    Label_Linha->setBuddy(DBLookupComboBox1);
    clientLayout()->addLayout(layout::row({Label_Linha, DBLookupComboBox1, layout::stretch()}));

    clientLayout()->addWidget(on.make(PageControl1, "PageControl1"), 1);
    // The pages are built before currentChanged is connected, since adding the first page to a
    // QTabWidget already changes its current index and would run the handler on a half-built
    // screen.
    buildGenerica();
    buildProgramada();
    buildIndustrializados();
    buildProducaoEncomenda();
    // Switching between the generic view and a dated view reloads the listing
    // for that view.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // The customer-order tab has listings of its own and leaves the programmings' view as it is.
        if (PageControl1->widget(index) == TabProducaoEncomenda) {
            btnLiberarOP->setVisible(false);
            return;
        }
        const int generica = PageControl1->indexOf(TabGenerica);
        // The generic view and the dated views need different rows, while the two dated pages
        // share theirs. Going from Genéricas to Programadas makes the two tests differ and
        // reloads; going from Programadas to Industrializados gives false on both sides and keeps
        // the rows.
        const bool trocouVisao = (index == generica) != (tabAnterior_ == generica);
        tabAnterior_ = index;
        // vAbrindoQuery is set while B_LocalizaClick() or FormShow() changes the page; reloading
        // from here then would nest one search in another.
        if (!vAbrindoQuery && trocouVisao && Q_Empresa->active())
            guarded([this] { B_LocalizaClick(); });
        btnLiberarOP->setVisible(PageControl1->currentWidget() == TabIndustrializados);
    });

    Localiza1 = new QAction(this);
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    Localiza1->setShortcut(QKeySequence(Qt::Key_F9));
    PopupMenu1->insertAction(N1, Localiza1);
    // Adding the action to the form as well keeps F9 working while the popup menu is closed.
    addAction(Localiza1);
    connect(Localiza1, &QAction::triggered, this, [this] {
        if (B_Localiza->isEnabled())
            B_Localiza->click();
    });

    resize(1180, 720);
    retranslate();
}

TF_ProgramacaoOrdemProducao::~TF_ProgramacaoOrdemProducao()
{
    // The listing closes while the planner, the grids and the record forms are all still here.
    DBPlanner2->setDataSet(nullptr);
    MainTable->close();
    MainTable->disconnect(this);
    // Another instance may have taken over the global pointer, so it is cleared only if it still
    // names this one.
    if (F_ProgramacaoOrdemProducao == this)
        F_ProgramacaoOrdemProducao = nullptr;
}

void TF_ProgramacaoOrdemProducao::buildToolBar()
{
    // The screen's own buttons go before the last separator.
    const int width = TSpeedButton::defaultSize().width();
    ToolBarPanel* bar = toolBar();
    bar->button(b_copiar, "b_copiar", Glyph::Copy, width, Template_Separator3);
    bar->button(btnOPMae, "btnOPMae", Glyph::MotherOrder, 92, Template_Separator3);
    bar->button(B_Encerrar, "B_Encerrar", Glyph::End, width, Template_Separator3);
    bar->button(B_Insumos, "B_Insumos", Glyph::Inputs, width, Template_Separator3);
    bar->button(b_fechar, "b_fechar", Glyph::Lock, width, Template_Separator3);
    // Starts disabled; FormShow() enables and shows it by the gerar_consumo_teorico setting.
    bar->button(SpeedButton1, "SpeedButton1", Glyph::Consumption, 128, Template_Separator3)->setEnabled(false);
    // Hidden until the industrialised page is the current one.
    bar->button(btnLiberarOP, "btnLiberarOP", Glyph::Release, 156, Template_Separator3)->hide();
    layout::onClick(this, btnOPMae, &TF_ProgramacaoOrdemProducao::btnOPMaeClick);
    layout::onClick(this, B_Encerrar, &TF_ProgramacaoOrdemProducao::B_EncerrarClick);
    layout::onClick(this, B_Insumos, &TF_ProgramacaoOrdemProducao::B_InsumosClick);
    layout::onClick(this, b_copiar, &TF_ProgramacaoOrdemProducao::b_copiarClick);
    layout::onClick(this, b_fechar, &TF_ProgramacaoOrdemProducao::b_fecharClick);
    layout::onClick(this, btnLiberarOP, &TF_ProgramacaoOrdemProducao::btnLiberarOPClick);
    layout::onClick(this, SpeedButton1, &TF_ProgramacaoOrdemProducao::SpeedButton1Click);
}

void TF_ProgramacaoOrdemProducao::buildGenerica()
{
    layout::Controls::page(PageControl1, TabGenerica, "TabGenerica");
    const layout::Controls on(TabGenerica);
    on.make(RadioButton1, "RadioButton1")->setChecked(true);
    on.make(RadioButton2, "RadioButton2");
    on.make(RadioButton3, "RadioButton3");
    // A click on a status runs the search again; abreListagem() then looks at which button is
    // checked.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        layout::onClick(this, r, &TF_ProgramacaoOrdemProducao::B_LocalizaClick);

    widgets::DBGrid* g = on.make(cxGrid1DBTableView1, "cxGrid1DBTableView1");
    g->addColumn(QStringLiteral("id_tabela_pcp"), QString(), 60);
    g->addColumn(QStringLiteral("data_abertura"), QString(), 130);
    g->addColumn(QStringLiteral("descricao"), QString(), 300);
    g->addColumn(QStringLiteral("descricao_familia"), QString(), 180);
    g->addColumn(QStringLiteral("quantidade"), QString(), 80);
    g->addColumn(QStringLiteral("prioridade"), QString(), 70);
    g->addColumn(QStringLiteral("descricao_origem"), QString(), 90);
    g->addColumn(QStringLiteral("data_encerramento"), QString(), 130);
    g->addColumn(QStringLiteral("situacao"), QString(), 40)->visible = false;
    g->setReadOnly(true);
    g->setColumnsFillWidth(true);
    g->setDataSet(MainTable);
    g->OnCustomDrawCell = [this](const widgets::GridCell& cell, widgets::CellStyle& style) {
        // The cell's record number is used because the grid draws rows other than the current one.
        // 'A' comes out blue, 'C' black and the rest, such as the paused 'P', red.
        const QString s = MainTable->valueAt(cell.record, MainTable->fieldIndex(QStringLiteral("situacao"))).toString();
        style.foreground = s == QLatin1String("A") ? QColor(Qt::blue) : s == QLatin1String("C") ? QColor(Qt::black) : QColor(Qt::red);
    };
    g->OnDblClick = [this](widgets::DBGrid&) {
        if (B_Altera->isEnabled())
            B_Altera->click();
    };
    TabGenerica->setLayout(layout::column(
        {layout::row({RadioButton1, RadioButton2, RadioButton3, layout::stretch()}), layout::stretching(g)}));
}

void TF_ProgramacaoOrdemProducao::buildProgramada()
{
    layout::Controls::page(PageControl1, TabProgramada, "TabProgramada");
    const layout::Controls on(TabProgramada);
    QLabel* label = on.label("Label_DataBase");
    label->setBuddy(on.make(cxDatePeriodo, "cxDatePeriodo", layout::atMost(130)));
    on.make(DBPlanner2, "DBPlanner2");
    DBPlanner2->setWeeks(12);
    DBPlanner2->setPositions(100);
    DBPlanner2->setDateFormat(QStringLiteral("dd/MM/yyyy"));
    DBPlanner2->setFields(QStringLiteral("data_programacao"), QStringLiteral("id_tabela_pcp"),
                          QStringLiteral("campo_resource"), QStringLiteral("numero_descricao_op"));
    DBPlanner2->OnFieldsToItem = [this](int record, widgets::PlannerItemStyle& style) { DBWeekSource1FieldsToItem(record, style); };
    DBPlanner2->OnItemMoved = [this](int record, const QDate& day) { DBPlanner2ItemMoved(record, day); };
    DBPlanner2->OnItemSelect = [this](int record) { DBPlanner2ItemSelect(record); };
    DBPlanner2->OnItemDblClick = [this](int) {
        if (B_Altera->isEnabled())
            B_Altera->click();
    };
    DBPlanner2->setDataSet(MainTable);
    TabProgramada->setLayout(
        layout::column({layout::row({label, cxDatePeriodo, layout::stretch()}), layout::stretching(DBPlanner2)}));
}

// ---- show and refresh ------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::FormCreate()
{
    TF_EntryGrid5::FormCreate();
    // The record forms exist from here on; DS_MainTableStateChange() and MainTableAfterPost() test
    // the pointer before using the first. Qt::Window makes a form open as a window of its own even
    // when it has a parent.
    F_ProgramacaoOrdemProducaoDetalhe =
        new TF_ProgramacaoOrdemProducaoDetalhe(*this, this);
    F_ProgramacaoOrdemProducaoDetalhe->setWindowFlag(Qt::Window);
    F_ProgramacaoOrdemProducaoDetalheMae =
        new TF_ProgramacaoOrdemProducaoDetalheMae(*this, Q_TabelaMae, this);
    F_ProgramacaoOrdemProducaoDetalheMae->setWindowFlag(Qt::Window);
    OPsSelecionadas.clear();
    LegendasLiberacao.clear();
    OrdenaBotoesToolBar(ToolBar1);
}

// Prepares the screen in the order the steps depend on each other: the user's lines, the first
// line's company and its parameters, the pages, the dates, and then one search. Searching earlier
// would use dates that are not set yet.
void TF_ProgramacaoOrdemProducao::FormShow()
{
    TF_EntryGrid5::FormShow();
    alterou_tabela = false;
    Q_Empresa->close();
    Q_Empresa->open();
    v_estoque_on_line = BuscaConfig(QStringLiteral("estoque_on_line")).toInt() == 1;
    Q_Empresa->first();
    Q_Parametros->close();
    // A user with no lines leaves Q_Empresa empty; company code and lookup key then go in as null
    // instead of being read from a row that is not there.
    Q_Parametros->setParam(QStringLiteral("codigo_empresa"), Q_Empresa->isEmpty() ? QVariant() : Q_Empresa->value(QStringLiteral("codigo_empresa")));
    Q_Parametros->open();
    DBLookupComboBox1->setKeyValue(Q_Empresa->isEmpty() ? QVariant() : Q_Empresa->value(QStringLiteral("id_linha_producao")));
    Q_Funcionario->close();
    Q_Funcionario->open();

    const bool generica = Q_Parametros->value(QStringLiteral("usa_ordem_producao_generica")).toInt() == 1;
    // Held while the page is chosen, or the page change would start a search before the dates
    // below are filled.
    vAbrindoQuery = true;
    PageControl1->setTabVisible(PageControl1->indexOf(TabGenerica), generica);
    PageControl1->setCurrentWidget(generica ? TabGenerica : TabProgramada);
    tabAnterior_ = PageControl1->currentIndex();
    vAbrindoQuery = false;

    cxDatePeriodo->setDate(DataServidor().date());
    edtDataInicio->setDate(DataServidor().date());
    edtDataFinal->setDate(DataServidor().date());

    B_LocalizaClick();
    setarCaptionBotaoFechar(b_fechar);
    MainTable->setParam(QStringLiteral("data_inicio"), edtDataInicio->date().startOfDay());
    MainTable->setParam(QStringLiteral("data_final"), edtDataFinal->date().startOfDay());
    if (!industrializado())
        b_fechar->hide();
    const bool consumo = BuscaConfig(QStringLiteral("gerar_consumo_teorico")).toInt() == 1;
    SpeedButton1->setEnabled(consumo);
    SpeedButton1->setVisible(consumo);
    AjustaQntdTurnos();
    AceitaMotivo = false;
}

// The selected line is the current row of Q_Empresa, not the text in the lookup. Without a row it
// returns 0, which the listing reads as all lines.
qlonglong TF_ProgramacaoOrdemProducao::linhaSelecionada() const
{
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return 0;
    return Q_Empresa->value(QStringLiteral("id_linha_producao")).toLongLong();
}

QString TF_ProgramacaoOrdemProducao::tipoProcessoLinha() const
{
    if (!Q_Empresa->active() || Q_Empresa->isEmpty())
        return {};
    return Q_Empresa->asString(QStringLiteral("tipo_processo"));
}

// Tells whether the current listing row is a mother order. A closed or empty listing gives false,
// so callers that need a row must test for one themselves.
bool TF_ProgramacaoOrdemProducao::linhaMae() const
{
    return MainTable->active() && !MainTable->isEmpty() && MainTable->value(QStringLiteral("tabela_mae")).toInt() != 0;
}

// Moves Q_Empresa to the line, which is what linhaSelecionada() reads afterwards. A key that is
// not found skips setting the lookup, and the search runs in both cases.
void TF_ProgramacaoOrdemProducao::selecionaLinha(qlonglong idLinhaProducao)
{
    if (Q_Empresa->active() && Q_Empresa->locate(QStringLiteral("id_linha_producao"), idLinhaProducao))
        DBLookupComboBox1->setKeyValue(idLinhaProducao);
    B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::B_LocalizaClick()
{
    TF_EntryGrid5::B_LocalizaClick();
    WaitCursor wait;
    vAbrindoQuery = true;
    // Clears the flag when the scope ends, also when opening the listing throws; left set, it
    // would stop later page changes from reloading.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{vAbrindoQuery};

    // Fixed before the callback runs, because mostraPaginasDoTipo() may change the current page.
    const bool generica = PageControl1->currentWidget() == TabGenerica && PageControl1->isTabVisible(PageControl1->indexOf(TabGenerica));
    // The planner's window and the pages of the line's type do not need the listing.
    abreListagem(generica, [this, generica] {
        ReposicionarCalendario();
        mostraPaginasDoTipo(generica);
    });
    b_fechar->setText(captionFechar(true));
    if (industrializado()) {
        expandeIndustrializados();
        habilitaBotoesLinha();
    }
    // The page may have changed during the load, so the next page change has to be compared with
    // the one showing now.
    tabAnterior_ = PageControl1->currentIndex();
    btnLiberarOP->setVisible(PageControl1->currentWidget() == TabIndustrializados);
}

void TF_ProgramacaoOrdemProducao::mostraPaginasDoTipo(bool generica)
{
    showTab(PageControl1, TabProducaoEncomenda,
            Q_Empresa->active() && !Q_Empresa->isEmpty()
                && Q_Empresa->value(QStringLiteral("utiliza_producao_encomenda")).toInt() == 1);
    if (!industrializado()) {
        // In both branches the wanted page is shown and made current before the other is hidden;
        // hiding the current page first would let QTabWidget pick a page by itself. With generica
        // false, a search started from the customer-order page also ends on the line's dated page.
        showTab(PageControl1, TabProgramada, true);
        if (!generica)
            PageControl1->setCurrentWidget(TabProgramada);
        showTab(PageControl1, TabIndustrializados, false);
        B_Encerrar->hide();
        B_Insumos->hide();
        b_fechar->hide();
    } else {
        showTab(PageControl1, TabIndustrializados, true);
        if (!generica)
            PageControl1->setCurrentWidget(TabIndustrializados);
        showTab(PageControl1, TabProgramada, false);
        B_Encerrar->show();
        B_Insumos->show();
        b_fechar->show();
        cxGrid2DBBandedTableView1->setBandVisible(bandaTurno_, Q_Empresa->value(QStringLiteral("utiliza_turno_producao")).toInt() == 1);
    }
}

// The grids, the planner and the bound controls follow the new listing once, not
// the empty one in between.
void TF_ProgramacaoOrdemProducao::abreListagem(bool generica, const std::function<void()>& enquantoLe)
{
    const db::ControlsDisabled calados(*MainTable);
    // The planner shows the listing of the line types it plans only; switched in
    // the quiet scope, it is filled once, with the new listing.
    DBPlanner2->setActive(!industrializado());
    MainTable->close();
    // The checked button gives the status: Concluída 'C', Pausa 'P', and Ativa, the fallback, 'A'.
    // The listing uses it for the generic view.
    MainTable->setParam(QStringLiteral("situacao"), RadioButton2->isChecked()   ? QStringLiteral("C")
                                                    : RadioButton3->isChecked() ? QStringLiteral("P")
                                                                                : QStringLiteral("A"));
    MainTable->setParam(QStringLiteral("tipo"), generica ? QStringLiteral("G") : QStringLiteral("P"));
    // Mother orders of every line type may show when all lines are listed, so
    // both the base date and the period go along.
    MainTable->setParam(QStringLiteral("data_base"), db::localStartOfDay(cxDatePeriodo->date()));
    MainTable->setParam(QStringLiteral("data_inicio"), db::localStartOfDay(edtDataInicio->date()));
    MainTable->setParam(QStringLiteral("data_final"), db::localStartOfDay(edtDataFinal->date()));
    MainTable->setParam(QStringLiteral("id_linha_producao"), linhaSelecionada());
    // The callback goes along to open and must not read the listing, whose new rows it cannot
    // count on yet.
    MainTable->open(enquantoLe);
}

void TF_ProgramacaoOrdemProducao::ReposicionarCalendario()
{
    // The planner starts a month before the base date (the month's end clamps,
    // as date arithmetic does: 31/03 gives February).
    const QDate data = cxDatePeriodo->date();
    const QDate anterior = data.addMonths(-1);
    const QDate primeiro(anterior.year(), anterior.month(), 1);
    const int mes = anterior.month();
    const int ano = anterior.year();
    // Qt counts Monday 1 to Sunday 7, so Sunday becomes 7 % 7 + 1 = 1 and Monday 1 % 7 + 1 = 2.
    const int diaSemana = primeiro.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    const int ultimoDia = primeiro.daysInMonth();
    const int diaAtual = data.day();
    DBPlanner2->setStartMonth(mes, ano);
    // The planner's weeks begin on Monday: this is the base date's column.
    int coluna = 0;
    // Columns count days from 0 at the Monday of the week that holds the first of the starting
    // month. After a 30-day month beginning on Monday, base day 15 gives 30 + 15 - 1 = 44. If that
    // month begins on Sunday, its first is column 6 and base day 10 gives 30 + 10 + 1 + 4 = 45.
    // After a 31-day month beginning on Wednesday (4), base day 10 gives 31 + 10 + 4 - 3 = 42.
    if (diaSemana == 1)
        coluna = ultimoDia + diaAtual + diaSemana + 4;
    else if (diaSemana == 2)
        coluna = ultimoDia + diaAtual - 1;
    else
        coluna = ultimoDia + diaAtual + diaSemana - 3;
    DBPlanner2->setFirstVisibleColumn(coluna);
}

const QObject* TF_ProgramacaoOrdemProducao::botaoLiberarOP() const { return btnLiberarOP; }

// Runs the listing again with the parameters it already has, unlike B_LocalizaClick(), and looks
// for the row that was current. Its key is read before closing, after which the row is gone.
void TF_ProgramacaoOrdemProducao::reabreMainTable()
{
    // Mother orders and programmings are numbered apart: the number alone may name either.
    const bool linha = MainTable->active() && !MainTable->isEmpty();
    const QVariant id = linha ? MainTable->value(QStringLiteral("id_tabela_pcp")) : QVariant();
    const QVariant mae = linha ? MainTable->value(QStringLiteral("tabela_mae")) : QVariant();
    WaitCursor wait;
    MainTable->close();
    MainTable->open();
    if (!id.isNull())
        MainTable->locate(QStringLiteral("id_tabela_pcp;tabela_mae"), {id, mae});
}

// ---- listing events --------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::MainTableAfterOpen()
{
    TF_EntryGrid5::MainTableAfterOpen();
    MainTable->setDisplayFormat(QStringLiteral("quantidade"), QStringLiteral(",0"));
    for (const char* f : {"peso_medio", "peso_total", "peso_liquido"})
        MainTable->setDisplayFormat(QString::fromLatin1(f), QStringLiteral(",0.000"));
    expandeIndustrializados();
    // A new listing starts with nothing selected, which lets MainTableAfterScroll() caption the
    // release button from the current row again.
    OPsSelecionadas = {};
    LegendasLiberacao = {};
}

void TF_ProgramacaoOrdemProducao::MainTableAfterScroll()
{
    // With something in OPsSelecionadas, scrolling leaves the button's text alone. Otherwise the
    // current row decides: a liberado other than 0 offers to undo the release.
    if (OPsSelecionadas.isEmpty())
        btnLiberarOP->setText(MainTable->active() && !MainTable->isEmpty() && MainTable->value(QStringLiteral("liberado")).toInt() != 0
                                  ? tr("&Desfazer Liberação")
                                  : tr("&Liberar OP"));
    habilitaBotoesLinha();
}

void TF_ProgramacaoOrdemProducao::habilitaBotoesLinha()
{
    // These commands apply to programmings, so a mother order disables them. With an empty listing
    // linhaMae() is false and they stay enabled, while printing also asks for a row.
    const bool programacao = !linhaMae();
    for (TSpeedButton* b : {b_copiar, B_Insumos, B_Encerrar, b_fechar, btnLiberarOP})
        b->setEnabled(programacao);
    B_Print->setEnabled(programacao && MainTable->active() && !MainTable->isEmpty());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_ProgramacaoOrdemProducao::MainTableAfterPost()
{
    TF_EntryGrid5::MainTableAfterPost();
    if (F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible())
        F_ProgramacaoOrdemProducaoDetalhe->cxDBRadioGroup1->setEnabled(false);
    // With this flag set the change stays cached, and the code that set it has to apply or cancel
    // the updates.
    if (gravacaoPeloChamador_)
        return;
    try {
        MainTable->applyUpdates();
    } catch (const db::DbError& e) {
        // The row changed since it was read and was not written over: the
        // listing shows it as it is stored now, and the user is told.
        if (e.sqlState() != QLatin1String("40001"))
            throw;
        MainTable->cancelUpdates();
        reabreMainTable();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_ProgramacaoOrdemProducao::DS_MainTableStateChange()
{
    if (!F_ProgramacaoOrdemProducaoDetalhe)
        return;
    // The line of a stored programming cannot be changed.
    const bool editando = MainTable->state() == db::DataSet::State::Edit;
    F_ProgramacaoOrdemProducaoDetalhe->DBEdit6->setReadOnly(editando);
    F_ProgramacaoOrdemProducaoDetalhe->b_linha->setEnabled(!editando);
}

// ---- new, alter, delete ----------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::expandeIndustrializados()
{
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabIndustrializados)))
        cxGrid2DBBandedTableView1->expandAll();
}

// NovoRegistro() works on the listing itself; the reload afterwards shows the new programming if
// it falls within the current line, view and dates.
void TF_ProgramacaoOrdemProducao::B_NovoClick()
{
    F_ProgramacaoOrdemProducaoDetalhe->NovoRegistro(MainTable);
    reabreMainTable();
    expandeIndustrializados();
}

void TF_ProgramacaoOrdemProducao::B_AlteraClick()
{
    TF_EntryGrid5::B_AlteraClick();
    try {
        // A mother order is fetched into Q_TabelaMae by its own number and edited there, while a
        // programming is edited on the listing row.
        if (linhaMae()) {
            abreTabelaMae(MainTable->value(QStringLiteral("id_tabela_pcp_mae")));
            F_ProgramacaoOrdemProducaoDetalheMae->vTipo = MainTable->asString(QStringLiteral("tipo"));
            F_ProgramacaoOrdemProducaoDetalheMae->AlteraRegistro(Q_TabelaMae);
        } else {
            F_ProgramacaoOrdemProducaoDetalhe->AlteraRegistro(MainTable);
        }
    } catch (...) {
        // The listing is read again on failure too, so a change that was not stored does not stay
        // on screen; the error then goes on to the caller.
        reabreMainTable();
        expandeIndustrializados();
        throw;
    }
    reabreMainTable();
    expandeIndustrializados();
}

void TF_ProgramacaoOrdemProducao::B_ExcluiClick()
{
    TF_EntryGrid5::B_ExcluiClick();
    if (linhaMae()) {
        const QString numero = MainTable->asString(QStringLiteral("id_tabela_pcp_mae"));
        if (!Dialogs::confirm(tr("Deseja excluir a OP Mãe ") + numero + QStringLiteral("?")))
            return;
        abreTabelaMae(MainTable->value(QStringLiteral("id_tabela_pcp_mae")));
        // The programmings let go of their mother only if the mother goes too.
        try {
            // remove() fires Q_TabelaMaeBeforeDelete(), whose UPDATE unlinks the programmings, and
            // applyUpdates() deletes the mother order. Both run before the commit, so a failure in
            // the second also undoes the first. The cache is confirmed after the commit, when the
            // delete is final.
            db::Transaction transaction(Data_Base());
            Q_TabelaMae->remove();
            Q_TabelaMae->applyUpdates();
            transaction.commit();
        } catch (...) {
            Q_TabelaMae->cancelUpdates();
            throw;
        }
        Q_TabelaMae->commitUpdates();
        reabreMainTable();
    } else {
        F_ProgramacaoOrdemProducaoDetalhe->ExcluiRegistro(MainTable, true);
    }
}

// ---- mother orders ---------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::abreTabelaMae(const QVariant& id)
{
    Q_TabelaMae->close();
    Q_TabelaMae->setParam(QStringLiteral("id_tabela_pcp_mae"), id);
    Q_TabelaMae->open();
}

void TF_ProgramacaoOrdemProducao::btnOPMaeClick()
{
    // Opened with 0 and not with a stored number, as the form inserts a new row.
    abreTabelaMae(0);
    // A new mother order takes its type from the view being listed, 'G' or 'P'; an existing one
    // takes it from its row.
    F_ProgramacaoOrdemProducaoDetalheMae->vTipo = MainTable->param(QStringLiteral("tipo")).toString();
    F_ProgramacaoOrdemProducaoDetalheMae->NovoRegistro(Q_TabelaMae);
    reabreMainTable();
    expandeIndustrializados();
}

void TF_ProgramacaoOrdemProducao::Q_TabelaMaeAfterInsert()
{
    db::DataSet& m = *Q_TabelaMae;
    // The key is drawn at insert and not at post, so it is known while the form is open. Sequences
    // do not take numbers back, so an abandoned insert leaves a gap.
    m.setValue(QStringLiteral("id_tabela_pcp_mae"), static_cast<qlonglong>(ProximoSequencial(QStringLiteral("VARDO_PCP.SQ_TABELA_PCP_MAE"))));
    // From the current row of the listing; an empty listing gives the selected line.
    const bool linhaDaListagem = MainTable->active() && !MainTable->isEmpty();
    db::DataSet& origem = linhaDaListagem ? *MainTable : *Q_Empresa;
    if (origem.active() && !origem.isEmpty()) {
        m.setValue(QStringLiteral("id_linha_producao"), origem.value(QStringLiteral("id_linha_producao")));
        // The line's name is called descricao_linha in the listing and descricao in Q_Empresa; the
        // other fields copied here have the same name in both.
        m.setValue(QStringLiteral("descricao_linha"),
                   origem.value(linhaDaListagem ? QStringLiteral("descricao_linha") : QStringLiteral("descricao")));
        m.setValue(QStringLiteral("codigo_empresa"), origem.value(QStringLiteral("codigo_empresa")));
        m.setValue(QStringLiteral("tipo_processo"), origem.value(QStringLiteral("tipo_processo")));
    }
    m.setValue(QStringLiteral("data_criacao"), DataServidor());
    m.setValue(QStringLiteral("usuario_criacao"), UsuarioBanco());
    if (Q_Empresa->active() && !Q_Empresa->isEmpty())
        m.setValue(QStringLiteral("possui_etapas_producao"), Q_Empresa->value(QStringLiteral("possui_etapas_producao")));
}

void TF_ProgramacaoOrdemProducao::Q_TabelaMaeBeforeDelete()
{
    // The number comes from the listing, so its current row must still be the mother order being
    // deleted; B_ExcluiClick() opened Q_TabelaMae from that same row. Run outside that method's
    // transaction, the unlinking would stay even if the delete failed.
    Data_Base().exec(QStringList{QStringLiteral(" UPDATE VARDO_PCP.TABELA_PCP SET ID_TABELA_PCP_MAE = null "),
                                 QStringLiteral("  WHERE ID_TABELA_PCP_MAE     = :ID_TABELA_PCP_MAE   ")},
                     {{QStringLiteral("ID_TABELA_PCP_MAE"), MainTable->value(QStringLiteral("id_tabela_pcp_mae"))}});
}

// ---- planner ---------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::DBWeekSource1FieldsToItem(int record, widgets::PlannerItemStyle& style)
{
    auto v = [&](const QString& f) { return MainTable->valueAt(record, MainTable->fieldIndex(f)); };
    // Colours as the suite writes them ($BBGGRR).
    auto bgr = [](unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    style.fontSize = 7;
    if (v(QStringLiteral("tabela_mae")).toInt() == 1) {
        style.fontColor = bgr(0x208FFF);
        style.bold = true;
        return;
    }
    // Both are integers, compared as numbers as their texts "0" and "1" were; an
    // empty value reads as 0, as its text did.
    if (v(QStringLiteral("liberado")).toLongLong() != 0) {
        // A released item gets its fill from processado, pale green for 1 and pale yellow
        // otherwise, and its text colour from its state, where a closing date goes before
        // situacao. Released, processed and with data_fechamento filled, it is dark green on pale
        // green and not bold, even if situacao is 'A'.
        const bool processado = v(QStringLiteral("processado")).toLongLong() == 1;
        style.color = processado ? bgr(0xC8FBCF) : bgr(0x80FFFF);
        style.bold = !processado;
        const QString situacao = v(QStringLiteral("situacao")).toString();
        if (!v(QStringLiteral("data_fechamento")).isNull())
            style.fontColor = QColor(Qt::darkGreen);
        else if (situacao == QLatin1String("A"))
            style.fontColor = QColor(Qt::blue);
        else if (situacao == QLatin1String("P"))
            style.fontColor = QColor(Qt::red);
        else
            style.fontColor = QColor(Qt::black);
    } else {
        style.fontColor = QColor(Qt::gray);
        style.bold = true;
    }
}

void TF_ProgramacaoOrdemProducao::DBPlanner2ItemMoved(int record, const QDate& day)
{
    try {
        // The dragged item need not be the current row, and the code below works on the current
        // row.
        MainTable->moveTo(record);
        if (linhaMae()) {
            moveTabelaMae(day);
            return;
        }
        MainTable->edit();
        MainTable->setValue(QStringLiteral("data_programacao"), day.startOfDay());
        MainTable->post(); // stored at once by the post handler
    } catch (...) {
        // Refused: the item goes back where it was.
        if (MainTable->isEditing())
            MainTable->cancel();
        if (MainTable->updatesPending())
            MainTable->cancelUpdates();
        throw;
    }
}

// A mother order keeps its date in its own table. Its linked programmings share
// that date, so while it has any the date stays (as in the mother order form).
void TF_ProgramacaoOrdemProducao::moveTabelaMae(const QDate& day)
{
    const db::Params chave{{QStringLiteral("id_tabela_pcp_mae"), MainTable->value(QStringLiteral("id_tabela_pcp_mae"))}};
    QString recusa;
    {
        db::Database& base = Data_Base();
        db::Transaction transaction(base);
        // The row is locked before it is judged, so others cannot change it between the test and
        // the update. No row back means the mother order no longer exists.
        const db::Result mae = base.exec(ProgramacaoSql::travaTabelaMae(), chave);
        if (mae.rowCount() == 0) {
            recusa = schema::registroAlterado();
        } else if (mae.value(0, QStringLiteral("possui_ops")).toBool()) {
            recusa = tr("A OP Mãe %1 possui OPs relacionadas: a data de programação não pode ser alterada.")
                         .arg(MainTable->asString(QStringLiteral("id_tabela_pcp_mae")));
        } else {
            db::Params p = chave;
            p.set(QStringLiteral("data_programacao"), day.startOfDay());
            // The update matches only while the stored date is the one that was read. Read as the
            // 10th, moved by someone else to the 12th and dropped here on the 15th, it changes 0
            // rows and the move is refused.
            p.set(QStringLiteral("data_anterior"), MainTable->oldValue(QStringLiteral("data_programacao")));
            if (base.exec(ProgramacaoSql::moveTabelaMae(), p).affectedRows() == 0)
                recusa = schema::registroAlterado();
            else
                transaction.commit();
        }
    }
    // Needed after a move as well as after a refusal, since this path does not change the listing
    // row itself. The block above has ended the transaction, uncommitted when refused, and the
    // message was built while the row was still current.
    reabreMainTable();
    if (!recusa.isEmpty())
        throw schema::OperacaoRecusada(recusa);
}

void TF_ProgramacaoOrdemProducao::DBPlanner2ItemSelect(int)
{
    // Skipped during a search, which sets the button's caption itself.
    if (!vAbrindoQuery)
        setarCaptionBotaoFechar(b_fechar);
}

// ---- texts -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducao::changeEvent(QEvent* event)
{
    // Qt sends LanguageChange when a translator is installed or removed; the base class still gets
    // the event.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_EntryGrid5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducao::retranslate()
{
    setWindowTitle(tr("Programação de Produção"));
    b_copiar->setCaption(tr("C&opiar"), tr("Copiar uma O.P."));
    btnOPMae->setCaption(tr("N&ova OP Mãe"));
    B_Encerrar->setCaption(tr("Encerrar"), tr("Encerrar/Reativar Produção"));
    B_Insumos->setCaption(tr("Insumos"), tr("Finalizar o Consumo de Insumos"));
    b_fechar->setCaption(tr("&Fechar"), tr("Fechar Ordem de Produção"));
    SpeedButton1->setCaption(tr("&Gerar Consumo"));
    btnLiberarOP->setCaption(tr("&Liberar OP"));
    // The captions just set do not look at any row. With an open listing the release and closing
    // buttons are captioned again to suit it; in the constructor the listing is still closed and
    // this is skipped.
    if (MainTable->active()) {
        MainTableAfterScroll();
        setarCaptionBotaoFechar(b_fechar);
    }
    Localiza1->setText(tr("&Localiza"));
    Label_Linha->setText(tr("Linha Produção"));
    PageControl1->setTabText(PageControl1->indexOf(TabGenerica), tr("Genéricas"));
    PageControl1->setTabText(PageControl1->indexOf(TabProgramada), tr("Programadas"));
    PageControl1->setTabText(PageControl1->indexOf(TabIndustrializados), tr("Industrializados"));
    PageControl1->setTabText(PageControl1->indexOf(TabProducaoEncomenda), tr("Produção por encomenda"));
    RadioButton1->setText(tr("Ativa"));
    RadioButton2->setText(tr("Concluída"));
    RadioButton3->setText(tr("Pausa"));
    // These labels are found by object name. findChild() returns null for an unknown name, so
    // renaming one where it is built means changing it here too.
    findChild<QLabel*>(QStringLiteral("Label_DataBase"))->setText(tr("Data Base"));
    findChild<QLabel*>(QStringLiteral("Label_Periodo"))->setText(tr("Período"));
    // The list starts on Sunday although the planner's weeks begin on Monday; keep that order when
    // changing the names.
    DBPlanner2->setDayNames({tr("Domingo"), tr("Segunda"), tr("Terça"), tr("Quarta"), tr("Quinta"), tr("Sexta"), tr("Sábado")});
    auto caption = [](widgets::DBGrid* g, const char* field, const QString& text) {
        g->setColumnCaption(QString::fromLatin1(field), text);
    };
    widgets::DBGrid* g = cxGrid1DBTableView1;
    caption(g, "id_tabela_pcp", tr("O.P."));
    caption(g, "data_abertura", tr("Data Abertura"));
    caption(g, "descricao", tr("Descrição"));
    caption(g, "descricao_familia", tr("Família"));
    caption(g, "quantidade", tr("Quantidade"));
    caption(g, "prioridade", tr("Prioridade"));
    caption(g, "descricao_origem", tr("Origem"));
    caption(g, "data_encerramento", tr("Data Fechamento"));
    g->refreshColumns();
    g = cxGrid2DBBandedTableView1;
    caption(g, "id_tabela_pcp_mae", tr("OP Mãe"));
    caption(g, "id_tabela_pcp", tr("O. P."));
    caption(g, "data_programacao", tr("Programação"));
    caption(g, "descricao", tr("Descrição"));
    caption(g, "processo", tr("Processo"));
    caption(g, "ativa_entrada", tr("Ent"));
    caption(g, "ativa_saida", tr("Saí"));
    caption(g, "situacao_tabela_pcp", tr("Situação"));
    caption(g, "turno1", tr("1o."));
    caption(g, "turno2", tr("2o."));
    caption(g, "turno3", tr("3o."));
    caption(g, "turno4", tr("4o."));
    caption(g, "desc_possui_insumos", tr("Insumos"));
    caption(g, "situacao_encerrado", tr("Encerrada"));
    caption(g, "situacao_insumos", tr("Insumos"));
    caption(g, "situacao_fechamento", tr("Fechada"));
    // Bands are addressed by position: 1 and 5 are literals here, while the shift band's position
    // is kept in bandaTurno_. Inserting a band before them means changing the two literals.
    g->band(1).caption = tr("Ativação");
    g->band(bandaTurno_).caption = tr("Turno");
    g->band(5).caption = tr("Controle Produção");
    g->refreshColumns();
    b_SelecionarTodos->setCaption(QString(), tr("Selecionar Todos"));
    b_DesmarcarTodos->setCaption(QString(), tr("Desmarcar Todos"));
    retranslateProducaoEncomenda();
}
