#pragma once
#include <QFrame>

class QHBoxLayout;
class TSpeedButton;

// The white strip at the top of every form: Panel_ToolBar holding a 5-pixel
// strip Panel_TopToolBar, the tool bar ToolBar1 and the bottom line Bevel_Panel.
// Buttons line up from the left in the order they are added; hidden ones take
// no room.
class ToolBarPanel : public QFrame {
    Q_OBJECT
public:
    explicit ToolBarPanel(QWidget* parent, int buttonHeight = 42);

    QFrame* Panel_ToolBar() { return this; }
    QFrame* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;

    void addButton(QWidget* button);
    // Inserts a button just before another one already on the bar.
    void insertButton(QWidget* before, QWidget* button);
    QFrame* addSeparator(const QString& name);

private:
    QHBoxLayout* buttons_;
};
