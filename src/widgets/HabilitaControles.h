#pragma once

class QWidget;

// Enables or locks every editing control inside a container, children first:
// plain and data-bound single-line edits become read-only (they stay enabled,
// so their text can still be selected and copied); other edits, buttons, check
// boxes, radio groups, date edits, lookup drop-downs, grids and data-bound spin
// edits are enabled or disabled. Other controls (labels, panels, plain
// drop-downs, plain spin boxes, tree lists) are left alone, and so are the
// inner parts of compound controls (a spin box's edit, a tab bar's arrows).
void HabilitaControles(QWidget* container, bool enable);
