/*
 * Turns data set records into a flat list of items on a day-by-position grid, then paints and
 * hit-tests that list. Setters and data set signals lead to rebuild, which reads the records
 * afresh, fixes the scroll ranges and asks for a repaint; a change of current record only
 * repaints. Code that calls out to handlers holds on to a record number, since an index into
 * items_ does not survive a rebuild. A drag changes no data here: moveItem calls the handler and
 * then rebuilds from whatever the data set holds.
 */
#include "widgets/WeekPlanner.h"

#include "db/DataSet.h"
#include "core/ExceptionHandler.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSet>

namespace widgets {

WeekPlanner::WeekPlanner(QWidget* parent) : QAbstractScrollArea(parent)
{
    // Sunday comes first because paintEvent looks names up with dayOfWeek() % 7, which turns
    // Sunday's 7 into 0.
    dayNames_ = {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                 QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                 QStringLiteral("Saturday")};
    const QDate today = QDate::currentDate();
    setStartMonth(today.month(), today.year());
    viewport()->setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void WeekPlanner::setDataSet(db::DataSet* ds)
{
    // Without this, the former data set would go on triggering rebuilds.
    for (const auto& c : connections_)
        disconnect(c);
    connections_.clear();
    ds_ = ds;
    if (ds) {
        auto again = [this] { rebuild(); };
        connections_ << connect(ds, &db::DataSet::reset, this, again)
                     << connect(ds, &db::DataSet::rowChanged, this, again)
                     << connect(ds, &db::DataSet::rowInserted, this, again)
                     << connect(ds, &db::DataSet::rowRemoved, this, again)
                     << connect(ds, &db::DataSet::currentChanged, this, [this](int row) {
                            selected_ = row;
                            viewport()->update();
                        });
    }
    rebuild();
}

void WeekPlanner::setFields(const QString& dateField, const QString& keyField, const QString& positionField,
                            const QString& textField)
{
    dateField_ = dateField;
    keyField_ = keyField;
    positionField_ = positionField;
    textField_ = textField;
    rebuild();
}

void WeekPlanner::setActive(bool active)
{
    if (active == active_)
        return; // screens set it again on every refresh; the data set's reset rebuilds
    active_ = active;
    rebuild();
}

void WeekPlanner::setWeeks(int weeks)
{
    weeks_ = std::max(1, weeks);
    rebuild();
}

void WeekPlanner::setPositions(int positions)
{
    // At least one position is needed: rebuild takes a remainder by positions_ and clamps to
    // positions_ - 1.
    positions_ = std::max(1, positions);
    rebuild();
}

void WeekPlanner::setStartMonth(int month, int year)
{
    // For December 2026 the 1st is a Tuesday, day 2, so the start goes back one day to 30
    // November.
    const QDate first(year, month, 1);
    // Weeks begin on Monday.
    const QDate start = first.addDays(-(first.dayOfWeek() - 1));
    if (start == start_)
        return; // screens set it again on every refresh
    start_ = start;
    rebuild();
}

int WeekPlanner::columnOfDate(const QDate& date) const
{
    // The default 12 weeks give columns 0 to 83; the day before start_ gives a distance of -1 and
    // is rejected.
    const qint64 d = start_.daysTo(date);
    return d >= 0 && d < dayCount() ? static_cast<int>(d) : -1;
}

void WeekPlanner::setDayNames(const QStringList& sundayFirst)
{
    // A list of any other length is ignored and the present names stay.
    if (sundayFirst.size() == 7)
        dayNames_ = sundayFirst;
    viewport()->update();
}

void WeekPlanner::setFirstVisibleColumn(int column)
{
    horizontalScrollBar()->setValue(std::clamp(column, 0, dayCount() - 1) * columnWidth);
}

int WeekPlanner::firstVisibleColumn() const { return horizontalScrollBar()->value() / columnWidth; }

const WeekPlanner::Item* WeekPlanner::itemOfRecord(int record) const
{
    // The result points into items_, so it is good only until the next rebuild.
    for (const Item& i : items_)
        if (i.record == record)
            return &i;
    return nullptr;
}

QRect WeekPlanner::cellRect(int column, int position) const
{
    // Unscrolled, the cell at column 2 and position 1 starts at x 300 and y 36 + 54 = 90.
    return {column * columnWidth - horizontalScrollBar()->value(),
            headerHeight + position * rowHeight - verticalScrollBar()->value(), columnWidth, rowHeight};
}

// Painting and hit testing share this rectangle, so a click in the 2-pixel margin between cell and
// item hits nothing.
QRect WeekPlanner::itemRect(const Item& item) const { return cellRect(item.column, item.position).adjusted(2, 2, -2, -2); }

void WeekPlanner::rebuild()
{
    items_.clear();
    // items_ has just been cleared, so a closed data set, an inactive planner or disabled controls
    // all leave it empty.
    if (ds_ && ds_->active() && active_ && !ds_->controlsDisabled()) {
        const int dateIndex = ds_->fieldIndex(dateField_);
        const int positionIndex = ds_->fieldIndex(positionField_);
        const int textIndex = ds_->fieldIndex(textField_);
        QSet<qint64> taken;
        if (dateIndex >= 0) {
            for (int r = 0; r < ds_->recordCount(); ++r) {
                const QVariant date = ds_->valueAt(r, dateIndex);
                if (date.isNull())
                    continue;
                const int column = columnOfDate(date.toDate());
                if (column < 0)
                    continue;
                int position = positionIndex >= 0 ? ds_->valueAt(r, positionIndex).toInt() : 0;
                position = std::clamp(position, 0, positions_ - 1);
                // A taken position gives way to the next free one of the day.
                int tries = 0;
                // Each cell has its own number: with 100 positions, column 2 position 5 is 205.
                // The search wraps round, so with 3 positions a taken 2 tries 0, then 1; after
                // positions_ steps it is back where it began and the item shares that cell.
                while (taken.contains(qint64(column) * positions_ + position) && tries++ < positions_)
                    position = (position + 1) % positions_;
                taken.insert(qint64(column) * positions_ + position);
                Item item;
                item.record = r;
                item.column = column;
                item.position = position;
                item.text = textIndex >= 0 ? ds_->valueAt(r, textIndex).toString() : QString();
                if (OnFieldsToItem)
                    ExceptionHandler::guard(this, [&] { OnFieldsToItem(r, item.style); });
                items_.push_back(item);
            }
        }
        selected_ = ds_->recNo();
    }
    updateScrollBars();
    viewport()->update();
}

void WeekPlanner::updateScrollBars()
{
    const QSize area = viewport()->size();
    // 84 days take 12600 pixels, so a 1000-pixel viewport scrolls up to 11600; content that fits
    // gives a range of 0.
    horizontalScrollBar()->setRange(0, std::max(0, dayCount() * columnWidth - area.width()));
    horizontalScrollBar()->setPageStep(area.width());
    horizontalScrollBar()->setSingleStep(columnWidth);
    verticalScrollBar()->setRange(0, std::max(0, headerHeight + positions_ * rowHeight - area.height()));
    verticalScrollBar()->setPageStep(area.height());
    verticalScrollBar()->setSingleStep(rowHeight);
}

void WeekPlanner::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    updateScrollBars();
}

// The whole viewport is repainted because the header stays at the top while the cells move under
// it.
void WeekPlanner::scrollContentsBy(int, int) { viewport()->update(); }

void WeekPlanner::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, palette().base());
    const int firstColumn = firstVisibleColumn();
    const int lastColumn = std::min(dayCount() - 1, (horizontalScrollBar()->value() + area.width()) / columnWidth);
    // Scrolled by 120, the first row is 2: it starts at 36 + 108 - 120 = 24, partly under the
    // header, so the header's height needs no term here.
    const int firstRow = std::max(0, (verticalScrollBar()->value()) / rowHeight);
    const int lastRow = std::min(positions_ - 1, (verticalScrollBar()->value() + area.height()) / rowHeight);
    const QDate today = QDate::currentDate();

    // Grid lines of the visible cells.
    p.setPen(QColor(220, 220, 220));
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const QDate day = dateOfColumn(c);
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect cell = cellRect(c, r);
            if (day.dayOfWeek() >= 6)
                p.fillRect(cell, QColor(248, 248, 244));
            p.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }

    // Items.
    for (const Item& item : items_) {
        if (item.column < firstColumn || item.column > lastColumn || item.position < firstRow || item.position > lastRow)
            continue;
        QRect r = itemRect(item);
        const bool movingThis = dragging_ && item.record == (pressedItem_ >= 0 ? items_[pressedItem_].record : -1);
        // Only the day changes: a drag from column 3 to 5 shifts the item 300 pixels and keeps its
        // position.
        if (movingThis && dropColumn_ >= 0)
            r.translate((dropColumn_ - item.column) * columnWidth, 0);
        p.fillRect(r, item.style.color.isValid() ? item.style.color : QColor(255, 255, 255));
        p.setPen(item.record == selected_ ? QPen(QColor(10, 36, 106), 2) : QPen(QColor(150, 150, 150)));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        QFont f = font();
        f.setPointSize(item.style.fontSize > 0 ? item.style.fontSize : 7);
        f.setBold(item.style.bold);
        p.setFont(f);
        p.setPen(item.style.fontColor.isValid() ? item.style.fontColor : palette().text().color());
        p.drawText(r.adjusted(4, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, item.text);
    }

    // Day header on top of everything.
    for (int c = firstColumn; c <= lastColumn; ++c) {
        const QDate day = dateOfColumn(c);
        // The vertical scroll value has no part in this rectangle, which pins the header to the
        // top.
        const QRect head(c * columnWidth - horizontalScrollBar()->value(), 0, columnWidth, headerHeight);
        p.fillRect(head, day == today ? QColor(255, 236, 179) : palette().button().color());
        p.setPen(palette().mid().color());
        p.drawRect(head.adjusted(0, 0, -1, -1));
        QFont f = font();
        f.setBold(day == today);
        p.setFont(f);
        p.setPen(palette().buttonText().color());
        p.drawText(head, Qt::AlignCenter, dayNames_.value(day.dayOfWeek() % 7) + QLatin1Char('\n') + day.toString(dateFormat_));
    }
}

