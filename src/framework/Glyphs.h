#pragma once
#include <QIcon>

// Pictures of the buttons, one per kind of action, so that every form shows the
// same picture for the same action. Scalable: sharp at any size and screen scale.
enum class Glyph {
    New, Edit, Delete, Find, Filter, Print, Exit, Save, Ok, Cancel, SelectAll, SelectNone, Invert, Key,
    Copy, MotherOrder, Consumption, Release, End, Pause, Lock, Inputs, Refresh, Export
};

QIcon glyph(Glyph which);
