/*
 * Posts one reclassification, its header row with the item rows under "itens", through TConexao.
 * The enabled check and the request use the integration session, while the document is read on the
 * shared one. The whole sequence runs inside PostingSupport::guarded, which turns a raised error
 * into the result text.
 */
#include "webhooks/TReclassificacao.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "session/DataModuleLibrary.h"
#include "webhooks/DataSetJson.h"
#include "webhooks/PostingSupport.h"
#include "webhooks/ReclassificacaoSql.h"
#include "webhooks/TConexao.h"

namespace {
const QString nomeApi = QStringLiteral("QuorvaneWebhooks");
const QString nomeRecurso = QStringLiteral("Reclassificacao");
} // namespace

TReclassificacao::TReclassificacao(QObject* owner) : QObject(owner) {}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    return PostingSupport::guarded([&]() -> QString {
        TConexao conexao;
        const PostingSupport::ConexaoAtiva ativa(&conexao);
        if (!conexao.RecursoHabilitado(nomeApi, nomeRecurso))
            return QStringLiteral("OK");
        // The document is read on the shared session: it may belong to the caller's open transaction.
        const db::Params chave{{"id_reclassificacao", PostingSupport::numeroDocumento(AId_Reclassificacao)},
                               {"tipo", ATipoReclassificacao}};
        const db::Result documento = Data_Base().exec(ReclassificacaoSql::documento(), chave);
        // No header for this number and type means there is nothing to post, which counts as
        // success; a header without items, below, is an error instead.
        if (documento.rowCount() == 0)
            return QStringLiteral("OK");
        const JsonValue itens = DataSetJson::rows(Data_Base().exec(ReclassificacaoSql::itens(), chave));
        if (itens.isEmpty())
            throw AppError(TReclassificacao::tr("Não foi encontrado o item para a Reclassificacao informada: %1")
                               .arg(AId_Reclassificacao));
        JsonValue dados = DataSetJson::row(documento, 0);
        // Added to the header row, so the items travel nested in the same object.
        dados.insert(QStringLiteral("itens"), itens);
        const JsonValue envelope = PostingSupport::envelope(
            QStringLiteral("Reclassificacao"), TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao, dados);
        int status = 0;
        return conexao.RequestJson(nomeApi, QStringLiteral("I"), conexao.RetornaNomeServico(nomeApi, nomeRecurso),
                                   AId_Reclassificacao, envelope, status, AOperacao, AJsonRetorno);
    });
}
