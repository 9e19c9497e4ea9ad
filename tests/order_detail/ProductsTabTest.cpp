/*
 * Exercises the products tab of the detail form: deleting items, priorities, allocated quantities,
 * the tare dialog and the grid's keys. Most tests first change the stored data, then open a
 * programming through alter, act on the form or call its methods, and compare notices and dataset
 * values. Where deletion or saving matters, the database is queried again after the form has
 * closed. Preparation has to precede alter, because the form shows what it loaded when it opened.
 */
#include "OrderDetailFixture.h"

#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "inputs/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "items/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"
#include "widgets/NumericEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {
using Form = TF_ProgramacaoOrdemProducaoDetalhe;

const QString kAlgunsNao = QStringLiteral(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!");
const QString kProduzido = QStringLiteral(" Exclusão não permitida, item já produzido!");
const QString kEtiquetas = QStringLiteral(" Exclusão não permitida, existem etiquetas internas impressas!");

} // namespace

class ProductsTab : public OrderDetailTest {
protected:
    // Marks an item as produced by storing an uncancelled entry lot for it, with product, company
    // and programming copied from the item itself.
    void produce(qlonglong idItem)
    {
        exec(QStringLiteral("insert into vardo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, "
                            "sequencial_produto, codigo_empresa, peso, producao, cancelado, data) "
                            "select nextval('vardo_pcp.sq_lote_entrada'), id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, "
                            "codigo_empresa, 25, 1, 0, localtimestamp(0) from vardo_pcp.item_tabela_pcp "
                            "where id_item_tabela_pcp = %1").arg(idItem));
    }
    // The keys are sorted, so a result such as "8,9,10" can be compared as plain text.
    QString items112() { return scalar("select string_agg(id_item_tabela_pcp::text, ',' order by id_item_tabela_pcp) from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 112"); }
    // Selects rows of the products grid by item number and presses "Exclui Item", confirming.
    void deleteItems(Form& f, const QList<qlonglong>& ids)
    {
        widgets::DBGrid* g = f.cxGrid1DBBandedTableView1;
        db::DataSet* q = f.Q_ItemTabelaPCP();
        f.PageControl1->setCurrentWidget(f.TabItens);
        settle();
        // Ctrl+click toggles a row, so a selection left from an earlier call would be added to or
        // inverted.
        g->clearSelection();
        // Only the counts are compared: as many ids as there are records means all of them, and
        // the select-all button is used instead of clicks. For programming 112 with its three
        // items, {8, 9, 10} goes this way and {8, 10} is clicked.
        if (ids.size() == q->recordCount()) {
            f.b_SelecionarTodos->click();
        } else {
            for (qlonglong id : ids) {
                ASSERT_TRUE(q->locate("id_item_tabela_pcp", id));
                // Ctrl keeps the rows already chosen. The record number is translated to a grid
                // row first, and the click lands in the middle of that row's product code cell.
                QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                  g->view()->visualRect(g->gridModel()->index(g->gridModel()->rowOfRecord(q->recNo(), true), g->indexOf(g->columnByField("codigo_produto")))).center());
            }
        }
        // Checked before deleting, so that a missed click shows up as a selection failure and not
        // as a wrong deletion result.
        ASSERT_EQ(g->selectedRecords().size(), ids.size())
            << g->view()->selectionModel()->selectedIndexes().size() << " rows " << g->rowCount();
        // The confirmation is answered from this queue, so it must be filled before the button is
        // pressed.
        dialogs->answers = {Dialogs::Yes};
        f.b_excluiItem->click();
        settle();
    }
};

TEST_F(ProductsTab, DeletingThreeProductsOfWhichOneIsProducedKeepsTheProducedOne)
{
    produce(9);
    alter(112, [&](Form& f) {
        deleteItems(f, {8, 9, 10});
        EXPECT_EQ(dialogs->texts().last(), kAlgunsNao);
        EXPECT_EQ(f.Q_ItemTabelaPCP()->recordCount(), 1);
    });
    // Items 8 and 10 are gone from the database too, so one produced item does not hold back the
    // others.
    EXPECT_EQ(items112(), "9");
}

