#pragma once
#include <QString>
#include <functional>

namespace widgets {

// Replacement texts for the grids' built-in texts (hints, captions). The session
// layer installs its source; without one, the built-in text is used.
using GridTextSource = std::function<QString(const QString& id, const QString& builtIn)>;

void setGridTextSource(GridTextSource source);
QString gridText(const QString& id, const QString& builtIn);

} // namespace widgets
