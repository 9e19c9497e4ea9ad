/*
 * Sends JSON documents to the web services configured in the database and logs the outcome.
 * TConexao objects borrow one long-lived integration session, held in function statics and
 * separate from the shared session, and run their statements on it. RequestJson drives a posting:
 * it looks up the address, sends the body, checks the answer and calls GravaLogIntegracao on
 * success and on failure. HTTP error answers are returned to the caller, while transport failures
 * and malformed answers are logged and then thrown as AppError.
 */
#include "webhooks/TConexao.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "schema/SuiteRoutines.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "session/SecondSession.h"
#include "webhooks/HttpExchange.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <libpq-fe.h>
#include <memory>

// The constructor does not set this pointer; PostingSupport::ConexaoAtiva does. Inside TConexao
// the database member of the same name hides it, hence the :: prefix there.
TConexao* Conexao = nullptr;

namespace {

struct StatusClass {
    QString situacao;       // of the log row
    QString ultimaMensagem; // of the resource
    // True leaves the log row open until a later call with the same key closes it.
    bool pendente;
};

// Besides HTTP codes this takes 10061, which RequestJson passes for a refused connection. Codes in
// none of the ranges, such as 0, 415 or 499, end as unknown and pending, while 404 counts as a
// client pendency.
StatusClass statusClass(int status)
{
    if (status >= 200 && status <= 299)
        return {QStringLiteral("Integração Concluida"), QStringLiteral("Integração OK"), false};
    if (status >= 300 && status <= 414)
        return {QStringLiteral("Integração Pendente (Cliente)"), QStringLiteral("Integração com pendências"), true};
    if (status >= 500 && status <= 511)
        return {QStringLiteral("Integração Pendente (Servidor)"), QStringLiteral("Integração com pendências"), true};
    if (status == 10061)
        return {QStringLiteral("Conexão Recusada (Servidor não está online)"), QStringLiteral("Não Houve Integração"),
                true};
    return {QStringLiteral("ERRO DESCONHECIDO"), QStringLiteral("Integração com pendências"), true};
}

// These words become part of identificador, by which GravaLogIntegracao finds earlier rows;
// changing one would leave the rows already open under the old word unresolved.
QString palavraOperacao(int codigo)
{
    switch (codigo) {
    case 0: return QStringLiteral("INCLUSÃO");
    case 1: return QStringLiteral("ALTERAÇÃO");
    case 2: return QStringLiteral("CONSULTA");
    case 3: return QStringLiteral("EXCLUSÃO");
    default: return QStringLiteral("PATCH");
    }
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

// No HTTP answer arrived; a refused connection is told apart for the log.
class FalhaTransporte : public AppError {
public:
    FalhaTransporte(const QString& texto, bool recusada) : AppError(texto), recusada(recusada) {}
    bool recusada;
};

// The integration session outlives the postings: a backend of its own for each
// posting paid the login and a cold catalogue cache on every statement. It copies
// the login of the shared session, goes with it, and is opened again when that
// session is another one or the integration session itself was lost. A lost shared
// session keeps it: the posting that takes back another one runs after such a loss.
db::Database& sessaoIntegracao(bool& nova)
{
    nova = false;
    // The QPointer turns null by itself when the session is deleted together with its parent, the
    // shared database, so the next call opens a new one.
    static QPointer<db::Database> sessao;
    static PGconn* compartilhada = nullptr;
    static int backendCompartilhada = 0;
    db::Database& base = Data_Base();
    PGconn* atual = base.handleIfConnected();
    // The backend PID is compared as well as the handle, because a new connection may be allocated
    // at the address of a freed one.
    const int backend = atual ? PQbackendPID(atual) : 0;
    // What the server sent while the session was idle (the notice of its end, when an
    // administrator or an idle timeout closed it) is read now, without waiting.
    PGconn* propria = sessao ? sessao->handleIfConnected() : nullptr;
    if (propria && PQconsumeInput(propria))
        PQconsumeInput(propria); // a notice and the closed socket may need a read each
    if (sessao && (atual != compartilhada || backend != backendCompartilhada || !propria || PQstatus(propria) != CONNECTION_OK)) {
        // Released once control is back in the event loop: a posting still holding it is not left dangling.
        sessao->deleteLater();
        // The deferred delete would leave the pointer set for now, and the block below has to open
        // the replacement in this same call.
        sessao = nullptr;
    }
    if (!sessao) {
        // The unique_ptr owns the session until it has a parent, so a login that throws leaks
        // nothing and leaves sessao null for the next call to try again.
        std::unique_ptr<db::Database> aberta(new db::Database);
        aberta->databaseName = QStringLiteral("Conexao");
        openSecondSession(*aberta, QStringLiteral("pcp-integracao"));
        aberta->setParent(&base);
        sessao = aberta.release();
        nova = true;
        compartilhada = base.handleIfConnected();
        backendCompartilhada = compartilhada ? PQbackendPID(compartilhada) : 0;
    }
    return *sessao;
}

} // namespace

// Borrows the integration session without owning it. The company is set only when the session was
// just opened, since a reused one has been through ConexaoAfterConnect before.
TConexao::TConexao(QObject* owner) : QObject(owner)
{
    setObjectName(QStringLiteral("Conexao"));
    bool nova = false;
    Conexao = &sessaoIntegracao(nova);
    if (nova)
        ConexaoAfterConnect();
}

// Clears the global only if it still points here, so destroying one object does not unpublish
// another.
TConexao::~TConexao()
{
    if (::Conexao == this)
        ::Conexao = nullptr;
}

void TConexao::ConexaoAfterConnect()
{
    Suite::setEmpresa(*Conexao, numericParam(Data_Base().param(QStringLiteral("DEFAULT COMPANY")), 1));
}

// Read on the integration connection: a posting that takes back another one
// may run after the shared session was lost.
bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    return RecursoIntegracaoAtivo(*Conexao, ANomeApi, ANomeRecurso);
}

