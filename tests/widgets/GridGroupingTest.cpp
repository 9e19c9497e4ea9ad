#include "WidgetTest.h"
#include "TestCluster.h"

#include "session/DataModuleLibrary.h"
#include "session/GridLocalizer.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QApplication>
#include <algorithm>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace widgets;

namespace {

// The products grid as the scheduling screens build theirs: bands, grouping by
// hidden columns, a tick column, footer summaries.
struct BandedGrid {
    DBGrid grid;
    GridColumn *familia, *processo, *id, *descricao, *peso, *pecas, *marcado;

    explicit BandedGrid(db::DataSet* ds)
    {
        grid.setDataSet(ds);
        const int produto = grid.addBand("Produto");
        const int quantidade = grid.addBand("Quantidade");
        familia = grid.addColumn("id_familia", "Família");
        familia->visible = false;
        processo = grid.addColumn("processo", "Processo");
        processo->visible = false;
        marcado = grid.addColumn("marcado", "", 24);
        marcado->kind = GridColumn::CheckBox;
        marcado->checkedValue = "S";
        marcado->uncheckedValue = "N";
        marcado->band = produto;
        id = grid.addColumn("id", "O. P.", 50);
        id->band = produto;
        id->footer = {GridSummary::Count, "Total:,0", {}};
        descricao = grid.addColumn("descricao", "Descrição", 160);
        descricao->band = produto;
        peso = grid.addColumn("peso", "Peso", 100);
        peso->displayFormat = ",0.000";
        peso->band = quantidade;
        peso->footer = {GridSummary::Sum, ",0.000", {}};
        peso->groupFooter = {GridSummary::Sum, ",0.000", {}};
        pecas = grid.addColumn("pecas", "Peças", 70);
        pecas->displayFormat = ",0";
        pecas->band = quantidade;
        pecas->footer = {GridSummary::Max, ",0", {}};
        pecas->groupFooter = {GridSummary::Max, ",0", {}};
        grid.refreshColumns();
        grid.setFooterVisible(true);
        grid.setGroupPanelVisible(true);
        grid.resize(560, 420);
    }
};

// The products grid grouped by family on the second page of a shown tab widget;
// the first page shows.
struct GridOnAPage {
    QTabWidget tabs;
    QWidget* first = new QWidget;
    DBGrid* grid = new DBGrid;
    GridColumn* descricao = nullptr;

    GridOnAPage(db::DataSet* ds, int height)
    {
        tabs.addTab(first, "Primeira");
        tabs.addTab(grid, "Grade");
        grid->setDataSet(ds);
        grid->addColumn("id_familia", "Família")->visible = false;
        descricao = grid->addColumn("descricao", "Descrição", 160);
        grid->refreshColumns();
        grid->groupBy({"id_familia"});
        tabs.resize(400, height);
        tabs.show();
    }
    QStringList shown() const
    {
        QStringList rows;
        for (int row = 0; row < grid->rowCount(); ++row)
            rows << (grid->isGroupRow(row) ? grid->gridModel()->groupText(row) : grid->displayText(row, descricao));
        return rows;
    }
};

} // namespace

class GridGroupingTest : public WidgetTest {};

