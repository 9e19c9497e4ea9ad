#pragma once
#include <QStyledItemDelegate>

class QKeyEvent;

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
    // Enter confirms a cell editor, Esc gives it up (without Alt or Ctrl).
    static bool isEditorKey(const QKeyEvent* key);

protected:
    // Enter in an editor confirms the cell and moves to the next column; a key
    // of one of the grid's actions confirms the cell and runs the action.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    DBGrid* grid_;
};

} // namespace widgets
