// Times the scheduling screen beside the same statements run by libpq alone on
// the same data, and prints "figure NAME module_ms=.. raw_ms=.." and
// "ratio NAME VALUE" for each. With --explain FILE it also writes the plans
// (EXPLAIN ANALYZE, BUFFERS) of the listing statement as each figure ran it.
#include "BenchSupport.h"
#include "CloseBench.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "host/Library.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/EncerramentoProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DateEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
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
const char* onlyFigure = nullptr; // --only NAME: time that figure alone (for a profiler)

bool wanted(const char* name) { return !onlyFigure || std::strcmp(onlyFigure, name) == 0; }

// A statement as a data set ran it: its text and parameter values.
struct Statement {
    QString sql;
    db::Params params;
    QString name; // the data set's object name
    db::Plan plan = db::Plan::Auto;
};
using Statements = std::vector<Statement>;

Statements statementsOf(const std::vector<const db::DataSet*>& dataSets)
{
    Statements all;
    for (const db::DataSet* ds : dataSets)
        all.push_back({ds->sql.join(u'\n'), ds->params, ds->objectName(), ds->plan});
    return all;
}

// How the raw session runs a statement: planned on every run, or prepared once
// (the server then chooses between custom and generic plans by itself, or is
// told which one to use).
enum class Raw { Unprepared, Prepared, Generic, Custom };

void setPlanMode(PGconn* conn, Raw how)
{
    const char* mode = how == Raw::Generic ? "force_generic_plan" : how == Raw::Custom ? "force_custom_plan" : "auto";
    PQclear(PQexec(conn, (QByteArray("set plan_cache_mode = ") + mode).constData()));
}

// Runs the statements by libpq alone, each fully fetched; returns the time in ms.
double rawMs(PGconn* conn, const Statements& statements, Raw how = Raw::Unprepared)
{
    double ms = 0;
    for (const Statement& st : statements) {
        // Prepared as the data set asked for: its plan, or no preparing at all. The
        // session setting is switched outside the timed run: a program of its own would
        // set it once.
        Raw mode = how;
        if (how == Raw::Prepared && st.plan == db::Plan::Generic)
            mode = Raw::Generic;
        if (how == Raw::Prepared && st.plan == db::Plan::PerRun)
            mode = Raw::Unprepared;
        if (mode == Raw::Generic || mode == Raw::Custom)
            setPlanMode(conn, mode);
        QElapsedTimer t;
        t.start();
        PGresult* r = mode == Raw::Unprepared ? rawExec(conn, st.sql, st.params) : rawExecPrepared(conn, st.sql, st.params);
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
        ms += t.nsecsElapsed() / 1e6;
        if (mode == Raw::Generic || mode == Raw::Custom)
            setPlanMode(conn, Raw::Prepared);
    }
    return ms;
}

