/*
 * Runs TConexao against a local HTTP(S) service and a test database, and checks three results of
 * each posting: what the service received, what the caller got back, and what was written to the
 * integration log. Most tests queue an answer on the service, call the request() helper and then
 * read logRows(). Log rows pile up within a test, so expected row counts and indexes depend on the
 * order of the calls before them. Tests that switch the service to HTTPS must store its new base
 * URL before the next request.
 */
#include "WebhookTest.h"
#include "support/TestCertificates.h"
#include "TestCluster.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "session/DataModuleLibrary.h"
#include "session/InstallationSettings.h"
#include "webhooks/HttpExchange.h"
#include "webhooks/TConexao.h"

#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QJsonObject>

namespace {

// Gives the same content on every call, so tests can rebuild it and compare it with the body
// received and with the logged json_envio.
JsonValue documento()
{
    JsonValue j = JsonValue::object();
    j.insert(QStringLiteral("documento"), JsonValue::string(QStringLiteral("OP")));
    j.insert(QStringLiteral("id_integracao"), JsonValue::number(42LL));
    return j;
}

// Text that is not a JSON object gives an empty object, so a lookup yields an empty string and the
// comparison fails instead of crashing.
QJsonObject parse(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

// Adds to the webhook fixture a one-call posting helper that turns an AppError into plain values,
// so a test can check a failure without its own try block.
class TConexaoTest : public WebhookTest {
protected:
    // RequestJson on the order resource's service path; the error text when it raises.
    QString request(const QString& operacao, const QString& retorno, int* status = nullptr,
                    const QString& chave = QStringLiteral("42"), QString* erro = nullptr)
    {
        // Each call builds its own TConexao, so consecutive requests in a test share no object,
        // only what outlives it.
        TConexao conexao;
        // Stays -1 when RequestJson raises before it has set a status.
        int s = -1;
        try {
            // The operation is passed twice, and retorno picks the form of the result: with "S"
            // the tests get the answer's JSON back, with "N" a plain "OK" on success.
            const QString r = conexao.RequestJson(QStringLiteral("QuorvaneWebhooks"), operacao,
                                                  servicePath(QStringLiteral("OrdemProducao")), chave, documento(), s,
                                                  operacao, retorno);
            if (status)
                *status = s;
            return r;
        } catch (const AppError& e) {
            // The status is handed over on failure too, as far as the call got before raising.
            if (status)
                *status = s;
            if (erro)
                *erro = e.message();
            // A null string marks the raised case; the text is only available through erro.
            // Exceptions other than AppError pass through and fail the test.
            return {};
        }
    }

    // Searches the four free-text columns of each log row for the password in clear. With an empty
    // log it checks nothing, so callers assert the row count first.
    void expectPasswordNowhere()
    {
        for (const LogRow& row : logRows())
            for (const QString& text : {row.jsonEnvio, row.jsonRetorno, row.mensagemRetorno, row.situacao})
                EXPECT_FALSE(text.contains(apiPassword));
    }
};

TEST_F(TConexaoTest, OwnConnectionWithTheSessionLoginRoleAndCompany)
{
    TConexao conexao;
    // session_user is the login and current_user the role in effect, so one query shows that the
    // connection logs in as planejador but works as vardo_user.
    const db::Result r = conexao.Conexao->exec(QStringLiteral(
        "select session_user::text, current_user::text, pg_backend_pid(), pkg_vardo.get_empresa()"));
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("planejador"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("vardo_user"));
    // Different backend process ids prove that this is a separate server session from the one
    // behind Data_Base().
    EXPECT_NE(r.value(0, 2).toLongLong(),
              Data_Base().exec(QStringLiteral("select pg_backend_pid()")).value(0, 0).toLongLong());
    EXPECT_EQ(r.value(0, 3).toLongLong(), 1);
}

// The session is kept from one posting to the next; one that was lost is opened again.
TEST_F(TConexaoTest, TheSessionIsKeptBetweenPostingsAndOpenedAgainWhenLost)
{
    // The TConexao is destroyed when the lambda returns, so an equal pid on the next call means
    // the session outlived the object that used it.
    auto backend = [] {
        TConexao conexao;
        return conexao.Conexao->exec(QStringLiteral("select pg_backend_pid()")).value(0, 0).toLongLong();
    };
    const qlonglong primeira = backend();
    EXPECT_EQ(backend(), primeira);
    // Ended by the server while idle, as an administrator or an idle timeout would.
    TestCluster::superuserExec(dbName, QStringLiteral("select pg_terminate_backend(%1)").arg(primeira));
    // pg_terminate_backend only signals the process, so poll until it has left pg_stat_activity:
    // at most 500 rounds with 10 ms pauses, about 5 seconds. Without the wait, the next call could
    // still meet the old session.
    for (int i = 0; i < 500 && scalar(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(primeira)) != "0"; ++i)
        QThread::msleep(10);
    const qlonglong nova = backend();
    EXPECT_NE(nova, primeira);
    // A full posting, including its registry reads and log writes, must also work over the
    // reopened session.
    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));
}

