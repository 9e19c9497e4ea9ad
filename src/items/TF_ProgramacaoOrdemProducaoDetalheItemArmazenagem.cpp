// Where an item's production goes: chamber and address, pallets, tare
// override and the automatic consumption by an order of another line.
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/ItemFormHost.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/HabilitaControles.h"

#include <QCheckBox>
#include <QGroupBox>

using itemapoio::defineValor;
using itemapoio::numero;
using itemapoio::vazio;

namespace {

// Operator argument both searches of this file pass to F_PesquisaGlobal5, so they start with the
// same kind of match.
constexpr int operadorContendo = 3;
// Both search statements select "Descrição" as their second column; reordering the columns means
// changing this number too.
constexpr int colunaDescricao = 2;


// The warehouse of the search statements, read there from the selected line.
const char* const almoxarifadoDaLinha = "(select l.codigo_almoxarifado_producao from vardo_pcp.linha_producao l "
                                        "where l.id_linha_producao = :id_linha_producao)";

// Binds the one named parameter inside almoxarifadoDaLinha. A statement that splices that
// subselect in needs these values, or its :id_linha_producao stays unbound.
db::Params parametrosDaLinha(db::DataSet& linha)
{
    return {{QStringLiteral("id_linha_producao"), linha.value(QStringLiteral("id_linha_producao"))}};
}

} // namespace

// Lets the user pick a chamber that has an active address in the warehouse of the selected line,
// then hands the code to DBEdit_CamaraExit, so a picked code passes the same check as a typed one.
void TF_ProgramacaoOrdemProducaoDetalheItem::B_CamaraClick()
{
    itemapoio::foca(DBEdit_Camara);
    // The join yields one row per address, so a chamber with 30 addresses would be listed 30 times
    // without the distinct.
    const QString sql = QStringLiteral(
        "select distinct c.codigo_camara \"Código\", c.descricao \"Descrição\", c.numero_camara \"Número Câmara\",\n"
        "       a.codigo_empresa \"Empresa\"\n"
        "  from vardo_mat.camara c, vardo_mat.endereco_almoxarifado ea, vardo_mat.almoxarifado a\n"
        " where ea.id_camara = c.id_camara\n"
        "   and a.codigo_almoxarifado = ea.codigo_almoxarifado\n"
        "   and c.ativo = 1 and ea.ativo = 1\n"
        "   and a.codigo_almoxarifado = %1\n"
        "   and a.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep)")
                            .arg(QLatin1String(almoxarifadoDaLinha));
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, parametrosDaLinha(linhaSelecionada()), 1, escolhido,
                            QStringLiteral("Descrição"), pgWordSearch, operadorContendo, colunaDescricao);
    // Null means nothing was chosen; the item keeps the chamber it had.
    if (escolhido.isNull())
        return;
    defineValor(*host.Q_ItemTabelaPCP(), QStringLiteral("codigo_camara"), escolhido);
    DBEdit_CamaraExit();
}

// Checks the chamber code and fills in its description. A code passes when the chamber is active
// and has at least one active address in a warehouse of a permitted company; the warehouse of the
// line is not compared here, only in the search and in the address check.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_CamaraExit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const QVariant camara = item.value(QStringLiteral("codigo_camara"));
    if (vazio(camara)) {
        // An address is looked up within a chamber, so erasing the chamber takes the address code,
        // description and key with it.
        for (const char* campo : {"descricao_camara", "id_endereco_almoxarifado", "codigo_endereco", "descricao_endereco"})
            defineValor(item, QString::fromLatin1(campo), QVariant());
        return;
    }
    const db::Result r = Data_Base().exec(
        QStringLiteral("select c.descricao\n"
                       "  from vardo_mat.camara c\n"
                       " where c.codigo_camara = :codigo_camara and c.ativo = 1\n"
                       "   and exists (select 1 from vardo_mat.endereco_almoxarifado ea\n"
                       "                 join vardo_mat.almoxarifado a on a.codigo_almoxarifado = ea.codigo_almoxarifado\n"
                       "                where ea.id_camara = c.id_camara and ea.ativo = 1\n"
                       "                  and a.codigo_empresa in (select ep.codigo_empresa from vardo.empresas_permitidas ep))"),
        {{QStringLiteral("codigo_camara"), camara}});
    // The old description is blanked before the message, so it does not stand beside a code it
    // does not belong to.
    if (r.rowCount() == 0) {
        defineValor(item, QStringLiteral("descricao_camara"), QVariant());
        Dialogs::error(tr("Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!"));
        itemapoio::foca(DBEdit_Camara);
        return;
    }
    defineValor(item, QStringLiteral("descricao_camara"), r.value(0, 0));
    // A chamber that exists but has a blank description is reported as well, with a message of its
    // own.
    if (r.value(0, 0).toString().trimmed().isEmpty()) {
        Dialogs::error(tr("Código de Câmara não cadastrado no sistema!"));
        itemapoio::foca(DBEdit_Camara);
    }
}

