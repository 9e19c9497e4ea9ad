#pragma once
#include "widgets/GridColumn.h"

#include <QFont>
#include <QHeaderView>
#include <memory>
#include <vector>

namespace widgets {

// Column header of a DBGrid. When the grid has bands it is twice as high: the
// band captions on top, each spanning its visible columns, the column captions
// below. Only the column captions can be clicked.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(const std::vector<GridBand>& bands, const std::vector<std::unique_ptr<GridColumn>>& columns,
               QWidget* parent);

    QSize sizeHint() const override;
    int bandHeight() const;
    QRect bandRect(int band) const; // in viewport coordinates; empty when the band shows no column

protected:
    void paintEvent(QPaintEvent* e) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool banded() const;
    QSize captionsSize() const; // QHeaderView's measure of the captions

    mutable QSize measured_;
    mutable QString measuredCaptions_;
    mutable QFont measuredFont_;
    int paintedBandHeight_ = 0;

    const std::vector<GridBand>& bands_;
    const std::vector<std::unique_ptr<GridColumn>>& columns_;
};

} // namespace widgets
