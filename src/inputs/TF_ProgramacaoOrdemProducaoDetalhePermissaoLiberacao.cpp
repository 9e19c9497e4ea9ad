/*
 * Checks a user name and password by opening a login connection and dropping it at once, leaving
 * the answer in Conectou. Showing the form resets that answer, and leaving a filled password field
 * triggers the same button as confirming by hand. A successful check closes the dialog as
 * accepted; a failed one shows a message and returns to the password for another try.
 */
#include "inputs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include "core/Dialogs.h"
#include "db/Database.h"
#include "framework/TSpeedButton.h"
#include "session/CommonRoutines.h"

#include <QFocusEvent>
#include <QLineEdit>

TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent)
    : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"));
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
    retranslate();
}

bool TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Leaving for another window or a menu is not leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The name is put in upper case whatever moved the focus. The password ignores
            // OtherFocusReason, the default of setFocus(), so focus moved by code does not start a
            // login; Tab or a mouse click does.
            if (watched == Edit1)
                guarded([this] { Edit1Exit(); });
            else if (watched == Edit2 && reason != Qt::OtherFocusReason)
                guarded([this] { Edit2Exit(); });
        }
    }
    return TCF_Login::eventFilter(watched, event);
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::FormShow()
{
    TCF_Login::FormShow();
    Edit1->setText(UsuarioBanco());
    Edit2->clear();
    Edit2->setFocus();
    // Clears the result of an earlier showing, so a previous success cannot count for this one.
    Conectou = false;
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Edit1Exit() { Edit1->setText(Edit1->text().toUpper()); }

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::Edit2Exit()
{
    // A blank password starts no check, so the user can go back to the name without an error
    // message.
    if (!Edit2->text().isEmpty())
        SpeedButton2->click();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton2Click()
{
    // Confirming need not take the focus from Edit1, so the name is put in upper case here too
    // before the login uses it.
    Edit1Exit();
    try {
        ConectaLogin();
        // Has to be read before DesconectaLogin ends the session it reports on.
        Conectou = Database_Login->connected();
    } catch (...) {
        // Any refusal means the same to the user.
        Conectou = false;
    }
    // The check is done; the login session is not kept.
    DesconectaLogin();
    if (Conectou) {
        done(QDialog::Accepted);
        return;
    }
    Dialogs::error(tr("Senha e usuário não combinam !"));
    Edit2->setFocus();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton1Click()
{
    TCF_Login::SpeedButton1Click();
    Conectou = false;
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TCF_Login::changeEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::retranslate() { setWindowTitle(tr("Permissão Usuário")); }
