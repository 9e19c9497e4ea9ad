#pragma once
#include "framework/FormBase.h"

#include <QDialog>

class QFrame;
class QVBoxLayout;
class ToolBarPanel;
class TSpeedButton;

// Modal parameter dialog with OK and Cancel on its tool bar. Enter moves to the
// next control (also out of a memo). OK and Cancel first make the focused
// control let go, so its pending text and exit handler come before the close.
class TFilter5 : public FormBase<QDialog> {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    TSpeedButton* SpeedButton2; // "&OK"
    TSpeedButton* SpeedButton1; // "&Cancela"

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
    bool FormKeyPress(QKeyEvent* key) override;

    ToolBarPanel* toolBar() const { return toolBar_; }
    QVBoxLayout* clientLayout() const { return client_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    ToolBarPanel* toolBar_;
    QVBoxLayout* client_;
};
