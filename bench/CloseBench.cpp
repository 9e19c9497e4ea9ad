/*
 * Times the closing of 100 programmings through the screen and then of the same ids by libpq, and
 * prints both with their ratio. benchClose100 points the integration registry at a StandIn, picks
 * the ids from the listing and saves their state, then alternates the two ways, reopening the
 * programmings after each. On the libpq side rawClosing runs one transaction per id on one session
 * and, before the commit, has rawPosting send the order document and write its log on a second
 * session. The saved state is written back at the end.
 */
#include "CloseBench.h"

#include "BenchSupport.h"
#include "IntegrationService.h"
#include "core/Dialogs.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "scheduling/FechamentoOrdemProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "webhooks/OrdemProducaoSql.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"
#include "widgets/GridModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTcpSocket>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Answers Yes to every question; a message other than a question ends the benchmark.
class AnswersYes : public Dialogs::Implementation {
public:
    // A message that is no question ends the whole process, so a closing that stopped on a notice
    // never yields a time.
    Dialogs::Button show(const Dialogs::Request& request) override
    {
        if (request.icon == Dialogs::Icon::Confirmation)
            return Dialogs::Yes;
        std::fprintf(stderr, "bench_scheduling: close_100: %s\n", request.text.toUtf8().constData());
        std::exit(1);
    }
};