// Finds the service name configured for a resource. The API name matches as a part of ia.nome,
// APIs without a url are ignored, and the lowest resource id wins when several match. With no row
// or a null service, the resource name itself is used.
QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    const db::Result r = Conexao->execPrepared(
        QStringLiteral("select ir.stored_procedure\n"
                       "  from vardo_mat.integracao_api ia, vardo_mat.integracao_recurso ir\n"
                       " where upper(ir.nome_recurso) = upper(:nome_recurso)\n"
                       "   and ir.id_integracao_api = ia.id_integracao_api\n"
                       "   and upper(ia.nome) like ('%'||upper(:nome_api)||'%')\n"
                       "   and ia.url is not null\n"
                       " order by ir.id_integracao_recurso"),
        {{"nome_recurso", ANomeRecurso}, {"nome_api", ANomeApi}});
    return r.rowCount() > 0 && !r.isNullAt(0, 0) ? r.value(0, 0).toString() : ANomeRecurso;
}

// The reverse lookup of RetornaNomeServico, with the same matching; a service that is not
// configured comes back unchanged.
QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico)
{
    const db::Result r = Conexao->execPrepared(
        QStringLiteral("select ir.nome_recurso\n"
                       "  from vardo_mat.integracao_api ia, vardo_mat.integracao_recurso ir\n"
                       " where upper(ir.stored_procedure) = upper(:servico)\n"
                       "   and ir.id_integracao_api = ia.id_integracao_api\n"
                       "   and upper(ia.nome) like ('%'||upper(:nome_api)||'%')\n"
                       "   and ia.url is not null\n"
                       " order by ir.id_integracao_recurso"),
        {{"servico", AServico}, {"nome_api", ANomeApi}});
    return r.rowCount() > 0 ? r.value(0, 0).toString() : AServico;
}

// Only the first letter counts, in either case; other text, also empty, means update.
QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    if (AOperacao.startsWith(u'D', Qt::CaseInsensitive))
        return QStringLiteral("delete");
    if (AOperacao.startsWith(u'I', Qt::CaseInsensitive))
        return QStringLiteral("insert");
    return QStringLiteral("update");
}