int WeekPlanner::itemIndexAt(const QPoint& pos) const
{
    if (pos.y() < headerHeight)
        return -1;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (itemRect(items_[i]).contains(pos))
            return i;
    return -1;
}

int WeekPlanner::columnAt(int x) const
{
    // With the bar at 300, x 320 gives 620 / 150, column 4.
    const int c = (x + horizontalScrollBar()->value()) / columnWidth;
    return c >= 0 && c < dayCount() ? c : -1;
}

void WeekPlanner::selectRecord(int record)
{
    if (!ds_)
        return;
    ExceptionHandler::guard(this, [&] {
        // If moveTo throws, the rest of this block is skipped: no new selection is set here and
        // OnItemSelect is not called.
        if (ds_->recNo() != record)
            ds_->moveTo(record);
        selected_ = record;
        if (OnItemSelect)
            OnItemSelect(record);
    });
    viewport()->update();
}

void WeekPlanner::mousePressEvent(QMouseEvent* e)
{
    // Another button leaves -1, which keeps mouseMoveEvent from starting a drag.
    pressedItem_ = e->button() == Qt::LeftButton ? itemIndexAt(e->position().toPoint()) : -1;
    pressPos_ = e->position().toPoint();
    dragging_ = false;
    dropColumn_ = -1;
    if (pressedItem_ >= 0) {
        const int record = items_[pressedItem_].record;
        selectRecord(record);
        // Selecting may have rebuilt the items.
        pressedItem_ = -1;
        for (int i = 0; i < static_cast<int>(items_.size()); ++i)
            if (items_[i].record == record)
                pressedItem_ = i;
    }
    QAbstractScrollArea::mousePressEvent(e);
}

