/*
 * Edits the raw material rows of a production order, through a form bound to the Q_MateriaPrima
 * dataset that the host owns. The constructor prepares the queries, builds and labels the
 * controls, and then hooks into the dataset's insert and post events. Those events check and fill
 * new rows and run the save rules before a row is stored. Showing the form recomputes what is
 * visible, enabled and preset from the programming, the production parameters and the surplus mode
 * in vSobra. The steps of that recomputation override one another, so their order matters, and the
 * lock for weighed rows comes last.
 */
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TSpeedButton.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/MateriaPrimaFormHost.h"
#include "items/RegrasSalvarMateriaPrima.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/HabilitaControles.h"
#include "widgets/NumericEdit.h"
#include "widgets/TeclaPesquisa.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using itemapoio::numero;
using itemapoio::reabre;
using itemapoio::vazio;

namespace {

// The literals hold accented letters, as in 'VALORIZAÇÃO MANUAL', so they have to be decoded as
// UTF-8; QLatin1String would garble them.
QString s(const char* text) { return QString::fromUtf8(text); }

void colore(QWidget* w, bool habilitado)
{
    widgets::setFieldColour(w, habilitado ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
}

// Enabling and colouring are separate calls, so they are paired here to keep the colour of a field
// in step with its state.
void habilita(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    colore(w, habilitado);
}

} // namespace

// The order counts: build binds a text to Q_DescricaoValorizacaoCusto, so that query must exist by
// then, and retranslateUi writes to widgets that build creates.
TF_ProgramacaoOrdemProducaoDetalheMateria::TF_ProgramacaoOrdemProducaoDetalheMateria(MateriaPrimaFormHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateria"));
    // A costing method without a text of its own is shown as its raw code, through the else
    // branch.
    Q_DescricaoValorizacaoCusto = sessionQuery(this, "Q_DescricaoValorizacaoCusto", QStringList{
        s("select case p.metodo_custo_mp when 'NF' then 'NOTA FISCAL DE COMPRA' when 'AB' then 'ABATE DO DIA SELECIONADO'"),
        s("            when 'ANT' then 'ABATE DO DIA ANTERIOR' when 'MAN' then 'VALORIZAÇÃO MANUAL'"),
        s("            when 'CMP' then 'CUSTO MÉDIO PONDERADO' else p.metodo_custo_mp end descricao"),
        s("  from vardo_pcp.procedencia p where p.id_procedencia = :id_procedencia")});
    // Gives one row per distinct slaughter date, earliest first. The window count runs after the
    // grouping, so it counts dates and not items: five items on two dates give two rows, both with
    // quantidade_datas_diferentes = 2.
    Q_DataAbateItem = sessionQuery(this, "Q_DataAbateItem", QStringList{
        s("select i.data_abate::date data_abate, count(*) quantidade_item_data,"),
        s("       count(*) over () quantidade_datas_diferentes"),
        s("  from vardo_pcp.item_tabela_pcp i"),
        s(" where i.id_tabela_pcp = :id_tabela_pcp and i.data_abate is not null"),
        s(" group by i.data_abate::date order by 1")});
    build();
    retranslateUi();

    // The dataset belongs to the host while these callbacks hold a pointer to this form, so they
    // must not fire once the form is destroyed.
    db::DataSet* q = host.Q_MateriaPrima();
    q->BeforeInsert = [this](db::DataSet&) { Q_MateriaPrimaBeforeInsert(); };
    q->AfterInsert = [this](db::DataSet&) { Q_MateriaPrimaAfterInsert(); };
    q->BeforePost = [this](db::DataSet&) { Q_MateriaPrimaBeforePost(); };
}

TF_ProgramacaoOrdemProducaoDetalheMateria::~TF_ProgramacaoOrdemProducaoDetalheMateria() = default;

db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateria::materia() const { return *host.Q_MateriaPrima(); }
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateria::programacao() const { return host.scheduling().programacao(); }
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateria::linhaSelecionada() const { return host.scheduling().linha(); }
QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::campo(const char* nome) const { return materia().value(QLatin1String(nome)); }
bool TF_ProgramacaoOrdemProducaoDetalheMateria::editando() const { return materia().isEditing(); }

// A write is silently dropped when the dataset is not in edit state. FormShow relies on this: it
// can call defineCampo for its presets without first checking whether the row is merely being
// viewed.
void TF_ProgramacaoOrdemProducaoDetalheMateria::defineCampo(const char* nome, const QVariant& valor)
{
    if (!editando())
        return;
    materia().setValue(QLatin1String(nome), valor);
}

// Lays out a four-column grid in pnlContainer with the optional parts in panels of their own, then
// wires buttons and edits. The object names given here are not free to change, because
// retranslateUi finds many of the labels by them.
void TF_ProgramacaoOrdemProducaoDetalheMateria::build()
{
    db::DataSet* row = host.Q_MateriaPrima();
    using layout::gridRow;
    using layout::spanning;
    const layout::Width code = layout::fixed(90);
    const layout::Width description = layout::atLeast(200);
    const layout::Controls form(this, row);

    form.panel(pnlContainer, "pnlContainer");
    const layout::Controls on = form.on(pnlContainer);
    auto* g = new QGridLayout(pnlContainer);

    on.label(Label9, "Label9");
    on.bound(edtProduto, "edtProduto", "codigo_produto", code);
    on.search(btnProduto, "btnProduto");
    on.bound(txtProduto, "txtProduto", "descricao_produto", description);
    on.bound(txtUnidadeMedida, "txtUnidadeMedida", "descricao_unidade_medida");
    gridRow(g, 0, {Label9, edtProduto, btnProduto, layout::row({layout::stretching(txtProduto), txtUnidadeMedida})});
    on.bound(DBEdit1, "DBEdit1", "quantidade", code);
    gridRow(g, 1, {on.label("Label_Quantidade"), DBEdit1});
    on.bound(edtLote, "edtLote", "numero_lote_producao", code);
    on.search(b_lote, "b_lote");
    on.bound(txtLote, "txtLote", "descricao_lote", description);
    gridRow(g, 2, {on.label("Label_Lote"), edtLote, b_lote, txtLote});

    // The process fields sit in their own panel with its own grid so that FormShow can hide the
    // whole row with one call. The slaughter lot and reception panels below follow the same
    // scheme.
    on.panel(pnlProcesso, "pnlProcesso");
    {
        const layout::Controls p = on.on(pnlProcesso);
        auto* pg = layout::flush(new QGridLayout(pnlProcesso));
        p.bound(edtProcesso, "edtProcesso", "id_processo", code);
        p.search(btnProcesso, "btnProcesso");
        p.bound(txtProcesso, "txtProcesso", "descricao_processo_nome", description);
        gridRow(pg, 0, {p.label("Label_Processo"), edtProcesso, btnProcesso, txtProcesso});
        pg->setColumnStretch(3, 1);
    }
    gridRow(g, 3, {spanning(pnlProcesso, 4)});

    on.bound(DBEdit2, "DBEdit2", "id_procedencia", code);
    on.search(b_procedencia, "b_procedencia");
    on.bound(DBText1, "DBText1", "descricao_procedencia", description);
    gridRow(g, 4, {on.label("Label_Procedencia"), DBEdit2, b_procedencia, DBText1});
    // This text reads from Q_DescricaoValorizacaoCusto and not from the raw material row, so
    // moving to another row does not refresh it unless that query is reopened.
    on.reading(Q_DescricaoValorizacaoCusto).bound(txt_DescritivoValorizacaoCusto, "txt_DescritivoValorizacaoCusto", "descricao");
    gridRow(g, 5, {on.label("Label_Valorizacao"), spanning(txt_DescritivoValorizacaoCusto, 3)});
    on.bound(AdrockDBDateTimeEdit4, "AdrockDBDateTimeEdit4", "data_abate", layout::fixed(130));
    gridRow(g, 6, {on.label("Label_DataAbate"), spanning(AdrockDBDateTimeEdit4, 2)});

    on.panel(pnlLoteAbate, "pnlLoteAbate");
    {
        const layout::Controls p = on.on(pnlLoteAbate);
        auto* pg = layout::flush(new QGridLayout(pnlLoteAbate));
        p.bound(DBEditLoteAbate, "DBEditLoteAbate", "numero_lote", code);
        p.search(b_loteAbate, "b_loteAbate");
        p.bound(DBTextLoteAbate, "DBTextLoteAbate", "descricao_lote_abate", description);
        gridRow(pg, 0, {p.label("Label_LoteAbate"), DBEditLoteAbate, b_loteAbate, DBTextLoteAbate});
        p.bound(DBEditLinhaProducaoAbate, "DBEditLinhaProducaoAbate", "id_linha_producao_abate", code);
        p.search(b_linhaProducaoAbate, "b_linhaProducaoAbate");
        p.bound(DBTextLinhaProducaoAbate, "DBTextLinhaProducaoAbate", "descricao_linha_producao_abate", description);
        gridRow(pg, 1, {p.label("Label_LinhaProducaoAbate"), DBEditLinhaProducaoAbate, b_linhaProducaoAbate,
                        DBTextLinhaProducaoAbate});
        pg->setColumnStretch(3, 1);
    }
    gridRow(g, 7, {spanning(pnlLoteAbate, 4)});

    on.panel(pnlRecepcaoProduto, "pnlRecepcaoProduto");
    {
        const layout::Controls p = on.on(pnlRecepcaoProduto);
        auto* pg = layout::flush(new QGridLayout(pnlRecepcaoProduto));
        p.bound(DBEdit6, "DBEdit6", "id_recepcao_produto", code);
        p.search(b_pesquisarecepcao, "b_pesquisarecepcao");
        p.bound(DBText2, "DBText2", "nome_fornecedor", description);
        p.bound(DBTextPecuarista, "DBTextPecuarista", "pecuarista");
        gridRow(pg, 0, {p.label("Label_Recepcao"), DBEdit6, b_pesquisarecepcao, DBText2});
        gridRow(pg, 1, {layout::skip(3), DBTextPecuarista});
        pg->setColumnStretch(3, 1);
    }
    gridRow(g, 8, {spanning(pnlRecepcaoProduto, 4)});

    // The mask turns letters into capitals and allows a letter or a digit in the second place
    // after the hyphen, so ABC1234 and ABC1D23 both fit. Its positions are optional, which lets
    // the field stay empty.
    on.bound(DBEdit3, "DBEdit3", "placa", code)->setInputMask(s(">aaa-0n00;_"));
    on.label(lblTipoCertificado, "lblTipoCertificado");
    on.bound(edtNumeroCertificado, "edtNumeroCertificado", "numero_certificado", layout::fixed(160));
    on.label(lblSif, "lblSif");
    on.bound(edtSif, "edtSif", "sif", layout::fixed(70));
    gridRow(g, 9, {on.label("Label_Placa"), DBEdit3, layout::skip(),
                   layout::row({lblTipoCertificado, edtNumeroCertificado, lblSif, edtSif, layout::stretch()})});

    on.bound(edtRastreamento, "edtRastreamento", "id_recepcao_item_rastreado", code);
    on.search(btnRastreamento, "btnRastreamento");
    gridRow(g, 10, {on.label("Label_Rastreamento"), edtRastreamento, btnRastreamento});
    on.make(grbProdutoRastreado, "grbProdutoRastreado");
    {
        const layout::Controls p = on.on(grbProdutoRastreado);
        auto* pg = new QGridLayout(grbProdutoRastreado);
        // These texts are display only and are not kept as members; after build they can be
        // reached only by object name.
        widgets::DBText* t[6] = {};
        p.bound(t[0], "txtProdutoRastreado", "codigo_produto_rastreado");
        p.bound(t[1], "txtDescricaoProdutoRastreado", "descricao_produto_rastreado");
        p.bound(t[2], "txtLoteRastreado", "lote_rastreado");
        p.bound(t[3], "txtDataProducaoRastreado", "data_producao_rastreado");
        p.bound(t[4], "txtDataValidadeRastreado", "data_validade_rastreado");
        gridRow(pg, 0, {p.label("Label_ProdutoRastreado"), t[0], spanning(t[1], 3)});
        gridRow(pg, 1, {p.label("Label_LoteRastreado"), t[2], p.label("Label_DataProducaoRastreado"), t[3],
                        p.label("Label_DataValidadeRastreado"), t[4]});
    }
    gridRow(g, 11, {spanning(grbProdutoRastreado, 4)});

    on.bound(DBMemo1, "DBMemo1", "observacao")->setMaximumHeight(60);
    gridRow(g, 12, {on.label("Label_Observacao"), spanning(DBMemo1, 3)});

    on.make(PGC_Procedencias, "PGC_Procedencias");
    {
        // The tab page starts its own Controls object that was not given a dataset, so
        // reading(row) is needed to bind the three flags to the raw material row.
        const layout::Controls e(layout::Controls::page(PGC_Procedencias, TBS_Excecoes, "TBS_Excecoes"));
        e.reading(row).make(gpbExcecao, "gpbExcecao");
        const layout::Controls x = e.reading(row).on(gpbExcecao);
        x.flag(cbxSobra, "cbxSobra", "sobra");
        x.flag(cbxIgnorar, "cbxIgnorar", "ignora_pesagem_conferencia");
        x.flag(chkLeituraEtiqueta, "chkLeituraEtiqueta", "ignora_leitura_etiqueta");
        gpbExcecao->setLayout(layout::column({cbxSobra, cbxIgnorar, chkLeituraEtiqueta}));
        TBS_Excecoes->setLayout(layout::column({gpbExcecao, layout::stretch()}));
        layout::Controls::page(PGC_Procedencias, TBS_Procedencias, "TBS_Procedencias");
    }
    gridRow(g, 13, {spanning(PGC_Procedencias, 4)});
    g->setColumnStretch(3, 1);
    clientLayout()->addWidget(pnlContainer);

    form.make(pgLoteAbate, "pgLoteAbate");
    layout::Controls::page(pgLoteAbate, tbsLoteAbate, "tbsLoteAbate");
    layout::Controls::page(pgLoteAbate, tbsMaquinaTerminal, "tbsMaquinaTerminal");
    // The tabs stand beside pnlContainer and not inside it, so the search for edits that
    // bloqueiaPesada makes in pnlContainer does not reach them.
    clientLayout()->addWidget(pgLoteAbate, 1);
    buildListas();

    // Clicks go through guarded instead of straight to the handler, as Qt does not support
    // exceptions that leave a slot.
    auto clique = [this](QPushButton* b, void (TF_ProgramacaoOrdemProducaoDetalheMateria::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    clique(btnProduto, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick);
    clique(b_lote, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick);
    clique(btnProcesso, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick);
    clique(b_procedencia, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick);
    clique(b_loteAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick);
    clique(b_linhaProducaoAbate, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick);
    clique(b_pesquisarecepcao, &TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick);
    clique(btnRastreamento, &TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick);
    // Adapts a function without arguments to OnExit, which passes the sender. The function is
    // captured by copy, because the local lambda given to saida is gone when build returns.
    auto saida = [](widgets::DBEdit* e, std::function<void()> f) { e->OnExit = [f](QObject*) { f(); }; };
    saida(edtProduto, [this] { edtProdutoExit(); });
    saida(edtLote, [this] { edtLoteExit(); });
    saida(edtProcesso, [this] { edtProcessoExit(); });
    saida(DBEdit2, [this] { DBEdit2Exit(); });
    saida(DBEditLoteAbate, [this] { DBEditLoteAbateExit(); });
    saida(DBEditLinhaProducaoAbate, [this] { DBEditLinhaProducaoAbateExit(); });
    saida(DBEdit6, [this] { DBEdit6Exit(); });
    saida(edtRastreamento, [this] { edtRastreamentoExit(); });
    cbxSobra->OnClick = [this](QObject*) { cbxSobraClick(); };
    // Ties an edit to the search button of its own row. A new searchable field needs an entry here
    // as well as a click handler and an exit handler above.
    widgets::ligaTeclaPesquisa(edtProduto, btnProduto);
    widgets::ligaTeclaPesquisa(edtLote, b_lote);
    widgets::ligaTeclaPesquisa(DBEdit2, b_procedencia);
    widgets::ligaTeclaPesquisa(DBEditLoteAbate, b_loteAbate);
    widgets::ligaTeclaPesquisa(DBEditLinhaProducaoAbate, b_linhaProducaoAbate);
    widgets::ligaTeclaPesquisa(DBEdit6, b_pesquisarecepcao);
    widgets::ligaTeclaPesquisa(edtRastreamento, btnRastreamento);
    widgets::ligaTeclaPesquisa(edtProcesso, btnProcesso);
    // 699 is the height without the slaughter lot and terminal tabs; FormShow switches between it
    // and 830, so a change here belongs there too.
    resize(640, 699);
}

// The base class gets the event in every case, after the texts are renewed, so its own handling is
// not cut off.
void TF_ProgramacaoOrdemProducaoDetalheMateria::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_DetailGrid5::changeEvent(event);
}

// Runs once from the constructor and again at each language change, so it may only set texts and
// must not create anything.
void TF_ProgramacaoOrdemProducaoDetalheMateria::retranslateUi()
{
    setWindowTitle(tr("Detalhes Matéria-Prima"));
    // A name that matches no label is skipped without a message, so a misspelt name shows up only
    // as a label left without its text.
    auto set = [this](const char* name, const QString& t) {
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            l->setText(t);
    };
    Label9->setText(tr("Produto"));
    set("Label_Quantidade", tr("Quantidade"));
    set("Label_Lote", tr("Lote"));
    set("Label_Processo", tr("Processo"));
    set("Label_Procedencia", tr("Procedência"));
    set("Label_Valorizacao", tr("Valorização do Custo"));
    set("Label_DataAbate", tr("Data de Abate"));
    set("Label_LoteAbate", tr("Lote Abate"));
    set("Label_LinhaProducaoAbate", tr("Linha Produção Abate"));
    set("Label_Recepcao", tr("Ordem Recebimento"));
    set("Label_Placa", tr("Placa"));
    set("Label_Rastreamento", tr("ID Rastreamento"));
    set("Label_ProdutoRastreado", tr("Produto"));
    set("Label_LoteRastreado", tr("Lote"));
    set("Label_DataProducaoRastreado", tr("Data Produção"));
    set("Label_DataValidadeRastreado", tr("Data Validade"));
    set("Label_Observacao", tr("Observação"));
    // These two labels are filled only while empty, so a text put there by other code is not
    // overwritten when the language changes.
    if (lblTipoCertificado->text().isEmpty())
        lblTipoCertificado->setText(tr("Número Certificado"));
    if (lblSif->text().isEmpty())
        lblSif->setText(tr("SIF"));
    grbProdutoRastreado->setTitle(tr("Produto Rastreado"));
    gpbExcecao->setTitle(tr("Exceção"));
    cbxSobra->setText(tr("Sobra"));
    cbxIgnorar->setText(tr("Ignorar Pesagem de Conferência"));
    chkLeituraEtiqueta->setText(tr("Ignorar Leitura Etiqueta"));
    // Tabs are looked up by their page instead of a fixed number, so the texts stay right if the
    // order of the pages changes.
    PGC_Procedencias->setTabText(PGC_Procedencias->indexOf(TBS_Excecoes), tr("Exceção"));
    PGC_Procedencias->setTabText(PGC_Procedencias->indexOf(TBS_Procedencias), tr("Procedências Permitidas"));
    retranslateListas();
}

QString TF_ProgramacaoOrdemProducaoDetalheMateria::tipoLote() const
{
    return itemapoio::tipoLote(programacao().asString(QStringLiteral("operacao")));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    // The focus goes to the quantity only if that field can take it; a disabled or hidden edit
    // could not be typed into.
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus(Qt::OtherFocusReason);
}

// ---- insert events of the raw material query -------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::Q_MateriaPrimaBeforeInsert()
{
    // Operation "C" takes a single source product, so a further insert is refused once a row for
    // the same id_tabela_pcp is in the database. Other operations are not limited here.
    if (programacao().asString(QStringLiteral("operacao")) != QLatin1String("C"))
        return;
    const db::Result r = Data_Base().exec(
        s("select 1 from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp limit 1"),
        {{s("id_tabela_pcp"), programacao().value(s("id_tabela_pcp"))}});
    if (r.rowCount() > 0)
        Dialogs::refuse(Dialogs::Icon::Error, tr("Atenção! Para reclassificação de Produtos só é permitido um produto de "
                                                  "origem para cada Ordem de Produção!"));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::Q_MateriaPrimaAfterInsert()
{
    db::DataSet& m = materia();
    db::DataSet& t = programacao();
    // The key is drawn at insert and not at post, so a row that is not yet stored already has the
    // id that FormShow uses to look for weighings.
    m.setValue(s("id_ordem_producao"), static_cast<qlonglong>(ProximoSequencial(s("VARDO_PCP.SQ_ORDEM_PRODUCAO"))));
    m.setValue(s("id_tabela_pcp"), t.value(s("id_tabela_pcp")));
    m.setValue(s("codigo_empresa"), t.value(s("codigo_empresa")));
    m.setValue(s("data"), t.value(s("data_programacao")));
    m.setValue(s("situacao"), s("P"));
    m.setValue(s("sobra"), 0);
    m.setValue(s("ignora_pesagem_conferencia"), 0);
    // Label reading is skipped by default only when origem is "T" and operacao is "R" together;
    // "T" with "P", for instance, gives 0.
    const bool terceiroReclassifica = t.asString(s("origem")) == QLatin1String("T") && t.asString(s("operacao")) == QLatin1String("R");
    m.setValue(s("ignora_leitura_etiqueta"), terceiroReclassifica ? 1 : 0);

    db::DataSet* verifica = host.Q_Verifica_Item();
    reabre(verifica, {{s("id_tabela_pcp"), t.value(s("id_tabela_pcp"))}});
    // The SIF is looked up in steps: first the item, then the selected line if the item has none,
    // and for surplus rows also the orders already stored.
    QVariant sif = itemapoio::campoDe(host.Q_ItemTabelaPCP(), "sif");
    if (vazio(sif))
        sif = linhaSelecionada().value(s("sif"));
    m.setValue(s("sif"), sif);
    // Last resort for surplus: the SIF of the first stored order that is not surplus, where a null
    // sobra counts as 0. If that one is empty too, the field stays empty and later orders are not
    // tried.
    if (vSobra && vazio(m.value(s("sif")))) {
        const db::Result r = Data_Base().exec(
            s("select sif from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp and coalesce(sobra, 0) = 0 "
              "order by id_ordem_producao limit 1"),
            {{s("id_tabela_pcp"), t.value(s("id_tabela_pcp"))}});
        if (r.rowCount() > 0 && !vazio(r.value(0, 0)))
            m.setValue(s("sif"), r.value(0, 0));
    }
    // The four shift flags are copied as strict 0 or 1, so a null or any value other than 1 in the
    // programming becomes 0.
    for (int i = 1; i <= 4; ++i) {
        const QString turno = QStringLiteral("turno%1").arg(i);
        m.setValue(turno, t.value(turno).toInt() == 1 ? 1 : 0);
    }
    m.setValue(s("id_recepcao_produto"), t.value(s("id_recepcao_produto")));
    m.setValue(s("numero_certificado"), t.value(s("certificado_sanitario")));
}

// ---- showing the form ---------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::FormShow()
{
    // Later blocks deliberately override earlier ones: general enabling first, then the limits by
    // origin and operation, then visibility, the surplus mode and finally the weighing lock.
    // Moving a block can bring back a control that another one had switched off.
    db::DataSet& t = programacao();
    db::DataSet* parametros = host.parametrosProducao();
    auto parametro = [parametros](const char* nome) { return itemapoio::valorDe(parametros, nome); };
    auto flagLinha = [this](const char* nome) { return itemapoio::valorDe(host.Q_Linha(), nome) == 1; };

    TF_DetailGrid5::FormShow();
    // Reset at each showing and before the exit handlers are called, so that a value from an
    // earlier showing does not carry over.
    certificadoDaRecepcao_ = false;
    DBEdit2Exit();

    // Either the general parameter or the programming itself is enough to bring up the reception
    // panel.
    const bool recepcao = parametro("relaciona_recepcao_com_op") == 1 || t.value(s("obriga_ordem_recebimento_op")).toInt() == 1;
    pnlRecepcaoProduto->setVisible(recepcao);
    pnlRecepcaoProduto->setEnabled(recepcao);

    const QString operacao = t.asString(s("operacao"));
    const QString situacao = t.asString(s("situacao"));
    // With the workflow setting on, a programming with operacao "R" in situation A, C or P accepts
    // no new rows, though saving stays enabled. In any other situation B_Novo is available.
    const bool reprocessoWf = operacao == QLatin1String("R")
                              && (situacao == QLatin1String("A") || situacao == QLatin1String("C") || situacao == QLatin1String("P"))
                              && BuscaConfig(s("UTILIZA_WF_PRODUCAO")).toInt() == 1;
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(!reprocessoWf);

    reabre(host.Q_Verifica_Item(), {{s("id_tabela_pcp"), campo("id_tabela_pcp")}});

    // One production entry that is not cancelled, on any item of the programming, is enough to
    // lock the SIF. A null cancelado counts as not cancelled.
    const db::Result producao = Data_Base().exec(
        s("select 1 from vardo_pcp.lote_entrada e join vardo_pcp.item_tabela_pcp i on i.id_item_tabela_pcp = e.id_item_tabela_pcp"
          " where i.id_tabela_pcp = :id_tabela_pcp and e.producao = 1 and coalesce(e.cancelado, 0) = 0 limit 1"),
        {{s("id_tabela_pcp"), t.value(s("id_tabela_pcp"))}});
    vProssuiProducao = producao.rowCount() > 0;
    habilita(edtSif, !vProssuiProducao);

    DBEdit2Exit();

    // Every control starts enabled; a weighed row is locked at the end.
    HabilitaControles(pnlContainer, true);
    // Has to be repeated, because the call above enabled the whole container and with it a SIF
    // field that production had locked.
    habilita(edtSif, !vProssuiProducao);
    for (QWidget* w : {static_cast<QWidget*>(btnAdicionarLoteAbate), static_cast<QWidget*>(btnExcluiLoteAbate),
                       static_cast<QWidget*>(edtLinhaAbate), static_cast<QWidget*>(btnLinhaAbate)})
        w->setEnabled(true);

    // The product fields are hidden only when VERSAO_CONTROLE_ESTOQUE is 1 and the parameter does
    // not demand a product. Version 2 shows them in any case; version 1 shows them only with
    // exige_produto_materia_prima_op = 1. The first focus goes to the quantity when they are
    // hidden.
    const bool produto = BuscaConfig(s("VERSAO_CONTROLE_ESTOQUE")).toInt() != 1 || parametro("exige_produto_materia_prima_op") == 1;
    for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(edtProduto),
                       static_cast<QWidget*>(btnProduto), static_cast<QWidget*>(txtProduto)})
        w->setVisible(produto);
    (produto ? static_cast<QWidget*>(edtProduto) : static_cast<QWidget*>(DBEdit1))->setFocus(Qt::OtherFocusReason);

    // With origin "T" both flags are set to 0 and locked, but the surplus block further down can
    // still set them to 1.
    if (t.asString(s("origem")) != QLatin1String("T")) {
        cbxSobra->setEnabled(true);
        cbxIgnorar->setEnabled(true);
        cbxSobraClick();
    } else {
        defineCampo("sobra", 0);
        defineCampo("ignora_pesagem_conferencia", 0);
        cbxSobra->setEnabled(false);
        cbxIgnorar->setEnabled(false);
    }
    if (operacao == QLatin1String("P")) {
        defineCampo("ignora_leitura_etiqueta", 0);
        chkLeituraEtiqueta->setEnabled(false);
    } else {
        chkLeituraEtiqueta->setEnabled(true);
    }
    // The rancher's name is shown only for an existing row being edited; a new row is in another
    // state and hides it even if the field is filled.
    DBTextPecuarista->setVisible(materia().state() == db::DataSet::State::Edit && !vazio(campo("pecuarista")));

    // A row has either one slaughter lot in its own fields or a list of them.
    const bool listaLotes = t.value(s("lote_abate_etiqueta")).toInt() != 0;
    // Any value other than zero switches the terminals on, unlike the parameters above, which must
    // be exactly 1.
    const bool terminais = parametro("controla_producao_terminal") != 0;
    pgLoteAbate->setTabVisible(pgLoteAbate->indexOf(tbsLoteAbate), listaLotes);
    pgLoteAbate->setTabVisible(pgLoteAbate->indexOf(tbsMaquinaTerminal), terminais);
    pnlLoteAbate->setVisible(!listaLotes);
    // If both tabs are available the slaughter lots come to the front. With neither, the whole tab
    // widget is hidden and the form goes back to its lower height.
    if (listaLotes)
        pgLoteAbate->setCurrentWidget(tbsLoteAbate);
    else if (terminais)
        pgLoteAbate->setCurrentWidget(tbsMaquinaTerminal);
    pgLoteAbate->setVisible(listaLotes || terminais);
    resize(width(), listaLotes || terminais ? 830 : 699);
    if (listaLotes) {
        edtLinhaAbate->setValue(0);
        txtLinhaAbate->clear();
    }
    pnlProcesso->setVisible(flagLinha("possui_etapas_producao"));
    txtUnidadeMedida->setVisible(flagLinha("utiliza_un_medida_insumo_cons"));
    // isVisible is true only when the parents are shown as well, so the panel takes the focus from
    // the product or quantity field only if it is really on screen.
    if (pnlProcesso->isVisible())
        edtProcesso->setFocus(Qt::OtherFocusReason);

    // Surplus mode wins over the settings above, so it must stay after them: it hides the lot
    // panel even where listaLotes had shown it, and turns a sobra of 0 set for origin "T" into 1.
    // The flags are fixed at 1, 1 and 0 and their controls locked.
    if (vSobra) {
        pnlProcesso->hide();
        pnlRecepcaoProduto->hide();
        pnlLoteAbate->hide();
        cbxSobra->show();
        cbxSobra->setEnabled(false);
        defineCampo("sobra", 1);
        defineCampo("ignora_pesagem_conferencia", 1);
        defineCampo("ignora_leitura_etiqueta", 0);
        for (QWidget* w : {static_cast<QWidget*>(gpbExcecao), static_cast<QWidget*>(cbxIgnorar),
                           static_cast<QWidget*>(chkLeituraEtiqueta)})
            w->setEnabled(false);
    } else {
        // Outside surplus mode the row is always marked as not surplus and the box is hidden, so
        // the user cannot turn an ordinary row into surplus here.
        defineCampo("sobra", 0);
        cbxSobra->hide();
        gpbExcecao->setEnabled(true);
    }

    // The exceptions page is selected first, since the page of permitted origins may be hidden
    // just below.
    PGC_Procedencias->setCurrentIndex(0);
    reabreListas();
    const db::Result validacao = Data_Base().exec(
        s("select coalesce(ativar_validacao_procedencia, 0) from vardo_pcp.linha_producao where id_linha_producao = :id"),
        {{s("id"), t.value(s("id_linha_producao"))}});
    // If the production line is not found, the page stays hidden, the same as when validation is
    // switched off.
    PGC_Procedencias->setTabVisible(PGC_Procedencias->indexOf(TBS_Procedencias),
                                    validacao.rowCount() > 0 && validacao.value(0, 0).toInt() == 1);

    DBEdit6Exit();

    bloqueiaPesada(host.existePesagemDesossa(campo("id_ordem_producao").toLongLong()));
}

// Leaves the quantity as the one field of the container open for entry once the row has been
// weighed. It only locks: with false it returns at once, and the way back is FormShow enabling the
// container again before this call.
void TF_ProgramacaoOrdemProducaoDetalheMateria::bloqueiaPesada(bool pesada)
{
    if (!pesada)
        return;
    HabilitaControles(pnlContainer, false);
    // The colour is not changed by disabling alone, so it is set for each edit. The cast leaves
    // out plain line edits that are not DBEdit, such as the inner editor of a compound control.
    for (QLineEdit* e : pnlContainer->findChildren<QLineEdit*>())
        if (qobject_cast<widgets::DBEdit*>(e))
            colore(e, false);
    // Enabling alone would not be enough if the field had been made read-only, so both states are
    // reset.
    DBEdit1->setReadOnly(false);
    habilita(DBEdit1, true);
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

// ---- save checks --------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::Q_MateriaPrimaBeforePost()
{
    // The rules share one object that lives for this post only, and they run in the order of the
    // list, before the row is written.
    verificacoes::SalvamentoMateria salvamento(*this);
    for (const verificacoes::RegraSalvarMateria& regra : verificacoes::regrasSalvarMateriaPrima())
        regra.verifica(salvamento);
}
