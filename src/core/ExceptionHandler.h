#pragma once
#include <exception>
#include <functional>
#include <QString>

class QObject;

// The application-wide handler of exceptions that escape an event handler.
// Until one is installed, exceptions are written to the log.
namespace ExceptionHandler {

using Handler = std::function<void(QObject* sender, std::exception_ptr error)>;

void install(Handler handler);
bool installed();
void handle(QObject* sender, std::exception_ptr error);

// Runs a handler body: the silent abort ends it quietly, anything else goes to handle().
void guard(QObject* sender, const std::function<void()>& body);

// Text of an exception of any kind.
QString messageOf(std::exception_ptr error);

} // namespace ExceptionHandler
