/*
 * Draws the grid's cells and carries a user's change from mouse or keyboard to the model. Check
 * boxes are toggled straight from editorEvent and a click on a cell button is passed to the grid,
 * while typed, date and lookup values go through createEditor, setEditorData and setModelData.
 * setModelData reads the editor by its widget class, lets OnValidate change or refuse the value
 * and writes it with the model's setData. The delegate keeps nothing but the grid, which it asks
 * for the column and data set at each call.
 */
#include "widgets/GridDelegate.h"

#include "db/DataSet.h"
#include "db/DisplayFormat.h"
#include "db/ValueCompare.h"
#include "core/ExceptionHandler.h"
#include "widgets/DBGrid.h"
#include "widgets/DateEdit.h"
#include "widgets/FieldText.h"
#include "widgets/GridModel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

namespace widgets {

GridDelegate::GridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

// Painting and hit testing both use this rectangle, so the button is clicked where it is seen. For
// a cell from x 0 to 99, w is 20 and the button covers 80 to 98, leaving the last pixel free; a
// cell narrower than 20 is all button.
QRect GridDelegate::buttonRect(const QRect& cell)
{
    const int w = qMin(20, cell.width());
    return QRect(cell.right() - w + 1, cell.top() + 1, w - 1, cell.height() - 2);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto kind = index.data(GridModel::RowKindRole).toInt();
    if (kind == GridModel::GroupRow)
        return; // the view paints group rows across the whole width
    const GridColumn* col = grid_->column(index.column());
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // Colours given for a cell (its column or the custom-draw hook) win over the selection's.
    if ((opt.state & QStyle::State_Selected) && index.data(Qt::BackgroundRole).isValid()) {
        // With the flag left on, the style would paint the highlight over the cell's own colour.
        // The text still takes the highlighted text colour unless the cell brings one, so the
        // current row stays recognisable.
        opt.state &= ~QStyle::State_Selected;
        if (!index.data(Qt::ForegroundRole).isValid())
            opt.palette.setColor(QPalette::Text, option.palette.color(QPalette::HighlightedText));
    }
    // Drawn from opt through the style, since the base class's paint() starts again from the
    // option it is given and would lose the changes made above.
    if (kind != GridModel::DataRow || !col || (col->kind != GridColumn::CheckBox && col->kind != GridColumn::Button)) {
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
        return;
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The model answers CheckStateRole for these columns, so initStyleOption has turned on the
    // style's own check indicator. It is taken off here, or a second box would appear beside the
    // centred one.
    if (col->kind == GridColumn::CheckBox) {
        // Background and focus as any cell, the box centred.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        QStyleOptionButton box;
        const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget);
        box.rect = QRect(option.rect.center().x() - size / 2, option.rect.center().y() - size / 2, size, size);
        // A read-only box looks like any other: it just does not toggle.
        box.state = (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        if (!widget || widget->isEnabled())
            box.state |= QStyle::State_Enabled;
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
        return;
    }
    // Button column: the text, then a small push button at the right.
    opt.rect.setRight(opt.rect.right() - buttonRect(option.rect).width());
    // Only opt.rect was narrowed for the text. The button's place is still computed from the full
    // option.rect; taking it from opt.rect would shift it to the left, away from where editorEvent
    // looks for it.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("...");
    // The button is greyed only when the column is read-only and has no OnButtonClick; a read-only
    // column with a handler still offers it.
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (col->readOnly && !col->OnButtonClick)
        button.state &= ~QStyle::State_Enabled;
    style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
}

bool GridDelegate::isEditorKey(const QKeyEvent* key)
{
    const int k = key->key();
    return (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Escape)
           && !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

// Sees the keys of an open editor before the editor does. Returning true uses the key up; any key
// that is neither a grid action nor an Enter taken over here goes to the base class, with its
// usual handling of Tab, Enter and Esc.
bool GridDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(object, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* action = grid_->actionForKey(key);
    const bool enter = isEditorKey(key) && key->key() != Qt::Key_Escape && grid_->windowPreviewsKeys();
    if (!action && !enter)
        return QStyledItemDelegate::eventFilter(object, event);
    // A window previewing keys may have moved the column already, which confirmed the cell.
    QTableView* view = grid_->view();
    if (view->indexWidget(view->currentIndex()) == editor) {
        // The commit must come first: it makes the view call setModelData while the editor still
        // exists, and closeEditor then releases it. NoHint keeps the view from moving by itself,
        // as selectNextColumn does that.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        if (enter)
            grid_->selectNextColumn();
    }
    // Runs after the commit, so the action does not work on a record that still lacks what was
    // typed.
    if (action)
        action->trigger();
    return true;
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index)
{
    const GridColumn* col = grid_->column(index.column());
    if (!col || index.data(GridModel::RowKindRole).toInt() != GridModel::DataRow)
        return false;
    if (col->kind == GridColumn::CheckBox) {
        // A double click arrives as press, release, double click, release. Each release toggles
        // once, so toggling on the double click as well would make it three.
        bool toggle = false;
        if (event->type() == QEvent::MouseButtonRelease)
            toggle = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
                     option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonDblClick)
            return index.flags() & Qt::ItemIsUserCheckable; // one toggle per click, no editor
        else if (event->type() == QEvent::KeyPress)
            toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!toggle || !(index.flags() & Qt::ItemIsUserCheckable))
            return false;
        const int next = index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        // The write can throw, when the data set refuses to edit or post for instance, and an
        // exception must not travel through Qt's event delivery. The event counts as used even
        // then.
        ExceptionHandler::guard(grid_, [&] { model->setData(index, next, Qt::CheckStateRole); });
        return true;
    }
    if (col->kind == GridColumn::Button && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton && buttonRect(option.rect).contains(me->position().toPoint())) {
            grid_->clickCellButton(index.row(), index.column());
            return true;
        }
    }
    return false;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const GridColumn* col = grid_->column(index.column());
    if (!col)
        return nullptr;
    switch (col->kind) {
    case GridColumn::CheckBox:
        // No editor is needed, as editorEvent toggles the box in place.
        return nullptr;
    case GridColumn::Date: {
        auto* e = new DateEdit(parent);
        e->setFrame(false);
        const QVariant v = index.data(GridModel::RawValueRole);
        // The time is asked for only when the value has one: 05/03/2024 14:30 opens with its time,
        // 05/03/2024 00:00 as a bare date.
        e->setWithTime(v.typeId() == QMetaType::QDateTime && v.toDateTime().time() != QTime(0, 0));
        return e;
    }
    case GridColumn::Lookup: {
        auto* box = new QComboBox(parent);
        box->setFrame(false);
        // Each item shows the list field's text and carries the key as its data, which is what
        // setModelData stores. A closed list or an unknown field name leaves the box empty.
        if (db::DataSet* list = col->lookupList; list && list->active()) {
            const int k = list->fieldIndex(col->lookupKeyField), d = list->fieldIndex(col->lookupListField);
            for (int row = 0; k >= 0 && d >= 0 && row < list->recordCount(); ++row)
                box->addItem(db::formatValue(list->valueAt(row, d), list->fields()[d].displayFormat),
                             list->valueAt(row, k));
        }
        return box;
    }
    default: {
        // Typed as in the data-aware edits: the plant's notation, parsed for the field's type.
        auto* e = new QLineEdit(parent);
        e->setFrame(false);
        e->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
        return e;
    }
    }
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant v = index.data(GridModel::RawValueRole);
    if (auto* date = qobject_cast<DateEdit*>(editor))
        date->setDateTime(v.toDateTime());
    else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Filling a combo box selects its first item. Starting from no choice keeps a null or
        // unknown key from being shown, and later stored, as that first item.
        box->setCurrentIndex(-1);
        for (int i = 0; i < box->count(); ++i)
            if (db::valuesEqual(box->itemData(i), v))
                box->setCurrentIndex(i);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(editText(v));
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    GridColumn* col = grid_->column(index.column());
    db::DataSet* ds = grid_->dataSet();
    if (!col || !ds)
        return;
    ExceptionHandler::guard(grid_, [&] {
        QVariant value;
        if (auto* date = qobject_cast<DateEdit*>(editor)) {
            try {
                date->readTyped();
            } catch (...) {
                // Putting the last date back replaces the unreadable text, so closing the editor
                // does not raise the same error again; the rethrow then skips the write.
                date->setDateTime(date->dateTime()); // told once: the closing editor forgets the text
                throw;
            }
            value = date->isNull() ? QVariant() : QVariant(date->dateTime());
        } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
            value = box->currentIndex() >= 0 ? box->currentData() : QVariant();
        } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            // The field's type decides how the text is parsed, not the column's kind. A field name
            // the data set does not know is read as plain text.
            const db::Field* f = ds->findField(col->fieldName);
            value = parseText(line->text(), f ? f->type : QMetaType::QString);
        }
        // The handler gets the value already parsed and by reference, so what it puts there is
        // what is stored. If it throws, setData is not reached.
        if (col->OnValidate)
            col->OnValidate(*grid_, *col, value);
        model->setData(index, value, Qt::EditRole);
    });
}

} // namespace widgets
