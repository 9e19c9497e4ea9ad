/*
 * Prepares a database and a local service for each webhook test and gives tests direct SQL access
 * to the registry and the log. SetUp starts the service, makes sure the API and its two resources
 * are registered, and then points the API row at the service with fresh credentials. Changes to
 * the registry run as superuser, while the log is read over a separate connection as planejador.
 */
#include "WebhookTest.h"

#include "TestCluster.h"

#include <QRandomGenerator>
#include <libpq-fe.h>

namespace {
// Quotes a value for use inside SQL text by doubling its single quotes: O'Neil becomes 'O''Neil'.
// The parameter is a copy because replace() changes it in place.
QString literal(QString v) { return u'\'' + v.replace(u'\'', QStringLiteral("''")) + u'\''; }
} // namespace

// The base SetUp comes first because the SQL needs its database, and the service must listen
// before its URL can be stored. Registration inserts only what is missing, comparing names in
// upper case and taking the highest id plus one, so existing rows keep their ids and paths.
void WebhookTest::SetUp()
{
    ModuleTest::SetUp();
    // Twenty random letters from a to z (bounded(26) gives 0 to 25), so a match found in the log
    // is no coincidence.
    for (int i = 0; i < 20; ++i)
        apiPassword += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    service = std::make_unique<IntegrationService>();
    ASSERT_TRUE(service->listenHttp());
    // The demo data may already register the API and its resources; otherwise register them here.
    TestCluster::superuserExec(dbName, QStringLiteral(
        "do $$ declare api bigint; begin\n"
        "  select id_integracao_api into api from vardo_mat.integracao_api\n"
        "   where upper(nome) = 'QUORVANEWEBHOOKS' order by id_integracao_api limit 1;\n"
        "  if api is null then\n"
        "    select coalesce(max(id_integracao_api), 0) + 1 into api from vardo_mat.integracao_api;\n"
        "    insert into vardo_mat.integracao_api (id_integracao_api, nome) values (api, 'QuorvaneWebhooks');\n"
        "  end if;\n"
        "  if not exists (select 1 from vardo_mat.integracao_recurso where id_integracao_api = api\n"
        "                  and upper(nome_recurso) = 'ORDEMPRODUCAO') then\n"
        "    insert into vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)\n"
        "    select coalesce(max(id_integracao_recurso), 0) + 1, api, 'OrdemProducao', 'webhooks/ordem-producao'\n"
        "      from vardo_mat.integracao_recurso;\n"
        "  end if;\n"
        "  if not exists (select 1 from vardo_mat.integracao_recurso where id_integracao_api = api\n"
        "                  and upper(nome_recurso) = 'RECLASSIFICACAO') then\n"
        "    insert into vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)\n"
        "    select coalesce(max(id_integracao_recurso), 0) + 1, api, 'Reclassificacao', 'webhooks/reclassificacao'\n"
        "      from vardo_mat.integracao_recurso;\n"
        "  end if;\n"
        "end $$"));
    // Runs separately from the registration so that an API row that already existed gets this
    // test's credentials too. The two-argument arg() fills both markers in one pass, so a "%2"
    // inside the user name would not be replaced.
    TestCluster::superuserExec(dbName, QStringLiteral("update vardo_mat.integracao_api set usuario = %1, senha = %2 "
                                                      "where upper(nome) = 'QUORVANEWEBHOOKS'")
                                           .arg(literal(apiUser), literal(apiPassword)));
    // The trailing "/" is deliberate: requests must join it to the service path without doubling
    // it.
    setApiUrl(service->baseUrl() + u'/');
}

void WebhookTest::TearDown()
{
    // The service stops before the base class tears down its part. reset() also copes with a SetUp
    // that ended before creating it.
    service.reset();
    ModuleTest::TearDown();
}

// An empty URL becomes an unquoted SQL null, not the empty string ''.
void WebhookTest::setApiUrl(const QString& url)
{
    TestCluster::superuserExec(dbName, QStringLiteral("update vardo_mat.integracao_api set url = %1 "
                                                      "where upper(nome) = 'QUORVANEWEBHOOKS'")
                                           .arg(url.isEmpty() ? QStringLiteral("null") : literal(url)));
}

// The path is read from the registry instead of being fixed in the tests, because rows that
// existed before SetUp may hold a different one.
QString WebhookTest::servicePath(const QString& resource)
{
    return scalar(QStringLiteral("select r.stored_procedure from vardo_mat.integracao_recurso r "
                                 "join vardo_mat.integracao_api a using (id_integracao_api) "
                                 "where upper(a.nome) = 'QUORVANEWEBHOOKS' and upper(r.nome_recurso) = upper(%1)")
                      .arg(literal(resource)));
}

QString WebhookTest::resourceMessage(const QString& resource)
{
    return scalar(QStringLiteral("select r.ultima_mensagem from vardo_mat.integracao_recurso r "
                                 "join vardo_mat.integracao_api a using (id_integracao_api) "
                                 "where upper(a.nome) = 'QUORVANEWEBHOOKS' and upper(r.nome_recurso) = upper(%1)")
                      .arg(literal(resource)));
}

// Reads through its own connection, so only committed rows appear. They are sorted by id, which
// lets tests use rows[0] for the oldest and last() for the newest.
QList<WebhookTest::LogRow> WebhookTest::logRows()
{
    PGconn* c = PQconnectdb(TestCluster::conninfo(dbName, QStringLiteral("planejador"), TestCluster::demoPassword())
                                .toUtf8()
                                .constData());
    // The column order must match the fields of LogRow, which is filled by position below. A row
    // not resolved by another has a null id there, read as 0.
    PGresult* r = PQexec(c, "select id_integracao_log, identificador, chave, situacao, json_envio, json_retorno, "
                            "mensagem_retorno, resolve_integracao, coalesce(id_resolve_integracao, 0) "
                            "from vardo_mat.integracao_log order by id_integracao_log");
    QList<LogRow> rows;
    for (int i = 0; i < PQntuples(r); ++i) {
        // libpq returns an empty string for null, so null and empty text look the same here.
        // fromUtf8 copies the value, which keeps the rows valid after PQclear.
        const auto v = [&](int col) { return QString::fromUtf8(PQgetvalue(r, i, col)); };
        rows << LogRow{v(0).toLongLong(), v(1), v(2), v(3), v(4), v(5), v(6), v(7).toInt(), v(8).toLongLong()};
    }
    PQclear(r);
    PQfinish(c);
    return rows;
}