TEST_F(GridGroupingTest, GroupRowsNestExpandAndStandForTheirFirstRecord)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.groupBy({"id_familia", "processo"});
    EXPECT_EQ(g.grid.groupFields(), (QStringList{"id_familia", "processo"}));
    // Collapsed: one row per family (901, 902, 903).
    ASSERT_EQ(g.grid.rowCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(g.grid.isGroupRow(row));
    EXPECT_EQ(g.grid.gridModel()->groupText(0), "Família : 901");
    EXPECT_EQ(g.grid.displayText(2, g.id), "4"); // family 903 begins with product 4

    g.grid.setExpanded(2, true);
    // Family 903 opens onto its process group.
    ASSERT_EQ(g.grid.rowCount(), 4);
    EXPECT_TRUE(g.grid.isGroupRow(3));
    EXPECT_EQ(g.grid.gridModel()->groupLevel(3), 1);
    EXPECT_EQ(g.grid.gridModel()->groupText(3), "Processo : EMBUTIDO");

    g.grid.expandAll();
    // 3 families + 3 processes (one per family) + 5 products.
    ASSERT_EQ(g.grid.rowCount(), 11);
    QStringList shown;
    for (int row = 0; row < g.grid.rowCount(); ++row)
        shown << (g.grid.isGroupRow(row) ? "G" : g.grid.displayText(row, g.descricao));
    EXPECT_EQ(shown, (QStringList{"G", "G", "PICANHA", "ALCATRA", "G", "G", "LOMBO", "G", "G", "LINGUICA", "SALAME"}));

    g.grid.collapseAll();
    EXPECT_EQ(g.grid.rowCount(), 3);
    // The cursor going to a record of a closed group opens it to show the record.
    products->locate("id", 3);
    const int row = g.grid.currentRow();
    EXPECT_FALSE(g.grid.isGroupRow(row));
    EXPECT_EQ(g.grid.recordOfRow(row), 2);
    EXPECT_EQ(g.grid.displayText(row, g.descricao), "LOMBO");

    // A record whose group value changes moves to its new group.
    g.grid.expandAll();
    products->edit();
    products->setValue("id_familia", 901);
    products->post();
    g.grid.expandAll();
    shown.clear();
    for (int r = 0; r < g.grid.rowCount(); ++r)
        shown << (g.grid.isGroupRow(r) ? "G" : g.grid.displayText(r, g.descricao));
    EXPECT_EQ(shown, (QStringList{"G", "G", "PICANHA", "ALCATRA", "LOMBO", "G", "G", "LINGUICA", "SALAME"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Groups of a text column come in the locale's order of texts, records without a
// value first, records with the same text in one group.
TEST_F(GridGroupingTest, TextGroupsComeInTheLocalesOrder)
{
    TestCluster::superuserExec(dbName, "update public.w_produto set processo = (array['embutido', 'Zebu', null,"
                                       " 'açougue', 'Zebu'])[id]");
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.groupBy({"processo"});
    QStringList texts = {"embutido", "Zebu", "açougue"};
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    QStringList expected{"Processo : "};
    for (const QString& t : texts)
        expected << "Processo : " + t;
    QStringList shown;
    for (int row = 0; row < g.grid.rowCount(); ++row)
        shown << g.grid.gridModel()->groupText(row);
    EXPECT_EQ(shown, expected);
    g.grid.expandAll();
    EXPECT_EQ(g.grid.rowCount(), 4 + 5);
}

// Screens expand their groups after every reopen, in the after-open handler and
// again once the listing shows. Groups already open are left alone; expanding
// while the data set holds its views back opens the groups of the rows it brings.
TEST_F(GridGroupingTest, ExpandingAllFollowsTheRowsAReopenBrings)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.groupBy({"id_familia"});
    g.grid.expandAll();
    QSignalSpy resets(g.grid.gridModel(), &QAbstractItemModel::modelReset);
    g.grid.expandAll();
    EXPECT_EQ(resets.count(), 0);

    g.grid.collapseAll();
    TestCluster::superuserExec(dbName, "update public.w_produto set id_familia = 904 where id = 5");
    resets.clear();
    {
        const db::ControlsDisabled quiet(*products);
        products->close();
        products->open();
        g.grid.expandAll();
    }
    EXPECT_EQ(resets.count(), 1);
    QStringList shown;
    for (int row = 0; row < g.grid.rowCount(); ++row)
        shown << (g.grid.isGroupRow(row) ? g.grid.gridModel()->groupText(row) : g.grid.displayText(row, g.descricao));
    EXPECT_EQ(shown, (QStringList{"Família : 901", "PICANHA", "ALCATRA", "Família : 902", "LOMBO", "Família : 903",
                                  "LINGUICA", "Família : 904", "SALAME"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// A grid on a page not shown leaves a reopen for later: asked for its rows, or
// shown, it has the new ones, expanded as asked meanwhile, on the current record.
TEST_F(GridGroupingTest, AGridOnAPageNotShownCatchesUpWhenAskedOrShown)
{
    auto products = openProducts();
    GridOnAPage page(products.get(), 150); // a few rows show: the current one must be scrolled to
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.tabs));
    DBGrid* grid = page.grid;
    GridColumn* descricao = page.descricao;
    QSignalSpy resets(grid->gridModel(), &QAbstractItemModel::modelReset);

    TestCluster::superuserExec(dbName, "update public.w_produto set id_familia = 904 where id = 5");
    products->close();
    products->open();
    grid->expandAll(); // as screens do after each refresh
    EXPECT_EQ(resets.count(), 0) << "nothing built for a page nobody sees";
    EXPECT_EQ(page.shown(), (QStringList{"Família : 901", "PICANHA", "ALCATRA", "Família : 902", "LOMBO", "Família : 903",
                                         "LINGUICA", "Família : 904", "SALAME"}));

    TestCluster::superuserExec(dbName, "update public.w_produto set descricao = 'COPA' where id = 5");
    products->close();
    products->open();
    products->moveTo(4);
    EXPECT_EQ(grid->rowCount(), 9); // asked before it shows, too
    page.tabs.setCurrentWidget(grid);
    QTableView* view = grid->view();
    const QModelIndex current = view->currentIndex();
    EXPECT_EQ(current.row(), 8);
    EXPECT_EQ(grid->displayText(current.row(), descricao), "COPA");
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(current).center()));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

// Shown without being asked first, a grid whose rows were held builds them then,
// opens the group of a record the cursor went to meanwhile, and does not build
// them from a listing still being read.
TEST_F(GridGroupingTest, AGridOnAPageNotShownFollowsWhatHappenedWhenItShows)
{
    auto products = openProducts();
    GridOnAPage page(products.get(), 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.tabs));
    DBGrid* grid = page.grid;
    QTabWidget& tabs = page.tabs;
    QSignalSpy resets(grid->gridModel(), &QAbstractItemModel::modelReset);

    // The cursor goes into a closed group while the page is not shown.
    products->close();
    products->open();
    ASSERT_TRUE(products->locate("id", 3));
    const GridColumn* focused = grid->focusedColumn();
    resets.clear();
    products->close();
    products->open();
    ASSERT_TRUE(products->locate("id", 3));
    tabs.setCurrentWidget(grid);
    EXPECT_GE(resets.count(), 1) << "shown, the grid builds its rows";
    EXPECT_EQ(products->recNo(), 2);
    ASSERT_GE(grid->currentRow(), 0);
    EXPECT_EQ(grid->displayText(grid->currentRow(), page.descricao), "LOMBO");

    // Asked to move its focused column while held, the grid leaves the cursor alone.
    tabs.setCurrentWidget(page.first);
    products->close();
    products->open();
    grid->setFocusedColumn(const_cast<GridColumn*>(focused));
    EXPECT_EQ(products->recNo(), 0);

    // Shown from inside the quiet scope of a reopen, as a screen swapping pages
    // while its listing is read: every group opens as asked.
    products->close();
    products->open();
    grid->expandAll(); // as screens do after each refresh
    {
        const db::ControlsDisabled quiet(*products);
        products->close();
        tabs.setCurrentWidget(grid);
        products->open();
    }
    EXPECT_EQ(page.shown(), (QStringList{"Família : 901", "PICANHA", "ALCATRA", "Família : 902", "LOMBO", "Família : 903",
                                         "LINGUICA", "SALAME"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(GridGroupingTest, FooterAndGroupFootersSummariseTheRecords)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    EXPECT_EQ(g.grid.footerText(g.id), "Total:5");
    EXPECT_EQ(g.grid.footerText(g.peso), "2.577,318"); // 1234,5678 + 250,25 + 80 + 1000 + 12,5
    EXPECT_EQ(g.grid.footerText(g.pecas), "100");
    EXPECT_EQ(g.grid.footerText(g.descricao), "");

    g.grid.groupBy({"id_familia"});
    g.grid.setGroupFootersVisible(true);
    g.grid.expandAll();
    // Family 901: group, two products, footer; 902: group, one, footer; 903: group, two, footer.
    ASSERT_EQ(g.grid.rowCount(), 11);
    QAbstractItemModel* m = g.grid.view()->model();
    EXPECT_EQ(m->data(m->index(3, 0), GridModel::RowKindRole).toInt(), GridModel::GroupFooterRow);
    EXPECT_EQ(m->data(m->index(3, g.grid.indexOf(g.peso))).toString(), "1.484,818");
    EXPECT_EQ(m->data(m->index(10, g.grid.indexOf(g.peso))).toString(), "1.012,500");
    EXPECT_EQ(m->data(m->index(10, g.grid.indexOf(g.pecas))).toString(), "100");

    // Footers follow changes.
    products->locate("id", 5);
    products->edit();
    products->setValue("peso", 20.5);
    products->post();
    EXPECT_EQ(g.grid.footerText(g.peso), "2.585,318");
    EXPECT_EQ(m->data(m->index(10, g.grid.indexOf(g.peso))).toString(), "1.020,500");

    g.grid.show();
    if (!QTest::qWaitForWindowExposed(&g.grid))
        ADD_FAILURE() << "the window was not shown";
    savePicture(&g.grid, "grid_banded_grouped_footer.png");
}

TEST_F(GridGroupingTest, SelectAllOverGroupRowsMarksEachRecordOnce)
{
    // The screens' select-all: every group open, then for each shown row take
    // the record it stands for (a group row: its first) and tick it.
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.groupBy({"id_familia"});
    QStringList ticked;
    auto selectAll = [&](const QString& value) {
        ticked.clear();
        products->first();
        g.grid.expandAll();
        const int rows = g.grid.rowCount();
        g.grid.beginUpdate();
        for (int row = 0; row < rows; ++row) {
            const QString op = g.grid.displayText(row, g.id);
            if (!products->locate("id", op.toLongLong()))
                continue;
            products->edit();
            products->setValue("marcado", value);
            products->post();
            if (!ticked.contains(op))
                ticked << op;
        }
        g.grid.endUpdate();
    };
    selectAll("S");
    EXPECT_EQ(ticked, (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(scalar("select count(*) from public.w_produto where marcado = 'S'"), "5");
    selectAll("N");
    EXPECT_EQ(scalar("select count(*) from public.w_produto where marcado = 'S'"), "0");
    // Ticking in the grouped grid still writes the clicked record.
    g.grid.show();
    if (!QTest::qWaitForWindowActive(&g.grid))
        ADD_FAILURE() << "the window was not shown";
    const int row = 2; // group 901, PICANHA, ALCATRA
    ASSERT_FALSE(g.grid.isGroupRow(row));
    const QRect cell = g.grid.view()->visualRect(g.grid.view()->model()->index(row, g.grid.indexOf(g.marcado)));
    QTest::mouseClick(g.grid.view()->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(products->asString("descricao"), "ALCATRA");
    EXPECT_EQ(products->asString("marcado"), "S");
}

TEST_F(GridGroupingTest, BandsHideWithTheirColumns)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.show();
    if (!QTest::qWaitForWindowExposed(&g.grid))
        ADD_FAILURE() << "the window was not shown";
    EXPECT_FALSE(g.grid.view()->isColumnHidden(g.grid.indexOf(g.peso)));
    g.grid.setBandVisible(1, false);
    EXPECT_TRUE(g.grid.view()->isColumnHidden(g.grid.indexOf(g.peso)));
    EXPECT_TRUE(g.grid.view()->isColumnHidden(g.grid.indexOf(g.pecas)));
    EXPECT_FALSE(g.grid.view()->isColumnHidden(g.grid.indexOf(g.descricao)));
    g.grid.setBandVisible(1, true);
    EXPECT_FALSE(g.grid.view()->isColumnHidden(g.grid.indexOf(g.pecas)));
}

TEST_F(GridGroupingTest, GroupFootersUnderClosedGroupsWhenAsked)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    g.grid.groupBy({"id_familia"});
    g.grid.setGroupFootersVisible(true);
    EXPECT_EQ(g.grid.rowCount(), 3); // closed groups, no footers
    g.grid.setGroupFootersVisible(true, true);
    ASSERT_EQ(g.grid.rowCount(), 6);
    QAbstractItemModel* m = g.grid.view()->model();
    EXPECT_EQ(m->data(m->index(5, g.grid.indexOf(g.pecas))).toString(), "100");
    g.grid.groupBy({});
    EXPECT_EQ(g.grid.rowCount(), 5);
}

TEST_F(GridGroupingTest, GroupPanelHintComesFromTheGridLocalizerWhenActive)
{
    auto products = openProducts();
    BandedGrid g(products.get());
    auto* panel = g.grid.findChild<QLabel*>("GroupByBox");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->text(), "Arraste o cabeçalho de uma coluna aqui para agrupar por essa coluna");
    g.grid.groupBy({"id_familia", "processo"});
    EXPECT_EQ(panel->text(), "Família  ›  Processo");
    g.grid.groupBy({});

    QTemporaryDir dir;
    QFile ini(dir.filePath("traducaodevexpress.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Portugues]\nscxGridGroupByBoxCaption=Arraste uma coluna para agrupar\n");
    ini.close();
    TDataModule_Library library;
    ASSERT_TRUE(library.cxLocalizer->loadFromFile(ini.fileName()));
    library.cxLocalizer->activate();
    TDataModule_Library* saved = DataModule_Library;
    DataModule_Library = &library;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&g.grid, &change);
    DataModule_Library = saved;
    EXPECT_EQ(panel->text(), "Arraste uma coluna para agrupar");
}
