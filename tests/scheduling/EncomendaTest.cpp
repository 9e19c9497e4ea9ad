/*
 * Drives the customer order page of the scheduling screen through its three tabs (items still to
 * programme, orders in production, orders to release for shipping) against the demo database, and
 * checks both what the grids show and what gets stored. The fixture class opens the screen on one
 * production line, ticks grid rows and answers the look-up; the tests then compare datasets,
 * dialog texts and SQL results. Data changed before openOrders is in the first reading, while
 * changes made afterwards show only once the page is read again. byOtherSession stands for a
 * second planner working while the screen still holds its old rows.
 */
#include "SchedulingFixture.h"

#include "db/DataSet.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "scheduling/TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QTabWidget>

// The demo plant's customer orders: 5001 (items 12 and 13, partly programmed in
// 601), 5002 (in production in 112), 5004 (items 112, programmed in 501, and 113).
class EncomendaTest : public SchedulingTest {
protected:
    // The line is chosen before the order tab is shown, and settle lets the screen finish before a
    // test looks at its datasets.
    void openOrders(qlonglong linha = demo::linhaHamburguer)
    {
        openScreen();
        chooseLine(linha);
        screen->PageControl1->setCurrentWidget(screen->TabProducaoEncomenda);
        settle();
    }
    // Setting the page that is already current makes a QTabWidget signal no change, so a test that
    // wants a page read again has to leave it first.
    void showPage(QWidget* page)
    {
        screen->PageControlEncomenda->setCurrentWidget(page);
        settle();
    }
    // Returns the first match only. An order listed once per unit has several records, and a
    // missing value gives -1, which callers check or turn into a failing expectation.
    static int recordWhere(db::DataSet* q, const char* field, qlonglong value)
    {
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->valueAt(r, q->fieldIndex(field)).toLongLong() == value)
                return r;
        return -1;
    }
    static QVariant at(db::DataSet* q, int record, const char* field) { return q->valueAt(record, q->fieldIndex(field)); }
    // Keeps the dataset's record order, so comparing the result with a list also checks the
    // sorting. Null values come out as 0.
    QList<qlonglong> column(db::DataSet* q, const char* field)
    {
        QList<qlonglong> v;
        for (int r = 0; r < q->recordCount(); ++r)
            v << at(q, r, field).toLongLong();
        return v;
    }
    void tickItem(qlonglong item)
    {
        const int r = recordWhere(screen->Q_PEAProgramar, "sequencial_item_pedido", item);
        // A fatal assertion in a helper leaves only the helper: the test is marked as failed but
        // carries on after the call, with nothing ticked.
        ASSERT_GE(r, 0) << "item " << item << " not listed";
        clickCell(screen->cxGridPEAProgramarDBTV, r, QStringLiteral("selecionado"));
    }
    void tickRelease(int record) { clickCell(screen->cxGridPELiberarExpedicaoDBTV, record, QStringLiteral("selecionado")); }
    // Clicks "Programar encomenda na OP"; the look-up lists what it offers and chooses `op` (0 cancels).
    QList<qlonglong> program(qlonglong op)
    {
        QList<qlonglong> oferecidas;
        // The handler has to be in place before the click that opens the look-up. It fills
        // oferecidas by reference while program is still running, so the list stays empty if the
        // look-up never opens.
        whenModal([&](QWidget*) {
            db::DataSet* q = F_PesquisaGlobal5->Query;
            for (int r = 0; r < q->recordCount(); ++r)
                oferecidas << q->valueAt(r, 0).toLongLong();
            // An op that the look-up does not offer ends in a cancel too, so a programming wrongly
            // left out shows up later as missing items and not as a hanging dialog.
            if (op && q->locate(q->fields().at(0).name, op))
                F_PesquisaGlobal5->B_OK->click();
            else
                F_PesquisaGlobal5->B_Cancela->click();
        }, screen);
        screen->btnProgramarEncomenda->click();
        settle();
        // Sorted so that tests compare which programmings are offered, whatever order the look-up
        // lists them in.
        std::sort(oferecidas.begin(), oferecidas.end());
        return oferecidas;
    }
    QString itemsOf(qlonglong op)
    {
        // Builds one text per programming, such as "5001/32=200,5004/32=1000" for
        // order/product=quantity. Items without an order are left out, quantities are rounded to
        // whole numbers, and coalesce gives an empty text when no order item exists.
        return scalar(QStringLiteral("select coalesce(string_agg(sequencial_pedido || '/' || sequencial_produto || '=' || "
                                     "quantidade_produzir::numeric(12,0), ',' order by sequencial_pedido, sequencial_produto), '') "
                                     "from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1 and sequencial_pedido is not null")
                          .arg(op));
    }
    // Adds an item for an order to a programming, as a copy of one of its items.
    void addOrderItem(qlonglong op, qlonglong pedido, qlonglong produto, const QString& unidade, int quantidade)
    {
        // The row travels through jsonb so that columns not named here keep the copied item's
        // values. The right side of || wins, which replaces the key, order, product, unit and
        // quantities. A programming without items has nothing to copy, and then no row is
        // inserted.
        exec(QStringLiteral("with x as (select * from vardo_pcp.item_tabela_pcp where id_tabela_pcp = %1 order by id_item_tabela_pcp limit 1) "
                            "insert into vardo_pcp.item_tabela_pcp select (jsonb_populate_record(null::vardo_pcp.item_tabela_pcp, "
                            "to_jsonb(x) || jsonb_build_object('id_item_tabela_pcp', nextval('vardo_pcp.sq_item_tabela_pcp'), "
                            "'sequencial_pedido', %2, 'sequencial_produto', %3, 'tipo_unidade_medida', '%4', 'quantidade_produzir', %5, "
                            "'quantidade_produzida', null))).* from x")
                 .arg(op)
                 .arg(pedido)
                 .arg(produto)
                 .arg(unidade)
                 .arg(quantidade));
    }
    QString situacao(qlonglong pedido)
    {
        return scalar(QStringLiteral("select situacao_producao from vardo_ven.pedido where sequencial_pedido = %1").arg(pedido));
    }
};