TEST_F(ProductsTab, AProducedProductAloneOrAnyWithPrintedLabelsIsNotDeleted)
{
    produce(9);
    exec("insert into vardo_pcp.impressao_etiqueta_interna (id_item_tabela_pcp) values (10)");
    alter(112, [&](Form& f) {
        deleteItems(f, {9});
        EXPECT_EQ(dialogs->texts().last(), kProduzido);
        // Only item 10 has a printed label, yet item 8 stays as well: unlike a produced item, a
        // label stops the whole deletion.
        deleteItems(f, {8, 10});
        EXPECT_EQ(dialogs->texts().last(), kEtiquetas);
        EXPECT_EQ(f.Q_ItemTabelaPCP()->recordCount(), 3);
        // The list is emptied so that the comparison below proves the notice about an empty
        // selection to be the only one.
        dialogs->shown.clear();
        f.cxGrid1DBBandedTableView1->clearSelection();
        f.b_excluiItem->click();
        EXPECT_EQ(dialogs->texts(), QStringList{"É necessário selecionar o(s) item(s) a ser(em) excluídos!"});
    });
    EXPECT_EQ(items112(), "8,9,10");
}

TEST_F(ProductsTab, DeletingAProductTakesItsHandMadeInputsAlong)
{
    // Both inputs belong to programming 112 but to different products, 9 and 1. Deleting item 10
    // must take 9001 and leave 9002, which shows that the removal is limited to the product.
    exec("insert into vardo_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, sequencial_produto, "
         "codigo_material, origem) values (9001, 112, 9, 1015, 'M'), (9002, 112, 1, 1015, 'M')");
    alter(112, [&](Form& f) { deleteItems(f, {10}); });
    EXPECT_EQ(items112(), "8,9");
    EXPECT_EQ(scalar("select string_agg(id_item_tabela_pcp_insumo::text, ',') from vardo_pcp.item_tabela_pcp_insumo "
                     "where id_item_tabela_pcp_insumo in (9001, 9002)"),
              "9002");
}

TEST_F(ProductsTab, NextPriorityFollowsTheHighestOfTheSameProduct)
{
    exec("update vardo_pcp.item_tabela_pcp set sequencial_produto = 1, prioridade_producao = 4 where id_item_tabela_pcp = 9");
    alter(112, [&](Form& f) {
        // Item 9 now holds product 1 with priority 4, so the next is 4 + 1 = 5. Leaving item 9 out
        // gives 2, from a highest remaining priority of 1, and product 77, with no priority to
        // follow, starts at 1.
        EXPECT_EQ(f.geraPrioridadeProducao(1, 0, 112), 5);
        EXPECT_EQ(f.geraPrioridadeProducao(1, 9, 112), 2) << "the item itself does not count";
        EXPECT_EQ(f.geraPrioridadeProducao(77, 0, 112), 1);
    });
}

TEST_F(ProductsTab, AllocationCountsTheStoredQuantityOnce)
{
    // Programming 102 is for sales order 2, which asks 20000 kg of product 38;
    // its item 6 programs 6000 kg of it.
    const double guardado = scalar("select pkg_ordem_venda.total_alocado(2, 38, 0)::text").toDouble();
    // The stored total must already contain the 6000 kg of item 6, otherwise the subtraction
    // checked below would prove nothing.
    ASSERT_GE(guardado, 6000);
    alter(102, [&](Form& f) {
        db::DataSet* q = f.Q_ItemTabelaPCP();
        ASSERT_TRUE(q->locate("id_item_tabela_pcp", 6));
        EXPECT_DOUBLE_EQ(q->asFloat("total_alocado"), guardado);
        EXPECT_DOUBLE_EQ(q->asFloat("saldo_contrato"), 20000 - guardado);
        q->edit();
        // The item form is not opened here, so the test supplies the old quantity itself.
        f.quantidade_anterior = 6000; // kept by the item form when the edit begins
        q->setValue("quantidade_produzir", 6500);
        f.AtualizaValoresItem();
        // The old quantity is taken out before the new one goes in. With a stored total of 6000
        // the result is 6500 and the balance 13500; counting the item twice would give 12500 and
        // 7500.
        EXPECT_DOUBLE_EQ(q->asFloat("total_alocado"), guardado - 6000 + 6500);
        EXPECT_DOUBLE_EQ(q->asFloat("saldo_contrato"), 20000 - (guardado - 6000 + 6500));
        q->cancel();
        // A new item adds its whole quantity.
        q->edit();
        // The cancel above brought the quantity back to 6000. With this flag set nothing is
        // subtracted, so the full 6000 is added to the stored total.
        f.inserindo = true;
        f.AtualizaValoresItem();
        EXPECT_DOUBLE_EQ(q->asFloat("total_alocado"), guardado + 6000);
        q->cancel();
        // The flag belongs to the form and not to the row, so cancelling the edit does not reset
        // it.
        f.inserindo = false;
    });
}

