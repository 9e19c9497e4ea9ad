/*
 * Sets up what the item form needs to run in a test: rows in the database, a host with the
 * datasets the form works on, and helpers that act as the user. A test starts with
 * novaProgramacao, which inserts a programming, makes it current on the scheduling screen and
 * creates the host and the form on first use. After that, incluiItem or alteraItem opens the form
 * and runs the test's callback while it is shown. The form blocks its caller, so the callback is
 * registered before the opening call. The form edits the host's item dataset and valor reads the
 * same one, so expectations see values that are not saved yet.
 */
#include "ItemFormFixture.h"

#include "TestCluster.h"

#include "db/DataSet.h"
#include "db/Database.h"
#include "db/UpdateSql.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "order_detail/ItemTabelaPcpSql.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"

#include <QApplication>
#include <QTest>

namespace {
db::UpdateSql& itemUpdate()
{
    // The datasets keep a pointer to this object, so it is static and outlives the hosts, which
    // are created and destroyed test by test.
    static db::UpdateSql upd = itemTabelaPcpUpdateSql();
    return upd;
}

// The dataset is returned unopened, because its parameters are set later, and the caller owns it.
db::DataSet* query(const QString& sql)
{
    auto* ds = new db::DataSet(&Data_Base());
    ds->setSql(sql);
    return ds;
}
} // namespace

TestItemHost::TestItemHost()
{
    item = new db::DataSet(&Data_Base());
    item->sql = itemTabelaPcpSql();
    item->cachedUpdates = true;
    item->updateObject = &itemUpdate();
    // A null sobra_producao counts as 0, so lots without the mark are found together with ordinary
    // ones. abre neither sets these parameters nor opens this query.
    lote = query(QStringLiteral(
        "select id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao\n"
        "  from vardo_pcp.parametro_lote\n"
        " where numero_lote = :numero_lote and codigo_empresa = :codigo_empresa and operacao = :operacao\n"
        "   and coalesce(sobra_producao, 0) = :sobra"));
    // The descending key puts the newest item in the first row. Left joins keep items that have no
    // process, language or layout; inner joins would drop them from the result.
    verificaItem = query(QStringLiteral(
        "select it.*, pl.numero_lote, pl.descricao descricao_lote, p.codigo_produto, p.descricao nome_produto,\n"
        "       p.fator_rastreabilidade_desossa fator_rastreab_desossa_produto, pr.descricao descricao_processo,\n"
        "       idi.descricao descricao_idioma, le.descricao descricao_layout\n"
        "  from vardo_pcp.item_tabela_pcp it\n"
        "  left join vardo_pcp.parametro_lote pl on pl.id_parametro_lote = it.id_parametro_lote\n"
        "  left join vardo_ven.produto p on p.sequencial_produto = it.sequencial_produto\n"
        "  left join vardo_pcp.processo pr on pr.id_processo = it.id_processo\n"
        "  left join vardo_pcp.idioma idi on idi.id_idioma = it.id_idioma\n"
        "  left join vardo_ven.layout_exp le on le.id_layout_exp = it.id_layout_exp\n"
        " where it.id_tabela_pcp = :id_tabela_pcp\n"
        " order by it.id_item_tabela_pcp desc"));
    linha = query(QStringLiteral("select * from vardo_pcp.linha_producao where id_linha_producao = :id_linha_producao"));
    materiaPrima = query(QStringLiteral(
        "select * from vardo_pcp.ordem_producao where id_tabela_pcp = :id_tabela_pcp order by id_ordem_producao"));
}

TestItemHost::~TestItemHost()
{
    for (db::DataSet* ds : {item, lote, verificaItem, linha, materiaPrima})
        delete ds;
}

// The queries are closed first so that they run again with the new keys and see rows written
// straight into the database. Reopening also loses the current row, so callers position the item
// dataset afterwards.
void TestItemHost::abre(qlonglong idTabelaPcp, qlonglong idLinhaProducao)
{
    item->close();
    item->params = {{"id_tabela_pcp", idTabelaPcp}, {"id_linha_producao", idLinhaProducao}, {"tipo_ordem", "P"},
                    {"codigo_empresa", 0}};
    item->open();
    linha->close();
    linha->setParam(QStringLiteral("id_linha_producao"), idLinhaProducao);
    linha->open();
    materiaPrima->close();
    materiaPrima->setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    materiaPrima->open();
    verificaItem->close();
    verificaItem->setParam(QStringLiteral("id_tabela_pcp"), idTabelaPcp);
    verificaItem->open();
}

