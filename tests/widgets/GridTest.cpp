#include "WidgetTest.h"

#include "core/Errors.h"
#include "db/DataSetModel.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace widgets;

namespace {

struct ShownGrid {
    DBGrid grid;
    explicit ShownGrid(db::DataSet* ds, QSize size = {640, 320})
    {
        grid.setDataSet(ds);
        grid.resize(size);
    }
    void show()
    {
        grid.show();
        grid.activateWindow();
        QTest::qWaitForWindowActive(&grid);
        grid.view()->setFocus();
    }
    QTableView* view() { return grid.view(); }
    QRect cellRect(int row, int column) { return view()->visualRect(view()->model()->index(row, column)); }
};

} // namespace

class GridTest : public WidgetTest {};

TEST_F(GridTest, ColumnsByFieldWithCaptionFormatAndVisibility)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    // Without columns of its own the grid shows every field.
    EXPECT_EQ(g.grid.columnCount(), products->fields().size());

    GridColumn* id = g.grid.addColumn("ID", "Código", 60);
    GridColumn* descricao = g.grid.addColumn("descricao", "Descrição", 200);
    GridColumn* peso = g.grid.addColumn("peso", "Peso");
    peso->displayFormat = ",0.000";
    GridColumn* validade = g.grid.addColumn("data_validade", "Validade");
    validade->displayFormat = "dd/mm/yyyy";
    GridColumn* processo = g.grid.addColumn("processo");
    processo->visible = false;
    g.grid.refreshColumns();
    QAbstractItemModel* m = g.view()->model();
    ASSERT_EQ(g.grid.columnCount(), 5);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "PROCESSO");
    EXPECT_EQ(g.view()->horizontalHeader()->sectionSize(1), 200);
    EXPECT_TRUE(g.view()->isColumnHidden(4));
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(peso))).toString(), "1.234,568");
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(validade))).toString(), "15/12/2026");
    EXPECT_EQ(m->data(m->index(1, g.grid.indexOf(validade))).toString(), "");
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(peso)), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(g.grid.displayText(2, descricao), "LOMBO");
    EXPECT_EQ(g.grid.columnByField("DESCRICAO"), descricao);
    EXPECT_EQ(id->width, 60);
    // A reopen keeps the columns.
    products->refresh();
    EXPECT_EQ(g.grid.columnCount(), 5);
}

TEST_F(GridTest, CurrentRowAndCursorMoveTogether)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.show();
    EXPECT_EQ(g.grid.currentRow(), 0);
    products->moveTo(3);
    EXPECT_EQ(g.grid.currentRow(), 3);
    QTest::keyClick(g.view(), Qt::Key_Up);
    EXPECT_EQ(products->recNo(), 2);
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.cellRect(4, 1).center());
    EXPECT_EQ(products->recNo(), 4);
    EXPECT_EQ(products->asString("descricao"), "SALAME");

    // Leaving an edited record posts it (written to the table at once here).
    products->edit();
    products->setValue("descricao", "SALAME ITALIANO");
    QTest::keyClick(g.view(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(products->recNo(), 0);
    EXPECT_EQ(scalar("select descricao from public.w_produto where id = 5"), "SALAME ITALIANO");

    // A post that fails keeps the cursor, and the grid, on the record.
    products->edit();
    products->setValue("descricao", "X");
    products->BeforePost = [](db::DataSet&) { throw AppError("Descrição curta."); };
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(errors, QStringList{"Descrição curta."});
    EXPECT_EQ(products->recNo(), 0);
    EXPECT_EQ(g.grid.currentRow(), 0);

    // Rows appended to the data set appear, and the grid follows.
    products->BeforePost = nullptr;
    products->cancel();
    products->disableControls();
    products->append();
    products->setValue("id", 6);
    products->cancel();
    products->enableControls();
    EXPECT_EQ(g.view()->model()->rowCount(), 5);
}

TEST_F(GridTest, CellsAreEditedInPlaceAndCheckBoxesToggle)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.grid.addColumn("descricao", "Descrição", 160);
    GridColumn* pecas = g.grid.addColumn("pecas", "Peças");
    GridColumn* marcado = g.grid.addColumn("marcado", "");
    marcado->kind = GridColumn::CheckBox;
    marcado->checkedValue = "S";
    marcado->uncheckedValue = "N";
    marcado->postOnChange = true;
    int changed = 0;
    marcado->OnEditValueChanged = [&](DBGrid&, GridColumn& col, int record) {
        EXPECT_EQ(&col, marcado);
        EXPECT_EQ(record, 1);
        ++changed;
    };
    g.show();
    const int markCol = g.grid.indexOf(marcado);
    QAbstractItemModel* m = g.view()->model();
    EXPECT_EQ(m->data(m->index(0, markCol), Qt::CheckStateRole).toInt(), Qt::Checked);

    // Click on the tick of the second row: written and posted at once.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.cellRect(1, markCol).center());
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(products->recNo(), 1);
    EXPECT_EQ(products->state(), db::DataSet::State::Browse);
    EXPECT_EQ(scalar("select marcado from public.w_produto where id = 2"), "S");
    // Space toggles back.
    QTest::keyClick(g.view(), Qt::Key_Space);
    EXPECT_EQ(scalar("select marcado from public.w_produto where id = 2"), "N");

    // A number typed into a cell.
    const QModelIndex cell = m->index(1, g.grid.indexOf(pecas));
    g.view()->setCurrentIndex(cell);
    g.view()->edit(cell);
    auto* editor = g.view()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "1.250");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(products->asInteger("pecas"), 1250);
    EXPECT_EQ(products->state(), db::DataSet::State::Edit);

    // Read-only grid: no ticking, no editing.
    products->post();
    g.grid.setReadOnly(true);
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.cellRect(2, markCol).center());
    EXPECT_EQ(scalar("select marcado from public.w_produto where id = 3"), "N");
    EXPECT_FALSE(m->flags(cell) & Qt::ItemIsEditable);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(GridTest, EnterMovesToTheNextVisibleColumnAndWraps)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.grid.addColumn("id");
    g.grid.addColumn("descricao")->visible = false;
    g.grid.addColumn("peso");
    g.grid.refreshColumns();
    g.grid.setReadOnly(true);
    g.show();
    g.view()->setCurrentIndex(g.view()->model()->index(1, 0));
    QTest::keyClick(g.view(), Qt::Key_Return);
    EXPECT_EQ(g.view()->currentIndex().column(), 2);
    QTest::keyClick(g.view(), Qt::Key_Return);
    EXPECT_EQ(g.view()->currentIndex().column(), 0);
    EXPECT_EQ(g.view()->currentIndex().row(), 1);
}