void printPlan(PGresult* r)
{
    for (int row = 0; row < PQntuples(r); ++row)
        std::fprintf(explainOut, "%s\n", PQgetvalue(r, row, 0));
    if (PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(explainOut, "%s\n", PQresultErrorMessage(r));
    PQclear(r);
}

// The plans of a statement: planned for its values (as an unprepared run gets
// it) and the generic plan of the prepared statement.
void explain(PGconn* conn, const char* name, const QString& sql, const db::Params& params, int rows)
{
    if (!explainOut)
        return;
    std::fprintf(explainOut, "== %s (%d rows; parameters:", name, rows);
    for (const db::Params::Param& p : params.items())
        std::fprintf(explainOut, " %s=%s", qPrintable(p.name), qPrintable(p.value.toString()));
    std::fprintf(explainOut, ")\n-- custom plan\n");
    printPlan(rawExec(conn, QStringLiteral("explain (analyze, buffers) ") + sql, params));

    const RawStatement st(sql, params);
    static int serial = 0;
    const QByteArray statement = "explain_" + QByteArray::number(++serial);
    PQclear(PQprepare(conn, statement.constData(), st.text.constData(), int(st.values.size()), st.types.data()));
    QByteArrayList args;
    for (const db::PgParam& p : st.values) {
        if (p.isNull) {
            args << "null";
            continue;
        }
        char* literal = PQescapeLiteral(conn, p.data.constData(), p.data.size());
        args << literal;
        PQfreemem(literal);
    }
    setPlanMode(conn, Raw::Generic);
    std::fprintf(explainOut, "-- generic plan (prepared)\n");
    printPlan(PQexec(conn, "explain (analyze, buffers) execute " + statement + "(" + args.join(", ") + ")"));
    setPlanMode(conn, Raw::Prepared);
    PQclear(PQexec(conn, "deallocate " + statement));
    std::fprintf(explainOut, "\n");
}

void explain(PGconn* conn, const char* name, const db::DataSet& listing)
{
    explain(conn, name, listing.sql.join(u'\n'), listing.params, listing.recordCount());
}

// One figure: a user action on the screen beside the statements it ran, run
// by libpq alone with the same parameters, planned on every run (raw) and
// prepared once on the session (prepared). The module's time is the action
// itself (listing opened, models and planner filled); the time until the
// window has also repainted is printed as NAME_painted. `before` puts the
// screen back where the action starts from. Module and raw runs alternate, so
// all meet the same load on the machine, and the best of the repeats is kept:
// the cost of the work itself, not of the neighbours. Each raw run meets its
// backend as the module's run meets the screen's: it ran the statements of the
// starting state, then sat idle while the screen worked. A backend that has just
// run the very same statement answers it again markedly faster, so each round
// times one way of running it, in turn, and every round times the module. The
// prepared statement's runs with a forced generic and a forced custom plan show
// which plan suits it. `statements` gives the statements the screen ran, asked
// once it has run. Returns the module's time.
double figure(const char* name, const std::function<void()>& before, const std::function<void()>& action, PGconn* raw,
              const std::function<Statements()>& statements)
{
    if (!wanted(name))
        return 0;
    const Raw ways[] = {Raw::Prepared, Raw::Unprepared, Raw::Generic, Raw::Custom};
    // Per way: the raw run's times, and the screen's of the same rounds, so each
    // ratio compares bests of as many runs.
    std::vector<double> rawByWay[4], moduleByWay[4], painted;
    for (int i = 0; i < repeats * 4; ++i) {
        before();
        QApplication::processEvents();
        rawMs(raw, statements());
        QElapsedTimer t;
        t.start();
        action();
        moduleByWay[i % 4].push_back(t.nsecsElapsed() / 1e6);
        QApplication::processEvents();
        if (i % 4 == 0)
            painted.push_back(t.nsecsElapsed() / 1e6);
        rawByWay[i % 4].push_back(rawMs(raw, statements(), ways[i % 4]));
    }
    const std::vector<double>&prepared = rawByWay[0], &direct = rawByWay[1], &generic = rawByWay[2], &custom = rawByWay[3];
    const std::vector<double>& module = moduleByWay[0];
    const auto best = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const double m = best(module), p = best(painted), r = best(direct), pr = best(prepared);
    const double mr = best(moduleByWay[1]);
    std::printf("figure %s module_ms=%.2f raw_ms=%.2f prepared_ms=%.2f painted_ms=%.2f"
                " (medians %.2f %.2f %.2f %.2f)\n",
                name, m, r, pr, p, median(module), median(direct), median(prepared), median(painted));
    std::printf("plans %s generic_ms=%.2f custom_ms=%.2f\n", name, best(generic), best(custom));
    std::printf("ratio %s_vs_raw %.3f\n", name, r > 0 ? mr / r : 0);
    std::printf("ratio %s_vs_prepared %.3f\n", name, pr > 0 ? m / pr : 0);
    std::printf("ratio %s_painted %.3f\n", name, pr > 0 ? p / pr : 0);
    std::fflush(stdout);
    return m;
}

// The active line of the type with the most programmings around today; with
// `rank` 1, the next one.
qlonglong busiestLine(db::Database& d, const QString& processType, int rank = 0)
{
    const db::Result r = d.exec("select l.id_linha_producao from vardo_pcp.linha_producao l"
                                " where l.ativa = 1 and l.tipo_processo = :tipo order by (select count(*) from vardo_pcp.tabela_pcp t"
                                "  where t.id_linha_producao = l.id_linha_producao and t.data_programacao between"
                                "  localtimestamp - interval '30 days' and localtimestamp + interval '30 days') desc,"
                                " l.id_linha_producao offset :rank limit 1",
                                {{"tipo", processType}, {"rank", rank}});
    if (r.rowCount() == 0) {
        std::fprintf(stderr, "bench_scheduling: no active line of type %s (rank %d)\n", qPrintable(processType), rank);
        std::exit(1);
    }
    return r.value(0, 0).toLongLong();
}

// Each statement's best time with a forced generic and a forced custom plan: a
// statement whose generic plan is clearly slower should stay unprepared.
void comparePlans(const char* figureName, PGconn* raw, const Statements& statements)
{
    for (const Statement& st : statements) {
        std::vector<double> generic, custom;
        for (int i = 0; i < repeats; ++i) {
            generic.push_back(rawMs(raw, {st}, Raw::Generic));
            custom.push_back(rawMs(raw, {st}, Raw::Custom));
        }
        const double g = *std::min_element(generic.begin(), generic.end());
        const double c = *std::min_element(custom.begin(), custom.end());
        std::printf("plans %s/%s generic_ms=%.3f custom_ms=%.3f%s\n", figureName,
                    qPrintable(st.name.isEmpty() ? QStringLiteral("?") : st.name), g, c,
                    g > 1.2 * c && g - c > 0.2 ? " generic_slower" : "");
    }
}

// Whether two statements give the same columns and the same texts in the same order.
bool sameRows(PGconn* conn, const Statement& a, const Statement& b)
{
    PGresult* x = rawExec(conn, a.sql, a.params);
    PGresult* y = rawExec(conn, b.sql, b.params);
    bool same = PQresultStatus(x) == PGRES_TUPLES_OK && PQresultStatus(y) == PGRES_TUPLES_OK
                && PQntuples(x) == PQntuples(y) && PQnfields(x) == PQnfields(y);
    for (int c = 0; same && c < PQnfields(x); ++c)
        same = std::strcmp(PQfname(x, c), PQfname(y, c)) == 0 && PQftype(x, c) == PQftype(y, c);
    for (int r = 0; same && r < PQntuples(x); ++r)
        for (int c = 0; same && c < PQnfields(x); ++c)
            same = PQgetisnull(x, r, c) == PQgetisnull(y, r, c) && std::strcmp(PQgetvalue(x, r, c), PQgetvalue(y, r, c)) == 0;
    PQclear(x);
    PQclear(y);
    return same;
}

// The line with the most active programmings without a date.
qlonglong busiestGenericLine(db::Database& d)
{
    return d.exec("select t.id_linha_producao from vardo_pcp.tabela_pcp t"
                  " where t.data_programacao is null and t.situacao = 'A' and t.id_linha_producao is not null"
                  " group by 1 order by count(*) desc, 1 limit 1")
        .value(0, 0)
        .toLongLong();
}

// The listing's statement as it was before this module read the history state
// and totals in one pass, kept as the reference the new one is measured against.
QString referenceListing()
{
    QFile file(QStringLiteral(LISTAGEM_ANTERIOR_SQL));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_scheduling: %s\n", qPrintable(file.errorString()));
        std::exit(1);
    }
    return QString::fromUtf8(file.readAll());
}

