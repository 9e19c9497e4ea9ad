/*
 * Checks one raw material row before it is stored and completes some of its columns. The table at
 * the end fixes the order of the rules, and each rule gets the same SalvamentoMateria, which
 * refers to the form, the row and the programming. The row itself is the channel between rules: a
 * column one rule writes with define is what a later rule reads. A refusal goes through recusa,
 * which raises, so the rules after it do not run. The closing rule writes to the database and
 * therefore depends on all the checks before it.
 */
#include "items/RegrasSalvarMateriaPrima.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "items/ItemConfiguracoesApoio.h"
#include "items/MateriaPrimaFormHost.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "screens_api/SchedulingContext.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBDateEdit.h"
#include "widgets/DBEdit.h"

#include <QDate>
#include <array>

using itemapoio::campoDe;
using itemapoio::numero;
using itemapoio::recusa;
using itemapoio::semData;
using itemapoio::vazio;
using Icon = Dialogs::Icon;

namespace verificacoes {

// The dataset's state is sampled once here, so the two flags stay fixed while the rules write to
// the row. In a state other than Insert or Edit both are false, and the tests that depend on a new
// or changed row then do not apply.
SalvamentoMateria::SalvamentoMateria(TF_ProgramacaoOrdemProducaoDetalheMateria& f)
    : form(f), materia(f.materia()), programacao(f.programacao()),
      inserindo(materia.state() == db::DataSet::State::Insert), editando(materia.state() == db::DataSet::State::Edit)
{
}

// Reads the row at the moment of the call, so a column completed by an earlier rule is seen with
// its new value.
QVariant SalvamentoMateria::v(const char* campo) const { return materia.value(QString::fromLatin1(campo)); }
double SalvamentoMateria::n(const char* campo) const { return numero(v(campo)); }
QString SalvamentoMateria::s(const char* campo) const { return materia.asString(QString::fromLatin1(campo)); }
void SalvamentoMateria::define(const char* campo, const QVariant& valor) { materia.setValue(QString::fromLatin1(campo), valor); }
// A new row reports false for every column. Rules that must also cover new rows therefore test
// inserindo next to this.
bool SalvamentoMateria::alterou(const char* campo) const
{
    return editando && materia.fieldModified(QString::fromLatin1(campo));
}
double SalvamentoMateria::parametro(const char* campo) const
{
    return itemapoio::valorDe(form.host.parametrosProducao(), campo);
}
double SalvamentoMateria::linha(const char* campo) const { return itemapoio::valorDe(form.host.Q_Linha(), campo); }

namespace {

// The literals hold accented text, both in titles and in values compared with the database, so
// they are decoded as UTF-8. The column names go through Latin-1 instead and must stay plain
// ASCII.
QString t(const char* text) { return QString::fromUtf8(text); }

db::Result consulta(const QString& sql, const db::Params& params) { return Data_Base().exec(sql, params); }

QVariant programa(const SalvamentoMateria& c, const char* campo) { return c.programacao.value(QString::fromLatin1(campo)); }

const QString advertencia = t(".:: Advertência ::.");
// Differs from advertencia only by a second space before the closing signs; dataAbateExigida shows
// this one.
const QString advertencia2 = t(".:: Advertência  ::.");
const QString informacao = t(".:: Informação ::.");

// A weighed row keeps its slaughter date.
void dataAbatePesada(SalvamentoMateria& c)
{
    // The change test comes first, so the host is asked about weighings only for an existing row
    // whose date was touched. A new row passes.
    if (c.alterou("data_abate") && c.form.host.existePesagemDesossa(c.v("id_ordem_producao").toLongLong()))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe "
                                       "pesagem da Desossa!"));
}