TEST_F(EncomendaTest, ItemsLeftToProgramAndTheirTicks)
{
    openOrders();
    db::DataSet* q = screen->Q_PEAProgramar;
    EXPECT_EQ(screen->PageControlEncomenda->currentWidget(), screen->TabPEAProgramar);
    ASSERT_TRUE(q->active());
    // Item 112 is absent at this point, which is why the second half of the test raises its
    // quantity to get it listed.
    EXPECT_EQ(column(q, "sequencial_item_pedido"), (QList<qlonglong>{12, 113, 13}));
    const int r = recordWhere(q, "sequencial_item_pedido", 12);
    EXPECT_EQ(at(q, r, "quantidade").toDouble(), 200) << "500 ordered, 300 programmed in 601";
    EXPECT_EQ(at(q, r, "unidade_medida").toString(), "UN");
    EXPECT_EQ(at(q, r, "descricao_familia").toString(), "60 - INDUSTRIALIZADOS");
    savePicture(screen, QStringLiteral("scheduling_encomenda_a_programar"));

    // texts() is compared as a whole list, so earlier messages must be dropped before each click
    // under test.
    dialogs->shown.clear();
    screen->btnProgramarEncomenda->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Selecione pelo menos um item para programar na OP."});

    // Another family ticked beside the hamburgers: refused before the look-up opens.
    exec(QStringLiteral("update vardo_ven.item_pedido set quantidade = 1500 where sequencial_item_pedido = 112"));
    // Leaving the page and coming back makes it read the items again; without this step item 112
    // would not be in the list to tick.
    screen->PageControlEncomenda->setCurrentWidget(screen->TabPEEmProducao);
    showPage(screen->TabPEAProgramar);
    tickItem(112);
    tickItem(12);
    dialogs->shown.clear();
    screen->btnProgramarEncomenda->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes"});
    EXPECT_EQ(itemsOf(603), "");
}

