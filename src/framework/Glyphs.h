#pragma once
#include <QIcon>

// Pictures of the tool-bar buttons, from the widget style so that every form
// uses the same set.
enum class Glyph { New, Edit, Delete, Find, Filter, Print, Exit, Save, Ok, Cancel, SelectAll, Key };

QIcon glyph(Glyph which);