TEST_F(GridTest, TitleClickCallsTheHandlerWithTheColumn)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.grid.addColumn("id");
    GridColumn* descricao = g.grid.addColumn("descricao");
    QList<GridColumn*> clicked;
    g.grid.OnTitleClick = [&](DBGrid& grid, GridColumn& column) {
        clicked << &column;
        // The handler sorts the query and says so in the header.
        column.sortOrder = column.sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
        grid.dataSet()->close();
        grid.dataSet()->setSql(QString("select * from public.w_produto order by %1 %2")
                                   .arg(column.fieldName, *column.sortOrder == Qt::AscendingOrder ? "asc" : "desc"));
        grid.dataSet()->open();
    };
    g.show();
    QHeaderView* header = g.view()->horizontalHeader();
    const QPoint title(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    ASSERT_EQ(clicked, QList<GridColumn*>{descricao});
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(g.grid.displayText(0, descricao), "ALCATRA");
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(g.grid.displayText(0, descricao), "SALAME");
}

TEST_F(GridTest, MultiSelectionGivesTheSelectedRecords)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.grid.setMultiSelect(true);
    g.show();
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, g.cellRect(1, 0).center());
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, g.cellRect(3, 0).center());
    EXPECT_EQ(g.grid.selectedRecords(), (QList<int>{1, 3}));
    // The cursor moving through the data set does not lose the user's selection.
    products->first();
    EXPECT_EQ(g.grid.selectedRecords(), (QList<int>{1, 3}));
    g.grid.selectAllRows();
    EXPECT_EQ(g.grid.selectedRecords().size(), 5);
    g.grid.clearSelection();
    EXPECT_TRUE(g.grid.selectedRecords().isEmpty());
}

TEST_F(GridTest, CustomDrawHookColoursCells)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    g.grid.addColumn("descricao");
    GridColumn* peso = g.grid.addColumn("peso");
    g.grid.OnCustomDrawCell = [&](const GridCell& cell, CellStyle& style) {
        if (cell.column == peso && cell.value.toDouble() > 1000)
            style.background = Qt::red;
        if (products->valueAt(cell.record, products->fieldIndex("ativo")).toInt() == 0) {
            style.foreground = Qt::gray;
            QFont f;
            f.setItalic(true);
            style.font = f;
        }
    };
    QAbstractItemModel* m = g.view()->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_FALSE(m->data(m->index(2, 1), Qt::BackgroundRole).isValid());
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_TRUE(m->data(m->index(1, 0), Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(m->data(m->index(0, 0), Qt::ForegroundRole).isValid());
}
