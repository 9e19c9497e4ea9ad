/*
 * Holds one replaceable source in a function-local static, built on first use, so
 * setGridTextSource works even during static initialisation.
 */
#include "widgets/GridTexts.h"

namespace widgets {

namespace {
GridTextSource& current()
{
    static GridTextSource source;
    return source;
}
} // namespace

void setGridTextSource(GridTextSource source) { current() = std::move(source); }

QString gridText(const QString& id, const QString& builtIn)
{
    return current() ? current()(id, builtIn) : builtIn;
}

} // namespace widgets