TEST_F(EncomendaTest, ProgramsTheTickedItemsIntoAProgrammingOfTheLineAndFamily)
{
    // Items 12 and 112 of one product, 112 delivered first: a text search would take 12 for part of 112.
    exec(QStringLiteral("update vardo_ven.item_pedido set sequencial_produto = 32 where sequencial_item_pedido = 112"));
    exec(QStringLiteral("update vardo_ven.pedido set data_entrega = current_date + 1 where sequencial_pedido = 5004"));
    openOrders();
    tickItem(112);
    tickItem(12);

    // Cancelling the look-up changes nothing.
    const QList<qlonglong> oferecidas = program(0);
    EXPECT_EQ(oferecidas, (QList<qlonglong>{601, 602, 603, 607, 608})) << "line 6, family 6, from today on";
    EXPECT_EQ(itemsOf(603), "");
    // The tick outlives the cancelled look-up, so the call below can programme the same items
    // without ticking them again.
    EXPECT_EQ(at(screen->Q_PEAProgramar, recordWhere(screen->Q_PEAProgramar, "sequencial_item_pedido", 12), "selecionado").toInt(), 1);

    program(603);
    EXPECT_EQ(dialogs->texts(), QStringList{});
    // Item 12 goes in with only what was left of it: 500 ordered less 300 in programming 601 gives
    // 200.
    EXPECT_EQ(itemsOf(603), "5001/32=200,5004/32=1000");
    // Fully programmed items leave the list, and the two that were not ticked stay.
    EXPECT_EQ(column(screen->Q_PEAProgramar, "sequencial_item_pedido"), (QList<qlonglong>{113, 13}));
}

TEST_F(EncomendaTest, AFailingItemCreatesNoneAndKeepsTheTicks)
{
    openOrders();
    tickItem(12);
    tickItem(13);
    // Meanwhile item 13 is programmed in full elsewhere.
    byOtherSession(QStringLiteral("update vardo_ven.item_pedido set quantidade = 0 where sequencial_item_pedido = 13"));
    program(603);
    EXPECT_EQ(errorsShown.size(), 1);
    EXPECT_EQ(itemsOf(603), "") << "the first item is not left programmed";
    db::DataSet* q = screen->Q_PEAProgramar;
    // Ticks must survive the failure, because the second attempt below relies on them and ticks
    // nothing itself.
    EXPECT_EQ(at(q, recordWhere(q, "sequencial_item_pedido", 12), "selecionado").toInt(), 1);
    EXPECT_EQ(at(q, recordWhere(q, "sequencial_item_pedido", 13), "selecionado").toInt(), 1);

    // The same ticks once the order is back as it was.
    byOtherSession(QStringLiteral("update vardo_ven.item_pedido set quantidade = 200 where sequencial_item_pedido = 13"));
    program(603);
    // errorsShown keeps the error of the first attempt, so a size still at 1 means that the second
    // attempt raised none.
    EXPECT_EQ(errorsShown.size(), 1);
    EXPECT_EQ(itemsOf(603), "5001/32=200,5001/34=200");
}

