// What every new programming starts with and what every programming must
// satisfy before it is stored.
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include "core/Dialogs.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/ValueCompare.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBRadioGroup.h"

namespace {
// Line break for the planner text built in step 11 of MainTableBeforePost.
const QString crlf = QStringLiteral("\r\n");

// Turns the one-letter process type into its translated name. A letter outside these five gives a
// null string rather than an error, so the planner text then shows "Processo: " with nothing after
// it.
QString descricaoTipoProcesso(const QString& tipo)
{
    if (tipo == QLatin1String("D"))
        return QObject::tr("Desossa");
    if (tipo == QLatin1String("M"))
        return QObject::tr("Miúdos");
    if (tipo == QLatin1String("T"))
        return QObject::tr("Tendal");
    if (tipo == QLatin1String("E"))
        return QObject::tr("Embutidos");
    if (tipo == QLatin1String("I"))
        return QObject::tr("Industrializado");
    return {};
}

// Counts the programmings stored for one date. An invalid idTabelaPcp means there is no record to
// leave out, as on insert; a valid one excludes that record from its own count. The comparison is
// plain equality, so a null date matches no row and gives 0.
int quantidadeNoDia(const QVariant& data, const QVariant& idTabelaPcp)
{
    QStringList sql{QStringLiteral("select /*PRG# 7184*/ count(*) qtd "), QStringLiteral(" from vardo_pcp.tabela_pcp "),
                    QStringLiteral("where data_programacao = :data_programacao ")};
    db::Params p{{QStringLiteral("data_programacao"), data}};
    if (idTabelaPcp.isValid()) {
        sql << QStringLiteral("  and Id_Tabela_Pcp <> :id_tabela_pcp ");
        p[QStringLiteral("id_tabela_pcp")] = idTabelaPcp;
    }
    const db::Result r = Data_Base().exec(sql, p);
    return r.rowCount() > 0 ? r.value(0, 0).toInt() : 0;
}
} // namespace

