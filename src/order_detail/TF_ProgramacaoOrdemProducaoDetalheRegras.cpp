// Order detail form: showing and closing, header look-ups, tabs and controls by
// the programming's state and its line.
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "core/Cleanup.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/ValueCompare.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "framework/WaitCursor.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "screens_api/SchedulingContext.h"
#include "schema/ProgramacaoTravada.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/ToolBarLayout.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

QString s(const char* text) { return QString::fromLatin1(text); }

// Writes a value only when it differs, so a record that is merely shown does
// not count as changed.
void setIfDifferent(db::DataSet* t, const QString& field, const QVariant& value)
{
    if (!db::valuesEqual(t->value(field), value))
        t->setValue(field, value);
}


// Background colours of header fields: kWindow for one that can be edited, kMenu for one that is
// locked.
constexpr widgets::FieldColour kWindow = widgets::FieldColour::Window;
constexpr widgets::FieldColour kMenu = widgets::FieldColour::Menu;

} // namespace

// ---- helpers -----------------------------------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalhe::editandoRegistro() const { return MainTable && MainTable->isEditing(); }

// Reads a yes/no column of the line loaded in qLinha. A closed or empty query and a null column
// all count as no, so callers need no check of their own.
bool TF_ProgramacaoOrdemProducaoDetalhe::linhaFlag(const char* column) const
{
    return qLinha->active() && !qLinha->isEmpty() && qLinha->value(s(column)).toInt() == 1;
}

// Asks the database for the type of the line now in the record, so it does not depend on the copy
// in MainTable or on qLinha having been reopened. An unknown or null line gives an empty string,
// which matches none of the types tested.
QString TF_ProgramacaoOrdemProducaoDetalhe::tipoProcessoLinha() const
{
    const db::Result r = Data_Base().execPrepared(
        s("select tipo_processo from vardo_pcp.linha_producao where id_linha_producao = :id_linha_producao"),
        {{s("id_linha_producao"), MainTable->value(s("id_linha_producao"))}});
    return r.rowCount() > 0 ? r.value(0, 0).toString() : QString();
}

// Tabs are addressed by their page widget because OrdenaAbas keeps moving them; a stored index
// would soon point to another page.
void TF_ProgramacaoOrdemProducaoDetalhe::setTabShown(QWidget* tab, bool shown)
{
    PageControl1->setTabVisible(PageControl1->indexOf(tab), shown);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::tabShown(QWidget* tab) const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tab));
}

void TF_ProgramacaoOrdemProducaoDetalhe::moveTab(QWidget* tab, int position)
{
    const int from = PageControl1->indexOf(tab);
    if (from != position)
        PageControl1->tabBar()->moveTab(from, position);
}

// Rereads a list and returns to the row the user was on. A query that is closed stays closed, so
// callers may pass lists that were never opened.
void TF_ProgramacaoOrdemProducaoDetalhe::ReabreMantendoPosicao(db::DataSet* query)
{
    if (!query->active())
        return;
    try {
        const bool linhas = !query->isEmpty();
        // The position has to be taken before close, and an empty list has none to take.
        const qint64 marca = linhas ? query->bookmark() : 0;
        query->close();
        // In PostgreSQL a failed statement makes the rest of the transaction unusable. The
        // savepoint confines a failed reread, so a transaction the caller has open can go on.
        query->database()->withSavepoint([&] { query->open(); });
        // The row may have been deleted or regenerated in the meantime; then the list stays where
        // open left it.
        if (linhas && query->bookmarkValid(marca))
            query->gotoBookmark(marca);
        expandeGrupos();
    } catch (const Abort&) {
        // Abort is a deliberate stop and must reach the caller; the handler below would swallow it
        // like a failed read.
        throw;
    } catch (...) {
        // A list that cannot be read again stays as the user last saw it.
    }
}

