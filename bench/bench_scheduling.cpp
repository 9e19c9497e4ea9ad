// Times the scheduling screen beside the same statements run by libpq alone on
// the same data, and prints "figure NAME module_ms=.. raw_ms=.." and
// "ratio NAME VALUE" for each. With --explain FILE it also writes the plans
// (EXPLAIN ANALYZE, BUFFERS) of the listing statement as each figure ran it.
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/NamedParams.h"
#include "db/PgValue.h"
#include "host/Library.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <libpq-fe.h>
#include <vector>

namespace {

int repeats = 5;
FILE* explainOut = nullptr;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs a statement with named parameters by libpq alone.
PGresult* rawExec(PGconn* conn, const QString& sql, const db::Params& params)
{
    const db::ParsedSql parsed = db::parseNamedParams(sql);
    std::vector<db::PgParam> values;
    for (const QString& name : parsed.names)
        values.push_back(db::toPgParam(params.value(name)));
    std::vector<const char*> ptrs;
    std::vector<Oid> types;
    std::vector<int> lengths, formats;
    for (const db::PgParam& p : values) {
        ptrs.push_back(p.isNull ? nullptr : p.data.constData());
        types.push_back(p.oid);
        lengths.push_back(int(p.data.size()));
        formats.push_back(p.binary ? 1 : 0);
    }
    const QByteArray text = parsed.sql.toUtf8();
    return PQexecParams(conn, text.constData(), int(values.size()), types.data(), ptrs.data(), lengths.data(),
                        formats.data(), 0);
}

// A statement as a data set ran it: its text and parameter values.
struct Statement {
    QString sql;
    db::Params params;
};
using Statements = std::vector<Statement>;

Statements statementsOf(const std::vector<const db::DataSet*>& dataSets)
{
    Statements all;
    for (const db::DataSet* ds : dataSets)
        all.push_back({ds->sql.join(u'\n'), ds->params});
    return all;
}

// Runs the statements by libpq alone, each fully fetched; returns the time in ms.
double rawMs(PGconn* conn, const Statements& statements)
{
    QElapsedTimer t;
    t.start();
    for (const Statement& st : statements) {
        PGresult* r = rawExec(conn, st.sql, st.params);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "bench_scheduling: %s\n", PQresultErrorMessage(r));
            std::exit(1);
        }
        // Touch every value, as a reader of the rows would.
        size_t bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int col = 0; col < PQnfields(r); ++col)
                bytes += PQgetlength(r, row, col) + std::strlen(PQgetvalue(r, row, col));
        PQclear(r);
        (void)bytes;
    }
    return t.nsecsElapsed() / 1e6;
}

void explain(PGconn* conn, const char* name, const db::DataSet& listing)
{
    if (!explainOut)
        return;
    PGresult* r = rawExec(conn, QStringLiteral("explain (analyze, buffers) ") + listing.sql.join(u'\n'), listing.params);
    std::fprintf(explainOut, "== %s (%d rows; parameters:", name, listing.recordCount());
    for (const db::Params::Param& p : listing.params.items())
        std::fprintf(explainOut, " %s=%s", qPrintable(p.name), qPrintable(p.value.toString()));
    std::fprintf(explainOut, ")\n");
    for (int row = 0; row < PQntuples(r); ++row)
        std::fprintf(explainOut, "%s\n", PQgetvalue(r, row, 0));
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(explainOut, "%s\n", PQresultErrorMessage(r));
    std::fprintf(explainOut, "\n");
    PQclear(r);
}

// One figure: a user action on the screen beside the statements it ran, run
// by libpq alone with the same parameters. The module's time is the action
// itself (listing opened, models and planner filled); the time until the
// window has also repainted is printed as NAME_painted. `before` puts the
// screen back where the action starts from. Module and raw runs alternate, so
// both meet the same load on the machine, and the best of the repeats is kept:
// the cost of the work itself, not of the neighbours.
// `statements` gives the statements the action ran, asked once it has run.
void figure(const char* name, const std::function<void()>& before, const std::function<void()>& action, PGconn* raw,
            const std::function<Statements()>& statements)
{
    std::vector<double> module, painted, direct;
    for (int i = 0; i < repeats; ++i) {
        before();
        QApplication::processEvents();
        // The raw session goes through the same states as the screen's: the
        // server answers a statement faster when its session has just run it
        // with the same values.
        rawMs(raw, statements());
        QElapsedTimer t;
        t.start();
        action();
        module.push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        painted.push_back(t.nsecsElapsed() / 1e6);
        direct.push_back(rawMs(raw, statements()));
    }
    const double m = *std::min_element(module.begin(), module.end());
    const double p = *std::min_element(painted.begin(), painted.end());
    const double r = *std::min_element(direct.begin(), direct.end());
    std::printf("figure %s module_ms=%.2f raw_ms=%.2f painted_ms=%.2f (medians %.2f %.2f %.2f)\n", name, m, r, p,
                median(module), median(direct), median(painted));
    std::printf("ratio %s %.3f\n", name, r > 0 ? m / r : 0);
    std::printf("ratio %s_painted %.3f\n", name, r > 0 ? p / r : 0);
    std::fflush(stdout);
}

qlonglong busiestLine(db::Database& d, const QString& processType)
{
    return d.exec("select l.id_linha_producao from vardo_pcp.linha_producao l"
                  " where l.ativa = 1 and l.tipo_processo = :tipo order by (select count(*) from vardo_pcp.tabela_pcp t"
                  "  where t.id_linha_producao = l.id_linha_producao and t.data_programacao between"
                  "  localtimestamp - interval '30 days' and localtimestamp + interval '30 days') desc,"
                  " l.id_linha_producao limit 1",
                  {{"tipo", processType}})
        .value(0, 0)
        .toLongLong();
}

