/*
 * Shows a data set as a table with bands, group rows, a footer and a group panel, keeping the
 * view's current row and the data set's record in step. A move in the view goes through
 * viewRowChanged to the data set; a move of the data set comes back through cursorMoved, and
 * syncing_ stops one from setting off the other. Grids on a hidden page put off building rows,
 * setting the header and scrolling, and catch up when shown. Code that reads rows should therefore
 * go through gridModel() or view(), which build the held rows first.
 */
#include "widgets/DBGrid.h"

#include "core/ExceptionHandler.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "widgets/GridDelegate.h"
#include "widgets/GridFooter.h"
#include "widgets/GridHeader.h"
#include "widgets/GridModel.h"
#include "widgets/GridTexts.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

namespace widgets {

// ---- the table view inside ----------------------------------------------------------

class DBGrid::View : public QTableView {
public:
    explicit View(DBGrid* grid) : QTableView(grid), grid_(grid) {}
    bool editing() const { return state() == EditingState; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableView::currentChanged(current, previous);
        // Moving sideways within a row keeps the record, so the data set is told only when the row
        // changes or there was no current cell before.
        if (current.row() != previous.row() || !previous.isValid())
            grid_->viewRowChanged(current.row());
    }

    void resizeEvent(QResizeEvent* e) override
    {
        QTableView::resizeEvent(e);
        if (grid_->fillWidth_)
            grid_->fitColumns();
    }

