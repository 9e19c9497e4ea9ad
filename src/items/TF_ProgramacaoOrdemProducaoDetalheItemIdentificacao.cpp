/*
 * Handles the fields that identify an item: lot, product, sales order, counter-mark, customer
 * order and process. For lot, product, both orders and process, the button's search writes the
 * chosen key to host.Q_ItemTabelaPCP, resets the edit and calls its exit handler, so typed and
 * searched values take the same path. Exit handlers act only while the record is being edited and
 * fill the dependent fields. The product exit is the centre: it reopens Q_Produto, from which
 * defaults, labels and the technical sheet are taken, and may set a sales order and run its exit
 * too. Enter handlers keep the old product and customer order so that the exits can tell a change
 * from a mere visit.
 */
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "items/ItemConfiguracoesApoio.h"
#include "widgets/TeclaPesquisa.h"
#include "items/ItemFormHost.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"
#include "widgets/DBRadioGroup.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

using itemapoio::campoDe;
using itemapoio::foca;
using itemapoio::opContendo;
using itemapoio::opIniciado;
using itemapoio::pesquisa;
using itemapoio::reabre;
using itemapoio::valorDe;
using itemapoio::numero;
using itemapoio::vazio;

} // namespace

// Uses the controls without null tests, so they must exist by now. It should run once, since
// connect would add a second connection to each button.
void TF_ProgramacaoOrdemProducaoDetalheItem::ligaIdentificacao()
{
    auto clique = [this](QPushButton* b, void (TF_ProgramacaoOrdemProducaoDetalheItem::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    clique(b_lote, &TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick);
    clique(b_produto, &TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick);
    clique(b_contrato, &TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick);
    clique(btnContraMarca, &TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick);
    clique(btnPedido, &TF_ProgramacaoOrdemProducaoDetalheItem::btnPedidoClick);
    clique(btnProcesso, &TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick);
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    DBEdit17->OnExit = [this](QObject*) { DBEdit17Exit(); };
    edtPedido->OnExit = [this](QObject*) { edtPedidoExit(); };
    edtProcesso->OnExit = [this](QObject*) { edtProcessoExit(); };
    AdrockDBRadioGroup2->OnClick = [this](QObject*) { AdrockDBRadioGroup2Click(); };
    // These two edits need to know when they gain focus, so that the value before typing can be
    // kept; eventFilter catches that moment.
    DBEdit4->installEventFilter(this);
    edtPedido->installEventFilter(this);
    widgets::ligaTeclaPesquisa(DBEdit1, b_lote);
    widgets::ligaTeclaPesquisa(DBEdit4, b_produto);
    widgets::ligaTeclaPesquisa(DBEdit17, b_contrato);
    widgets::ligaTeclaPesquisa(edtPedido, btnPedido);
    widgets::ligaTeclaPesquisa(edtProcesso, btnProcesso);
}

// Only takes note of the focus and passes each event on to the base class, so the edits behave as
// usual.
bool TF_ProgramacaoOrdemProducaoDetalheItem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == DBEdit4)
            guarded([this] { DBEdit4Enter(); });
        else if (watched == edtPedido)
            guarded([this] { edtPedidoEnter(); });
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

// The lot search and the lookup on exit both filter by this value, so a lot picked in the search
// is looked up again under the same operation.
QString TF_ProgramacaoOrdemProducaoDetalheItem::tipoLote() const
{
    return itemapoio::tipoLote(programacao().asString(QStringLiteral("operacao")));
}

// Gives the company to filter sales orders by, or null when the parameter
// filtrar_ordem_venda_linha is not 1. The queries test the parameter for null first, so null means
// orders of any company.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::filtroEmpresaOrdemVenda()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Opened only when closed; a query that is already open keeps the company it was opened with.
    if (!Q_Parametros->active()) {
        Q_Parametros->setParam(QStringLiteral("codigo_empresa"), item.value(QStringLiteral("codigo_empresa")));
        Q_Parametros->open();
    }
    if (valorDe(Q_Parametros, "filtrar_ordem_venda_linha") == 1)
        return qlonglong(numero(item.value(QStringLiteral("codigo_empresa"))));
    // The null carries a 64-bit integer type, to agree with the CAST to bigint in the queries that
    // receive it.
    return QVariant(QMetaType(QMetaType::LongLong));
}

// ---- Lot ----

void TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick()
{
    // Moves the focus to the first usable field before the search opens: the lot edit, then the
    // process edit if its panel is visible, then DBEdit12. DBEdit4 is the last resort and is taken
    // without a test.
    if (DBEdit1->isEnabled())
        foca(DBEdit1);
    else if (pnlProcesso->isVisible() && edtProcesso->isEnabled())
        foca(edtProcesso);
    else if (DBEdit12->isEnabled())
        foca(DBEdit12);
    else
        foca(DBEdit4);
    const QVariant escolha = pesquisa(QStringLiteral(
        "SELECT numero_lote \"Número do Lote\", descricao \"Descrição\", origem \"Origem\", operacao \"Operação\"\n"
        "  FROM vardo_pcp.parametro_lote\n"
        " WHERE codigo_empresa = :codigo_empresa AND operacao = :operacao"),
        {{"codigo_empresa", campoDe(Q_Linha, "codigo_empresa")}, {"operacao", tipoLote()}}, opContendo, 2);
    // A null choice means nothing was picked, and the item stays as it was.
    if (escolha.isNull())
        return;
    host.Q_ItemTabelaPCP()->setValue(QStringLiteral("numero_lote"), escolha);
    DBEdit1->reset();
    // The value was set by code and not by leaving the edit, so the exit is called by hand to fill
    // the description and the lot parameter.
    DBEdit1Exit();
}

