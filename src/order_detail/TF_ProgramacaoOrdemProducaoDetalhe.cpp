#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "db/DataSet.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "order_detail/DetalheSql.h"
#include "order_detail/ItemTabelaPcpSql.h"
#include "screens_api/SchedulingContext.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBText.h"
#include "widgets/TeclaPesquisa.h"
#include "widgets/ToolBarLayout.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TSpeedButton* tabButton(QWidget* parent, QBoxLayout* bar, const char* name, Glyph g, int width = 150)
{
    auto* b = new TSpeedButton(QString::fromLatin1(name), parent, QSize(width, TSpeedButton::defaultSize().height()));
    b->setIcon(glyph(g));
    bar->addWidget(b);
    return b;
}

widgets::DBGrid* listGrid(QWidget* parent, const char* name, db::DataSet* ds)
{
    auto* g = new widgets::DBGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setDataSet(ds);
    g->setReadOnly(true);
    g->setColumnsFillWidth(true);
    return g;
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(SchedulingContext& scheduling, QWidget* parent)
    : TF_DetailGrid5(parent), scheduling_(scheduling)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    MainTable = &scheduling.programacao();

    qItemTabelaPCP = sessionQuery(this, "Q_ItemTabelaPCP", itemTabelaPcpSql());
    Upd_ItemTabelaPCP = itemTabelaPcpUpdateSql();
    qItemTabelaPCP->cachedUpdates = true;
    qItemTabelaPCP->updateObject = &Upd_ItemTabelaPCP;
    qLote = sessionQuery(this, "Q_Lote", DetalheSql::lote());
    qVerificaItem = sessionQuery(this, "Q_Verifica_Item", DetalheSql::verificaItem());
    qLinha = sessionQuery(this, "Q_Linha", DetalheSql::linha());
    qMateriaPrima = sessionQuery(this, "Q_MateriaPrima", DetalheSql::materiaPrima());
    Q_Parametros = sessionQuery(this, "Q_Parametros", DetalheSql::parametros());
    Q_ParametroMateriais = sessionQuery(this, "Q_ParametroMateriais", DetalheSql::parametroMateriais());
    Q_Status = sessionQuery(this, "Q_Status", DetalheSql::status());
    Q_EscalaAbate = sessionQuery(this, "Q_EscalaAbate", DetalheSql::escalaAbate());
    Q_Insumos = sessionQuery(this, "Q_Insumos", DetalheSql::insumos());
    Q_MixCorte = sessionQuery(this, "Q_MixCorte", DetalheSql::mixCorte());
    Q_Fechamento = sessionQuery(this, "Q_TabelaPcpEncerramento", DetalheSql::fechamento());
    Q_PermissaoUsuario = sessionQuery(this, "Q_PermissaoUsuario", DetalheSql::permissaoUsuario());

    buildToolBar();
    buildHeader();
    buildTabs();
    FirstTabField = DBEdit4;
    resize(1000, 681);
    retranslate();
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

void TF_ProgramacaoOrdemProducaoDetalhe::buildToolBar()
{
    auto button = [this](const char* name, Glyph g, int width) {
        auto* b = new TSpeedButton(QString::fromLatin1(name), this, QSize(width, TSpeedButton::defaultSize().height()));
        b->setIcon(glyph(g));
        toolBar()->insertButton(Template_Separator2, b);
        return b;
    };
    B_LiberarProgramacao = button("B_LiberarProgramacao", Glyph::Ok, 170);
    B_Fechar = button("B_Fechar", Glyph::Key, 80);
    b_encerrarOpTendal = button("b_encerrarOpTendal", Glyph::Cancel, 150);
    B_Pausar = button("B_Pausar", Glyph::Cancel, 70);
    B_Pausar->hide(); // pausing is done on the shop floor
    int tag = 0;
    for (QWidget* w : {static_cast<QWidget*>(Template_Separator1), static_cast<QWidget*>(B_Novo),
                       static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_LiberarProgramacao),
                       static_cast<QWidget*>(B_Fechar), static_cast<QWidget*>(b_encerrarOpTendal),
                       static_cast<QWidget*>(B_Pausar), static_cast<QWidget*>(Template_Separator2),
                       static_cast<QWidget*>(B_Sair)})
        widgets::setTag(w, tag++);
    connect(B_LiberarProgramacao, &QToolButton::clicked, this,
            [this] { guarded([this] { B_LiberarProgramacaoClick(B_LiberarProgramacao); }); });
    for (TSpeedButton* b : {B_Fechar, b_encerrarOpTendal})
        connect(b, &QToolButton::clicked, this, [this] { guarded([this] { scheduling_.notYetAvailable(); }); });
}

