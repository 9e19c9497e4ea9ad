/*
 * Shows the inputs of one order or partial closing and lets the user correct their consumption,
 * warehouse and cost object. The header is bound to the list form's order query, and FormShow
 * takes from its current row the closing, the situation and whether to group by product. An edited
 * cell is validated, posted to the cached query and written straight to the database by the post
 * events; choices made in the searches take the same path through escreveEscolha. celulaEditavel
 * decides for both the cells and the search buttons what may change, based on the finalised state
 * and the row's flags.
 */
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/FormParts.h"
#include "framework/Glyphs.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"
#include "inputs/ConsumoInsumosSql.h"
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"
#include "widgets/DBText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }
// These three fields are the editable ones; the names serve both as grid columns and as dataset
// fields.
const QString consumoReal = QStringLiteral("consumo_real");
const QString almoxarifado = QStringLiteral("codigo_almoxarifado");
const QString objetoCusto = QStringLiteral("codigo_objeto_custo");
} // namespace

// An order number of 0 means the list's current row. The list is held by pointer and used until
// the dialog closes, so it must outlive this form.
TF_ConsumoInsumosOrdemProducaoDetalhe::TF_ConsumoInsumosOrdemProducaoDetalhe(TF_ConsumoInsumosOrdemProducao* lista,
                                                                             double idTabelaPcp, double idEncerramento,
                                                                             QWidget* parent)
    : TF_Single_Form5(parent), vIdTabelaPCP(idTabelaPcp), vIdTabelaPCPEncerramento(idEncerramento), lista_(lista)
{
    setObjectName(s("F_ConsumoInsumosOrdemProducaoDetalhe"));
    Q_Insumos = sessionQuery(this, "Q_Insumos", ConsumoInsumosSql::insumos());
    // Posting only changes the cache; the database is written when insumosAfterPost applies it
    // through the update object.
    Q_Insumos->cachedUpdates = true;
    Q_ContaContabil = sessionQuery(this, "Q_ContaContabil", ConsumoInsumosSql::contaContabil());
    Q_BuscaContaGrupo = sessionQuery(this, "Q_BuscaContaGrupo", ConsumoInsumosSql::buscaContaGrupo());
    upd_Insumos = ConsumoInsumosSql::atualizaInsumo();
    // The query keeps a pointer to this member, so the statements must remain in place for as long
    // as the query can write.
    Q_Insumos->updateObject = &upd_Insumos;
    Q_Insumos->BeforePost = [this](db::DataSet&) { insumosBeforePost(); };
    Q_Insumos->AfterPost = [this](db::DataSet&) { insumosAfterPost(); };
    // The five decimals are set after each open, in the same format the column totals use.
    Q_Insumos->AfterOpen = [](db::DataSet& q) {
        for (const char* f : {"consumo_teorico", "consumo_real"})
            q.setDisplayFormat(s(f), s("##,###,##0.00000"));
    };

    toolBar()->button(b_finalizar, "b_finalizar", Glyph::Ok, TSpeedButton::defaultSize().width(), B_Sair);
    layout::onClick(this, b_finalizar, &TF_ConsumoInsumosOrdemProducaoDetalhe::b_finalizarClick);

    // The calls add to the same vertical layout, so their order is the order on screen: header,
    // grid, colour legend.
    montaCabecalho();
    montaGrade();

    // The colours of the rows: typed in by hand or taken from the technical sheet.
    const layout::Controls on(this);
    on.label(lblManual, "lblManual")->setStyleSheet(s("color: blue;"));
    on.label(lblFichaTecnica, "lblFichaTecnica")->setStyleSheet(s("color: black;"));
    clientLayout()->addLayout(layout::row({lblManual, lblFichaTecnica, layout::stretch()}, 24));
    resize(1000, 560);
    retranslate();
}

// Gives the list's own query, not a copy: moving it would also move the list and change the header
// here.
db::DataSet& TF_ConsumoInsumosOrdemProducaoDetalhe::ordens() const { return *lista_->Q_OrdemProducao; }