// Maps the first letter to the code that palavraOperacao words and RequestJson turns into an HTTP
// method: "insert" gives 0, "Delete" gives 3. Empty or other text gives 4.
int TConexao::CodigoOperacao(const QString& AOperacao)
{
    switch (AOperacao.isEmpty() ? 0 : AOperacao.at(0).toUpper().unicode()) {
    case 'I': return 0;
    case 'U': return 1;
    case 'G': return 2;
    case 'D': return 3;
    default: return 4;
    }
}

// Carries the status and message fields that RequestJson also expects of a service answer; the
// errorCode is 404 whatever the cause.
QString TConexao::RetornaErroJson(const QString& AMensagem)
{
    JsonValue erro = JsonValue::object();
    erro.insert(QStringLiteral("errorCode"), JsonValue::string(QStringLiteral("404")));
    erro.insert(QStringLiteral("status"), JsonValue::string(QStringLiteral("Erro")));
    erro.insert(QStringLiteral("message"), JsonValue::string(AMensagem));
    return QString::fromUtf8(erro.toJson());
}

// The regclass cast makes the server reject an unknown name; any failure of the statement surfaces
// as the AppError below.
double TConexao::ProximoValorSequencia(const QString& ASequencia)
{
    try {
        // The name travels as a value and is resolved by the server, never spliced into the text.
        return Conexao->execPrepared(QStringLiteral("select nextval(cast(:sequencia as text)::regclass) as sequencial"),
                                     {{"sequencia", ASequencia.trimmed()}})
            .value(0, 0)
            .toDouble();
    } catch (const std::exception&) {
        throw AppError(TConexao::tr("Sequence %1 não existe!").arg(ASequencia.trimmed()));
    }
}

// Writes one log row and closes the earlier open rows of the same resource, identificador and
// chave, whether or not the new call succeeded, so the newest row carries the state. If row 100 is
// pending and 101 fails too, 100 is marked as resolved by 101 and 101 stays open; a successful 102
// then closes 101 and is itself stored closed.
void TConexao::GravaLogIntegracao(const QString& AServico, int AOperacao, const QString& AErro,
                                  const QString& ANomeApi, const QString& APrefixo, const QString& ARetorno,
                                  const QString& AEnvio, const QString& AChave, int AStatusCode)
{
    const QString identificador =
        APrefixo.isEmpty() ? palavraOperacao(AOperacao) : APrefixo + u' ' + palavraOperacao(AOperacao);
    const StatusClass classe = statusClass(AStatusCode);
    const QString mensagem = AErro.isEmpty() ? ARetorno : AErro;

    // The service must also occur within the stored_procedure of the resource. Without a matching
    // resource nothing is logged and no error is raised.
    const db::Result recurso = Conexao->execPrepared(
        QStringLiteral("select r.id_integracao_recurso\n"
                       "  from vardo_mat.integracao_recurso r\n"
                       " where upper(r.nome_recurso) = upper(:nome_recurso)\n"
                       "   and strpos(upper(r.stored_procedure), upper(:stored_procedure)) > 0\n"
                       " order by r.id_integracao_recurso\n"
                       " limit 1"),
        {{"nome_recurso", RetornaNomeRecurso(ANomeApi, AServico)}, {"stored_procedure", AServico.toUpper()}});
    if (recurso.rowCount() == 0)
        return;
    const qlonglong idRecurso = recurso.value(0, 0).toLongLong();

    // The id is drawn before the insert because the update below stores it in the rows it closes
    // and uses it to touch older rows only.
    const qlonglong idLog = static_cast<qlonglong>(ProximoValorSequencia(QStringLiteral("vardo_mat.sq_integracao_log")));
    const qlonglong resolvidos =
        Conexao
            ->execPrepared(QStringLiteral("update vardo_mat.integracao_log il\n"
                                          "   set id_resolve_integracao = :id_integracao_log, resolve_integracao = 0\n"
                                          " where il.id_integracao_recurso = :id_integracao_recurso\n"
                                          "   and il.id_integracao_log < :id_integracao_log\n"
                                          "   and il.identificador = :identificador\n"
                                          "   and il.chave = :chave\n"
                                          "   and il.resolve_integracao = 1"),
                           {{"id_integracao_log", idLog}, {"id_integracao_recurso", idRecurso},
                            {"identificador", identificador}, {"chave", AChave}})
            .affectedRows();

    Conexao->execPrepared(QStringLiteral("insert into vardo_mat.integracao_log\n"
                                         "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,\n"
                                         "   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)\n"
                                         "values (:id_integracao_log, :id_integracao_recurso, :timestamp_log, :identificador,\n"
                                         "        :chave, :situacao, :json_envio, :json_retorno, :mensagem_retorno,\n"
                                         "        :resolve_integracao)"),
                          {{"id_integracao_log", idLog}, {"id_integracao_recurso", idRecurso},
                           {"timestamp_log", QDateTime::currentDateTime()}, {"identificador", identificador},
                           {"chave", AChave}, {"situacao", classe.situacao}, {"json_envio", AEnvio},
                           {"json_retorno", ARetorno}, {"mensagem_retorno", mensagem},
                           {"resolve_integracao", classe.pendente ? 1 : 0}});

    // The pointer marks the last call that resolved nothing; the message always
    // tells the outcome of the latest call (also when it resolved earlier ones).
    Conexao->execPrepared(QStringLiteral("update vardo_mat.integracao_recurso\n"
                                         "   set ultima_mensagem = :ultima_mensagem,\n"
                                         "       ponteiro_integracao = case when :resolvidos = 0 then :agora\n"
                                         "                                  else ponteiro_integracao end\n"
                                         " where id_integracao_recurso = :id_integracao_recurso"),
                          {{"ultima_mensagem", classe.ultimaMensagem}, {"resolvidos", resolvidos},
                           {"agora", now()}, {"id_integracao_recurso", idRecurso}});
}

