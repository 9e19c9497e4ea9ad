#pragma once

class QWidget;

namespace widgets {

// The position of a tool-bar control in the layout order (its "tag"); a control
// without one keeps its place.
void setTag(QWidget* control, int tag);
int tagOf(const QWidget* control); // -1 when none

} // namespace widgets

// Lines up a tool bar's controls from the left in the order of their tags
// (0, 1, 2, ...): each visible tagged control goes right after the previous one;
// hidden ones take no room; controls without a matching tag keep their place
// (after the tagged ones when the bar lays its controls out in a row).
void OrdenaBotoesToolBar(QWidget* toolBar);