// The list's current order, four caption and value pairs a row.
void TF_ConsumoInsumosOrdemProducaoDetalhe::montaCabecalho()
{
    // Binding the controls to the list's query makes the header values follow its current row.
    const layout::Controls on(this, lista_->Q_OrdemProducao);
    auto* cabecalho = new QGridLayout;
    cabecalho->setHorizontalSpacing(8);
    const char* campos[] = {"linha_producao",    "id_tabela_pcp", "data_programacao", "data_encerramento",
                            "processo",          "descricao",     "descricao_elaboracao"};
    for (int i = 0; i < std::ssize(campos); ++i) {
        const char* campo = campos[i];
        QLabel* rotulo = on.label();
        widgets::DBText* texto = nullptr;
        // The temporary holding the name lives until the end of this statement, which is long
        // enough for the call but not for keeping the pointer.
        on.bound(texto, QByteArray("txt_").append(campo).constData(), campo);
        QFont negrito = texto->font();
        negrito.setBold(true);
        texto->setFont(negrito);
        // Each pair takes two grid columns: the sixth field, i = 5, goes to row 1 after skipping
        // (5 % 4) * 2 = 2 columns, so its label is in column 2 and its value in column 3.
        layout::gridRow(cabecalho, i / 4, {layout::skip((i % 4) * 2), rotulo, texto});
        // Kept in the order of the field list, because retranslate matches captions to labels by
        // position.
        cabecalho_ << qMakePair(rotulo, texto);
    }
    // Four pairs fill columns 0 to 7, so the unused column 8 takes the spare width and keeps the
    // pairs together on the left.
    cabecalho->setColumnStretch(8, 1);
    clientLayout()->addLayout(cabecalho);
}

// Sets up columns, totals and handlers once; the grouping depends on the order and is left to
// FormShow.
void TF_ConsumoInsumosOrdemProducaoDetalhe::montaGrade()
{
    layout::Controls(this).make(grdInsumos, "grdInsumos");
    struct Coluna {
        const char* field;
        int width;
    };
    for (const Coluna& c : {Coluna{"descricao_produto", 200}, Coluna{"codigo_material", 70},
                            Coluna{"descricao_material", 260}, Coluna{"codigo_unidade_medida", 40},
                            Coluna{"consumo_teorico", 110}, Coluna{"consumo_real", 110},
                            Coluna{"codigo_almoxarifado", 100}, Coluna{"conta", 100},
                            Coluna{"codigo_objeto_custo", 100}, Coluna{"origem", 40}, Coluna{"descartar", 40}}) {
        widgets::GridColumn* column = grdInsumos->addColumn(s(c.field), QString(), c.width);
        // The grid's name followed by the field in capitals gives each column a name of its own
        // that does not change with the language.
        column->name = grdInsumos->objectName() + s(c.field).toUpper();
        // Columns start locked and only the three below are released, so a column added to the
        // list cannot be edited by accident.
        column->readOnly = true;
    }
    for (const QString& somado : {s("consumo_teorico"), consumoReal}) {
        widgets::GridColumn* c = grdInsumos->columnByField(somado);
        c->footer = {widgets::GridSummary::Sum, s("##,###,##0.00000"), {}};
        // The same sum serves the product groups, whose footers FormShow displays only when it
        // groups the rows.
        c->groupFooter = c->footer;
    }
    // Typed in the cell and written at once; the warehouse and the cost object also have their searches.
    for (const QString& editavel : {consumoReal, almoxarifado, objetoCusto}) {
        widgets::GridColumn* c = grdInsumos->columnByField(editavel);
        c->readOnly = false;
        c->postOnChange = true;
    }
    widgets::GridColumn* almox = grdInsumos->columnByField(almoxarifado);
    almox->kind = widgets::GridColumn::Button;
    almox->OnButtonClick = [this](widgets::DBGrid&, widgets::GridColumn&, int) { almoxarifadoButtonClick(); };
    almox->OnValidate = [this](widgets::DBGrid&, widgets::GridColumn&, QVariant& value) { almoxarifadoValidate(value); };
    widgets::GridColumn* objeto = grdInsumos->columnByField(objetoCusto);
    objeto->kind = widgets::GridColumn::Button;
    objeto->OnButtonClick = [this](widgets::DBGrid&, widgets::GridColumn&, int) { objetoCustoButtonClick(); };
    // This handler passes the value by reference so that objetoCustoValidate can replace a blank
    // text with null.
    objeto->OnValidate = [this](widgets::DBGrid&, widgets::GridColumn&, QVariant& value) { objetoCustoValidate(value); };
    // Neither column is needed on screen; the colours and the locks read both fields from the
    // dataset by index.
    for (const char* oculta : {"origem", "descartar"})
        grdInsumos->columnByField(s(oculta))->visible = false;
    grdInsumos->setDataSet(Q_Insumos);
    grdInsumos->setFooterVisible(true);
    grdInsumos->OnCustomDrawCell = [this](const widgets::GridCell& cell, widgets::CellStyle& style) { pintaCelula(cell, style); };
    // Adds a check per row to the columns' own read-only setting, since the same column can be
    // open in one row and locked in the next.
    grdInsumos->OnCellEditable = [this](int record, const widgets::GridColumn& c) { return celulaEditavel(record, c); };
    clientLayout()->addWidget(grdInsumos, 1);
}

