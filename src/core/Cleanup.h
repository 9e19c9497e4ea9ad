#pragma once
#include "core/Errors.h"

#include <exception>
#include <utility>

// Runs work, then cleanup, also when work fails. Unlike a guard object's
// destructor, a cleanup that fails while work's error is on its way cannot end
// the process: of the two errors the one the user must see goes on (a real
// error over the silent abort, otherwise work's own).
template <class Work, class Cleanup>
void withCleanup(Work&& work, Cleanup&& cleanup)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        const std::exception_ptr first = std::current_exception();
        bool firstIsAbort = false;
        try {
            std::rethrow_exception(first);
        } catch (const Abort&) {
            firstIsAbort = true;
        } catch (...) {
        }
        try {
            cleanup();
        } catch (const Abort&) {
        } catch (...) {
            if (firstIsAbort)
                throw;
        }
        std::rethrow_exception(first);
    }
    std::forward<Cleanup>(cleanup)();
}