// One query serves two tabs: PageControl1Change passes 1 for the leftovers tab and 0 for the
// others. Whoever needs the raw materials proper must have it opened with 0.
void TF_ProgramacaoOrdemProducaoDetalhe::abreMateriaPrima(int sobra)
{
    qMateriaPrima->close();
    qMateriaPrima->setParam(s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp")));
    qMateriaPrima->setParam(s("id_linha_producao"), MainTable->value(s("id_linha_producao")));
    qMateriaPrima->setParam(s("sobra"), sobra);
    qMateriaPrima->open();
}

// ---- show and close ----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::FormShow()
{
    // Marks the time during which the form is being filled. Done clears the flag even if a step
    // below throws; otherwise the form would count as opening for good.
    abrindo_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{abrindo_};
    WaitCursor wait;
    db::DataSet* t = MainTable;
    // The base form runs first; everything after it reads the record in MainTable.
    TF_DetailGrid5::FormShow();

    // Line flags; grids group by process only on lines with production stages.
    qLinha->close();
    // qLinha feeds every linhaFlag call, so it must be reopened for this record's line before the
    // grids and panels are set up.
    qLinha->setParam(s("id_linha_producao"), t->value(s("id_linha_producao")));
    qLinha->open();
    const bool etapas = linhaFlag("possui_etapas_producao");
    for (widgets::DBGrid* g : {cxGrid1DBBandedTableView1, cxGrid3DBTableView1, grdSobras}) {
        g->setGroupPanelVisible(etapas);
        g->groupBy(etapas ? QStringList{s("descricao_processo")} : QStringList{});
    }
    cxGrid3DBTableView1->columnByField(s("codigo_unidade_medida"))->visible = linhaFlag("utiliza_un_medida_insumo_cons");
    cxGrid3DBTableView1->refreshColumns();
    pnlAtualizaMateriaPrima->setVisible(linhaFlag("gera_materia_prima_produto"));

    ExibeOperacao();

    setTabShown(TabMateriaPrima, true);
    // The stock control version decides which tabs and columns exist. HabilitaTabMateriaPrima,
    // reached from DBEdit6Exit, already reads it, so it has to be loaded before that call.
    v_versao_controle_estoque = BuscaConfig(s("VERSAO_CONTROLE_ESTOQUE")).toDouble();
    alterou_Item = false;
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->vLoteAnterior.clear();
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual->vProdutoAnterior.clear();
    // Taken from the record first; DBEdit6Exit replaces it with the line's current value when the
    // record is being edited.
    vFormaEntradaPadrao = t->value(s("forma_entrada_padrao"));
    verifica_habilitado_ue();
    sender_insert.clear();
    // Zero tells DBEdit6Exit to take the record's present line as its reference, so merely showing
    // a programming does not give it a new priority.
    vid_linha_producao = 0;
    if (t->state() == db::DataSet::State::Insert)
        situacao_anterior = t->asString(s("situacao"));

    // Runs the line look-up as if the user had just left the field, so the record's copies of the
    // line's settings are up to date before the tabs depend on them.
    DBEdit6Exit();

    const QVariant empresa = EmpresaAtual();
    for (db::DataSet* q : {Q_Parametros, Q_ParametroMateriais}) {
        q->close();
        q->setParam(s("codigo_empresa"), empresa);
        q->open();
    }

    abreMateriaPrima(0);
    abreItens();

    // The order matters: HabilitaTabEscala may hide the raw materials tab that
    // HabilitaTabMateriaPrima has just shown.
    HabilitaTabMateriaPrima();
    HabilitaTabEscala();

    const QString situacao = t->asString(s("situacao"));
    if (situacao == QLatin1String("A") || situacao == QLatin1String("P"))
        b_EncerrarFechamento->setCaption(tr("&Encerrar Produção"), tr("Encerrar/Reativar Produção"));
    else if (situacao == QLatin1String("C"))
        b_EncerrarFechamento->setCaption(tr("&Reativar Produção"), tr("Encerrar/Reativar Produção"));
    scheduling_.setarCaptionBotaoFechar(B_Fechar);
    HabilitaBotoes();

    // Header: operation and date only for a new programming; the family only while empty.
    const bool inserindo = t->state() == db::DataSet::State::Insert;
    // An existing programming without a family can still receive one; once stored with a family it
    // is locked. Blanks alone count as no family.
    const bool familiaLivre = inserindo || t->asString(s("codigo_familia")).trimmed().isEmpty();
    DBEdit1->setEnabled(familiaLivre);
    b_familia->setEnabled(familiaLivre);
    widgets::setFieldColour(DBEdit1, familiaLivre ? kWindow : kMenu);
    cxDBRadioGroup1->setEnabled(inserindo);
    AdrockDBDateTimeEdit1->setEnabled(inserindo);
    widgets::setFieldColour(AdrockDBDateTimeEdit1, inserindo ? kWindow : kMenu);

    // VerificaReprocesso builds on the panel state set by this call, so the two cannot be swapped.
    VerificaSituacao();
    distribuiProducaoOrdemVenda = 0;
    VerificaReprocesso();

    // Tendal lines on the first stock control version work without tabs.
    setTabShown(TabBeneficiamento, false);
    const QString tipo = tipoProcessoLinha();
    bool paginas = true;
    setTabShown(TabFechamento, true);
    // Example: a line of type T shows the pages on version 2 and hides them on version 1, where
    // b_encerrarOpTendal becomes visible instead.
    if (tipo == QLatin1String("T"))
        paginas = v_versao_controle_estoque != 1;
    PageControl1->setVisible(paginas);
    lblPrioridade->setVisible(tipo != QLatin1String("T"));
    DBEdit5->setVisible(tipo != QLatin1String("T"));
    if (tipo == QLatin1String("B")) {
        cxDBRadioGroup1->setEnabled(false);
        // The tab takes over the raw materials tab's position while that one is still in place;
        // afterwards one is hidden and the other shown.
        moveTab(TabBeneficiamento, PageControl1->indexOf(TabMateriaPrima));
        setTabShown(TabMateriaPrima, false);
        setTabShown(TabBeneficiamento, true);
        PageControl1->setCurrentWidget(TabBeneficiamento);
    }

    DBEdit6->setEnabled(false);
    b_linha->setEnabled(false);

    HabilitaTabInsumos();
    abreInsumos();
    HabilitaLoteAbateEtiqueta();
    if (tabShown(TabFechamento)) {
        reabreEncerramentos();
        AbreConsultasFechamento();
    }

    if (tabShown(TabMateriaPrima)) {
        // On the first version the raw materials carry product columns only if the company
        // parameters demand a product; on other versions they are shown in any case.
        const bool produto = v_versao_controle_estoque != 1
                             || (Q_Parametros->active() && !Q_Parametros->isEmpty()
                                 && Q_Parametros->value(s("exige_produto_materia_prima_op")).toInt() == 1);
        for (const char* f : {"codigo_produto", "descricao_produto"})
            cxGrid3DBTableView1->columnByField(s(f))->visible = produto;
        cxGrid3DBTableView1->refreshColumns();
    }

    // The caption is copied, so this must come after the end/reactivate caption has been chosen
    // above.
    b_encerrarOpTendal->setCaption(b_EncerrarFechamento->text());
    b_encerrarOpTendal->setVisible(!paginas);

    // Arranges the tabs again because the steps above changed which are shown; it also picks the
    // current page.
    OrdenaAbas();
    // AjustaQntdTurnos looks at the visibility of the panel set by this call, so the panel comes
    // first.
    ExibeTurnoProducao();
    AjustaQntdTurnos();

    CorStatus();
    // Applies the texts, tabs and state that depend on the operation. Its writes skip equal
    // values, so a record already in order is not marked as changed.
    cxDBRadioGroup1Exit();

    MostraLiberacao(t->value(s("liberado")).toInt() != 0);
    OrdenaBotoesToolBar(ToolBar1);
    ExibeRecepcaoProdutos();

    // These two are opened near the end with the programming's key; a new key always needs close,
    // parameter and open in that order.
    for (db::DataSet* q : {Q_MixCorte, Q_Status}) {
        q->close();
        q->setParam(s("id_tabela_pcp"), t->value(s("id_tabela_pcp")));
        q->open();
    }
    AbreBeneficiamento();
    expandeGrupos();
}

// A reopened query leaves its groups collapsed, so this is called after rereads. Grids without
// grouping are skipped, and those grouped by FormShow depend on the line having production stages.
void TF_ProgramacaoOrdemProducaoDetalhe::expandeGrupos()
{
    for (widgets::DBGrid* g : {cxGrid1DBBandedTableView1, cxGrid3DBTableView1, grdSobras, cxGridFechamentoManual,
                               cxTableViewFechamentoAutomatico, cxTableViewMPConsumida})
        if (!g->groupFields().isEmpty())
            g->expandAll();
}

void TF_ProgramacaoOrdemProducaoDetalhe::FormClose(bool& canClose)
{
    // Leaving the field first runs the exit handler of the one being edited.
    if (Panel1->isEnabled() && DBEdit4->isEnabled() && DBEdit4->isVisible())
        DBEdit4->setFocus(Qt::OtherFocusReason);
    // The base form may refuse to close; then nothing below runs and the form stays in use as it
    // is.
    TF_DetailGrid5::FormClose(canClose);
    if (!canClose)
        return;
    qItemTabelaPCP->checkBrowseMode();
    // VerificaSituacao may have locked the panel for a closed programming; it is unlocked so the
    // lock does not outlast that record.
    Panel1->setEnabled(true);
}

// A new record is in insert state, so refreshing the buttons turns off ending the production until
// the programming is stored and reopened for editing.
void TF_ProgramacaoOrdemProducaoDetalhe::B_NovoClick()
{
    TF_DetailGrid5::B_NovoClick();
    HabilitaBotoes();
}

// F3 opens the search belonging to the place of the focus: the receipt field, or the sales order
// column of the items grid. Elsewhere, and for other keys, the base form decides.
bool TF_ProgramacaoOrdemProducaoDetalhe::FormKeyPress(QKeyEvent* key)
{
    if (key->key() == Qt::Key_F3) {
        QWidget* focus = focusWidget();
        if (focus == DBEditRecepcaoProdiuto) {
            b_pesquisarecepcao->click();
            return true;
        }
        // The focus may be on an editor inside the grid, so ancestry is tested instead of
        // equality. An empty list has no row whose sales order could be searched.
        if (focus && cxGrid1DBBandedTableView1->isAncestorOf(focus)
            && cxGrid1DBBandedTableView1->focusedColumn() == cxGrid1DBBandedTableView1->columnByField(s("id_ordem_venda"))
            && !qItemTabelaPCP->isEmpty()) {
            guarded([this] { ordemVendaButtonClick(qItemTabelaPCP->recNo()); });
            return true;
        }
    }
    return TF_DetailGrid5::FormKeyPress(key);
}

// ---- state of controls -------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::verifica_habilitado_ue()
{
    habilitadoUE = false;
    if (!scheduling_.linha().active())
        return;
    const db::Result r = Data_Base().execPrepared(s("select habilitado_ue from vardo_pec.parametros where codigo_empresa = :codigo_empresa"),
                                          {{s("codigo_empresa"), scheduling_.linha().value(s("codigo_empresa"))}});
    habilitadoUE = r.rowCount() > 0 && r.value(0, 0).toInt() == 1;
}

// Ending or reactivating needs a stored programming opened for editing, hence Edit and not Insert.
// A can be ended and C reactivated; any other state disables the button.
void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaBotoes()
{
    const QString situacao = MainTable->asString(s("situacao"));
    b_EncerrarFechamento->setEnabled(MainTable->state() == db::DataSet::State::Edit
                                     && (situacao == QLatin1String("A") || situacao == QLatin1String("C")));
}

// Locks or unlocks the form as a whole from the record's state. Handlers elsewhere test the
// enabled state set here, for example the manual weighing ones, so a new editing control belongs
// in this list too.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaSituacao()
{
    const QString situacao = MainTable->asString(s("situacao"));
    // Example: state A with liberado 0 can be edited; with liberado 1 it is locked, as are C and X
    // whatever liberado holds.
    const bool editavel = situacao != QLatin1String("C") && situacao != QLatin1String("X")
                          && MainTable->value(s("liberado")).toInt() != 1;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Panel1, B_Novo, B_Grava, b_addItem, btnAlterarTara, b_excluiItem, b_imprime_etiqueta, b_addMateria,
             b_modificaMateria, b_excluiMateria, b_adicionarInsumo, b_AtualizaInsumos, B_AtualizaMateriaPrima,
             b_excluirInsumo, btnAddInsumosProdConjunta, btnAtualizarInsumosProdConjunta, btnExcluirInsumosProdConjunta,
             btnAdicionaMateriaPrimaManual, btnExcluiMateriaPrimaManual, SpeedButton1, SpeedButton3, SpeedButton5,
             SpeedButton7, chkTurno1, chkTurno2, chkTurno3, chkTurno4, btnAdicionaSobra, btnAlteraSobra, btnExcluiSobra,
             SpeedButton4, SpeedButton6, cxGridMixCorte})
        w->setEnabled(editavel);
    Novo1->setEnabled(editavel);
    Grava1->setEnabled(editavel);
    // The grids are made read-only instead of disabled, so a locked programming can still be
    // scrolled and read.
    cxGrid1DBBandedTableView1->setReadOnly(!editavel);
    for (widgets::DBGrid* g : {cxGridDBTableView1, grdOutrosInsumosProdConjunto})
        g->setReadOnly(!editavel);
    // Menu actions are not children of the disabled controls and would otherwise stay available.
    for (QAction* a : ppMenuInsumos->actions())
        a->setEnabled(editavel);
    if (editavel)
        OrdenaAbas();
    else if (situacao == QLatin1String("X") && MainTable->value(s("liberado")).toInt() != 1)
        b_EncerrarFechamento->setEnabled(false);
}

