// Label layouts and language of an item, and the locks that keep the product
// registry's label settings.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/DisplayFormat.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "session/CommonRoutines.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBComboBox.h"
#include "widgets/DBEdit.h"

#include <QCheckBox>
#include <QPushButton>

using itemapoio::defineValor;
using itemapoio::numero;
using itemapoio::vazio;

namespace {

constexpr int operadorContendo = 3;
// Descrição is the second column in the select lists of both the layout and the language search,
// so a change to their column order must keep this number in step.
constexpr int colunaDescricao = 2;

enum class Inativo { Layout, LayoutPallet };

// Both texts stay whole literals inside tr(), because Qt looks a translation up by its complete
// source string; the id is put in afterwards through %1.
QString mensagemInativo(Inativo tipo, const QVariant& id)
{
    const QString texto = db::displayText(id);
    return tipo == Inativo::Layout
               ? TF_ProgramacaoOrdemProducaoDetalheItem::tr("O Layout (%1) encontra-se inativo! Por favor, verifique! ").arg(texto)
               : TF_ProgramacaoOrdemProducaoDetalheItem::tr(
                     "O Layout Etiqueta Pallet (%1) encontra-se inativo! Por favor, verifique! ")
                     .arg(texto);
}

// The search of a layout field: a choice is stored and checked as if typed.
void pesquisaLayout(db::DataSet& item, QWidget* edit, const QString& campo, bool somenteAtivos,
                    const std::function<void()>& verifica)
{
    itemapoio::foca(edit);
    QString sql = QStringLiteral("select id_layout_exp \"Código\", descricao \"Descrição\", codigo_empresa \"Empresa\"\n"
                                 "  from vardo_ven.layout_exp");
    // The filter only narrows what the list offers. An id typed straight into the field does not
    // pass through here, so the exit check has to deal with inactive layouts by itself.
    if (somenteAtivos)
        sql += QStringLiteral("\n where ativo = 1");
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, 1, escolhido, QStringLiteral("Código"), pgWordSearch, operadorContendo,
                            colunaDescricao);
    // A null result counts as no choice: the item keeps the layout it had and the check does not
    // run.
    if (escolhido.isNull())
        return;
    // The value must be in the item before verifica() runs, since the exit methods take no
    // argument and read the id back from this field.
    defineValor(item, campo, escolhido);
    verifica();
}

// Exit of a front, reprocess or pallet layout: the description, and a warning
// (that does not stop the user) when the layout is inactive.
void verificaLayout(db::DataSet& item, QWidget* edit, const QString& campo, const QString& descricao,
                    bool descricaoSomenteAtivos, Inativo mensagem)
{
    const QVariant id = item.value(campo);
    // Clearing the id also clears the description, otherwise the text of the previous layout would
    // stay beside an empty field.
    if (vazio(id)) {
        defineValor(item, descricao, QVariant());
        return;
    }
    QVariant texto;
    // With descricaoSomenteAtivos the lookup is limited to active layouts, so the description of
    // an inactive one is not fetched. Without it, the description can be shown even for a layout
    // that gets the warning below.
    BuscaValor(QStringLiteral("VARDO_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"),
               texto, id, descricaoSomenteAtivos ? QStringLiteral("ativo = 1") : QString());
    defineValor(item, descricao, texto);
    // Only the message and the focus change follow here. The id stays in the item and nothing is
    // thrown, so the caller carries on normally.
    if (LayoutExpAtivo(numero(id)) == 0) {
        Dialogs::error(mensagemInativo(mensagem, id));
        itemapoio::foca(edit);
    }
}

