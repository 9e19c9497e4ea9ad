#pragma once
#include "framework/Glyphs.h"
#include "framework/TSpeedButton.h"

#include <QFrame>

class QHBoxLayout;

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

    // A tool button with its picture, at the end of the bar or just before `before`.
    TSpeedButton* button(TSpeedButton*& member, const char* name, Glyph picture, int width = TSpeedButton::defaultSize().width(),
                         QWidget* before = nullptr);
    // Shows the strip's parts in the members a form publishes them under.
    void publish(QFrame*& panel, QFrame*& top, QWidget*& bar, QFrame*& bevel);

    void addButton(QWidget* button);
    // Inserts a button just before another one already on the bar.
    void insertButton(QWidget* before, QWidget* button);
    QFrame* addSeparator(const QString& name);

private:
    QHBoxLayout* buttons_;
};
