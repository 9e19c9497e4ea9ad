#pragma once
#include "framework/FormBase.h"

#include <QWidget>

class QFrame;
class QVBoxLayout;
class ToolBarPanel;

// Root of the module's plain windows: the tool-bar strip at the top and the
// form's own controls below it (clientLayout()).
class TF_Global_Form5 : public FormBase<QWidget> {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    QFrame* Panel_Separator_1;

    ToolBarPanel* toolBar() const { return toolBar_; }
    QVBoxLayout* clientLayout() const { return client_; }

private:
    ToolBarPanel* toolBar_;
    QVBoxLayout* client_;
};