// Shows the justification for reprocessing and narrows what VerificaSituacao allowed. It does not
// look at qLinha, so cut-mix lines get their own button lock later, in OrdenaAbas.
void TF_ProgramacaoOrdemProducaoDetalhe::VerificaReprocesso()
{
    const bool reprocesso = MainTable->asString(s("operacao")) == QLatin1String("R");
    DBMemo1->setVisible(reprocesso);
    lblJustificativa->setVisible(reprocesso);
    const QString situacao = MainTable->asString(s("situacao"));
    if (reprocesso) {
        // With the approval workflow on, a reprocess in state A, C or P can no longer be altered,
        // while one still in W can. Without the workflow the panel's state alone decides.
        const bool aprovacao = BuscaConfig(s("UTILIZA_WF_PRODUCAO")).toString() == QLatin1String("1");
        const bool travado = aprovacao && (situacao == QLatin1String("A") || situacao == QLatin1String("C")
                                           || situacao == QLatin1String("P"));
        // An order that is read-only for its state stays so.
        const bool habilita = !travado && Panel1->isEnabled();
        DBMemo1->setEnabled(habilita);
        widgets::setFieldColour(DBMemo1, habilita ? kWindow : kMenu);
        for (QWidget* b : {b_addItem, btnAlterarTara, b_excluiItem, b_addMateria, b_excluiMateria})
            b->setEnabled(habilita);
    }
    // This holds for all operations and comes last, so the lines above cannot turn the raw
    // material buttons back on for a programming in C.
    if (situacao == QLatin1String("C"))
        for (QWidget* b : {b_addMateria, b_excluiMateria, b_modificaMateria})
            b->setEnabled(false);
}