// Refreshes what depends on the lot number, through a lookup by number, company and operation.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit1Exit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Just walking through the field must not write to a record that is not being edited.
    if (!item.isEditing())
        return;
    db::DataSet* lote = host.Q_Lote();
    reabre(lote, {{"numero_lote", item.value(QStringLiteral("numero_lote"))},
                  {"codigo_empresa", campoDe(Q_Linha, "codigo_empresa")},
                  {"operacao", tipoLote()},
                  {"sobra", 0}});
    item.setValue(QStringLiteral("descricao_lote"), campoDe(lote, "descricao"));
    item.setValue(QStringLiteral("id_parametro_lote"), qlonglong(valorDe(lote, "id_parametro_lote")));
}

// ---- Product ----

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Enter()
{
    // Kept for DBEdit4Exit, which compares it with the code found on leaving.
    vOldProduto = numero(host.Q_ItemTabelaPCP()->value(QStringLiteral("codigo_produto")));
}

// Builds the one rule for which products may be programmed. b_produtoClick uses it without a code
// to list them, and validaOrigemProduto with a code to test one, so a typed product meets the same
// conditions as a searched one. Each optional clause adds its parameter to values together with
// its text, which keeps the two in step.
QString TF_ProgramacaoOrdemProducaoDetalheItem::sqlPesquisaProduto(db::Params& values, const QString& codigoProduto)
{
    db::DataSet& pcp = programacao();
    QString sql = QStringLiteral(
        "SELECT DISTINCT p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
        "  FROM vardo_ven.produto p\n"
        "  JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n"
        "  JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material\n"
        " WHERE m.tipo_material = 'P'\n"
        "   AND l.origem IN ('P', 'M', 'E', 'I', 'T')");
    // With this setting on, a product needs a group. If the programming has a family, the group
    // must belong to it, unless the product is marked as belonging to several families.
    if (numero(BuscaConfig(QStringLiteral("UTILIZA_RENDIMENTO"))) == 1) {
        sql += QStringLiteral("\n   AND p.id_grupo IS NOT NULL");
        if (!vazio(pcp.value(QStringLiteral("codigo_familia")))) {
            sql += QStringLiteral(
                "\n   AND (coalesce(p.pertence_varias_familias, 0) = 1\n"
                "        OR EXISTS (SELECT 1 FROM vardo_pcp.grupo g\n"
                "                     JOIN vardo_pcp.familia f ON f.id_familia = g.id_familia\n"
                "                    WHERE g.id_grupo = p.id_grupo AND f.codigo_familia = :codigo_familia))");
            values[QStringLiteral("codigo_familia")] = qlonglong(numero(pcp.value(QStringLiteral("codigo_familia"))));
        }
    }
    // A programming tied to a sales order accepts only products among that order's items.
    if (numero(pcp.value(QStringLiteral("id_ordem_venda"))) != 0) {
        sql += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM vardo_ven.ordem_venda_item ovi\n"
            "                WHERE ovi.id_ordem_venda = :id_ordem_venda AND ovi.sequencial_produto = p.sequencial_produto)");
        values[QStringLiteral("id_ordem_venda")] = qlonglong(numero(pcp.value(QStringLiteral("id_ordem_venda"))));
    }
    // Narrows the list to one code, which turns the search into a yes or no test.
    if (!codigoProduto.isEmpty()) {
        sql += QStringLiteral("\n   AND p.codigo_produto = :codigo_produto");
        values[QStringLiteral("codigo_produto")] = codigoProduto;
    }
    return sql;
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick()
{
    foca(DBEdit4);
    db::Params valores;
    // Built in its own statement because the call also fills valores. Inside the argument list of
    // pesquisa, C++ would not guarantee that this happens before valores is read.
    const QString sql = sqlPesquisaProduto(valores);
    const QVariant escolha = pesquisa(sql, valores, opContendo, 2);
    if (escolha.isNull())
        return;
    vOldProduto = 0; // a product picked in the search always counts as a change
    host.Q_ItemTabelaPCP()->setValue(QStringLiteral("codigo_produto"), escolha.toString());
    DBEdit4->reset();
    DBEdit4Exit();
}

// Applies only to programmings of origin P. It tests the line's origin first, to give a specific
// message, and then the complete search rule.
void TF_ProgramacaoOrdemProducaoDetalheItem::validaOrigemProduto()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (programacao().asString(QStringLiteral("origem")) != QLatin1String("P"))
        return;
    const QString codigo = item.asString(QStringLiteral("codigo_produto")).trimmed();
    // Clears code and name before showing the message, so that the refused product does not remain
    // in the item.
    auto recusa = [&](const Dialogs::Request& r) {
        item.setValue(QStringLiteral("codigo_produto"), QVariant());
        item.setValue(QStringLiteral("nome_produto"), QVariant());
        DBEdit4->reset();
        Dialogs::refuse(r);
    };
    // Returns a row only for a product that exists and whose line has an origin outside the list.
    // The coalesce matters: a null origin would make NOT IN null and the row would drop out. An
    // unknown code gives no row here and is caught by the second test.
    const db::Result origem = Data_Base().exec(QStringLiteral(
        "SELECT l.origem\n"
        "  FROM vardo_ven.produto p\n"
        "  JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha\n"
        "  JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material\n"
        " WHERE p.codigo_produto = :codigo_produto AND m.tipo_material = 'P'\n"
        "   AND coalesce(l.origem, ' ') NOT IN ('P', 'M', 'E', 'I', 'T')"),
        {{"codigo_produto", codigo}});
    if (origem.rowCount() > 0)
        recusa({tr("Operação não permitida! \rA linha informada no cadastro do produto não é de origem Miúdos, Tendal, "
                   "Embutidos e Industrializados."),
                Dialogs::Icon::Error, Dialogs::Ok, Dialogs::NoButton, tr("Programação de Produção")});
    db::Params valores;
    // The same SQL as the search, limited to this code; no row means that the search would not
    // have offered the product.
    const QString sql = sqlPesquisaProduto(valores, codigo);
    if (Data_Base().exec(sql, valores).rowCount() == 0)
        recusa({tr("Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."),
                Dialogs::Icon::Error, Dialogs::Ok, Dialogs::NoButton, {}});
}