// Loads the inputs for the list's current row each time the form is shown.
void TF_ConsumoInsumosOrdemProducaoDetalhe::FormShow()
{
    TF_Single_Form5::FormShow();
    db::DataSet& op = ordens();
    const bool temLinha = op.active() && !op.isEmpty();
    // An order number given by the opener wins over the list's row. With 0 given and order 15
    // current the result is 15; with no row either it is 0.
    idTabelaPcp_ = vIdTabelaPCP != 0 ? static_cast<qlonglong>(vIdTabelaPCP)
                                     : (temLinha ? op.value(s("id_tabela_pcp")).toLongLong() : 0);
    // A row without a partial closing has a null here, which becomes 0 and makes the inputs query
    // take all closings of the order.
    idEncerramento_ = temLinha ? op.value(s("id_tabela_pcp_encerramento")).toLongLong() : 0;
    Q_Insumos->close();
    Q_Insumos->setParam(s("id_tabela_pcp"), idTabelaPcp_);
    Q_Insumos->setParam(s("id_tabela_pcp_encerramento"), idEncerramento_);
    Q_Insumos->open();

    // For a pending order the list shows its partial closing's finalisation date, so a finalised
    // partial closing locks the dialog too.
    mostraSituacao(temLinha && !op.value(s("data_finalizacao_consumo")).isNull());

    // Grouping by product suits only orders that are not joint production; a null flag reads as 0
    // and is grouped. The other branch clears grouping and group footers.
    if (temLinha && op.value(s("producao_conjunta")).toInt() == 0) {
        grdInsumos->groupBy({s("descricao_produto")});
        grdInsumos->setGroupPanelVisible(true);
        grdInsumos->setGroupFootersVisible(true, true);
    } else {
        grdInsumos->groupBy({});
        grdInsumos->setGroupFootersVisible(false);
    }
    grdInsumos->expandAll();
}

// Keeps the state that celulaEditavel tests and sets the button to offer the opposite action.
// retranslate calls it with the stored state to renew the caption.
void TF_ConsumoInsumosOrdemProducaoDetalhe::mostraSituacao(bool finalizado)
{
    finalizado_ = finalizado;
    b_finalizar->setCaption(finalizado ? tr("&Reabrir") : tr("&Fechar"), tr("Finalizar Consumos"));
    grdInsumos->view()->viewport()->update();
}

// The first match wins: selection hides the row colours, and a discarded input is grey even when
// it was inserted by hand. Values are read by the cell's record because painting covers rows other
// than the current one.
void TF_ConsumoInsumosOrdemProducaoDetalhe::pintaCelula(const widgets::GridCell& cell, widgets::CellStyle& style) const
{
    if (cell.selected) {
        style.background = QColor(10, 36, 106);
        style.foreground = Qt::white;
        return;
    }
    const int descartar = Q_Insumos->fieldIndex(s("descartar"));
    const int origem = Q_Insumos->fieldIndex(s("origem"));
    if (Q_Insumos->valueAt(cell.record, descartar).toInt() == 1)
        style.foreground = Qt::gray;
    else if (Q_Insumos->valueAt(cell.record, origem).toString() == QLatin1String("M"))
        style.foreground = Qt::blue;
    else
        style.foreground = Qt::black;
}

// A finalised consumption or a discarded input locks the whole row. For a traced input only the
// consumption is locked, since it is the sum of its traced entries; its warehouse and cost object
// stay open.
bool TF_ConsumoInsumosOrdemProducaoDetalhe::celulaEditavel(int record, const widgets::GridColumn& column) const
{
    if (finalizado_ || Q_Insumos->valueAt(record, Q_Insumos->fieldIndex(s("descartar"))).toInt() == 1)
        return false;
    if (column.fieldName == consumoReal)
        return Q_Insumos->valueAt(record, Q_Insumos->fieldIndex(s("insumo_rastreado"))).toInt() == 0;
    return true;
}