TEST_F(TConexaoTest, PostsToTheServicePathWithBasicAuthenticationAndLogsTheCall)
{
    service->enqueue({200, R"({"status":"OK","mensagem":"gravado"})"});
    int status = 0;
    const QString answer = request(QStringLiteral("I"), QStringLiteral("S"), &status);

    // "mensagem" is read as "message"; the URL's trailing "/" is not doubled.
    EXPECT_EQ(answer, QStringLiteral(R"({"status":"OK","message":"gravado"})"));
    EXPECT_EQ(status, 200);
    // An ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(service->received.size(), 1);
    const auto& got = service->received.first();
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.path, "/" + servicePath(QStringLiteral("OrdemProducao")).toUtf8());
    EXPECT_EQ(got.body, documento().toJson());
    // Basic authentication is the Base64 form of "user:password" in UTF-8.
    EXPECT_EQ(got.headers.value("authorization"), "Basic " + (apiUser + u':' + apiPassword).toUtf8().toBase64());
    EXPECT_TRUE(got.headers.value("content-type").startsWith("application/json"));
    EXPECT_EQ(got.headers.value("user-agent"), "Mozilla/3.0 (compatible; Indy Library)");

    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].identificador, QStringLiteral("INCLUSÃO"));
    EXPECT_EQ(rows[0].chave, QStringLiteral("42"));
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Concluida"));
    EXPECT_EQ(rows[0].jsonEnvio, QString::fromUtf8(documento().toJson()));
    // The log keeps the answer as handed to the caller, with "message" already in place of
    // "mensagem".
    EXPECT_EQ(rows[0].mensagemRetorno, answer);
    EXPECT_EQ(rows[0].resolve, 0);
    EXPECT_EQ(resourceMessage(QStringLiteral("OrdemProducao")), QStringLiteral("Integração OK"));
    expectPasswordNowhere();
}

TEST_F(TConexaoTest, OperationChoosesTheMethodAndTheLogWord)
{
    // palavra holds accented UTF-8 text and is read with fromUtf8; the operation letters are plain
    // ASCII.
    struct Case { const char* operacao; QByteArray method; const char* palavra; };
    for (const Case& c : {Case{"U", "PUT", "ALTERAÇÃO"}, Case{"D", "DELETE", "EXCLUSÃO"}}) {
        service->received.clear();
        // Nothing is queued here, and the service's default answer counts as a success.
        EXPECT_EQ(request(QString::fromLatin1(c.operacao), QStringLiteral("N")), QStringLiteral("OK")) << c.operacao;
        ASSERT_EQ(service->received.size(), 1);
        EXPECT_EQ(service->received.first().method, c.method);
        EXPECT_EQ(service->received.first().body, documento().toJson()); // DELETE carries the body too
        // Rows from earlier rounds remain in the log, so only the last one belongs to this
        // operation.
        EXPECT_EQ(logRows().last().identificador, QString::fromUtf8(c.palavra));
    }
    // A query sends nothing; the empty answer is not a standard one.
    service->received.clear();
    QString erro;
    request(QStringLiteral("G"), QStringLiteral("N"), nullptr, QStringLiteral("42"), &erro);
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Atenção Json fora do padrão"))) << erro.toStdString();
    EXPECT_EQ(logRows().last().identificador, QStringLiteral("CONSULTA"));
}

