/*
 * Shows messages and questions to the user through a replaceable implementation. The helpers build
 * a request and pass it to message, which hands it to the installed implementation or, when there
 * is none, to Qt message boxes. The refusing variants throw Abort after the message, so the
 * caller's remaining work is skipped. The installed implementation is one shared pointer without
 * locking.
 */
#include "core/Dialogs.h"

#include "core/Errors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace Dialogs {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Dialogs", text); }

class MessageBoxes : public Implementation {
public:
    Button show(const Request& r) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(r.title.isEmpty() ? titleFor(r.icon) : r.title);
        box.setText(r.text);
        switch (r.icon) {
        case Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Icon::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        struct Def { Button b; const char* caption; QMessageBox::ButtonRole role; };
        // The captions are only marked for translation here and translated when a box is shown, so
        // the static table does not fix a language.
        static const Def defs[] = {{Yes, QT_TRANSLATE_NOOP("Dialogs", "&Sim"), QMessageBox::YesRole},
                                   {No, QT_TRANSLATE_NOOP("Dialogs", "&Não"), QMessageBox::NoRole},
                                   {Ok, QT_TRANSLATE_NOOP("Dialogs", "OK"), QMessageBox::AcceptRole},
                                   {Cancel, QT_TRANSLATE_NOOP("Dialogs", "Cancela"), QMessageBox::RejectRole}};
        QList<QPair<QAbstractButton*, Button>> made;
        for (const Def& d : defs)
            if (r.buttons & d.b) {
                QPushButton* b = box.addButton(tr(d.caption), d.role);
                made.append({b, d.b});
                if (d.b == r.defaultButton)
                    box.setDefaultButton(b);
            }
        // Decides what the Escape key answers: a single button answers itself, Yes and No give No,
        // and Yes, No and Cancel give Cancel.
        if (made.size() == 1)
            box.setEscapeButton(made.first().first);
        else
            for (const auto& [btn, which] : made)
                if (which == Cancel || (which == No && !(r.buttons & Cancel)))
                    box.setEscapeButton(btn);
        // A message shown during a database wait is answered with the normal pointer.
        const bool aguardando = QApplication::overrideCursor() != nullptr;
        // Puts the arrow on top of Qt's cursor stack; the restore after the box removes just that
        // entry, so the wait pointer comes back.
        if (aguardando)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
        box.exec();
        if (aguardando)
            QApplication::restoreOverrideCursor();
        for (const auto& [btn, which] : made)
            if (box.clickedButton() == btn)
                return which;
        // Reached when the box ended without one of its buttons being clicked; the least
        // committing answer offered is taken, Cancel before No.
        return (r.buttons & Cancel) ? Cancel : (r.buttons & No) ? No : Ok;
    }
};

MessageBoxes& messageBoxes()
{
    // Built on first use and kept until the process ends.
    static MessageBoxes boxes;
    return boxes;
}

Implementation* current = nullptr;

} // namespace

// Returns the previous implementation so that a caller can put it back later. Ownership stays with
// the caller, who must keep the object alive while it is installed; null brings the message boxes
// back.
Implementation* install(Implementation* impl)
{
    Implementation* previous = current;
    current = impl;
    return previous;
}

QString titleFor(Icon icon)
{
    switch (icon) {
    case Icon::Error: return tr("Erro");
    case Icon::Warning: return tr("Advertência");
    case Icon::Confirmation: return tr("Confirmação");
    case Icon::Information: break;
    }
    return tr("Informação");
}

Button message(const Request& request)
{
    return current ? current->show(request) : messageBoxes().show(request);
}

void error(const QString& text) { message({text, Icon::Error, Ok, Ok, {}}); }
void warning(const QString& text) { message({text, Icon::Warning, Ok, Ok, {}}); }
void information(const QString& text) { message({text, Icon::Information, Ok, Ok, {}}); }

void refuse(const Request& request)
{
    message(request);
    // The answer is ignored: once the message is closed, control leaves by the exception and never
    // returns to the caller normally.
    throw Abort{};
}

void refuse(Icon icon, const QString& text, const QString& title) { refuse({text, icon, Ok, Ok, title}); }

bool confirm(const QString& text, Button defaultButton)
{
    // Any answer other than Yes counts as a refusal, including a message box closed without a
    // choice.
    return message({text, Icon::Confirmation, Yes | No, defaultButton, {}}) == Yes;
}

Button yesNoCancel(const QString& text)
{
    // Yes is the default button. Callers must tell No from Cancel, which is also what closing the
    // message box gives.
    return message({text, Icon::Confirmation, Yes | No | Cancel, Yes, {}});
}

} // namespace Dialogs