// Returns the order's id only when exactly one open order contains the product, and 0 for none or
// several. DISTINCT is needed because one order may hold the product in two items, which would
// otherwise count as two rows.
double TF_ProgramacaoOrdemProducaoDetalheItem::ordemVendaUnicaProduto(double sequencialProduto)
{
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT DISTINCT v.id_ordem_venda\n"
        "  FROM vardo_ven.ordem_venda v\n"
        "  JOIN vardo_ven.ordem_venda_item i ON i.id_ordem_venda = v.id_ordem_venda\n"
        " WHERE i.sequencial_produto = :sequencial_produto\n"
        "   AND coalesce(v.situacao_conclusao_expedicao, 0) = 0\n"
        "   AND (CAST(:codigo_empresa AS bigint) IS NULL OR v.codigo_empresa = :codigo_empresa)"),
        {{"sequencial_produto", qlonglong(sequencialProduto)}, {"codigo_empresa", filtroEmpresaOrdemVenda()}});
    return r.rowCount() == 1 ? r.value(0, 0).toDouble() : 0;
}

// Brings the whole item in line with the product code. The order of the steps matters, because
// later ones read fields that earlier ones have written.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Exit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        return;
    const QString codigo = item.asString(QStringLiteral("codigo_produto")).trimmed();
    // Compared as numbers with the value kept on entering. After a pick in the search the old
    // value is 0, so a nonzero code counts as changed even if it is the same product.
    const bool mudou = numero(codigo) != vOldProduto;

    // Must come first: the steps below read the product from this query.
    reabre(Q_Produto, {{"codigo_empresa", item.value(QStringLiteral("codigo_empresa"))}, {"codigo_produto", codigo}});
    if (!codigo.isEmpty())
        validaOrigemProduto();

    if (!Q_Produto->isEmpty()) {
        // Precedes the other steps because it sets sequencial_produto, which the order, label and
        // priority lookups use, and reopens Q_Idioma for the language default.
        copiaCadastroProduto();
        if (item.state() == db::DataSet::State::Insert)
            padroesItemNovo();
        if (mudou)
            ordemVendaDoProduto();
        // The front label is worked out only when the item has none or the product changed, so
        // revisiting the field keeps a label chosen by hand. The result tells the next step
        // whether the sales order has locked the front label controls.
        const bool ordemDitaTesteira = (vazio(item.value(QStringLiteral("id_layout_exp"))) || mudou) && testeiraDoProduto();
        if (mudou)
            etiquetasDoProduto(ordemDitaTesteira);
        // Placed after padroesItemNovo, which may just have given a new item its days of validity.
        if (item.asString(QStringLiteral("calcula_validade_sobre")) == QLatin1String("A"))
            AdrockDBDateTimeEdit4Exit();
        carregaFichaTecnica();
    } else {
        // The code finds no product: the fields derived from it are emptied, while the code itself
        // is not touched here.
        for (const char* campo : {"nome_produto", "sequencial_produto", "sequencial_pedido", "razao_social_cliente"})
            item.setValue(QLatin1String(campo), QVariant());
    }

    if (!codigo.isEmpty()) {
        bloqueiaCamposSuprimento();
        prioridadeDoProduto(mudou);
    }

    // Runs whether or not a product was found, since the panel depends on a field that
    // copiaCadastroProduto may have changed.
    exibePedido();
    reabre(Q_Valida_Produto, {{"codigo_produto", codigo}});
}

// The product's own settings: name, yield, validity and storage as the registry gives them.
void TF_ProgramacaoOrdemProducaoDetalheItem::copiaCadastroProduto()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    auto set = [&](const char* campo, const QVariant& v) { item.setValue(QLatin1String(campo), v); };
    auto produto = [&](const char* campo) { return Q_Produto->value(QLatin1String(campo)); };
    // The origin is looked up by the product's line and tested before the first field is copied to
    // the item.
    QVariant origem;
    BuscaValor(QStringLiteral("VARDO_VEN.LINHA"), QStringLiteral("ORIGEM"), QStringLiteral("SEQUENCIAL_LINHA"), origem,
               produto("sequencial_linha"));
    if (vazio(origem))
        Dialogs::refuse(Dialogs::Icon::Error, tr("Não existe origem linha cadastrado para linha: ") +
                                                  Q_Produto->asString(QStringLiteral("codigo_linha")));
    set("nome_produto", produto("descricao"));
    set("sequencial_produto", produto("sequencial_produto"));
    set("rendimento_produto", produto("rendimento_padrao"));
    set("calcula_validade_sobre", produto("calcula_validade_sobre"));
    set("permite_producao_encomenda", produto("permite_producao_encomenda"));

    // A value of 1 in the registry switches automatic addressing on and closes the check box; the
    // user may decide only when the registry has 0.
    const bool enderecaProduto = numero(produto("enderecar_automaticamente")) == 1;
    set("enderecar_automaticamente", enderecaProduto ? 1 : 0);
    DBCheckEnderecar->setEnabled(numero(produto("enderecar_automaticamente")) == 0);
    // Without an address id the three fields are emptied together, so that the address of the
    // previous product does not linger. The chamber below follows the same rule.
    const bool temEndereco = numero(produto("id_endereco_almoxarifado")) != 0;
    for (const char* campo : {"id_endereco_almoxarifado", "descricao_endereco", "codigo_endereco"})
        set(campo, temEndereco ? produto(campo) : QVariant());
    const bool temCamara = numero(produto("codigo_camara")) != 0;
    for (const char* campo : {"codigo_camara", "descricao_camara"})
        set(campo, temCamara ? produto(campo) : QVariant());

    // A new item keeps a label registration it already has, whereas an existing one being edited
    // takes the product's each time.
    if (vazio(item.value(QStringLiteral("registro_rotulo"))) || item.state() == db::DataSet::State::Edit)
        set("registro_rotulo", produto("registro_rotulo"));

    // ligaConfiguracoes creates this query, so it is tested before use. padroesItemNovo draws its
    // fallback language from it.
    if (Q_Idioma)
        reabre(Q_Idioma, {{"sequencial_produto", produto("sequencial_produto")}});
}