// A row with slaughter lots in its list keeps its slaughter date.
void dataAbateComLotes(SalvamentoMateria& c)
{
    // As with the weighing rule, a new row passes, because alterou is false on insertion.
    if (c.alterou("data_abate") && c.form.host.PossuiLoteOrdemProducao(c.n("id_ordem_producao")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Não é permitido alterar a Data de Abate, existem lotes de abate informados!"));
}

// Once the current item has production, the row's slaughter date is the items' one date.
void dataAbateDosItens(SalvamentoMateria& c)
{
    // Two ways out: the row has no date to compare, or the current item has produced nothing yet.
    // With a quantity_produzida of 0 the row's date is still free.
    if (semData(c.v("data_abate")) || numero(campoDe(c.form.host.Q_ItemTabelaPCP(), "quantidade_produzida")) <= 0)
        return;
    db::DataSet* q = c.form.Q_DataAbateItem;
    itemapoio::reabre(q, {{t("id_tabela_pcp"), programa(c, "id_tabela_pcp")}});
    // Closes the query on every way out. The refusals below leave by an exception, which would
    // skip a plain close at the end of the function.
    struct Fecha {
        db::DataSet* q;
        ~Fecha() { q->close(); }
    } fecha{q};
    // Without a result there is no date to hold the row to, so it passes.
    if (q->isEmpty())
        return;
    // Tested before the comparison, because with two or more dates no single one stands for the
    // items. A count of 2 refuses the row whatever its own date is.
    if (q->value(t("quantidade_datas_diferentes")).toInt() > 1)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Existem itens à produzir com \"data de abate\" diferentes.\rAcerte os itens para "
                                     "deixar com uma data de abate única!"),
               advertencia);
    // Both sides are compared as dates, so the time of day is dropped: 00:00 and 14:30 of one day
    // count as equal.
    const QDate dosItens = q->value(t("data_abate")).toDate();
    if (c.v("data_abate").toDate() != dosItens)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("A \"data de abate\" informada é diferente da cadastrada nos itens à serem "
                                     "produzidos.\rTodos os itens possuem data de abate \"%1\"!")
                                .arg(dosItens.toString(t("dd/MM/yyyy"))),
               advertencia);
}

// Rewritten on each save so that the short column follows the long one. A text of 300 characters
// keeps its first 250; one of 80 is copied whole.
void observacaoReduzida(SalvamentoMateria& c) { c.define("observacao_reduzida", c.s("observacao").left(250)); }

// Without a slaughter date (or for a leftover) the programming must not demand one.
void dataAbateExigida(SalvamentoMateria& c)
{
    // A leftover counts as having no date even when one was typed. The host is asked only in these
    // cases, and a programming that does not demand the date lets the row pass.
    if ((semData(c.v("data_abate")) || c.form.vSobra) && c.form.host.ExigeDataAbate(numero(programa(c, "id_tabela_pcp"))))
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não realizada! Data Abate não foi informada. Por favor Verifique!"),
               advertencia2);
}

void procedencia(SalvamentoMateria& c)
{
    // Holds for every row, leftovers included; no parameter lifts it.
    if (vazio(c.v("id_procedencia")))
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não realizada! Procedência não foi informada."), c.form.DBEdit2,
               informacao);
}

// What the origin's cost method needs.
void metodoCusto(SalvamentoMateria& c)
{
    db::DataSet* metodo = c.form.Q_DescricaoValorizacaoCusto;
    // The rule does not open this query itself. While it is closed no cost method is known, so
    // neither requirement below applies.
    if (!metodo->active())
        return;
    // The method is recognised by its description, so these literals must match the stored text
    // exactly, capitals included. A change of that text has to be followed here.
    const QString texto = campoDe(metodo, "descricao").toString();
    if (texto == t("NOTA FISCAL DE COMPRA") && vazio(c.v("id_recepcao_produto")))
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não realizada! Ordem de Recebimento deve ser informada."),
               c.form.DBEdit6, informacao);
    if (texto == t("ABATE DO DIA SELECIONADO") && semData(c.v("data_abate")))
        recusa(Icon::Information, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não realizada! Data do Abate deve ser informada."),
               c.form.AdrockDBDateTimeEdit4, informacao);
}

