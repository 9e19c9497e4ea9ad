/*
 * Changes only the Base colour of the control's palette, to white for Window and light grey
 * otherwise.
 */
#include "widgets/FieldColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace widgets {

void setFieldColour(QWidget* control, FieldColour colour)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colour == FieldColour::Window ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
    control->setPalette(p);
}

} // namespace widgets