// A new item takes the product's weight and piece limits, language, date format and validity.
void TF_ProgramacaoOrdemProducaoDetalheItem::padroesItemNovo()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    auto set = [&](const char* campo, const QVariant& v) { item.setValue(QLatin1String(campo), v); };
    auto produto = [&](const char* campo) { return Q_Produto->value(QLatin1String(campo)); };
    const double percentual = valorDe(Q_Parametros, "percentual_variacao_peso");
    // Base for the weight limits the product does not define. With a gross weight of 20 and a
    // variation of 5 percent, the minimum is 20 - 20 * 5 / 100 = 19 and the maximum 21. Each limit
    // is decided by itself, so a product may define one and have the other calculated.
    const double pesoBruto = numero(produto("peso_bruto"));
    set("percentual_variacao_embalagem", percentual);
    set("limite_minimo_peso", vazio(produto("limite_peso_minimo")) ? pesoBruto - pesoBruto * percentual / 100
                                                                   : numero(produto("limite_peso_minimo")));
    set("limite_maximo_peso", vazio(produto("limite_peso_maximo")) ? pesoBruto + pesoBruto * percentual / 100
                                                                   : numero(produto("limite_peso_maximo")));
    // The product's piece limits count only on a line that asks for the number of pieces; on other
    // lines both limits are fixed at 1.
    if (valorDe(host.Q_Linha(), "informar_qtde_pecas") != 0) {
        set("qtd_minima_pecas", produto("quantidade_minima_pecas"));
        set("qtd_maxima_pecas", produto("quantidade_maxima_pecas"));
    } else {
        set("qtd_minima_pecas", 1.0);
        set("qtd_maxima_pecas", 1.0);
    }
    set("fator_rastreabilidade_desossa", produto("fator_rastreabilidade_desossa"));
    // Prefers the product's label language and falls back on the query copiaCadastroProduto has
    // just reopened for this product.
    QVariant idioma = produto("id_idioma_etiqueta");
    if (vazio(idioma))
        idioma = campoDe(Q_Idioma, "id_idioma");
    set("id_idioma", idioma);
    DBEdit2Exit();
    // A product without its own date format leaves the item's present format alone, while the days
    // of validity below are copied even when empty.
    if (!vazio(produto("formato_padrao_data")))
        set("formato_data_etiqueta", produto("formato_padrao_data"));
    set("dias_validade", produto("dias_validade"));
}

// Another product: its only open sales order, if it has exactly one; the customer order no longer applies.
void TF_ProgramacaoOrdemProducaoDetalheItem::ordemVendaDoProduto()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // The result 0 covers both no open order and several, and then the item's sales order is not
    // touched.
    const double ordemVenda = ordemVendaUnicaProduto(numero(Q_Produto->value(QStringLiteral("sequencial_produto"))));
    if (ordemVenda != 0) {
        item.setValue(QStringLiteral("id_ordem_venda"), qlonglong(ordemVenda));
        DBEdit17->reset();
        // Loads description, unit and labels of the order set by code. It reads
        // sequencial_produto, which has to belong to the new product by this point.
        DBEdit17Exit();
    }
    item.setValue(QStringLiteral("sequencial_pedido"), QVariant());
    item.setValue(QStringLiteral("razao_social_cliente"), QVariant());
}

// Front label: the programming's sales order dictates it, else the material's. True when the order dictated it.
bool TF_ProgramacaoOrdemProducaoDetalheItem::testeiraDoProduto()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    db::DataSet& pcp = programacao();
    auto set = [&](const char* campo, const QVariant& v) { item.setValue(QLatin1String(campo), v); };
    auto produto = [&](const char* campo) { return Q_Produto->value(QLatin1String(campo)); };
    // Stops the product exit altogether: the Abort skips the remaining steps, while fields already
    // copied to the item stay as they are.
    auto inativo = [&](const QVariant& layout) {
        Dialogs::error(tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(layout.toString()));
        foca(DBEdit3);
        throw Abort{};
    };
    // The programming's order is consulted first. If it has no label row for this product the
    // method ends with false, without trying the product's own label.
    if (numero(pcp.value(QStringLiteral("id_ordem_venda"))) != 0) {
        reabre(Q_Layout_Exp_OV, {{"id_ordem_venda", pcp.value(QStringLiteral("id_ordem_venda"))},
                                 {"sequencial_produto", item.value(QStringLiteral("sequencial_produto"))}});
        if (Q_Layout_Exp_OV->isEmpty())
            return false;
        if (numero(Q_Layout_Exp_OV->value(QStringLiteral("ativo"))) == 0)
            inativo(Q_Layout_Exp_OV->value(QStringLiteral("layout_testeira")));
        set("id_layout_exp", Q_Layout_Exp_OV->value(QStringLiteral("layout_testeira")));
        set("descricao_layout", Q_Layout_Exp_OV->value(QStringLiteral("descricao_layout")));
        // The order has fixed the label, so the user may not change it; the result true keeps
        // etiquetasDoProduto from opening these controls again.
        for (QWidget* w : testeiras())
            w->setEnabled(false);
        return true;
    }
    if (!vAtivaCadProdutoSuprimento) {
        // The active flag is tested only when the product names a layout, since there is nothing
        // to refuse without one.
        if (!vazio(produto("id_layout_exp")) && numero(produto("ativo")) == 0)
            inativo(produto("id_layout_exp"));
        set("id_layout_exp", produto("id_layout_exp"));
        set("descricao_layout", produto("desc_layout"));
        // The edit and its button are open only when the product brought no label.
        const bool semTesteira = vazio(item.value(QStringLiteral("id_layout_exp")));
        DBEdit3->setEnabled(semTesteira);
        b_layoutP->setEnabled(semTesteira);
    }
    return false;
}