// The single slaughter lot: its key from the number, date and slaughter line.
void loteAbate(SalvamentoMateria& c)
{
    // Clearing the key matters when a lot number is removed from an existing row; otherwise the
    // row would keep pointing at its former lot.
    if (vazio(c.v("numero_lote"))) {
        c.define("id_lote_abate", QVariant());
        return;
    }
    // The date is one of the search conditions below, so without it no lot could be found.
    if (semData(c.v("data_abate")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Atenção, informe a data do Abate!"));
    // The lot's timestamp is cut to its day before it is compared. If several lots share number,
    // day and slaughter line, the latest one is taken.
    const db::Result r = consulta(
        t("select la.id_lote_abate from vardo_pec.lote_abate la"
          "  join vardo_pec.ordem_compra_gado o on o.id_ordem_compra_gado = la.id_ordem_compra_gado"
          " where la.numero_lote = :numero_lote and la.data::date = cast(:data_abate as date)"
          "   and o.id_linha_producao = :id_linha order by la.data desc limit 1"),
        {{t("numero_lote"), c.v("numero_lote")}, {t("data_abate"), c.v("data_abate")},
         {t("id_linha"), c.v("id_linha_producao_abate")}});
    // An unmatched number does not stop the save: the key becomes null and the typed number stays
    // in the row.
    c.define("id_lote_abate", r.rowCount() ? r.value(0, 0) : QVariant());
}

void produtoExigido(SalvamentoMateria& c)
{
    // Either switch alone makes the product mandatory. This has to run before produto, which
    // accepts an empty code and just clears the key.
    if ((c.parametro("exige_produto_materia_prima_op") == 1 || BuscaConfig(t("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2)
        && vazio(c.v("codigo_produto")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("É Necessário Informar o Produto!"));
}

// The product's key and unit; one row per product (and slaughter lot, when lots go on the labels).
void produto(SalvamentoMateria& c)
{
    // An empty code leaves early, so the unit stays as it was and the search for duplicates is
    // skipped.
    if (vazio(c.v("codigo_produto"))) {
        c.define("sequencial_produto", QVariant());
        return;
    }
    const db::Result p = consulta(
        t("select sequencial_produto, codigo_unidade_medida from vardo_ven.produto where codigo_produto = :codigo_produto"),
        {{t("codigo_produto"), c.v("codigo_produto")}});
    c.define("sequencial_produto", p.rowCount() ? p.value(0, 0) : QVariant());
    // Read after the key has been written above, since the user types the code and the key changes
    // only through that write.
    const bool produtoMudou = c.alterou("sequencial_produto");
    // The unit comes from the product only when the product is new to the row, so saving an
    // unchanged product keeps the row's own unit.
    if (c.inserindo || produtoMudou)
        c.define("codigo_unidade_medida", p.rowCount() ? p.value(0, 1) : QVariant());
    // Comes after the product's unit was set, so a line that does not use the unit has the last
    // word and leaves it null.
    if (c.linha("utiliza_un_medida_insumo_cons") == 0)
        c.define("codigo_unidade_medida", QVariant());

    const bool porLote = c.parametro("imprime_lote_abate_testeira") == 1;
    // Nothing that decides uniqueness has changed, so the search is skipped; an edit of the
    // observation alone ends here. The lot counts only when it goes on the labels, and its key was
    // set by loteAbate earlier.
    if (!(c.inserindo || produtoMudou || (c.alterou("id_lote_abate") && porLote)))
        return;
    // The row itself is left out of the search. With product 500 already stored under lot 7, a
    // second row with lot 8 passes when por_lote is 1 and is refused when it is 0. The null-aware
    // comparison makes two rows without a lot count as the same lot.
    const db::Result r = consulta(
        t("select 1 from vardo_pcp.ordem_producao o"
          " where o.id_tabela_pcp = :id_tabela_pcp and o.sequencial_produto = :sequencial_produto"
          "   and o.id_ordem_producao <> :id_ordem_producao"
          "   and (:por_lote = 0 or o.id_lote_abate is not distinct from cast(:id_lote_abate as bigint)) limit 1"),
        {{t("id_tabela_pcp"), programa(c, "id_tabela_pcp")}, {t("sequencial_produto"), c.v("sequencial_produto")},
         {t("id_ordem_producao"), c.v("id_ordem_producao")}, {t("por_lote"), porLote ? 1 : 0},
         {t("id_lote_abate"), c.v("id_lote_abate")}});
    if (r.rowCount())
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Produto Informado já Cadastrado para Esta O.P."));
}

// The production lot: of the programming's family and of its operation's type.
void loteProducao(SalvamentoMateria& c)
{
    db::DataSet* lote = c.form.host.Q_Lote();
    // The search depends on the form's lot type and on whether the row is a leftover, not just on
    // the number. The query stays open after this rule.
    itemapoio::reabre(lote, {{t("numero_lote"), c.v("numero_lote_producao")},
                             {t("codigo_empresa"), programa(c, "codigo_empresa")},
                             {t("operacao"), c.form.tipoLote()},
                             {t("sobra"), c.form.vSobra ? 1 : 0}});
    // Only stock control version 2 insists on a lot. Otherwise a row without a matching lot
    // passes, and the family and type tests below are skipped.
    if (lote->isEmpty()) {
        if (BuscaConfig(t("VERSAO_CONTROLE_ESTOQUE")).toInt() == 2)
            recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("É Necessário Informar o Lote!"));
        return;
    }
    // Family membership matters only with yield control on, and not for programmings of origin T.
    if (BuscaConfig(t("UTILIZA_RENDIMENTO")).toInt() == 1 && c.programacao.asString(t("origem")) != QLatin1String("T")) {
        const db::Result familia = consulta(
            t("select 1 from vardo_pcp.parametro_lote pl"
              "  join vardo_pcp.familia_lote fl on fl.id_parametro_lote = pl.id_parametro_lote"
              " where pl.codigo_empresa = :codigo_empresa and pl.numero_lote = :numero_lote and fl.id_familia = :id_familia"
              " limit 1"),
            {{t("codigo_empresa"), programa(c, "codigo_empresa")}, {t("numero_lote"), c.v("numero_lote_producao")},
             {t("id_familia"), programa(c, "id_familia")}});
        if (familia.rowCount() == 0)
            recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Este Lote não pertence à Família %1!").arg(c.programacao.asString(t("descricao_familia"))));
    }
    // The programming's operation fixes the lot type: R needs RP, C needs RC and P needs PR.
    // Operation R with a lot of type PR is refused, while an operation outside these three accepts
    // the lot as found.
    const QString operacao = c.programacao.asString(t("operacao"));
    const QString tipo = lote->asString(t("operacao"));
    if (operacao == QLatin1String("R") && tipo != QLatin1String("RP"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\"."));
    if (operacao == QLatin1String("C") && tipo != QLatin1String("RC"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\"."));
    if (operacao == QLatin1String("P") && tipo != QLatin1String("PR"))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."));
}

void excecoes(SalvamentoMateria& c)
{
    // Each flag may be set alone, or neither; only the pair is refused.
    if (c.n("ignora_pesagem_conferencia") == 1 && c.n("ignora_leitura_etiqueta") == 1)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar "
                                       "Pesagem Conferência\" ou \"Ignorar Leitura Etiqueta\"!"));
}

// A deboning programming running in production control takes no new raw material.
void controleProducao(SalvamentoMateria& c)
{
    const double localiza = c.form.host.scheduling().parametrosPlanejamento().value(t("localiza_materia_prima_desossa")).toDouble();
    if (localiza != 1 || c.programacao.asString(t("origem")) != QLatin1String("P"))
        return;
    // Other edits of a row pass while the programming is active. The product test relies on
    // produto having already refreshed the key from the typed code.
    if ((c.inserindo || c.alterou("sequencial_produto"))
        && c.form.host.ativaNoControleProducao(numero(programa(c, "id_tabela_pcp"))))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
}

// All raw material rows and items of a programming stay within one process group.
void processo(SalvamentoMateria& c)
{
    // Lines without production stages, and leftovers, carry no process, so one left in the row is
    // removed instead of being checked.
    if (c.linha("possui_etapas_producao") != 1 || c.form.vSobra) {
        c.define("id_processo", QVariant());
        return;
    }
    if (vazio(c.v("id_processo")))
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não permitida! É obrigatório informar o Processo. Por favor verifique."));
    // One query brings three groups for the programming's line: that of the chosen process, that
    // of the other raw material rows and that of the items. Since each side is kept within one
    // group, the minimum can stand for all its rows. The row's own id is left out, so a sole row
    // may move to another group.
    const db::Result r = consulta(
        t("select lp.agrupar,"
          "       (select min(lo.agrupar) from vardo_pcp.ordem_producao o"
          "          join vardo_pcp.linha_producao_processo lo on lo.id_processo = o.id_processo and lo.id_linha_producao = lp.id_linha_producao"
          "         where o.id_tabela_pcp = :id_tabela_pcp and o.id_ordem_producao <> :id_ordem_producao) agrupar_op,"
          "       (select min(li.agrupar) from vardo_pcp.item_tabela_pcp i"
          "          join vardo_pcp.linha_producao_processo li on li.id_processo = i.id_processo and li.id_linha_producao = lp.id_linha_producao"
          "         where i.id_tabela_pcp = :id_tabela_pcp) agrupar_item"
          "  from vardo_pcp.processo p"
          "  join vardo_pcp.linha_producao_processo lp on lp.id_processo = p.id_processo"
          " where p.id_processo = :id_processo and lp.id_linha_producao = :id_linha_producao"),
        {{t("id_tabela_pcp"), programa(c, "id_tabela_pcp")}, {t("id_ordem_producao"), c.v("id_ordem_producao")},
         {t("id_processo"), c.v("id_processo")}, {t("id_linha_producao"), programa(c, "id_linha_producao")}});
    if (r.rowCount() == 0)
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por "
                                       "favor verifique."));
    // The items' group is column 2 and the rows' group is column 1. An empty text means nothing is
    // stored on that side yet, so the first entry is free to choose the group.
    const QString agrupar = r.value(0, 0).toString();
    const QString agruparItem = r.value(0, 2).toString();
    const QString agruparOp = r.value(0, 1).toString();
    // The items are compared before the raw material rows, so their message is shown when both
    // sides disagree. Items in group A refuse a process of group B.
    if (!agruparItem.isEmpty() && agruparItem != agrupar)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de "
                                     "Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por "
                                     "favor verifique.")
                                .arg(agruparItem));
    if (!agruparOp.isEmpty() && agruparOp != agrupar)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de "
                                     "Processo \"%1\", somente é permitido incluír processos pertencentes a este grupo. Por "
                                     "favor verifique.")
                                .arg(agruparOp));
}

