#pragma once
#include <QAbstractScrollArea>
#include <QColor>
#include <QDate>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

namespace db { class DataSet; }

namespace widgets {

// Look of one planner item; unset colours keep the planner's defaults.
struct PlannerItemStyle {
    QColor color;      // background
    QColor fontColor;
    int fontSize = 7;
    bool bold = false;
};

// Week planner over a DataSet: one column per day for a number of weeks from
// the Monday on or before the first day of a start month, each day split into
// a number of positions (rows). Every record whose date field falls in the
// period is an item in its day's column at the position given by its position
// field (the next free one when that is taken), showing its text field.
// Items are read-only: a click makes the record current, a double click and a
// drag to another day are reported to the handlers, which write the data; the
// planner always shows what the data set holds.
class WeekPlanner : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit WeekPlanner(QWidget* parent = nullptr);

    void setDataSet(db::DataSet* ds);
    db::DataSet* dataSet() const { return ds_; }
    void setFields(const QString& dateField, const QString& keyField, const QString& positionField,
                   const QString& textField);
    // An inactive planner shows no items and ignores its data set.
    void setActive(bool active);
    bool active() const { return active_; }

    void setWeeks(int weeks);
    int weeks() const { return weeks_; }
    void setPositions(int positions);
    int positions() const { return positions_; }
    void setStartMonth(int month, int year);
    QDate startDate() const { return start_; }
    int dayCount() const { return weeks_ * 7; }
    QDate dateOfColumn(int column) const { return start_.addDays(column); }
    int columnOfDate(const QDate& date) const; // -1 outside the period
    void setDayNames(const QStringList& sundayFirst);
    void setDateFormat(const QString& format) { dateFormat_ = format; viewport()->update(); }
    void setFirstVisibleColumn(int column);
    int firstVisibleColumn() const;

    // Items as shown.
    struct Item {
        int record = -1;
        int column = -1;
        int position = -1;
        QString text;
        PlannerItemStyle style;
    };
    const std::vector<Item>& items() const { return items_; }
    const Item* itemOfRecord(int record) const;
    QRect itemRect(const Item& item) const; // in viewport coordinates
    QRect cellRect(int column, int position) const;
    int selectedRecord() const { return selected_; }

    // Moves an item to another day as a drag would.
    void moveItem(int record, const QDate& day);

    // Appearance of the item of a record (read its values with DataSet::valueAt).
    std::function<void(int record, PlannerItemStyle& style)> OnFieldsToItem;
    // An item was dropped on another day; throw to refuse (the item stays put).
    std::function<void(int record, const QDate& day)> OnItemMoved;
    std::function<void(int record)> OnItemDblClick;
    std::function<void(int record)> OnItemSelect;

    static constexpr int columnWidth = 150;
    static constexpr int rowHeight = 54;
    static constexpr int headerHeight = 36;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuild();
    void updateScrollBars();
    int itemIndexAt(const QPoint& viewportPos) const;
    int columnAt(int viewportX) const;
    void selectRecord(int record);

    QPointer<db::DataSet> ds_;
    QString dateField_, keyField_, positionField_, textField_;
    bool active_ = true;
    int weeks_ = 12;
    int positions_ = 100;
    QDate start_;
    QStringList dayNames_;
    QString dateFormat_ = QStringLiteral("dd/MM/yyyy");
    std::vector<Item> items_;
    int selected_ = -1;
    int pressedItem_ = -1;
    QPoint pressPos_;
    bool dragging_ = false;
    int dropColumn_ = -1;
    QList<QMetaObject::Connection> connections_;
};

} // namespace widgets