// Ending programmings by libpq alone: per programming one transaction with the
// statements the module runs (lock, right, last production, date rule, pre-labels,
// audit row, items, hour records, state, consumption setting), as the suite's own
// routines would run them. Returns the time in ms.
double rawEnding(PGconn* conn, const QList<qlonglong>& ids, const QDate& data)
{
    auto run = [conn](const QString& sql, const db::Params& params = {}) { rawRun(conn, sql, params); };
    QElapsedTimer t;
    t.start();
    for (qlonglong id : ids) {
        const db::Params chave{{"id_tabela_pcp", id}};
        PQclear(PQexec(conn, "begin"));
        run("select t.* from vardo_pcp.tabela_pcp t where t.id_tabela_pcp = :id_tabela_pcp for update", chave);
        run("select encerrar_ordem_producao from vardo_rh.funcionario where username = vardo.usuario()");
        run(EncerramentoProducao::ultimaProducao().join('\n'), {{"ids", QVariant::fromValue(QList<qlonglong>{id})}});
        run("select valida_data_encerramento_op, permite_fechar_op_elaboracao from vardo_pcp.linha_producao l"
            " join vardo_pcp.tabela_pcp t on t.id_linha_producao = l.id_linha_producao where t.id_tabela_pcp = :id_tabela_pcp", chave);
        run("select p.id_pre_etiqueta from vardo_pcp.item_tabela_pcp i join vardo_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp"
            " join vardo_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)"
            " join vardo_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate"
            " join vardo_ven.produto pr on pr.sequencial_produto = i.sequencial_produto"
            " join vardo_pcp.pre_etiqueta p on p.id_item_tabela_pcp = i.id_item_tabela_pcp"
            " join vardo_pcp.lote_separacao l on l.id_lote_separacao = p.id_lote_separacao"
            " where i.id_tabela_pcp = :id_tabela_pcp and d.utiliza_coleta_lote = 1 and pr.utiliza_pre_pesagem = 1"
            " order by p.id_lote_separacao, p.sequencia_etiqueta for update of p", chave);
        run("insert into vardo.log_vardo (usuario, data, form, action, observacao) values (upper(session_user), localtimestamp(0),"
            " 'F_ProgramacaoOrdemProducao', 'UPDATE', :log)", {{"log", QStringLiteral("(Encerramento) - Ordem de Produção: %1").arg(id)}});
        run("update vardo_pcp.item_tabela_pcp set situacao = 'C', concluido_no_encerramento = 1"
            " where id_tabela_pcp = :id_tabela_pcp and situacao <> 'C'", chave);
        run("update vardo_pcp.historico_horas_tabela_pcp set data_fim = localtimestamp(0), usuario_fim = vardo.usuario(), situacao = 'P'"
            " where data_fim is null and usuario_fim is null and id_tabela_pcp = :id_tabela_pcp", chave);
        run("update vardo_pcp.tabela_pcp set situacao = 'C', data_encerramento = :data, ativa_entrada = 0, ativa_saida = 0"
            " where id_tabela_pcp = :id_tabela_pcp and situacao not in ('C', 'W') and data_encerramento is null"
            " and data_finalizacao_consumo is null and usuario_fechamento is null",
            {{"id_tabela_pcp", id}, {"data", data.startOfDay()}});
        PQclear(PQexec(conn, "commit"));
    }
    return t.nsecsElapsed() / 1e6;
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
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            onlyFigure = argv[++i];
        else
            args.push_back(argv[i]);
    }
    if (args.empty()) {
        std::fprintf(stderr, "uso: bench_scheduling [--explain ARQUIVO] [--only FIGURA] CONNINFO [REPETICOES]\n");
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
    const qlonglong otherIndustrialised = busiestLine(d, "I", 1);
    const qlonglong offal = busiestLine(d, "M");

    auto* screen = new TF_ProgramacaoOrdemProducao;
    screen->show();
    QApplication::processEvents();
    const db::DataSet& listing = *screen->MainTable;
    auto listingStatement = [&] { return statementsOf({&listing}); };
    auto line = [&](qlonglong id) { return [screen, id] { screen->selecionaLinha(id); }; };

    // Opening a line on the Programadas tab, from a line of another type shown on
    // the same tab: the listing of the window around the base date.
    screen->selecionaLinha(deboning);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    QApplication::processEvents();
    figure("open_programadas", line(offal), line(deboning), raw, listingStatement);
    std::printf("rows_programadas %d\n", listing.recordCount());
    explain(raw, "open_programadas", listing);

    // Opening a line on the Industrializados tab, from another industrialised line:
    // the listing of the period.
    screen->selecionaLinha(industrialised);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    QApplication::processEvents();
    figure("open_industrializados", line(otherIndustrialised), line(industrialised), raw, listingStatement);
    std::printf("rows_industrializados %d\n", listing.recordCount());
    explain(raw, "open_industrializados", listing);

    // The same line chosen after a line of another type: the screen also swaps
    // the Programadas tab for the Industrializados tab and its buttons.
    figure("switch_to_industrializados", line(deboning), line(industrialised), raw, listingStatement);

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
            // As a typed date does: the listing follows the new base date.
            if (screen->cxDatePeriodo->OnChange)
                screen->cxDatePeriodo->OnChange(screen->cxDatePeriodo);
            else
                screen->B_LocalizaClick();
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
    if (large.rowCount() > 0 && form && wanted("open_detail_200_items")) {
        baseDate(today)();
        screen->selecionaLinha(large.value(0, 1).toLongLong());
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        QApplication::processEvents();
        if (screen->MainTable->locate(QStringLiteral("id_tabela_pcp"), large.value(0, 0))) {
            Statements formStatements;
            // Closed again as soon as its event loop runs: the form is open and filled by then.
            auto openForm = [&](bool learnStatements) {
                QTimer::singleShot(0, form, [&, learnStatements] {
                    if (learnStatements)
                        for (const db::DataSet* ds : form->findChildren<db::DataSet*>())
                            if (ds->active())
                                formStatements.push_back({ds->sql.join(u'\n'), ds->params, ds->objectName(), ds->plan});
                    form->hide();
                });
                form->AlteraRegistro(screen->MainTable);
            };
            // The statements are learnt once, outside the timed runs: looking for the
            // form's data sets among its widgets is the bench's work, not the form's.
            openForm(true);
            figure("open_detail_200_items", [] {}, [&] { openForm(false); }, raw, [&] { return formStatements; });
            std::printf("detail_statements %d detail_items %d\n", int(formStatements.size()),
                        form->qItemTabelaPCP->recordCount());
            comparePlans("open_detail_200_items", raw, formStatements);
        }
    }

    // Opening a line on the Genéricas tab, the view a planner sees first where
    // generic orders are used: the line's active programmings without a date.
    const int genericTab = screen->PageControl1->indexOf(screen->TabGenerica);
    if (screen->PageControl1->isTabVisible(genericTab) && wanted("open_generica")) {
        const qlonglong generic = busiestGenericLine(d);
        const qlonglong other = generic == deboning ? offal : deboning;
        screen->selecionaLinha(generic);
        screen->PageControl1->setCurrentWidget(screen->TabGenerica);
        QApplication::processEvents();
        const double newMs = figure("open_generica", line(other), line(generic), raw, listingStatement);
        std::printf("rows_generica %d\n", listing.recordCount());
        explain(raw, "open_generica", listing);

        // The same view through the statement as it was before the history state
        // and the totals were read in one pass: same parameters, same rows.
        const Statements old{{referenceListing(), listing.params, QStringLiteral("old"), db::Plan::Auto}};
        std::vector<double> oldRaw, oldPrepared;
        for (int i = 0; i < repeats; ++i) {
            rawMs(raw, old);
            oldRaw.push_back(rawMs(raw, old));
            oldPrepared.push_back(rawMs(raw, old, Raw::Prepared));
        }
        const double oldMs = *std::min_element(oldRaw.begin(), oldRaw.end());
        std::printf("figure open_generica_old_statement raw_ms=%.2f prepared_ms=%.2f\n", oldMs,
                    *std::min_element(oldPrepared.begin(), oldPrepared.end()));
        std::printf("ratio open_generica_old_vs_new %.3f\n", newMs > 0 ? oldMs / newMs : 0);
        std::printf("same_rows open_generica_old_vs_new %s\n",
                    sameRows(raw, old.front(), listingStatement().front()) ? "yes" : "NO");
        explain(raw, "open_generica_old_statement", old.front().sql, old.front().params, listing.recordCount());
    }

    // Ending 100 ticked programmings, one transaction each, beside the same
    // statements run by libpq alone. Between runs the programmings are active again.
    if (wanted("end_100")) {
        // The benchmark's user may end programmings.
        d.exec("update vardo_rh.funcionario set encerrar_ordem_producao = 1 where username = vardo.usuario()");
        d.exec("insert into vardo_rh.funcionario (id_funcionario, nome, username, codigo_empresa, ativo, encerrar_ordem_producao)"
               " select (select coalesce(max(id_funcionario), 0) + 1 from vardo_rh.funcionario), vardo.usuario(), vardo.usuario(), 1, 1, 1"
               " where not exists (select 1 from vardo_rh.funcionario where username = vardo.usuario())");
        const db::Result r = d.exec("select t.id_tabela_pcp from vardo_pcp.tabela_pcp t"
                                    " join vardo_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
                                    " where l.tipo_processo = 'I' and l.permite_fechar_op_elaboracao = 0 and t.operacao <> 'C'"
                                    " and t.situacao = 'A' and t.data_encerramento is null and t.usuario_fechamento is null"
                                    " and t.data_finalizacao_consumo is null"
                                    " and not exists (select 1 from vardo_pcp.pre_etiqueta p where p.id_tabela_pcp = t.id_tabela_pcp)"
                                    " order by t.data_programacao desc nulls last, t.id_tabela_pcp limit 100");
        QList<qlonglong> ids;
        for (int i = 0; i < r.rowCount(); ++i)
            ids << r.value(i, 0).toLongLong();
        // Far in the future: after any production recorded.
        const QDate data = today.addYears(5);
        auto reativa = [&] {
            const db::Params p{{"ids", QVariant::fromValue(ids)}};
            d.exec("update vardo_pcp.item_tabela_pcp set situacao = 'A', concluido_no_encerramento = null"
                   " where id_tabela_pcp = any(:ids) and concluido_no_encerramento = 1", p);
            d.exec("update vardo_pcp.tabela_pcp set situacao = 'A', data_encerramento = null where id_tabela_pcp = any(:ids)", p);
        };
        std::vector<double> module, direct;
        for (int i = 0; i < std::max(3, repeats / 5); ++i) {
            QElapsedTimer t;
            t.start();
            try {
                for (qlonglong id : ids)
                    screen->EncerrarReabrirOP(id, data);
            } catch (const schema::OperacaoRecusada& e) {
                std::fprintf(stderr, "bench_scheduling: end_100: %s\n", e.what());
                std::exit(1);
            }
            module.push_back(t.nsecsElapsed() / 1e6);
            reativa();
            direct.push_back(rawEnding(raw, ids, data));
            reativa();
        }
        const double m = *std::min_element(module.begin(), module.end());
        const double w = *std::min_element(direct.begin(), direct.end());
        std::printf("figure end_100 module_ms=%.2f raw_ms=%.2f programmings=%d (medians %.2f %.2f)\n", m, w, int(ids.size()),
                    median(module), median(direct));
        std::printf("ratio end_100 %.3f\n", w > 0 ? m / w : 0);
        std::fflush(stdout);
    }

    if (wanted("close_100"))
        benchClose100(screen, d, raw, args[0], industrialised, std::max(3, repeats / 5));

    delete screen;
    Library::exit();
    PQfinish(conn);
    PQfinish(raw);
    if (explainOut)
        std::fclose(explainOut);
    return 0;
}