// Third-party programmings take slaughter dates only within the line's limit.
void limiteDataAbate(SalvamentoMateria& c)
{
    // Existing rows are exempt, so a row accepted earlier can still be edited after the limit has
    // moved past its date.
    if (!c.inserindo || c.programacao.asString(t("origem")) != QLatin1String("T") || semData(c.v("data_abate")))
        return;
    // Counted back from the server's date, not the workstation's, with any fraction of a day cut
    // off. With a limit of 5 on the 20th, the 15th is still accepted and the 14th is refused; with
    // 0 the date must be today or later.
    const QDate limite = DataServidor().date().addDays(
        -static_cast<qint64>(c.form.linhaSelecionada().value(t("dias_limite_data_abate")).toDouble()));
    if (c.v("data_abate").toDate() < limite)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a %1")
                                .arg(limite.toString(t("dd/MM/yyyy"))));
}

// A mandatory reception: one reception and one traced item for all rows of the programming.
void recepcao(SalvamentoMateria& c)
{
    // Without the programming's flag the whole rule is skipped, including the tests of the traced
    // item.
    if (programa(c, "obriga_ordem_recebimento_op").toInt() != 1)
        return;
    if (vazio(c.v("id_recepcao_produto")))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Necessário informar o campo Ordem Recebimento!"));
    const db::Params chave{{t("id_tabela_pcp"), programa(c, "id_tabela_pcp")},
                           {t("id_ordem_producao"), c.v("id_ordem_producao")}};
    // Finds another row with a different reception. Rows without one are ignored, so the first
    // reception entered sets the one for the rest.
    const db::Result outra = consulta(
        t("select id_recepcao_produto from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp"
          " and id_ordem_producao <> :id_ordem_producao and id_recepcao_produto is not null"
          " and id_recepcao_produto <> :id_recepcao_produto limit 1"),
        {{t("id_tabela_pcp"), programa(c, "id_tabela_pcp")}, {t("id_ordem_producao"), c.v("id_ordem_producao")},
         {t("id_recepcao_produto"), c.v("id_recepcao_produto")}});
    if (outra.rowCount())
        recusa(Icon::Warning, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de "
                                       "Recebimento ( %1 ), divergente da que esta inserindo!")
                                  .arg(outra.value(0, 0).toString()));
    const db::Result rec = consulta(
        t("select coalesce(tipo_rastreabilidade, '0'), coalesce(utiliza_rastreabilidade_abate, 0)"
          "  from vardo_ven.recepcao_produto where id_recepcao_produto = :id"),
        {{t("id"), c.v("id_recepcao_produto")}});
    // The traced item becomes mandatory only when the reception uses slaughter traceability and
    // its type is P. A null type or flag reads as 0 and asks for nothing.
    if (rec.rowCount() && rec.value(0, 1).toInt() == 1 && rec.value(0, 0).toString() == QLatin1String("P")
        && vazio(c.v("id_recepcao_item_rastreado")))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com "
                                     "Rastreabilidade Produto Acabado! Verifique."));
    // What follows concerns the traced item alone, so a row without one is finished here.
    if (c.n("id_recepcao_item_rastreado") <= 0)
        return;
    // The balance is tested only when the item is new to the row, so saving a row again with the
    // same item does not depend on what is left of it.
    if ((c.inserindo || c.alterou("id_recepcao_item_rastreado"))
        && c.form.SaldoRastreamento(c.n("id_recepcao_item_rastreado")) <= 0)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Atenção! O ID Rastreamento não possui saldo a produzir"));
    // The other row with the lowest id that has a traced item sets the reference for the
    // programming.
    const db::Result primeiro = consulta(
        t("select id_recepcao_item_rastreado from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp"
          " and id_ordem_producao <> :id_ordem_producao and id_recepcao_item_rastreado is not null"
          " order by id_ordem_producao limit 1"),
        chave);
    if (primeiro.rowCount() && primeiro.value(0, 0).toLongLong() != c.v("id_recepcao_item_rastreado").toLongLong())
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("ID Rastreamento não pode ser diferente do Inserido Inicialmente ( %1 ) ! Verifique.")
                                .arg(primeiro.value(0, 0).toString()));
    // The left join keeps a traced item whose product is not found. No row at all thus means that
    // the item is not of this reception, while a row with another code means a different product.
    const db::Result item = consulta(
        t("select p.codigo_produto from vardo_pcp.recepcao_item_rastreado ri"
          "  left join vardo_ven.produto p on p.sequencial_produto = ri.sequencial_produto"
          " where ri.id_recepcao_item_rastreado = :id and ri.id_recepcao_produto = :id_recepcao_produto"),
        {{t("id"), c.v("id_recepcao_item_rastreado")}, {t("id_recepcao_produto"), c.v("id_recepcao_produto")}});
    if (item.rowCount() == 0)
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("ID Rastreamento não cadastrado para a Ordem Recebimento Informado! Verifique."));
    if (item.value(0, 0).toString() != c.s("codigo_produto"))
        recusa(Icon::Error, TF_ProgramacaoOrdemProducaoDetalheMateria::tr("Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique."));
}

