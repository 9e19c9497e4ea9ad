/*
 * Sets up a parameter dialog with a tool bar, an empty client area for derived dialogs to fill,
 * and two buttons that end it as accepted or rejected. Both buttons take the focus away from the
 * active control before they call done(), and the caller reads the choice from the dialog result.
 */
#include "framework/TFilter5.h"

#include "framework/ActiveControl.h"
#include "framework/EnterNavigation.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"
#include "framework/ToolBarPanel.h"

#include <QApplication>
#include <QVBoxLayout>

TFilter5::TFilter5(QWidget* parent) : FormBase<QDialog>(parent)
{
    const layout::Frame frame = layout::toolBarFrame(this);
    toolBar_ = frame.toolBar;
    // Fills the four public frame pointers, which have no value until this call.
    toolBar_->publish(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    client_ = layout::clientArea(frame, {10, 8, 10, 10});

    const int width = TSpeedButton::dialogSize().width();
    toolBar_->button(SpeedButton2, "SpeedButton2", Glyph::Ok, width);
    toolBar_->button(SpeedButton1, "SpeedButton1", Glyph::Cancel, width);
    layout::onClick(this, SpeedButton2, &TFilter5::SpeedButton2Click);
    layout::onClick(this, SpeedButton1, &TFilter5::SpeedButton1Click);

    setKeyPreview(true);
    retranslate();
}

void TFilter5::SpeedButton2Click()
{
    // Must precede done(): if an exception leaves this call, done() is not reached and the dialog
    // stays open.
    ActiveControl::clear(this);
    done(QDialog::Accepted);
}

void TFilter5::SpeedButton1Click()
{
    ActiveControl::clear(this);
    done(QDialog::Rejected);
}

bool TFilter5::FormKeyPress(QKeyEvent* key)
{
    if (!EnterNavigation::isEnter(key))
        return false;
    QWidget* focus = QApplication::focusWidget();
    // Without a focused control inside the dialog there is no starting point to move from.
    if (!focus || focus == this)
        return false;
    if (EnterNavigation::moveGridColumn(focus))
        return false;
    try {
        focusNextChild();
    } catch (...) {
        // a control's exit handler refused; the focus stays where it was
    }
    // Enter counts as handled even when the move was refused, unlike the grid case above, which
    // returns false.
    return true;
}

void TFilter5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QDialog>::changeEvent(event);
}

void TFilter5::retranslate()
{
    SpeedButton2->setCaption(tr("&OK"));
    SpeedButton1->setCaption(tr("&Cancela"));
}
