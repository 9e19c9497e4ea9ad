/*
 * Opens the production programming detail form on demo orders and checks which controls, tabs,
 * texts and messages it shows for each kind of line and order state. A test first changes the demo
 * data, then passes a lambda to insertOn or alter, which hands it the open form; what the form
 * should have stored is read back by SQL afterwards. Data changes come before the opening because
 * the form sets up its controls from what it reads then. Messages gather in dialogs->shown and
 * errorsShown, so a test that expects several clears the list between steps.
 */
#include "OrderDetailFixture.h"
#include "DemoKeys.h"
#include "TestCluster.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "widgets/DBCheckBox.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBText.h"
#include "widgets/GridModel.h"

#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;

// A widget that is not a page of PageControl1 has index -1, for which Qt answers false, so a
// removed tab counts as hidden just like an invisible one.
bool shown(Form& f, QWidget* tab) { return f.PageControl1->isTabVisible(f.PageControl1->indexOf(tab)); }

// Tabs shown, from the left.
QStringList visibleTabs(Form& f)
{
    QStringList names;
    // Goes by tab index, so first() and mid() on the result speak of the tabs as the user sees
    // them, with hidden ones skipped and not counted.
    for (int i = 0; i < f.PageControl1->count(); ++i)
        if (f.PageControl1->isTabVisible(i))
            names << f.PageControl1->widget(i)->objectName();
    return names;
}
} // namespace

// Operation and situation of a new programming come from the line's operation
// flags and, for reprocessing, from the approval workflow setting.
class OnlyReprocessLine : public OrderDetailTest {
protected:
    // Sets up the line and the workflow setting, then opens a new programming and checks it before
    // anything is typed. Only the situation differs between the two callers: workflow '0' gives A
    // and workflow '1' gives W, while the operation is R both times.
    void expectNew(const char* workflow, const char* situacao)
    {
        // Leaves reprocessing as the single operation allowed, which is why the radio group below
        // offers one item and R is the starting value. The literal 4 has to be the same line as
        // demo::linhaQuarteio, otherwise insertOn would open a line whose flags were not changed.
        exec("update vardo_pcp.linha_producao set operacao_producao = 0, operacao_reprocesso = 1, "
             "operacao_reclassificacao = 0 where id_linha_producao = 4");
        config("utiliza_wf_producao", workflow);
        insertOn(demo::linhaQuarteio, [&](Form& f) {
            EXPECT_EQ(f.cxDBRadioGroup1->items(), QStringList{"Reprocesso"});
            EXPECT_EQ(f.MainTable->asString("operacao"), "R");
            EXPECT_EQ(f.MainTable->asString("situacao"), situacao);
            // The memo goes with reprocessing: it is visible here for R and hidden in the test
            // below, where the new programming starts as P.
            EXPECT_TRUE(f.DBMemo1->isVisible());
            EXPECT_TRUE(f.DBMemo1->isEnabled());
            EXPECT_TRUE(f.cxDBRadioGroup1->isEnabled()) << "the operation is chosen while inserting";
        });
    }
};

TEST_F(OnlyReprocessLine, NewProgrammingIsAnActiveReprocess) { expectNew("'0'", "A"); }
TEST_F(OnlyReprocessLine, NewProgrammingAwaitsApprovalWithTheWorkflow) { expectNew("'1'", "W"); }

// The counterpart of OnlyReprocessLine with untouched demo flags: with all three operations on
// offer the form starts with production, and the situation is A.
TEST_F(OrderDetailTest, NewProgrammingOnALineOfEveryOperationStartsAsActiveProduction)
{
    insertOn(demo::linhaDesossaTraseiro, [&](Form& f) {
        EXPECT_EQ(f.cxDBRadioGroup1->items(), (QStringList{"Produção", "Reprocesso", "Reclassificação"}));
        EXPECT_EQ(f.MainTable->asString("operacao"), "P");
        EXPECT_EQ(f.MainTable->asString("situacao"), "A");
        EXPECT_FALSE(f.DBMemo1->isVisible());
        EXPECT_TRUE(f.DBEdit1->isEnabled());
        EXPECT_FALSE(f.DBEdit6->isEnabled()) << "the line is not changed here";
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Liberar OP");
    });
}

