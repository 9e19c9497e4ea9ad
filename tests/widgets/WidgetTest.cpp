/*
 * Gives each widget test a filled product table, three families, a database object on the
 * fixture's connection and a handler that records error messages. The open functions return new
 * data sets, owned by the caller, that point to the fixture's database. A test must therefore let
 * go of them before the fixture is destroyed.
 */
#include "WidgetTest.h"

#include "TestCluster.h"
#include "core/ExceptionHandler.h"

#include <QDir>
#include <QWidget>

void WidgetTest::SetUp()
{
    // The base fixture goes first, because the script and adopt below need its database and
    // connection.
    DbTest::SetUp();
    // The superuser creates the table, so the final grant is what lets other roles read and change
    // it. The rows mix null and filled dates, and whole and fractional weights.
    TestCluster::superuserExec(dbName, R"(
        insert into vardo_pcp.familia (id_familia, codigo_familia, descricao) values
          (901, 9010, 'BOVINOS'), (902, 9020, 'SUÍNOS'), (903, 9030, 'EMBUTIDOS');
        create table public.w_produto (
          id bigint primary key, descricao varchar(60), id_familia bigint, processo varchar(20),
          peso numeric, pecas integer, data_validade timestamp, tipo_unidade varchar(1),
          ativo smallint, marcado varchar(1), observacao text);
        insert into public.w_produto values
          (1, 'PICANHA', 901, 'DESOSSA', 1234.5678, 10, '2026-12-15', 'P', 1, 'S', null),
          (2, 'ALCATRA', 901, 'DESOSSA', 250.25, 4, null, 'U', 0, 'N', 'linha 1'),
          (3, 'LOMBO', 902, 'DESOSSA', 80, 2, '2027-01-31', 'P', 1, 'N', null),
          (4, 'LINGUICA', 903, 'EMBUTIDO', 1000, 100, null, 'P', 1, 'N', null),
          (5, 'SALAME', 903, 'EMBUTIDO', 12.5, 1, null, 'U', 0, 'S', null);
        grant all on public.w_produto to public;)");
    database.adopt(conn);
    // The pieces form a single statement. The id is only used to find the row and is not in the
    // set list, so an edited id would not be written.
    productUpdate.modifySql = QStringList{
        "update public.w_produto set descricao = :descricao, id_familia = :id_familia, processo = :processo,",
        " peso = :peso, pecas = :pecas, data_validade = :data_validade, tipo_unidade = :tipo_unidade,",
        " ativo = :ativo, marcado = :marcado, observacao = :observacao where id = :old_id"};
    ExceptionHandler::install([this](QObject*, std::exception_ptr e) { errors << ExceptionHandler::messageOf(e); });
}

void WidgetTest::TearDown()
{
    // The handler holds a pointer to this fixture, so it is removed while the fixture still
    // exists.
    ExceptionHandler::install({});
    DbTest::TearDown();
}

std::unique_ptr<db::DataSet> WidgetTest::openProducts()
{
    auto ds = std::make_unique<db::DataSet>(&database);
    ds->setSql("select * from public.w_produto order by id");
    // The data set gets the address of the fixture's member, not a statement of its own.
    ds->updateObject = &productUpdate;
    ds->open();
    return ds;
}

std::unique_ptr<db::DataSet> WidgetTest::openFamilies()
{
    auto ds = std::make_unique<db::DataSet>(&database);
    // Sorting by description gives BOVINOS, EMBUTIDOS, SUÍNOS, so the ids come as 901, 903, 902.
    // The range leaves out any other families in the table.
    ds->setSql("select id_familia, descricao from vardo_pcp.familia where id_familia between 901 and 903 order by descricao");
    ds->open();
    return ds;
}

void WidgetTest::savePicture(QWidget* w, const QString& name)
{
    QDir().mkpath(PCP_TEST_PICTURES);
    w->grab().save(QDir(PCP_TEST_PICTURES).filePath(name));
}
