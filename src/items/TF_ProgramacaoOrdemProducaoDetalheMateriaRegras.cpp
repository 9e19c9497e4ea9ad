// Field rules of the raw material form: origin, reception, traced item,
// product, lot, single slaughter lot, slaughter line, process and leftover.
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/MateriaPrimaFormHost.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"
#include "widgets/DBText.h"
#include "widgets/FieldColour.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using itemapoio::campoDe;
using itemapoio::foca;
using itemapoio::numero;
using itemapoio::opContendo;
using itemapoio::opIniciado;
using itemapoio::pesquisa;
using itemapoio::reabre;
using itemapoio::semData;
using itemapoio::vazio;
using Icon = Dialogs::Icon;

namespace {

// Decodes literals as UTF-8. Accented texts in this file are compared with database values, such
// as CUSTO MÉDIO PONDERADO, so another decoding would make those comparisons fail without any
// error.
QString s(const char* text) { return QString::fromUtf8(text); }

// Values travel as named parameters and are not joined into the SQL text, so the queries below
// need no quoting or date formatting.
db::Result consulta(const QString& sql, const db::Params& params) { return Data_Base().exec(sql, params); }

// Enabled state and colour change together. The enabled state is also read back as data:
// DBEdit2Exit and b_pesquisarecepcaoClick decide by DBEdit6->isEnabled().
void habilita(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    widgets::setFieldColour(w, habilitado ? widgets::FieldColour::Window : widgets::FieldColour::Menu);
}

// Read-only is a separate property from enabled, but both helpers paint the same colour. When
// habilita and this function are called on one edit, the later call decides its colour.
void somenteLeitura(widgets::DBEdit* e, bool leitura)
{
    e->setReadOnly(leitura);
    widgets::setFieldColour(e, leitura ? widgets::FieldColour::Menu : widgets::FieldColour::Window);
}

// Fields copied from the traced item and wiped as a group by limpaRastreado. The plain sif field
// is not in the list, so a wipe leaves it as it was.
const char* const kRastreados[] = {"codigo_produto_rastreado", "descricao_produto_rastreado", "lote_rastreado",
                                   "data_producao_rastreado", "data_validade_rastreado", "sif_rastreado"};

} // namespace

// ---- origin -------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::resetaDataAbate()
{
    // Clears the date only on a record being inserted that has no id_lote_abate. A record being
    // edited, or one tied to a slaughter lot, keeps its date when the origin changes.
    if (materia().state() == db::DataSet::State::Insert && vazio(campo("id_lote_abate")))
        defineCampo("data_abate", QVariant());
}

// Applies the origin: shows its description, reads its cost valuation method and lets that method
// decide whether the reception edit is open. The picker b_procedenciaClick ends here too, so typed
// and picked codes follow the same rules.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit2Exit()
{
    // Runs before the empty test on purpose of order: a null id matches no row, so the description
    // becomes null in that case too, as it does for an unknown code.
    const db::Result r = consulta(s("select descricao from vardo_pcp.procedencia where id_procedencia = :id"),
                                  {{s("id"), campo("id_procedencia")}});
    defineCampo("descricao_procedencia", r.rowCount() ? r.value(0, 0) : QVariant());
    if (DBEdit2->text().trimmed().isEmpty()) {
        // With no origin there is no valuation method either, so the query is closed and cannot
        // keep showing the method of the previous origin.
        defineCampo("id_procedencia", QVariant());
        resetaDataAbate();
        Q_DescricaoValorizacaoCusto->close();
        return;
    }
    reabre(Q_DescricaoValorizacaoCusto, {{s("id_procedencia"), campo("id_procedencia")}});
    const QString metodo = campoDe(Q_DescricaoValorizacaoCusto, "descricao").toString();
    // The method is recognised by its description text, so renaming one of these rows in the
    // database changes how the form behaves. A text that matches neither group leaves the edits as
    // they were.
    if (metodo == s("NOTA FISCAL DE COMPRA") || metodo == s("CUSTO MÉDIO PONDERADO")) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        habilita(DBEdit6, true);
        foca(AdrockDBDateTimeEdit4);
    } else if (metodo == s("ABATE DO DIA ANTERIOR") || metodo == s("ABATE DO DIA SELECIONADO")
               || metodo == s("VALORIZAÇÃO MANUAL")) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        // A supplier name that came with a linked reception is kept; without a reception it is
        // cleared, because these methods do not take the supplier from a purchase.
        if (numero(campo("id_recepcao_produto")) == 0)
            defineCampo("nome_fornecedor", QVariant());
        resetaDataAbate();
        // The reception edit is closed for these methods unless the order demands a reception.
        // With obriga_ordem_recebimento_op = 1 it stays open even for VALORIZAÇÃO MANUAL.
        if (DBEdit6->isEnabled() && programacao().value(s("obriga_ordem_recebimento_op")).toInt() == 0)
            habilita(DBEdit6, false);
        foca(AdrockDBDateTimeEdit4);
    }
    // Runs after both branches so that the search button follows whatever state DBEdit6 ended in,
    // including when neither branch changed it.
    b_pesquisarecepcao->setEnabled(DBEdit6->isEnabled());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick()
{
    foca(DBEdit2);
    const QVariant escolha = pesquisa(
        s("SELECT id_procedencia \"Código\", descricao \"Descrição\" FROM vardo_pcp.procedencia"), {}, opIniciado, 1);
    if (escolha.isNull())
        return;
    defineCampo("id_procedencia", escolha);
    // The control is reset before the exit rule runs, because DBEdit2Exit tests the text of the
    // edit and not the field just written.
    DBEdit2->reset();
    DBEdit2Exit();
}