// Searches the addresses of the item's chamber within the warehouse of the selected line. The code
// picked is e.busca, the same column DBEdit_EnderecoExit looks up to find the key.
void TF_ProgramacaoOrdemProducaoDetalheItem::B_EnderecoClick()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // The chamber is a parameter of the search below. No return follows, so stopping here is left
    // to recusa.
    if (vazio(item.value(QStringLiteral("codigo_camara"))))
        itemapoio::recusa(Dialogs::Icon::Error, tr("Atenção! Informe uma Câmara!"), DBEdit_Camara);
    itemapoio::foca(DBEdit_Endereco);
    const QString sql = QStringLiteral(
        "select e.busca \"Código\", e.descricao \"Descrição\"\n"
        "  from vardo_mat.endereco_almoxarifado e\n"
        "  join vardo_mat.camara c on c.id_camara = e.id_camara\n"
        " where e.ativo = 1\n"
        "   and e.codigo_almoxarifado = %1\n"
        "   and c.codigo_camara = :codigo_camara")
                            .arg(QLatin1String(almoxarifadoDaLinha));
    // Two sources feed the statement: the line gives the id for the warehouse subselect, the item
    // gives the chamber.
    db::Params valores = parametrosDaLinha(linhaSelecionada());
    valores[QStringLiteral("codigo_camara")] = item.value(QStringLiteral("codigo_camara"));
    QVariant escolhido;
    F_PesquisaGlobal5->Open(sql, valores, 1, escolhido, QStringLiteral("Código"), pgWordSearch, operadorContendo, colunaDescricao);
    if (escolhido.isNull())
        return;
    defineValor(item, QStringLiteral("codigo_endereco"), escolhido);
    DBEdit_EnderecoExit();
}

// Turns the address code into id_endereco_almoxarifado and its description. The empty code is
// handled before the chamber is asked for, so an address can be erased even when the item has no
// chamber.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit_EnderecoExit()
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const QString endereco = item.asString(QStringLiteral("codigo_endereco")).trimmed();
    if (endereco.isEmpty()) {
        // The key goes with the code: an item whose address was erased is not addressed any more.
        defineValor(item, QStringLiteral("descricao_endereco"), QVariant());
        defineValor(item, QStringLiteral("id_endereco_almoxarifado"), QVariant());
        return;
    }
    if (vazio(item.value(QStringLiteral("codigo_camara"))))
        itemapoio::recusa(Dialogs::Icon::Error, tr("Atenção! É necessário informar a Câmara!"), DBEdit_Camara);
    // Taken from the selected line's own row instead of the subselect the searches use, because
    // the error message also shows it.
    const QVariant almoxarifado = linhaSelecionada().value(QStringLiteral("codigo_almoxarifado_producao"));
    const db::Result r = Data_Base().exec(
        QStringLiteral("select e.id_endereco_almoxarifado, e.descricao\n"
                       "  from vardo_mat.endereco_almoxarifado e\n"
                       "  join vardo_mat.camara c on c.id_camara = e.id_camara\n"
                       " where e.busca = :busca and e.ativo = 1\n"
                       "   and e.codigo_almoxarifado = :almoxarifado\n"
                       "   and c.codigo_camara = :codigo_camara"),
        {{QStringLiteral("busca"), endereco},
         {QStringLiteral("almoxarifado"), almoxarifado},
         {QStringLiteral("codigo_camara"), item.value(QStringLiteral("codigo_camara"))}});
    // One message covers three causes: unknown code, inactive address, or an address outside this
    // warehouse and chamber.
    if (r.rowCount() == 0) {
        Dialogs::error(tr("Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: %1"
                          " configurado na linha de produção ou não está ativo! Verifique!")
                           .arg(almoxarifado.toString()));
        itemapoio::foca(DBEdit_Endereco);
        // Code, description and key are cleared together, so no key of an earlier address remains
        // behind a refused code.
        for (const char* campo : {"codigo_endereco", "descricao_endereco", "id_endereco_almoxarifado"})
            defineValor(item, QString::fromLatin1(campo), QVariant());
        return;
    }
    defineValor(item, QStringLiteral("descricao_endereco"), r.value(0, 1));
    defineValor(item, QStringLiteral("id_endereco_almoxarifado"), r.value(0, 0));
}