// The family edit and its search button are locked together once the order has a family. The
// operation is locked too, unlike during an insert, where expectNew finds it enabled.
TEST_F(OrderDetailTest, AFilledFamilyIsLocked)
{
    alter(demo::opTraseiroChina, [&](Form& f) {
        EXPECT_FALSE(f.DBEdit1->isEnabled());
        EXPECT_FALSE(f.b_familia->isEnabled());
        EXPECT_FALSE(f.cxDBRadioGroup1->isEnabled());
    });
}

TEST_F(OrderDetailTest, AnEmptyFamilyIsOpenButCannotBeSearchedWhileProductsExist)
{
    // Emptied before alter opens the form, because the form decides on opening whether the family
    // may be edited; the previous test shows the same order locked when the family is filled.
    exec("update vardo_pcp.tabela_pcp set id_familia = null where id_tabela_pcp = 102");
    alter(demo::opTraseiroChina, [&](Form& f) {
        EXPECT_TRUE(f.DBEdit1->isEnabled());
        ASSERT_TRUE(f.b_familia->isEnabled());
        // A family typed over an empty one must exist for the line's type.
        f.MainTable->setValue("codigo_familia", 30);
        // The button is enabled but the search is refused, since order 102 still has its products.
        // The warning asks for the items to be removed first.
        f.b_familia->click();
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, "Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla");
        EXPECT_EQ(dialogs->shown[0].title, ".:: Advertência ::.");
        // Cleared so that the next size check counts just the message of the following step.
        dialogs->shown.clear();
        f.DBEdit1->setFocus();
        f.DBEdit1->selectAll();
        QTest::keyClicks(f.DBEdit1, "30");
        // Typing alone checks nothing; the check runs when the edit loses focus, and settle lets
        // it finish before the messages are read.
        f.DBEdit4->setFocus(); // leaving the field checks the family
        settle();
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo "
                                          "de processo da linha de produção!");
        // The refused code is taken out of the record again, so the next step starts from an empty
        // family and shows that null is refused with the same message as an unknown code.
        EXPECT_TRUE(f.MainTable->isNull("codigo_familia"));
        // Leaving the family empty is checked the same way.
        dialogs->shown.clear();
        f.DBEdit1->setFocus();
        f.DBEdit4->setFocus();
        settle();
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo "
                                          "de processo da linha de produção!");
    });
}

TEST_F(OrderDetailTest, HintsAndPopUpMenus)
{
    alter(demo::opTraseiroChina, [&](Form& f) {
        EXPECT_EQ(f.B_Fechar->toolTip(), "Fechar Ordem de Produção");
        EXPECT_EQ(f.b_EncerrarFechamento->toolTip(), "Encerrar/Reativar Produção");
        // Joins each entry's text and shortcut with a space, for example "&Modifica Alt+Return".
        // PortableText keeps the shortcut the same on each platform and in each language, where
        // the native form would vary. Separators are skipped, so moving one does not break the
        // test, but changing the order of the entries does.
        auto items = [](QMenu* menu) {
            QStringList texts;
            for (QAction* a : menu->actions())
                if (!a->isSeparator())
                    texts << a->text() + " " + a->shortcut().toString(QKeySequence::PortableText);
            return texts;
        };
        EXPECT_EQ(items(f.PopupMenu2), (QStringList{"&Adiciona Ins", "&Modifica Alt+Return", "&Exclui Ctrl+Del"}));
        EXPECT_EQ(items(f.PopupMenu5), (QStringList{"&Adiciona Ins", "&Modifica Alt+Return", "&Exclui Ctrl+Del",
                                                    "Imprimir Ctrl+I", "Consulta Itens Ctrl+O"}));
    });
}