// The registry's label settings and tares; a field the registry leaves empty stays open to the user.
void TF_ProgramacaoOrdemProducaoDetalheItem::etiquetasDoProduto(bool ordemDitaTesteira)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    auto produto = [&](const char* campo) { return Q_Produto->value(QLatin1String(campo)); };
    // One row per label setting: the item's field, the registry field that feeds it, the controls
    // to lock and the exit handler to run after setting the value. Null controls mean there is
    // nothing to lock, as for the language.
    struct Etiqueta {
        const char* campo;
        const char* doProduto;
        QWidget* edit;
        QWidget* botao;
        void (TF_ProgramacaoOrdemProducaoDetalheItem::*sair)();
        // Marks the front labels, whose controls a sales order may already have locked.
        bool testeira;
    };
    const Etiqueta etiquetas[] = {
        {"id_idioma", "id_idioma_etiqueta", nullptr, nullptr, &TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit2Exit, false},
        {"id_layout_exp", "id_layout_test_padrao", DBEdit3, b_layoutP, &TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit3Exit,
         true},
        {"id_layout_exp_secundario", "id_layout_test_secundario", edtLayoutEtiquetaSecundaria,
         btnLayoutEtiquetaSecundaria, &TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaSecundariaExit, true},
        {"id_layout_etq_interna", "id_layout_etq_interna", edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna,
         &TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaInternaExit, false},
        {"id_layout_etq_interna_sec", "id_layout_etq_interna_sec", EdtLayoutEtiquetaInternaSecundaria,
         BtnEtiquetaInternaSecundaria, &TF_ProgramacaoOrdemProducaoDetalheItem::EdtLayoutEtiquetaInternaSecundariaExit,
         false},
        {"id_layout_etiqueta_pallet", "id_layout_etq_pallet", edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet,
         &TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaPalletExit, false},
    };
    // A value in the registry overwrites the item's and closes the edit; an empty one leaves the
    // item's value and opens the edit.
    for (const Etiqueta& e : etiquetas) {
        const QVariant valor = produto(e.doProduto);
        if (!vazio(valor)) {
            item.setValue(QLatin1String(e.campo), valor);
            (this->*e.sair)();
        }
        // Skips the front labels when the sales order dictated them, so that the lock set by
        // testeiraDoProduto holds. Testing edit alone is enough because the table gives edit and
        // button together or neither.
        if (e.edit && !(e.testeira && ordemDitaTesteira)) {
            e.edit->setEnabled(vazio(valor));
            e.botao->setEnabled(vazio(valor));
        }
    }
    // Unlike the labels, the tares are copied even when the registry has none, which clears those
    // of the previous product.
    item.setValue(QStringLiteral("tara_terciaria"), produto("tara_terciaria"));
    item.setValue(QStringLiteral("tara_primaria"), produto("tara_embalagem"));
    item.setValue(QStringLiteral("tara_secundaria"), produto("tara_caixa"));
}

// A product without priority, or another product, takes the next priority of the programming.
void TF_ProgramacaoOrdemProducaoDetalheItem::prioridadeDoProduto(bool mudou)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Zero means that the code found no product, and no priority is then generated.
    const double sequencial = numero(item.value(QStringLiteral("sequencial_produto")));
    if (sequencial != 0 && (vazio(item.value(QStringLiteral("prioridade_producao"))) || mudou))
        item.setValue(QStringLiteral("prioridade_producao"),
                      host.geraPrioridadeProducao(sequencial, numero(item.value(QStringLiteral("id_item_tabela_pcp"))),
                                                  numero(programacao().value(QStringLiteral("id_tabela_pcp")))));
}

// ---- Sales order ----

void TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick()
{
    foca(DBEdit17);
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Offers only orders that contain the product and are not dispatched; a null situation counts
    // as open. The CAST tells PostgreSQL the type of the company parameter, which it could not
    // infer from a null test alone.
    const QVariant escolha = pesquisa(QStringLiteral(
        "SELECT DISTINCT c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
        "  FROM vardo_ven.ordem_venda c\n"
        "  JOIN vardo_ven.ordem_venda_item i ON i.id_ordem_venda = c.id_ordem_venda\n"
        " WHERE i.sequencial_produto = :sequencial_produto\n"
        "   AND coalesce(c.situacao_conclusao_expedicao, 0) = 0\n"
        "   AND (CAST(:codigo_empresa AS bigint) IS NULL OR c.codigo_empresa = :codigo_empresa)"),
        {{"sequencial_produto", qlonglong(numero(item.value(QStringLiteral("sequencial_produto"))))},
         {"codigo_empresa", filtroEmpresaOrdemVenda()}},
        opContendo, 2);
    if (escolha.isNull())
        return;
    item.setValue(QStringLiteral("id_ordem_venda"), escolha);
    DBEdit17->reset();
    DBEdit17Exit();
}

