// The listing reads the history state of each programming in the statement
// itself; its rows must stay those of the statement that called the history
// routines once per row (kept under bench/reference as the measured reference).
#include "DbTest.h"
#include "TestCluster.h"
#include "db/Database.h"
#include "scheduling/ProgramacaoSql.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <libpq-fe.h>

namespace {

// The path is a macro set at build time. A file that cannot be opened gives an empty string, which
// the test rejects before it compares anything.
QString referenceListing()
{
    QFile file(QStringLiteral(LISTAGEM_ANTERIOR_SQL));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Every column name, type, null flag and text of two results, in order.
QString difference(const db::Result& expected, const db::Result& actual)
{
    // Works on the raw libpq results, so types and null flags are compared as the server sent
    // them, without conversion. The first difference found is returned as text; an empty string
    // means the results are equal.
    PGresult* e = expected.raw();
    PGresult* a = actual.raw();
    // The sizes must match first, because the loops below index both results with the dimensions
    // of the expected one.
    if (PQnfields(e) != PQnfields(a) || PQntuples(e) != PQntuples(a))
        return QStringLiteral("%1x%2 rows/columns, expected %3x%4")
            .arg(PQntuples(a)).arg(PQnfields(a)).arg(PQntuples(e)).arg(PQnfields(e));
    for (int c = 0; c < PQnfields(e); ++c)
        if (qstrcmp(PQfname(e, c), PQfname(a, c)) != 0 || PQftype(e, c) != PQftype(a, c))
            return QStringLiteral("column %1: %2, expected %3").arg(c).arg(PQfname(a, c), PQfname(e, c));
    // libpq returns an empty text for a null, so the null flag is compared too; otherwise null and
    // '' would pass as equal. Rows are matched by position, so a changed order is also a
    // difference.
    for (int r = 0; r < PQntuples(e); ++r)
        for (int c = 0; c < PQnfields(e); ++c)
            if (PQgetisnull(e, r, c) != PQgetisnull(a, r, c) || qstrcmp(PQgetvalue(e, r, c), PQgetvalue(a, r, c)) != 0)
                return QStringLiteral("row %1 %2: \"%3\", expected \"%4\"")
                    .arg(r).arg(PQfname(e, c), PQgetvalue(a, r, c), PQgetvalue(e, r, c));
    return {};
}

} // namespace

class ListagemSqlTest : public DbTest {};

TEST_F(ListagemSqlTest, RowsEqualThoseOfTheRoutinesPerRow)
{
    const QString reference = referenceListing();
    ASSERT_FALSE(reference.isEmpty());
    // History the demo lacks: an open output-only period, an open period without a
    // state beside a closed one, two open periods (the latest decides).
    const auto withoutHistory = [](int n) {
        // Picks the programming at position n, counting from 0 in id order, among those without
        // any history.
        return QStringLiteral("(select t.id_tabela_pcp from vardo_pcp.tabela_pcp t where not exists"
                              " (select 1 from vardo_pcp.historico_horas_tabela_pcp h where h.id_tabela_pcp = t.id_tabela_pcp)"
                              " order by t.id_tabela_pcp offset %1 limit 1)").arg(n);
    };
    const auto period = [](const QString& id, const QString& state, bool open) {
        return QStringLiteral("insert into vardo_pcp.historico_horas_tabela_pcp"
                              " (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim)"
                              " values (nextval('vardo_pcp.sq_historico_horas_tabela_pcp'), %1, %2, localtimestamp(0), %3);")
            .arg(id, state, open ? QStringLiteral("null") : QStringLiteral("localtimestamp(0)"));
    };
    const QString first = withoutHistory(0), second = withoutHistory(1), third = withoutHistory(2);
    // The three ids are fixed in a temporary table before the inserts. Evaluated later, the
    // offsets would slip: once the first programming has a period it leaves the candidates, and
    // offset 1 would then give the third one.
    TestCluster::superuserExec(dbName, "create temporary table escolhidas as select " + first + " a, " + second + " b, "
                                           + third + " c;"
                                           + period("(select a from escolhidas)", "'S'", true)
                                           + period("(select b from escolhidas)", "'A'", false)
                                           + period("(select b from escolhidas)", "null", true)
                                           + period("(select c from escolhidas)", "'E'", true)
                                           + period("(select c from escolhidas)", "'A'", true));

    db::Database d;
    d.adopt(conn);
    QList<db::Params> cases;
    // The union adds 0 to the stored line ids and drops duplicates, so each line value is tried
    // once.
    const db::Result lines = d.exec("select 0 union select id_linha_producao from vardo_pcp.linha_producao");
    // Spans programmings and mother orders together, so the periods below reach the rows of both
    // tables.
    const db::Result range = d.exec("select min(data_programacao)::date, max(data_programacao)::date from"
                                    " (select data_programacao from vardo_pcp.tabela_pcp union all"
                                    "  select data_programacao from vardo_pcp.tabela_pcp_mae) d");
    const QDate from = range.value(0, 0).toDate(), to = range.value(0, 1).toDate();
    // Without any dated row min and max are null and give invalid dates, from which no month loop
    // could be built.
    ASSERT_TRUE(from.isValid() && to.isValid());
    for (int l = 0; l < lines.rowCount(); ++l) {
        const qlonglong line = lines.value(l, 0).toLongLong();
        for (const char* situacao : {"A", "C", "P", "W", "X"})
            cases << db::Params{{"tipo", "G"}, {"situacao", situacao}, {"id_linha_producao", line},
                                {"data_base", from.startOfDay()}, {"data_inicio", from.startOfDay()},
                                {"data_final", to.startOfDay()}};
        // One base date a month, up to a month past the last programming. With data from 10 March
        // to 25 April the limit is 25 May, so the bases are 10 March, 10 April and 10 May: three
        // cases, plus the five of type G, for each line.
        for (QDate base = from; base <= to.addMonths(1); base = base.addMonths(1))
            cases << db::Params{{"tipo", "P"}, {"situacao", "A"}, {"id_linha_producao", line},
                                {"data_base", base.startOfDay()}, {"data_inicio", from.startOfDay()},
                                {"data_final", to.startOfDay()}};
    }

    const QString listing = ProgramacaoSql::listagem().join(u'\n');
    // Collects "state/history state" pairs from all cases, to prove afterwards that the comparison
    // met the interesting rows.
    QSet<QString> states;
    int rows = 0;
    for (const db::Params& p : cases) {
        const db::Result expected = d.exec(reference, p);
        const db::Result actual = d.exec(listing, p);
        const QString diff = difference(expected, actual);
        // A mismatch does not stop the loop, so one run reports every case that differs, with its
        // parameters.
        EXPECT_TRUE(diff.isEmpty()) << p.value("tipo").toString().toStdString() << " line "
                                    << p.value("id_linha_producao").toLongLong() << " situacao "
                                    << p.value("situacao").toString().toStdString() << " base "
                                    << p.value("data_base").toString().toStdString() << ": " << diff.toStdString();
        rows += actual.rowCount();
        for (int r = 0; r < actual.rowCount(); ++r)
            states << actual.value(r, "d_situacao_tabela_pcp").toString() + u'/'
                          + actual.value(r, "situacao_historico").toString();
    }
    // Two empty results are equal as well; without this check the test could pass having compared
    // nothing.
    EXPECT_GT(rows, 0);
    // Every state the history can give was among the rows compared.
    for (const char* state : {"Cancelada/", "Aguardando Aprovação/", "Fechada/", "Encerrada/", "Iniciada/A",
                              "Iniciada/E", "Iniciada/S", "Pausada/", "Finalizada/P", "Programada/"})
        EXPECT_TRUE(std::any_of(states.cbegin(), states.cend(),
                                [&](const QString& s) { return s.startsWith(QString::fromUtf8(state)); }))
            << state;
}