void WeekPlanner::mouseMoveEvent(QMouseEvent* e)
{
    if (pressedItem_ < 0)
        return;
    // The start distance counts only until the drag begins; after that, moving back near the press
    // point still drags.
    if (!dragging_ && (e->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance())
        return;
    dragging_ = true;
    dropColumn_ = columnAt(e->position().toPoint().x());
    viewport()->update();
}

void WeekPlanner::mouseReleaseEvent(QMouseEvent* e)
{
    // A rebuild during the drag may have shortened items_, hence the upper bound.
    const bool dropped = dragging_ && pressedItem_ >= 0 && pressedItem_ < static_cast<int>(items_.size());
    const int column = columnAt(e->position().toPoint().x());
    // This is a copy because moveItem rebuilds items_. The drag state is also cleared before that
    // call, so a repaint during the handler shows no drag in progress.
    const Item moved = dropped ? items_[pressedItem_] : Item{};
    dragging_ = false;
    pressedItem_ = -1;
    dropColumn_ = -1;
    // A drop on the same day, even at another height, reports nothing.
    if (dropped && column >= 0 && column != moved.column)
        moveItem(moved.record, dateOfColumn(column));
    viewport()->update();
    QAbstractScrollArea::mouseReleaseEvent(e);
}

void WeekPlanner::moveItem(int record, const QDate& day)
{
    // Nothing is moved here: the item changes column only if the handler wrote the new date to the
    // data set.
    if (OnItemMoved)
        ExceptionHandler::guard(this, [&] { OnItemMoved(record, day); });
    rebuild();
}

void WeekPlanner::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int i = itemIndexAt(e->position().toPoint());
    if (i < 0)
        return;
    // The record is taken before selectRecord, which may rebuild the items and make i stale.
    const int record = items_[i].record;
    selectRecord(record);
    if (OnItemDblClick)
        ExceptionHandler::guard(this, [&] { OnItemDblClick(record); });
}

} // namespace widgets