TEST_F(TConexaoTest, ReturnModeNWithStatusErroRaisesTheMessageAndLogsTwice)
{
    // The HTTP call succeeds with 200 while the body reports a failure, so transport and business
    // result differ.
    service->enqueue({200, R"({"status":"ERRO","message":"Produto 9202 sem cadastro"})"});
    QString erro;
    request(QStringLiteral("I"), QStringLiteral("N"), nullptr, QStringLiteral("42"), &erro);
    EXPECT_EQ(erro, QStringLiteral("Produto 9202 sem cadastro"));
    const auto rows = logRows();
    // The first row records the exchange itself, the second the error raised from its content.
    // Both carry the same raw answer, but only the second holds the message as the caller saw it.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Concluida")); // the HTTP status, 200
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Integração Pendente (Cliente)")); // the failure, 404
    EXPECT_EQ(rows[1].mensagemRetorno, erro);
    EXPECT_EQ(rows[1].jsonRetorno, rows[0].jsonRetorno);
    EXPECT_EQ(rows[1].resolve, 1);
}

TEST_F(TConexaoTest, NonStandardAnswerRaisesAndKeepsTheRawAnswerInTheLog)
{
    // Valid JSON with status 200, but neither "status" nor "message" is present, so it is refused
    // even though the HTTP call went well.
    service->enqueue({200, R"({"resultado":"ok"})"});
    QString erro;
    request(QStringLiteral("I"), QStringLiteral("S"), nullptr, QStringLiteral("42"), &erro);
    EXPECT_EQ(erro, QStringLiteral("Atenção Json fora do padrão esperado pelo Quorvane ERP! Campos esperados: "
                                   "status e message, por favor verifique!"));
    const auto rows = logRows();
    // One row here, unlike the two of a status ERRO answer: the raised text goes into
    // mensagem_retorno next to the raw answer.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].jsonRetorno, QStringLiteral(R"({"resultado":"ok"})"));
    EXPECT_EQ(rows[0].mensagemRetorno, erro);
}

TEST_F(TConexaoTest, ServerErrorStaysPendingUntilTheNextCallForTheSameKeyResolvesIt)
{
    service->enqueue({503, R"({"erro":"manutenção"})"});
    int status = 0;
    // A 503 does not raise: the body comes back unchanged, even in mode "N" and without the
    // standard fields.
    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N"), &status), QStringLiteral(R"({"erro":"manutenção"})"));
    EXPECT_EQ(status, 503);
    EXPECT_EQ(resourceMessage(QStringLiteral("OrdemProducao")), QStringLiteral("Integração com pendências"));

    // Another key does not resolve it.
    request(QStringLiteral("I"), QStringLiteral("N"), nullptr, QStringLiteral("43"));
    // Rows come oldest first, so rows[0] is still the 503. Its resolve value of 1 means it is
    // open, and the success for key 43 left it so.
    auto rows = logRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Integração Pendente (Servidor)"));
    EXPECT_EQ(rows[0].resolve, 1);

    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));
    rows = logRows();
    ASSERT_EQ(rows.size(), 3);
    // The success for key 42 closes the old row: resolve goes from 1 to 0 and idResolve points to
    // the row of the call that settled it, here the third.
    EXPECT_EQ(rows[0].resolve, 0);
    EXPECT_EQ(rows[0].idResolve, rows[2].id);
    EXPECT_EQ(rows[2].resolve, 0);
    EXPECT_EQ(resourceMessage(QStringLiteral("OrdemProducao")), QStringLiteral("Integração OK"));
}

