/*
 * Shows one field as a group of radio buttons laid out in columns. setItems() and setColumns()
 * rebuild the buttons, each with its item index as group id; a click writes that item's value
 * through the link and then ticks whatever the field holds. An event filter on the buttons watches
 * the focus, so that OnExit concerns the group as a whole.
 */
#include "widgets/DBRadioGroup.h"

#include "widgets/FieldText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QRadioButton>

namespace widgets {

DBRadioGroup::DBRadioGroup(QWidget* parent) : DBRadioGroup(QString(), parent) {}

DBRadioGroup::DBRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), link_(this, [this] { showField(); }), group_(new QButtonGroup(this)),
      layout_(new QGridLayout(this))
{
    layout_->setContentsMargins(6, 2, 6, 2);
    connect(group_, &QButtonGroup::idClicked, this, &DBRadioGroup::clicked);
}

void DBRadioGroup::setItems(const QStringList& captions, const QStringList& values)
{
    captions_ = captions;
    values_ = values;
    rebuild();
}

void DBRadioGroup::setColumns(int columns)
{
    columns_ = qMax(1, columns);
    rebuild();
}

void DBRadioGroup::rebuild()
{
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    // Rounded up: 5 captions in 2 columns give (5 + 1) / 2 = 3 rows. Items fill column by column,
    // so item 3 lands at row 0 of the second column.
    const int rows = (captions_.size() + columns_ - 1) / columns_;
    for (int i = 0; i < captions_.size(); ++i) {
        auto* b = new QRadioButton(captions_[i], this);
        b->setObjectName(QStringLiteral("%1_%2").arg(objectName()).arg(i));
        b->installEventFilter(this);
        group_->addButton(b, i);
        layout_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    showField();
}

QAbstractButton* DBRadioGroup::button(int index) const { return group_->button(index); }

QString DBRadioGroup::valueOf(int index) const
{
    // values_ may be shorter than captions_; an item past its end stands for its caption.
    return index < values_.size() ? values_[index] : captions_.value(index);
}

int DBRadioGroup::itemIndex() const { return group_->checkedId(); }

void DBRadioGroup::showField()
{
    const QVariant v = link_.value();
    // Field and items are compared as text. The loop runs to the end, so of several equal values
    // the last one is ticked.
    const QString text = v.isNull() ? QString() : editText(v);
    int found = -1;
    for (int i = 0; i < captions_.size() && !v.isNull(); ++i)
        if (valueOf(i) == text)
            found = i;
    // An exclusive group cannot show "none ticked" by itself.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(group_->id(b) == found);
    group_->setExclusive(true);
}

void DBRadioGroup::clicked(int index)
{
    const bool ok = link_.takesInput() && link_.writeNow(this, valueOf(index));
    // Needed after a refused write too, because the clicked button is already ticked by then.
    showField();
    if (ok)
        fire(this, OnClick);
}

bool DBRadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    // The group as a whole is left when focus goes to a control outside it.
    if (event->type() == QEvent::FocusOut) {
        // Qt has already switched to the new focus widget here. A null one counts as leaving;
        // moving between two buttons of the group does not.
        QWidget* next = QApplication::focusWidget();
        if (!next || (next != this && !isAncestorOf(next)))
            leaveControl(this, static_cast<QFocusEvent*>(event)->reason(), {}, OnExit);
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace widgets
