#pragma once
#include <QStyledItemDelegate>

namespace widgets {

class DBGrid;

// Paints and edits the cells of a DBGrid: check boxes ticked in place, the
// "..." button of button columns, date and lookup editors, and typed text
// parsed for the field's type (an invalid value shows its error).
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(DBGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    static QRect buttonRect(const QRect& cell);

private:
    DBGrid* grid_;
};

} // namespace widgets
