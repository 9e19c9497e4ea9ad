#pragma once
#include "framework/TFilter5.h"

class QLabel;
class QLineEdit;
namespace db { class Database; }

// Asks a user's name and password (typed in lower case) and checks them with a
// connection of its own to the same database as the shared session.
class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);
    ~TCF_Login() override;

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1; // user
    QLineEdit* Edit2; // password
    db::Database* Database_Login;

    // Connects Database_Login as the typed user with the typed password (to the
    // host, port and database of the shared session); throws when a field is
    // empty or the server refuses. The password is not kept after the attempt.
    void ConectaLogin();
    void DesconectaLogin();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};