void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    QApplication app(argc, argv);
    std::vector<const char*> args;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--explain") == 0 && i + 1 < argc)
            explainOut = std::fopen(argv[++i], "w");
        else
            args.push_back(argv[i]);
    }
    if (args.empty()) {
        std::fprintf(stderr, "uso: bench_scheduling [--explain ARQUIVO] CONNINFO [REPETICOES]\n");
        return 2;
    }
    repeats = args.size() > 1 ? std::max(1, atoi(args[1])) : 5;
    PGconn* conn = PQconnectdb(args[0]);
    PGconn* raw = PQconnectdb(args[0]);
    if (PQstatus(conn) != CONNECTION_OK || PQstatus(raw) != CONNECTION_OK) {
        std::fprintf(stderr, "bench_scheduling: %s\n", PQerrorMessage(conn));
        return 1;
    }
    Library::initialise();
    db::Database& d = *DataModule_Library->Database1;
    d.adopt(conn);
    d.exec("select pkg_vardo.set_empresa(1)");
    PQclear(PQexec(raw, "select pkg_vardo.set_empresa(1)"));

    const qlonglong deboning = busiestLine(d, "D");
    const qlonglong industrialised = busiestLine(d, "I");
    const qlonglong offal = busiestLine(d, "M");

    auto* screen = new TF_ProgramacaoOrdemProducao;
    screen->show();
    QApplication::processEvents();
    const db::DataSet& listing = *screen->MainTable;
    auto listingStatement = [&] { return statementsOf({&listing}); };
    auto line = [&](qlonglong id) { return [screen, id] { screen->selecionaLinha(id); }; };

    // Opening a line on the Programadas tab: the listing of the window around the base date.
    screen->selecionaLinha(deboning);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    QApplication::processEvents();
    figure("open_programadas", line(offal), line(deboning), raw, listingStatement);
    std::printf("rows_programadas %d\n", listing.recordCount());
    explain(raw, "open_programadas", listing);

    // Opening a line on the Industrializados tab: the listing of the period.
    screen->selecionaLinha(industrialised);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    QApplication::processEvents();
    figure("open_industrializados", line(deboning), line(industrialised), raw, listingStatement);
    std::printf("rows_industrializados %d\n", listing.recordCount());
    explain(raw, "open_industrializados", listing);

    // Changing the line while the Programadas tab shows.
    screen->selecionaLinha(offal);
    QApplication::processEvents();
    figure("refresh_change_line", line(deboning), line(offal), raw, listingStatement);
    explain(raw, "refresh_change_line", listing);

    // Moving the date window: a new base date typed on the Programadas tab.
    screen->selecionaLinha(deboning);
    QApplication::processEvents();
    const QDate today = screen->cxDatePeriodo->date();
    auto baseDate = [screen](QDate day) {
        return [screen, day] {
            screen->cxDatePeriodo->setDate(day);
            screen->cxDatePeriodo->OnChange(screen->cxDatePeriodo);
        };
    };
    const QDate moved = today.addMonths(-2);
    figure("refresh_move_window", baseDate(today), baseDate(moved), raw, listingStatement);
    std::printf("rows_move_window %d\n", listing.recordCount());
    explain(raw, "refresh_move_window", listing);

    // Opening the detail form of the programming with 200 items (as the Alterar
    // button does), beside the statements the form ran, alone.
    const db::Result large = d.exec("select t.id_tabela_pcp, t.id_linha_producao from vardo_pcp.tabela_pcp t"
                                    " where t.descricao = 'PROGRAMAÇÃO BENCHMARK 200 ITENS' order by 1 limit 1");
    TF_ProgramacaoOrdemProducaoDetalhe* form = screen->F_ProgramacaoOrdemProducaoDetalhe;
    if (large.rowCount() > 0 && form) {
        baseDate(today)();
        screen->selecionaLinha(large.value(0, 1).toLongLong());
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        QApplication::processEvents();
        if (screen->MainTable->locate(QStringLiteral("id_tabela_pcp"), large.value(0, 0))) {
            Statements formStatements;
            auto openForm = [&] {
                // Closed again as soon as its event loop runs: the form is open and filled by then.
                QTimer::singleShot(0, form, [&] {
                    formStatements.clear();
                    for (const db::DataSet* ds : form->findChildren<db::DataSet*>())
                        if (ds->active())
                            formStatements.push_back({ds->sql.join(u'\n'), ds->params});
                    form->hide();
                });
                form->AlteraRegistro(screen->MainTable);
            };
            openForm(); // learns the statements
            figure("open_detail_200_items", [] {}, openForm, raw, [&] { return formStatements; });
            std::printf("detail_statements %d detail_items %d\n", int(formStatements.size()),
                        form->qItemTabelaPCP->recordCount());
        }
    }

    // The generic view (programmings without a date): its plan only.
    if (screen->PageControl1->isTabVisible(screen->PageControl1->indexOf(screen->TabGenerica))) {
        screen->PageControl1->setCurrentWidget(screen->TabGenerica);
        QApplication::processEvents();
        std::printf("rows_generica %d\n", listing.recordCount());
        explain(raw, "view_generica", listing);
    }

    delete screen;
    Library::exit();
    PQfinish(conn);
    PQfinish(raw);
    if (explainOut)
        std::fclose(explainOut);
    return 0;
}
