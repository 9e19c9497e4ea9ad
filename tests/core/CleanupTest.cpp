#include "core/Cleanup.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
// What leaves withCleanup: nothing, the silent abort or an error's text.
std::optional<QString> outcome(const std::function<void()>& work, const std::function<void()>& cleanup, int& cleanups)
{
    try {
        withCleanup(work, [&] {
            ++cleanups;
            cleanup();
        });
        return std::nullopt;
    } catch (const Abort&) {
        return QStringLiteral("abort");
    } catch (const AppError& e) {
        return e.message();
    }
}

void fine() {}
void aborts() { throw Abort{}; }
std::function<void()> fails(const char* text)
{
    return [text] { throw AppError(QString::fromLatin1(text)); };
}
} // namespace

// A cleanup that fails while the work's error unwinds used to run in a
// destructor, which ends the process; the error the user must see goes on.
TEST(WithCleanup, CleanupAlwaysRunsOnceAndTheErrorThatMattersGoesOn)
{
    struct Case {
        const char* name;
        std::function<void()> work, cleanup;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"both fine", fine, fine, std::nullopt},
        {"work aborts", aborts, fine, QStringLiteral("abort")},
        {"work aborts, cleanup fails", aborts, fails("limpeza"), QStringLiteral("limpeza")},
        {"work fails, cleanup aborts", fails("trabalho"), aborts, QStringLiteral("trabalho")},
        {"both fail", fails("trabalho"), fails("limpeza"), QStringLiteral("trabalho")},
        {"only cleanup fails", fine, fails("limpeza"), QStringLiteral("limpeza")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int cleanups = 0;
        EXPECT_EQ(outcome(c.work, c.cleanup, cleanups), c.expected);
        EXPECT_EQ(cleanups, 1);
    }
}