// Slaughter line: the schedule comes first; the raw materials tab is hidden.
TEST_F(OrderDetailTest, SlaughterLineShowsTheScheduleFirst)
{
    exec("update vardo_pcp.tabela_pcp set data_programacao = current_date - 1 where id_tabela_pcp = 301");
    alter(demo::opAbateDoDia, [&](Form& f) {
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabEscalaAbate);
        EXPECT_EQ(visibleTabs(f).first(), "TabEscalaAbate");
        EXPECT_FALSE(shown(f, f.TabMateriaPrima));
        // Stops here if the schedule query was not opened, because the count and the start time
        // below would mean nothing on a closed data set.
        ASSERT_TRUE(f.Q_EscalaAbate->active());
        EXPECT_EQ(f.Q_EscalaAbate->recordCount(), 3);
        f.Q_EscalaAbate->last();
        // 75 heads at 80 an hour take 0.9375 hours, which is 56 minutes and 15 seconds. The
        // comparison is exact and expects 06:56:00, so the start time must come without the odd
        // seconds.
        EXPECT_EQ(f.Q_EscalaAbate->value("previsao_inicio").toDateTime().time(), QTime(6, 56))
            << "06:00 plus 75 heads at 80 an hour";
        savePicture(&f, "order_detail_slaughter_line");
    });
}

// Cut mix: the mix is first and products come from it.
TEST_F(OrderDetailTest, CutMixLineShowsTheMixFirstAndAddsNoProductsByHand)
{
    // Both the product buttons and the raw material buttons for adding and deleting are off on
    // this line, while a product that came from the mix can still be modified.
    alter(demo::opDianteiroDeAmanha, [&](Form& f) {
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabMixCorte);
        EXPECT_EQ(visibleTabs(f).first(), "TabMixCorte");
        EXPECT_FALSE(shown(f, f.TabSobras));
        // The casts give the braced list one element type; buttons of different classes would
        // otherwise leave the loop's list type undeduced.
        for (QWidget* b : {static_cast<QWidget*>(f.b_addItem), static_cast<QWidget*>(f.b_excluiItem),
                           static_cast<QWidget*>(f.b_addMateria), static_cast<QWidget*>(f.b_excluiMateria)})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.b_modificaItem->isEnabled());
    });
}

// External processing replaces the raw materials; the operation is fixed.
TEST_F(OrderDetailTest, ExternalProcessingReplacesTheRawMaterials)
{
    // Clears the release flag first, because a released order opens read-only and a disabled
    // operation would then say nothing about external processing.
    exec("update vardo_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = 801");
    alter(demo::opCharqueExterno, [&](Form& f) {
        EXPECT_FALSE(f.cxDBRadioGroup1->isEnabled());
        EXPECT_TRUE(shown(f, f.TabBeneficiamento));
        EXPECT_FALSE(shown(f, f.TabMateriaPrima));
        // Compares just the first three visible tabs, so tabs further right may change without
        // touching this test.
        EXPECT_EQ(visibleTabs(f).mid(0, 3), (QStringList{"TabItens", "TabSobras", "TabBeneficiamento"}));
    });
}

class TendalLine : public OrderDetailTest {
protected:
    // Runs the same checks for both stock versions with the expectations mirrored: version 1 hides
    // the whole page control and shows the closing button, version 2 does the opposite. The
    // priority edit stays hidden in both cases.
    void expectTabs(bool semAbas)
    {
        config("versao_controle_estoque", semAbas ? "1" : "2");
        alter(demo::opQuarteioDeAmanha, [&](Form& f) {
            // isVisible is true only while the parents are shown as well, so this has to run
            // inside the lambda, with the form open.
            EXPECT_EQ(f.PageControl1->isVisible(), !semAbas);
            EXPECT_EQ(f.b_encerrarOpTendal->isVisible(), semAbas);
            EXPECT_EQ(f.b_encerrarOpTendal->text(), "&Encerrar Produção");
            EXPECT_FALSE(f.DBEdit5->isVisible()) << "no priority on tendal lines";
            if (semAbas)
                savePicture(&f, "order_detail_tendal_line");
        });
    }
};