// Runs inside the post, so the companion fields travel in the same update as the change. Testing
// for modification leaves them untouched when only the consumption was edited.
void TF_ConsumoInsumosOrdemProducaoDetalhe::insumosBeforePost()
{
    if (Q_Insumos->fieldModified(almoxarifado))
        Q_Insumos->setValue(s("codigo_almoxarifado_anterior"), Q_Insumos->value(almoxarifado));
    if (Q_Insumos->fieldModified(objetoCusto))
        Q_Insumos->setValue(s("codigo_objeto_custo_anterior"), Q_Insumos->value(objetoCusto));
}

// Written at once; a failing write raises and the row keeps its change pending.
void TF_ConsumoInsumosOrdemProducaoDetalhe::insumosAfterPost()
{
    // The cache is cleared only after the write has succeeded; in the reverse order a failed write
    // would have nothing left to retry.
    Q_Insumos->applyUpdates();
    Q_Insumos->commitUpdates();
}

// Leaving edit mode posts the current row, which normally writes it through the post events.
// Anything still pending afterwards comes from an earlier write that failed and is tried again
// here.
void TF_ConsumoInsumosOrdemProducaoDetalhe::gravaPendentes()
{
    Q_Insumos->checkBrowseMode();
    if (Q_Insumos->updatesPending())
        insumosAfterPost();
}

// ---- warehouse and cost object ------------------------------------------------------------------