TEST_F(ProductsTab, NoSalesOrderOnProgrammingNorItemMeansNothingProgrammedNorToProgram)
{
    alter(108, [&](Form& f) { // neither the programming nor its items have a sales order
        db::DataSet* q = f.Q_ItemTabelaPCP();
        ASSERT_FALSE(q->isEmpty());
        // The row is put in edit state first because the recalculation writes its results into it.
        q->edit();
        f.AtualizaValoresItem();
        EXPECT_DOUBLE_EQ(q->asFloat("total_alocado"), 0);
        EXPECT_DOUBLE_EQ(q->asFloat("saldo_contrato"), 0);
        q->cancel();
    });
}

TEST_F(ProductsTab, TareDialogWithClearEmptiesTheTareOfTheSelectedProducts)
{
    // Every item gets a tare first, so the nulls counted at the end can only come from the dialog.
    exec("update vardo_pcp.item_tabela_pcp set tara_ordem_producao = 1.5 where id_tabela_pcp = 112");
    alter(112, [&](Form& f) {
        f.b_SelecionarTodos->click();
        // Registered before the button is pressed, since the dialog is worked while that click is
        // still being handled.
        whenModal([&](QWidget* w) {
            auto* tara = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheTara*>(w);
            ASSERT_TRUE(tara);
            tara->ckbLimparConteudo->click();
            tara->B_Confirmar->click();
        }, &f);
        f.btnAlterarTara->click();
        settle();
        EXPECT_EQ(dialogs->texts().last(), "Processo de alteração da Tara Caixa Concluído!");
    });
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 112 "
                     "and tara_ordem_producao is null"),
              "3");
}

