#pragma once
#include <QString>

class QWidget;

// Every message box and confirmation of the module goes through here, so that
// captions are the system's own and tests can answer in place of a user.
namespace Dialogs {

enum class Icon { Error, Warning, Information, Confirmation };
enum Button { NoButton = 0, Yes = 1, No = 2, Ok = 4, Cancel = 8 };

struct Request {
    QString text;
    Icon icon = Icon::Information;
    int buttons = Ok;          // or-ed Button values
    Button defaultButton = NoButton;
    QString title;             // empty: the title that goes with the icon
};

class Implementation {
public:
    virtual ~Implementation() = default;
    virtual Button show(const Request& request) = 0;
};

// Installs an implementation (nullptr restores the message boxes); returns the previous one.
Implementation* install(Implementation* impl);

Button message(const Request& request);
void error(const QString& text);
void warning(const QString& text);
void information(const QString& text);
bool confirm(const QString& text, Button defaultButton = Yes); // Yes / No
Button yesNoCancel(const QString& text);

QString titleFor(Icon icon);

// Shows the refusal (title empty: the icon's own) and ends the handler silently.
[[noreturn]] void refuse(const Request& request);
[[noreturn]] void refuse(Icon icon, const QString& text, const QString& title = {});

} // namespace Dialogs
