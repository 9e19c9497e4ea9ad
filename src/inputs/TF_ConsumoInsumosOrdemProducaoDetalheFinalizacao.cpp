// Finalising and reopening the consumption entry of an order or partial closing.
#include "inputs/TF_ConsumoInsumosOrdemProducaoDetalhe.h"

#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "inputs/ConsumoInsumosSql.h"
#include "inputs/TF_ConsumoInsumosOrdemProducao.h"
#include "schema/ProgramacaoTravada.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"

namespace {
QString s(const char* text) { return QString::fromUtf8(text); }

// Null, blank and "0" all count as not filled in, so a code of 0 is refused just like a missing
// one. After trimming, only the exact text "0" matches; "00" would pass as filled in.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() || v.toString().trimmed() == QLatin1String("0"); }
} // namespace

// finalizado_ alone picks the direction and can be out of date when another session has acted
// meanwhile, so both branches test the database again under the lock before they write.
void TF_ConsumoInsumosOrdemProducaoDetalhe::b_finalizarClick()
{
    if (finalizado_)
        reabre();
    else
        finaliza();
}

// Throws instead of opening a dialog, so the same test can run in finaliza and again inside the
// transaction of gravaFinalizacao. A missing row and a null date are refused alike.
void TF_ConsumoInsumosOrdemProducaoDetalhe::verificaEncerrada() const
{
    const db::Result encerramento = Data_Base().exec(ConsumoInsumosSql::dataEncerramento(), {{s("id_tabela_pcp"), idTabelaPcp_}});
    if (encerramento.rowCount() == 0 || encerramento.value(0, 0).isNull())
        throw schema::OperacaoRecusada(tr("Operação não permitida! Ordem de Produção não esta Encerrada."));
}

void TF_ConsumoInsumosOrdemProducaoDetalhe::finaliza()
{
    // Has to come before the checks, because they read Q_Insumos and query the database and must
    // see what the user has just entered.
    gravaPendentes();
    try {
        verificaEncerrada();
    } catch (const schema::OperacaoRecusada& e) {
        Dialogs::refuse(Dialogs::Icon::Warning, QString::fromUtf8(e.what()));
    }
    const QVariant tipoMovimentacao = ordens().value(s("codigo_tipo_movimentacao"));
    if (tipoMovimentacao.isNull())
        Dialogs::refuse(Dialogs::Icon::Warning,
                        tr("Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" "
                           "- Grupo \"Insumos\". Por Favor, verifique!"));
    // If this stays null, toInt below yields 0 and verificaInsumo does not demand an account.
    QVariant contabilizar;
    BuscaValor(s("vardo_mat.tipo_movimentacao"), s("contabilizar"), s("codigo_tipo_movimentacao"), contabilizar, tipoMovimentacao);

    // verificaInsumo reads the current record, so the cursor moves first. A refusal ends the loop
    // with the cursor on the offending material. With no rows nothing is checked and the
    // finalisation goes on.
    for (int row = 0; row < Q_Insumos->recordCount(); ++row) {
        Q_Insumos->moveTo(row);
        verificaInsumo(contabilizar.toInt());
    }

    try {
        gravaFinalizacao(Data_Base());
    } catch (const schema::OperacaoRecusada& e) {
        Dialogs::refuse(Dialogs::Icon::Warning, QString::fromUtf8(e.what()));
    }
    // Must be reached only after the write succeeded; the catch above has no return and counts on
    // Dialogs::refuse not coming back.
    mostraSituacao(true);
}

