// Times the scheduling screen's listing beside the same statement run by libpq
// alone on the same data, and prints one "figure NAME MODULE_MS RAW_MS RATIO" line each.
#include "db/DataSet.h"
#include "db/Database.h"
#include "db/NamedParams.h"
#include "db/PgValue.h"
#include "host/Library.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The listing's current statement, run and fully fetched by libpq alone.
double rawListingMs(PGconn* conn, const db::DataSet& listing, int repeats)
{
    const db::ParsedSql parsed = db::parseNamedParams(listing.sql.join(u'\n'));
    std::vector<db::PgParam> values;
    for (const QString& name : parsed.names)
        values.push_back(db::toPgParam(listing.params.value(name)));
    std::vector<const char*> ptrs;
    std::vector<Oid> types;
    for (const db::PgParam& p : values) {
        ptrs.push_back(p.isNull ? nullptr : p.data.constData());
        types.push_back(p.oid);
    }
    const QByteArray text = parsed.sql.toUtf8();
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer t;
        t.start();
        PGresult* r = PQexecParams(conn, text.constData(), int(values.size()), types.data(), ptrs.data(), nullptr,
                                   nullptr, 0);
        // Touch every value, as a reader of the rows would.
        size_t bytes = 0;
        for (int row = 0; row < PQntuples(r); ++row)
            for (int col = 0; col < PQnfields(r); ++col)
                bytes += PQgetlength(r, row, col);
        times.push_back(t.nsecsElapsed() / 1e6);
        PQclear(r);
        (void)bytes;
    }
    return median(times);
}

// Selecting a line as the user does: listing opened and the views filled.
double moduleListingMs(TF_ProgramacaoOrdemProducao& screen, qlonglong line, qlonglong other, int repeats)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        screen.selecionaLinha(other);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        screen.selecionaLinha(line);
        QApplication::processEvents();
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(times);
}

qlonglong busiestLine(db::Database& d, const QString& processType)
{
    return d.exec("select l.id_linha_producao from vardo_pcp.linha_producao l"
                  " where l.ativa = 1 and l.tipo_processo = :tipo order by (select count(*) from vardo_pcp.tabela_pcp t"
                  "  where t.id_linha_producao = l.id_linha_producao and t.data_programacao between"
                  "  localtimestamp - interval '30 days' and localtimestamp + interval '30 days') desc limit 1",
                  {{"tipo", processType}})
        .value(0, 0)
        .toLongLong();
}

void figure(const char* name, double module, double raw)
{
    std::printf("figure %s module_ms=%.2f raw_ms=%.2f\n", name, module, raw);
    std::printf("ratio %s %.3f\n", name, raw > 0 ? module / raw : 0);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: bench_scheduling CONNINFO [REPETICOES]\n");
        return 2;
    }
    const int repeats = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    PGconn* conn = PQconnectdb(argv[1]);
    PGconn* raw = PQconnectdb(argv[1]);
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

    // The Programadas tab: the listing of the date window around the base date.
    screen->selecionaLinha(deboning);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    QApplication::processEvents();
    const double progModule = moduleListingMs(*screen, deboning, offal, repeats);
    figure("open_programadas", progModule, rawListingMs(raw, *screen->MainTable, repeats));
    std::printf("rows_programadas %d\n", screen->MainTable->recordCount());

    screen->selecionaLinha(industrialised);
    screen->PageControl1->setCurrentWidget(screen->TabIndustrializados);
    QApplication::processEvents();
    const double indModule = moduleListingMs(*screen, industrialised, deboning, repeats);
    figure("open_industrializados", indModule, rawListingMs(raw, *screen->MainTable, repeats));
    std::printf("rows_industrializados %d\n", screen->MainTable->recordCount());

    screen->selecionaLinha(offal);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    QApplication::processEvents();
    const double changeModule = moduleListingMs(*screen, offal, deboning, repeats);
    figure("refresh_change_line", changeModule, rawListingMs(raw, *screen->MainTable, repeats));

    delete screen;
    Library::exit();
    PQfinish(conn);
    PQfinish(raw);
    return 0;
}
