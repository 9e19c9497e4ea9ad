/*
 * Draws a column header that gains a line of band captions on top while some band is visible.
 * QHeaderView still paints the column captions, only lower, and the bands are added afterwards.
 * The heights derive from captionsSize(), which is measured once and kept. Bands and columns are
 * references to vectors owned elsewhere, which must outlive the header, and a section's number is
 * its column's index there.
 */
#include "widgets/GridHeader.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace widgets {

GridHeader::GridHeader(const std::vector<GridBand>& bands, const std::vector<std::unique_ptr<GridColumn>>& columns,
                       QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), bands_(bands), columns_(columns)
{
    // A QHeaderView created by hand does not react to clicks by default, unlike the one a table
    // view makes for itself.
    setSectionsClickable(true);
    setHighlightSections(false);
}

bool GridHeader::banded() const
{
    for (const GridBand& b : bands_)
        if (b.visible)
            return true;
    return false;
}

QSize GridHeader::captionsSize() const
{
    // Qt measures the captions anew after every reset of the model, and a listing
    // read again resets it with the same columns: they are measured again only
    // when they, the hidden ones, the sort arrow or the font changed.
    QString key;
    // The hidden mark also separates the captions, so "ab", "c" and "a", "bc" give different keys.
    for (int i = 0; i < count(); ++i) {
        key += isSectionHidden(i) ? u'\1' : u'\2';
        key += model() ? model()->headerData(i, orientation()).toString() : QString();
    }
    key += QString::number(isSortIndicatorShown() ? sortIndicatorSection() : -1) + u':' + QString::number(int(sortIndicatorOrder()));
    if (!measured_.isValid() || key != measuredCaptions_ || font() != measuredFont_) {
        measured_ = QHeaderView::sizeHint();
        measuredCaptions_ = key;
        measuredFont_ = font();
    }
    return measured_;
}

int GridHeader::bandHeight() const { return banded() ? captionsSize().height() : 0; }

QSize GridHeader::sizeHint() const
{
    QSize s = captionsSize();
    if (banded())
        s.setHeight(2 * s.height());
    return s;
}

QRect GridHeader::bandRect(int band) const
{
    // Starting from reversed extremes, a band without visible columns ends with left > right and
    // gives an empty rectangle. Sections at 80 (50 wide) and 130 (70 wide) give 80 to 200.
    int left = INT_MAX, right = INT_MIN;
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c]->band != band || isSectionHidden(static_cast<int>(c)))
            continue;
        const int x = sectionViewportPosition(static_cast<int>(c));
        left = qMin(left, x);
        right = qMax(right, x + sectionSize(static_cast<int>(c)));
    }
    if (left > right)
        return {};
    return QRect(left, 0, right - left, bandHeight());
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // With captions 20 high the header is 40 high, and each section is painted from 20 down.
    QRect r = rect;
    r.setTop(rect.top() + paintedBandHeight_);
    QHeaderView::paintSection(painter, r, logicalIndex);
}

void GridHeader::paintEvent(QPaintEvent* e)
{
    paintedBandHeight_ = bandHeight(); // once for all the sections painted
    QHeaderView::paintEvent(e);
    if (!banded())
        return;
    // Opened only now because QHeaderView uses a painter of its own on the same viewport, and two
    // cannot be active at once.
    QPainter painter(viewport());
    for (size_t b = 0; b < bands_.size(); ++b) {
        const QRect r = bandRect(static_cast<int>(b));
        if (!bands_[b].visible || r.isEmpty())
            continue;
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = r;
        opt.text = bands_[b].caption;
        opt.textAlignment = Qt::AlignCenter;
        opt.section = static_cast<int>(b);
        opt.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
    }
}

void GridHeader::mousePressEvent(QMouseEvent* e)
{
    // A press on a band starts neither a click nor a resize of the column below. Without bands the
    // height is 0 and everything passes.
    if (e->position().y() < bandHeight())
        return;
    QHeaderView::mousePressEvent(e);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->position().y() < bandHeight())
        return;
    QHeaderView::mouseReleaseEvent(e);
}

} // namespace widgets