TEST_F(TConexaoTest, ForbiddenWithoutTextAnswersPermissionDenied)
{
    // An empty body leaves no text to pass on, so the caller gets a JSON answer built by the
    // program.
    service->enqueue({403, {}});
    int status = 0;
    const QJsonObject answer = parse(request(QStringLiteral("I"), QStringLiteral("N"), &status));
    EXPECT_EQ(status, 403);
    // errorCode reads 404 although the HTTP status is 403; the real status appears in the status
    // argument and in the message text.
    EXPECT_EQ(answer.value(QStringLiteral("errorCode")).toString(), QStringLiteral("404"));
    EXPECT_EQ(answer.value(QStringLiteral("status")).toString(), QStringLiteral("Erro"));
    EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QStringLiteral("403 : Permissão negada"));
    EXPECT_EQ(logRows().last().situacao, QStringLiteral("Integração Pendente (Cliente)"));
}

TEST_F(TConexaoTest, RefusedConnectionIsLoggedAs10061)
{
    const quint16 port = service->port();
    service->close(); // nothing listens on the port any more
    QString erro;
    // The stored URL still names the closed port, so the connection attempt itself fails and no
    // HTTP status exists.
    request(QStringLiteral("I"), QStringLiteral("N"), nullptr, QStringLiteral("42"), &erro);
    (void)port;
    EXPECT_FALSE(erro.isEmpty());
    const auto rows = logRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].situacao, QStringLiteral("Conexão Recusada (Servidor não está online)"));
    EXPECT_EQ(rows[0].resolve, 1);
    // The log holds the failure as a JSON object, while the caller receives only its "message"
    // text.
    EXPECT_EQ(parse(rows[0].mensagemRetorno).value(QStringLiteral("message")).toString(), erro);
    EXPECT_EQ(resourceMessage(QStringLiteral("OrdemProducao")), QStringLiteral("Não Houve Integração"));
    expectPasswordNowhere();
}

TEST_F(TConexaoTest, MissingUrlAnswersWithAnErrorAndSendsAndLogsNothing)
{
    // An empty URL is stored as SQL null. The error then comes back as a JSON answer rather than
    // an exception; a raise would make request() return nothing to parse.
    setApiUrl({});
    const QJsonObject answer = parse(request(QStringLiteral("I"), QStringLiteral("N")));
    EXPECT_EQ(answer.value(QStringLiteral("message")).toString(), QStringLiteral("URL API não informado."));
    EXPECT_TRUE(service->received.isEmpty());
    EXPECT_TRUE(logRows().isEmpty());
}

TEST_F(TConexaoTest, HttpsVerifiesTheCertificateAndTheHostName)
{
    const TestCertificates& certs = TestCertificates::get();
    HttpExchange::addTrustedCertificates({certs.authority});

    // Listening again changes the base URL, so it must be stored anew. This one has no trailing
    // "/", unlike the URL from SetUp, and both forms must work.
    ASSERT_TRUE(service->listenHttps(certs.loopback, certs.loopbackKey));
    setApiUrl(service->baseUrl());
    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));
    EXPECT_EQ(service->received.size(), 1);

    // Signed by the trusted CA, but for another host name: refused before anything is sent.
    service->received.clear();
    // The authority is the same as before, so the host name is the only reason left for a refusal.
    ASSERT_TRUE(service->listenHttps(certs.otherHost, certs.otherHostKey));
    setApiUrl(service->baseUrl());
    QString erro;
    request(QStringLiteral("I"), QStringLiteral("N"), nullptr, QStringLiteral("42"), &erro);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(service->received.isEmpty());
    const auto rows = logRows();
    // The first row is the successful posting above; the refused one adds the second.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].situacao, QStringLiteral("Integração Pendente (Cliente)")); // logged as 404
    EXPECT_EQ(rows[1].resolve, 1);
}

