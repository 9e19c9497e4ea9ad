/*
 * Routes exceptions that leave an event handler to one installed function, or to the log while
 * none is installed. guard() runs the body and swallows Abort; anything else travels as an
 * exception_ptr through handle(), and messageOf() turns it into text.
 */
#include "core/ExceptionHandler.h"

#include "core/Errors.h"

#include <QDebug>
#include <QString>

namespace ExceptionHandler {

namespace {
Handler& current()
{
    // Built on first use, so install() works even during static initialization.
    static Handler h;
    return h;
}
} // namespace

void install(Handler handler) { current() = std::move(handler); }
bool installed() { return static_cast<bool>(current()); }

// The pointer must not be null. Abort gives an empty text.
QString messageOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (const Abort&) {
        return {};
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

void handle(QObject* sender, std::exception_ptr error)
{
    if (current()) {
        current()(sender, error);
        return;
    }
    qWarning().noquote() << messageOf(error);
}

void guard(QObject* sender, const std::function<void()>& body)
{
    try {
        body();
    } catch (const Abort&) {
        // already reported to the user
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            handle(sender, error);
        } catch (const Abort&) {
        } catch (...) {
            // The handler itself failed; never let it reach the event loop.
            qWarning().noquote() << messageOf(std::current_exception());
        }
    }
}

} // namespace ExceptionHandler