// Tests the current record in the order consumption, warehouse, account, cost object. No return
// follows a refusal, so each later step relies on the refusal having left the method.
void TF_ConsumoInsumosOrdemProducaoDetalhe::verificaInsumo(int contabilizar)
{
    db::Database& base = Data_Base();
    db::DataSet& q = *Q_Insumos;
    const QString material = q.asString(s("codigo_material"));
    auto recusa = [](const QString& texto) { Dialogs::refuse(Dialogs::Icon::Warning, texto); };

    // With a theoretical consumption of 10 and a real one of 0, the material passes only if
    // descartar is 1 or its substitutes were consumed: a substitute total of 4 passes, 0 or null
    // is refused. A theoretical consumption of 0 needs no real one.
    if (q.value(s("consumo_teorico")).toDouble() > 0 && q.value(s("consumo_real")).toDouble() <= 0
        && q.value(s("descartar")).toInt() != 1) {
        const db::Result substitutos = base.exec(ConsumoInsumosSql::consumoSubstitutos(),
                                                 {{s("id_tabela_pcp"), idTabelaPcp_}, {s("codigo_material"), q.value(s("codigo_material"))}});
        if (substitutos.value(0, 0).toDouble() <= 0)
            recusa(tr("ATENÇÃO: O Consumo Real do Material ") + material + tr(" deve ser maior que zero!"));
    }
    if (vazio(q.value(s("codigo_almoxarifado"))))
        recusa(tr("ATENÇÃO: É necessário informar o Almoxarifado do Material ") + material);

    const QVariant conta = q.value(s("codigo_conta_contabil"));
    const QVariant objeto = q.value(s("codigo_objeto_custo"));
    // Only the value 1 makes the account mandatory, and the cost object becomes mandatory only
    // when possui_centro_custo is also 1.
    if (contabilizar == 1) {
        if (vazio(conta))
            Dialogs::refuse(Dialogs::Icon::Information,
                            tr("ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material ")
                                + material + s("."));
        if (q.value(s("possui_centro_custo")).toInt() == 1 && vazio(objeto))
            Dialogs::refuse(Dialogs::Icon::Information,
                            tr("ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material ") + material + s("."));
    }
    // An account that is filled in goes through the lookups below even when contabilizar does not
    // demand it. Without one they are skipped, including the one for the cost object.
    if (vazio(conta))
        return;
    // The query is reused for each material, so it is closed and given new parameters before it
    // opens again. Emptiness is tested first because the flags below need a row to be read from.
    Q_BuscaContaGrupo->close();
    Q_BuscaContaGrupo->setParam(s("codigo_conta_contabil"), conta);
    Q_BuscaContaGrupo->setParam(s("codigo_empresa"), ordens().value(s("codigo_empresa")));
    Q_BuscaContaGrupo->open();
    if (Q_BuscaContaGrupo->isEmpty())
        recusa(tr("ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"));
    if (Q_BuscaContaGrupo->value(s("visivel_financeiro")).toInt() == 0)
        recusa(tr("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !"));
    // Here a non-zero value refuses, the reverse of visivel_financeiro and ativa, where zero
    // refuses.
    if (Q_BuscaContaGrupo->value(s("ultimo_nivel")).toDouble() != 0)
        recusa(tr("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !"));
    if (Q_BuscaContaGrupo->value(s("ativa")).toInt() == 0)
        recusa(tr("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não está ativa. Por favor, verifique !"));
    if (vazio(objeto))
        return;
    // The query answers with a single number, so 0 cannot tell which condition failed and the
    // message names all three.
    const db::Result permitido = base.exec(ConsumoInsumosSql::objetoCustoPermitido(),
                                           {{s("codigo_objeto_custo"), objeto}, {s("codigo_conta_contabil"), conta}});
    if (permitido.value(0, 0).toLongLong() == 0)
        recusa(tr("Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU ") + s("\r")
               + tr("objeto custo não está ativo, por favor, verifique !"));
}

// One transaction on the locked programming: the order and the partial closing
// are stamped together or not at all, and only while neither is closed.
void TF_ConsumoInsumosOrdemProducaoDetalhe::gravaFinalizacao(db::Database& base) const
{
    const qlonglong encerramento = idEncerramento_;
    // The first callback repeats the check made in finaliza, now under the lock, since the order
    // may have changed while the materials were being checked. The second one does the writing.
    schema::operaProgramacao(
        base, idTabelaPcp_, [this](const schema::ProgramacaoTravada&) { verificaEncerrada(); },
        [&base, encerramento](schema::ProgramacaoTravada& programacao) {
            // Kept as a list of SQL pieces so that the branch for the whole order can append a
            // condition of its own. The data_fechamento test leaves a closed order untouched.
            const QStringList carimbaOrdem{
                s("update vardo_pcp.tabela_pcp"),
                s("   set data_finalizacao_consumo = current_date, usuario_finalizacao_consumo = vardo.usuario()"),
                s(" where id_tabela_pcp = :id_tabela_pcp and data_fechamento is null")};
            if (encerramento == 0) {
                // Finalised meanwhile by someone else: their stamp stays.
                programacao.atualiza(QStringList(carimbaOrdem) << s("   and data_finalizacao_consumo is null"));
                return;
            }
            // Locks the partial closing until the transaction ends, and the id_tabela_pcp
            // condition makes sure it belongs to this order. No row means it was removed or
            // changed, and the whole operation is refused.
            const db::Result parcial = base.exec(
                s("select tipo_encerramento from vardo_pcp.tabela_pcp_encerramento"
                  " where id_tabela_pcp_encerramento = :id and id_tabela_pcp = :id_tabela_pcp for update"),
                {{s("id"), encerramento}, {s("id_tabela_pcp"), programacao.id()}});
            if (parcial.rowCount() == 0)
                throw schema::OperacaoRecusada(schema::registroAlterado());
            // A closing of type F stamps the order as well, replacing a stamp the order already
            // has because the null test is not appended here. A closing of type E stamps only its
            // own row.
            if (parcial.value(0, 0).toString() == QLatin1String("F"))
                programacao.atualiza(carimbaOrdem);
            // Only :id is passed; :id_tabela_pcp is left to atualiza, as in the calls that pass no
            // parameters.
            programacao.atualiza({s("update vardo_pcp.tabela_pcp_encerramento"),
                                  s("   set data_finalizacao_consumo = current_date, usuario_finalizacao_consumo = vardo.usuario()"),
                                  s(" where id_tabela_pcp_encerramento = :id and id_tabela_pcp = :id_tabela_pcp"),
                                  s("   and data_fechamento is null and data_finalizacao_consumo is null")},
                                 {{s("id"), encerramento}});
        });
}