// Fills a new record before the user sees it. Several values are only starting points:
// MainTableBeforePost works out the origin, company and campo_resource again from what the record
// holds when it is posted.
void TF_ProgramacaoOrdemProducao::MainTableAfterInsert()
{
    db::DataSet& t = *MainTable;
    // The number is taken at insert, not at post, because the post rules already need it for the
    // planner text and for their queries by id_tabela_pcp.
    t.setValue(QStringLiteral("id_tabela_pcp"), static_cast<qlonglong>(ProximoSequencial(QStringLiteral("vardo_pcp.sq_tabela_pcp"))));
    // Zero means that no line is selected. Company and line then stay null, and the post is
    // refused unless a line has been filled in by then, since step 6 finds no line row.
    const qlonglong linha = linhaSelecionada();
    t.setValue(QStringLiteral("codigo_empresa"), linha ? Q_Empresa->value(QStringLiteral("codigo_empresa")) : QVariant());
    t.setValue(QStringLiteral("situacao"), QStringLiteral("A"));
    t.setValue(QStringLiteral("id_linha_producao"), linha ? QVariant(linha) : QVariant());
    // Midnight of the server's day, not the current time: quantidadeNoDia compares dates by
    // equality, so a time of day would keep programmings of the same day from being counted
    // together.
    t.setValue(QStringLiteral("data_programacao"), DataServidor().date().startOfDay());
    t.setValue(QStringLiteral("operacao"), QStringLiteral("P"));
    t.setValue(QStringLiteral("liberado"), 0);
    const db::Result prioridade = Data_Base().exec(
        QStringList{QStringLiteral(" select /*PRG# 7173*/ coalesce(max(prioridade),0)  prioridade from vardo_pcp.tabela_pcp i "),
                    QStringLiteral(" where id_linha_producao = :id_linha_producao ")},
        {{QStringLiteral("id_linha_producao"), linha}});
    // The new programming goes after the highest priority on its line: a highest of 7 gives 8, and
    // a line without programmings gives 1 because coalesce turns the null maximum into 0.
    t.setValue(QStringLiteral("prioridade"), 1 + prioridade.value(0, 0).toDouble());
    t.setValue(QStringLiteral("origem"), QStringLiteral("P"));
    t.setValue(QStringLiteral("finaliza_ordem_automatico"),
               Q_Parametros->active() && !Q_Parametros->isEmpty() ? Q_Parametros->value(QStringLiteral("finaliza_ordem_automatico")) : QVariant());
    t.setValue(QStringLiteral("quantidade"), 0);
    t.setValue(QStringLiteral("data_abertura"), DataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    for (const char* turno : {"turno1", "turno2", "turno3", "turno4"})
        t.setValue(QString::fromLatin1(turno), 0);
    t.setValue(QStringLiteral("selecionado"), 0);
    t.setValue(QStringLiteral("tabela_mae"), 0);
    // The new record is not stored yet, so nothing is excluded: with three programmings already on
    // that date the value is 3, and on an empty date 0.
    t.setValue(QStringLiteral("campo_resource"), quantidadeNoDia(t.value(QStringLiteral("data_programacao")), QVariant()));
    if (F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible())
        F_ProgramacaoOrdemProducaoDetalhe->cxDBRadioGroup1->setEnabled(true);
}

// Checks and completes the record just before it is written. The order matters: the line supplies
// type and company, the type supplies the texts, and the reception is looked up by that company. A
// check stops the post by raising, and values set before that point stay in the record being
// edited.
void TF_ProgramacaoOrdemProducao::MainTableBeforePost()
{
    db::DataSet& t = *MainTable;
    // A mother order is listed beside the programmings but is none: the
    // programming's statements would write the programming of the same number.
    if (t.value(QStringLiteral("tabela_mae")).toInt() != 0)
        throw AppError(tr("A OP Mãe %1 não pode ser gravada como O.P.").arg(t.asString(QStringLiteral("id_tabela_pcp_mae"))));
    const bool inserindo = t.state() == db::DataSet::State::Insert;
    const bool editando = t.state() == db::DataSet::State::Edit;
    const bool formulario = F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible();
    // Trimmed, so a family code made only of blanks counts as missing.
    const QString codigoFamilia = t.asString(QStringLiteral("codigo_familia")).trimmed();
    auto semFamilia = [] {
        Dialogs::refuse(Dialogs::Icon::Error, tr("ATENÇÃO: É necessário informar a família !"));
    };

    // 1, 2: the family, when the record form is where it is typed.
    if (codigoFamilia.isEmpty() && inserindo && formulario)
        semFamilia();
    // On an edit the empty family is refused only if this edit emptied it. A record stored without
    // a family can therefore still be changed in other fields, unless step 5 demands one for its
    // type.
    if (editando && codigoFamilia.isEmpty() && formulario
        && !db::valuesEqual(t.value(QStringLiteral("codigo_familia")), t.oldValue(QStringLiteral("codigo_familia"))))
        semFamilia();

    // 3, 4
    QVariant idFamilia;
    if (!codigoFamilia.isEmpty())
        BuscaValor(QStringLiteral("vardo_pcp.familia"), QStringLiteral("id_familia"), QStringLiteral("codigo_familia"), idFamilia,
                   t.value(QStringLiteral("codigo_familia")));
    // Written even when no code was given, so that clearing the family code also clears the id
    // that went with it.
    t.setValue(QStringLiteral("id_familia"), idFamilia);
    if (F_ProgramacaoOrdemProducaoDetalhe)
        F_ProgramacaoOrdemProducaoDetalhe->situacao_atual = t.asString(QStringLiteral("situacao"));

    // 5
    if (t.asString(QStringLiteral("tipo_processo")) == QLatin1String("T") && codigoFamilia.isEmpty())
        semFamilia();

    // 6, 7: the line must be active.
    const db::Result linha = Data_Base().exec(
        QStringList{QStringLiteral("SELECT /*PRG# 7173*/ descricao, tipo_processo, codigo_empresa, ativa FROM vardo_pcp.linha_producao "),
                    QStringLiteral(" WHERE id_linha_producao = :id_linha_producao ")},
        {{QStringLiteral("id_linha_producao"), t.value(QStringLiteral("id_linha_producao"))}});
    // A line that does not exist is treated like an inactive one, and a null ativa reads as 0 and
    // is refused too. The code below reads row 0, so it depends on refuse not returning.
    if (linha.rowCount() == 0 || linha.value(0, 3).toInt() == 0) {
        Dialogs::refuse(Dialogs::Icon::Error, tr("ATENÇÃO: A linha de produção informada está desativada !"));
    }
    // Type and company are taken from the line and replace whatever the record held, which keeps
    // the three consistent when the line is changed.
    t.setValue(QStringLiteral("tipo_processo"), linha.value(0, 1));
    t.setValue(QStringLiteral("codigo_empresa"), linha.value(0, 2));
    t.setValue(QStringLiteral("codigo_empresa_linha"), linha.value(0, 2));

    // 8
    const QString tipo = t.asString(QStringLiteral("tipo_processo"));
    if (!tipo.isEmpty()) {
        // Type D is stored with origin P, while the other types use their own letter, so M gives
        // M. Without a type this block is skipped and the origin set at insert remains.
        t.setValue(QStringLiteral("origem"), tipo == QLatin1String("D") ? QStringLiteral("P") : tipo);
        t.setValue(QStringLiteral("desc_tipo_processo"), descricaoTipoProcesso(tipo));
        const QString s = t.asString(QStringLiteral("situacao"));
        const QString texto = s == QLatin1String("A")   ? tr("Ativa")
                              : s == QLatin1String("C") ? tr("Concluida")
                              : s == QLatin1String("P") ? tr("Pausa")
                              : s == QLatin1String("W") ? tr("Ag.Aprovação")
                              : s == QLatin1String("X") ? tr("Cancelado")
                                                        : QString();
        // A situation letter outside the five above clears the description to null instead of
        // leaving the text of an earlier situation.
        t.setValue(QStringLiteral("descricao_situacao"), texto.isEmpty() ? QVariant() : QVariant(texto));
    }

    // 9
    const bool usaGenerica = Q_Parametros->active() && !Q_Parametros->isEmpty()
                             && Q_Parametros->value(QStringLiteral("usa_ordem_producao_generica")).toInt() == 1;
    // Only generic orders may go without a date. If the parameters are closed or empty,
    // usaGenerica is false and the date is required.
    if (!usaGenerica && t.isNull(QStringLiteral("data_programacao"))) {
        Dialogs::refuse(Dialogs::Icon::Error, tr("ATENÇÃO: É necessário informar a data de programação !"));
    }

    // 10, 11: where the planner shows it and what it reads there.
    t.setValue(QStringLiteral("campo_resource"),
               quantidadeNoDia(t.value(QStringLiteral("data_programacao")), t.value(QStringLiteral("id_tabela_pcp"))));
    // Needs the type name from step 8. Number 120 of type D reads "OP: 120", then "Processo:
    // Desossa", a blank line and the description.
    t.setValue(QStringLiteral("numero_descricao_op"), QStringLiteral("OP: ") + t.asString(QStringLiteral("id_tabela_pcp")) + crlf
                                                          + QStringLiteral("Processo: ") + t.asString(QStringLiteral("desc_tipo_processo"))
                                                          + crlf + crlf + t.asString(QStringLiteral("descricao")));

    // 12: slaughter lots already typed keep the label requirement on.
    if (editando && t.value(QStringLiteral("lote_abate_etiqueta")).toInt() == 0
        && !t.oldValue(QStringLiteral("lote_abate_etiqueta")).isNull() && t.oldValue(QStringLiteral("lote_abate_etiqueta")).toInt() == 1) {
        // Reached only when an edit turns the flag from 1 to 0. The rows are not read, only
        // counted: a single lot on any order of this programming is enough to refuse.
        const db::Result lotes = Data_Base().exec(
            QStringList{QStringLiteral(" select 1 "), QStringLiteral("   from vardo_pcp.ordem_producao op  "),
                        QStringLiteral("       ,vardo_pcp.ordem_producao_lote opl  "),
                        QStringLiteral("  where op.id_ordem_producao = opl.id_ordem_producao  "),
                        QStringLiteral("    and op.id_tabela_pcp = :id_tabela_pcp  ")},
            {{QStringLiteral("id_tabela_pcp"), t.value(QStringLiteral("id_tabela_pcp"))}});
        if (lotes.rowCount() > 0) {
            Dialogs::warning(tr("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", "
                                "existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\""));
            // The flag is put back before the post is aborted, so the record under edit again
            // agrees with the lots. Abort carries no text because the warning has already been
            // shown.
            t.setValue(QStringLiteral("lote_abate_etiqueta"), 1);
            throw Abort{};
        }
    }

    // 13: the outside contractor by its code.
    const qlonglong terceiro = t.value(QStringLiteral("codigo_entidade_terc")).toLongLong();
    if (terceiro != 0) {
        QVariant idEntidade;
        BuscaValor(QStringLiteral("VARDO_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"), idEntidade,
                   terceiro);
        // An unknown code stops the post, so that a contractor code is not stored beside a null
        // id.
        if (idEntidade.isNull())
            throw AppError(tr("Entidade terceira %1 não cadastrada.").arg(terceiro));
        t.setValue(QStringLiteral("id_entidade_terceira"), idEntidade);
    }

    // 14
    if (t.asString(QStringLiteral("situacao_tabela_pcp")).isEmpty()) {
        // Asked only while the text is empty. 'Iniciada' becomes 'Programada' when the history
        // letter is neither A nor E; a null letter makes that test unknown, so ELSE applies and
        // 'Iniciada' stays.
        const db::Result s = Data_Base().exec(
            QStringList{
                QStringLiteral("SELECT CASE "),
                QStringLiteral("         WHEN (V.D_SITUACAO_TABELA_PCP = 'Iniciada') AND (NOT V.SITUACAO_HISTORICO IN ('A', 'E')) THEN "),
                QStringLiteral("          'Programada' "), QStringLiteral("         ELSE "),
                QStringLiteral("          V.D_SITUACAO_TABELA_PCP "), QStringLiteral("       END SITUACAO_TABELA_PCP "),
                QStringLiteral("  FROM (SELECT SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_TABELA_PCP(:ID_TABELA_PCP), 1, 30) "
                               "D_SITUACAO_TABELA_PCP "),
                QStringLiteral("              ,SUBSTR(PKG_HISTORICO_HORAS_TABELA_PCP.SITUACAO_HISTORICO(:ID_TABELA_PCP), 1, 1) "
                               "SITUACAO_HISTORICO "),
                QStringLiteral("        ) V")},
            {{QStringLiteral("ID_TABELA_PCP"), t.value(QStringLiteral("id_tabela_pcp"))}});
        t.setValue(QStringLiteral("situacao_tabela_pcp"), s.rowCount() > 0 ? s.value(0, 0) : QVariant());
    }

    // 15: the supplier of the reception, which must be of the order's company.
    if (t.isNull(QStringLiteral("id_recepcao_produto"))) {
        // Removing the reception also removes the supplier data copied from it. The method ends
        // here for such records, so a rule meant for every programming must stand above this
        // block.
        t.setValue(QStringLiteral("nome_fornecedor"), QVariant());
        t.setValue(QStringLiteral("certificado_sanitario"), QVariant());
        return;
    }
    // Filters by the company that step 7 took from the line, so changing the line can make a
    // reception that was accepted earlier fail here.
    const db::Result recepcao = Data_Base().exec(
        QStringList{QStringLiteral(" SELECT /*PRG #7179*/ e.nome nome_fornecedor "), QStringLiteral("        ,r.certificado_sanitario "),
                    QStringLiteral("   FROM vardo_ven.recepcao_produto r "), QStringLiteral("       ,vardo_ven.entidade e "),
                    QStringLiteral("  WHERE r.id_entidade = e.id_entidade "), QStringLiteral("    AND r.codigo_empresa = :codigo_empresa "),
                    QStringLiteral("    AND r.id_recepcao_produto = :id_recepcao_produto ")},
        {{QStringLiteral("codigo_empresa"), t.value(QStringLiteral("codigo_empresa"))},
         {QStringLiteral("id_recepcao_produto"), t.value(QStringLiteral("id_recepcao_produto"))}});
    // No row covers both an unknown reception and one of another company; the message names both
    // cases because the query cannot tell them apart.
    if (recepcao.rowCount() == 0) {
        Dialogs::message({tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"), Dialogs::Icon::Warning,
                          Dialogs::Ok, Dialogs::NoButton, tr("Atenção")});
        throw Abort{};
    }
    t.setValue(QStringLiteral("nome_fornecedor"), recepcao.value(0, 0));
    t.setValue(QStringLiteral("certificado_sanitario"), recepcao.value(0, 1));
}