// ---- reception ----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::HabilitaRecepcao(bool travaCertificado)
{
    // Reception opens in two ways: both parameters equal to 1, or the order demanding it. The
    // certificate edit needs both parameters and no lock. With relaciona_recepcao_com_op = 1,
    // certificado_recepcao_etiqueta = 0 and obriga_ordem_recebimento_op = 1, DBEdit6 opens while
    // the certificate stays closed.
    db::DataSet* parametros = host.parametrosProducao();
    const bool ambos = itemapoio::valorDe(parametros, "relaciona_recepcao_com_op") == 1
                       && itemapoio::valorDe(parametros, "certificado_recepcao_etiqueta") == 1;
    const bool recepcao = ambos || programacao().value(s("obriga_ordem_recebimento_op")).toInt() == 1;
    habilita(DBEdit6, recepcao);
    b_pesquisarecepcao->setEnabled(recepcao);
    habilita(edtNumeroCertificado, !travaCertificado && ambos);
}

// The certificate is optional here because it can come from the reception as well as from the
// traced item. The caller says whether it must go together with the item's fields.
void TF_ProgramacaoOrdemProducaoDetalheMateria::limpaRastreado(bool limpaCertificado)
{
    for (const char* c : kRastreados)
        defineCampo(c, QVariant());
    if (limpaCertificado)
        defineCampo("numero_certificado", QVariant());
}