// Exit of an internal label layout: an unknown id is refused.
void verificaLayoutInterno(db::DataSet& item, QWidget* edit, const QString& campo, const QString& descricao)
{
    const QVariant id = item.value(campo);
    // Zero and negative ids count as no layout, just like an empty field: an id of 0 or -1 clears
    // the description and skips the lookup.
    if (numero(id) <= 0) {
        defineValor(item, descricao, QVariant());
        return;
    }
    QVariant texto;
    // No active filter is given, so an inactive layout is accepted for internal labels; only an id
    // whose description comes back null is refused.
    BuscaValor(QStringLiteral("VARDO_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LAYOUT_EXP"),
               texto, id);
    if (texto.isNull()) {
        Dialogs::warning(TF_ProgramacaoOrdemProducaoDetalheItem::tr("Layout de etiqueta Inválido!"));
        // Both fields are emptied before the throw, so the refused id does not stay in the item
        // once Abort has left this function.
        defineValor(item, campo, QVariant());
        defineValor(item, descricao, QVariant());
        itemapoio::foca(edit);
        // Abort also passes through pesquisaLayout when the id came from the search, so code
        // placed after the check there would not run for a refused id.
        throw Abort{};
    }
    defineValor(item, descricao, texto);
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheItem::b_layoutPClick()
{
    pesquisaLayout(*host.Q_ItemTabelaPCP(), DBEdit3, QStringLiteral("id_layout_exp"), true, [this] { DBEdit3Exit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit3Exit()
{
    // The description lookup uses the same active filter as this field's search, so a typed
    // inactive id brings up the warning without a description.
    verificaLayout(*host.Q_ItemTabelaPCP(), DBEdit3, QStringLiteral("id_layout_exp"), QStringLiteral("descricao_layout"),
                   true, Inativo::Layout);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnLayoutEtiquetaSecundariaClick()
{
    pesquisaLayout(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaSecundaria, QStringLiteral("id_layout_exp_secundario"),
                   true, [this] { edtLayoutEtiquetaSecundariaExit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaSecundariaExit()
{
    verificaLayout(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaSecundaria, QStringLiteral("id_layout_exp_secundario"),
                   QStringLiteral("descricao_layout_secundario"), true, Inativo::Layout);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnLayoutEtiquetaInternaClick()
{
    // The search lists inactive layouts too, in line with the exit check of this field, which does
    // not test for them.
    pesquisaLayout(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaInterna, QStringLiteral("id_layout_etq_interna"), false,
                   [this] { edtLayoutEtiquetaInternaExit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaInternaExit()
{
    verificaLayoutInterno(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaInterna, QStringLiteral("id_layout_etq_interna"),
                          QStringLiteral("descricao_layout_interna"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::BtnEtiquetaInternaSecundariaClick()
{
    pesquisaLayout(*host.Q_ItemTabelaPCP(), EdtLayoutEtiquetaInternaSecundaria,
                   QStringLiteral("id_layout_etq_interna_sec"), false,
                   [this] { EdtLayoutEtiquetaInternaSecundariaExit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::EdtLayoutEtiquetaInternaSecundariaExit()
{
    verificaLayoutInterno(*host.Q_ItemTabelaPCP(), EdtLayoutEtiquetaInternaSecundaria,
                          QStringLiteral("id_layout_etq_interna_sec"), QStringLiteral("desc_layout_etq_interna_sec"));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::b_layout_reprocessoClick()
{
    pesquisaLayout(*host.Q_ItemTabelaPCP(), DBEdit19, QStringLiteral("id_layout_exp_reprocesso"), true,
                   [this] { DBEdit19Exit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit19Exit()
{
    // The search for this field offers active layouts only, but the description is looked up
    // without that filter. An inactive id that is typed, or already stored, can therefore still
    // show its description next to the warning.
    verificaLayout(*host.Q_ItemTabelaPCP(), DBEdit19, QStringLiteral("id_layout_exp_reprocesso"),
                   QStringLiteral("descricao_layout_reprocesso"), false, Inativo::Layout);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnLayoutEtiquetaPalletClick()
{
    pesquisaLayout(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaPallet, QStringLiteral("id_layout_etiqueta_pallet"), true,
                   [this] { edtLayoutEtiquetaPalletExit(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtLayoutEtiquetaPalletExit()
{
    // Works like the reprocess layout, with an unfiltered description, but the warning uses the
    // pallet text.
    verificaLayout(*host.Q_ItemTabelaPCP(), edtLayoutEtiquetaPallet, QStringLiteral("id_layout_etiqueta_pallet"),
                   QStringLiteral("desc_layout_etq_pallet"), false, Inativo::LayoutPallet);
}

namespace {

// The item needs its product before a language can be chosen.
void exigeProduto(db::DataSet& item, QWidget* campoProduto)
{
    // The code is trimmed first, so one made only of blanks counts as missing.
    if (!item.asString(QStringLiteral("codigo_produto")).trimmed().isEmpty())
        return;
    // The product is demanded only when the user could fill it in now. If its field is absent,
    // hidden or disabled, the check lets the caller continue without a product.
    if (!(campoProduto && campoProduto->isVisible() && campoProduto->isEnabled()))
        return;
    itemapoio::recusa(Dialogs::Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheItem::tr("É Necessário Informar o Produto!"),
                      campoProduto);
}

} // namespace

void TF_ProgramacaoOrdemProducaoDetalheItem::b_idiomaClick()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    itemapoio::foca(DBEdit2);
    exigeProduto(item, DBEdit4);
    // The list joins the languages linked to the product in produto_pcp with the label language of
    // the product itself. The parameter appears twice in the text but is supplied once. With a
    // null sequencial_produto neither half matches a row, so the list is empty.
    const QString sql = QStringLiteral(
        "select i.id_idioma \"Código\", i.descricao \"Descrição\"\n"
        "  from vardo_pcp.idioma i\n"
        " where i.id_idioma in (select pp.id_idioma from vardo_ven.produto_pcp pp\n"
        "                        where pp.sequencial_produto = :sequencial_produto\n"
        "                       union\n"
        "                       select p.id_idioma_etiqueta from vardo_ven.produto p\n"
        "                        where p.sequencial_produto = :sequencial_produto)");
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, {{QStringLiteral("sequencial_produto"), item.value(QStringLiteral("sequencial_produto"))}}, 1,
                            escolhido, QStringLiteral("Código"), pgWordSearch, operadorContendo, colunaDescricao);
    if (escolhido.isNull())
        return;
    defineValor(item, QStringLiteral("id_idioma"), escolhido);
    // The exit method reads id_idioma back from the item, so it must come after the value is
    // stored; it then fills in the description.
    DBEdit2Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit2Exit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    if (numero(item.value(QStringLiteral("id_idioma"))) == 0) {
        defineValor(item, QStringLiteral("descricao_idioma"), QVariant());
        return;
    }
    exigeProduto(item, DBEdit4);
    // The item's own key is the fallback. The product query takes precedence when it is open, has
    // a row and carries the field.
    QVariant produto = item.value(QStringLiteral("sequencial_produto"));
    if (Q_Produto && Q_Produto->active() && !Q_Produto->isEmpty() && Q_Produto->findField(QStringLiteral("sequencial_produto")))
        produto = Q_Produto->value(QStringLiteral("sequencial_produto"));
    // The query is closed and reopened so that its rows belong to the product just determined and
    // not to the one used last time.
    Q_Idioma->close();
    Q_Idioma->setParam(QStringLiteral("sequencial_produto"), produto);
    Q_Idioma->open();
    // locate does two jobs: it proves that the language belongs to the product, and it places
    // Q_Idioma on the row from which the description is read at the end.
    if (!Q_Idioma->locate(QStringLiteral("id_idioma"), item.value(QStringLiteral("id_idioma")))) {
        Dialogs::warning(tr("Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos."));
        itemapoio::foca(DBEdit2);
        defineValor(item, QStringLiteral("id_idioma"), QVariant());
        defineValor(item, QStringLiteral("descricao_idioma"), QVariant());
        throw Abort{};
    }
    defineValor(item, QStringLiteral("descricao_idioma"), Q_Idioma->value(QStringLiteral("descricao")));
}

// Locks the fields that already hold a value when vAtivaCadProdutoSuprimento is set. Apart from
// chkModificarTara, the fields handled directly here are only ever disabled; an empty one keeps
// its current state, so it can still be filled in if it was enabled.
void TF_ProgramacaoOrdemProducaoDetalheItem::bloqueiaCamposSuprimento()
{
    if (!vAtivaCadProdutoSuprimento)
        return;
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const auto temValor = [&](const char* campo) { return !item.asString(QString::fromLatin1(campo)).trimmed().isEmpty(); };
    if (DBComboBox1 && temValor("formato_data_etiqueta"))
        DBComboBox1->setEnabled(false);
    if (DBEdit21 && temValor("registro_rotulo"))
        DBEdit21->setEnabled(false);
    // A check box has no empty state to test, so only the value 1 locks it; 0 or null leaves it as
    // it is.
    if (DBCheckEnderecar && numero(item.value(QStringLiteral("enderecar_automaticamente"))) == 1)
        DBCheckEnderecar->setEnabled(false);
    if (DBEdit_Camara && temValor("codigo_camara"))
        DBEdit_Camara->setEnabled(false);
    if (DBEdit_Endereco && temValor("codigo_endereco"))
        DBEdit_Endereco->setEnabled(false);
    if (chkModificarTara)
        chkModificarTara->setEnabled(true);
    bloqueiaLayoutsProduto();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::bloqueiaLayoutsProduto()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // The exit methods called below write to the item, so nothing is done unless it is being
    // edited.
    if (!item.isEditing() || !Q_Produto)
        return;
    // The product is read again by the item's company and code, so the comparison uses its current
    // settings. The query stays open afterwards, and DBEdit2Exit takes the product key from it
    // during the loop.
    Q_Produto->close();
    Q_Produto->setParam(QStringLiteral("CODIGO_EMPRESA"), item.value(QStringLiteral("codigo_empresa")));
    Q_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), item.asString(QStringLiteral("codigo_produto")));
    Q_Produto->open();

    // One row ties an item field to the product field it is compared with, the widgets to lock,
    // and the exit method that refreshes its description. palete marks the row that may skip that
    // exit.
    struct Par {
        const char* campoItem;
        const char* campoProduto;
        QWidget* edit;
        QPushButton* botao;
        void (TF_ProgramacaoOrdemProducaoDetalheItem::*saida)();
        bool palete;
    };
    using F = TF_ProgramacaoOrdemProducaoDetalheItem;
    // The field names differ between item and product, so each pair is spelled out. The reprocess
    // layout has no row, so this method does not change whether it is enabled.
    const Par pares[] = {
        {"id_idioma", "id_idioma_etiqueta", DBEdit2, b_idioma, &F::DBEdit2Exit, false},
        {"id_layout_exp", "id_layout_test_padrao", DBEdit3, b_layoutP, &F::DBEdit3Exit, false},
        {"id_layout_exp_secundario", "id_layout_test_secundario", edtLayoutEtiquetaSecundaria,
         btnLayoutEtiquetaSecundaria, &F::edtLayoutEtiquetaSecundariaExit, false},
        {"id_layout_etq_interna", "id_layout_etq_interna", edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna,
         &F::edtLayoutEtiquetaInternaExit, false},
        {"id_layout_etq_interna_sec", "id_layout_etq_interna_sec", EdtLayoutEtiquetaInternaSecundaria,
         BtnEtiquetaInternaSecundaria, &F::EdtLayoutEtiquetaInternaSecundariaExit, false},
        {"id_layout_etiqueta_pallet", "id_layout_etq_pallet", edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet,
         &F::edtLayoutEtiquetaPalletExit, true},
    };
    const auto habilita = [](const Par& p, bool on) {
        if (p.edit)
            p.edit->setEnabled(on);
        if (p.botao)
            p.botao->setEnabled(on);
    };
    for (const Par& p : pares) {
        const double doItem = numero(item.value(QString::fromLatin1(p.campoItem)));
        // A product that was not found counts as 0, which can never equal a positive item value,
        // so no field is locked because of it.
        const double doProduto =
            Q_Produto->isEmpty() ? 0 : numero(Q_Produto->value(QString::fromLatin1(p.campoProduto)));
        // Item 12 and product 12 lock the field. Item 12 and product 15 do not, and neither do 0
        // and 0, since an unset value is not a setting to keep. A field that is not locked is
        // enabled only while vDesabilitaTodosCamposParaEdicao is off; otherwise its state is left
        // alone.
        const bool igual = doItem > 0 && doItem == doProduto;
        if (igual)
            habilita(p, false);
        else if (!vDesabilitaTodosCamposParaEdicao)
            habilita(p, true);
        // The exit is skipped in one case only: the pallet row, when its values differ and
        // vDesabilitaTodosCamposParaEdicao is on. The other rows always run theirs, which
        // refreshes the description and may show a warning or move the focus.
        if (!p.palete || igual || !vDesabilitaTodosCamposParaEdicao)
            (this->*p.saida)();
    }
}
