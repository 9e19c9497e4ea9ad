#pragma once
#include <QWidget>

namespace widgets {

class DBGrid;

// The summary line under a DBGrid: each column's footer summary, right under
// the column, following its width and the horizontal scroll.
class GridFooter : public QWidget {
    Q_OBJECT
public:
    explicit GridFooter(DBGrid* grid);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    DBGrid* grid_;
};

} // namespace widgets