void TF_ConsumoInsumosOrdemProducaoDetalhe::escreveEscolha(const QString& field, const QVariant& value)
{
    // The variable passed to the search starts out null, so a null here means nothing was chosen
    // and the row stays as it was.
    if (value.isNull())
        return;
    // Posting from code fires the same events as typing in the cell, so the choice reaches the
    // database at once. The cell validators belong to the grid columns and are not called here.
    Q_Insumos->edit();
    Q_Insumos->setValue(field, value);
    Q_Insumos->post();
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::almoxarifadoButtonClick()
{
    // The button applies the same rule as the cell, so a locked row cannot be changed through the
    // search.
    if (!celulaEditavel(Q_Insumos->recNo(), *grdInsumos->columnByField(almoxarifado)))
        return;
    // Earlier changes are written before the search opens, so a failure shows up before the user
    // has chosen anything.
    gravaPendentes();
    QVariant escolhido;
    F_PesquisaGlobal5->Open(ConsumoInsumosSql::pesquisaAlmoxarifado().join(u'\n'),
                            {{s("id_linha_producao"), lista_->linhaDaEmpresa()}}, 1, escolhido, {}, pgWordSearch, 1, 1);
    escreveEscolha(almoxarifado, escolhido);
}

// Refuses, in this order, a blank code, an unknown warehouse and one of another company. Unlike
// the cost object, the warehouse may not be left empty.
void TF_ConsumoInsumosOrdemProducaoDetalhe::almoxarifadoValidate(const QVariant& value) const
{
    const QString codigo = value.toString().trimmed();
    if (codigo.isEmpty())
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! É necessário informar o almoxarifado."));
    db::Database& base = Data_Base();
    const db::Result almox = base.exec(s("select codigo_empresa from vardo_mat.v_almoxarifado where codigo_almoxarifado = :codigo"),
                                       {{s("codigo"), codigo}});
    if (almox.rowCount() == 0)
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! Almoxarifado não cadastrado."));
    const db::Result linha = base.exec(s("select codigo_empresa from vardo_pcp.linha_producao where id_linha_producao = :id"),
                                       {{s("id"), lista_->linhaDaEmpresa()}});
    // The row count is tested first because a line number of 0, returned when no line can be
    // determined, may find no row to read. A line of company 1 with a warehouse of company 2 is
    // refused.
    if (linha.rowCount() == 0 || linha.value(0, 0).toLongLong() != almox.value(0, 0).toLongLong())
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção."));
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::objetoCustoButtonClick()
{
    if (!celulaEditavel(Q_Insumos->recNo(), *grdInsumos->columnByField(objetoCusto)))
        return;
    gravaPendentes();
    QVariant escolhido;
    const QVariant conta = Q_Insumos->value(s("codigo_conta_contabil"));
    // Null and 0 both count as having no account, and the search then offers all active cost
    // objects of the user.
    if (conta.isNull() || conta.toLongLong() == 0) {
        F_PesquisaGlobal5->Open(ConsumoInsumosSql::pesquisaObjetoCustoUsuario().join(u'\n'), db::Params{}, 2, escolhido, {},
                                pgWordSearch, 1, 1);
    } else {
        Q_ContaContabil->close();
        Q_ContaContabil->setParam(s("codigo_conta_contabil"), conta);
        Q_ContaContabil->setParam(s("codigo_empresa"), ordens().value(s("codigo_empresa")));
        Q_ContaContabil->open();
        // The account restricts the list only when it has more than one linked object. With none,
        // with exactly one or with no account row found, the user's full list is offered.
        const bool restringe = !Q_ContaContabil->isEmpty() && Q_ContaContabil->value(s("possui_objeto_custo")).toInt() > 1;
        F_PesquisaGlobal5->Open(ConsumoInsumosSql::pesquisaObjetoCustoConta().join(u'\n'),
                                {{s("restringe_conta"), restringe ? 1 : 0}, {s("codigo_conta_contabil"), conta}}, 2, escolhido,
                                {}, pgWordSearch, 1, 1);
    }
    escreveEscolha(objetoCusto, escolhido);
}

// Checks only that the object exists and is active; whether the user or the account may use it is
// not tested here.
void TF_ConsumoInsumosOrdemProducaoDetalhe::objetoCustoValidate(QVariant& value)
{
    const QString codigo = value.toString().trimmed();
    if (codigo.isEmpty()) {
        // A blank entry is accepted and stored as null, so the user can remove the cost object.
        value = QVariant();
        return;
    }
    // Text that is not a number converts to 0 and is looked up under that code.
    const db::Result objeto = Data_Base().exec(
        QStringList{s("SELECT /*PRG# 9092*/ ativo, descricao from VARDO_ger.objeto_custo"),
                    s(" where codigo_objeto_custo = :codigo_objeto_custo")},
        {{s("codigo_objeto_custo"), codigo.toLongLong()}});
    if (objeto.rowCount() == 0) {
        // An unknown code also clears the field in the row before refusing, whereas an inactive
        // one is refused without touching the row.
        Q_Insumos->edit();
        Q_Insumos->setValue(objetoCusto, QVariant());
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Objeto de Custo não encontrado!!"));
    }
    if (objeto.value(0, 0).toInt() != 1)
        Dialogs::refuse(Dialogs::Icon::Warning, tr("Objeto de Custo não esta Ativo!!"));
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TF_Single_Form5::changeEvent(event);
}

// Also called at the end of the constructor, once the header labels and grid columns it fills
// exist.
void TF_ConsumoInsumosOrdemProducaoDetalhe::retranslate()
{
    setWindowTitle(tr("Detalhes do Consumo dos Insumos da Ordem de Produção"));
    mostraSituacao(finalizado_);
    // Follows the field order of montaCabecalho, so a field added there needs a text here at the
    // same position. The last one is empty because descricao_elaboracao is shown without a label.
    const QString rotulos[] = {tr("Linha Produção"), tr("Ordem Produção"), tr("Data Programação"), tr("Data Encerramento"),
                               tr("Processo"),       tr("Descrição"),      QString()};
    for (int i = 0; i < cabecalho_.size(); ++i)
        cabecalho_[i].first->setText(rotulos[i]);
    lblManual->setText(tr("Inseridos Manualmente"));
    lblFichaTecnica->setText(tr("Inserido Através de Ficha Técnica"));
    // The hidden columns get no caption; a field name that has no grid column would fail here,
    // since the result of the lookup is used unchecked.
    auto caption = [this](const char* f, const QString& t) { grdInsumos->columnByField(s(f))->caption = t; };
    caption("descricao_produto", tr("Produto"));
    caption("codigo_material", tr("Código"));
    caption("descricao_material", tr("Descrição"));
    caption("codigo_unidade_medida", tr("Und"));
    caption("consumo_teorico", tr("Consumo Teórico"));
    caption("consumo_real", tr("Consumo Real"));
    caption("codigo_almoxarifado", tr("Almoxarifado"));
    caption("conta", tr("Conta Contábil"));
    caption("codigo_objeto_custo", tr("Objeto Custo"));
    grdInsumos->refreshColumns();
}
