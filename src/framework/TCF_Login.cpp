/*
 * Collects a user name and password and tries them on a second connection, Database_Login, leaving
 * the shared session as it is. The constructor builds the fields and the unconnected database
 * object. ConectaLogin then makes the attempt and reports failure by throwing; after a success the
 * connection stays open until DesconectaLogin, the next attempt or the destructor ends it.
 */
#include "framework/TCF_Login.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "session/DataModuleLibrary.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <libpq-fe.h>

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("CF_Login"));
    Database_Login = new db::Database(this);
    Database_Login->setObjectName(QStringLiteral("Database_Login"));
    Database_Login->databaseName = QStringLiteral("Database_Login");

    const layout::Controls on(this);
    on.label(Image1, "Image1")->setPixmap(glyph(Glyph::Key).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    on.label(Label1, "Label1");
    on.label(Label2, "Label2");
    on.label(Label3, "Label3");
    on.make(Edit1, "Edit1");
    on.make(Edit2, "Edit2")->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    // What is typed arrives in lower case.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited comes from user edits only, so setText does not call this handler again.
        // setText moves the cursor to the end: with an A typed inside "bc", "bAc" becomes "bac"
        // and the cursor has to go back from 3 to 2.
        const QString lower = text.toLower();
        if (lower != text) {
            const int at = Edit2->cursorPosition();
            Edit2->setText(lower);
            Edit2->setCursorPosition(at);
        }
    });
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->addWidget(Image1, 0, 0, 3, 1); // the key beside all three rows
    layout::gridRow(grid, 0, {layout::skip(), layout::spanning(Label1, 2)});
    layout::gridRow(grid, 1, {layout::skip(), Label2, Edit1});
    layout::gridRow(grid, 2, {layout::skip(), Label3, Edit2});
    clientLayout()->addLayout(grid);
    setTabOrder(Edit1, Edit2);
    Edit1->setFocus();
    setMinimumWidth(340);
    retranslate();
}

// Database_Login is a child object that the base destructor deletes later, so it can still be used
// here.
TCF_Login::~TCF_Login() { DesconectaLogin(); }

void TCF_Login::ConectaLogin()
{
    DesconectaLogin();
    // Without a typed name or password libpq would fall back to the account's
    // defaults (its user, a stored password): only what was typed counts.
    if (Edit1->text().trimmed().isEmpty())
        throw AppError(tr("Informe o usuário."));
    if (Edit2->text().isEmpty())
        throw AppError(tr("Informe a senha."));
    // Host, port and database come from the live shared connection. Only the user name is trimmed
    // and lower-cased here; the password goes as it stands in the field.
    PGconn* shared = Data_Base().handle();
    QStringList params{QStringLiteral("host=") + QString::fromUtf8(PQhost(shared)),
                       QStringLiteral("port=") + QString::fromUtf8(PQport(shared)),
                       QStringLiteral("dbname=") + QString::fromUtf8(PQdb(shared)),
                       QStringLiteral("user=") + Edit1->text().trimmed().toLower(),
                       QStringLiteral("password=") + Edit2->text(),
                       QStringLiteral("connect_timeout=15"),
                       QStringLiteral("application_name=Database_Login")};
    Database_Login->setParams(params);
    // Clears the parameters when the function is left, whether connect returns or throws, and so
    // has to be declared before that call.
    struct Forget {
        db::Database* d;
        ~Forget() { d->setParams({}); }
    } forget{Database_Login};
    Database_Login->connect();
}

void TCF_Login::DesconectaLogin()
{
    if (Database_Login->connected())
        Database_Login->disconnect();
}

void TCF_Login::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    TFilter5::changeEvent(event);
}

void TCF_Login::retranslate()
{
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}
