#include "widgets/HabilitaControles.h"

#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBLookupComboBox.h"
#include "widgets/DBMemo.h"
#include "widgets/DBRadioGroup.h"
#include "widgets/DBSpinEdit.h"
#include "widgets/DateEdit.h"
#include "widgets/NumericEdit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTabBar>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// True when the control is one of the kinds the routine sets (it is not entered).
bool apply(QWidget* w, bool enable)
{
    auto* line = qobject_cast<QLineEdit*>(w);
    const bool plainOrDataEdit = line && (qobject_cast<widgets::DBEdit*>(w) || w->metaObject() == &QLineEdit::staticMetaObject);
    if (plainOrDataEdit) {
        line->setReadOnly(!enable);
        return true;
    }
    const bool switched = line // other single-line edits: numeric and date edits
        || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
        || qobject_cast<QAbstractButton*>(w) || qobject_cast<widgets::DBRadioGroup*>(w)
        || qobject_cast<QDateTimeEdit*>(w) || qobject_cast<widgets::DBLookupComboBox*>(w)
        || qobject_cast<widgets::DBGrid*>(w) || qobject_cast<widgets::DBSpinEdit*>(w);
    if (switched)
        w->setEnabled(enable);
    return switched;
}

// Controls made of inner widgets of their own (a spin box's edit, a tab bar's
// arrows, a list's scroll bars): they are not containers of the form's controls.
bool compound(const QWidget* w)
{
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QAbstractSlider*>(w);
}

} // namespace

void HabilitaControles(QWidget* container, bool enable)
{
    if (!container)
        return;
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue; // a dialog owned by the form is not one of its controls
        if (apply(child, enable) || compound(child))
            continue;
        HabilitaControles(child, enable);
    }
}