// Makes no check of its own beforehand: whether reopening is allowed is decided inside
// gravaReabertura, and the screen changes only once that has succeeded.
void TF_ConsumoInsumosOrdemProducaoDetalhe::reabre()
{
    try {
        gravaReabertura(Data_Base());
    } catch (const schema::OperacaoRecusada& e) {
        Dialogs::refuse(Dialogs::Icon::Warning, QString::fromUtf8(e.what()));
    }
    mostraSituacao(false);
}

// Checked and cleared on the locked programming, so a closing committed by
// another session in between cannot leave a closed order with its consumption reopened.
void TF_ConsumoInsumosOrdemProducaoDetalhe::gravaReabertura(db::Database& base) const
{
    const qlonglong encerramento = idEncerramento_;
    const QString jaFechada =
        tr("ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.");
    // Filled by the checking callback and read by the writing one, so it lives outside both and
    // depends on the check running first. It stays null when there is no partial closing.
    QString tipo;
    schema::operaProgramacao(
        base, idTabelaPcp_,
        [&](const schema::ProgramacaoTravada& programacao) {
            // Without a partial closing, the closing date comes from the locked order itself and
            // no other row has to be read.
            if (encerramento == 0) {
                if (!programacao.value(s("data_fechamento")).isNull())
                    throw schema::OperacaoRecusada(jaFechada);
                return;
            }
            const db::Result parcial = base.exec(
                s("select tipo_encerramento, data_fechamento from vardo_pcp.tabela_pcp_encerramento"
                  " where id_tabela_pcp_encerramento = :id and id_tabela_pcp = :id_tabela_pcp for update"),
                {{s("id"), encerramento}, {s("id_tabela_pcp"), programacao.id()}});
            if (parcial.rowCount() == 0)
                throw schema::OperacaoRecusada(schema::registroAlterado());
            if (!parcial.value(0, 1).isNull())
                throw schema::OperacaoRecusada(jaFechada);
            tipo = parcial.value(0, 0).toString();
        },
        [&](schema::ProgramacaoTravada& programacao) {
            const QStringList limpaOrdem{s("update vardo_pcp.tabela_pcp"),
                                         s("   set data_finalizacao_consumo = null, usuario_finalizacao_consumo = null"),
                                         s(" where id_tabela_pcp = :id_tabela_pcp and data_fechamento is null")};
            // Mirrors gravaFinalizacao: type F clears the order's stamp too, type E leaves it. For
            // a partial closing the check above tested only that row's data_fechamento; the
            // order's own is tested just by this where clause.
            if (encerramento == 0 || tipo == QLatin1String("F"))
                programacao.atualiza(limpaOrdem, {}, jaFechada);
            if (encerramento != 0)
                programacao.atualiza({s("update vardo_pcp.tabela_pcp_encerramento"),
                                      s("   set data_finalizacao_consumo = null, usuario_finalizacao_consumo = null"),
                                      s(" where id_tabela_pcp_encerramento = :id and id_tabela_pcp = :id_tabela_pcp"),
                                      s("   and data_fechamento is null")},
                                     {{s("id"), encerramento}}, jaFechada);
        });
}