// AOperacao selects the HTTP method, AMetodoLog only the word written to the log. With
// AJsonRetorno "N" an accepted answer is reduced to "OK" and a refusal is thrown; any other value
// returns the answer text. AStatusCode is written only once an HTTP answer has arrived, so
// otherwise it keeps the value the caller gave it.
QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const JsonValue& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const QString envio = QString::fromUtf8(AJson.toJson());
    const int metodo = CodigoOperacao(AOperacao);
    const int operacaoLog = CodigoOperacao(AMetodoLog);
    QString retornoBruto;       // the answer as received, kept for the failure path
    // A separate flag, because a received answer may have an empty body.
    bool temRetornoBruto = false;
    try {
        const db::Result api = Conexao->execPrepared(
            QStringLiteral("select api.id_integracao_api, api.nome, api.url,\n"
                           "       trim(api.usuario) as usuario, trim(api.senha) as senha\n"
                           "  from vardo_mat.integracao_api api\n"
                           " WHERE UPPER(nome) = :nome_api\n"
                           " order by api.id_integracao_api"),
            {{"nome_api", ANomeApi.toUpper()}});
        // A missing API or url is returned as error JSON, neither thrown nor logged.
        if (api.rowCount() == 0 || api.isNullAt(0, api.columnIndex(QStringLiteral("url"))))
            return RetornaErroJson(TConexao::tr("URL API não informado."));
        QString url = api.value(0, QStringLiteral("url")).toString();
        // Avoids a double slash when the service name is appended below.
        if (url.endsWith(u'/'))
            url.chop(1);

        HttpExchange::Request request;
        request.url = QUrl(url + u'/' + AServico);
        request.body = envio.toUtf8();
        request.user = api.value(0, QStringLiteral("usuario")).toString();
        request.password = api.value(0, QStringLiteral("senha")).toString();
        switch (metodo) {
        case 0: request.method = "POST"; break;
        case 1: request.method = "PUT"; break;
        case 3: request.method = "DELETE"; break;
        default: break; // a query or an unknown operation sends nothing
        }

        QString retorno;
        if (!request.method.isEmpty()) {
            const HttpExchange::Response response = HttpExchange::send(request);
            // Thrown before AStatusCode is assigned; the handler below reads the refused flag to
            // choose the logged status.
            if (response.transportFailure)
                throw FalhaTransporte(response.errorText, response.connectionRefused);
            AStatusCode = response.status;
            retorno = QString::fromUtf8(response.body);
            // This path returns the body even when AJsonRetorno is "N", so the caller has to look
            // at AStatusCode to notice the error.
            if (response.status < 200 || response.status > 299) {
                // A protocol error is an answer too: logged and returned, not raised.
                if (response.status == 403 && retorno.isEmpty())
                    retorno = RetornaErroJson(TConexao::tr("403 : Permissão negada"));
                GravaLogIntegracao(AServico, operacaoLog, {}, ANomeApi, {}, retorno, envio, Aid_integracao,
                                   AStatusCode);
                return retorno;
            }
        }
        // Services may answer with "mensagem" instead of "message". Only the first occurrence is
        // renamed, and 10 is the length of the word with its two quotes.
        const int mensagem = retorno.indexOf(QLatin1String("\"mensagem\""));
        if (mensagem >= 0)
            retorno.replace(mensagem, 10, QStringLiteral("\"message\""));
        retornoBruto = retorno;
        temRetornoBruto = true;

        // A plain text search for the quoted names, done before the success row is written, so an
        // answer that lacks them is logged only as a failure.
        if (!retorno.contains(QLatin1String("\"status\"")) || !retorno.contains(QLatin1String("\"message\"")))
            throw AppError(TConexao::tr("Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos "
                                                "esperados: status e message, por favor verifique!"));

        // A throw after this point adds a second row. With "N", a 200 answer whose status is
        // "ERRO" is first logged as concluded, then the handler logs its message with 404, and
        // that later row is pending.
        GravaLogIntegracao(AServico, operacaoLog, {}, ANomeApi, {}, retorno, envio, Aid_integracao, AStatusCode);
        if (AJsonRetorno != QLatin1String("N"))
            return retorno;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(retorno.toUtf8(), &parseError);
        if (!doc.isObject())
            throw AppError(parseError.errorString());
        const QJsonObject answer = doc.object();
        // The text search above also accepts a nested "status"; without one at the top level the
        // answer is returned as it is.
        if (!answer.contains(QLatin1String("status")))
            return retorno;
        // The comparison is exact, so "ok" in lower case is refused. toVariant lets a message that
        // is a number become text too.
        if (answer.value(QLatin1String("status")).toString() != QLatin1String("OK"))
            throw AppError(answer.value(QLatin1String("message")).toVariant().toString());
        return QStringLiteral("OK");
    } catch (const std::exception& e) {
        const QString falha = QString::fromStdString(e.what());
        // On this platform a refused connection is known from the network error
        // itself, not from the wording of a socket message.
        const auto* transporte = dynamic_cast<const FalhaTransporte*>(&e);
        const bool recusada = transporte && transporte->recusada;
        // Both values are for the log only and leave AStatusCode alone; 404 falls in the client
        // pendency class.
        const int status = recusada ? 10061 : 404;
        // With an answer at hand, the row keeps it in json_retorno and the error text in
        // mensagem_retorno. Without one, the same error JSON fills both columns.
        if (temRetornoBruto)
            GravaLogIntegracao(AServico, operacaoLog, falha, ANomeApi, {}, retornoBruto, envio, Aid_integracao,
                               status);
        else
            GravaLogIntegracao(AServico, operacaoLog, {}, ANomeApi, {}, RetornaErroJson(falha), envio,
                               Aid_integracao, status);
        // Callers get an AppError with the text alone, whatever type was caught. If the logging
        // above throws, that exception leaves instead of this one.
        throw AppError(falha);
    }
}