// The row's slaughter date, SIF and traceability code go to every item of the
// programming, in the save's transaction: a refused row changes nothing.
void dataAbateNosItens(SalvamentoMateria& c)
{
    // A leftover, or a row without a date, leaves the items' slaughter data as it is.
    if (semData(c.v("data_abate")) || c.form.vSobra)
        return;
    // The traceability code joins the sif in four digits, the date as DDMMYY and four Ø signs. A
    // sif of 337 with a day written 050324 gives 0337050324ØØØØ. A null sif gives just 050324ØØØØ,
    // and the trim removes the blank that to_char puts in front for the sign.
    Data_Base().exec(
        t("update vardo_pcp.item_tabela_pcp"
          "   set data_abate = cast(:data_abate as timestamp), sif = cast(:sif as bigint),"
          "       rastreabilidade = trim(coalesce(to_char(cast(:sif as numeric), '0000'), '')"
          "                              || to_char(cast(:data_abate as timestamp), 'DDMMYY') || 'ØØØØ')"
          " where id_tabela_pcp = :id_tabela_pcp"),
        {{t("data_abate"), c.v("data_abate")}, {t("sif"), c.v("sif")}, {t("id_tabela_pcp"), programa(c, "id_tabela_pcp")}});
}

// The order is part of the logic: loteAbate sets the lot key that produto compares, and produto
// sets the product key that controleProducao tests. dataAbateNosItens stays last because it
// changes other rows.
constexpr std::array kRegras{
    RegraSalvarMateria{"dataAbatePesada", dataAbatePesada},
    RegraSalvarMateria{"dataAbateComLotes", dataAbateComLotes},
    RegraSalvarMateria{"dataAbateDosItens", dataAbateDosItens},
    RegraSalvarMateria{"observacaoReduzida", observacaoReduzida},
    RegraSalvarMateria{"dataAbateExigida", dataAbateExigida},
    RegraSalvarMateria{"procedencia", procedencia},
    RegraSalvarMateria{"metodoCusto", metodoCusto},
    RegraSalvarMateria{"loteAbate", loteAbate},
    RegraSalvarMateria{"produtoExigido", produtoExigido},
    RegraSalvarMateria{"produto", produto},
    RegraSalvarMateria{"loteProducao", loteProducao},
    RegraSalvarMateria{"excecoes", excecoes},
    RegraSalvarMateria{"controleProducao", controleProducao},
    RegraSalvarMateria{"processo", processo},
    RegraSalvarMateria{"limiteDataAbate", limiteDataAbate},
    RegraSalvarMateria{"recepcao", recepcao},
    RegraSalvarMateria{"dataAbateNosItens", dataAbateNosItens},
};

} // namespace

// The table is static, so the span stays valid for the whole run and callers need not copy it.
std::span<const RegraSalvarMateria> regrasSalvarMateriaPrima() { return kRegras; }

} // namespace verificacoes
