#include "framework/TF_Global_Form5.h"

#include "framework/ToolBarPanel.h"

#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : FormBase<QWidget>(parent, Qt::Window)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar_ = new ToolBarPanel(this);
    Panel_ToolBar = toolBar_;
    Panel_TopToolBar = toolBar_->Panel_TopToolBar;
    ToolBar1 = toolBar_->ToolBar1;
    Bevel_Panel = toolBar_->Bevel_Panel;
    column->addWidget(toolBar_);
    Panel_Separator_1 = new QFrame(this);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(4);
    column->addWidget(Panel_Separator_1);
    client_ = new QVBoxLayout;
    client_->setContentsMargins(6, 2, 6, 6);
    column->addLayout(client_, 1);
    setWindowTitle(tr("<Inserir um Título>")); // every subclass sets its own
}
