// The inputs tabs: the programming's inputs by group, their recomputation from
// the technical sheets, inputs added and deleted by hand, the flags edited in the
// grids, and the filter by partial closing.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/Transaction.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/TSpeedButton.h"
#include "framework/WaitCursor.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "order_detail/InsumosSql.h"
#include "order_detail/RegrasSalvarInsumo.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

// This is set up with the program's static objects, normally before main runs, so defaultSize()
// must not depend on anything that main prepares.
const QSize kBotao(150, TSpeedButton::defaultSize().height());

// Reads by record number instead of from the current row, because the painting and editing
// callbacks ask about rows the cursor is not on.
QVariant campo(const db::DataSet* q, int record, const char* nome)
{
    return q->valueAt(record, q->fieldIndex(QLatin1String(nome)));
}

// Rows of a partial closing are sums of stored rows: they have no key of their own.
bool linhaSomada(const db::DataSet* q, int record) { return campo(q, record, "id_item_tabela_pcp_insumo").toLongLong() == 0; }

} // namespace

// Both inputs tabs are built by one loop and read the same Q_Insumos, so they share the current
// row, the pending edits and the event handlers wired at the end. Captions are left empty here;
// retranslateInsumos fills them and relies on the object names, the menu order and the field names
// set in this method.
void TF_ProgramacaoOrdemProducaoDetalhe::buildInsumos()
{
    using layout::Controls;
    using layout::stretch;
    // With cached updates a post only reaches the cache; Q_InsumosAfterPost then writes it with
    // these statements. The query keeps a pointer to upd_Insumos, so that has to remain a member
    // that lives as long as the query.
    upd_Insumos = InsumosSql::insumosUpdateSql();
    Q_Insumos->cachedUpdates = true;
    Q_Insumos->updateObject = &upd_Insumos;
    Q_TabelaPcpEncerramento = sessionQuery(this, "Q_TabelaPcpEncerramento", InsumosSql::tabelaPcpEncerramento());
    Q_EspecieEmbalagem = sessionQuery(this, "Q_EspecieEmbalagem",
                                      QStringList{s("select 'E'::varchar codigo, cast(:embalagem as varchar) descricao"),
                                                  s("union all select 'I', cast(:insumo as varchar)")});

    ppMenuInsumos = new QMenu(this);
    ppMenuInsumos->setObjectName(s("ppMenuInsumos"));
    QAction* adiciona = nullptr;
    QAction* exclui = nullptr;
    // Adiciona must stay the first action and Exclui the second, since retranslateInsumos finds
    // them by position 0 and 1.
    layout::menuItem(ppMenuInsumos, adiciona, "Adiciona");
    layout::menuItem(ppMenuInsumos, exclui, "Exclui");
    layout::onTrigger(this, adiciona, &TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick);
    layout::onTrigger(this, exclui, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick);

    // The members are references to the form's own pointers, so what the loop creates through an
    // Aba ends up in the form's fields. Each reference is followed by the object name given to
    // that widget.
    struct Aba {
        QWidget* page;
        TSpeedButton*& add;
        const char* addName;
        TSpeedButton*& update;
        const char* updateName;
        TSpeedButton*& remove;
        const char* removeName;
        QFrame*& botoes;
        const char* botoesName;
        QFrame*& encerramento;
        const char* encerramentoName;
        widgets::DBLookupComboBox*& combo;
        const char* comboName;
        QFrame*& mensagem;
        const char* mensagemName;
        QLabel*& texto;
        const char* textoName;
        widgets::DBGrid*& grid;
        const char* gridName;
    };
    // The entries are filled by position, and several neighbours have the same type, so two
    // swapped buttons or frames would still compile and only show up as a control in the wrong
    // place.
    for (const Aba& a :
         {Aba{TabInsumos, b_adicionarInsumo, "b_adicionarInsumo", b_AtualizaInsumos, "b_AtualizaInsumos", b_excluirInsumo,
              "b_excluirInsumo", pnlInsumos, "pnlInsumos", pnlEncerramentoInsumos, "pnlEncerramentoInsumos",
              cmbSituacaoParcial, "cmbSituacaoParcial", pnlMensagemInsumo, "pnlMensagemInsumo", lblMensagem, "lblMensagem",
              cxGridDBTableView1, "cxGridDBTableView1"},
          Aba{TabInsumosConjunta, btnAddInsumosProdConjunta, "btnAddInsumosProdConjunta", btnAtualizarInsumosProdConjunta,
              "btnAtualizarInsumosProdConjunta", btnExcluirInsumosProdConjunta, "btnExcluirInsumosProdConjunta",
              pnlInsumosProdConjunta, "pnlInsumosProdConjunta", pnlEncerramentoInsumosConjunta,
              "pnlEncerramentoInsumosConjunta", cmbEncerramentoProdConjunta, "cmbEncerramentoProdConjunta",
              pnlMensagemInsumoProdConjunta, "pnlMensagemInsumoProdConjunta", lblMensagemProdConjunta,
              "lblMensagemProdConjunta", grdOutrosInsumosProdConjunto, "grdOutrosInsumosProdConjunto"}}) {
        const Controls on(a.page);
        on.button(a.update, a.updateName, Glyph::Ok, kBotao);
        // The add and remove buttons sit in a panel of their own so that exibeInsumos can hide
        // both at once, while the update button, placed directly on the page, stays available for
        // another try.
        on.make(a.botoes, a.botoesName);
        on.on(a.botoes).button(a.add, a.addName, Glyph::New, kBotao);
        on.on(a.botoes).button(a.remove, a.removeName, Glyph::Delete, kBotao);
        a.botoes->setLayout(layout::flush(layout::row({a.add, a.remove})));
        on.make(a.encerramento, a.encerramentoName);
        on.on(a.encerramento).make(a.combo, a.comboName, layout::atLeast(260));
        // Both pages use the same object name for this label. That works because
        // retranslateInsumos searches inside each closing panel and not in the whole form.
        QLabel* rotulo = on.on(a.encerramento).label("Label_Encerramento");
        rotulo->setBuddy(a.combo);
        a.encerramento->setLayout(layout::flush(layout::row({rotulo, a.combo})));
        a.combo->setListSource(Q_TabelaPcpEncerramento, s("id_tabela_pcp_encerramento"), s("descricao"));
        // The handlers capture this local pointer and not the Aba, which belongs to the loop's
        // temporary list and is gone once the loop ends.
        widgets::DBLookupComboBox* combo = a.combo;
        combo->OnCloseUp = [this, combo](QObject*) { cmbSituacaoParcialCloseUp(combo); };
        // Leaving the combo applies the filter as well, so a value changed without opening the
        // list still takes effect.
        combo->OnExit = [this, combo](QObject*) { cmbSituacaoParcialExit(combo); };
        on.make(a.mensagem, a.mensagemName);
        on.on(a.mensagem).label(a.texto, a.textoName);
        a.texto->setWordWrap(true);
        a.mensagem->setLayout(layout::row({a.texto}));
        a.mensagem->hide();

        on.make(a.grid, a.gridName);
        widgets::DBGrid* g = a.grid;
        g->setDataSet(Q_Insumos);
        g->setColumnsFillWidth(true);
        struct Coluna {
            const char* campo;
            int largura;
            widgets::GridColumn::Kind tipo;
            bool editavel;
        };
        using K = widgets::GridColumn;
        // Only especie, descartar and requisicao can be edited; note that the flag is inverted
        // when it is copied to readOnly. The consumption columns stay read-only because they are
        // filled by the database routines or by the input form's flow.
        for (const Coluna& c : {Coluna{"descricao_material", 260, K::Text, false}, Coluna{"codigo_unidade_medida", 45, K::Text, false},
                                Coluna{"especie", 90, K::Lookup, true}, Coluna{"descartar", 70, K::CheckBox, true},
                                Coluna{"requisicao", 75, K::CheckBox, true}, Coluna{"insumo_rastreado", 70, K::CheckBox, false},
                                Coluna{"consumo_previsto", 110, K::Text, false}, Coluna{"consumo_teorico", 110, K::Text, false},
                                Coluna{"consumo_real", 110, K::Text, false}}) {
            widgets::GridColumn* col = g->addColumn(QString::fromLatin1(c.campo), {}, c.largura);
            col->kind = c.tipo;
            col->readOnly = !c.editavel;
        }
        widgets::GridColumn* especie = g->columnByField(s("especie"));
        especie->lookupList = Q_EspecieEmbalagem;
        especie->lookupKeyField = s("codigo");
        especie->lookupListField = s("descricao");
        // A new especie is checked against permite_alteracao and posted at once by
        // alteracaoProtegida, instead of waiting for the user to leave the row.
        especie->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int) {
            guarded([this] { cxGridDBTableView1Column5PropertiesEditValueChanged(); });
        };
        g->columnByField(s("descartar"))->OnEditValueChanged = [this](widgets::DBGrid&, widgets::GridColumn&, int) {
            guarded([this] { cxGridDBColumn4PropertiesEditValueChanged(); });
        };
        // Posted by the grid itself on each change, so it passes through Q_InsumosBeforePost but
        // not through the permite_alteracao test that especie and descartar get.
        g->columnByField(s("requisicao"))->postOnChange = true;
        g->OnCellEditable = [this](int record, const widgets::GridColumn& c) {
            if (linhaSomada(Q_Insumos, record))
                return false;
            return c.fieldName != QLatin1String("requisicao") || campo(Q_Insumos, record, "especie").toString() != QLatin1String("E");
        };
        g->OnCustomDrawCell = [this](const widgets::GridCell& cell, widgets::CellStyle& style) {
            cxGridDBTableView1CustomDrawCell(cell, style);
        };
        usePopupMenu(g, ppMenuInsumos);
        layout::onClick(this, a.update, &TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick);
        layout::onClick(this, a.add, &TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick);
        layout::onClick(this, a.remove, &TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick);
    }
    // The first grid also carries the columns it groups by.
    for (const char* f : {"permite_alteracao", "origem", "descricao_produto", "processo"})
        cxGridDBTableView1->addColumn(QString::fromLatin1(f))->visible = false;

    const Controls legenda(TabInsumos);
    legenda.make(gbLegenda, "gbLegenda");
    const Controls itens = legenda.on(gbLegenda);
    QLabel* manual = itens.label("lblInseridosManualmente");
    QLabel* permite = itens.label("lblPermiteAlteracao");
    QLabel* descartado = itens.label("lblDescartado");
    // These colours have to match cxGridDBTableView1CustomDrawCell, which paints hand-made rows
    // blue, rows open to change green (0, 128, 0) and discarded rows gray.
    for (auto [rotulo, cor] : {std::pair{manual, QColor(Qt::blue)}, std::pair{permite, QColor(0, 128, 0)},
                               std::pair{descartado, QColor(Qt::gray)}}) {
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, cor);
        rotulo->setPalette(p);
    }
    gbLegenda->setLayout(layout::row({manual, permite, descartado}));

    TabInsumos->setLayout(layout::column(
        {layout::row({b_AtualizaInsumos, pnlInsumos, pnlEncerramentoInsumos, stretch(), gbLegenda}, 2), pnlMensagemInsumo,
         cxGridDBTableView1}));
    TabInsumosConjunta->setLayout(layout::column(
        {layout::row({btnAtualizarInsumosProdConjunta, pnlInsumosProdConjunta, pnlEncerramentoInsumosConjunta, stretch()}, 2),
         pnlMensagemInsumoProdConjunta, grdOutrosInsumosProdConjunto}));

    // Together these handlers carry a row from insert to storage: AfterInsert fills the key and
    // defaults, BeforePost runs the saving rules, and AfterPost writes the cached change to the
    // database.
    Q_Insumos->AfterOpen = [this](db::DataSet&) { Q_InsumosAfterOpen(); };
    Q_Insumos->AfterInsert = [this](db::DataSet&) { Q_InsumosAfterInsert(); };
    Q_Insumos->BeforePost = [this](db::DataSet&) { Q_InsumosBeforePost(); };
    Q_Insumos->AfterPost = [this](db::DataSet&) { Q_InsumosAfterPost(); };
}

