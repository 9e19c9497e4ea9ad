#include "framework/TSpeedButton.h"

TSpeedButton::TSpeedButton(const QString& name, QWidget* parent, QSize size) : QToolButton(parent)
{
    setObjectName(name);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus from the edited control
    // The width asked for is the least: a longer caption (another language) widens the button.
    setFixedHeight(size.height());
    setMinimumWidth(size.width());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setIconSize({16, 16});
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    setPalette(pal);
}

void TSpeedButton::setCaption(const QString& caption, const QString& hint)
{
    setText(caption);
    setToolTip(hint);
}