// Offers the operations enabled for the line's company. Captions and values are filled in pairs,
// because the radio group matches them by position.
void TF_ProgramacaoOrdemProducaoDetalhe::ExibeOperacao()
{
    QStringList captions, values;
    db::DataSet& empresa = scheduling_.linha();
    auto flag = [&empresa](const char* column) {
        return empresa.active() && !empresa.isEmpty() && empresa.value(s(column)).toInt() == 1;
    };
    if (flag("operacao_producao")) {
        captions << tr("Produção");
        values << s("P");
    }
    if (flag("operacao_reprocesso")) {
        captions << tr("Reprocesso");
        values << s("R");
    }
    if (flag("operacao_reclassificacao")) {
        captions << tr("Reclassificação");
        values << s("C");
    }
    cxDBRadioGroup1->setItems(captions, values);
    // With no operation offered the count would be zero; one column is the least that is passed.
    cxDBRadioGroup1->setColumns(qMax(1, static_cast<int>(values.size())));
    // Nothing to offer means nothing to propose either, and the record keeps its operation.
    if (values.isEmpty())
        return;
    // A stored operation the line no longer offers is kept as it is.
    if (MainTable->state() == db::DataSet::State::Insert)
        setIfDifferent(MainTable, s("operacao"), values.first());
}

// Adapts the form to the chosen operation: tab texts, visible tabs, justification and, while
// editing, the state. It also runs from FormShow, so its writes go through setIfDifferent.
void TF_ProgramacaoOrdemProducaoDetalhe::cxDBRadioGroup1Exit()
{
    db::DataSet* t = MainTable;
    // The usual texts are restored first, because the last branch replaces them and the user may
    // have switched away from that operation.
    PageControl1->setTabText(PageControl1->indexOf(TabMateriaPrima), tr("&Matéria-Prima"));
    PageControl1->setTabText(PageControl1->indexOf(TabItens), tr("I&tens a Produzir"));
    HabilitaTabMateriaPrima();
    HabilitaTabEscala();
    HabilitaTabInsumos();
    // A record that is only shown gets its tabs arranged but none of the writes below.
    if (!editandoRegistro()) {
        OrdenaAbas();
        return;
    }
    // Once an ending or closing date exists, the state is no longer derived from the operation.
    const bool naoFechado = t->asString(s("data_encerramento")).isEmpty() && t->asString(s("data_fechamento")).isEmpty();
    const QString operacao = t->asString(s("operacao"));
    if (operacao == QLatin1String("P")) {
        DBMemo1->hide();
        lblJustificativa->hide();
        // A programming waiting in W keeps that state even when its operation becomes P; other
        // open ones go to A.
        if (naoFechado && t->asString(s("situacao")) != QLatin1String("W"))
            setIfDifferent(t, s("situacao"), s("A"));
    } else if (operacao == QLatin1String("R")) {
        DBMemo1->show();
        lblJustificativa->show();
        DBMemo1->setEnabled(Panel1->isEnabled());
        widgets::setFieldColour(DBMemo1, kWindow);
        // Without the workflow an open reprocess goes straight to A. With it, a new one starts in
        // W, and a stored one keeps whatever state it has reached.
        if (BuscaConfig(s("UTILIZA_WF_PRODUCAO")).toString() != QLatin1String("1")) {
            if (naoFechado)
                setIfDifferent(t, s("situacao"), s("A"));
        } else if (t->state() == db::DataSet::State::Insert) {
            setIfDifferent(t, s("situacao"), s("W"));
        }
    } else {
        // Remaining operations turn existing products into others, so the raw materials become the
        // origin and the items the destination.
        DBMemo1->hide();
        lblJustificativa->hide();
        if (naoFechado)
            setIfDifferent(t, s("situacao"), s("A"));
        PageControl1->setTabText(PageControl1->indexOf(TabMateriaPrima), tr("Origem"));
        PageControl1->setTabText(PageControl1->indexOf(TabItens), tr("Destino"));
    }
    OrdenaAbas();
}

void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabMateriaPrima()
{
    // Lines of type T on version 2 work with raw materials in any case; for the rest the record's
    // weighing flag decides. Example: type T on version 1 with pesagem 0 hides the tab.
    if (tipoProcessoLinha() != QLatin1String("T") || v_versao_controle_estoque != 2)
        setTabShown(TabMateriaPrima, MainTable->value(s("pesagem")).toInt() == 1);
    else
        setTabShown(TabMateriaPrima, true);
    // The group must be set before the list is opened, since abrePesagemManual returns at once
    // when it is hidden.
    grpMateriaPrimaManual->setVisible(v_versao_controle_estoque == 2 && vFormaEntradaPadrao.toString() == QLatin1String("M"));
    abrePesagemManual();
}