TEST_F(TendalLine, OnTheFirstStockVersionHasNoTabsAndClosesFromTheToolBar) { expectTabs(true); }
TEST_F(TendalLine, OnTheSecondStockVersionShowsItsTabs) { expectTabs(false); }

// A released order locks the header panel, saving, the product buttons and the product grid. The
// release button must stay enabled, since it is the way back to an editable order and its text
// changes to say so.
TEST_F(OrderDetailTest, AReleasedOrderIsReadOnlyAndOffersToUndoTheRelease)
{
    alter(demo::opTraseiroDeHoje, [&](Form& f) {
        EXPECT_EQ(f.B_LiberarProgramacao->text(), "&Desfazer Liberação");
        EXPECT_EQ(f.B_LiberarProgramacao->toolTip(), "Voltar OP para Digitação");
        EXPECT_FALSE(f.Panel1->isEnabled());
        EXPECT_FALSE(f.B_Grava->isEnabled());
        EXPECT_FALSE(f.b_addItem->isEnabled());
        EXPECT_FALSE(f.b_excluiItem->isEnabled());
        EXPECT_FALSE(f.chkTurno1->isEnabled());
        EXPECT_TRUE(f.cxGrid1DBBandedTableView1->readOnly());
        EXPECT_TRUE(f.B_LiberarProgramacao->isEnabled());
        EXPECT_TRUE(f.pnlTurno->isVisible()) << "line 1 works in shifts";
        savePicture(&f, "order_detail_deboning_line");
    });
}

// Ticking a shift writes to the products and raw materials straight away, but the header's own
// shift waits for the save. The test leaves without saving to tell the two apart.
TEST_F(OrderDetailTest, TickingAShiftMarksEveryProductAndRawMaterialAtOnceEvenWithoutSaving)
{
    alter(demo::opTraseiroChina, [&](Form& f) {
        ASSERT_TRUE(f.chkTurno2->isVisible());
        QTest::mouseClick(f.chkTurno2, Qt::LeftButton);
        settle();
        EXPECT_EQ(f.Q_ItemTabelaPCP()->recordCount(), 2);
        // Moves to a known record before reading, as the list was read again after the click and
        // the current record should not be taken for granted.
        f.Q_ItemTabelaPCP()->first();
        EXPECT_EQ(f.Q_ItemTabelaPCP()->value("turno2").toInt(), 1) << "the list is read again";
        leave(f);
    });
    // One value for each product, so "1,1" says that both rows were marked. No order by is needed
    // because the values are equal.
    EXPECT_EQ(scalar("select string_agg(turno2::text, ',') from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 102"), "1,1");
    EXPECT_EQ(scalar("select string_agg(turno2::text, ',') from vardo_pcp.ordem_producao where id_tabela_pcp = 102"), "1");
    EXPECT_EQ(stored(102, "turno2"), "0") << "the programming itself was not saved";
}

