#include "framework/TCF_Login.h"

#include "core/Errors.h"
#include "db/Database.h"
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

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(glyph(Glyph::Key).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    // What is typed arrives in lower case.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString lower = text.toLower();
        if (lower != text) {
            const int at = Edit2->cursorPosition();
            Edit2->setText(lower);
            Edit2->setCursorPosition(at);
        }
    });
    grid->addWidget(Image1, 0, 0, 3, 1);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Edit1, 1, 2);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    clientLayout()->addLayout(grid);
    setTabOrder(Edit1, Edit2);
    Edit1->setFocus();
    setMinimumWidth(340);
    retranslate();
}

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
    PGconn* shared = Data_Base().handle();
    QStringList params{QStringLiteral("host=") + QString::fromUtf8(PQhost(shared)),
                       QStringLiteral("port=") + QString::fromUtf8(PQport(shared)),
                       QStringLiteral("dbname=") + QString::fromUtf8(PQdb(shared)),
                       QStringLiteral("user=") + Edit1->text().trimmed().toLower(),
                       QStringLiteral("password=") + Edit2->text(),
                       QStringLiteral("connect_timeout=15"),
                       QStringLiteral("application_name=Database_Login")};
    Database_Login->setParams(params);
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