// Loads a reception and settles which edits it opens. Later blocks deliberately overrule earlier
// ones: the agency test comes first, then the certificate, then the traced test, and
// edtRastreamentoExit has the last word on the copied item fields.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit6Exit()
{
    // The id is set to null before edtRastreamentoExit is called, so that call takes its empty
    // path and wipes the copied fields. With the id still present it would look the item up again.
    auto semRastreio = [this] {
        habilita(edtRastreamento, false);
        btnRastreamento->setEnabled(false);
        if (!vazio(campo("id_recepcao_item_rastreado")))
            defineCampo("id_recepcao_item_rastreado", QVariant());
        edtRastreamentoExit();
    };
    // Without a reception, the supplier, the cattle owner and the certificate lose their source
    // and are cleared, labels return to their defaults, and the flag drops so that no certificate
    // counts as given by a reception.
    if (vazio(campo("id_recepcao_produto"))) {
        defineCampo("nome_fornecedor", QVariant());
        defineCampo("pecuarista_grid", QVariant());
        defineCampo("numero_certificado", QVariant());
        certificadoDaRecepcao_ = false;
        DBTextPecuarista->hide();
        if (!vProssuiProducao)
            habilita(edtSif, true);
        lblTipoCertificado->setText(tr("Número Certificado"));
        lblSif->setText(tr("SIF"));
        HabilitaRecepcao(false);
        habilita(edtRastreamento, false);
        btnRastreamento->setEnabled(false);
        grbProdutoRastreado->hide();
        return;
    }
    // The lateral join takes one supplier row, the lowest codigo_fornecedor, so an entity with
    // several supplier rows still gives one result row. A supplier with a sif but no agency is
    // reported as 'SIF'; with neither, the agency is null. The company filter makes another
    // company's reception look the same as a missing one.
    const db::Result r = consulta(
        s("select e.nome, ep.codigo_entidade codigo_pecuarista,"
          "       case when pe.id_pecuarista is not null then coalesce(ep.codigo_entidade::text, '') || ' - ' || coalesce(pe.nome, '') end pecuarista,"
          "       pe.nome pecuarista_grid, r.tipo_certificado,"
          "       case when f.sif is not null and f.orgao_sanitario is null then 'SIF' else f.orgao_sanitario end orgao_sanitario,"
          "       f.sif, r.certificado_sanitario, r.tipo_rastreabilidade,"
          "       exists (select 1 from vardo_pcp.recepcao_item_rastreado ri where ri.id_recepcao_produto = r.id_recepcao_produto) possui_rastreados"
          "  from vardo_ven.recepcao_produto r"
          "  left join vardo_ven.entidade e on e.id_entidade = r.id_entidade"
          "  left join vardo_pec.pecuarista pe on pe.id_pecuarista = r.id_pecuarista"
          "  left join vardo_ven.entidade ep on ep.id_entidade = pe.id_entidade"
          "  left join lateral (select fo.sif, fo.orgao_sanitario from vardo_mat.fornecedor fo"
          "                      where fo.id_entidade = r.id_entidade order by fo.codigo_fornecedor limit 1) f on true"
          " where r.id_recepcao_produto = :id and r.codigo_empresa = :codigo_empresa"),
        {{s("id"), campo("id_recepcao_produto")}, {s("codigo_empresa"), programacao().value(s("codigo_empresa"))}});
    if (r.rowCount() == 0) {
        Dialogs::message({tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"), Icon::Warning,
                          Dialogs::Ok, Dialogs::Ok, tr("Atenção")});
        defineCampo("nome_fornecedor", QVariant());
        defineCampo("pecuarista_grid", QVariant());
        DBTextPecuarista->hide();
        return;
    }
    auto valor = [&r](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    // Dropped before anything else is decided. Only the certificate branch further down raises it
    // again, so a flag left by the previous reception cannot protect an old certificate.
    certificadoDaRecepcao_ = false;
    defineCampo("nome_fornecedor", valor("nome"));
    defineCampo("pecuarista", valor("pecuarista"));
    defineCampo("pecuarista_grid", valor("pecuarista_grid"));
    // A value already in the record wins over the supplier's. Loading a traced item behaves
    // differently: edtRastreamentoExit overwrites sif without this test.
    if (vazio(campo("sif")))
        defineCampo("sif", valor("sif"));
    const QString orgao = valor("orgao_sanitario").toString();
    // Both conditions are needed: a reception of type P with no row in recepcao_item_rastreado has
    // nothing to choose from and is handled as untraced.
    const bool rastreada = valor("tipo_rastreabilidade").toString() == QLatin1String("P") && valor("possui_rastreados").toBool();
    if (orgao.isEmpty() && !rastreada) {
        lblSif->setText(tr("SIF"));
        if (!vProssuiProducao)
            habilita(edtSif, true);
        // The flag is still false here, so this call also clears numero_certificado. That is why
        // the reception's certificate is written afterwards; moving this block below the
        // certificate block would still depend on the flag being set first.
        semRastreio();
    } else {
        lblSif->setText(orgao);
        // The supplier's agency is known or the reception is traced, so sif is not left open for
        // typing. The tracing controls enabled next are closed again below if the reception turns
        // out untraced.
        habilita(edtSif, false);
        habilita(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
    }
    const QString tipoCertificado = valor("tipo_certificado").toString();
    // Receptions of type P are left out because their certificate belongs to the traced item,
    // which edtRastreamentoExit reads. They take the else branch even when they have no items.
    if (!tipoCertificado.isEmpty() && valor("tipo_rastreabilidade").toString() != QLatin1String("P")) {
        lblTipoCertificado->setText(tipoCertificado);
        defineCampo("numero_certificado", valor("certificado_sanitario"));
        // Must be set before the calls to semRastreio and edtRastreamentoExit below. They pass the
        // negated flag to limpaRastreado, so with true the certificate just written survives the
        // wipe, and with false it is cleared.
        certificadoDaRecepcao_ = true;
        HabilitaRecepcao(true);
    } else {
        lblTipoCertificado->setText(tr("Número Certificado"));
        HabilitaRecepcao(false);
    }
    DBTextPecuarista->setVisible(!valor("codigo_pecuarista").toString().isEmpty());
    grbProdutoRastreado->setVisible(rastreada);
    // Final decision on tracing. An untraced reception loses its traced item, and vProssuiProducao
    // keeps edtSif closed whatever was chosen above. A traced one makes sif and certificate
    // read-only, since both are filled from the item.
    if (!rastreada) {
        somenteLeitura(edtSif, false);
        somenteLeitura(edtNumeroCertificado, false);
        if (vProssuiProducao)
            habilita(edtSif, false);
        semRastreio();
    } else {
        somenteLeitura(edtSif, true);
        somenteLeitura(edtNumeroCertificado, true);
        habilita(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
    }
    // For a traced reception this reloads the item already in the record, or wipes its fields if
    // there is none. An item without a product is refused there, so the product has to be filled
    // in first.
    edtRastreamentoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick()
{
    // The click is dropped without a message when the rules above have closed the reception edit,
    // even if the handler is reached some other way.
    if (!DBEdit6->isEnabled())
        throw Abort{};
    // Uses the same company filter as DBEdit6Exit, so a reception picked here is also found by the
    // lookup that follows. Newest receptions come first.
    const QVariant escolha = pesquisa(
        s("SELECT * FROM (SELECT r.id_recepcao_produto \"Recepção Produto\", r.id_entidade \"Fornecedor\", e.nome \"Razão Social\",\n"
          "       r.data_recepcao \"Data Recepção\", r.numero_nota_entrada \"Nota Entrada\", ep.codigo_entidade \"Código Pecuarista\",\n"
          "       pe.nome \"Pecuarista\",\n"
          "       (case when f.sif is not null and f.orgao_sanitario is null then 'SIF' else f.orgao_sanitario end)\n"
          "         || ' - ' || coalesce(f.sif::text, '') \"Orgão Sanitário\",\n"
          "       case when r.tipo_certificado is not null then r.tipo_certificado || ' - ' || coalesce(r.certificado_sanitario, '')\n"
          "            else r.certificado_sanitario end \"Certificado\"\n"
          "  FROM vardo_ven.recepcao_produto r\n"
          "  LEFT JOIN vardo_ven.entidade e ON e.id_entidade = r.id_entidade\n"
          "  LEFT JOIN vardo_pec.pecuarista pe ON pe.id_pecuarista = r.id_pecuarista\n"
          "  LEFT JOIN vardo_ven.entidade ep ON ep.id_entidade = pe.id_entidade\n"
          "  LEFT JOIN LATERAL (SELECT fo.sif, fo.orgao_sanitario FROM vardo_mat.fornecedor fo\n"
          "                      WHERE fo.id_entidade = r.id_entidade ORDER BY fo.codigo_fornecedor LIMIT 1) f ON true\n"
          " WHERE r.codigo_empresa = :codigo_empresa\n"
          " ORDER BY r.id_recepcao_produto DESC) x"),
        {{s("codigo_empresa"), programacao().value(s("codigo_empresa"))}}, opContendo, 3);
    if (escolha.isNull())
        return;
    defineCampo("id_recepcao_produto", escolha);
    DBEdit6->reset();
    DBEdit6Exit();
}

// ---- traced item --------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtRastreamentoExit()
{
    // Covers null, zero and negative ids. It comes before the product check, so removing the
    // traced item works even when no product has been entered.
    if (numero(campo("id_recepcao_item_rastreado")) <= 0) {
        // The certificate goes with the traced item only when the item gave it.
        limpaRastreado(!certificadoDaRecepcao_);
        return;
    }
    // The lookup below matches item and product together, so without a product it could find
    // nothing and would report a misleading error.
    if (vazio(campo("codigo_produto")))
        Dialogs::refuse(Icon::Warning, tr("Atenção! Informe o produto."));
    // The item's own document comes first, and the reception's certificate is the fallback when
    // the item has none. The left join keeps the item even if its reception row is not found.
    const db::Result r = consulta(
        s("select ri.sif, coalesce(ri.documento, rp.certificado_sanitario) documento, ri.data_producao, ri.data_validade,"
          "       ri.lote, p.codigo_produto, p.descricao"
          "  from vardo_pcp.recepcao_item_rastreado ri"
          "  join vardo_ven.produto p on p.sequencial_produto = ri.sequencial_produto"
          "  left join vardo_ven.recepcao_produto rp on rp.id_recepcao_produto = ri.id_recepcao_produto"
          " where ri.id_recepcao_item_rastreado = :id and p.codigo_produto = :codigo_produto"),
        {{s("id"), campo("id_recepcao_item_rastreado")}, {s("codigo_produto"), campo("codigo_produto")}});
    // An item that does not belong to the product fails as a whole: the copied fields and the
    // certificate are wiped, even if the certificate came from the reception, and the flag is
    // dropped to match.
    if (r.rowCount() == 0) {
        limpaRastreado(true);
        certificadoDaRecepcao_ = false;
        Dialogs::error(tr("ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique."));
        return;
    }
    auto valor = [&r](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    defineCampo("sif", valor("sif"));
    defineCampo("numero_certificado", valor("documento"));
    // The certificate now comes from the item, so it must go when the item goes. Leaving the flag
    // true would keep this document in the record after the traced item is cleared.
    certificadoDaRecepcao_ = false;
    defineCampo("codigo_produto_rastreado", valor("codigo_produto"));
    defineCampo("descricao_produto_rastreado", valor("descricao"));
    defineCampo("lote_rastreado", valor("lote"));
    defineCampo("data_producao_rastreado", valor("data_producao"));
    defineCampo("data_validade_rastreado", valor("data_validade"));
    defineCampo("sif_rastreado", valor("sif"));
}

// Balance is weight received minus weight used. Rows with id_item_recepcao_produto add; rows
// without it but with id_tabela_pcp subtract, unless they carry id_item_lote_devolucao. With 500
// received, 120 used and a further 30 on a row with id_item_lote_devolucao, the result is 380. An
// item marked ignorar_recepcao, or one with no entries, gives 0.
double TF_ProgramacaoOrdemProducaoDetalheMateria::SaldoRastreamento(double idRecepcaoItemRastreado)
{
    const db::Result r = consulta(
        s("select coalesce(sum(case when e.id_item_recepcao_produto is not null then e.peso else 0 end), 0)"
          "     - coalesce(sum(case when e.id_item_recepcao_produto is null and e.id_tabela_pcp is not null"
          "                          and e.id_item_lote_devolucao is null then e.peso else 0 end), 0)"
          "  from vardo_pcp.lote_entrada e"
          "  join vardo_pcp.recepcao_item_rastreado ri on ri.id_recepcao_item_rastreado = e.id_rastreio_origem"
          " where e.id_rastreio_origem = :id and coalesce(ri.ignorar_recepcao, 0) <> 1"),
        {{s("id"), static_cast<qlonglong>(idRecepcaoItemRastreado)}});
    return r.rowCount() ? numero(r.value(0, 0)) : 0;
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick()
{
    // Checked before the search because the list is restricted to the product, and
    // edtRastreamentoExit would refuse the chosen item without one.
    if (vazio(campo("codigo_produto")))
        Dialogs::refuse(Icon::Warning, tr("Atenção! Informe o produto!"));
    // Same balance formula as SaldoRastreamento, written as a subquery on the outer row. It is
    // inserted twice, once as the shown column and once as the filter for items with weight left.
    // A change to the balance rule has to be made in both methods.
    const QString saldo = s("(select coalesce(sum(case when e.id_item_recepcao_produto is not null then e.peso else 0 end), 0)"
                            " - coalesce(sum(case when e.id_item_recepcao_produto is null and e.id_tabela_pcp is not null"
                            " and e.id_item_lote_devolucao is null then e.peso else 0 end), 0)"
                            " from vardo_pcp.lote_entrada e where e.id_rastreio_origem = ri.id_recepcao_item_rastreado)");
    // Lists items of the recorded reception and product that are not ignored and still have a
    // balance above zero. The balance is text with two decimals and no padding, so 0.5 is shown as
    // .50.
    const QVariant escolha = pesquisa(
        s("SELECT * FROM (SELECT ri.id_recepcao_item_rastreado \"ID Rastreamento\", p.codigo_produto \"Produto\",\n"
          "       substr(p.descricao, 1, 40) \"Descrição\", ri.sif \"SIF\", coalesce(ri.tipo, rp.tipo_certificado) \"Tipo Doc\",\n"
          "       coalesce(ri.documento, rp.certificado_sanitario) \"Documento\", ri.data_producao \"Data Produção\",\n"
          "       ri.data_validade \"Data Validade\", ri.lote \"Lote\", to_char(")
            + saldo + s(", 'FM999999999999.00') \"Saldo\"\n"
          "  FROM vardo_pcp.recepcao_item_rastreado ri\n"
          "  JOIN vardo_ven.produto p ON p.sequencial_produto = ri.sequencial_produto\n"
          "  JOIN vardo_ven.recepcao_produto rp ON rp.id_recepcao_produto = ri.id_recepcao_produto\n"
          " WHERE ri.id_recepcao_produto = :id_recepcao_produto AND p.codigo_produto = :codigo_produto\n"
          "   AND coalesce(ri.ignorar_recepcao, 0) <> 1 AND ")
            + saldo + s(" > 0) x"),
        {{s("id_recepcao_produto"), campo("id_recepcao_produto")}, {s("codigo_produto"), campo("codigo_produto")}},
        opContendo, 2);
    if (escolha.isNull())
        return;
    defineCampo("id_recepcao_item_rastreado", escolha);
    edtRastreamento->reset();
    edtRastreamentoExit();
}

// ---- product ------------------------------------------------------------------------------------

QString TF_ProgramacaoOrdemProducaoDetalheMateria::sqlPesquisaProduto(db::Params& valores, const QString& codigo) const
{
    // One query serves both search and validation: an empty code lists the candidates, a given
    // code narrows the same list to one product. edtProdutoExit therefore accepts by the same
    // rules that btnProdutoClick lists. The parameters used are added to valores, which must go to
    // the database with the returned text.
    const QString filtro = codigo.isEmpty() ? QString() : s(" AND p.codigo_produto = :codigo_produto");
    if (!codigo.isEmpty())
        valores.set(s("codigo_produto"), codigo);
    // Column order is a contract: edtProdutoExit reads positions 1, 2 and 3 as description, unit
    // code and unit description. Both halves of the union share this list so that their columns
    // line up.
    const QString colunas = s("p.codigo_produto \"Código\", p.descricao \"Descrição\", p.codigo_unidade_medida, "
                              "um.descricao descricao_unidade_medida");
    const QString unidade = s(" LEFT JOIN vardo_mat.unidade_medida um ON um.codigo_unidade_medida = p.codigo_unidade_medida");
    const db::Result tipo = consulta(s("select tipo_processo from vardo_pcp.linha_producao where id_linha_producao = :id"),
                                     {{s("id"), programacao().value(s("id_linha_producao"))}});
    // On a line of type T a product only needs a material; the family and configuration rules
    // below do not apply.
    if (tipo.rowCount() && tipo.value(0, 0).toString() == QLatin1String("T"))
        return s("SELECT ") + colunas + s(" FROM vardo_ven.produto p JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material")
               + unidade + s(" WHERE true") + filtro + s(" ORDER BY 1");
    // The list is a union of two sources: materials registered as raw material of a family, and
    // products whose material is type P with one of the listed origins. An order without a family
    // code takes the raw materials of all families. The code filter is repeated in each half
    // because a WHERE does not reach across UNION.
    const QString familia = programacao().asString(s("codigo_familia"));
    QString sql = s("SELECT * FROM (SELECT ") + colunas
                  + s(" FROM vardo_pcp.familia_materia_prima fm"
                      " JOIN vardo_pcp.familia f ON f.id_familia = fm.id_familia"
                      " JOIN vardo_mat.material m ON m.codigo_material = fm.codigo_material"
                      " JOIN vardo_ven.produto p ON p.codigo_material = m.codigo_material")
                  + unidade + s(" WHERE true") + filtro;
    if (!familia.isEmpty()) {
        sql += s(" AND f.codigo_familia = :codigo_familia");
        valores.set(s("codigo_familia"), programacao().value(s("codigo_familia")));
    }
    sql += s(" UNION SELECT ") + colunas
           + s(" FROM vardo_ven.produto p JOIN vardo_mat.material m ON m.codigo_material = p.codigo_material"
               " JOIN vardo_ven.linha l ON l.sequencial_linha = p.sequencial_linha")
           + unidade + s(" WHERE m.tipo_material = 'P' AND l.origem IN ('P', 'M', 'E', 'I')") + filtro;
    // Being appended after the UNION, this condition restricts the second half alone; family raw
    // materials pass regardless. The product's group must have a family, and if the order has one
    // they must agree. For an order of family 3, a product in a group of family 5 is listed only
    // with pertence_varias_familias = 1.
    if (BuscaConfig(s("UTILIZA_RENDIMENTO")).toInt() == 1) {
        sql += s(" AND EXISTS (SELECT 1 FROM vardo_pcp.grupo g WHERE g.id_grupo = p.id_grupo AND g.id_familia IS NOT NULL");
        if (!vazio(programacao().value(s("id_familia")))) {
            sql += s(" AND (g.id_familia = :id_familia OR coalesce(p.pertence_varias_familias, 0) = 1)");
            valores.set(s("id_familia"), programacao().value(s("id_familia")));
        }
        sql += s(")");
    }
    // Closes the derived table opened in the first half, so the sort by code covers the merged
    // rows. UNION has already removed identical rows present in both halves.
    return sql + s(") x ORDER BY 1");
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProdutoExit()
{
    if (edtProduto->text().trimmed().isEmpty()) {
        defineCampo("descricao_produto", QVariant());
        return;
    }
    db::Params valores;
    const QString sql = sqlPesquisaProduto(valores, campo("codigo_produto").toString());
    const db::Result r = consulta(sql, valores);
    if (r.rowCount() == 0) {
        // The line type is read again just to choose the message, since a T line has no family
        // rule that could have rejected the product.
        const db::Result tipo = consulta(s("select tipo_processo from vardo_pcp.linha_producao where id_linha_producao = :id"),
                                         {{s("id"), programacao().value(s("id_linha_producao"))}});
        const bool terceiros = tipo.rowCount() && tipo.value(0, 0).toString() == QLatin1String("T");
        // Code, description and unit go together, so no description or unit of a rejected product
        // stays behind. The code below reads row 0 and relies on recusa not returning.
        for (const char* c : {"codigo_produto", "descricao_produto", "codigo_unidade_medida", "descricao_unidade_medida"})
            defineCampo(c, QVariant());
        edtProduto->reset();
        itemapoio::recusa(Icon::Error,
                          terceiros ? tr("Produto inválido ou não cadastrado! Verifique.")
                                    : tr("Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do "
                                         "Rendimento(Matéria-Prima)."),
                          edtProduto);
    }
    defineCampo("descricao_produto", r.value(0, 1));
    const db::Result chave = consulta(s("select sequencial_produto from vardo_ven.produto where codigo_produto = :c"),
                                      {{s("c"), campo("codigo_produto")}});
    const QVariant sequencial = chave.rowCount() ? chave.value(0, 0) : QVariant();
    // The unit is taken from the product on insert, or on edit when the product key differs from
    // the stored one. If the old key is 120 and the product still resolves to 120, leaving the
    // edit keeps the unit saved in the record.
    const bool mudou = materia().oldValue(s("sequencial_produto")).toLongLong() != sequencial.toLongLong();
    if (materia().state() == db::DataSet::State::Insert || (materia().state() == db::DataSet::State::Edit && mudou)) {
        defineCampo("codigo_unidade_medida", r.value(0, 2));
        defineCampo("descricao_unidade_medida", r.value(0, 3));
    }
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick()
{
    foca(edtProduto);
    db::Params valores;
    const QVariant escolha = pesquisa(sqlPesquisaProduto(valores, {}), valores, opContendo, 2);
    if (escolha.isNull())
        return;
    defineCampo("codigo_produto", escolha);
    edtProduto->reset();
    // Going through the exit rule gives a picked product the same validation, description and unit
    // as a typed one.
    edtProdutoExit();
}

// ---- production lot -----------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLoteExit()
{
    // The parameter id is cleared with the number, so the record cannot keep pointing at the
    // parameters of a lot that was removed.
    if (vazio(campo("numero_lote_producao"))) {
        defineCampo("descricao_lote", QVariant());
        defineCampo("id_parametro_lote", QVariant());
        return;
    }
    db::DataSet* lote = host.Q_Lote();
    // A lot is valid for a combination of number, company, operation and leftover flag. The same
    // number registered for another operation is not accepted here.
    reabre(lote, {{s("numero_lote"), campo("numero_lote_producao")},
                  {s("codigo_empresa"), programacao().value(s("codigo_empresa"))},
                  {s("operacao"), tipoLote()},
                  {s("sobra"), vSobra ? 1 : 0}});
    if (lote->isEmpty()) {
        // Unlike an empty number, an unknown one is not let through: the fields are cleared, focus
        // returns to the edit and Abort stops whatever was running this rule.
        Dialogs::warning(tr("Lote não Cadastrado!"));
        for (const char* c : {"descricao_lote", "id_parametro_lote", "numero_lote_producao"})
            defineCampo(c, QVariant());
        edtLote->reset();
        foca(edtLote);
        throw Abort{};
    }
    defineCampo("descricao_lote", lote->value(s("descricao")));
    defineCampo("id_parametro_lote", lote->value(s("id_parametro_lote")));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick()
{
    foca(edtLote);
    // Filters by the same company and operation as edtLoteExit. The leftover condition is added
    // only when vSobra is set; otherwise lots of both kinds are listed.
    const QVariant escolha = pesquisa(
        s("SELECT numero_lote \"Número do Lote\", descricao \"Descrição\", origem \"Origem\", operacao \"Operação\"\n"
          "  FROM vardo_pcp.parametro_lote\n"
          " WHERE codigo_empresa = :codigo_empresa AND operacao = :operacao")
            + (vSobra ? s(" AND coalesce(sobra_producao, 0) = 1") : QString()),
        {{s("codigo_empresa"), programacao().value(s("codigo_empresa"))}, {s("operacao"), tipoLote()}}, opContendo, 2);
    if (escolha.isNull())
        return;
    defineCampo("numero_lote_producao", escolha);
    edtLote->reset();
    edtLoteExit();
}

// ---- single slaughter lot and slaughter line ----------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick()
{
    // Date and slaughter line come first because the lot number is resolved within them, here and
    // in DBEditLoteAbateExit.
    if (semData(campo("data_abate")))
        Dialogs::refuse(Icon::Warning, tr("Atenção, informe a data do Abate!"));
    if (vazio(campo("id_linha_producao_abate")))
        Dialogs::refuse(Icon::Warning, tr("Atenção, informe a Linha Produção Abate!"));
    // The date is compared without its time, so a lot recorded at any hour of the day is found.
    // The supplier code is padded to ten digits: 123 appears as 0000000123, and a missing supplier
    // as ten zeros.
    const QVariant escolha = pesquisa(
        s("SELECT * FROM (SELECT la.numero_lote \"Nr Lote\",\n"
          "       lpad(coalesce(e.codigo_entidade::text, ''), 10, '0') || '-' || coalesce(e.nome, '') \"Fornecedor\",\n"
          "       case when da.id_destino_abate is null then '' else da.sigla || '-' || da.descricao end \"Procedência\"\n"
          "  FROM vardo_pec.lote_abate la\n"
          "  JOIN vardo_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
          "  LEFT JOIN vardo_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario\n"
          "  LEFT JOIN vardo_pec.destino_abate da ON da.id_destino_abate = la.id_destino_abate\n"
          " WHERE la.data::date = CAST(:data_abate AS date) AND o.id_linha_producao = :id_linha\n"
          " ORDER BY la.data DESC) x"),
        {{s("data_abate"), campo("data_abate")}, {s("id_linha"), campo("id_linha_producao_abate")}}, opIniciado, 1);
    if (escolha.isNull())
        return;
    defineCampo("numero_lote", escolha);
    DBEditLoteAbate->reset();
    DBEditLoteAbateExit();
}

// Checks the same two conditions as the picker but merely warns and returns, leaving the number
// and the present description untouched.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLoteAbateExit()
{
    if (vazio(campo("numero_lote"))) {
        // An empty string is stored here and for a lot that is not found, not null as in the other
        // description fields. Code testing this field has to allow for that.
        defineCampo("descricao_lote_abate", QString());
        return;
    }
    if (semData(campo("data_abate"))) {
        Dialogs::warning(tr("Atenção, informe a data do Abate!"));
        return;
    }
    if (vazio(campo("id_linha_producao_abate"))) {
        Dialogs::warning(tr("Atenção, informe a Linha Produção Abate!"));
        return;
    }
    // Number, day and line together identify the lot. If several rows share them, the latest time
    // of that day supplies the description.
    const db::Result r = consulta(
        s("select ' Fornecedor: ' || coalesce(e.codigo_entidade::text, '') || '-' || coalesce(e.nome, '')"
          "       || case when da.id_destino_abate is not null then 'Procedência: ' || coalesce(da.sigla, '') else '' end"
          "  from vardo_pec.lote_abate la"
          "  join vardo_pec.ordem_compra_gado o on o.id_ordem_compra_gado = la.id_ordem_compra_gado"
          "  left join vardo_ven.entidade e on e.id_entidade = o.id_entidade_proprietario"
          "  left join vardo_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate"
          " where la.data::date = cast(:data_abate as date) and la.numero_lote = :numero_lote and o.id_linha_producao = :id_linha"
          " order by la.data desc limit 1"),
        {{s("data_abate"), campo("data_abate")}, {s("numero_lote"), campo("numero_lote")},
         {s("id_linha"), campo("id_linha_producao_abate")}});
    defineCampo("descricao_lote_abate", r.rowCount() ? r.value(0, 0) : QVariant(QString()));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLinhaProducaoAbateExit()
{
    if (vazio(campo("id_linha_producao_abate"))) {
        defineCampo("descricao_linha_producao_abate", QVariant());
        return;
    }
    // Limited to lines of type M, the same condition as the picker b_linhaProducaoAbateClick uses,
    // so a line of another type does not supply a description.
    const db::Result r = consulta(
        s("select descricao from vardo_pcp.linha_producao where id_linha_producao = :id and tipo_processo = 'M'"),
        {{s("id"), campo("id_linha_producao_abate")}});
    if (r.rowCount())
        defineCampo("descricao_linha_producao_abate", r.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick()
{
    const QVariant escolha = pesquisa(
        s("SELECT id_linha_producao \"Código\", descricao \"Descrição\" FROM vardo_pcp.linha_producao\n"
          " WHERE tipo_processo = 'M' ORDER BY id_linha_producao"),
        {}, opContendo, 2);
    if (escolha.isNull())
        return;
    defineCampo("id_linha_producao_abate", escolha);
    DBEditLinhaProducaoAbate->reset();
    DBEditLinhaProducaoAbateExit();
}

// ---- process ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick()
{
    if (!btnProcesso->isEnabled())
        return;
    foca(edtProcesso);
    // Offers the processes attached to the order's production line, matching the test in
    // edtProcessoExit.
    const QVariant escolha = pesquisa(
        s("SELECT p.id_processo \"Código\", p.descricao \"Descrição\", lp.agrupar \"Grupo\"\n"
          "  FROM vardo_pcp.processo p\n"
          "  JOIN vardo_pcp.linha_producao_processo lp ON lp.id_processo = p.id_processo\n"
          " WHERE lp.id_linha_producao = :id_linha_producao"),
        {{s("id_linha_producao"), programacao().value(s("id_linha_producao"))}}, opIniciado, 1);
    if (escolha.isNull())
        return;
    defineCampo("id_processo", escolha);
    edtProcesso->reset();
    edtProcessoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProcessoExit()
{
    if (edtProcesso->text().trimmed().isEmpty()) {
        defineCampo("descricao_processo_nome", QVariant());
        return;
    }
    // Joining through linha_producao_processo means that a process which exists but is not
    // attached to the order's line counts as not found.
    const db::Result r = consulta(
        s("select p.descricao from vardo_pcp.processo p"
          "  join vardo_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo"
          " where lp.id_linha_producao = :id_linha_producao and p.id_processo = :id_processo"),
        {{s("id_linha_producao"), programacao().value(s("id_linha_producao"))}, {s("id_processo"), campo("id_processo")}});
    if (r.rowCount()) {
        defineCampo("descricao_processo_nome", r.value(0, 0));
        return;
    }
    // This is a warning without Abort, unlike the unknown lot in edtLoteExit: the description is
    // cleared and id_processo keeps the entered code.
    Dialogs::warning(tr("ATENÇÃO! Processo não localizado. Por favor verifique."));
    defineCampo("descricao_processo_nome", QVariant());
}

// ---- leftover -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::cbxSobraClick()
{
    // Has no effect while the record is not being edited or when the order's origin is T, so in
    // those cases the click changes neither ignora_pesagem_conferencia nor the state of its check
    // box.
    if (!editando() || programacao().asString(s("origem")) == QLatin1String("T"))
        return;
    if (numero(campo("sobra")) == 1) {
        // A leftover forces ignora_pesagem_conferencia to 1 and locks the box so it cannot be
        // unticked. Unticking the leftover just unlocks it: the 1 stays until the user changes it.
        defineCampo("ignora_pesagem_conferencia", 1);
        cbxIgnorar->setEnabled(false);
    } else {
        cbxIgnorar->setEnabled(true);
    }
}