void TF_ProgramacaoOrdemProducaoDetalhe::buildHeader()
{
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(0, 0, 0, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto text = [this](const char* name, db::DataSet* ds, const char* field) {
        auto* t = new widgets::DBText(this);
        t->setObjectName(QString::fromLatin1(name));
        t->bind(ds, QString::fromLatin1(field));
        return t;
    };
    auto edit = [this](const char* name, const char* field, int width) {
        auto* e = new widgets::DBEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->bind(MainTable, QString::fromLatin1(field));
        if (width)
            e->setMaximumWidth(width);
        return e;
    };
    auto row = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        h->setSpacing(4);
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };

    // Row 0: number, opening, programming date, status.
    DBText4 = text("DBText4", MainTable, "id_tabela_pcp");
    DBText6 = text("DBText6", MainTable, "data_abertura");
    AdrockDBDateTimeEdit1 = new widgets::DBDateEdit(this);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->bind(MainTable, QStringLiteral("data_programacao"));
    AdrockDBDateTimeEdit1->setMaximumWidth(130);
    lblCor = label("lblCor");
    lblCor->setAutoFillBackground(true);
    QPalette cinza = lblCor->palette(); // the design colour, kept for states without one of their own
    cinza.setColor(QPalette::Window, Qt::gray);
    lblCor->setPalette(cinza);
    DBText7 = text("DBText7", MainTable, "situacao_tabela_pcp");
    DBText7->setParent(lblCor);
    auto* cor = new QHBoxLayout(lblCor);
    cor->setContentsMargins(8, 2, 8, 2);
    cor->addWidget(DBText7);
    lblCor->setMinimumWidth(120);
    grid->addWidget(label("Label_OrdemProducao"), 0, 0);
    grid->addLayout(row({DBText4, label("Label_DataAbertura"), DBText6, label("Label_Programacao"), AdrockDBDateTimeEdit1,
                         lblCor}),
                    0, 1);

    // Row 1: description, priority.
    DBEdit4 = edit("DBEdit4", "descricao", 0);
    connect(DBEdit4, &QLineEdit::textEdited, DBEdit4, [this](const QString& t) {
        if (t == t.toUpper())
            return;
        const int at = DBEdit4->cursorPosition();
        DBEdit4->setText(t.toUpper());
        DBEdit4->setCursorPosition(at);
    });
    lblPrioridade = label("lblPrioridade");
    DBEdit5 = edit("DBEdit5", "prioridade", 60);
    grid->addWidget(label("Label_Descricao"), 1, 0);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(DBEdit4, 1);
    r1->addWidget(lblPrioridade);
    r1->addWidget(DBEdit5);
    grid->addLayout(r1, 1, 1);

    // Row 2: family, quantity and weights.
    lblFamilia = label("lblFamilia");
    DBEdit1 = edit("DBEdit1", "codigo_familia", 80);
    b_familia = searchButton(this, "b_familia");
    DBText1 = text("DBText1", MainTable, "descricao_familia");
    DBText1->setMinimumWidth(200);
    DBEdit2 = edit("DBEdit2", "quantidade", 80);
    DBTextPesoTotal = text("DBTextPesoTotal", MainTable, "peso_total");
    DBTextPesoLiquido = text("DBTextPesoLiquido", MainTable, "peso_liquido");
    grid->addWidget(lblFamilia, 2, 0);
    grid->addLayout(row({DBEdit1, b_familia, DBText1, label("Label_Quantidade"), DBEdit2, label("Label_PesoTotal"),
                         DBTextPesoTotal, label("Label_PesoLiquido"), DBTextPesoLiquido}),
                    2, 1);

    // Row 3: line and operation.
    DBEdit6 = edit("DBEdit6", "id_linha_producao", 60);
    b_linha = searchButton(this, "b_linha");
    DBText8 = text("DBText8", MainTable, "descricao_linha");
    DBText8->setMinimumWidth(200);
    cxDBRadioGroup1 = new widgets::DBRadioGroup(this);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    cxDBRadioGroup1->bind(MainTable, QStringLiteral("operacao"));
    grid->addWidget(label("Label_Linha"), 3, 0);
    grid->addLayout(row({DBEdit6, b_linha, DBText8, cxDBRadioGroup1}), 3, 1);

    // Row 4: reprocess justification.
    lblJustificativa = label("lblJustificativa");
    DBMemo1 = new widgets::DBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->bind(MainTable, QStringLiteral("justificativa_reprocesso"));
    DBMemo1->setMaximumHeight(48);
    grid->addWidget(lblJustificativa, 4, 0);
    grid->addWidget(DBMemo1, 4, 1);

    // Row 5: shifts, slaughter lot on labels, reception, closing dates.
    pnlTurno = new QFrame(this);
    pnlTurno->setObjectName(QStringLiteral("pnlTurno"));
    auto* turnos = new QHBoxLayout(pnlTurno);
    turnos->setContentsMargins(0, 0, 0, 0);
    turnos->addWidget(label("Label_Turno"));
    widgets::DBCheckBox** checks[] = {&chkTurno1, &chkTurno2, &chkTurno3, &chkTurno4};
    for (int i = 0; i < 4; ++i) {
        auto* c = new widgets::DBCheckBox(pnlTurno);
        c->setObjectName(QStringLiteral("chkTurno%1").arg(i + 1));
        c->setValues(1, 0);
        c->bind(MainTable, QStringLiteral("turno%1").arg(i + 1));
        c->OnClick = [this, i](QObject*) { chkTurnoClick(i + 1); };
        turnos->addWidget(c);
        *checks[i] = c;
    }
    pnlLoteAbate = new QFrame(this);
    pnlLoteAbate->setObjectName(QStringLiteral("pnlLoteAbate"));
    auto* lote = new QHBoxLayout(pnlLoteAbate);
    lote->setContentsMargins(0, 0, 0, 0);
    DBCheckBoxObrigatorioLoteAbate = new widgets::DBCheckBox(pnlLoteAbate);
    DBCheckBoxObrigatorioLoteAbate->setObjectName(QStringLiteral("DBCheckBoxObrigatorioLoteAbate"));
    DBCheckBoxObrigatorioLoteAbate->setValues(1, 0);
    DBCheckBoxObrigatorioLoteAbate->bind(MainTable, QStringLiteral("lote_abate_etiqueta"));
    lote->addWidget(DBCheckBoxObrigatorioLoteAbate);
    pnlRecepcao = new QFrame(this);
    pnlRecepcao->setObjectName(QStringLiteral("pnlRecepcao"));
    auto* recepcao = new QHBoxLayout(pnlRecepcao);
    recepcao->setContentsMargins(0, 0, 0, 0);
    DBEditRecepcaoProdiuto = new widgets::DBEdit(pnlRecepcao);
    DBEditRecepcaoProdiuto->setObjectName(QStringLiteral("DBEditRecepcaoProdiuto"));
    DBEditRecepcaoProdiuto->bind(MainTable, QStringLiteral("id_recepcao_produto"));
    DBEditRecepcaoProdiuto->setMaximumWidth(80);
    b_pesquisarecepcao = searchButton(pnlRecepcao, "b_pesquisarecepcao");
    DBTextRecepcaoProdutos = text("DBTextRecepcaoProdutos", MainTable, "nome_fornecedor");
    recepcao->addWidget(label("Label_Recepcao"));
    recepcao->addWidget(DBEditRecepcaoProdiuto);
    recepcao->addWidget(b_pesquisarecepcao);
    recepcao->addWidget(DBTextRecepcaoProdutos);
    dbtEncerramento = text("dbtEncerramento", Q_Status, "data_encerramento");
    dbtFechamento = text("dbtFechamento", Q_Status, "data_fechamento");
    dbtUserFechamento = text("dbtUserFechamento", Q_Status, "usuario_fechamento");
    grid->addLayout(row({pnlTurno, pnlLoteAbate, pnlRecepcao}), 5, 1);
    grid->addLayout(row({label("Label_Encerramento"), dbtEncerramento, label("Label_Fechamento"), dbtFechamento,
                         dbtUserFechamento}),
                    6, 1);
    grid->setColumnStretch(1, 1);
    clientLayout()->addWidget(Panel1);

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit6->OnExit = [this](QObject*) { DBEdit6Exit(); };
    AdrockDBDateTimeEdit1->OnExit = [this](QObject*) { AdrockDBDateTimeEdit1Exit(); };
    cxDBRadioGroup1->OnExit = [this](QObject*) { cxDBRadioGroup1Exit(); };
    cxDBRadioGroup1->OnClick = [this](QObject*) { cxDBRadioGroup1Exit(); };
    DBEditRecepcaoProdiuto->OnExit = [this](QObject*) { DBEditRecepcaoProdiutoExit(); };
    connect(b_familia, &QPushButton::clicked, this, [this] { guarded([this] { b_familiaClick(); }); });
    widgets::ligaTeclaPesquisa(DBEdit1, b_familia);
    connect(b_pesquisarecepcao, &QPushButton::clicked, this, [this] { guarded([this] { b_pesquisarecepcaoClick(); }); });
    b_linha->setEnabled(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::buildTabs()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto tab = [this](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        new QVBoxLayout(w);
        PageControl1->addTab(w, QString());
        return w;
    };
    auto bar = [](QWidget* t) {
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        static_cast<QVBoxLayout*>(t->layout())->addLayout(h);
        return h;
    };

    TabEscalaAbate = tab("TabEscalaAbate");
    cxGridEscalaAbate = listGrid(TabEscalaAbate, "cxGridEscalaAbate", Q_EscalaAbate);
    for (const char* f : {"sequencia", "numero_lote", "curral", "ordem_compra", "pecuarista", "observacao", "especie",
                          "quantidade", "rastreado", "destino", "previsao_inicio"})
        cxGridEscalaAbate->addColumn(QString::fromLatin1(f));
    TabEscalaAbate->layout()->addWidget(cxGridEscalaAbate);

    TabMateriaPrima = tab("TabMateriaPrima");
    {
        QHBoxLayout* b = bar(TabMateriaPrima);
        b_addMateria = tabButton(TabMateriaPrima, b, "b_addMateria", Glyph::New);
        b_modificaMateria = tabButton(TabMateriaPrima, b, "b_modificaMateria", Glyph::Edit);
        b_excluiMateria = tabButton(TabMateriaPrima, b, "b_excluiMateria", Glyph::Delete);
        pnlAtualizaMateriaPrima = new QFrame(TabMateriaPrima);
        pnlAtualizaMateriaPrima->setObjectName(QStringLiteral("pnlAtualizaMateriaPrima"));
        auto* p = new QHBoxLayout(pnlAtualizaMateriaPrima);
        p->setContentsMargins(0, 0, 0, 0);
        B_AtualizaMateriaPrima = tabButton(pnlAtualizaMateriaPrima, p, "B_AtualizaMateriaPrima", Glyph::Ok, 170);
        b->addWidget(pnlAtualizaMateriaPrima);
        b->addStretch(1);
        cxGrid2DBTableView1 = listGrid(TabMateriaPrima, "cxGrid2DBTableView1", qMateriaPrima);
        for (const char* f : {"descricao_processo", "codigo_produto", "descricao_produto", "quantidade",
                              "codigo_unidade_medida", "descricao_lote", "data_abate", "sif"})
            cxGrid2DBTableView1->addColumn(QString::fromLatin1(f));
        TabMateriaPrima->layout()->addWidget(cxGrid2DBTableView1);
        grpMateriaPrimaManual = new QGroupBox(TabMateriaPrima);
        grpMateriaPrimaManual->setObjectName(QStringLiteral("grpMateriaPrimaManual"));
        auto* m = new QHBoxLayout(grpMateriaPrimaManual);
        btnAdicionaMateriaPrimaManual = tabButton(grpMateriaPrimaManual, m, "btnAdicionaMateriaPrimaManual", Glyph::New);
        btnExcluiMateriaPrimaManual = tabButton(grpMateriaPrimaManual, m, "btnExcluiMateriaPrimaManual", Glyph::Delete);
        m->addStretch(1);
        TabMateriaPrima->layout()->addWidget(grpMateriaPrimaManual);
    }

    TabSobras = tab("TabSobras");
    {
        QHBoxLayout* b = bar(TabSobras);
        btnAdicionaSobra = tabButton(TabSobras, b, "btnAdicionaSobra", Glyph::New);
        btnAlteraSobra = tabButton(TabSobras, b, "btnAlteraSobra", Glyph::Edit);
        btnExcluiSobra = tabButton(TabSobras, b, "btnExcluiSobra", Glyph::Delete);
        b->addStretch(1);
        grdSobras = listGrid(TabSobras, "grdSobras", qMateriaPrima);
        for (const char* f : {"descricao_processo", "codigo_produto", "descricao_produto", "quantidade",
                              "codigo_unidade_medida", "descricao_lote", "data_abate", "sif"})
            grdSobras->addColumn(QString::fromLatin1(f));
        TabSobras->layout()->addWidget(grdSobras);
    }

    TabItens = tab("TabItens");
    buildItens();

    auto insumos = [&](QWidget* t, const char* gridName, TSpeedButton*& add, const char* addName, TSpeedButton*& upd,
                       const char* updName, TSpeedButton*& del, const char* delName, QFrame*& panel, const char* panelName) {
        QHBoxLayout* b = bar(t);
        add = tabButton(t, b, addName, Glyph::New);
        upd = tabButton(t, b, updName, Glyph::Ok);
        del = tabButton(t, b, delName, Glyph::Delete);
        panel = new QFrame(t);
        panel->setObjectName(QString::fromLatin1(panelName));
        b->addWidget(panel);
        b->addStretch(1);
        widgets::DBGrid* g = listGrid(t, gridName, Q_Insumos);
        for (const char* f : {"codigo_material", "descricao_material", "codigo_unidade_medida", "especie", "consumo_previsto",
                              "consumo_teorico", "consumo_real"})
            g->addColumn(QString::fromLatin1(f));
        t->layout()->addWidget(g);
        return g;
    };
    TabInsumos = tab("TabInsumos");
    cxGridInsumos = insumos(TabInsumos, "cxGridInsumos", b_adicionarInsumo, "b_adicionarInsumo", b_AtualizaInsumos,
                            "b_AtualizaInsumos", b_excluirInsumo, "b_excluirInsumo", pnlEncerramentoInsumos,
                            "pnlEncerramentoInsumos");
    TabInsumosConjunta = tab("TabInsumosConjunta");
    grdOutrosInsumosProdConjunto =
        insumos(TabInsumosConjunta, "grdOutrosInsumosProdConjunto", btnAddInsumosProdConjunta, "btnAddInsumosProdConjunta",
                btnAtualizarInsumosProdConjunta, "btnAtualizarInsumosProdConjunta", btnExcluirInsumosProdConjunta,
                "btnExcluirInsumosProdConjunta", pnlEncerramentoInsumosConjunta, "pnlEncerramentoInsumosConjunta");

    TabFechamento = tab("TabFechamento");
    {
        QHBoxLayout* b = bar(TabFechamento);
        b_EncerrarFechamento = tabButton(TabFechamento, b, "b_EncerrarFechamento", Glyph::Cancel, 140);
        b->addStretch(1);
        cxGridFechamento = listGrid(TabFechamento, "cxGridDBTableView1", Q_Fechamento);
        for (const char* f : {"data_encerramento", "usuario_encerramento", "data_fechamento", "usuario_fechamento",
                              "descricao_tipo"})
            cxGridFechamento->addColumn(QString::fromLatin1(f));
        TabFechamento->layout()->addWidget(cxGridFechamento);
    }

    TabBeneficiamento = tab("TabBeneficiamento");
    {
        QHBoxLayout* b = bar(TabBeneficiamento);
        SpeedButton1 = tabButton(TabBeneficiamento, b, "SpeedButton1", Glyph::New);
        SpeedButton3 = tabButton(TabBeneficiamento, b, "SpeedButton3", Glyph::Delete);
        SpeedButton5 = tabButton(TabBeneficiamento, b, "SpeedButton5", Glyph::New);
        SpeedButton7 = tabButton(TabBeneficiamento, b, "SpeedButton7", Glyph::Delete);
        b->addStretch(1);
        static_cast<QVBoxLayout*>(TabBeneficiamento->layout())->addStretch(1);
    }

    TabMixCorte = tab("TabMixCorte");
    {
        QHBoxLayout* b = bar(TabMixCorte);
        SpeedButton4 = tabButton(TabMixCorte, b, "SpeedButton4", Glyph::New);
        SpeedButton6 = tabButton(TabMixCorte, b, "SpeedButton6", Glyph::Delete);
        b->addStretch(1);
        cxGridMixCorte = listGrid(TabMixCorte, "cxGridDBTableView3", Q_MixCorte);
        for (const char* f : {"id_mix_corte", "descricao", "quantidade_programada"})
            cxGridMixCorte->addColumn(QString::fromLatin1(f));
        TabMixCorte->layout()->addWidget(cxGridMixCorte);
    }

    // The work of these tabs comes with later versions of the module.
    for (TSpeedButton* b : {b_addMateria, b_modificaMateria, b_excluiMateria, B_AtualizaMateriaPrima,
                            btnAdicionaMateriaPrimaManual, btnExcluiMateriaPrimaManual, btnAdicionaSobra, btnAlteraSobra,
                            btnExcluiSobra, b_adicionarInsumo, b_AtualizaInsumos, b_excluirInsumo, btnAddInsumosProdConjunta,
                            btnAtualizarInsumosProdConjunta, btnExcluirInsumosProdConjunta, b_EncerrarFechamento,
                            SpeedButton1, SpeedButton3, SpeedButton5, SpeedButton7, SpeedButton4, SpeedButton6,
                            b_imprime_etiqueta})
        connect(b, &QToolButton::clicked, this, [this] { guarded([this] { scheduling_.notYetAvailable(); }); });

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!abrindo_)
            guarded([this] { PageControl1Change(); });
    });
    clientLayout()->addWidget(PageControl1, 1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::FormCreate()
{
    TF_DetailGrid5::FormCreate();
    FirstTabField = DBEdit4;
    sql_item_pcp = qItemTabelaPCP->sql;
    qItemTabelaPCP->AfterOpen = [this](db::DataSet&) { Q_ItemTabelaPCPAfterOpen(); };
    qItemTabelaPCP->AfterPost = [this](db::DataSet&) { Q_ItemTabelaPCPAfterPost(); };
    qItemTabelaPCP->AfterDelete = [this](db::DataSet&) { Q_ItemTabelaPCPAfterDelete(); };
    connect(qItemTabelaPCP, &db::DataSet::stateChanged, this, [this] {
        if (qItemTabelaPCP->state() == db::DataSet::State::Edit)
            guarded([this] { DS_ItemTabelaPCPStateChange(); });
    });
    F_ProgramacaoOrdemProducaoDetalheItem = new TF_ProgramacaoOrdemProducaoDetalheItem(*this, this);
    F_ProgramacaoOrdemProducaoDetalheItem->setWindowFlag(Qt::Window);
}

void TF_ProgramacaoOrdemProducaoDetalhe::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_DetailGrid5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalhe::retranslate()
{
    setWindowTitle(tr("Detalhes Programação de Produção"));
    B_Fechar->setCaption(tr("&Fechar"), tr("Fechar Ordem de Produção"));
    b_EncerrarFechamento->setToolTip(tr("Encerrar/Reativar Produção"));
    b_encerrarOpTendal->setCaption(b_EncerrarFechamento->text().isEmpty() ? tr("Encerrar Produção")
                                                                          : b_EncerrarFechamento->text());
    B_Pausar->setCaption(tr("&Pausar"));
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

    auto caption = [this](QWidget* t, const QString& text) { PageControl1->setTabText(PageControl1->indexOf(t), text); };
    caption(TabEscalaAbate, tr("Esc&ala Abate"));
    caption(TabSobras, tr("Sobras"));
    caption(TabInsumos, tr("&Outros Insumos"));
    caption(TabInsumosConjunta, tr("Outros Insumos (Prod. Conjunta)"));
    caption(TabFechamento, tr("Fe&chamento"));
    caption(TabBeneficiamento, tr("Beneficiamento Externo"));
    caption(TabMixCorte, tr("Mix Corte "));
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
    B_AtualizaMateriaPrima->setCaption(tr("Atualizar Matéria-Prima"));
    grpMateriaPrimaManual->setTitle(tr("Matéria-Prima Manual"));
    btnAdicionaMateriaPrimaManual->setCaption(tr("Adiciona"));
    btnExcluiMateriaPrimaManual->setCaption(tr("Exclui"));
    btnAdicionaSobra->setCaption(tr("Inclui Sobra"));
    btnAlteraSobra->setCaption(tr("Altera Sobra"));
    btnExcluiSobra->setCaption(tr("Exclui Sobra"));
    for (TSpeedButton* b : {b_adicionarInsumo, btnAddInsumosProdConjunta})
        b->setCaption(tr("Adiciona Insumo"));
    for (TSpeedButton* b : {b_AtualizaInsumos, btnAtualizarInsumosProdConjunta})
        b->setCaption(tr("Atualiza Insumos"));
    for (TSpeedButton* b : {b_excluirInsumo, btnExcluirInsumosProdConjunta})
        b->setCaption(tr("Exclui Insumo"));
    SpeedButton1->setCaption(tr("Inclui Remessa"));
    SpeedButton3->setCaption(tr("Exclui Remessa"));
    SpeedButton5->setCaption(tr("Inclui Retorno"));
    SpeedButton7->setCaption(tr("Exclui Retorno"));
    SpeedButton4->setCaption(tr("Inclui Mix"));
    SpeedButton6->setCaption(tr("Exclui Mix"));

    auto columns = [](widgets::DBGrid* g, std::initializer_list<QString> captions) {
        int i = 0;
        for (const QString& c : captions)
            g->column(i++)->caption = c;
        g->refreshColumns();
    };
    columns(cxGridEscalaAbate, {tr("Sequência"), tr("Lote"), tr("Curral"), tr("O.C."), tr("Pecuarista"), tr("Observação"),
                                tr("Espécie"), tr("Quantidade"), tr("Rastreado"), tr("Destino"), tr("Previsão Início")});
    for (widgets::DBGrid* g : {cxGrid2DBTableView1, grdSobras})
        columns(g, {tr("Processo"), tr("Código"), tr("Descrição Produto"), tr("Quantidade"), tr("Und."), tr("Lote"),
                    tr("Data Abate"), tr("SIF")});
    for (widgets::DBGrid* g : {cxGridInsumos, grdOutrosInsumosProdConjunto})
        columns(g, {tr("Código"), tr("Descrição"), tr("Und"), tr("Espécie"), tr("Previsto"), tr("Teórico"), tr("Real")});
    columns(cxGridFechamento, {tr("Encerramento"), tr("Usuário"), tr("Fechamento"), tr("Usuário Fechamento"), tr("Tipo")});
    columns(cxGridMixCorte, {tr("Código"), tr("Descrição"), tr("Programado")});
    columns(cxGrid1DBBandedTableView1, {tr("Processo"), tr("Produto"), tr("Descrição"), tr("Und"), QString(""),
                                        tr("Ordem Venda"), tr("Programado"), tr("A Programar"), tr("Quantidade"),
                                        tr("1o."), tr("2o."), tr("3o."), tr("4o.")});
    cxGrid1DBBandedTableView1->band(1).caption = tr("Ordem de Venda");
    cxGrid1DBBandedTableView1->band(2).caption = tr("Quantidade");
    cxGrid1DBBandedTableView1->band(3).caption = tr("Turno");
    cxGrid1DBBandedTableView1->refreshColumns();
}
