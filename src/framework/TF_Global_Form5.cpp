/*
 * Assembles a window from top to bottom: the tool bar, a separator 4 pixels high and the client
 * area. The separator joins the column before the client area is made, which keeps it between the
 * two.
 */
#include "framework/TF_Global_Form5.h"

#include "framework/FormLayout.h"
#include "framework/ToolBarPanel.h"

#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FormBase<QWidget>(parent, Qt::Window)
{
    const layout::Frame frame = layout::toolBarFrame(this);
    toolBar_ = frame.toolBar;
    toolBar_->publish(Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    frame.column->addWidget(layout::Controls(this).make(Panel_Separator_1, "Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(4);
    client_ = layout::clientArea(frame, {6, 2, 6, 6});
    setWindowTitle(tr("<Inserir um Título>")); // every subclass sets its own
}