// Applies or withdraws what a sales order dictates: unit, counter-mark control and labels. Without
// an order the fields return to the user, as far as the item and the programming allow.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit17Exit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        return;
    db::DataSet& pcp = programacao();
    auto set = [&](const char* campo, const QVariant& v) { item.setValue(QLatin1String(campo), v); };
    // An item in situation C keeps its front label and unit controls as they are; the branches
    // that would open them ask for this flag.
    const bool itemAberto = item.asString(QStringLiteral("situacao")) != QLatin1String("C");
    // Label controls are left alone when editing is locked for the whole form or when
    // vAtivaCadProdutoSuprimento is set.
    const bool configuraEtiquetas = !vDesabilitaTodosCamposParaEdicao && !vAtivaCadProdutoSuprimento;
    const double ordemVenda = numero(item.value(QStringLiteral("id_ordem_venda")));

    if (ordemVenda == 0) {
        for (const char* campo : {"id_ov_contra_marca_item", "exige_controle_contra_marca", "descricao_ordem_venda"})
            set(campo, QVariant());
        if (itemAberto)
            aplicaRegraUnidade();
        if (configuraEtiquetas && !edtLayoutEtiquetaInterna->text().trimmed().isEmpty()) {
            edtLayoutEtiquetaInterna->setEnabled(true);
            btnLayoutEtiquetaInterna->setEnabled(true);
            // The front label opens again only if the programming has no sales order either, since
            // that order would still dictate the label.
            if (numero(pcp.value(QStringLiteral("id_ordem_venda"))) == 0 && itemAberto) {
                for (QWidget* w : testeiras())
                    w->setEnabled(true);
                aplicaRegraUnidade();
            }
        }
        habilitaContraMarca();
        return;
    }

    // The unit comes from the order's item, so the user can no longer choose it.
    AdrockDBRadioGroup2->setEnabled(false);
    // The left joins keep an order item that has no layout or whose order has no destination. If
    // the product occurs in several items of the order, the one with the lowest id is used.
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT c.descricao, i.layout_testeira, i.layout_interna, l.descricao descricao_layout, l.ativo,\n"
        "       c.situacao_conclusao_expedicao, i.tipo_unidade, d.exige_controle_contra_marca\n"
        "  FROM vardo_ven.ordem_venda_item i\n"
        "  JOIN vardo_ven.ordem_venda c ON c.id_ordem_venda = i.id_ordem_venda\n"
        "  LEFT JOIN vardo_ven.layout_exp l ON l.id_layout_exp = i.layout_testeira\n"
        "  LEFT JOIN vardo_pec.destino_abate d ON d.id_destino_abate = c.id_destino_abate\n"
        " WHERE i.id_ordem_venda = :id_ordem_venda\n"
        "   AND i.sequencial_produto = :sequencial_produto\n"
        "   AND (CAST(:codigo_empresa AS bigint) IS NULL OR c.codigo_empresa = :codigo_empresa)\n"
        " ORDER BY i.id_ordem_venda_item"),
        {{"id_ordem_venda", qlonglong(ordemVenda)},
         {"sequencial_produto", qlonglong(numero(item.value(QStringLiteral("sequencial_produto"))))},
         {"codigo_empresa", filtroEmpresaOrdemVenda()}});
    if (r.rowCount() == 0)
        itemapoio::recusa(Dialogs::Icon::Error, tr("Produto inexistente nesta ordem de venda !"), DBEdit17);
    auto ov = [&](const char* coluna) { return r.value(0, QLatin1String(coluna)); };

    set("tipo_unidade_medida", ov("tipo_unidade"));
    set("exige_controle_contra_marca", ov("exige_controle_contra_marca"));
    if (numero(ov("situacao_conclusao_expedicao")) == 1) {
        // A dispatched order is refused only when it is newly chosen. An existing item stored with
        // order 15 may keep 15 after its dispatch, but changing it to a dispatched order 18 is
        // refused, as is any dispatched order on a new item.
        const bool trocou = item.state() == db::DataSet::State::Insert
                            || numero(item.oldValue(QStringLiteral("id_ordem_venda"))) != ordemVenda;
        if (trocou)
            itemapoio::recusa(Dialogs::Icon::Warning, tr("Operação não Permitida!\r\nOrdem de Venda Expedida."), DBEdit17);
    }
    set("descricao_ordem_venda", ov("descricao"));

    if (configuraEtiquetas) {
        // Without a front label on the order's item, the choice stays with the user, provided the
        // item is open.
        if (vazio(ov("layout_testeira"))) {
            if (itemAberto)
                for (QWidget* w : testeiras())
                    w->setEnabled(true);
        } else {
            if (numero(ov("ativo")) == 0) {
                Dialogs::refuse(Dialogs::Icon::Error, tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(ov("layout_testeira").toString()));
            }
            set("id_layout_exp", ov("layout_testeira"));
            set("descricao_layout", ov("descricao_layout"));
            for (QWidget* w : testeiras())
                w->setEnabled(false);
        }
        // The inner label comes from the order, otherwise from the product. Only when both are
        // empty is the field cleared and opened to the user.
        QVariant interna = ov("layout_interna");
        if (vazio(interna))
            interna = Q_Produto->active() && !Q_Produto->isEmpty() ? Q_Produto->value(QStringLiteral("id_layout_etq_interna")) : QVariant();
        if (!vazio(interna)) {
            set("id_layout_etq_interna", interna);
            // Called by hand because the layout was set by code; the controls are locked
            // afterwards.
            edtLayoutEtiquetaInternaExit();
            edtLayoutEtiquetaInterna->setEnabled(false);
            btnLayoutEtiquetaInterna->setEnabled(false);
        } else {
            edtLayoutEtiquetaInterna->setEnabled(true);
            btnLayoutEtiquetaInterna->setEnabled(true);
            set("id_layout_etq_interna", QVariant());
            set("descricao_layout_interna", QVariant());
        }
    }
    habilitaContraMarca();
}

// ---- Counter-mark ----

