#pragma once
#include "widgets/GridColumn.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QShowEvent;
class QTableView;

namespace db { class DataSet; class DataSetModel; }

namespace widgets {

class GridFooter;
class GridHeader;
class GridModel;

// Data grid over a DataSet (the TDBGrid and the table / banded table views).
//
// - Rows are the data set's records; the grid's current row and the data set's
//   cursor move together (leaving a record posts its pending edit, as any move).
// - Columns are chosen by field name (addColumn); without any, every field is
//   shown. Caption, width, display format, alignment, visibility, read-only
//   and kind (text, check box, button, date, lookup) are per column.
// - Bands (addBand, column->band) draw captions over runs of adjacent columns.
// - Grouping (groupBy) shows expandable group rows, nested per group column, with
//   optional group footers (column->groupFooter); expandAll / collapseAll.
// - A footer line shows column summaries (column->footer, e.g. count in "Total:,0").
// - Clicking a column title calls OnTitleClick (sorting is the handler's job: it
//   may set column->sortOrder, shown in the header).
// - Rows can be selected several at a time (setMultiSelect).
// - Cells are edited in place unless the grid or the column is read-only: the
//   record goes into edit state, then setValue; check boxes toggle on click or
//   Space; postOnChange columns post at once. F3 in a Button column presses its button.
// - Enter moves to the next visible column (from the last back to the first),
//   unless the window previews keys and does that itself (KeyPreview). In a
//   cell editor Enter confirms the cell first and Esc gives it up: the editor
//   keeps both keys from the window's short cuts.
// - Short cuts of actions added to the grid (QWidget::addAction) belong to the
//   grid while it or its editor has the focus, ahead of the window's own ones
//   for the same keys (Insert of a child grid against the form's Insert).
// Handlers run through the application's handler guard.
class DBGrid : public QWidget {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const;
    db::DataSetModel* dataSetModel() const;
    // The view and the rows, up to date (a grid not shown builds them when asked).
    QTableView* view() const;
    GridModel* gridModel() const;

    // Columns.
    GridColumn* addColumn(const QString& fieldName, const QString& caption = {}, int width = 0);
    void clearColumns();
    int columnCount() const { return static_cast<int>(columns_.size()); }
    GridColumn* column(int index) const;
    // Whether the column shows (visible, its band shown, not grouped on), from the
    // grid's own columns: a grid not shown sets its header when it shows.
    bool columnShown(int index) const;
    GridColumn* columnByField(const QString& fieldName) const;
    // Retitles the column of a field, when the grid has one (call refreshColumns after).
    void setColumnCaption(const QString& fieldName, const QString& caption);
    GridColumn* columnByName(const QString& name) const;
    int indexOf(const GridColumn* column) const;
    void refreshColumns();          // after changing column settings
    void setColumnsFillWidth(bool fill); // columns share the grid's width in proportion to their widths
    GridColumn* focusedColumn() const;
    void setFocusedColumn(GridColumn* column);
    void selectNextColumn();        // Enter: next visible column, wrapping to the first

    // Bands.
    int addBand(const QString& caption);
    GridBand& band(int index) { return bands_[index]; }
    int bandCount() const { return static_cast<int>(bands_.size()); }
    void setBandVisible(int index, bool visible); // hides or shows the band and its columns

    // Grouping.
    void groupBy(const QStringList& fieldNames); // columns of those fields, outermost first; empty = none
    QStringList groupFields() const;
    void setGroupPanelVisible(bool visible);     // the "group by" box above the grid
    // A summary row under each open group (column->groupFooter); also under closed ones when asked.
    void setGroupFootersVisible(bool visible, bool evenWhenCollapsed = false);
    void expandAll();
    void collapseAll();

    // Rows as shown (group rows and group footers included).
    int rowCount() const;
    bool isGroupRow(int row) const;
    bool isExpanded(int row) const;
    void setExpanded(int row, bool expanded);
    int recordOfRow(int row) const;     // data set row; a group row stands for its first record
    QString displayText(int row, const GridColumn* column) const; // what the cell shows (a group row: its first record's)
    int currentRow() const;

    // Footer.
    void setFooterVisible(bool visible);
    QString footerText(const GridColumn* column) const;

    // Selection.
    void setMultiSelect(bool multi);
    QList<int> selectedRecords() const;  // data set rows, ascending
    void selectAllRows();
    void clearSelection();
    void invertSelection();               // every record row changes its selected state

    // Editing.
    void setReadOnly(bool readOnly);
    bool readOnly() const;

    // Freeze painting during bulk work (counted).
    void beginUpdate();
    void endUpdate();

    // The enabled action of the grid whose short cut is this key; null for
    // none, and for Enter and Esc while a cell editor is open (they are the editor's).
    QAction* actionForKey(const QKeyEvent* key) const;
    bool isEditing() const; // a cell editor is open
    // A form that previews keys moves the column on Enter itself (through the grid).
    bool windowPreviewsKeys() const;

    // Presses the button of a Button column's cell as a click would.
    void clickCellButton(int row, int column);

    std::function<void(DBGrid& grid, GridColumn& column)> OnTitleClick;
    std::function<void(DBGrid& grid)> OnDblClick;
    // Colours and font of a cell; called for every cell painted.
    std::function<void(const GridCell& cell, CellStyle& style)> OnCustomDrawCell;
    // Whether a cell of an editable column may be edited in that record.
    std::function<bool(int record, const GridColumn& column)> OnCellEditable;
    // Any cell's value changed by the user (after the column's own handler).
    std::function<void(DBGrid& grid, GridColumn& column, int record)> OnEditValueChanged;

signals:
    void titleClicked(widgets::GridColumn* column);

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    class View;
    friend class View;

    bool hiddenInShownWindow() const; // on a page not shown, say
    void ensureDefaultColumns();
    void applyColumns();
    void fitColumns();
    void viewRowChanged(int row);
    void cursorMoved(int record);
    void restoreCurrent();
    int currentColumn() const;
    void updateGroupPanel();
    void titleClick(int section);
    void doubleClicked(const QModelIndex& index);

    std::vector<std::unique_ptr<GridColumn>> columns_;
    std::vector<GridBand> bands_;
    bool defaultColumns_ = true;
    GridModel* model_;
    View* view_;
    GridHeader* header_;
    GridFooter* footer_;
    QLabel* groupPanel_;
    bool syncing_ = false;
    bool columnsPending_ = false; // the header waits for the grid to show
    bool scrollPending_ = false;  // so does scrolling to the current cell
    bool cursorPending_ = false;  // the cursor moved while the rows were held
    bool fillWidth_ = false;
    bool multiSelect_ = false;
    int updating_ = 0;
    QMetaObject::Connection cursorConnection_;
};

} // namespace widgets
