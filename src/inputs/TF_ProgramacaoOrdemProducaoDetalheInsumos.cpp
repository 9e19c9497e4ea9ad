/*
 * Edits one input row, a product and the material it consumes, directly in the inputs query owned
 * by the host. Typed codes and searches end in the same two exit handlers, which check the code,
 * fill in the names and stop with Abort when the choice is not allowed. The product comes first,
 * because its sequence number narrows both the material search and the duplicate check. Saving
 * goes through the base form and then has the host refresh its inputs; if the row is cancelled
 * during the save, the form closes.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "inputs/InsumosFormHost.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"
#include "widgets/TeclaPesquisa.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

QString s(const char* text) { return QString::fromUtf8(text); }

constexpr int kContendo = 3; // default operator of the searches
constexpr int kDescricao = 2; // default column of the searches

// Changes the enabled state and the background together, so a locked field also looks locked.
void habilita(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    widgets::setFieldColour(w, habilitado ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
}

} // namespace

TF_ProgramacaoOrdemProducaoDetalheInsumos::TF_ProgramacaoOrdemProducaoDetalheInsumos(InsumosFormHost& host, QWidget* parent)
    : TF_DetailGrid5(parent), host(host)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheInsumos"));
    // The fields are bound to the host's query itself, so what is typed changes the host's current
    // row and not a copy of it.
    const layout::Controls on(this, host.insumos());
    auto* painel = new QWidget(this);
    painel->setObjectName(s("pnlContainer"));
    const layout::Controls p = on.on(painel);
    auto* g = new QGridLayout(painel);
    p.label(lblCodigoProduto, "lblCodigoProduto");
    p.bound(edtCodigoProduto, "edtCodigoProduto", "codigo_produto", layout::fixed(90));
    p.search(btnProduto, "btnProduto");
    p.bound(txtProduto, "txtProduto", "produto", layout::atLeast(260));
    QFont negrito = txtProduto->font();
    negrito.setBold(true);
    txtProduto->setFont(negrito);
    QPalette azul = txtProduto->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 128));
    txtProduto->setPalette(azul);
    layout::gridRow(g, 0, {lblCodigoProduto, edtCodigoProduto, btnProduto, txtProduto});
    p.label(lblCodigoMaterial, "lblCodigoMaterial");
    p.bound(edtCodigoMaterial, "edtCodigoMaterial", "codigo_material", layout::fixed(90));
    p.search(btnMaterial, "btnMaterial");
    p.bound(txtMaterial, "txtMaterial", "material", layout::atLeast(260));
    layout::gridRow(g, 1, {lblCodigoMaterial, edtCodigoMaterial, btnMaterial, txtMaterial});
    g->setColumnStretch(3, 1);
    clientLayout()->addWidget(painel);
    clientLayout()->addStretch();

    // Leaving a code field runs its lookup. The search buttons and FormShow call the same handlers
    // by hand after setting a code, so a code gets the same checks whichever way it arrives.
    edtCodigoProduto->OnExit = [this](QObject*) { edtCodigoProdutoExit(); };
    edtCodigoMaterial->OnExit = [this](QObject*) { edtCodigoMaterialExit(); };
    layout::onClick(this, btnProduto, &TF_ProgramacaoOrdemProducaoDetalheInsumos::btnProdutoClick);
    layout::onClick(this, btnMaterial, &TF_ProgramacaoOrdemProducaoDetalheInsumos::btnMaterialClick);
    widgets::ligaTeclaPesquisa(edtCodigoProduto, btnProduto);
    widgets::ligaTeclaPesquisa(edtCodigoMaterial, btnMaterial);
    FirstTabField = edtCodigoProduto;
    resize(560, 160);
    retranslateUi();
}

TF_ProgramacaoOrdemProducaoDetalheInsumos::~TF_ProgramacaoOrdemProducaoDetalheInsumos() = default;

// The dataset is asked from the host at each use and dereferenced directly, so the host must have
// its inputs query ready for as long as the form is in use.
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheInsumos::insumo() const { return *host.insumos(); }
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheInsumos::programacao() const { return host.scheduling().programacao(); }

void TF_ProgramacaoOrdemProducaoDetalheInsumos::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    TF_DetailGrid5::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::retranslateUi()
{
    setWindowTitle(tr("Programação Ordem Produção Detalhe Insumos"));
    lblCodigoProduto->setText(tr("Produto"));
    lblCodigoMaterial->setText(tr("Material"));
}

// Runs the base handling first, then decides whether the product can be chosen and fills in the
// one handed over by the opener.
void TF_ProgramacaoOrdemProducaoDetalheInsumos::FormShow()
{
    TF_DetailGrid5::FormShow();
    // A joint production (producao_conjunta equal to 1) locks the product field and its search. A
    // null reads as 0 and leaves them open.
    const bool porProduto = programacao().value(s("producao_conjunta")).toInt() != 1;
    habilita(edtCodigoProduto, porProduto);
    btnProduto->setEnabled(porProduto);
    // With no product handed over there is nothing to fill in, and the focus stays where the base
    // form put it.
    if (codigo_produto.trimmed().isEmpty())
        return;
    insumo().setValue(s("codigo_produto"), codigo_produto);
    // Setting the value in code does not leave the field, so the handler is called here to fetch
    // the sequence number and name. If it refuses the product it throws, and the move to the
    // material field below does not happen.
    edtCodigoProdutoExit();
    if (edtCodigoMaterial->isEnabled() && edtCodigoMaterial->isVisible())
        edtCodigoMaterial->setFocus(Qt::OtherFocusReason);
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::B_GravaClick()
{
    // The checks that give up the row leave nothing to edit: the form closes.
    linhaCancelada_ = false;
    // The hook records whether the row was cancelled during the base save, which the exception
    // alone would not tell. It captures this form but sits on the host's dataset, so it has to be
    // removed on both the failing and the successful path.
    insumo().AfterCancel = [this](db::DataSet&) { linhaCancelada_ = true; };
    try {
        TF_DetailGrid5::B_GravaClick();
    } catch (...) {
        // Removed before the cancel below, so that call does not run the hook.
        insumo().AfterCancel = nullptr;
        // An error without a cancel keeps the form open with the row still there to correct. After
        // a cancel there is no row left to work on, so the form closes. Both cases pass the error
        // on.
        if (linhaCancelada_) {
            insumo().cancel();
            close();
        }
        throw;
    }
    insumo().AfterCancel = nullptr;
    // Reached when the save raised nothing, so the host refreshes its inputs after a completed
    // save.
    host.atualizaInsumos(0);
}

// ---- product ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnProdutoClick()
{
    edtCodigoProduto->setFocus(Qt::OtherFocusReason);
    QVariant escolha;
    // Offers just the products listed in this programming, so a choice made here comes from the
    // same programming that the exit handler checks against.
    F_PesquisaGlobal5->Open(s("select p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
                              "  from vardo_pcp.item_tabela_pcp i\n"
                              "  join vardo_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                              " where i.id_tabela_pcp = :id_tabela_pcp"),
                            {{s("id_tabela_pcp"), programacao().value(s("id_tabela_pcp"))}}, 1, escolha, {}, pgWordSearch,
                            kContendo, kDescricao);
    if (escolha.isNull())
        return;
    insumo().setValue(s("codigo_produto"), escolha);
    edtCodigoProdutoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoProdutoExit()
{
    db::DataSet& q = insumo();
    // Writing a field needs a row in edit or insert state. The handler also fires when focus
    // leaves the field while merely browsing, and then there is nothing to do.
    if (!q.isEditing())
        return;
    const QString codigo = q.asString(s("codigo_produto")).trimmed();
    if (codigo.isEmpty()) {
        q.setValue(s("produto"), QVariant());
        return;
    }
    const db::Result r = Data_Base().exec(s("select sequencial_produto, descricao from vardo_ven.produto where codigo_produto = :produto"),
                                          {{s("produto"), codigo}});
    // An unknown code becomes sequence number 0, which is then put to the host's check like any
    // other number.
    const qlonglong sequencial = r.rowCount() > 0 ? r.value(0, 0).toLongLong() : 0;
    q.setValue(s("sequencial_produto"), sequencial);
    // The host answers whether the product belongs to the programming's list. A negative answer
    // returns the focus to the code.
    if (!host.verificaProdutoExisteFicha(QString::number(sequencial), programacao().value(s("id_tabela_pcp")).toDouble())) {
        Dialogs::information(tr("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
        edtCodigoProduto->setFocus(Qt::OtherFocusReason);
        // The exception also ends whatever called this handler: from FormShow it skips the move to
        // the material, and from the search button it ends the click.
        throw Abort{};
    }
    q.setValue(s("produto"), r.value(0, 1));
}

// ---- material -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheInsumos::btnMaterialClick()
{
    edtCodigoMaterial->setFocus(Qt::OtherFocusReason);
    db::DataSet& q = insumo();
    // Blocked materials (their latest blocking history row) and the programming's inputs are left out.
    QString sql = s("select m.codigo_material \"Código\", m.nome \"Descrição\", m.codigo_unidade_medida \"Und\"\n"
                    "  from vardo_mat.material m\n"
                    " where not exists (select 1 from vardo_mat.historico_bloqueio_material h\n"
                    "                    where h.codigo_material = m.codigo_material and h.tipo = 'B'\n"
                    "                      and h.id_historico_bloqueio_material =\n"
                    "                          (select max(u.id_historico_bloqueio_material)\n"
                    "                             from vardo_mat.historico_bloqueio_material u\n"
                    "                            where u.codigo_material = m.codigo_material))\n"
                    "   and not exists (select 1 from vardo_pcp.item_tabela_pcp_insumo i\n"
                    "                    where i.codigo_material = m.codigo_material and i.id_tabela_pcp = :id_tabela_pcp");
    // Only the latest history row decides blocking: a material with a 'B' row numbered 5 and a row
    // of another type numbered 8 is still offered. The text above leaves the last subquery open so
    // that a condition can be added to it.
    db::Params valores{{s("id_tabela_pcp"), programacao().value(s("id_tabela_pcp"))}};
    // With a product chosen, only materials already entered for that product are hidden, so
    // product B may use a material that product A has. Without one, a material entered for any
    // product of the programming is hidden.
    if (q.value(s("sequencial_produto")).toLongLong() > 0) {
        sql += s(" and i.sequencial_produto = :sequencial_produto");
        valores[s("sequencial_produto")] = q.value(s("sequencial_produto"));
    }
    // Closes the subquery left open above, so it has to come after the optional product condition.
    sql += s(")");
    QVariant escolha;
    F_PesquisaGlobal5->Open(sql, valores, 1, escolha, {}, pgWordSearch, kContendo, kDescricao);
    // Nothing chosen leaves both the material and the unit of the row as they were.
    if (escolha.isNull())
        return;
    QVariant unidade;
    // The search hands back the first column, the code, so the unit shown in the list has to be
    // read again from the material's own row.
    BuscaValor(s("VARDO_MAT.MATERIAL"), s("CODIGO_UNIDADE_MEDIDA"), s("CODIGO_MATERIAL"), unidade, escolha);
    q.setValue(s("codigo_unidade_medida"), unidade);
    q.setValue(s("codigo_material"), escolha);
    edtCodigoMaterialExit();
}

void TF_ProgramacaoOrdemProducaoDetalheInsumos::edtCodigoMaterialExit()
{
    db::DataSet& q = insumo();
    if (!q.isEditing())
        return;
    // A null, zero, negative or non-numeric code counts as blank: the name is cleared and no
    // lookup is made.
    if (q.value(s("codigo_material")).toDouble() <= 0) {
        q.setValue(s("material"), QVariant());
        return;
    }
    // Here a positive answer is the refusal, the reverse of the product check: the material must
    // not yet be an input of this product in this programming.
    if (host.verificaMaterialExisteFicha(q.value(s("sequencial_produto")).toDouble(),
                                         programacao().value(s("id_tabela_pcp")).toDouble(),
                                         q.value(s("codigo_material")).toDouble())) {
        Dialogs::information(tr("ATENÇÃO! Material já relacionado como insumo para o produto ") + q.asString(s("codigo_produto"))
                             + s("-") + q.asString(s("produto")));
        edtCodigoMaterial->setFocus(Qt::OtherFocusReason);
        // Stops the caller as well, so the name and unit lookups below are not reached for a
        // duplicate.
        throw Abort{};
    }
    const db::Result r = Data_Base().exec(s("select nome, codigo_unidade_medida from vardo_mat.material where codigo_material = :codigo_material"),
                                          {{s("codigo_material"), q.value(s("codigo_material"))}});
    // A code with no material clears the name without a message or an exception, so the user can
    // move on and sees an empty description.
    if (r.rowCount() == 0) {
        q.setValue(s("material"), QVariant());
        return;
    }
    q.setValue(s("material"), r.value(0, 0));
    // A typed code gets its unit here, so typing and searching both leave the unit matching the
    // material.
    q.setValue(s("codigo_unidade_medida"), r.value(0, 1));
}