// The slaughter schedule applies to type M with operation P and then takes the place of the raw
// materials tab.
void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabEscala()
{
    const bool escala = MainTable->asString(s("tipo_processo")) == QLatin1String("M")
                        && MainTable->asString(s("operacao")) == QLatin1String("P");
    setTabShown(TabEscalaAbate, escala);
    if (escala)
        setTabShown(TabMateriaPrima, false);
    // Closed before the early return, so a programming without a schedule or a date does not keep
    // the rows of the previous one.
    Q_EscalaAbate->close();
    if (!escala || MainTable->isNull(s("data_programacao")))
        return;
    Q_EscalaAbate->setParam(s("data_abate"), MainTable->value(s("data_programacao")));
    Q_EscalaAbate->setParam(s("codigo_empresa"), MainTable->value(s("codigo_empresa_linha")));
    Q_EscalaAbate->setParam(s("id_familia"), MainTable->value(s("id_familia")));
    Q_EscalaAbate->open();
}

// The schedule is read by programming date, so a changed date needs a new read. On versions other
// than the first, type T lines are left alone; on the first, the raw materials tab is decided
// again beforehand.
void TF_ProgramacaoOrdemProducaoDetalhe::AdrockDBDateTimeEdit1Exit()
{
    if (v_versao_controle_estoque != 1) {
        if (tipoProcessoLinha() != QLatin1String("T"))
            HabilitaTabEscala();
    } else {
        HabilitaTabMateriaPrima();
        HabilitaTabEscala();
    }
}

// At most one of the two inputs tabs is shown. Example: inputs controlled and joint production off
// shows TabInsumos; both on shows TabInsumosConjunta; inputs not controlled, or no line, hides
// both.
void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaTabInsumos()
{
    const db::Result r = Data_Base().execPrepared(
        s("select coalesce(controlar_insumo, 0), coalesce(producao_conjunta, 0) from vardo_pcp.linha_producao "
          "where id_linha_producao = :id_linha_producao"),
        {{s("id_linha_producao"), MainTable->value(s("id_linha_producao"))}});
    const bool controla = r.rowCount() > 0 && r.value(0, 0).toInt() == 1;
    const bool conjunta = r.rowCount() > 0 && r.value(0, 1).toInt() == 1;
    setTabShown(TabInsumos, controla && !conjunta);
    setTabShown(TabInsumosConjunta, controla && conjunta);
}