int TestItemHost::geraPrioridadeProducao(double sequencialProduto, double idItemTabelaPcp, double idTabelaPcp)
{
    // The item itself is excluded, so asking again for a stored item does not raise its own
    // number. With other items of the product at 4 and 1 the result is 5; with none, coalesce
    // turns the null maximum into 0 and the result is 1.
    const db::Result r = Data_Base().exec(QStringLiteral(
        "select coalesce(max(prioridade_producao), 0) + 1 from vardo_pcp.item_tabela_pcp\n"
        " where id_tabela_pcp = :id_tabela_pcp and sequencial_produto = :sequencial_produto\n"
        "   and id_item_tabela_pcp <> :id_item_tabela_pcp"),
        {{"id_tabela_pcp", qlonglong(idTabelaPcp)}, {"sequencial_produto", qlonglong(sequencialProduto)},
         {"id_item_tabela_pcp", qlonglong(idItemTabelaPcp)}});
    return r.value(0, 0).toInt();
}

void ItemFormTest::TearDown()
{
    // The form was built on a reference to the host and goes first. The host in turn points to the
    // scheduling screen, so the base class is torn down last.
    delete form;
    form = nullptr;
    delete host;
    host = nullptr;
    SchedulingTest::TearDown();
}

void ItemFormTest::admin(const QString& sql) { TestCluster::superuserExec(dbName, sql); }

qlonglong ItemFormTest::novaProgramacao(qlonglong idLinhaProducao, const QString& colunas)
{
    // The company and the origin are taken from the line, so they match it without being passed
    // in; a line of type D gives origin P. A key that matches no line inserts no row.
    const qlonglong id = scalar(QStringLiteral(
        "insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao, data_abertura,\n"
        "       descricao, prioridade, id_familia, quantidade, situacao, origem, operacao, finaliza_ordem_automatico,\n"
        "       lote_abate_etiqueta, liberado, usuario_criacao)\n"
        "select nextval('vardo_pcp.sq_tabela_pcp'), l.codigo_empresa, l.id_linha_producao, null,\n"
        "       localtimestamp(0), 'PROGRAMAÇÃO DO TESTE DE ITENS', 1,\n"
        "       (select min(f.id_familia) from vardo_pcp.familia f where f.codigo_empresa = l.codigo_empresa),\n"
        "       1000, 'A', case when l.tipo_processo = 'D' then 'P' else l.tipo_processo end, 'P', 0, 0, 0, 'PLANEJADOR'\n"
        "  from vardo_pcp.linha_producao l where l.id_linha_producao = %1\n"
        "returning id_tabela_pcp").arg(idLinhaProducao)).toLongLong();
    // The extra columns are written before the screen is refreshed and the host's queries are
    // opened, so both show the final values.
    if (!colunas.isEmpty())
        admin(QStringLiteral("update vardo_pcp.tabela_pcp set %1 where id_tabela_pcp = %2").arg(colunas).arg(id));
    idTabelaPcp = id;
    idLinha = idLinhaProducao;
    if (!screen)
        openScreen();
    chooseLine(idLinhaProducao);
    // The row was inserted behind the screen's back, so the table must be read again before the
    // new key can be located.
    screen->MainTable->refresh();
    locate(id);
    // Host and form survive further calls within one test; later programmings just reopen the
    // host's queries. The screen is assigned before the form is built because scheduling()
    // dereferences it.
    if (!host)
        host = new TestItemHost;
    host->screen = screen;
    host->abre(id, idLinhaProducao);
    if (!form)
        form = new TF_ProgramacaoOrdemProducaoDetalheItem(*host);
    return id;
}

