/*
 * Gathers one production order as JSON and posts it through TConexao. Post_Ordem_Producao opens
 * the integration session, ends with "OK" when the resource is disabled, and otherwise has dados
 * read the order and its lines over that same session before the envelope goes to RequestJson.
 * Everything runs inside PostingSupport::guarded, so an error raised while reading or sending
 * comes back as the result text.
 */
#include "webhooks/TOrdem_Producao.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "webhooks/DataSetJson.h"
#include "webhooks/OrdemProducaoSql.h"
#include "webhooks/PostingSupport.h"
#include "webhooks/TConexao.h"

namespace {
const QString nomeApi = QStringLiteral("QuorvaneWebhooks");
const QString nomeRecurso = QStringLiteral("OrdemProducao");
} // namespace

TOrdem_Producao::TOrdem_Producao(QObject* owner) : QObject(owner) {}

JsonValue TOrdem_Producao::dados(db::Database& conexao, qlonglong idTabelaPcp, const QString& AId_tabela_pcp)
{
    // Every query below takes this key alone, except the one for a product's inputs, which adds
    // sequencial_produto.
    const db::Params chave{{"id_tabela_pcp", idTabelaPcp}};
    const db::Result ordem = conexao.execPrepared(OrdemProducaoSql::ordem(), chave);
    // Raised before anything is sent, so an unknown order never reaches the service.
    if (ordem.rowCount() == 0)
        throw AppError(TOrdem_Producao::tr("Não foi localizado a Ordem de Produção %1").arg(AId_tabela_pcp));

    JsonValue dados = DataSetJson::row(ordem, 0);
    dados.remove(QStringLiteral("tipo_processo"));
    // A section without lines is left out altogether: the receiver finds no key rather than an
    // empty array.
    const auto secao = [&](const QString& nome, const JsonValue& linhas) {
        if (!linhas.isEmpty())
            dados.insert(nome, linhas);
    };
    secao(QStringLiteral("materia_prima"), DataSetJson::rows(conexao.execPrepared(OrdemProducaoSql::materiaPrima(), chave)));
    secao(QStringLiteral("insumos_gerais"), DataSetJson::rows(conexao.execPrepared(OrdemProducaoSql::insumosGerais(), chave)));

    const db::Result linhasProdutos = conexao.execPrepared(OrdemProducaoSql::produtos(), chave);
    JsonValue produtos = JsonValue::array();
    for (int r = 0; r < linhasProdutos.rowCount(); ++r) {
        JsonValue produto = DataSetJson::row(linhasProdutos, r);
        // Only a link between the queries, not part of the document; the query below still takes
        // it from the result row, so removing it here loses nothing.
        produto.remove(QStringLiteral("sequencial_produto"));
        const JsonValue insumos = DataSetJson::rows(conexao.execPrepared(
            OrdemProducaoSql::insumosProduto(),
            {{"id_tabela_pcp", idTabelaPcp},
             {"sequencial_produto", linhasProdutos.value(r, QStringLiteral("sequencial_produto"))}}));
        if (!insumos.isEmpty())
            produto.insert(QStringLiteral("insumos_produto"), insumos);
        produtos.append(produto);
    }
    secao(QStringLiteral("produtos"), produtos);
    secao(QStringLiteral("consumo_consolidado"),
          DataSetJson::rows(conexao.execPrepared(OrdemProducaoSql::consumoConsolidado(), chave)));
    return dados;
}

QString TOrdem_Producao::Post_Ordem_Producao(const QString& AId_tabela_pcp, const QString& AOperacao,
                                             const QString& AJsonRetorno)
{
    return PostingSupport::guarded([&]() -> QString {
        TConexao conexao;
        // Declared after conexao and therefore destroyed before it, while the object it points to
        // still exists.
        const PostingSupport::ConexaoAtiva ativa(&conexao);
        if (!conexao.RecursoHabilitado(nomeApi, nomeRecurso))
            return QStringLiteral("OK");
        const QString operacao = TConexao::RetornaOperacao(AOperacao);
        const QString servico = conexao.RetornaNomeServico(nomeApi, nomeRecurso);
        // The order is read while this argument is built, so a failing query means no request is
        // made.
        const JsonValue envelope = PostingSupport::envelope(
            QStringLiteral("OP"), operacao, AId_tabela_pcp,
            dados(*conexao.Conexao, PostingSupport::numeroDocumento(AId_tabela_pcp), AId_tabela_pcp));
        int status = 0;
        // Every business operation travels as a POST; the envelope and the log tell which one.
        return conexao.RequestJson(nomeApi, QStringLiteral("I"), servico, AId_tabela_pcp, envelope, status,
                                   AOperacao, AJsonRetorno);
    });
}