TEST_F(EncomendaTest, InProductionCountsOnlyValidEntriesAndMarksSeveralProgrammings)
{
    // 5002's rump (product 1) also in 101; 601's hamburgers for 5001 have 4 cancelled entries of 120.
    addOrderItem(101, 5002, 1, QStringLiteral("P"), 100);
    // A quantity of zero leaves order 5004 with nothing to divide by, the case checked below as an
    // empty percentage.
    exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzir = 0 where id_tabela_pcp = 501"));
    openOrders();
    showPage(screen->TabPEEmProducao);
    db::DataSet* q = screen->Q_PEEmProducao;
    ASSERT_TRUE(q->active());
    // Looks the record up on each call instead of assuming a position in the list.
    auto row = [&](qlonglong pedido) { return recordWhere(q, "sequencial_pedido", pedido); };
    ASSERT_GE(row(5002), 0);
    EXPECT_EQ(at(q, row(5002), "id_tabela_pcp").toString(), "101(+)");
    // The 100 added to programming 101 plus the 300 already in 112: the order's row sums over its
    // programmings, while the cell above names just one of them with a (+).
    EXPECT_EQ(at(q, row(5002), "quantidade_produzir").toDouble(), 400);
    // 120 entries less the 4 cancelled ones.
    EXPECT_EQ(at(q, row(5001), "quantidade_produzida").toDouble(), 116);
    EXPECT_EQ(at(q, row(5001), "unidade_medida").toString(), "UN");
    // 116 of 300 is 38.666..., and the tight tolerance demands that the dataset itself holds the
    // value rounded to two decimals, not just the cell's text.
    EXPECT_NEAR(at(q, row(5001), "percentual_produzido").toDouble(), 38.67, 1e-9);
    EXPECT_TRUE(at(q, row(5004), "percentual_produzido").isNull()) << "nothing programmed: no percentage";
    // The grid counts its own rows, so the record number is translated before asking for a cell's
    // text or clicking its button.
    const int linha = screen->cxGridPEEmProducaoDBTV->gridModel()->rowOfRecord(row(5001), true);
    EXPECT_EQ(screen->cxGridPEEmProducaoDBTV->displayText(linha, screen->cxGridPEEmProducaoDBTV->columnByField("percentual_produzido")),
              "38,67");
    savePicture(screen, QStringLiteral("scheduling_encomenda_em_producao"));

    // The OP button shows the order's production.
    widgets::DBGrid* g = screen->cxGridPEEmProducaoDBTV;
    // The checks in the handler run only if the dialog opens; this flag keeps the test from
    // passing when it does not.
    bool visto = false;
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncomenda*>(w);
        ASSERT_NE(d, nullptr);
        visto = true;
        EXPECT_EQ(d->windowTitle(), "Detalhes Produção Encomenda");
        db::DataSet* p = d->Q_ProducaoEncomenda;
        EXPECT_EQ(p->recordCount(), 1);
        EXPECT_EQ(p->value("id_tabela_pcp").toLongLong(), 601);
        EXPECT_EQ(p->value("quantidade_produzida").toDouble(), 116) << "entries of a unit item, not their weight";
        savePicture(d, QStringLiteral("scheduling_detalhe_encomenda"));
        // The dialog has to be closed from inside the handler, since it is modal and the test goes
        // on only after it ends.
        d->B_Sair->click();
    }, screen);
    g->clickCellButton(linha, g->indexOf(g->columnByField("id_tabela_pcp")));
    settle();
    EXPECT_TRUE(visto);
}