// Needs the widgets and queries from buildInsumos, and has to run before abreInsumos first opens
// Q_EspecieEmbalagem, because the two descriptions of that list are set here. It can run again
// later, for instance when the language changes.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateInsumos()
{
    for (TSpeedButton* b : {b_adicionarInsumo, btnAddInsumosProdConjunta})
        b->setCaption(tr("Inclui Item"));
    for (TSpeedButton* b : {b_AtualizaInsumos, btnAtualizarInsumosProdConjunta})
        b->setCaption(tr("&Atualizar Insumos"));
    for (TSpeedButton* b : {b_excluirInsumo, btnExcluirInsumosProdConjunta})
        b->setCaption(tr("Exclui Item"));
    ppMenuInsumos->actions().at(0)->setText(tr("Adiciona"));
    ppMenuInsumos->actions().at(1)->setText(tr("Exclui"));
    for (QFrame* p : {pnlEncerramentoInsumos, pnlEncerramentoInsumosConjunta})
        p->findChild<QLabel*>(s("Label_Encerramento"))->setText(tr("Encerramento"));
    gbLegenda->setTitle(tr("Legenda"));
    gbLegenda->findChild<QLabel*>(s("lblInseridosManualmente"))->setText(tr("Inseridos Manualmente"));
    gbLegenda->findChild<QLabel*>(s("lblPermiteAlteracao"))->setText(tr("Permite Alteração"));
    gbLegenda->findChild<QLabel*>(s("lblDescartado"))->setText(tr("Descartado"));
    // Titles are matched by field name, so the column order in buildInsumos can change without
    // touching this list. It also covers the hidden columns that the first grid groups by.
    const std::pair<const char*, QString> titulos[] = {
        {"descricao_material", tr("Descrição")},       {"codigo_unidade_medida", tr("Und")},
        {"especie", tr("Espécie")},                    {"descartar", tr("Descartar")},
        {"requisicao", tr("Requisição")},              {"insumo_rastreado", tr("Rastreado")},
        {"consumo_previsto", tr("Consumo Previsto")},  {"consumo_teorico", tr("Consumo Teórico")},
        {"consumo_real", tr("Consumo Real")},          {"permite_alteracao", tr("Permite Alteração")},
        {"origem", tr("Origem")},                      {"descricao_produto", tr("Produto")},
        {"processo", tr("Processo")}};
    for (widgets::DBGrid* g : {cxGridDBTableView1, grdOutrosInsumosProdConjunto}) {
        for (const auto& [campo, titulo] : titulos)
            g->setColumnCaption(QString::fromLatin1(campo), titulo);
        g->refreshColumns();
    }
    Q_EspecieEmbalagem->setParam(s("embalagem"), tr("Embalagem"));
    Q_EspecieEmbalagem->setParam(s("insumo"), tr("Insumo"));
    // An open list still holds the old descriptions and must be read again; a closed one picks up
    // the new parameters when abreInsumos opens it.
    if (Q_EspecieEmbalagem->active())
        Q_EspecieEmbalagem->refresh();
}