    void paintEvent(QPaintEvent* e) override
    {
        QTableView::paintEvent(e);
        // Group rows span the whole width: caption and expand box.
        GridModel* m = grid_->model_;
        if (!m->grouped())
            return;
        QPainter p(viewport());
        const int first = rowAt(0), last = rowAt(viewport()->height());
        // rowAt gives -1 where no row lies: at the top it becomes row 0, at the bottom the last
        // row. An empty grid then has its end at -1 and the loop does not run.
        for (int row = qMax(0, first); row >= 0 && row <= (last < 0 ? m->rowCount() - 1 : last); ++row) {
            if (m->rowKind(row) != GridModel::GroupRow || isRowHidden(row))
                continue;
            const QRect r(0, rowViewportPosition(row), viewport()->width(), rowHeight(row) - 1);
            const bool current = currentIndex().row() == row;
            const bool selected = selectionModel() && selectionModel()->isRowSelected(row, {});
            p.fillRect(r, selected ? palette().highlight() : QBrush(QColor(0xF2, 0xF2, 0xF2)));
            p.setPen(palette().mid().color());
            p.drawLine(r.bottomLeft(), r.bottomRight());
            // Each level shifts the box by 18 pixels: level 0 starts at 4, level 1 at 22, level 2
            // at 40. mousePressEvent repeats this formula, so the two must change together.
            const int indent = 4 + m->groupLevel(row) * 18;
            const QRect box(indent, r.center().y() - 5, 10, 10);
            p.setPen(palette().dark().color());
            p.fillRect(box, Qt::white);
            p.drawRect(box);
            p.drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
            // The horizontal stroke alone reads as a minus; a collapsed group gets the vertical
            // one too, making a plus.
            if (!m->isExpanded(row))
                p.drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
            p.setPen(selected ? palette().highlightedText().color() : palette().text().color());
            QFont f = font();
            f.setBold(true);
            p.setFont(f);
            p.drawText(r.adjusted(indent + 16, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, m->groupText(row));
            p.setFont(font());
            if (current && hasFocus()) {
                p.setPen(QPen(palette().text().color(), 1, Qt::DotLine));
                p.drawRect(r.adjusted(0, 0, -1, -1));
            }
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        const QModelIndex index = indexAt(e->position().toPoint());
        if (index.isValid() && grid_->model_->rowKind(index.row()) == GridModel::GroupRow && e->button() == Qt::LeftButton) {
            const int indent = 4 + grid_->model_->groupLevel(index.row()) * 18;
            // The box is 10 pixels wide and the click area runs 4 further, starting at the left
            // edge: at level 1 any x below 36 toggles. Returning here keeps the click from
            // reaching the normal selection.
            if (e->position().x() < indent + 14) {
                grid_->setExpanded(index.row(), !grid_->isExpanded(index.row()));
                return;
            }
        }
        QTableView::mousePressEvent(e);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        const QModelIndex index = indexAt(e->position().toPoint());
        if (index.isValid() && grid_->model_->rowKind(index.row()) == GridModel::GroupRow) {
            // Anywhere on the group row counts, not just the box. Two quick clicks on the box
            // toggle twice, once by the press and once here, which leaves the group as it was.
            grid_->setExpanded(index.row(), !grid_->isExpanded(index.row()));
            return;
        }
        QTableView::mouseDoubleClickEvent(e);
    }

    bool event(QEvent* e) override
    {
        // Reached also from an open cell editor: the override goes up to the view.
        if (e->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(e);
            if (grid_->actionForKey(key) || (state() == EditingState && GridDelegate::isEditorKey(key))) {
                // Accepting the override makes Qt deliver the key as an ordinary key press instead
                // of triggering a window shortcut, so the grid's own action or the open editor
                // gets it.
                e->accept();
                return true;
            }
        }
        return QTableView::event(e);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        // The grid's actions come before all the built-in keys below, so an action bound to F3 or
        // Enter replaces that behaviour.
        if (QAction* action = grid_->actionForKey(e)) {
            action->trigger();
            return;
        }
        const int row = currentIndex().row();
        if (grid_->model_->rowKind(row) == GridModel::GroupRow) {
            const int key = e->key();
            if (key == Qt::Key_Right || key == Qt::Key_Plus) {
                grid_->setExpanded(row, true);
                return;
            }
            if (key == Qt::Key_Left || key == Qt::Key_Minus) {
                grid_->setExpanded(row, false);
                return;
            }
        }
        // F3 presses the current cell's button; without a button handler the key goes on to the
        // table view.
        if (e->key() == Qt::Key_F3 && e->modifiers() == Qt::NoModifier) {
            const GridColumn* col = grid_->column(currentIndex().column());
            if (col && col->kind == GridColumn::Button && col->OnButtonClick) {
                grid_->clickCellButton(row, currentIndex().column());
                return;
            }
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            // Enter is consumed either way, but the column advances here only when the window has
            // no KeyPreview child. With Alt or Ctrl held it goes to the table view instead.
            if (!grid_->windowPreviewsKeys())
                grid_->selectNextColumn();
            return;
        }
        QTableView::keyPressEvent(e);
    }

private:
    DBGrid* grid_;
};

// ---- the grid ---------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent) : QWidget(parent)
{
    model_ = new GridModel(columns_, this);
    view_ = new View(this);
    header_ = new GridHeader(bands_, columns_, view_);
    view_->setHorizontalHeader(header_);
    view_->setModel(model_);
    view_->setItemDelegate(new GridDelegate(this));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->verticalHeader()->hide();
    view_->setWordWrap(false);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Focus given to the grid goes to the table inside, where the keys are handled.
    setFocusProxy(view_);

    groupPanel_ = new QLabel(this);
    groupPanel_->setObjectName(QStringLiteral("GroupByBox"));
    groupPanel_->setMargin(6);
    groupPanel_->setStyleSheet(QStringLiteral("QLabel { background: #d8d8d8; color: #404040; }"));
    groupPanel_->hide();
    footer_ = new GridFooter(this);
    footer_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(groupPanel_);
    layout->addWidget(view_, 1);
    layout->addWidget(footer_);

    model_->customDraw = [this](const GridCell& cell, CellStyle& style) {
        if (OnCustomDrawCell)
            OnCustomDrawCell(cell, style);
    };
    // Without a handler this hook refuses no cell.
    model_->cellEditable = [this](int record, const GridColumn& column) {
        return !OnCellEditable || OnCellEditable(record, column);
    };
    // The column's own handler runs before the grid's, and the footer is repainted last because
    // the edited value may change its texts.
    model_->valueEdited = [this](int column, int record) {
        GridColumn* col = columns_[column].get();
        if (col->OnEditValueChanged)
            col->OnEditValueChanged(*this, *col, record);
        if (OnEditValueChanged)
            OnEditValueChanged(*this, *col, record);
        footer_->update();
    };
    // A grid on a page not shown builds its rows when it shows, or when asked for them.
    model_->holdReopensWhile([this] { return hiddenInShownWindow(); });
    // After a reset the header needs its hidden columns and widths again, and this comes before
    // the current cell is placed. The pending flag is cleared before cursorMoved runs, so one held
    // move is followed once.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        applyColumns();
        // A cursor that moved while the rows were held is followed as any move,
        // its group opened.
        if (std::exchange(cursorPending_, false) && dataSet() && dataSet()->active())
            cursorMoved(dataSet()->recNo());
        else
            restoreCurrent();
        footer_->update();
    });
    // Both signals have the same signature, which is what allows them to share one list.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(model_, signal, footer_, qOverload<>(&QWidget::update));
    connect(model_, &QAbstractItemModel::dataChanged, footer_, qOverload<>(&QWidget::update));
    connect(header_, &QHeaderView::sectionClicked, this, &DBGrid::titleClick);
    connect(header_, &QHeaderView::sectionResized, footer_, qOverload<>(&QWidget::update));
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
    connect(view_, &QAbstractItemView::doubleClicked, this, &DBGrid::doubleClicked);
    updateGroupPanel();
}

// Left to Qt, the child widgets would be deleted by the QWidget base destructor, which runs after
// this class's members, columns_ among them, are gone.
DBGrid::~DBGrid()
{
    // The view and the model read the columns: they go before the columns do.
    delete view_;
    delete footer_;
    delete model_;
}

QTableView* DBGrid::view() const
{
    model_->catchUp(); // whoever reaches the view may read its rows
    return view_;
}

GridModel* DBGrid::gridModel() const
{
    model_->catchUp();
    return model_;
}

// False while the window itself is still hidden, so a form being prepared before it shows does not
// put its grids' work off; only a hidden page in a visible window does.
bool DBGrid::hiddenInShownWindow() const { return !isVisible() && window()->isVisible(); }

void DBGrid::setDataSet(db::DataSet* ds)
{
    // The old links go first: otherwise a data set no longer shown would still move this grid's
    // cursor or rebuild its columns. dataSet() asks the model, so it gives the old set only until
    // model_->setDataSet below.
    disconnect(cursorConnection_);
    if (db::DataSet* old = dataSet())
        disconnect(old, nullptr, this, nullptr);
    if (ds) {
        // Before the model hears of a reopen: the default columns follow the fields.
        connect(ds, &db::DataSet::reset, this, &DBGrid::ensureDefaultColumns, Qt::UniqueConnection);
    }
    // The cursor signal is connected after this call, since it comes from the data set model that
    // belongs to the new data set.
    model_->setDataSet(ds);
    ensureDefaultColumns();
    if (ds)
        cursorConnection_ = connect(model_->dataSetModel(), &db::DataSetModel::currentRowChanged, this, &DBGrid::cursorMoved);
    applyColumns();
    restoreCurrent();
}

db::DataSet* DBGrid::dataSet() const { return model_->dataSet(); }
db::DataSetModel* DBGrid::dataSetModel() const { return model_->dataSetModel(); }

// ---- columns ---------------------------------------------------------------------------

void DBGrid::ensureDefaultColumns()
{
    db::DataSet* ds = dataSet();
    if (!defaultColumns_ || !ds)
        return;
    QStringList names;
    for (const db::Field& f : ds->fields())
        names << f.name;
    QStringList current;
    for (const auto& c : columns_)
        current << c->fieldName;
    // Same fields in the same order: the columns stay, and with them any width or caption set
    // since. A reopen that returns other fields, or another order, rebuilds the list.
    if (names == current)
        return;
    // The list is replaced inside the model's reset because the view and the model both read
    // columns_.
    model_->resetWith([&] {
        columns_.clear();
        for (const db::Field& f : ds->fields()) {
            auto c = std::make_unique<GridColumn>();
            c->fieldName = f.name;
            c->visible = f.visible;
            // Eight pixels a character, counting at least 8 characters and stopping at 240: a
            // 2-letter name gets 64, a 20-letter one 160, and a 40-letter one would need 320 but
            // gets 240.
            c->width = qBound(40, 8 * qMax(f.name.size(), 8), 240);
            columns_.push_back(std::move(c));
        }
    });
}

GridColumn* DBGrid::addColumn(const QString& fieldName, const QString& caption, int width)
{
    // The first column added by hand ends the default set: the generated columns are dropped, and
    // a later reopen no longer rebuilds them from the fields.
    if (defaultColumns_) {
        defaultColumns_ = false;
        columns_.clear();
    }
    auto c = std::make_unique<GridColumn>();
    c->fieldName = fieldName;
    c->caption = caption;
    // Zero or a negative width keeps the column's default.
    if (width > 0)
        c->width = width;
    // Taken before the move empties c. The pointer stays valid as the list grows, because the list
    // owns pointers and not the columns themselves; it ends with clearColumns().
    GridColumn* added = c.get();
    model_->resetWith([&] { columns_.push_back(std::move(c)); });
    return added;
}

void DBGrid::clearColumns()
{
    // Must be set before ensureDefaultColumns, which does nothing without it. With no data set the
    // grid stays without columns until one is set.
    defaultColumns_ = true;
    model_->resetWith([&] { columns_.clear(); });
    ensureDefaultColumns();
}

GridColumn* DBGrid::column(int index) const
{
    return index >= 0 && index < columnCount() ? columns_[index].get() : nullptr;
}

GridColumn* DBGrid::columnByField(const QString& fieldName) const
{
    // Field names match regardless of case, and the first match wins when two columns show the
    // same field; columnByName, by contrast, compares exactly.
    for (const auto& c : columns_)
        if (c->fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void DBGrid::setColumnCaption(const QString& fieldName, const QString& caption)
{
    if (GridColumn* c = columnByField(fieldName))
        c->caption = caption;
}

GridColumn* DBGrid::columnByName(const QString& name) const
{
    for (const auto& c : columns_)
        if (c->name == name)
            return c.get();
    return nullptr;
}

int DBGrid::indexOf(const GridColumn* column) const
{
    // Compares addresses, so a null pointer or another grid's column gives -1.
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[i].get() == column)
            return i;
    return -1;
}

void DBGrid::refreshColumns() { model_->columnsChanged(); }

void DBGrid::applyColumns()
{
    // A grid on a page not shown (another tab of a showing form) sets its header
    // when it shows: every reopen of a listing resets the header of each of its grids.
    if (hiddenInShownWindow()) {
        columnsPending_ = true;
        return;
    }
    columnsPending_ = false;
    for (int i = 0; i < columnCount(); ++i) {
        // Visibility is worked out anew for every column, so a change of band, grouping or visible
        // flag takes effect only once this method runs.
        view_->setColumnHidden(i, !columnShown(i));
        if (!fillWidth_)
            header_->resizeSection(i, columns_[i]->width);
    }
    header_->setSortIndicatorShown(false);
    for (int i = 0; i < columnCount(); ++i)
        if (columns_[i]->sortOrder) {
            header_->setSortIndicatorShown(true);
            // The header has a single indicator: when several columns carry a sort order, the last
            // of them is the one marked.
            header_->setSortIndicator(i, *columns_[i]->sortOrder);
        }
    if (fillWidth_)
        fitColumns();
    header_->updateGeometry();
    view_->updateGeometry();
    header_->viewport()->update();
    footer_->update();
}

void DBGrid::setColumnsFillWidth(bool fill)
{
    fillWidth_ = fill;
    view_->setHorizontalScrollBarPolicy(fill ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    applyColumns();
}

// From the columns themselves: asking the header would lay out a view whose
// layout Qt has put off (after a reset, say).
bool DBGrid::columnShown(int i) const
{
    const GridColumn& c = *columns_[i];
    // A band index outside the list counts as no band, so it cannot hide the column. A column used
    // for grouping is hidden whatever its own flag says.
    const bool bandHidden = c.band >= 0 && c.band < bandCount() && !bands_[c.band].visible;
    return c.visible && !bandHidden && !model_->groupColumns().contains(i);
}

void DBGrid::fitColumns()
{
    int total = 0;
    for (int i = 0; i < columnCount(); ++i)
        if (columnShown(i))
            total += qMax(1, columns_[i]->width);
    const int available = view_->viewport()->width();
    // Nothing is showing or the view has no width yet; going on would divide by zero or squeeze
    // every column to the minimum.
    if (total <= 0 || available <= 0)
        return;
    int used = 0, lastVisible = -1;
    for (int i = 0; i < columnCount(); ++i) {
        if (!columnShown(i))
            continue;
        // Configured widths act as shares of the viewport: 100, 200 and 100 in 600 pixels become
        // 150, 300 and 150. No column goes below 16.
        const int w = qMax(16, qMax(1, columns_[i]->width) * available / total);
        header_->resizeSection(i, w);
        used += w;
        lastVisible = i;
    }
    // The last column takes what the integer division dropped: three equal columns of 100 in 500
    // pixels get 166 each, 498 in all, so the last one grows to 168.
    if (lastVisible >= 0)
        header_->resizeSection(lastVisible, qMax(16, header_->sectionSize(lastVisible) + available - used));
}

GridColumn* DBGrid::focusedColumn() const
{
    // Called for its effect: held rows are built first, so the current index read next belongs to
    // them.
    gridModel();
    return column(view_->currentIndex().column());
}

void DBGrid::setFocusedColumn(GridColumn* col)
{
    const int c = indexOf(col);
    gridModel();
    // With no current row the first one is taken; in an empty grid the check below fails and
    // nothing happens. NoUpdate moves the current cell without touching the selection.
    const int row = qMax(0, view_->currentIndex().row());
    if (c >= 0 && row < model_->rowCount())
        view_->selectionModel()->setCurrentIndex(model_->index(row, c), QItemSelectionModel::NoUpdate);
}

QAction* DBGrid::actionForKey(const QKeyEvent* key) const
{
    // While a cell is being edited, the keys its editor needs must not trigger an action.
    if (isEditing() && GridDelegate::isEditorKey(key))
        return nullptr;
    // The keypad flag is dropped so that a key on the numeric pad matches a shortcut defined
    // without it.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const QList<QAction*> own = actions();
    for (QAction* action : own)
        if (action->isEnabled() && action->shortcuts().contains(pressed))
            return action;
    return nullptr;
}

bool DBGrid::isEditing() const { return view_->editing(); }

bool DBGrid::windowPreviewsKeys() const
{
    // Looks only at the window's direct children and matches by class name, so this code needs no
    // header of that class; renaming the class would silently change what Enter does.
    for (const QObject* o : window()->children())
        if (qstrcmp(o->metaObject()->className(), "KeyPreview") == 0)
            return true;
    return false;
}

void DBGrid::selectNextColumn()
{
    const int count = header_->count();
    if (count == 0 || gridModel()->rowCount() == 0)
        return;
    const QModelIndex current = view_->currentIndex();
    int visual = current.isValid() ? header_->visualIndex(current.column()) : -1;
    // Follows the order on screen, not the column index, and wraps within the same row: from the
    // last of 4 columns the next is the first. At most one full round is made, so it ends even
    // when every column is hidden.
    for (int step = 0; step < count; ++step) {
        visual = (visual + 1) % count;
        const int logical = header_->logicalIndex(visual);
        if (!view_->isColumnHidden(logical)) {
            view_->selectionModel()->setCurrentIndex(model_->index(current.isValid() ? current.row() : 0, logical),
                                                     QItemSelectionModel::NoUpdate);
            return;
        }
    }
}

// ---- bands ------------------------------------------------------------------------------

int DBGrid::addBand(const QString& caption)
{
    bands_.push_back(GridBand{caption, true});
    applyColumns();
    // The index is what a column's band refers to, so bands are numbered in the order they were
    // added.
    return bandCount() - 1;
}

void DBGrid::setBandVisible(int index, bool visible)
{
    if (index < 0 || index >= bandCount() || bands_[index].visible == visible)
        return;
    bands_[index].visible = visible;
    applyColumns();
}

// ---- grouping -----------------------------------------------------------------------------

void DBGrid::groupBy(const QStringList& fieldNames)
{
    QList<int> cols;
    // Names without a column are skipped and the given order is kept; an empty list leaves no
    // grouping.
    for (const QString& name : fieldNames)
        if (GridColumn* c = columnByField(name))
            cols << indexOf(c);
    model_->setGroupColumns(cols);
    updateGroupPanel();
}

QStringList DBGrid::groupFields() const
{
    QStringList names;
    for (int c : model_->groupColumns())
        names << columns_[c]->fieldName;
    return names;
}

void DBGrid::setGroupPanelVisible(bool visible)
{
    groupPanel_->setVisible(visible);
    updateGroupPanel();
}

void DBGrid::updateGroupPanel()
{
    QStringList captions;
    for (int c : model_->groupColumns())
        captions << model_->headerData(c, Qt::Horizontal).toString();
    if (captions.isEmpty()) {
        const QString builtIn = tr("Arraste o cabeçalho de uma coluna aqui para agrupar por essa coluna");
        groupPanel_->setText(gridText(QStringLiteral("scxGridGroupByBoxCaption"), builtIn));
    } else {
        groupPanel_->setText(captions.join(QStringLiteral("  ›  ")));
    }
}

void DBGrid::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Rows come first, since building them may reset the model; then the header, and last the
    // scroll, which needs the final current cell.
    model_->catchUp();
    if (columnsPending_) {
        applyColumns();
        restoreCurrent(); // the current cell may have been in a column hidden now
    }
    if (scrollPending_) {
        scrollPending_ = false;
        view_->scrollTo(view_->currentIndex());
    }
}

void DBGrid::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        updateGroupPanel();
}

void DBGrid::setGroupFootersVisible(bool visible, bool evenWhenCollapsed)
{
    // evenWhenCollapsed counts only when the footers are visible at all.
    model_->setGroupFooters(!visible            ? GridModel::NoGroupFooters
                            : evenWhenCollapsed ? GridModel::GroupFootersAlways
                                                : GridModel::GroupFootersWhenExpanded);
}
void DBGrid::expandAll() { model_->setAllExpanded(true); }
void DBGrid::collapseAll() { model_->setAllExpanded(false); }

int DBGrid::rowCount() const { return gridModel()->rowCount(); }
bool DBGrid::isGroupRow(int row) const { return gridModel()->rowKind(row) == GridModel::GroupRow; }
bool DBGrid::isExpanded(int row) const { return gridModel()->isExpanded(row); }

void DBGrid::setExpanded(int row, bool expanded)
{
    gridModel()->setExpanded(row, expanded);
    // Keep the toggled group current.
    syncing_ = true;
    // Collapsing can leave fewer rows than before, so the row is clamped; -1 means no rows remain
    // and the current cell is left alone. syncing_ is set so that placing the cell does not move
    // the data set.
    const int r = qMin(row, model_->rowCount() - 1);
    if (r >= 0)
        view_->selectionModel()->setCurrentIndex(model_->index(r, qMax(0, view_->currentIndex().column())),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

int DBGrid::recordOfRow(int row) const { return gridModel()->recordOfRow(row); }

QString DBGrid::displayText(int row, const GridColumn* column) const
{
    const int record = gridModel()->recordOfRow(row);
    // A row that stands for no record, or a missing column, gives an empty text.
    if (record < 0 || !column)
        return {};
    return model_->cellText(record, *column);
}

int DBGrid::currentRow() const
{
    gridModel();
    return view_->currentIndex().row();
}

// ---- footer -------------------------------------------------------------------------------

void DBGrid::setFooterVisible(bool visible) { footer_->setVisible(visible); }

QString DBGrid::footerText(const GridColumn* column) const
{
    return column && dataSet() ? model_->footerText(*column) : QString();
}

// ---- selection ----------------------------------------------------------------------------

void DBGrid::setMultiSelect(bool multi)
{
    multiSelect_ = multi;
    view_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

QList<int> DBGrid::selectedRecords() const
{
    QList<int> records;
    gridModel();
    for (const QModelIndex& i : view_->selectionModel()->selectedRows())
        if (model_->rowKind(i.row()) == GridModel::DataRow)
            records << model_->recordOfRow(i.row());
    // The selection model promises no order, so callers get the records in ascending order.
    std::sort(records.begin(), records.end());
    return records;
}

void DBGrid::selectAllRows() { view()->selectAll(); }
void DBGrid::clearSelection() { view()->clearSelection(); }

void DBGrid::invertSelection()
{
    gridModel();
    // Collected first and toggled in one call, so the selection changes once. Of data rows 1, 2
    // and 3 with 2 selected, 1 and 3 end up selected; group rows keep their state.
    QItemSelection rows;
    for (int row = 0; row < model_->rowCount(); ++row)
        if (model_->rowKind(row) == GridModel::DataRow)
            rows.select(model_->index(row, 0), model_->index(row, qMax(0, columnCount() - 1)));
    view_->selectionModel()->select(rows, QItemSelectionModel::Toggle);
}

// ---- editing ------------------------------------------------------------------------------

void DBGrid::setReadOnly(bool readOnly)
{
    model_->readOnly = readOnly;
    view_->viewport()->update();
}

bool DBGrid::readOnly() const { return model_->readOnly; }

void DBGrid::beginUpdate()
{
    // Calls nest: only the outermost one stops painting, and painting resumes when the matching
    // last endUpdate brings the counter back to 0.
    if (updating_++ == 0)
        setUpdatesEnabled(false);
}

void DBGrid::endUpdate()
{
    // A surplus call is ignored, so the counter cannot go negative and upset the next pair.
    if (updating_ > 0 && --updating_ == 0) {
        setUpdatesEnabled(true);
        update();
    }
}

void DBGrid::clickCellButton(int row, int columnIndex)
{
    GridColumn* col = column(columnIndex);
    const int record = gridModel()->recordOfRow(row);
    if (!col || !col->OnButtonClick || record < 0 || model_->rowKind(row) != GridModel::DataRow)
        return;
    ExceptionHandler::guard(this, [&] {
        // The handler expects the clicked record to be the current one. If the move raises, the
        // guard takes the error and the handler is not run.
        if (dataSet()->recNo() != record)
            dataSet()->moveTo(record);
        col->OnButtonClick(*this, *col, record);
    });
}

// ---- cursor -------------------------------------------------------------------------------

void DBGrid::viewRowChanged(int row)
{
    db::DataSet* ds = dataSet();
    // Moves made by the grid itself and moves onto group rows leave the data set where it is.
    if (syncing_ || !ds || !ds->active() || model_->rowKind(row) != GridModel::DataRow)
        return;
    const int record = model_->recordOfRow(row);
    if (record < 0 || record == ds->recNo())
        return;
    // Stays false when moveTo raises inside the guard, which is how the failure is noticed
    // afterwards.
    bool moved = false;
    ExceptionHandler::guard(this, [&] {
        ds->moveTo(record);
        moved = true;
    });
    if (!moved)
        restoreCurrent(); // the record could not be left (its post failed): stay on it
}

void DBGrid::cursorMoved(int record)
{
    if (syncing_)
        return;
    if (model_->held()) {
        cursorPending_ = true; // followed once the rows are built
        return;
    }
    syncing_ = true;
    // Here the record's group may be opened to show it, whereas restoreCurrent passes false and
    // leaves the groups as they are.
    const int row = model_->rowOfRecord(record, true);
    if (row >= 0) {
        const int col = currentColumn();
        // With multiple selection the user's selected rows must survive a cursor move, so only the
        // current cell changes; otherwise the selection follows it.
        const auto flags = multiSelect_ ? QItemSelectionModel::NoUpdate
                                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        view_->selectionModel()->setCurrentIndex(model_->index(row, col), flags);
        // A view not shown would lay out all its rows to find the cell: it
        // scrolls to it when it shows.
        if (isVisible())
            view_->scrollTo(model_->index(row, col));
        else
            scrollPending_ = true;
    }
    syncing_ = false;
}

// The current cell's column when it shows, else the first column that does.
int DBGrid::currentColumn() const
{
    int col = view_->currentIndex().column();
    if (col >= 0 && col < columnCount() && columnShown(col))
        return col;
    // With columns 0 and 1 hidden this gives 2. When none shows it stops at the last column, and
    // without columns it stays 0.
    col = 0;
    while (col < columnCount() - 1 && !columnShown(col))
        ++col;
    return col;
}

void DBGrid::restoreCurrent()
{
    db::DataSet* ds = dataSet();
    if (!ds || !ds->active() || syncing_)
        return;
    syncing_ = true;
    // A record with no row at present leaves the current cell as it is, and unlike cursorMoved
    // nothing is scrolled.
    const int row = model_->rowOfRecord(ds->recNo(), false);
    if (row >= 0) {
        const int col = currentColumn();
        const auto flags = multiSelect_ ? QItemSelectionModel::NoUpdate
                                        : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        view_->selectionModel()->setCurrentIndex(model_->index(row, col), flags);
    }
    syncing_ = false;
}

// ---- user actions ------------------------------------------------------------------------

void DBGrid::titleClick(int section)
{
    GridColumn* col = column(section);
    if (!col)
        return;
    emit titleClicked(col);
    if (OnTitleClick)
        ExceptionHandler::guard(this, [&] { OnTitleClick(*this, *col); });
    // The handler may have changed the columns' sort order, so the header is set again after it;
    // this also happens when no handler is bound.
    applyColumns();
}

void DBGrid::doubleClicked(const QModelIndex& index)
{
    // Group rows are left out because a double-click there toggles the group in the view.
    if (!index.isValid() || model_->rowKind(index.row()) != GridModel::DataRow)
        return;
    if (OnDblClick)
        ExceptionHandler::guard(this, [&] { OnDblClick(*this); });
}

} // namespace widgets
