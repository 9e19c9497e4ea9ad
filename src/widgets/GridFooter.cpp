/*
 * Paints a box with the summary text under each visible column that has a footer. Positions are
 * not kept: every paint takes them from the view's header, so a change of width or scroll shows
 * once the footer is repainted, which has to be requested from outside.
 */
#include "widgets/GridFooter.h"

#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QHeaderView>
#include <QPainter>
#include <QTableView>

namespace widgets {

GridFooter::GridFooter(DBGrid* grid) : QWidget(grid), grid_(grid) {}

QSize GridFooter::sizeHint() const { return QSize(100, fontMetrics().height() + 8); }

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().mid().color());
    p.drawLine(rect().topLeft(), rect().topRight());
    const QTableView* view = grid_->view();
    const QHeaderView* header = view->horizontalHeader();
    // Columns start where the view's viewport starts.
    const int offset = view->viewport()->mapTo(grid_, QPoint(0, 0)).x() - mapTo(grid_, QPoint(0, 0)).x();
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(palette().windowText().color());
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const GridColumn* col = grid_->column(c);
        if (view->isColumnHidden(c) || col->footer.kind == GridSummary::None)
            continue;
        // The header's position already includes the horizontal scroll and is negative for a
        // column scrolled off to the left. With the viewport 30 pixels right of the footer's edge,
        // a section at 100 is drawn at 130.
        const QRect cell(offset + header->sectionViewportPosition(c), 1, header->sectionSize(c), height() - 1);
        const QRect box = cell.adjusted(2, 2, -2, -2);
        p.setPen(palette().mid().color());
        p.drawRect(box);
        p.setPen(palette().windowText().color());
        // Numbers line up at the right; a text wider than its column shows its beginning.
        const QString text = grid_->footerText(col);
        const QRect inner = box.adjusted(3, 0, -3, 0);
        const bool fits = p.fontMetrics().horizontalAdvance(text) <= inner.width();
        // Kept at the right, a 1.234.567 too wide for its box would lose its first digits and
        // could be read as 234.567.
        p.drawText(inner, (fits ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
}

} // namespace widgets