TEST_F(EncomendaTest, OrderViewOfOrdersWithoutItemsAndWithoutProduction)
{
    exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzir = 0 where id_tabela_pcp = 501"));
    addOrderItem(603, 5004, 33, QStringLiteral("U"), 50);
    // The produced figure expected for 501 is the weight of its entries that are not cancelled. It
    // is read from the data as text because the loop below compares texts; QString::number writes
    // at most six significant digits, so the sum must fit in that.
    const QString pesado = scalar(QStringLiteral("select sum(peso)::double precision::text from vardo_pcp.lote_entrada "
                                                 "where id_tabela_pcp = 501 and producao = 1 and cancelado = 0"));
    struct Caso {
        qlonglong pedido;
        QStringList linhas; // programming / produced / percentage
    };
    // Order 5003 must give no rows at all. For 5004, programming 501 has weight but a zero
    // quantity, so its percentage is empty, while 603 has 50 programmed and nothing produced, so
    // both figures are 0.
    const QList<Caso> casos{
        {5003, {}},
        {5004, {"501/" + pesado + "/", "603/0/0"}},
    };
    for (const Caso& c : casos) {
        // The form is built directly for the order number, without the screen, and a new one is
        // made for each case so that no rows carry over.
        TF_ProgramacaoOrdemProducaoDetalheEncomenda d(nullptr, double(c.pedido));
        d.show();
        settle();
        db::DataSet* p = d.Q_ProducaoEncomenda;
        // A null percentage becomes an empty text, which keeps "501/.../" apart from a real zero
        // as in "603/0/0".
        QStringList linhas;
        for (int r = 0; r < p->recordCount(); ++r)
            linhas << at(p, r, "id_tabela_pcp").toString() + "/" + QString::number(at(p, r, "quantidade_produzida").toDouble()) + "/"
                          + (at(p, r, "percentual_produzido").isNull() ? QString() : at(p, r, "percentual_produzido").toString());
        EXPECT_EQ(linhas, c.linhas) << c.pedido;
    }
}

TEST_F(EncomendaTest, ShippingReleaseAsksForIncompleteOrdersAndNamesOnlyTheReleased)
{
    exec(QStringLiteral("update vardo_ven.pedido set situacao_producao = 'PR' where sequencial_pedido in (5001, 5004)"));
    // Makes 5002 complete, so it is the one order of the three released without a question.
    exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzida = 300 where id_tabela_pcp = 112 and sequencial_pedido = 5002"));
    openOrders();
    showPage(screen->TabPELiberarExpedicao);
    db::DataSet* q = screen->Q_PELiberarExpedicao;
    // This order matters below: the questions and the numbers in the final message follow it.
    EXPECT_EQ(column(q, "sequencial_pedido"), (QList<qlonglong>{5001, 5004, 5002}));
    savePicture(screen, QStringLiteral("scheduling_encomenda_liberar_expedicao"));

    // Nothing ticked: nothing happens.
    screen->btnLiberarExpedicao->click();
    EXPECT_EQ(dialogs->texts(), QStringList{});

    screen->btnPELiberarExpedicaoMarcarTodos->click();
    // Inverting once clears the three ticks and inverting again sets them back, so the orders are
    // all ticked for the release.
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    EXPECT_EQ(column(q, "selecionado"), (QList<qlonglong>{1, 1, 1}));
    // The answers are used up in list order: No for 5001, Yes for 5004. The third dialog is the
    // closing message.
    dialogs->answers = {Dialogs::No, Dialogs::Yes};
    screen->btnLiberarExpedicao->click();
    // Fatal, because the lines below index the first three dialogs.
    ASSERT_EQ(dialogs->shown.size(), 3);
    EXPECT_EQ(dialogs->shown[0].text, "Atenção! Pedido 5001 está com produção incompleta. Confirma a Liberação para Expedição ?");
    EXPECT_EQ(dialogs->shown[0].icon, Dialogs::Icon::Warning);
    EXPECT_EQ(dialogs->shown[1].text, "Atenção! Pedido 5004 está com produção incompleta. Confirma a Liberação para Expedição ?");
    EXPECT_EQ(dialogs->shown[2].text, "Pedido(s) 5004, 5002 liberado(s) para expedição com sucesso!");
    EXPECT_EQ(situacao(5001), "PR");
    EXPECT_EQ(situacao(5004), "FI");
    EXPECT_EQ(situacao(5002), "FI");
    // The distinct list would read "A,C" if one item of the order had been left open, so a lone
    // "C" proves that they were all closed.
    EXPECT_EQ(scalar("select string_agg(distinct situacao, ',') from vardo_pcp.item_tabela_pcp where sequencial_pedido = 5004"), "C");
    EXPECT_EQ(column(q, "sequencial_pedido"), (QList<qlonglong>{5001}));

    // All questions refused: no message.
    dialogs->shown.clear();
    screen->btnPELiberarExpedicaoMarcarTodos->click();
    dialogs->answers = {Dialogs::No};
    screen->btnLiberarExpedicao->click();
    // The single text is the question itself; a success message naming no order would make it two.
    EXPECT_EQ(dialogs->texts().size(), 1);
    EXPECT_EQ(situacao(5001), "PR");
}