// Orders the tabs by the record's origin and makes the most relevant page current. Since it
// changes the current page, calling it while the user works on a tab takes them away from it.
void TF_ProgramacaoOrdemProducaoDetalhe::OrdenaAbas()
{
    const QString origem = MainTable->asString(s("origem"));
    const QString operacao = MainTable->asString(s("operacao"));
    // Each named tab is moved to the next position from the left, hidden ones included; tabs not
    // named slide to the right.
    auto ordena = [this](std::initializer_list<QWidget*> tabs) {
        int at = 0;
        for (QWidget* t : tabs)
            moveTab(t, at++);
    };
    // The joint-production inputs tab always follows the inputs tab, so it takes
    // its place when the other one is hidden.
    if (origem == QLatin1String("M") && operacao == QLatin1String("P")) {
        setTabShown(TabSobras, true);
        ordena({TabEscalaAbate, TabSobras, TabItens, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabEscalaAbate);
    } else if (origem == QLatin1String("T")) {
        setTabShown(TabSobras, false);
        ordena({TabMateriaPrima, TabItens, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabMateriaPrima);
    } else if (origem == QLatin1String("P") || origem == QLatin1String("M")) {
        setTabShown(TabSobras, true);
        ordena({TabMateriaPrima, TabSobras, TabItens, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabMateriaPrima);
    } else if (origem == QLatin1String("I")) {
        setTabShown(TabSobras, true);
        ordena({TabItens, TabSobras, TabMateriaPrima, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabItens);
    } else if (origem == QLatin1String("B")) {
        setTabShown(TabSobras, true);
        ordena({TabItens, TabSobras, TabBeneficiamento, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabItens);
    }
    // A tab made current while hidden gives way to the first one shown.
    if (!tabShown(PageControl1->currentWidget()))
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->isTabVisible(i)) {
                PageControl1->setCurrentIndex(i);
                break;
            }

    // The cut mix layout is applied last because it overrides the order chosen above and the
    // current page.
    setTabShown(TabMixCorte, false);
    if (linhaFlag("utiliza_mix_corte")) {
        setTabShown(TabMixCorte, true);
        ordena({TabMixCorte, TabMateriaPrima, TabItens, TabInsumos, TabInsumosConjunta, TabFechamento});
        PageControl1->setCurrentWidget(TabMixCorte);
        // On these lines products and raw materials are generated from the mixes, so adding or
        // deleting them by hand is turned off. This call must therefore come after the code that
        // enables the buttons.
        for (QWidget* b : {b_addItem, b_excluiItem, b_addMateria, b_excluiMateria})
            b->setEnabled(false);
        setTabShown(TabSobras, false);
    }
}

// Decides whether the slaughter lot on labels is imposed, optional or absent, from two columns of
// the line. The tab test makes it depend on the raw materials tab being settled first.
void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaLoteAbateEtiqueta()
{
    pnlLoteAbate->show();
    const int lote = qLinha->active() && !qLinha->isEmpty() ? qLinha->value(s("lote_abate_etiqueta")).toInt() : 0;
    const int loteOp = qLinha->active() && !qLinha->isEmpty() ? qLinha->value(s("lote_abate_etiqueta_op")).toInt() : 0;
    const bool editando = editandoRegistro();
    if (lote != 0 && tabShown(TabMateriaPrima)) {
        // Imposed by the line: with lote 1 and loteOp 0 the value is set to 1 and the box is
        // locked, so the user cannot clear it.
        if (lote == 1 && loteOp == 0) {
            if (editando)
                setIfDifferent(MainTable, s("lote_abate_etiqueta"), 1);
            DBCheckBoxObrigatorioLoteAbate->setEnabled(false);
        } else if (lote == 1 && loteOp == 1) {
            // With both at 1 the user chooses. The line's default is proposed only while the
            // description is empty, so a choice made on a programming already described is not
            // overwritten.
            DBCheckBoxObrigatorioLoteAbate->setEnabled(true);
            if (editando && MainTable->asString(s("descricao")).isEmpty()
                && qLinha->value(s("lote_abate_etiqueta_op_default")).toInt() == 1)
                setIfDifferent(MainTable, s("lote_abate_etiqueta"), 1);
        }
    } else {
        // The value is cleared along with the panel; otherwise a hidden 1 would stay in the
        // record.
        if (editando)
            setIfDifferent(MainTable, s("lote_abate_etiqueta"), 0);
        pnlLoteAbate->hide();
    }
    // Once entry lots exist for the programming, the choice is fixed. This can lock the box but
    // never unlock one locked above.
    if (DBCheckBoxObrigatorioLoteAbate->isEnabled()) {
        const db::Result r = Data_Base().exec(s("select 1 from vardo_pcp.lote_entrada l where l.id_tabela_pcp = :id_tabela_pcp limit 1"),
                                              {{s("id_tabela_pcp"), MainTable->value(s("id_tabela_pcp"))}});
        DBCheckBoxObrigatorioLoteAbate->setEnabled(r.rowCount() == 0);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeRecepcaoProdutos()
{
    pnlRecepcao->setVisible(Q_Parametros->active() && !Q_Parametros->isEmpty()
                            && Q_Parametros->value(s("certificado_recepcao_etiqueta")).toInt() == 1);
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExibeTurnoProducao()
{
    db::DataSet& empresa = scheduling_.linha();
    pnlTurno->setVisible(empresa.active() && !empresa.isEmpty() && empresa.value(s("utiliza_turno_producao")).toInt() == 1);
}

// Shows the shifts that are registered: everything is hidden first, so a second call does not keep
// shifts from the first.
void TF_ProgramacaoOrdemProducaoDetalhe::AjustaQntdTurnos()
{
    widgets::DBCheckBox* checks[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    widgets::DBGrid* g = cxGrid1DBBandedTableView1;
    for (int i = 0; i < 4; ++i) {
        checks[i]->hide();
        g->columnByField(QStringLiteral("turno%1").arg(i + 1))->visible = false;
    }
    g->setBandVisible(bandaTurno, false);
    // Without shift control the columns stay hidden, but the grid still has to be refreshed to
    // drop them.
    if (pnlTurno->isHidden()) {
        g->refreshColumns();
        return;
    }
    g->setBandVisible(bandaTurno, true);
    const db::Result r = Data_Base().execPrepared(
        s("select id_turno_producao from vardo_pcp.turno_producao where id_turno_producao between 1 and 4"));
    for (int row = 0; row < r.rowCount(); ++row) {
        const int turno = r.value(row, 0).toInt();
        // Shift numbers start at 1 and the array at 0: shift 3 uses checks[2] and column turno3.
        // The query's range of 1 to 4 keeps the index inside the array.
        checks[turno - 1]->show();
        g->columnByField(QStringLiteral("turno%1").arg(turno))->visible = true;
    }
    g->refreshColumns();
}

// Colours the status label by the status text. A text not listed leaves the label's background as
// it was and writes in white; yellow is the one background that takes black text.
void TF_ProgramacaoOrdemProducaoDetalhe::CorStatus()
{
    const QString status = MainTable->asString(s("situacao_tabela_pcp"));
    QColor fundo;
    QColor texto(Qt::white);
    if (status == QLatin1String("Programada") || status == QLatin1String("Desativada")) {
        fundo = Qt::gray;
    } else if (status == QLatin1String("Ativa")) {
        fundo = Qt::yellow;
        texto = Qt::black;
    } else if (status == QLatin1String("Encerrada") || status == QLatin1String("Fechada")) {
        fundo = Qt::darkGreen;
    }
    if (fundo.isValid()) {
        QPalette p = lblCor->palette();
        p.setColor(QPalette::Window, fundo);
        lblCor->setPalette(p);
    }
    QPalette p = DBText7->palette();
    p.setColor(QPalette::WindowText, texto);
    DBText7->setPalette(p);
}

// Rereads what the opened page shows, since other pages or other users may have changed it while
// it was out of sight.
void TF_ProgramacaoOrdemProducaoDetalhe::PageControl1Change()
{
    QWidget* atual = PageControl1->currentWidget();
    if (atual == TabFechamento) {
        reabreEncerramentos();
        AbreConsultasFechamento();
    }
    // Raw materials and leftovers share one query, so it is reopened for the page now current;
    // coming back from the leftovers restores the raw materials.
    abreMateriaPrima(atual == TabSobras ? 1 : 0);
    expandeGrupos();
    // isVisibleTo asks whether the panel would show within its page, which does not depend on the
    // page itself having been painted yet.
    if ((atual == TabInsumos && pnlEncerramentoInsumos->isVisibleTo(TabInsumos))
        || (atual == TabInsumosConjunta && pnlEncerramentoInsumosConjunta->isVisibleTo(TabInsumosConjunta)))
        ReabreMantendoPosicao(Q_Insumos);
}

// ---- header look-ups ---------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit6Exit()
{
    // The inputs tabs follow the line, also when the line is refused.
    withCleanup(
        [this] {
            db::DataSet* t = MainTable;
            // Zero means no reference line is known yet; the present one becomes it, to be
            // compared further down.
            if (vid_linha_producao == 0)
                vid_linha_producao = t->value(s("id_linha_producao")).toDouble();
            if (!editandoRegistro() || t->isNull(s("id_linha_producao")))
                return;
            // The line must belong to a company permitted to the user and be assigned to that
            // user. A line failing either test gives no row and is reported as not registered.
            const db::Result r = Data_Base().exec(
                QStringList{s("select l.descricao, l.tipo_processo, l.codigo_empresa, l.ativa, l.pesagem, l.codigo_objeto_custo,"),
                            s("       l.codigo_almoxarifado_insumo, l.forma_entrada_padrao, l.data_producao_igual_program,"),
                            s("       l.valida_data_encerramento_op, l.producao_conjunta, l.obriga_ordem_recebimento_op"),
                            s("  from vardo_pcp.linha_producao l"),
                            s("  join vardo_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao"),
                            s(" where l.id_linha_producao = :id_linha_producao"),
                            s("   and l.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)"),
                            s("   and u.usuario = vardo.usuario()")},
                {{s("id_linha_producao"), t->value(s("id_linha_producao"))}});
            if (r.rowCount() == 0 || r.value(0, s("ativa")).toInt() != 1) {
                Dialogs::message({r.rowCount() > 0 ? tr("Linha desativada!") : tr("Linha não Cadastrada no  Sistema!"),
                                  Dialogs::Icon::Warning, Dialogs::Ok, Dialogs::Ok, tr("Atenção")});
                // The refused line is removed from the record before the abort, so it cannot be
                // saved; the inputs tabs are still updated by the cleanup step.
                t->setValue(s("id_linha_producao"), QVariant());
                t->setValue(s("descricao_linha"), QVariant());
                DBEdit6->setFocus();
                throw Abort{};
            }
            const QString tipo = r.value(0, s("tipo_processo")).toString();
            // Pairs of record field and line column: the names differ where the record has a field
            // of its own with the line's column name, such as descricao and codigo_empresa.
            const std::pair<const char*, const char*> copias[] = {
                {"descricao_linha", "descricao"},
                {"tipo_processo", "tipo_processo"},
                {"codigo_empresa_linha", "codigo_empresa"},
                {"pesagem", "pesagem"},
                {"codigo_almoxarifado_insumo", "codigo_almoxarifado_insumo"},
                {"codigo_objeto_custo", "codigo_objeto_custo"},
                {"forma_entrada_padrao", "forma_entrada_padrao"},
                {"data_producao_igual_program", "data_producao_igual_program"},
                {"valida_data_encerramento_op", "valida_data_encerramento_op"},
                {"producao_conjunta", "producao_conjunta"},
                {"obriga_ordem_recebimento_op", "obriga_ordem_recebimento_op"},
            };
            for (const auto& [campo, coluna] : copias)
                setIfDifferent(t, s(campo), r.value(0, s(coluna)));
            vFormaEntradaPadrao = r.value(0, s("forma_entrada_padrao"));
            // OrdenaAbas has no branch for D, so such lines are recorded with origin P; other
            // types are their own origin.
            setIfDifferent(t, s("origem"), tipo == QLatin1String("D") ? s("P") : tipo);
            HabilitaTabMateriaPrima();
            HabilitaTabEscala();
            if (t->value(s("id_linha_producao")).toDouble() != vid_linha_producao) {
                const db::Result p = Data_Base().exec(
                    s("select coalesce(max(prioridade), 0) + 1 from vardo_pcp.tabela_pcp where id_linha_producao = :id_linha_producao"),
                    {{s("id_linha_producao"), t->value(s("id_linha_producao"))}});
                t->setValue(s("prioridade"), p.value(0, 0));
                vid_linha_producao = 0;
            }
        },
        [this] { HabilitaTabInsumos(); });
}

// Looks up the typed family and copies its yield data into the record. The weights are
// recalculated only after a valid, active family was found.
void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit1Exit()
{
    db::DataSet* t = MainTable;
    if (!editandoRegistro())
        return;
    // An empty code finds no family either: the user is told as for an unknown one,
    // but may go on (the save decides whether a family is needed), never held in the field.
    const bool vazio = t->isNull(s("codigo_familia"));
    // The process type restricts the search for lines of type D and M alone; with any other type
    // every family is accepted.
    const db::Result r = Data_Base().exec(
        QStringList{s("select descricao, peso_medio, rendimento_total, id_familia, ativo from vardo_pcp.familia"),
                    s(" where codigo_familia = :codigo_familia"),
                    s("   and (:tipo_processo not in ('D', 'M') or tipo_processo = :tipo_processo)")},
        {{s("codigo_familia"), t->value(s("codigo_familia"))}, {s("tipo_processo"), t->asString(s("tipo_processo"))}});
    if (r.rowCount() == 0) {
        Dialogs::warning(tr("Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de "
                            "processo da linha de produção!"));
        // All copied data goes together with the code, so no weight or yield of an earlier family
        // remains beside an empty one.
        for (const char* f : {"descricao_familia", "peso_medio", "rendimento_total", "id_familia", "codigo_familia"})
            t->setValue(s(f), QVariant());
        if (vazio)
            return;
        throw Abort{};
    }
    // An inactive family exists but may not be used: code and description are cleared and the user
    // is brought back to the field.
    if (r.value(0, s("ativo")).toInt() == 0) {
        Dialogs::warning(tr("Atenção! Família Rendimento Inativa no sistema!"));
        t->setValue(s("codigo_familia"), QVariant());
        t->setValue(s("descricao_familia"), QVariant());
        DBEdit1->setFocus();
        throw Abort{};
    }
    t->setValue(s("descricao_familia"), r.value(0, s("descricao")));
    t->setValue(s("peso_medio"), r.value(0, s("peso_medio")));
    t->setValue(s("rendimento_total"), r.value(0, s("rendimento_total")));
    t->setValue(s("id_familia"), r.value(0, s("id_familia")));
    // Must follow the assignments above, as it multiplies the average weight and yield just
    // stored.
    AtualizaTotalPeso();
}

// Example: 10 pieces of 250 on average give a total of 2500, and a yield of 80 percent gives 2000
// net.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaTotalPeso()
{
    db::DataSet* t = MainTable;
    const double total = t->asFloat(s("quantidade")) * t->asFloat(s("peso_medio"));
    t->setValue(s("peso_total"), total);
    t->setValue(s("peso_liquido"), t->asFloat(s("rendimento_total")) / 100 * total);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_familiaClick()
{
    // Items already planned belong to the family in the record, so it cannot be exchanged while
    // they exist. With the family still empty, the search is allowed despite the items.
    if (qItemTabelaPCP->active() && !qItemTabelaPCP->isEmpty() && !MainTable->asString(s("codigo_familia")).trimmed().isEmpty()) {
        Dialogs::message({tr("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"),
                          Dialogs::Icon::Error, Dialogs::Ok, Dialogs::Ok, tr(".:: Advertência ::.")});
        throw Abort{};
    }
    DBEdit1->setFocus();
    // Column names stay fixed (the search refers to them); the dialog shows them translated.
    const QString sql = s("select codigo_familia \"Código\", descricao \"Descrição\", rendimento_total \"Rendimento %\",\n"
                          "       (case when ativo = 1 then :sim else :nao end)::varchar \"Ativo\"\n"
                          "  from vardo_pcp.familia\n"
                          " where ativo = 1\n"
                          "   and (:tipo_processo not in ('D', 'M') or tipo_processo = :tipo_processo)");
    // The translated words are passed as parameters, so a quote in a translation cannot break the
    // statement.
    const db::Params valores{{s("sim"), tr("Sim")},
                             {s("nao"), tr("Não")},
                             {s("tipo_processo"), MainTable->asString(s("tipo_processo"))}};
    QVariant escolhida;
    F_PesquisaGlobal5->Open(sql, valores, 1, escolhida, s("Código"));
    // A null means the search ended without a choice, and the record keeps its family.
    if (escolhida.isNull())
        return;
    // The chosen code goes through the same exit handler as a typed one, so both follow the same
    // checks and copies.
    MainTable->setValue(s("codigo_familia"), escolhida);
    DBEdit1->reset();
    DBEdit1Exit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditRecepcaoProdiutoExit()
{
    db::DataSet* t = MainTable;
    if (!editandoRegistro() || t->isNull(s("id_recepcao_produto")))
        return;
    // The receipt is searched within the programming's company; the same number in another company
    // counts as not registered.
    const db::Result r = Data_Base().exec(
        QStringList{s("select e.nome nome_fornecedor from vardo_ven.recepcao_produto r"),
                    s("  join vardo_ven.entidade e on e.id_entidade = r.id_entidade"),
                    s(" where r.codigo_empresa = :codigo_empresa and r.id_recepcao_produto = :id_recepcao_produto")},
        {{s("codigo_empresa"), t->value(s("codigo_empresa"))}, {s("id_recepcao_produto"), t->value(s("id_recepcao_produto"))}});
    if (r.rowCount() > 0) {
        t->setValue(s("nome_fornecedor"), r.value(0, 0));
        return;
    }
    // Unlike the line and family checks this one does not abort: the user is warned, the supplier
    // name is cleared and the typed number remains.
    Dialogs::message({tr("Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!"),
                      Dialogs::Icon::Warning, Dialogs::Ok, Dialogs::Ok, tr("Atenção")});
    t->setValue(s("nome_fornecedor"), QVariant());
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_pesquisarecepcaoClick()
{
    if (!DBEditRecepcaoProdiuto->isEnabled())
        return;
    const QString sql = s("select r.id_recepcao_produto \"Ordem Recebimento\", r.id_entidade \"Fornecedor\",\n"
                          "       e.nome \"Razão Social\", r.certificado_sanitario \"Certificado Sanitário\"\n"
                          "  from vardo_ven.recepcao_produto r\n"
                          "  left join vardo_ven.entidade e on e.id_entidade = r.id_entidade\n"
                          " where r.codigo_empresa = :codigo_empresa\n"
                          " order by r.id_recepcao_produto desc");
    QVariant escolhida;
    F_PesquisaGlobal5->Open(sql, {{s("codigo_empresa"), MainTable->value(s("codigo_empresa"))}}, 1, escolhida);
    if (escolhida.isNull())
        return;
    // Handled like a typed number, so the supplier's name comes from the exit handler and not from
    // the search.
    MainTable->setValue(s("id_recepcao_produto"), escolhida);
    DBEditRecepcaoProdiuto->reset();
    DBEditRecepcaoProdiutoExit();
}

// ---- shifts ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::chkTurnoClick(int turno)
{
    if (!editandoRegistro())
        return;
    const QString coluna = QStringLiteral("TURNO%1").arg(turno);
    // The check box's new value is reduced to 1 or 0, with null counting as 0, and passed on to
    // the programming's existing rows.
    AtualizaTurnoItens(coluna, MainTable->value(coluna).toInt() == 1 ? 1 : 0,
                       MainTable->value(s("id_tabela_pcp")).toLongLong());
    // Both lists show shift columns that were changed directly in the database, so they are
    // reread.
    ReabreMantendoPosicao(qItemTabelaPCP);
    ReabreMantendoPosicao(qMateriaPrima);
}

// Applies one shift's value to all items and orders of a programming, overwriting what was set on
// single rows.
void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaTurnoItens(const QString& coluna, int valor, qlonglong idTabelaPcp)
{
    // The column name enters the statements, so only these four are accepted.
    static const QStringList turnos{s("turno1"), s("turno2"), s("turno3"), s("turno4")};
    // Callers may pass the name in capitals, as chkTurnoClick does with TURNO1; it is lowered
    // before being compared and used.
    const QString c = coluna.toLower();
    if (!turnos.contains(c))
        throw AppError(tr("Turno inválido: %1").arg(coluna));
    const db::Params p{{s("valor"), valor}, {s("id_tabela_pcp"), idTabelaPcp}};
    db::Database& base = Data_Base();
    // A programming not stored yet has no items either (they reference it).
    if (base.exec(s("select 1 from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp"), p).rowCount() == 0)
        return;
    // Under the programming's lock: production ended meanwhile keeps its shifts.
    schema::operaProgramacao(
        base, idTabelaPcp,
        [](const schema::ProgramacaoTravada& programacao) {
            // The state is tested with the programming locked, so it cannot end between this test
            // and the updates.
            if (programacao.encerrada())
                throw schema::OperacaoRecusada(schema::registroAlterado());
        },
        [&](schema::ProgramacaoTravada&) {
            // Items and production orders each hold their own shift columns and are updated
            // together, so that the two lists agree.
            base.exec(s("update vardo_pcp.item_tabela_pcp set %1 = :valor where id_tabela_pcp = :id_tabela_pcp").arg(c), p);
            base.exec(s("update vardo_pcp.ordem_producao set %1 = :valor where id_tabela_pcp = :id_tabela_pcp").arg(c), p);
        });
}