// The integration stand-in on a thread of its own, so that a blocking client can reach it too.
class StandIn {
public:
    StandIn()
    {
        // The blocking call returns only once listenHttp has run on the new thread, so port() can
        // be read as soon as the constructor is done. The thread's event loop must be running by
        // then, hence start() first.
        service_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(service_, [this] { service_->listenHttp(); }, Qt::BlockingQueuedConnection);
    }
    ~StandIn()
    {
        // The service is deleted on the thread it lives on, and before quit(): with the event loop
        // gone, the queued call would never run and this thread would wait for ever.
        QMetaObject::invokeMethod(service_, [this] { delete service_; }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    quint16 port() const { return service_->port(); }

private:
    QThread thread_;
    // Created without a parent, because Qt does not move an object that has one to another thread;
    // the destructor above deletes it instead.
    IntegrationService* service_ = new IntegrationService;
};

// One result set as JSON rows, as a plain client would send it.
QJsonArray rows(PGresult* r)
{
    // Takes over the result and clears it, so the caller must not touch it afterwards. SQL nulls
    // become JSON null and other values stay text, numbers included; a result without rows gives
    // an empty array.
    QJsonArray a;
    for (int i = 0; i < PQntuples(r); ++i) {
        QJsonObject o;
        for (int c = 0; c < PQnfields(r); ++c)
            o.insert(QString::fromUtf8(PQfname(r, c)),
                     PQgetisnull(r, i, c) ? QJsonValue() : QJsonValue(QString::fromUtf8(PQgetvalue(r, i, c))));
        a.append(o);
    }
    PQclear(r);
    return a;
}

// Whether the integration registry has the resource at a configured API.
void rawRecursoAtivo(PGconn* conn, const char* recurso)
{
    // Only the cost of the look-up matters: the row is not examined, and finding none is no
    // failure for rawRun.
    rawRun(conn, "select 1 from vardo_mat.integracao_api ia join vardo_mat.integracao_recurso ir"
                 " on ir.id_integracao_api = ia.id_integracao_api where upper(ir.nome_recurso) = upper(:recurso)"
                 " and upper(ia.nome) like '%QUORVANEWEBHOOKS%' and ia.url is not null",
           {{"recurso", QString::fromLatin1(recurso)}});
}

// The order document read on the integration session, posted over a new connection,
// with the registry reads and the log rows of the posting.
void rawPosting(PGconn* integration, quint16 port, qlonglong id)
{
    const db::Params chave{{"id_tabela_pcp", id}};
    rawRecursoAtivo(integration, "OrdemProducao");
    rawRun(integration, "select ir.stored_procedure from vardo_mat.integracao_recurso ir where ir.nome_recurso = 'OrdemProducao'");
    QJsonObject documento;
    const QJsonArray ordem = rows(rawExecPrepared(integration, OrdemProducaoSql::ordem(), chave));
    documento.insert("ordem", ordem);
    documento.insert("materia_prima", rows(rawExecPrepared(integration, OrdemProducaoSql::materiaPrima(), chave)));
    documento.insert("insumos_gerais", rows(rawExecPrepared(integration, OrdemProducaoSql::insumosGerais(), chave)));
    // Kept as a result instead of going straight through rows(), since the loop below reads each
    // product's number from it.
    PGresult* produtos = rawExecPrepared(integration, OrdemProducaoSql::produtos(), chave);
    const int coluna = PQfnumber(produtos, "sequencial_produto");
    QJsonArray insumos;
    // One query per product, and one inner array for each, in the order of the products; a product
    // without inputs still adds an empty array, so positions match those of "produtos".
    for (int i = 0; i < PQntuples(produtos); ++i)
        insumos.append(rows(rawExecPrepared(integration, OrdemProducaoSql::insumosProduto(),
                                            {{"id_tabela_pcp", id}, {"sequencial_produto", QString::fromUtf8(PQgetvalue(produtos, i, coluna)).toLongLong()}})));
    documento.insert("insumos_produto", insumos);
    // Converted only after the loop, because rows() clears the result.
    documento.insert("produtos", rows(produtos));
    documento.insert("consumo_consolidado", rows(rawExecPrepared(integration, OrdemProducaoSql::consumoConsolidado(), chave)));
    const QByteArray body = QJsonDocument(QJsonObject{{"dados", documento}}).toJson(QJsonDocument::Compact);

    // Read for its cost alone: the connection below goes to the port handed in, not to the url
    // found here.
    rawRun(integration, "select url, usuario, senha from vardo_mat.integracao_api where upper(nome) = 'QUORVANEWEBHOOKS'");
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    if (!s.waitForConnected(5000)) {
        std::fprintf(stderr, "bench_scheduling: close_100: stand-in unreachable\n");
        std::exit(1);
    }
    // The length is that of the UTF-8 bytes, not of the characters. "Connection: close" asks the
    // other side to hang up after answering, which is what ends the read loop below.
    s.write("POST /webhooks/ordem-producao HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
            "Connection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray answer;
    // waitForReadyRead returns false when the peer disconnects or after 5 seconds without data. A
    // peer that kept the connection open would therefore add those 5 seconds to the measured time
    // of each posting.
    while (s.waitForReadyRead(5000))
        answer += s.readAll();
    answer += s.readAll();
    // The answer still holds the status line and headers along with the body, and is stored in
    // that form in the log row below.
    if (!answer.contains("\"OK\"")) {
        std::fprintf(stderr, "bench_scheduling: close_100: stand-in answered %s\n", answer.constData());
        std::exit(1);
    }
    // Fetches the resource's id and a fresh log number in one round trip. It relies on the
    // resource row existing, which benchClose100 sees to before any posting.
    PGresult* r = rawExecPrepared(integration, "select id_integracao_recurso, nextval('vardo_mat.sq_integracao_log')"
                                               " from vardo_mat.integracao_recurso where nome_recurso = 'OrdemProducao'", {});
    const qlonglong recurso = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    const qlonglong log = QByteArray(PQgetvalue(r, 0, 1)).toLongLong();
    PQclear(r);
    const db::Params linha{{"log", log}, {"recurso", recurso}, {"chave", QString::number(id)}};
    // Earlier log rows of this order that still wait to be resolved are marked as resolved by the
    // new number; the test on :log keeps the update to older rows.
    rawRun(integration, "update vardo_mat.integracao_log set id_resolve_integracao = :log, resolve_integracao = 0"
                        " where id_integracao_recurso = :recurso and id_integracao_log < :log and identificador = 'OP INCLUSÃO'"
                        " and chave = :chave and resolve_integracao = 1", linha);
    // Extends a copy of the same parameters with both bodies, as the insert needs all five. The
    // answer fills two columns, json_retorno and mensagem_retorno.
    db::Params registro = linha;
    registro.set("envio", QString::fromUtf8(body));
    registro.set("retorno", QString::fromUtf8(answer));
    rawRun(integration,
           "insert into vardo_mat.integracao_log (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,"
           " chave, situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)"
           " values (:log, :recurso, localtimestamp, 'OP INCLUSÃO', :chave, 'Integração Concluida', :envio, :retorno, :retorno, 0)",
           registro);
    rawRun(integration, "update vardo_mat.integracao_recurso set ultima_mensagem = 'Integração OK', ponteiro_integracao = now()::text"
                        " where id_integracao_recurso = :recurso", {{"recurso", recurso}});
}

// Closing by libpq alone: per programming one transaction with the statements the
// module runs (lock, reopening limit, cost day, audit row, the suite's closing
// routine, stock check, registry), the posting made before the commit, as the
// suite's own routines would run them; the registry look-up before and the
// caption's read after. Returns the time in ms.
double rawClosing(PGconn* conn, PGconn* integration, quint16 port, const QList<qlonglong>& ids)
{
    // One clock runs over all ids, so the time includes the commits, the postings and the
    // statements outside the transactions.
    QElapsedTimer t;
    t.start();
    for (qlonglong id : ids) {
        const db::Params chave{{"id_tabela_pcp", id}};
        rawRun(conn, "select 1 from vardo_mat.integracao_api where upper(nome) like '%PROTHEUS%' and url is not null");
        PQclear(PQexec(conn, "begin"));
        // The lock on the row holds until the commit. The company, line and ending date needed by
        // later statements are taken from this one row, so it has to be read first and cleared
        // only after the three values are copied out.
        PGresult* p = rawExecPrepared(conn, "select t.* from vardo_pcp.tabela_pcp t where t.id_tabela_pcp = :id_tabela_pcp for update", chave);
        const QVariant empresa = QString::fromUtf8(PQgetvalue(p, 0, PQfnumber(p, "codigo_empresa"))).toLongLong();
        const QVariant linha = QString::fromUtf8(PQgetvalue(p, 0, PQfnumber(p, "id_linha_producao"))).toLongLong();
        // The first 19 characters drop any fraction of a second, which the format would not match:
        // "2024-03-05 14:07:09.25" becomes "2024-03-05 14:07:09".
        const QDateTime encerramento = QDateTime::fromString(
            QString::fromUtf8(PQgetvalue(p, 0, PQfnumber(p, "data_encerramento"))).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        PQclear(p);
        // The savepoints guard nothing here, as a failing rawRun ends the process; they are issued
        // because their round trips belong to the work being compared.
        PQclear(PQexec(conn, "savepoint inicio"));
        rawRun(conn, "select l.reabertura_producao from vardo_pcp.linha_producao l where l.id_linha_producao = :l", {{"l", linha}});
        rawRun(conn, FechamentoOrdemProducao::criterioCusto().join('\n'), {{"id_unidade", empresa}});
        rawRun(conn, FechamentoOrdemProducao::custoFechado().join('\n'), {{"id_unidade", empresa}, {"data", encerramento}});
        rawRun(conn, "select ativa_log_auditoria from vardo.config_vardo");
        PQclear(PQexec(conn, "savepoint auditoria"));
        rawRun(conn, "insert into vardo.log_vardo (usuario, data, form, action, observacao) values (upper(session_user),"
                     " localtimestamp(0), 'F_ProgramacaoOrdemProducao', 'UPDATE', :log)",
               {{"log", QStringLiteral("(Fechamento) - Ordem de Produção: %1").arg(id)}});
        PQclear(PQexec(conn, "release savepoint auditoria"));
        rawRun(conn, "select pkg_tabela_pcp.fechar_ordem_producao(:id_tabela_pcp, 0)", {{"id_tabela_pcp", double(id)}});
        rawRun(conn, "select * from vardo_pcp.temp_item_consumo_sem_estoque");
        rawRecursoAtivo(conn, "Reclassificacao");
        rawRecursoAtivo(conn, "OrdemProducao");
        // Runs on the other session while this transaction is still open, so the posting does not
        // see the closing just made, and its log rows are committed independently of it.
        rawPosting(integration, port, id);
        PQclear(PQexec(conn, "release savepoint inicio"));
        PQclear(PQexec(conn, "commit"));
        // Comes after the commit, so it reads the closing date as any other session would now see
        // it.
        rawRun(conn, "select data_fechamento from vardo_pcp.tabela_pcp where id_tabela_pcp = :id_tabela_pcp", chave);
    }
    return t.nsecsElapsed() / 1e6;
}

} // namespace

// The screen works through d, while raw is a separate session that sees only what d has committed.
// runs must be at least 1, because the best time is taken from the collected runs.
void benchClose100(TF_ProgramacaoOrdemProducao* screen, db::Database& d, PGconn* raw, const char* conninfo,
                   qlonglong industrialLine, int runs)
{
    StandIn standIn;
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(standIn.port());
    // The plant's integration registry: the order webhook at the stand-in, the external ERP not configured.
    d.exec("insert into vardo_mat.integracao_api (id_integracao_api, nome, url)"
           " select coalesce(max(id_integracao_api), 0) + 1, 'QuorvaneWebhooks', :url from vardo_mat.integracao_api"
           " having not exists (select 1 from vardo_mat.integracao_api where nome = 'QuorvaneWebhooks')",
           {{"url", url}});
    // The insert passes over an entry that is already there, so the url is set here for both cases
    // and points at the port of this run.
    d.exec("update vardo_mat.integracao_api set url = :url where nome = 'QuorvaneWebhooks'", {{"url", url}});
    // Adds the resource only when it is missing. On an empty table max() is null, which coalesce
    // turns into 0, so the first id is 1.
    d.exec("insert into vardo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,"
           " frequencia, resolve_automatico)"
           " select (select coalesce(max(id_integracao_recurso), 0) + 1 from vardo_mat.integracao_recurso), a.id_integracao_api,"
           " 'OrdemProducao', 'webhooks/ordem-producao', 0, 1 from vardo_mat.integracao_api a where a.nome = 'QuorvaneWebhooks'"
           " and not exists (select 1 from vardo_mat.integracao_recurso r where r.nome_recurso = 'OrdemProducao')");
    d.exec("update vardo_mat.integracao_api set url = null where upper(nome) like '%PROTHEUS%'");

    // Two months back: a hundred programmings of the line and more.
    screen->edtDataInicio->setDate(QDate::currentDate().addMonths(-2));
    screen->edtDataFinal->setDate(QDate::currentDate().addMonths(1));
    screen->selecionaLinha(industrialLine);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    QApplication::processEvents();
    db::DataSet* t = screen->MainTable;
    QList<qlonglong> ids;
    // Takes the first 100 distinct ids in listing order, leaving out rows with a tabela_mae; a
    // null there reads as 0 and is accepted. Rows with ids 7, 7, 9 give 7 and 9.
    for (int r = 0; r < t->recordCount() && ids.size() < 100; ++r) {
        auto v = [&](const char* f) { return t->valueAt(r, t->fieldIndex(QString::fromLatin1(f))); };
        if (v("tabela_mae").toInt() == 0 && !ids.contains(v("id_tabela_pcp").toLongLong()))
            ids << v("id_tabela_pcp").toLongLong();
    }
    // No programming has been altered up to here, so there is no state to put back before
    // returning.
    if (ids.size() < 100) {
        std::fprintf(stderr, "bench_scheduling: close_100: only %d programmings listed\n", int(ids.size()));
        return;
    }
    // Ended on their programming day and open, as they would be before closing; put back
    // as they were at the end.
    const db::Params todos{{"ids", QVariant::fromValue(ids)}};
    // Must come before the update, which overwrites these columns. A temporary table belongs to
    // its session, so the restoring at the end has to go through d as well.
    d.exec("create temp table close_100_antes as select id_tabela_pcp, situacao, data_encerramento, data_fechamento,"
           " usuario_fechamento from vardo_pcp.tabela_pcp where id_tabela_pcp = any(:ids)", todos);
    // An ending date already present is kept; failing that the programming date is used, and the
    // current time only when both are null.
    d.exec("update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = coalesce(data_encerramento, data_programacao,"
           " localtimestamp(0)), data_fechamento = null, usuario_fechamento = null where id_tabela_pcp = any(:ids)", todos);
    // Clears only the closing date and user. The state 'C' and the ending date set above remain,
    // since a programming has to be ended before it can be closed again.
    auto reabre = [&] {
        d.exec("update vardo_pcp.tabela_pcp set data_fechamento = null, usuario_fechamento = null where id_tabela_pcp = any(:ids)",
               todos);
    };

    // A third session for the postings, so that they commit apart from the transaction open on
    // raw. It gets the same company setting as main gives the other two.
    PGconn* integration = PQconnectdb(conninfo);
    PQclear(PQexec(integration, "select pkg_vardo.set_empresa(1)"));
    AnswersYes answers;
    // answers is a local object, so the previous implementation has to be installed again before
    // this function returns.
    Dialogs::Implementation* before = Dialogs::install(&answers);
    std::vector<double> module, direct;
    for (int i = 0; i < runs; ++i) {
        // Reopening the data set loads the programmings as reabre left them, rather than as the
        // previous run's closing showed them.
        t->close();
        t->open();
        // Ticked in the grid's check box column, as the planner ticks them.
        widgets::DBGrid* grade = screen->cxGrid2DBBandedTableView1;
        const int coluna = grade->indexOf(grade->columnByField(QStringLiteral("selecionado")));
        // Goes over every record, since an id can be listed more than once, and has rowOfRecord
        // turn the record number into the grid's row, which need not be the same.
        for (int r = 0; r < t->recordCount(); ++r)
            if (ids.contains(t->valueAt(r, t->fieldIndex(QStringLiteral("id_tabela_pcp"))).toLongLong()))
                grade->gridModel()->setData(grade->gridModel()->index(grade->gridModel()->rowOfRecord(r, true), coluna),
                                            Qt::Checked, Qt::CheckStateRole);
        QApplication::processEvents();
        // Done before the clock starts, so neither the ticking nor this caption update counts
        // towards the module's time.
        screen->setarCaptionBotaoFechar(screen->b_fechar);
        QElapsedTimer e;
        e.start();
        screen->b_fecharClick();
        module.push_back(e.nsecsElapsed() / 1e6);
        // Checks, outside the timed part, that each programming got its closing date: a click that
        // closed only some of them would look faster than the work it is compared with.
        if (d.exec("select count(*) from vardo_pcp.tabela_pcp where id_tabela_pcp = any(:ids) and data_fechamento is null", todos)
                .value(0, 0)
                .toInt()
            != 0) {
            std::fprintf(stderr, "bench_scheduling: close_100: the module left programmings open\n");
            std::exit(1);
        }
        // The libpq run must find the same programmings open, and so must the next round's click,
        // hence a reopening after each of the two.
        reabre();
        direct.push_back(rawClosing(raw, integration, standIn.port(), ids));
        reabre();
    }
    Dialogs::install(before);
    PQfinish(integration);
    // Only the four saved columns are written back, matched by id, and the table is dropped once
    // they are.
    d.exec("update vardo_pcp.tabela_pcp t set situacao = a.situacao, data_encerramento = a.data_encerramento,"
           " data_fechamento = a.data_fechamento, usuario_fechamento = a.usuario_fechamento"
           " from close_100_antes a where a.id_tabela_pcp = t.id_tabela_pcp");
    d.exec("drop table close_100_antes");
    // The best run stands for the cost of the work itself, as slower ones include other load on
    // the machine; the medians are printed beside it.
    const double m = *std::min_element(module.begin(), module.end());
    const double w = *std::min_element(direct.begin(), direct.end());
    std::printf("figure close_100 module_ms=%.2f raw_ms=%.2f programmings=%d (medians %.2f %.2f)\n", m, w, int(ids.size()),
                median(module), median(direct));
    // Above 1 the module is the slower side: 300 ms against 200 ms prints 1.500. A raw time of
    // zero prints 0 instead of dividing by it.
    std::printf("ratio close_100 %.3f\n", w > 0 ? m / w : 0);
    std::fflush(stdout);
}