TEST_F(EncomendaTest, AnOrderListedPerUnitIsJudgedAndReleasedOnce)
{
    // 5002: its rump complete in kilos, 10 boxes of hamburgers not produced yet.
    exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzida = 300 where id_tabela_pcp = 112 and sequencial_pedido = 5002"));
    addOrderItem(603, 5002, 33, QStringLiteral("U"), 10);
    openOrders();
    showPage(screen->TabPELiberarExpedicao);
    db::DataSet* q = screen->Q_PELiberarExpedicao;
    ASSERT_EQ(q->recordCount(), 2);
    // Finds which of the two records is the kilo row, so that 1 - kg is the other one, whatever
    // their order.
    const int kg = at(q, 0, "unidade_medida").toString() == "KG" ? 0 : 1;
    // Only the completed kilo row is ticked, yet the question must still come: completeness is
    // judged over the whole order, including the boxes in the row left unticked.
    tickRelease(kg);
    dialogs->answers = {Dialogs::No};
    screen->btnLiberarExpedicao->click();
    EXPECT_EQ(dialogs->texts(), QStringList{"Atenção! Pedido 5002 está com produção incompleta. Confirma a Liberação para Expedição ?"});
    EXPECT_EQ(situacao(5002), "PR");

    dialogs->shown.clear();
    tickRelease(1 - kg);
    dialogs->answers = {Dialogs::Yes};
    screen->btnLiberarExpedicao->click();
    // One question and one mention of 5002, although the order takes up two rows of the list.
    EXPECT_EQ(dialogs->texts(), (QStringList{"Atenção! Pedido 5002 está com produção incompleta. Confirma a Liberação para Expedição ?",
                                             "Pedido(s) 5002 liberado(s) para expedição com sucesso!"}));
    EXPECT_EQ(situacao(5002), "FI");
}

TEST_F(EncomendaTest, TwoPlannersReleasingTheSameOrderReleaseItOnce)
{
    // With the order complete no question is due, so the refusal is the only dialog to expect.
    exec(QStringLiteral("update vardo_pcp.item_tabela_pcp set quantidade_produzida = 300 where id_tabela_pcp = 112 and sequencial_pedido = 5002"));
    openOrders();
    showPage(screen->TabPELiberarExpedicao);
    tickRelease(0);
    // The other planner releases it first, then puts one item back to work.
    byOtherSession(QStringLiteral("update vardo_ven.pedido set situacao_producao = 'FI' where sequencial_pedido = 5002 and situacao_producao = 'PR'"));
    byOtherSession(QStringLiteral("update vardo_pcp.item_tabela_pcp set situacao = 'C' where sequencial_pedido = 5002"));
    // The reopened item serves as a marker: a second release would set it to 'C' again, and the
    // check at the end would see that.
    byOtherSession(QStringLiteral("update vardo_pcp.item_tabela_pcp set situacao = 'A' where id_tabela_pcp = 112 and sequencial_pedido = 5002"));
    screen->btnLiberarExpedicao->click();
    // The stale tick is refused by the order's stored state, which is no longer 'PR', and the
    // order is named in the message.
    EXPECT_EQ(dialogs->texts(), QStringList{"Pedido(s) não liberado(s), pois já não está(ão) em produção: 5002"});
    EXPECT_EQ(scalar("select situacao from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 112 and sequencial_pedido = 5002"), "A")
        << "not released a second time";
    // The list is read again even though nothing was released, so the order that is already 'FI'
    // disappears from it.
    EXPECT_EQ(screen->Q_PELiberarExpedicao->recordCount(), 0);
}