TEST_F(TConexaoTest, RegistryLookUpsAndSequence)
{
    TConexao conexao;
    const QString api = QStringLiteral("quorvane");
    // The resource name is matched without regard to case.
    EXPECT_TRUE(conexao.RecursoHabilitado(api, QStringLiteral("ordemproducao")));
    EXPECT_FALSE(conexao.RecursoHabilitado(api, QStringLiteral("Inexistente")));
    EXPECT_EQ(conexao.RetornaNomeServico(api, QStringLiteral("OrdemProducao")),
              servicePath(QStringLiteral("OrdemProducao")));
    // An unregistered resource gives back the name it was asked for, not an empty path or an
    // error.
    EXPECT_EQ(conexao.RetornaNomeServico(api, QStringLiteral("Inexistente")), QStringLiteral("Inexistente"));
    // The reverse look-up, from path to resource name, ignores case as well.
    EXPECT_EQ(conexao.RetornaNomeRecurso(api, servicePath(QStringLiteral("Reclassificacao")).toUpper()),
              QStringLiteral("Reclassificacao"));
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("Delete")), QStringLiteral("delete"));
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("I")), QStringLiteral("insert"));
    // An unrecognised operation falls back to "update" here, whereas CodigoOperacao below answers
    // 4 for an empty or unlisted one.
    EXPECT_EQ(TConexao::RetornaOperacao(QStringLiteral("X")), QStringLiteral("update"));
    EXPECT_EQ(TConexao::CodigoOperacao(QStringLiteral("Inclusao")), 0);
    EXPECT_EQ(TConexao::CodigoOperacao(QStringLiteral("G")), 2);
    EXPECT_EQ(TConexao::CodigoOperacao(QString()), 4);
    EXPECT_EQ(TConexao::CodigoOperacao(QStringLiteral("P")), 4);

    EXPECT_GT(conexao.ProximoValorSequencia(QStringLiteral("vardo_mat.sq_integracao_log")), 0);
    try {
        // The whole text is treated as one sequence name: it returns unchanged in the error,
        // including the part after the semicolon.
        conexao.ProximoValorSequencia(QStringLiteral("vardo_mat.sq_nao_existe; drop table x"));
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Sequence vardo_mat.sq_nao_existe; drop table x não existe!"));
    }
}

TEST_F(TConexaoTest, LogRowsSurviveTheCallersRollback)
{
    // The log is written through TConexao's own connection, so rolling back the caller's
    // transaction cannot undo it.
    Data_Base().startTransaction();
    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));
    Data_Base().rollback();
    EXPECT_EQ(logRows().size(), 1);
}

} // namespace

// The installation names its private CA in its settings: trusted without any
// call of the program; a CA file named but missing refuses before sending.
TEST_F(TConexaoTest, TheInstallationsCertificateAuthorityComesFromItsSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile ca(dir.filePath("ca.pem"));
    ASSERT_TRUE(ca.open(QIODevice::WriteOnly));
    ca.write(TestCertificates::get().authority.toPem());
    // Closing flushes the certificate to disk before the request reads it.
    ca.close();
    const QString ini = dir.filePath("programacao_producao.ini");
    InstallationSettings::useFile(ini);
    // The QSettings object lives only inside the lambda; its destructor writes the file, so the
    // next request sees the new value.
    auto setCa = [&](const QString& file) {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Integracao/CertificadoCA", file);
    };
    setCa(ca.fileName());
    ASSERT_TRUE(service->listenHttps(TestCertificates::get().loopback, TestCertificates::get().loopbackKey));
    setApiUrl(service->baseUrl());
    EXPECT_EQ(request(QStringLiteral("I"), QStringLiteral("N")), QStringLiteral("OK"));

    service->received.clear();
    // The HTTPS service stays as it was, so the CA path is the only change. It takes effect
    // without another useFile call.
    setCa(dir.filePath("nao-existe.pem"));
    QString erro;
    request(QStringLiteral("I"), QStringLiteral("N"), nullptr, QStringLiteral("42"), &erro);
    EXPECT_TRUE(erro.contains("nao-existe.pem")) << erro.toStdString();
    EXPECT_TRUE(service->received.isEmpty());
    // The settings file is chosen for the whole process, so the choice is undone before the
    // temporary directory disappears.
    InstallationSettings::useFile({});
}