// The pallet group follows the flag only while the pallet label check box is itself enabled: a
// ticked but disabled box leaves the group disabled.
void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaPallet(bool flag)
{
    if (grpbxPallet)
        HabilitaControles(grpbxPallet, flag && DBchkEtiquetaPallet && DBchkEtiquetaPallet->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheItem::DBchkEtiquetaPalletClick()
{
    // Enabling comes first, because calculaQuantidadePallet does nothing while the unit choice is
    // disabled.
    habilitaPallet(DBchkEtiquetaPallet->isChecked());
    calculaQuantidadePallet(false);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::cxDBRdUnidadePalletClick()
{
    // A quantity in boxes means nothing in kilos, so changing the unit during an edit forces a
    // recalculation over the existing value.
    calculaQuantidadePallet(host.Q_ItemTabelaPCP()->isEditing());
}

// Proposes the pallet quantity from the product's registry. With 48 boxes per pallet and a gross
// weight of 20, unit 'C' gives 48 and unit 'K' gives 20 * 48 = 960; with any other unit the
// quantity stays as it is. It writes only while the item is in edit and the pallet label is
// ticked.
void TF_ProgramacaoOrdemProducaoDetalheItem::calculaQuantidadePallet(bool force)
{
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    const bool grupoHabilitado = cxDBRdUnidadePallet && cxDBRdUnidadePallet->isEnabled();
    if (!grupoHabilitado || !item.isEditing() || !(DBchkEtiquetaPallet && DBchkEtiquetaPallet->isChecked()))
        return;
    // Without force, a quantity already filled in is kept, so ticking the pallet box does not
    // overwrite it.
    if (numero(item.value(QStringLiteral("quantidade_produzida_pallet"))) != 0 && !force)
        return;
    const QString codigo = item.asString(QStringLiteral("codigo_produto"));
    // The product row is reused when it already holds the item's code; otherwise the query is
    // closed, given new parameters and reopened.
    if (!Q_Produto->active() || Q_Produto->isEmpty() || Q_Produto->asString(QStringLiteral("codigo_produto")) != codigo) {
        Q_Produto->close();
        Q_Produto->setParam(QStringLiteral("CODIGO_EMPRESA"), item.value(QStringLiteral("codigo_empresa")));
        Q_Produto->setParam(QStringLiteral("CODIGO_PRODUTO"), codigo);
        Q_Produto->open();
    }
    const double caixasPorPallet = numero(Q_Produto->value(QStringLiteral("quantidade_caixa_pallet")));
    const QString unidade = item.asString(QStringLiteral("unidade_produzida_pallet"));
    if (unidade == QLatin1String("K"))
        item.setValue(QStringLiteral("quantidade_produzida_pallet"),
                      numero(Q_Produto->value(QStringLiteral("peso_bruto"))) * caixasPorPallet);
    else if (unidade == QLatin1String("C"))
        item.setValue(QStringLiteral("quantidade_produzida_pallet"), caixasPorPallet);
}

// Ticking the box opens both tare fields for typing; unticking locks them.
void TF_ProgramacaoOrdemProducaoDetalheItem::chkModificarTaraClick()
{
    if (!chkModificarTara->isEnabled())
        return;
    const bool modifica = chkModificarTara->isChecked();
    for (widgets::DBEdit* e : {DBEdit11, DBEdit13})
        if (e)
            e->setReadOnly(!modifica);
    db::DataSet& item = *host.Q_ItemTabelaPCP();
    // Null removes both overrides from the item. Outside an edit only the read-only state changes
    // and the stored tares are left alone.
    if (!modifica && item.isEditing()) {
        item.setValue(QStringLiteral("tara_embalagem"), QVariant());
        item.setValue(QStringLiteral("tara_ordem_producao"), QVariant());
    }
}

// Opens or closes the two destination lists together with their controls. Processes are filtered
// by the item's destination line, while the list of lines takes the programming's own line as its
// parameter.
void TF_ProgramacaoOrdemProducaoDetalheItem::habilitaGeraConsumoAutomaticoOutraOP(bool status)
{
    // Closed in both cases: when enabling, so that it reopens with the current destination line;
    // when disabling, so that no list stays loaded.
    Q_ProcessoDestino->close();
    if (status) {
        Q_ProcessoDestino->setParam(QStringLiteral("id_linha_producao"),
                                    host.Q_ItemTabelaPCP()->value(QStringLiteral("id_linha_producao_destino")));
        Q_ProcessoDestino->open();
        Q_LinhaProducaoDestino->close();
        Q_LinhaProducaoDestino->setParam(QStringLiteral("id_linha_producao"),
                                         programacao().value(QStringLiteral("id_linha_producao")));
        Q_LinhaProducaoDestino->open();
    } else {
        Q_LinhaProducaoDestino->close();
    }
    for (QWidget* lista : {static_cast<QWidget*>(cmbLinhaProducaoDestino), static_cast<QWidget*>(cmbProcessoDestino)})
        if (lista) {
            lista->setEnabled(status);
            lista->setBackgroundRole(status ? QPalette::Base : QPalette::Button);
        }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::ckbGeraConsumoAutomaticoOutraOPClick()
{
    // Changes of the box while the form is not on screen, such as during loading, open no queries
    // here.
    if (isVisible())
        habilitaGeraConsumoAutomaticoOutraOP(ckbGeraConsumoAutomaticoOutraOP->isChecked());
}

// Reloads the processes for the destination line just chosen. With no line chosen, the process
// list stays as it was.
void TF_ProgramacaoOrdemProducaoDetalheItem::cmbLinhaProducaoDestinoCloseUp()
{
    const QVariant linha = host.Q_ItemTabelaPCP()->value(QStringLiteral("id_linha_producao_destino"));
    if (vazio(linha))
        return;
    Q_ProcessoDestino->close();
    Q_ProcessoDestino->setParam(QStringLiteral("id_linha_producao"), linha);
    Q_ProcessoDestino->open();
}