// ---- opening ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::abreInsumos()
{
    const QVariant id = MainTable->value(s("id_tabela_pcp"));
    // Partial closings are offered only when a scheduling row is loaded and its flag is 1; a null
    // flag reads as 0 and hides both panels. atualizaInsumos makes the same test to choose its
    // database routine, so the two conditions have to agree.
    const bool parciais = scheduling_.linha().active()
                          && scheduling_.linha().value(s("permite_fechar_op_elaboracao")).toInt() == 1;
    pnlEncerramentoInsumos->setVisible(parciais);
    pnlEncerramentoInsumosConjunta->setVisible(parciais);
    if (parciais) {
        Q_TabelaPcpEncerramento->close();
        Q_TabelaPcpEncerramento->setParam(s("id_tabela_pcp"), id);
        Q_TabelaPcpEncerramento->setParam(s("todos"), tr("<Todos>"));
        Q_TabelaPcpEncerramento->setParam(s("finalizada"), tr("Produção Finalizada"));
        Q_TabelaPcpEncerramento->setParam(s("elaboracao"), tr("Produção em Elaboração"));
        Q_TabelaPcpEncerramento->open();
        // Both combos go back to key 0, the same value that is passed to Q_Insumos further down,
        // so the filter shown and the rows listed agree from the start.
        for (widgets::DBLookupComboBox* c : {cmbSituacaoParcial, cmbEncerramentoProdConjunta})
            c->setKeyValue(0);
    }
    if (!Q_EspecieEmbalagem->active())
        Q_EspecieEmbalagem->open();
    // Brings the list back if a refused update had replaced it with a message, perhaps for another
    // programming.
    exibeInsumos({});

    // The tracking column needs the materials parameter set to 1. When that query is closed or
    // empty the column stays hidden.
    const bool brc = Q_ParametroMateriais->active() && !Q_ParametroMateriais->isEmpty()
                     && Q_ParametroMateriais->value(s("utiliza_normativa_brc")).toInt() == 1;
    cxGridDBTableView1->columnByField(s("insumo_rastreado"))->visible = brc && tabShown(TabInsumos);
    grdOutrosInsumosProdConjunto->columnByField(s("insumo_rastreado"))->visible = brc && tabShown(TabInsumosConjunta);
    grdOutrosInsumosProdConjunto->refreshColumns();
    cxGridDBTableView1->refreshColumns();
    // With production stages the rows are grouped by process and then by product, otherwise by
    // product alone. The grouping must be set before Q_Insumos opens, because Q_InsumosAfterOpen
    // expands the groups only if there are some.
    cxGridDBTableView1->groupBy(linhaFlag("possui_etapas_producao") ? QStringList{s("processo"), s("descricao_produto")}
                                                                    : QStringList{s("descricao_produto")});

    Q_Insumos->close();
    Q_Insumos->setParam(s("id_tabela_pcp"), id);
    Q_Insumos->setParam(s("id_tabela_pcp_encerramento"), 0);
    Q_Insumos->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosAfterOpen()
{
    // Runs on each open, including the reopening after a filter change, a deletion or a
    // recomputation, so the five-decimal format and the expanded groups hold whichever path
    // reloaded the rows.
    for (const char* f : {"consumo_previsto", "consumo_teorico", "consumo_real"})
        Q_Insumos->setDisplayFormat(QString::fromLatin1(f), s(",0.00000"));
    if (!cxGridDBTableView1->groupFields().isEmpty())
        cxGridDBTableView1->expandAll();
}

// Updating and adding start with this test and do nothing while both inputs tabs are hidden.
bool TF_ProgramacaoOrdemProducaoDetalhe::abaInsumosVisivel() const
{
    return tabShown(TabInsumos) || tabShown(TabInsumosConjunta);
}

// Switches both tabs between the list and a message: an empty text shows the grids and the add and
// remove buttons, any other text hides them and takes their place. The update buttons and the
// closing panels are not touched.
void TF_ProgramacaoOrdemProducaoDetalhe::exibeInsumos(const QString& mensagem)
{
    const bool lista = mensagem.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{cxGridDBTableView1, pnlInsumos, grdOutrosInsumosProdConjunto,
                                                      pnlInsumosProdConjunta})
        w->setVisible(lista);
    for (QLabel* l : {lblMensagem, lblMensagemProdConjunta})
        l->setText(mensagem);
    pnlMensagemInsumo->setVisible(!lista);
    pnlMensagemInsumoProdConjunta->setVisible(!lista);
}