// Keys of the products grid, on a row and inside a cell editor: which handler
// runs (a window it opens is recorded, with the row's quantity then, and hidden
// unsaved) and what the row holds afterwards.
TEST_F(ProductsTab, KeysOfTheGridGoToItsActionsAndEnterConfirmsACell)
{
    // One key press and its expected outcome. Each case starts from the first row, with the
    // quantity as it was loaded.
    struct KeyCase {
        const char* name;
        const char* field;      // focused cell
        const char* typed;      // typed into the cell's editor first; null: the key goes to the row
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString runs;           // "" nothing, the item form's mode, or the notice shown
        double quantitySeen;    // the row's quantity when the handler ran (or afterwards); a new one is unlimited
        const char* focusAfter; // focused column afterwards (null: not checked)
    };
    alter(112, [&](Form& f) {
        f.PageControl1->setCurrentWidget(f.TabItens);
        settle();
        widgets::DBGrid* g = f.cxGrid1DBBandedTableView1;
        QTableView* view = g->view();
        db::DataSet* q = f.Q_ItemTabelaPCP();
        ASSERT_TRUE(f.b_addItem->isEnabled());
        q->first();
        // Expected quantity for the cases that open or pass over the existing row without typing.
        const double stored = q->asFloat("quantidade_produzir");
        const int itens = q->recordCount();
        // The two editor cases differ in what follows the commit: Enter keeps 7 and moves on to
        // turno1, while Alt+Enter must have written 9 into the row by the time the item form
        // opens.
        const KeyCase cases[] = {
            {"Insert on the grid", "codigo_produto", nullptr, Qt::Key_Insert, Qt::NoModifier, "new item", 999999999, nullptr},
            {"Enter on a row", "codigo_produto", nullptr, Qt::Key_Return, Qt::NoModifier, "", stored, "nome_produto"},
            {"Enter in the quantity editor", "quantidade_produzir", "7", Qt::Key_Return, Qt::NoModifier, "", 7, "turno1"},
            {"Alt+Enter on a row", "codigo_produto", nullptr, Qt::Key_Return, Qt::AltModifier, "item of the row", stored, nullptr},
            {"Alt+Enter in the quantity editor", "quantidade_produzir", "9", Qt::Key_Return, Qt::AltModifier, "item of the row", 9, nullptr},
        };
        for (const KeyCase& c : cases) {
            SCOPED_TRACE(c.name);
            q->first();
            const QModelIndex cell = g->gridModel()->index(g->gridModel()->rowOfRecord(q->recNo(), true),
                                                           g->indexOf(g->columnByField(c.field)));
            QApplication::setActiveWindow(&f); // back from a window the last key opened
            view->setFocus();
            view->setCurrentIndex(cell);
            QWidget* target = view;
            if (c.typed) {
                // Keys pressed inside a cell go to its editor and not to the view, so the editor
                // is opened and made the target.
                view->edit(cell);
                auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
                ASSERT_TRUE(editor);
                editor->setFocus();
                editor->selectAll();
                QTest::keyClicks(editor, c.typed);
                target = editor;
            }
            dialogs->shown.clear();
            QString runs;
            // Minus one means that no window was seen; the quantity is then read after the key has
            // been handled.
            double quantitySeen = -1;
            // A modal window can hold keyClick until it closes, so a timer looks for it every 10
            // ms from inside the event loop.
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* w = QApplication::activeModalWidget();
                // The detail form is itself the active modal window while nothing else is open, so
                // it must not be taken for a result.
                if (!w || w == &f || !w->isVisible())
                    return;
                watch.stop();
                const bool itemForm = w == f.F_ProgramacaoOrdemProducaoDetalheItem;
                // The item form serves both new and existing items; the dataset's state tells them
                // apart. Any other window is recorded by its object name, which makes the
                // comparison fail with a readable value.
                runs = !itemForm ? w->objectName()
                       : q->state() == db::DataSet::State::Insert ? QStringLiteral("new item")
                                                                    : QStringLiteral("item of the row");
                quantitySeen = q->asFloat("quantidade_produzir");
                w->hide(); // left as it came: the opener cancels the row
            });
            watch.start();
            QTest::keyClick(target, c.key, c.modifiers);
            settle();
            watch.stop();
            // A notice counts as the outcome only if no window was recorded.
            if (runs.isEmpty() && !dialogs->shown.isEmpty())
                runs = dialogs->shown.last().text;
            if (quantitySeen < 0)
                quantitySeen = q->asFloat("quantidade_produzir");
            EXPECT_EQ(runs, c.runs);
            EXPECT_DOUBLE_EQ(quantitySeen, c.quantitySeen);
            EXPECT_FALSE(g->isEditing());
            if (c.focusAfter) {
                EXPECT_EQ(g->focusedColumn()->fieldName, c.focusAfter);
            }
            EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
            // Drops a typed quantity such as 7, which would otherwise still be in the row when the
            // next case expects the loaded one.
            if (q->isEditing())
                q->cancel();
        }
        EXPECT_EQ(q->recordCount(), itens) << "nothing was added";
        leave(f);
    });
    // The form was left without saving, so the three stored items must still be there after the
    // Insert case.
    EXPECT_EQ(scalar("select count(*)::text from vardo_pcp.item_tabela_pcp where id_tabela_pcp = 112"), "3");
}