qlonglong ItemFormTest::itemGravado(qlonglong programacao, qlonglong sequencialProduto, const QString& colunas)
{
    // The defaults are lot parameter 1, priority 1 and 500 in unit P. Tests override them through
    // the extra columns, for example with "prioridade_producao = 4".
    const qlonglong id = scalar(QStringLiteral(
        "insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,\n"
        "       id_parametro_lote, situacao, prioridade_producao, tipo_unidade_medida, quantidade_produzir,\n"
        "       qtd_minima_pecas, qtd_maxima_pecas, formato_data_etiqueta)\n"
        "select nextval('vardo_pcp.sq_item_tabela_pcp'), t.id_tabela_pcp, t.codigo_empresa, %2, 1, 'A', 1, 'P', 500, 1, 1,\n"
        "       'DD/MM/YYYY'\n"
        "  from vardo_pcp.tabela_pcp t where t.id_tabela_pcp = %1\n"
        "returning id_item_tabela_pcp").arg(programacao).arg(sequencialProduto)).toLongLong();
    if (!colunas.isEmpty())
        admin(QStringLiteral("update vardo_pcp.item_tabela_pcp set %1 where id_item_tabela_pcp = %2").arg(colunas).arg(id));
    // The new row becomes visible to the form once the queries are reopened. idLinha comes from
    // the last novaProgramacao, so the programming passed in should be of that line.
    if (host)
        host->abre(programacao, idLinha);
    return id;
}

namespace {
void mostraEAtiva(QWidget* w)
{
    // Without an active window QApplication::focusWidget() returns null, and the tests that
    // compare the focused edit would fail.
    QApplication::setActiveWindow(w);
    w->activateWindow();
    settle();
}
} // namespace

void ItemFormTest::fecha()
{
    // A test that saved has already closed the form, and there is no question left to answer.
    if (!form->isVisible())
        return;
    dialogs->answers = {Dialogs::No};
    form->close();
    // If the form refuses to close, the modal call would keep waiting and the test would hang. The
    // failure is recorded and the form is hidden so that the run can go on.
    if (form->isVisible()) {
        ADD_FAILURE() << "the item form refused to close: " << dialogs->texts().join('\n').toStdString();
        form->hide();
    }
}

void ItemFormTest::incluiItem(const std::function<void()>& noForm)
{
    // The dataset refuses an insert while this name is empty, so it must be set before
    // NovoRegistro and is cleared again afterwards.
    host->sender_insert = QStringLiteral("b_addItem");
    whenModal([&](QWidget* w) {
        mostraEAtiva(w);
        noForm();
        fecha();
    });
    form->NovoRegistro(host->item);
    host->sender_insert.clear();
}

void ItemFormTest::alteraItem(qlonglong idItemTabelaPcp, const std::function<void()>& noForm)
{
    // The form edits the current row, so the item must be found first. If it is missing, the test
    // fails here and the callback does not run.
    ASSERT_TRUE(host->item->locate(QStringLiteral("id_item_tabela_pcp"), idItemTabelaPcp));
    whenModal([&](QWidget* w) {
        mostraEAtiva(w);
        noForm();
        fecha();
    });
    form->AlteraRegistro(host->item);
}

void ItemFormTest::digita(widgets::DBEdit* edit, const QString& texto)
{
    // A search dialog or another window may have taken the activation, and keys are meant to reach
    // an edit in the active window.
    if (QApplication::activeWindow() != edit->window())
        mostraEAtiva(edit->window());
    typeInto(edit, texto);
}

void ItemFormTest::escolheNaPesquisa(const QVariant& valor, const std::function<void()>& abre)
{
    // The value is captured by copy because the callback runs later, while the dialog opened by
    // abre() is blocking.
    whenModal([valor](QWidget*) {
        TF_PesquisaGlobal5* dialog = F_PesquisaGlobal5;
        db::DataSet* q = dialog->Query;
        // Keys are compared as text, so the string "2" matches a numeric 2. The row is made
        // current before OK is clicked, and Cancel ends the dialog when no row matches; otherwise
        // it would stay open.
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->valueAt(r, 0).toString() == valor.toString()) {
                q->moveTo(r);
                dialog->B_OK->click();
                return;
            }
        dialog->B_Cancela->click();
    }, form);
    abre();
    settle();
}

// A null value reads as an empty string, so comparing with "" does not tell null from empty text.
QString ItemFormTest::valor(const char* campo) { return host->item->asString(QLatin1String(campo)); }
