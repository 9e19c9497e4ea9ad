/*
 * Stacks a thin top strip, a button row and a bottom line into one panel of fixed height. The
 * button row ends in a stretch, and every insertion method relies on that stretch staying the last
 * item. button() creates a button and places it through addButton() or insertButton(); publish()
 * hands the parts to a form as plain pointers, and the panel remains their parent.
 */
#include "framework/ToolBarPanel.h"

#include "framework/FormLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

ToolBarPanel::ToolBarPanel(QWidget* parent, int buttonHeight) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    // The top strip takes 5 and the last 4 are left for the bottom line: 42-pixel buttons give a
    // height of 51.
    setFixedHeight(5 + buttonHeight + 4);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel_TopToolBar = new QFrame(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    column->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    buttons_ = new QHBoxLayout(ToolBar1);
    buttons_->setContentsMargins(4, 0, 4, 0);
    buttons_->setSpacing(0);
    // Takes up the free room on the right and so holds the buttons to the left.
    buttons_->addStretch(1);
    column->addWidget(ToolBar1, 1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    column->addWidget(Bevel_Panel);
}

TSpeedButton* ToolBarPanel::button(TSpeedButton*& member, const char* name, Glyph picture, int width, QWidget* before)
{
    layout::Controls(ToolBar1).button(member, name, picture, QSize(width, TSpeedButton::defaultSize().height()));
    if (before)
        insertButton(before, member);
    else
        addButton(member);
    return member;
}

void ToolBarPanel::publish(QFrame*& panel, QFrame*& top, QWidget*& bar, QFrame*& bevel)
{
    panel = this;
    top = Panel_TopToolBar;
    bar = ToolBar1;
    bevel = Bevel_Panel;
}

void ToolBarPanel::addButton(QWidget* button)
{
    button->setParent(ToolBar1);
    // count() - 1 is the index of the stretch: with two buttons there are three items, and the new
    // one goes in at 2, after both.
    buttons_->insertWidget(buttons_->count() - 1, button);
}

void ToolBarPanel::insertButton(QWidget* before, QWidget* button)
{
    const int at = buttons_->indexOf(before);
    button->setParent(ToolBar1);
    // indexOf() gives -1 for a widget that is not on the bar; the button then goes to the end, as
    // in addButton().
    buttons_->insertWidget(at < 0 ? buttons_->count() - 1 : at, button);
}

QFrame* ToolBarPanel::addSeparator(const QString& name)
{
    auto* line = new QFrame(ToolBar1);
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(8);
    // A separator is an ordinary item of the row, so it keeps its place among the buttons in the
    // order of the calls.
    buttons_->insertWidget(buttons_->count() - 1, line);
    return line;
}
