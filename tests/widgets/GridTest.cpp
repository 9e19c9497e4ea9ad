/*
 * Drives a DBGrid over the products data set from both sides, with mouse and key events on the
 * inner view and with calls on the data set, then checks the view's model, the data set's cursor
 * and state, and the rows in the database table. ShownGrid ties a grid to a data set; its show()
 * comes before simulated clicks and keys, while tests that just read the model can skip it. The
 * expected rows and numbers rest on the five products in id order that openProducts() brings.
 * Messages of exceptions raised during an event end up in errors, which is how refused posts and
 * refused values are observed.
 */
#include "WidgetTest.h"

#include "core/Errors.h"
#include "db/DataSetModel.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"
#include "widgets/GridModel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace widgets;

namespace {

// Holds the grid by value and the data set only through the grid. Tests declare it after the data
// set, so the grid is destroyed first and does not outlive the rows it displays.
struct ShownGrid {
    DBGrid grid;
    explicit ShownGrid(db::DataSet* ds, QSize size = {640, 320})
    {
        grid.setDataSet(ds);
        grid.resize(size);
    }
    // Keyboard focus takes effect only in an active window, so the wait comes before setFocus().
    // The focus goes to the inner view because the tests send their keys there. A window that
    // fails to activate is recorded as a failure, but the test goes on.
    void show()
    {
        grid.show();
        grid.activateWindow();
        if (!QTest::qWaitForWindowActive(&grid))
            ADD_FAILURE() << "the window was not shown";
        grid.view()->setFocus();
    }
    QTableView* view() { return grid.view(); }
    // The rectangle is in viewport coordinates, so clicks built from it must be sent to
    // view()->viewport() and not to the view, whose origin also takes in the headers.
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
    // No caption is given, so the header shows the field name in capitals, "PROCESSO".
    GridColumn* processo = g.grid.addColumn("processo");
    processo->visible = false;
    g.grid.refreshColumns();
    QAbstractItemModel* m = g.view()->model();
    // The hidden column still counts and keeps model position 4. Visibility is applied by the view
    // and does not renumber the columns.
    ASSERT_EQ(g.grid.columnCount(), 5);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Código");
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "PROCESSO");
    EXPECT_EQ(g.view()->horizontalHeader()->sectionSize(1), 200);
    EXPECT_TRUE(g.view()->isColumnHidden(4));
    // The stored 1234.5678 is rounded to three decimals and grouped by thousands, with the point
    // and comma of the Brazilian locale: "1.234,568".
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(peso))).toString(), "1.234,568");
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(validade))).toString(), "15/12/2026");
    EXPECT_EQ(m->data(m->index(1, g.grid.indexOf(validade))).toString(), "");
    // The role combines horizontal and vertical flags, so the right-align bit is masked out before
    // it is compared.
    EXPECT_EQ(m->data(m->index(0, g.grid.indexOf(peso)), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(g.grid.displayText(2, descricao), "LOMBO");
    // The column was added as "descricao", so finding it by "DESCRICAO" shows that the look-up
    // ignores case.
    EXPECT_EQ(g.grid.columnByField("DESCRICAO"), descricao);
    EXPECT_EQ(id->width, 60);
    // A reopen keeps the columns.
    products->refresh();
    EXPECT_EQ(g.grid.columnCount(), 5);
}

// The header keeps its measure while the listing is read again, and measures
// again when a caption or the font changes.
// A grid on a tab not shown, under a listing read again, has its header as set
// (hidden columns, widths, current cell in a shown column) once its tab shows.
TEST_F(GridTest, AGridOnATabNotShownHasItsHeaderWhenItShows)
{
    auto products = openProducts();
    // The tab widget takes ownership of both pages, so neither is deleted here. It is declared
    // after the data set and therefore destroys the grid before the data set goes away.
    QTabWidget tabs;
    auto* first = new QWidget;
    auto* grid = new DBGrid;
    tabs.addTab(first, "Primeira");
    tabs.addTab(grid, "Grade");
    grid->setDataSet(products.get());
    GridColumn* id = grid->addColumn("id", "Código", 60);
    grid->addColumn("descricao", "Descrição", 200);
    grid->refreshColumns();
    tabs.resize(640, 320);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));

    // Changed without a call to refreshColumns(), while the grid's page is hidden. The grid has to
    // pick it up by the time its tab shows.
    id->visible = false;
    products->close();
    products->open();
    products->moveTo(2);
    tabs.setCurrentWidget(grid);
    EXPECT_TRUE(grid->view()->isColumnHidden(0));
    EXPECT_EQ(grid->view()->horizontalHeader()->sectionSize(1), 200);
    EXPECT_EQ(grid->view()->currentIndex().row(), 2);
    // Column 0 is now hidden, so the current cell must land in column 1, the first one the user
    // can see. Left in column 0, it would be current but invisible.
    EXPECT_EQ(grid->view()->currentIndex().column(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(GridTest, TheHeaderFollowsItsCaptionsAndFontAcrossRefreshes)
{
    auto products = openProducts();
    ShownGrid g(products.get());
    GridColumn* descricao = g.grid.addColumn("descricao", "Descrição", 200);
    g.grid.refreshColumns();
    QHeaderView* header = g.view()->horizontalHeader();
    // The one-line height is the baseline that the later checks compare with.
    const int height = header->sizeHint().height();
    products->refresh();
    EXPECT_EQ(header->sizeHint().height(), height);
    descricao->caption = "Descrição\ndo produto";
    g.grid.refreshColumns();
    EXPECT_GT(header->sizeHint().height(), height);
    // Back to one line, the height must equal the baseline exactly. A header that kept the largest
    // height it had measured would pass the previous check and fail this one.
    descricao->caption = "Descrição";
    g.grid.refreshColumns();
    EXPECT_EQ(header->sizeHint().height(), height);
    QFont larger = header->font();
    // pointSize() returns -1 for a font sized in pixels, so the doubling needs a header font that
    // is set in points.
    larger.setPointSize(larger.pointSize() * 2);
    // The font is set on the header itself and no refreshColumns() follows, so the font change
    // alone must make it measure again.
    header->setFont(larger);
    EXPECT_GT(header->sizeHint().height(), height);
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
    // The grid has no columns of its own here, so column 1 is simply the second field of the data
    // set. What matters is the row, 4.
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
    // The handler throws whatever the value is. The exception must stop the move to the next row
    // and still not escape from keyClick(); its message is found in errors instead.
    products->BeforePost = [](db::DataSet&) { throw AppError("Descrição curta."); };
    QTest::keyClick(g.view(), Qt::Key_Down);
    EXPECT_EQ(errors, QStringList{"Descrição curta."});
    EXPECT_EQ(products->recNo(), 0);
    EXPECT_EQ(g.grid.currentRow(), 0);

    // Rows appended to the data set appear, and the grid follows.
    products->BeforePost = nullptr;
    // Drops the refused "X", so that the pending edit does not mix with the append below.
    products->cancel();
    // The append and its cancel both happen while the controls are disabled. Once they are
    // enabled, the grid must agree with the data set's net result: 5 + 1 - 1 = 5 rows.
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
    // Makes a tick post the record at once, which is why the table can be queried right after the
    // click. The "pecas" column leaves this off, and its edits stay pending until post().
    marcado->postOnChange = true;
    int changed = 0;
    // The last argument is the zero-based record index, so the second row arrives as 1.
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
    // The point is read as a thousands separator, so the text means 1250 and not 1.25.
    QTest::keyClicks(editor, "1.250");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits on its next turn
    EXPECT_EQ(products->asInteger("pecas"), 1250);
    // The typed number is in the record but not yet in the table; the record stays in edit state
    // until it is posted further down.
    EXPECT_EQ(products->state(), db::DataSet::State::Edit);

    // A validation handler may refuse a typed value, or change it.
    pecas->OnValidate = [](DBGrid&, GridColumn&, QVariant& value) {
        if (value.toLongLong() < 0)
            throw AppError("Quantidade negativa.");
        value = value.toLongLong() * 10;
    };
    QList<QString> edited;
    g.grid.OnEditValueChanged = [&](DBGrid&, GridColumn& col, int) { edited << col.fieldName; };
    for (const char* typed : {"-5", "7"}) {
        QCoreApplication::processEvents();
        // A closed editor is deleted later, through a posted event. Delivering that event now
        // keeps findChild() from returning the previous editor instead of the one about to open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g.view()->edit(cell);
        editor = g.view()->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the view commits on its next turn
    }
    EXPECT_EQ(errors, QStringList{"Quantidade negativa."});
    errors.clear();
    EXPECT_EQ(products->asInteger("pecas"), 70);
    // One entry for two typed values: the refused "-5" does not count as a change.
    EXPECT_EQ(edited, QList<QString>{"pecas"});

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
    // Keeps a cell from opening an editor, so both Return presses reach the view itself.
    g.grid.setReadOnly(true);
    g.show();
    g.view()->setCurrentIndex(g.view()->model()->index(1, 0));
    QTest::keyClick(g.view(), Qt::Key_Return);
    // From column 0 the hidden column 1 is skipped and 2 comes next. The second Return wraps to 0
    // and stays on row 1 instead of going down a row.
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
    // On the first click sortOrder is unset, which does not equal ascending, so it becomes
    // ascending; the second click finds ascending and turns it to descending. The handler closes
    // and reopens the grid's own data set during the click, so the column it was given must stay
    // valid across a reopen.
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
    // Ten pixels in from the section's left edge, clear of the border strip where a press would
    // start resizing the column.
    const QPoint title(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    ASSERT_EQ(clicked, QList<GridColumn*>{descricao});
    EXPECT_EQ(header->sortIndicatorSection(), 1);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(g.grid.displayText(0, descricao), "ALCATRA");
    // The same point is clicked again, which works only if the reopen left the column widths as
    // they were.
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
    // Control adds the row to the selection. A plain click would replace row 1, and Shift would
    // also take row 2.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, Qt::ControlModifier, g.cellRect(3, 0).center());
    EXPECT_EQ(g.grid.selectedRecords(), (QList<int>{1, 3}));
    // The cursor moving through the data set does not lose the user's selection.
    products->first();
    EXPECT_EQ(g.grid.selectedRecords(), (QList<int>{1, 3}));
    g.grid.invertSelection();
    EXPECT_EQ(g.grid.selectedRecords(), (QList<int>{0, 2, 4}));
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
    peso->style.background = QColor(255, 255, 187); // the column's own look, under the hook's
    // The hook receives the style after the column's own look has been applied, so what it leaves
    // alone stays. The early return for a selected cell keeps the weight and "ativo" rules from
    // painting over the selection colours.
    g.grid.OnCustomDrawCell = [&](const GridCell& cell, CellStyle& style) {
        if (cell.selected) {
            style.background = QColor(10, 36, 106);
            style.foreground = Qt::white;
            return;
        }
        // The comparison is strict: 1234.5678 in record 0 turns red, while a weight of exactly
        // 1000 keeps the column's colour.
        if (cell.column == peso && cell.value.toDouble() > 1000)
            style.background = Qt::red;
        if (products->valueAt(cell.record, products->fieldIndex("ativo")).toInt() == 0) {
            style.foreground = Qt::gray;
            QFont f;
            f.setItalic(true);
            style.font = f;
        }
    };
    products->moveTo(2);
    QAbstractItemModel* m = g.view()->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::red));
    EXPECT_EQ(m->data(m->index(4, 1), Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 255, 187));
    // Neither the column nor the hook gives this cell a background, so the model answers with an
    // invalid value and the view paints its default.
    EXPECT_FALSE(m->data(m->index(4, 0), Qt::BackgroundRole).isValid());
    // The current record is the "selected" one.
    EXPECT_EQ(m->data(m->index(2, 0), Qt::BackgroundRole).value<QBrush>().color(), QColor(10, 36, 106));
    EXPECT_EQ(m->data(m->index(2, 1), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));
    products->moveTo(0);
    EXPECT_EQ(m->data(m->index(1, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::gray));
    EXPECT_TRUE(m->data(m->index(1, 0), Qt::FontRole).value<QFont>().italic());
    EXPECT_FALSE(m->data(m->index(3, 0), Qt::ForegroundRole).isValid());
}

TEST_F(GridTest, ButtonLookupAndDateColumns)
{
    auto products = openProducts();
    auto families = openFamilies();
    ShownGrid g(products.get(), {700, 300});
    GridColumn* descricao = g.grid.addColumn("descricao", "Descrição", 120);
    GridColumn* familia = g.grid.addColumn("id_familia", "Família", 140);
    familia->kind = GridColumn::Lookup;
    // A plain pointer: the families data set must outlive the grid, and it does because it is
    // declared before it.
    familia->lookupList = families.get();
    familia->lookupKeyField = "id_familia";
    familia->lookupListField = "descricao";
    GridColumn* validade = g.grid.addColumn("data_validade", "Validade", 110);
    validade->kind = GridColumn::Date;
    validade->displayFormat = "dd/mm/yyyy";
    GridColumn* documento = g.grid.addColumn("processo", "Documento", 140);
    documento->kind = GridColumn::Button;
    // Read-only stops typing into the cell but not its button, as the click below shows.
    documento->readOnly = true;
    QList<int> pressed;
    documento->OnButtonClick = [&](DBGrid& grid, GridColumn& col, int record) {
        EXPECT_EQ(&col, documento);
        EXPECT_EQ(grid.dataSet()->recNo(), record); // the record is current when the handler runs
        pressed << record;
    };
    g.show();
    QAbstractItemModel* m = g.view()->model();
    // The cell holds the key 902 and shows the matching description from the families data set.
    EXPECT_EQ(m->data(m->index(2, g.grid.indexOf(familia))).toString(), "SUÍNOS");

    // The "..." button of the fourth row.
    const QRect cell = g.cellRect(3, g.grid.indexOf(documento));
    // Five pixels from the right edge falls on the button; ten from the left, in the later click,
    // falls on the text.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 5, cell.center().y()));
    EXPECT_EQ(pressed, QList<int>{3});
    // A click on the text of the read-only cell presses nothing.
    QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
    EXPECT_EQ(pressed, QList<int>{3});

    // The look-up drop-down writes the key of the chosen description.
    const QModelIndex famCell = m->index(0, g.grid.indexOf(familia));
    g.view()->setCurrentIndex(famCell);
    g.view()->edit(famCell);
    auto* box = g.view()->findChild<QComboBox*>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->currentText(), "BOVINOS");
    // Choosing an entry only changes the drop-down. The key reaches the record when Return commits
    // the editor and the events are processed.
    box->setCurrentIndex(box->findText("EMBUTIDOS"));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(products->value("id_familia").toLongLong(), 903);
    EXPECT_EQ(m->data(famCell).toString(), "EMBUTIDOS");

    // The date editor.
    const QModelIndex dateCell = m->index(0, g.grid.indexOf(validade));
    g.view()->setCurrentIndex(dateCell);
    g.view()->edit(dateCell);
    auto* date = g.view()->findChild<DateEdit*>();
    ASSERT_TRUE(date);
    date->selectAll();
    // Digits alone are typed, day, month and year in turn: 01 02 2027 is 1 February, not 2
    // January.
    QTest::keyClicks(date, "01022027");
    QTest::keyClick(date, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(products->value("data_validade").toDateTime(), QDateTime(QDate(2027, 2, 1), QTime(0, 0)));
    EXPECT_EQ(m->data(dateCell).toString(), "01/02/2027");
    products->post();
    // One post writes both edits, the family key and the date, since they were made on the same
    // record.
    EXPECT_EQ(scalar("select id_familia || ' ' || data_validade::date from public.w_produto where id = 1"), "903 2027-02-01");

    // An invalid date shows its message and changes nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
    g.view()->edit(dateCell);
    date = g.view()->findChild<DateEdit*>();
    ASSERT_TRUE(date);
    date->selectAll();
    QTest::keyClicks(date, "31022027");
    QTest::keyClick(date, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, QStringList{"'31/02/2027' não é uma data válida."});
    // 31 February is refused at commit, so the field still holds the date typed before.
    EXPECT_EQ(products->value("data_validade").toDateTime().date(), QDate(2027, 2, 1));
    EXPECT_EQ(g.grid.displayText(0, descricao), "PICANHA");
}

TEST_F(GridTest, ColumnsFillTheWidthInProportion)
{
    auto products = openProducts();
    ShownGrid g(products.get(), {600, 200});
    g.grid.addColumn("id", "Id", 50);
    g.grid.addColumn("descricao", "Descrição", 150);
    g.grid.setColumnsFillWidth(true);
    g.show();
    QHeaderView* h = g.view()->horizontalHeader();
    // The viewport's width and not the grid's, since frame and row header take space that columns
    // cannot fill.
    const int width = g.view()->viewport()->width();
    EXPECT_EQ(h->sectionSize(0) + h->sectionSize(1), width);
    // Widths of 50 and 150 make a ratio of 1 to 3. Whole pixels rarely divide exactly: a width of
    // 598 could give 149 and 449, where 3 * 149 = 447 is 2 off, hence the tolerance of 3.
    EXPECT_NEAR(h->sectionSize(1), 3 * h->sectionSize(0), 3);
    g.grid.resize(800, 200);
    // The viewport is measured again because the width read earlier belongs to the grid before it
    // was resized.
    EXPECT_EQ(h->sectionSize(0) + h->sectionSize(1), g.view()->viewport()->width());
}