// Follows one shift cell through a refusal and an acceptance. Shift 3 is not ticked on the order
// at first, so the product may not take it; after the tick on the order the same cell is accepted.
TEST_F(OrderDetailTest, AShiftCellOfAProductIsRefusedWhenTheOrderDoesNotWorkThatShift)
{
    alter(demo::opTraseiroChina, [&](Form& f) {
        widgets::DBGrid* g = f.cxGrid1DBBandedTableView1;
        ASSERT_FALSE(f.chkTurno3->isChecked());
        // Record numbers and grid rows are separate, so the model has to translate record 0. The
        // resulting index is used again after the refresh further down, which relies on the
        // product keeping its row.
        const int row = g->gridModel()->rowOfRecord(0, true);
        const QModelIndex cell = g->gridModel()->index(row, g->indexOf(g->columnByField("turno3")));
        // A quantity typed in the row first stays when the shift cell is refused.
        g->gridModel()->setData(g->gridModel()->index(row, g->indexOf(g->columnByField("quantidade_produzir"))), 321.5,
                                Qt::EditRole);
        // Sets the check state through the model, the way a click in the grid cell would, so the
        // grid's own validation runs.
        g->gridModel()->setData(cell, Qt::Checked, Qt::CheckStateRole);
        settle();
        ASSERT_FALSE(dialogs->shown.isEmpty());
        EXPECT_EQ(dialogs->shown.last().text, "Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.");
        EXPECT_EQ(dialogs->shown.last().icon, Dialogs::Icon::Error);
        EXPECT_EQ(f.Q_ItemTabelaPCP()->value("turno3").toInt(), 0);
        EXPECT_EQ(g->gridModel()->data(cell, Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_DOUBLE_EQ(f.Q_ItemTabelaPCP()->asFloat("quantidade_produzir"), 321.5);
        // The refusal undoes the shift cell but neither posts nor cancels the row, which is why
        // 321.5 is still there. The cancel below drops it, so the second half starts from the
        // stored values.
        EXPECT_TRUE(f.Q_ItemTabelaPCP()->isEditing());
        f.Q_ItemTabelaPCP()->cancel();
        dialogs->shown.clear();

        // With the shift ticked on the order the product takes it and is stored at once.
        QTest::mouseClick(f.chkTurno3, Qt::LeftButton);
        settle();
        // Ticking shift 3 on the order has just marked its products. The column is set back to 0
        // in the database and the list read again, otherwise the next tick would change nothing
        // and prove nothing.
        exec("update vardo_pcp.item_tabela_pcp set turno3 = 0 where id_tabela_pcp = 102");
        f.Q_ItemTabelaPCP()->refresh();
        g->gridModel()->setData(cell, Qt::Checked, Qt::CheckStateRole);
        settle();
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->texts().join("\n").toStdString();
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
        // Read from the table while the form is still open, so the value cannot come from a save
        // on closing.
        EXPECT_EQ(item(f.Q_ItemTabelaPCP()->value("id_item_tabela_pcp").toLongLong(), "turno3"), "1");
        leave(f);
    });
}

TEST_F(OrderDetailTest, AReceptionOfAnotherCompanyKeepsItsNumberButNotASupplier)
{
    // The reception panel depends on this company setting, so it is switched on before the form
    // opens.
    exec("update vardo_pcp.parametros set certificado_recepcao_etiqueta = 1 where codigo_empresa = 1");
    alter(demo::opTraseiroChina, [&](Form& f) {
        ASSERT_TRUE(f.pnlRecepcao->isVisible());
        // Replaces the whole number and then moves the focus away, because the lookup runs on
        // leaving the field.
        auto typeReception = [&](const char* numero) {
            f.DBEditRecepcaoProdiuto->setFocus();
            f.DBEditRecepcaoProdiuto->selectAll();
            QTest::keyClicks(f.DBEditRecepcaoProdiuto, numero);
            f.DBEdit4->setFocus();
            settle();
        };
        typeReception("3");
        EXPECT_TRUE(dialogs->shown.isEmpty());
        EXPECT_FALSE(f.MainTable->asString("nome_fornecedor").isEmpty());
        // An unacceptable number is reported but kept in the field, and the supplier name is
        // cleared so that the one found for reception 3 does not stay beside number 4. This
        // differs from the family edit, which empties a refused code.
        typeReception("4"); // company 2
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(dialogs->shown[0].text, "Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!");
        EXPECT_EQ(dialogs->shown[0].title, "Atenção");
        EXPECT_EQ(f.MainTable->value("id_recepcao_produto").toInt(), 4);
        EXPECT_TRUE(f.MainTable->isNull("nome_fornecedor"));
    });
}

TEST_F(OrderDetailTest, TheSlaughterLotBoxIsLockedOnceSomethingIsProduced)
{
    alter(demo::opTraseiroChina, [&](Form& f) {
        EXPECT_TRUE(f.pnlLoteAbate->isVisible());
        EXPECT_TRUE(f.DBCheckBoxObrigatorioLoteAbate->isEnabled());
        // Inserting the production row does not change the open form. The box was enabled a moment
        // ago, and FormShow has to work out its state again to lock it.
        exec("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, producao, peso) values (990001, 102, 1, 10)");
        f.FormShow(); // as on the next opening
        EXPECT_FALSE(f.DBCheckBoxObrigatorioLoteAbate->isEnabled());
    });
}

// On a decimal-comma desktop the weights keep their fractions, and a save that
// changes only the priority writes the fractional quantity back as it was.
TEST_F(OrderDetailTest, FractionalQuantityAndWeightsSurviveShowingAndSaving)
{
    // Both factors get a fraction, so rounding either one would show in the total weight or in the
    // stored quantity.
    TestCluster::superuserExec(dbName,
        "update vardo_pcp.familia set peso_medio = 12.5 where id_familia = "
        "  (select id_familia from vardo_pcp.tabela_pcp where id_tabela_pcp = 102);"
        "update vardo_pcp.tabela_pcp set quantidade = 65.5 where id_tabela_pcp = 102;");
    alter(demo::opTraseiroChina, [&](Form& f) {
        // 65.5 times 12.5 is 818.75, shown with a decimal comma and three places.
        EXPECT_EQ(f.DBTextPesoTotal->text(), "818,750");
        EXPECT_DOUBLE_EQ(f.MainTable->asFloat("quantidade"), 65.5);
        f.DBEdit5->setFocus();
        f.DBEdit5->selectAll();
        QTest::keyClicks(f.DBEdit5, "7");
        // Moving the focus hands the typed priority to the record before the save button is
        // clicked.
        f.DBEdit4->setFocus();
        f.B_Grava->click();
        settle();
        EXPECT_FALSE(f.isVisible()) << dialogs->texts().join('\n').toStdString();
    });
    // The 7 proves that the save took place, and 65.5 that the quantity went through the comma
    // format and back without losing its half.
    EXPECT_EQ(scalar("select prioridade || '|' || quantidade from vardo_pcp.tabela_pcp where id_tabela_pcp = 102"),
              "7|65.5");
}

TEST_F(OrderDetailTest, TheDetailFormReadsTheScreenThatOpenedItNotTheLatestOne)
{
    // Closed before the first screen loads its list, so the detail form finds a finished
    // programming and offers to reopen it.
    exec(QStringLiteral("update vardo_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = %1")
             .arg(demo::opTraseiroDeHoje));
    openScreen();
    chooseLine(demo::linhaDesossaTraseiro); // works in shifts
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    locate(demo::opTraseiroDeHoje);
    // A second screen opened afterwards is the host's current one, on a line without shifts.
    TF_ProgramacaoOrdemProducao second;
    // From here the global pointer names the second screen. A detail form reading it instead of
    // its opener would find a line without shifts and hide the panel checked below.
    F_ProgramacaoOrdemProducao = &second;
    second.show();
    settle();
    second.selecionaLinha(demo::linhaDesossaDianteiro);
    settle();
    ASSERT_EQ(second.linhaSelecionada(), demo::linhaDesossaDianteiro);

    // Set inside the callback and checked at the end; without it the test would pass when no form
    // opened at all. Within this test the name hides the helper function shown.
    bool shown = false;
    whenModal([&](QWidget* w) {
        shown = true;
        ASSERT_EQ(w, detalhe());
        Form& f = *detalhe();
        EXPECT_EQ(f.MainTable->value("id_tabela_pcp").toLongLong(), demo::opTraseiroDeHoje);
        EXPECT_TRUE(f.pnlTurno->isVisible()) << "the shifts follow the first screen's line";
        EXPECT_EQ(f.B_Fechar->text(), "&Reabrir") << "the closing follows the first screen's programming";
        leave(f);
    }, screen);
    // The click comes after whenModal, because the checks run while the modal form is up.
    screen->B_Altera->click();
    EXPECT_TRUE(shown);
}
