#pragma once
#include "framework/TF_Global_Form5.h"

class QAction;
class QMenu;
class TSpeedButton;

// A window with a tool bar whose first button closes it (B_Sair, also Esc);
// Enter moves to the next control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void FormCreate() override;
    bool FormKeyPress(QKeyEvent* key) override;
    virtual void B_SairClick();
    virtual void Sair1Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