void TF_ProgramacaoOrdemProducaoDetalhe::cmbSituacaoParcialCloseUp(widgets::DBLookupComboBox* combo)
{
    // An empty choice counts as 0, the value abreInsumos starts with. If the user picks closing 57
    // on one tab, the other tab's combo is set to 57 and the shared query is reopened with 57, so
    // both tabs keep showing the same filter.
    const QVariant chave = combo->keyValue().isNull() ? QVariant(0) : combo->keyValue();
    for (widgets::DBLookupComboBox* c : {cmbSituacaoParcial, cmbEncerramentoProdConjunta})
        if (c != combo)
            c->setKeyValue(chave);
    // Settles a row still being edited before the query is closed, so its change goes through the
    // posting handlers under the old filter.
    Q_Insumos->checkBrowseMode();
    Q_Insumos->close();
    Q_Insumos->setParam(s("id_tabela_pcp_encerramento"), chave);
    Q_Insumos->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::cmbSituacaoParcialExit(widgets::DBLookupComboBox* combo)
{
    cmbSituacaoParcialCloseUp(combo);
}

// ---- recomputation ------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::atualizaInsumos(int encerrando)
{
    // The routine below works on stored rows, so a pending edit has to be settled first; its post
    // writes it through Q_InsumosAfterPost. The encerrando argument goes to the database
    // unchanged, and the calls in this tab pass 0.
    Q_Insumos->checkBrowseMode();
    db::DataSet* t = MainTable;
    if (t->asString(s("operacao")) != QLatin1String("C")) {
        WaitCursor wait;
        const QVariant id = t->value(s("id_tabela_pcp"));
        db::DataSet& linha = scheduling_.linha();
        // The routines rebuild the sheet-made rows as a whole: on failure the previous ones stay.
        db::Transaction transaction(Data_Base());
        // Without partial closings the whole programming is recomputed. With them, only the
        // closing returned by the status query is, and its key goes along as the third argument.
        if (!linha.active() || linha.value(s("permite_fechar_op_elaboracao")).toInt() != 1) {
            Data_Base().exec(s("select pkg_tabela_pcp.calc_ficha_tecnica_consumido(:id_tabela_pcp, :encerrando)"),
                             {{s("id_tabela_pcp"), id}, {s("encerrando"), encerrando}});
        } else {
            db::DataSet& ultimo = scheduling_.statusEncerramentoParcial();
            ultimo.close();
            ultimo.setParam(s("id_tabela_pcp"), id);
            ultimo.open();
            // When the programming has no closing yet, neither routine runs and the transaction
            // commits without a change.
            if (!ultimo.isEmpty())
                Data_Base().exec(
                    s("select pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(:id_tabela_pcp, :encerrando, :id_encerramento)"),
                    {{s("id_tabela_pcp"), id},
                     {s("encerrando"), encerrando},
                     {s("id_encerramento"), ultimo.value(s("id_tabela_pcp_encerramento"))}});
        }
        transaction.commit();
    }
    // Comes after the commit so that the list shows the rebuilt rows. It also runs when operacao
    // is C, where the recomputation is skipped and the rows are only read again.
    ReabreMantendoPosicao(Q_Insumos);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick()
{
    if (!abaInsumosVisivel())
        return;
    // Taking the focus away makes DBEdit6 run what it does on leaving before the question is asked
    // and the inputs are recomputed.
    if (DBEdit6->hasFocus())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    if (!Dialogs::confirm(tr("Deseja Atualizar os Insumos?")))
        return;
    // The query returns one row for each product that lacks a technical sheet, with its code in
    // the first column. A single such row is enough to stop the recomputation.
    const db::Result semFicha =
        Data_Base().exec(InsumosSql::verificaFichaTecnica(), {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
    if (semFicha.rowCount() > 0) {
        QStringList codigos;
        for (int row = 0; row < semFicha.rowCount(); ++row)
            codigos << semFicha.value(row, 0).toString();
        // The list gives way to the reason, with the codes joined: products 101 and 205 appear as
        // "101, 205". The stored inputs are left as they were.
        exibeInsumos(tr("Não foi Possível gerar os Insumos pois o(s) Produto(s) \r") + codigos.join(s(", ")) + s("\r")
                     + tr(" não possuem Ficha Técnica."));
        return;
    }
    // Removes the message of an earlier failed try, which would otherwise keep hiding the list
    // that is about to be rebuilt.
    exibeInsumos({});
    atualizaInsumos(0);
}

// ---- add and delete -----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick()
{
    if (!abaInsumosVisivel())
        return;
    if (editandoRegistro()) {
        // The programming row must exist before its inputs.
        Grava();
        // Grava has stored the record, so this puts the user back into the edit that was under
        // way.
        Altera();
    }
    Q_Insumos->checkBrowseMode();
    // The input form is given the product of the row under the cursor, or an empty text when the
    // list is closed or has no rows.
    F_ProgramacaoOrdemProducaoDetalheInsumos->codigo_produto =
        Q_Insumos->active() && !Q_Insumos->isEmpty() ? Q_Insumos->asString(s("codigo_produto")) : QString();
    // The form receives this same Q_Insumos, so a row it inserts and posts there gets the
    // defaults, the saving rules and the storage defined by the handlers in this file. The
    // recomputation afterwards also rereads the list.
    F_ProgramacaoOrdemProducaoDetalheInsumos->NovoRegistro(Q_Insumos);
    atualizaInsumos(0);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick()
{
    Q_Insumos->checkBrowseMode();
    // With nothing to delete, Abort ends the action after the message, so the code below can count
    // on a current row.
    if (!Q_Insumos->active() || Q_Insumos->isEmpty()) {
        Dialogs::information(tr("É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!"));
        cxGrid1DBBandedTableView1->setFocus(Qt::OtherFocusReason);
        throw Abort{};
    }
    if (!Dialogs::confirm(tr("Deseja excluir o(s) registro(s) selecionado(s)?")))
        return;
    // Only rows with origem M, the value Q_InsumosAfterInsert writes, may be deleted by hand. This
    // check and the next rely on refuse not returning, since the delete statement follows them
    // directly.
    if (Q_Insumos->asString(s("origem")) != QLatin1String("M"))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Não é permitido excluir um insumo inserido pela Ficha Técnica!"));
    if (linhaSomada(Q_Insumos, Q_Insumos->recNo()))
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Operação não permitida! Esta linha soma os insumos de um encerramento "
                                                   "parcial e não pode ser alterada nem excluída."));
    // Only a hand-made row as it was listed: a row changed meanwhile is left alone.
    const db::Result r = Data_Base().exec(
        s("delete from vardo_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo = :id_item_tabela_pcp_insumo "
          "and origem = 'M'"),
        {{s("id_item_tabela_pcp_insumo"), Q_Insumos->value(s("id_item_tabela_pcp_insumo"))}});
    // The list is reread before the result is tested, so when another user got there first the
    // planner already sees the current rows behind the warning. The closing filter stays in force
    // because the parameters are not changed.
    Q_Insumos->close();
    Q_Insumos->open();
    if (r.affectedRows() == 0)
        Dialogs::refuse(Dialogs::Icon::Warning, tr("O registro foi alterado ou excluído por outro usuário."));
}

// ---- rows ---------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosAfterInsert()
{
    db::DataSet* q = Q_Insumos;
    db::DataSet* t = MainTable;
    // The key is taken from the sequence at insert time, so the new row is never mistaken for a
    // summed one by linhaSomada. An insert that is abandoned simply leaves a gap in the numbers.
    q->setValue(s("id_item_tabela_pcp_insumo"),
                static_cast<qlonglong>(ProximoSequencial(s("VARDO_PCP.SQ_ITEM_TABELA_PCP_INSUMO"))));
    for (const char* f : {"descartar", "consumo_previsto", "consumo_teorico", "consumo_real", "requisicao"})
        q->setValue(QString::fromLatin1(f), 0);
    // These two values decide how the row behaves later: M allows b_excluirInsumoClick to delete
    // it and paints it blue, and permite_alteracao 1 lets alteracaoProtegida accept changes to it.
    q->setValue(s("origem"), s("M"));
    q->setValue(s("permite_alteracao"), 1);
    q->setValue(s("id_tabela_pcp"), t->value(s("id_tabela_pcp")));
    // Starts as an input and not as packaging, which also leaves the requisicao cell editable.
    q->setValue(s("especie"), s("I"));
    q->setValue(s("codigo_objeto_custo"), t->value(s("codigo_objeto_custo")));
    q->setValue(s("codigo_almoxarifado"), t->value(s("codigo_almoxarifado_insumo")));
    // A row added while the programming has partial closings belongs to the latest one
    // of this programming (read now: the screen's query may hold another programming's).
    db::DataSet& ultimo = scheduling_.statusEncerramentoParcial();
    ultimo.close();
    ultimo.setParam(s("id_tabela_pcp"), t->value(s("id_tabela_pcp")));
    ultimo.open();
    // Without any closing the field stays null; if the query returns closing 57, the new row is
    // tied to 57 and shows up under that filter.
    q->setValue(s("id_tabela_pcp_encerramento"),
                ultimo.isEmpty() ? QVariant() : ultimo.value(s("id_tabela_pcp_encerramento")));
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosBeforePost()
{
    // The rules run in the order of their list and share one context for the whole post. Their
    // return value is not looked at, so a rule has to throw to stop the post and keep the row from
    // reaching applyUpdates.
    verificacoes::SalvamentoInsumo c(*this);
    for (const verificacoes::RegraSalvarInsumo& r : verificacoes::regrasSalvarInsumo())
        r.verifica(c);
}

void TF_ProgramacaoOrdemProducaoDetalhe::Q_InsumosAfterPost()
{
    // Inside an open transaction the cached change is kept, leaving its fate to the code that
    // started the transaction. Either way the exception goes on, so the caller knows the row was
    // not stored.
    try {
        Q_Insumos->applyUpdates();
    } catch (...) {
        // A change made in the grid that could not be stored is not shown as stored.
        if (!Data_Base().inTransaction())
            Q_Insumos->cancelUpdates();
        throw;
    }
    // Reached only after applyUpdates succeeded, so a failed row is not marked as stored.
    Q_Insumos->commitUpdates();
}

// ---- grid cells ---------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::alteracaoProtegida()
{
    // Runs after the cell has put the new value in the row. A null permite_alteracao reads as 0
    // and is refused, and the edit is cancelled before the message so that the grid already shows
    // the old value again. Otherwise the post stores the change at once through the BeforePost and
    // AfterPost handlers.
    if (Q_Insumos->value(s("permite_alteracao")).toInt() == 0) {
        Q_Insumos->cancel();
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Operação não permitida! Este item não possui permissão para sofrer alteração na produção no "
                           "seu cadastro da ficha técnica."));
    }
    Q_Insumos->post();
}

// In both grids this one serves the descartar column and the next one serves especie; the numbers
// in their names say nothing about the column order.
void TF_ProgramacaoOrdemProducaoDetalhe::cxGridDBColumn4PropertiesEditValueChanged() { alteracaoProtegida(); }

void TF_ProgramacaoOrdemProducaoDetalhe::cxGridDBTableView1Column5PropertiesEditValueChanged() { alteracaoProtegida(); }

void TF_ProgramacaoOrdemProducaoDetalhe::cxGridDBTableView1CustomDrawCell(const widgets::GridCell& cell,
                                                                          widgets::CellStyle& style)
{
    // Selection wins over the state colours, since white text is needed on the dark background.
    if (cell.selected) {
        style.foreground = Qt::white;
        style.background = QColor(10, 36, 106);
        return;
    }
    const db::DataSet* q = Q_Insumos;
    // The order of the tests matters. A discarded hand-made row is gray, not blue. A hand-made row
    // normally has permite_alteracao 1 as well, so origem has to be tested first or it would turn
    // green.
    if (campo(q, cell.record, "descartar").toInt() == 1)
        style.foreground = Qt::gray;
    else if (campo(q, cell.record, "origem").toString() == QLatin1String("M"))
        style.foreground = Qt::blue;
    else if (campo(q, cell.record, "permite_alteracao").toInt() == 1)
        style.foreground = QColor(0, 128, 0);
    else
        style.foreground = Qt::black;
}

// ---- routines the input form shares -------------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalhe::verificaProdutoExisteFicha(const QString& sequencialProduto, double idFicha)
{
    bool numero = false;
    // Surrounding blanks are accepted, so " 42 " becomes 42, but an empty text or "12a" returns
    // false without asking the database.
    const qlonglong sequencial = sequencialProduto.trimmed().toLongLong(&numero);
    if (!numero)
        return false;
    // The key comes in as a double and is cut to a whole number for the query. One matching row
    // answers the question, hence the limit.
    return Data_Base()
               .execPrepared(s("select 1 from vardo_pcp.item_tabela_pcp where id_tabela_pcp = :id_tabela_pcp "
                               "and sequencial_produto = :sequencial_produto limit 1"),
                             {{s("id_tabela_pcp"), static_cast<qlonglong>(idFicha)}, {s("sequencial_produto"), sequencial}})
               .rowCount() > 0;
}

// The same question for a material. Inputs not tied to a product have a null sequencial_produto,
// which the coalesce turns into 0, so passing 0 finds them; a plain comparison with null would
// match nothing.
bool TF_ProgramacaoOrdemProducaoDetalhe::verificaMaterialExisteFicha(double sequencialProduto, double idFicha,
                                                                    double codigoMaterial)
{
    return Data_Base()
               .execPrepared(s("select 1 from vardo_pcp.item_tabela_pcp_insumo where id_tabela_pcp = :id_tabela_pcp "
                               "and coalesce(sequencial_produto, 0) = :sequencial_produto "
                               "and codigo_material = :codigo_material limit 1"),
                             {{s("id_tabela_pcp"), static_cast<qlonglong>(idFicha)},
                              {s("sequencial_produto"), static_cast<qlonglong>(sequencialProduto)},
                              {s("codigo_material"), static_cast<qlonglong>(codigoMaterial)}})
               .rowCount() > 0;
}