void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaContraMarca()
{
    // When control is required, the counter-mark can only be picked from the search, so the edit
    // becomes read-only. Otherwise it is free text and the button is off. The button also follows
    // b_contrato, so a locked sales order locks the counter-mark too.
    const bool exige = numero(host.Q_ItemTabelaPCP()->value(QStringLiteral("exige_controle_contra_marca"))) == 1;
    edtContraMarca->setReadOnly(exige);
    btnContraMarca->setEnabled(exige && b_contrato->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // The search filters by order and product, so both are demanded before it opens.
    if (numero(item.value(QStringLiteral("id_ordem_venda"))) == 0)
        itemapoio::recusa(Dialogs::Icon::Error, tr("É Necessário informar a ordem de venda! "));
    if (vazio(item.value(QStringLiteral("codigo_produto"))))
        itemapoio::recusa(Dialogs::Icon::Error, tr("É Necessário informar o produto! "));
    const QVariant escolha = pesquisa(QStringLiteral(
        "SELECT cmi.id_ov_contra_marca_item \"Id\", cm.contra_marca \"Contra Marca\", pr.descricao \"Produto\"\n"
        "  FROM vardo_ven.ordem_venda_contra_marca cm\n"
        "  JOIN vardo_ven.ordem_venda_contra_marca_item cmi ON cmi.id_ordem_venda_contra_marca = cm.id_ordem_venda_contra_marca\n"
        "  JOIN vardo_ven.ordem_venda_item ovi ON ovi.id_ordem_venda_item = cmi.id_ordem_venda_item\n"
        "  JOIN vardo_ven.produto pr ON pr.sequencial_produto = ovi.sequencial_produto\n"
        " WHERE cm.id_ordem_venda = :id_ordem_venda AND ovi.sequencial_produto = :sequencial_produto"),
        {{"id_ordem_venda", qlonglong(numero(item.value(QStringLiteral("id_ordem_venda"))))},
         {"sequencial_produto", qlonglong(numero(item.value(QStringLiteral("sequencial_produto"))))}},
        opContendo, 2);
    if (escolha.isNull())
        return;
    // The search gives back only the id, so the text to display is fetched separately. The last
    // argument joins the two tables; without it each counter-mark would be paired with the chosen
    // item.
    const auto registro = BuscaRegistro(
        QStringLiteral("VARDO_VEN.ORDEM_VENDA_CONTRA_MARCA CM, VARDO_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI"),
        QStringLiteral("CM.CONTRA_MARCA"), QStringLiteral("CMI.ID_OV_CONTRA_MARCA_ITEM"), escolha,
        QStringLiteral("CMI.ID_ORDEM_VENDA_CONTRA_MARCA = CM.ID_ORDEM_VENDA_CONTRA_MARCA"));
    item.setValue(QStringLiteral("contra_marca"), registro ? registro->value(QStringLiteral("contra_marca")) : QVariant());
    // The id is stored next to the text because the text alone does not say which item of the
    // counter-mark was chosen.
    item.setValue(QStringLiteral("id_ov_contra_marca_item"), escolha);
    edtContraMarca->reset();
}

// ---- Customer order ----

void TF_ProgramacaoOrdemProducaoDetalheItem::exibePedido()
{
    // Customer orders are offered only when both the line and the product allow production to
    // order.
    pnlPedido->setVisible(valorDe(&linhaSelecionada(), "utiliza_producao_encomenda") == 1
                          && numero(host.Q_ItemTabelaPCP()->value(QStringLiteral("permite_producao_encomenda"))) == 1);
}

// Adds up what other items already plan for this order and product. The item itself is excluded,
// or editing it would count its own quantity against the order. With no other items the sum is
// null and reads as 0.
double TF_ProgramacaoOrdemProducaoDetalheItem::QuantidadeProduzirEncomenda(double SequencialPedido, double IdItemTabelaPcp,
                                                                           double SequencialProduto)
{
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT sum(coalesce(quantidade_produzir, 0))\n"
        "  FROM vardo_pcp.item_tabela_pcp\n"
        " WHERE sequencial_produto = :sequencial_produto\n"
        "   AND sequencial_pedido = :sequencial_pedido\n"
        "   AND id_item_tabela_pcp <> :id_item_tabela_pcp"),
        {{"sequencial_produto", qlonglong(SequencialProduto)},
         {"sequencial_pedido", qlonglong(SequencialPedido)},
         {"id_item_tabela_pcp", qlonglong(IdItemTabelaPcp)}});
    return r.rowCount() ? r.value(0, 0).toDouble() : 0;
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnPedidoClick()
{
    // Covers calls that do not come from a click, since Qt emits no clicked signal for a disabled
    // button.
    if (!btnPedido->isEnabled())
        return;
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (vazio(item.value(QStringLiteral("codigo_produto"))))
        itemapoio::recusa(Dialogs::Icon::Error, tr("Atenção! É necessário informar o campo Produto!"), DBEdit4);
    foca(edtPedido);
    // Lists orders that still have something to produce. With 100 ordered and 60 planned in other
    // items the order appears; with 100 planned it does not. The outer coalesce turns the null sum
    // of an order without any plan into 0, so that the comparison still works.
    const QVariant escolha = pesquisa(QStringLiteral(
        "SELECT p.sequencial_pedido \"Pedido\", c.razao_social \"Razão Social Cliente\"\n"
        "  FROM vardo_ven.pedido p\n"
        "  JOIN vardo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
        "  JOIN vardo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
        " WHERE p.situacao = 'A'\n"
        "   AND coalesce(i.produto_encomenda, 0) = 1\n"
        "   AND i.sequencial_produto = :sequencial_produto\n"
        "   AND i.quantidade > coalesce((SELECT sum(coalesce(x.quantidade_produzir, 0))\n"
        "                                  FROM vardo_pcp.item_tabela_pcp x\n"
        "                                 WHERE x.sequencial_produto = i.sequencial_produto\n"
        "                                   AND x.sequencial_pedido = p.sequencial_pedido\n"
        "                                   AND x.id_item_tabela_pcp <> :id_item_tabela_pcp), 0)"),
        {{"sequencial_produto", qlonglong(numero(item.value(QStringLiteral("sequencial_produto"))))},
         {"id_item_tabela_pcp", qlonglong(numero(item.value(QStringLiteral("id_item_tabela_pcp"))))}},
        opIniciado, 1);
    if (escolha.isNull())
        return;
    item.setValue(QStringLiteral("sequencial_pedido"), escolha);
    edtPedido->reset();
    edtPedidoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoEnter()
{
    // Lets edtPedidoExit fill in quantity and unit only when the order really changed.
    vOldSequencialPedido = numero(host.Q_ItemTabelaPCP()->value(QStringLiteral("sequencial_pedido")));
}

// Repeats the search's conditions for a typed number, then proposes the quantity still to be
// produced.
void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoExit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        return;
    const double pedido = numero(item.value(QStringLiteral("sequencial_pedido")));
    if (pedido == 0) {
        item.setValue(QStringLiteral("razao_social_cliente"), QVariant());
        return;
    }
    if (vazio(item.value(QStringLiteral("codigo_produto"))))
        itemapoio::recusa(Dialogs::Icon::Error, tr("Atenção! É necessário informar o campo Produto!"), DBEdit4);
    const double produto = numero(item.value(QStringLiteral("sequencial_produto")));
    // The quantity other items already take from this order, to be set against what the customer
    // ordered.
    const double programado = QuantidadeProduzirEncomenda(pedido, numero(item.value(QStringLiteral("id_item_tabela_pcp"))), produto);
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT p.sequencial_pedido, c.razao_social razao_social_cliente, i.quantidade, i.tipo_unidade_medida\n"
        "  FROM vardo_ven.pedido p\n"
        "  JOIN vardo_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido\n"
        "  JOIN vardo_fin.cliente c ON c.codigo_cliente = p.codigo_cliente\n"
        " WHERE p.situacao = 'A'\n"
        "   AND coalesce(i.produto_encomenda, 0) = 1\n"
        "   AND p.sequencial_pedido = :sequencial_pedido\n"
        "   AND i.sequencial_produto = :sequencial_produto\n"
        " ORDER BY i.sequencial_item_pedido"),
        {{"sequencial_pedido", qlonglong(pedido)}, {"sequencial_produto", qlonglong(produto)}});
    // Accepts the order while something remains. If it has several items for the product, the
    // first one by sequence supplies the quantity and the unit.
    if (r.rowCount() > 0 && r.value(0, QStringLiteral("quantidade")).toDouble() > programado) {
        AdrockDBRadioGroup2->setEnabled(false);
        item.setValue(QStringLiteral("razao_social_cliente"), r.value(0, QStringLiteral("razao_social_cliente")));
        // For 100 ordered and 60 planned elsewhere, a new order proposes 100 - 60 = 40. If the
        // order did not change, the quantity is left alone, so a figure corrected by the user
        // survives another visit to the field.
        if (pedido != vOldSequencialPedido) {
            item.setValue(QStringLiteral("quantidade_produzir"), r.value(0, QStringLiteral("quantidade")).toDouble() - programado);
            item.setValue(QStringLiteral("tipo_unidade_medida"), r.value(0, QStringLiteral("tipo_unidade_medida")));
            // Brings the kept value up to date, so that a further exit without entering the field
            // anew does not propose the quantity again.
            vOldSequencialPedido = pedido;
        }
        return;
    }
    // Only warns: the order number remains in the field, but the customer's name is cleared and
    // the unit can be chosen again.
    Dialogs::warning(r.rowCount() > 0
                         ? tr("ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.")
                         : tr("ATENÇÃO! Pedido não localizado. Por favor verifique."));
    item.setValue(QStringLiteral("razao_social_cliente"), QVariant());
    AdrockDBRadioGroup2->setEnabled(true);
}

