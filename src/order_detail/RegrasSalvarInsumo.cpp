/*
 * Holds the checks an input row passes before it is stored, as small functions over a shared
 * context and a table that gives their order. The context ties the rules to the form's input
 * dataset and to the programming's main row. Rules that end in a plain refusal leave the row in
 * editing so it can be corrected, while those that call cancela discard it. The account and cost
 * object rules also write to the row, so they are more than tests.
 */
#include "order_detail/RegrasSalvarInsumo.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "session/DataModuleLibrary.h"

#include <array>

namespace verificacoes {

using Form = TF_ProgramacaoOrdemProducaoDetalhe;

// The insert state and the joint production flag are read once, here, and stay fixed for the whole
// run. They are initialised from the two dataset references, which must therefore stay declared
// ahead of them in the class.
SalvamentoInsumo::SalvamentoInsumo(Form& f)
    : form(f), insumo(*f.Q_Insumos), programacao(*f.MainTable),
      inserindo(insumo.state() == db::DataSet::State::Insert),
      conjunta(programacao.value(QStringLiteral("producao_conjunta")).toInt() == 1)
{
}

QVariant SalvamentoInsumo::v(const char* campo) const { return insumo.value(QString::fromLatin1(campo)); }
QString SalvamentoInsumo::s(const char* campo) const { return insumo.asString(QString::fromLatin1(campo)); }
void SalvamentoInsumo::define(const char* campo, const QVariant& valor) { insumo.setValue(QString::fromLatin1(campo), valor); }

void SalvamentoInsumo::cancela(const QString& aviso)
{
    Dialogs::warning(aviso);
    insumo.cancel();
    throw Abort{};
}

namespace {

QString t(const char* text) { return QString::fromUtf8(text); }

void produtoInformado(SalvamentoInsumo& c)
{
    // Joint production rows carry no product, so the rule does not apply to them; a code made only
    // of spaces counts as empty.
    if (!c.conjunta && c.s("codigo_produto").trimmed().isEmpty())
        Dialogs::refuse(Dialogs::Icon::Information, Form::tr("ATENÇÃO! É necessário informar um produto."));
}

void materialInformado(SalvamentoInsumo& c)
{
    // A null or non-numeric value converts to 0, so this one comparison also catches a material
    // that was not filled in.
    if (c.v("codigo_material").toDouble() <= 0)
        Dialogs::refuse(Dialogs::Icon::Information, Form::tr("ATENÇÃO! É necessário informar um material."));
}

void produtoDaProgramacao(SalvamentoInsumo& c)
{
    if (!c.conjunta
        && !c.form.verificaProdutoExisteFicha(c.s("sequencial_produto"), c.programacao.value(t("id_tabela_pcp")).toDouble()))
        Dialogs::refuse(Dialogs::Icon::Information,
                        Form::tr("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
}

void materialRepetido(SalvamentoInsumo& c)
{
    // Looked up only while inserting, since a row under edit is already stored with its own
    // material.
    if (c.inserindo
        && c.form.verificaMaterialExisteFicha(c.v("sequencial_produto").toDouble(),
                                              c.programacao.value(t("id_tabela_pcp")).toDouble(),
                                              c.v("codigo_material").toDouble()))
        Dialogs::refuse(Dialogs::Icon::Information, Form::tr("ATENÇÃO! Material já relacionado como insumo para o produto ")
                                                        + c.s("codigo_produto") + t("-") + c.s("produto"));
}

// The line's account of consumption, or the one the suite gives the material.
void contaContabil(SalvamentoInsumo& c)
{
    // The account set on the production line wins; the package function is asked only when that
    // one is null. Both need the material, which an earlier rule has already required.
    const db::Result r = Data_Base().exec(
        t("select coalesce(l.codigo_conta_contabil_consumo,"
          "                pkg_tabela_pcp.conta_contabil_insumo(:codigo_material, l.codigo_objeto_custo, l.codigo_empresa))"
          "  from vardo_pcp.linha_producao l where l.id_linha_producao = :id_linha_producao"),
        {{t("codigo_material"), c.v("codigo_material")}, {t("id_linha_producao"), c.programacao.value(t("id_linha_producao"))}});
    // An unknown line yields no row and is treated like a null or zero account.
    const QVariant conta = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    if (conta.isNull() || conta.toDouble() == 0)
        c.cancela(Form::tr("Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção."));
    c.define("codigo_conta_contabil", conta);
}

// A hand-made input of a material the programming has already weighed would be consumed twice.
void materialPesado(SalvamentoInsumo& c)
{
    // Applies only to rows of origin 'M' that are not marked to be discarded; the rest skip the
    // query.
    if (c.s("origem") != QLatin1String("M") || c.v("descartar").toInt() == 1)
        return;
    // Existence is enough, hence the limit of 1. Cancelled weighings do not count.
    const db::Result r = Data_Base().exec(
        t("select 1 from vardo_pcp.lote_entrada le"
          "  join vardo_ven.produto p on p.sequencial_produto = le.sequencial_produto"
          " where le.id_tabela_pcp = :id_tabela_pcp and coalesce(le.cancelado, 0) = 0"
          "   and p.codigo_material = :codigo_material limit 1"),
        {{t("id_tabela_pcp"), c.programacao.value(t("id_tabela_pcp"))}, {t("codigo_material"), c.v("codigo_material")}});
    if (r.rowCount() > 0)
        c.cancela(Form::tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"));
}

void objetoCusto(SalvamentoInsumo& c)
{
    // Zero stands for no cost object and is stored as null.
    if (c.v("codigo_objeto_custo").toDouble() == 0)
        c.define("codigo_objeto_custo", QVariant());
}

void almoxarifado(SalvamentoInsumo& c)
{
    const QString codigo = c.s("codigo_almoxarifado").trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        c.cancela(Form::tr("Almoxarifado de Insumos não preenchido na Linha Produção: ")
                  + c.programacao.asString(t("id_linha_producao")) + t(" - ") + c.programacao.asString(t("descricao_linha"))
                  + Form::tr(". Por favor Verifique!"));
}

// Rules run from top to bottom, so presence checks must stay above the lookups that use those
// values. The size is written out: a missing entry would leave a null function pointer at the end.
constexpr std::array<RegraSalvarInsumo, 8> kRegras{{
    {"produtoInformado", produtoInformado},
    {"materialInformado", materialInformado},
    {"produtoDaProgramacao", produtoDaProgramacao},
    {"materialRepetido", materialRepetido},
    {"contaContabil", contaContabil},
    {"materialPesado", materialPesado},
    {"objetoCusto", objetoCusto},
    {"almoxarifado", almoxarifado},
}};

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const RegraSalvarInsumo> regrasSalvarInsumo() { return kRegras; }

} // namespace verificacoes