// ---- Process ----

void TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick()
{
    if (!btnProcesso->isEnabled())
        return;
    foca(edtProcesso);
    // Offers only processes that belong to the programming's production line, the same condition
    // edtProcessoExit checks for a typed code.
    const QVariant escolha = pesquisa(QStringLiteral(
        "SELECT p.id_processo \"Código\", p.descricao \"Descrição\", lp.agrupar \"Grupo\"\n"
        "  FROM vardo_pcp.processo p\n"
        "  JOIN vardo_pcp.linha_producao_processo lp ON lp.id_processo = p.id_processo\n"
        " WHERE lp.id_linha_producao = :id_linha_producao"),
        {{"id_linha_producao", programacao().value(QStringLiteral("id_linha_producao"))}}, opIniciado, 1);
    if (escolha.isNull())
        return;
    host.Q_ItemTabelaPCP()->setValue(QStringLiteral("id_processo"), escolha);
    edtProcesso->reset();
    edtProcessoExit();
}

// Fetches the description of the process and clears it when the field was emptied.
void TF_ProgramacaoOrdemProducaoDetalheItem::edtProcessoExit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (!item.isEditing())
        return;
    if (vazio(item.value(QStringLiteral("id_processo")))) {
        item.setValue(QStringLiteral("descricao_processo"), QVariant());
        return;
    }
    // The join with the line makes a process that exists but belongs to another line count as not
    // found.
    const db::Result r = Data_Base().exec(QStringLiteral(
        "SELECT p.descricao\n"
        "  FROM vardo_pcp.processo p\n"
        "  JOIN vardo_pcp.linha_producao_processo lp ON lp.id_processo = p.id_processo\n"
        " WHERE p.id_processo = :id_processo AND lp.id_linha_producao = :id_linha_producao"),
        {{"id_processo", item.value(QStringLiteral("id_processo"))},
         {"id_linha_producao", programacao().value(QStringLiteral("id_linha_producao"))}});
    if (r.rowCount() == 0) {
        // A warning and not a refusal: the code stays in the field and only the description is
        // cleared.
        Dialogs::warning(tr("ATENÇÃO! Processo não localizado. Por favor verifique."));
        item.setValue(QStringLiteral("descricao_processo"), QVariant());
        return;
    }
    item.setValue(QStringLiteral("descricao_processo"), r.value(0, 0));
}
