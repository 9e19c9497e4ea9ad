/*
 * Sends real key presses to the base forms and checks where the focus goes, which handlers run and
 * in what order. Single forms and dialogs treat Enter in a memo differently, and Esc must go
 * through the overridable exit handler. The last test logs in with a temporary database role on a
 * connection apart from the application's own. Focus checks need an active window, so forms are
 * activated before keys are sent.
 */
#include "FormTestSupport.h"

#include "TestCluster.h"
#include "core/Errors.h"
#include "db/DataSet.h"
#include "framework/TSpeedButton.h"
#include "db/Database.h"
#include "framework/TCF_Login.h"
#include "framework/TFilter5.h"
#include "framework/TF_Single_Form5.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBEdit.h"
#include "widgets/DBGrid.h"
#include "widgets/DBMemo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A single form with an edit, a memo, a grid and a last edit, in that tab order.
struct SingleForm : TF_Single_Form5 {
    int sairClicks = 0;
    // When true, the exit click is counted but the form stays open, as in a subclass that refuses
    // to close.
    bool overrideSair = false;
    // Member initialisers run in declaration order, and Qt takes the tab order from the order in
    // which children are created. Moving these declarations changes where Enter goes.
    QLineEdit* first = new QLineEdit(this);
    QPlainTextEdit* memo = new QPlainTextEdit(this);
    widgets::DBGrid* grid = new widgets::DBGrid(this);
    QLineEdit* last = new QLineEdit(this);
    db::DataSet rows{&Data_Base()};

    SingleForm()
    {
        rows.setSql(QStringLiteral("select codigo_familia, descricao, peso_medio from vardo_pcp.familia order by 1"));
        rows.open();
        grid->setDataSet(&rows);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(memo), static_cast<QWidget*>(grid),
                           static_cast<QWidget*>(last)})
            clientLayout()->addWidget(w);
    }
    void B_SairClick() override
    {
        // Counts before deciding, so a click that leaves the form open is recorded too.
        ++sairClicks;
        if (!overrideSair)
            TF_Single_Form5::B_SairClick();
    }
};

void showActive(QWidget* w)
{
    // Qt delivers focus to a widget only in the active window, so this waits until the window
    // system confirms the activation.
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

} // namespace

using BaseForms = FormTest;

TEST_F(BaseForms, SingleFormEnterMovesOnButKeepsLineBreaksInMemoAndWalksGridColumns)
{
    SingleForm form;
    showActive(&form);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.memo);

    QTest::keyClicks(form.memo, QStringLiteral("a"));
    QTest::keyClick(form.memo, Qt::Key_Return);
    QTest::keyClicks(form.memo, QStringLiteral("b"));
    EXPECT_EQ(QApplication::focusWidget(), form.memo);
    // The typed letters show that Return really inserted a line break, which the focus check alone
    // would not prove.
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("a\nb"));

    form.grid->view()->setFocus();
    // Starts on the middle of three columns: the first Return goes to column 2, the last, and the
    // second wraps to column 0. The focus must stay in the grid and not pass to the `last` edit.
    form.grid->setFocusedColumn(form.grid->column(1));
    QTest::keyClick(form.grid->view(), Qt::Key_Return);
    EXPECT_EQ(form.grid->focusedColumn(), form.grid->column(2));
    QTest::keyClick(form.grid->view(), Qt::Key_Return); // from the last column back to the first
    EXPECT_EQ(form.grid->focusedColumn(), form.grid->column(0));
    EXPECT_TRUE(form.grid->view()->hasFocus());
}

TEST_F(BaseForms, EscClicksSairSoASubclassHandlerGovernsIt)
{
    SingleForm form;
    // Esc must reach the subclass's B_SairClick. If the form closed itself directly, the count
    // would stay 0 and the window would disappear.
    form.overrideSair = true;
    showActive(&form);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Escape);
    EXPECT_EQ(form.sairClicks, 1);
    EXPECT_TRUE(form.isVisible()); // the subclass chose not to close

    form.overrideSair = false;
    QTest::keyClick(form.first, Qt::Key_Escape);
    EXPECT_EQ(form.sairClicks, 2);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(BaseForms, DialogEnterLeavesMemoAndOkRunsExitHandlerBeforeClosing)
{
    db::DataSet rows(&Data_Base());
    rows.setSql(QStringLiteral("select codigo_familia, descricao from vardo_pcp.familia where id_familia = 1"));
    rows.open();
    TFilter5 dialog;
    auto* memo = new widgets::DBMemo(&dialog);
    auto* edit = new widgets::DBEdit(&dialog);
    edit->bind(&rows, QStringLiteral("descricao"));
    dialog.clientLayout()->addWidget(memo);
    dialog.clientLayout()->addWidget(edit);

    QStringList order;
    bool refuse = true;
    // The handler reads the dataset and not the control, so "exit:NOVA" proves that the typed text
    // was written to the field before OnExit ran.
    edit->OnExit = [&](QObject*) {
        order << QStringLiteral("exit:") + rows.asString(QStringLiteral("descricao"));
        if (refuse) {
            Dialogs::warning(QStringLiteral("Descrição inválida"));
            // Abort stops the closing without a message of its own: the warning above is the
            // single text recorded at the end.
            throw Abort{};
        }
    };
    QObject::connect(&dialog, &QDialog::finished, [&](int r) { order << QStringLiteral("closed:%1").arg(r); });

    int result = -1;
    // Registered before exec(), which blocks until the dialog is finished.
    whenModal([&](QWidget*) {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), edit) << "Enter leaves a memo in a dialog";
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("NOVA"));
        // click() does not move the focus out of the edit by itself, so OK has to run the exit
        // handler before it closes the dialog.
        dialog.SpeedButton2->click(); // refused by the exit handler: stays open
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), edit);
        refuse = false;
        dialog.SpeedButton2->click();
    });
    result = dialog.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    // Each OK click runs the handler once, first refused and then accepted. Closing comes last,
    // with QDialog::Accepted, which is 1.
    EXPECT_EQ(order, (QStringList{"exit:NOVA", "exit:NOVA", "closed:1"}));
    EXPECT_EQ(dialogs->texts(), QStringList{"Descrição inválida"});
}

TEST_F(BaseForms, LoginTypesPasswordInLowerCaseAndChecksItWithItsOwnConnection)
{
    // Roles belong to the whole PostgreSQL cluster and not to one database, so the database name
    // is built in to keep the role apart from others.
    const QString role = QStringLiteral("login_") + dbName;
    TestCluster::superuserExec(dbName, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'segredo-de-teste' IN ROLE vardo_user").arg(role));
    // The destructor drops the role even when an ASSERT leaves the test early. It is declared
    // before `login`, so it runs after the login form and its connection are gone.
    struct Drop {
        QString db, role;
        ~Drop() { TestCluster::superuserExec(db, QStringLiteral("DROP ROLE IF EXISTS %1").arg(role)); }
    } drop{dbName, role};

    TCF_Login login;
    login.show();
    QApplication::setActiveWindow(&login);
    login.Edit1->setFocus();
    // Typed in upper case, yet session_user must later equal the role name as it was created.
    QTest::keyClicks(login.Edit1, role.toUpper());
    login.Edit2->setFocus();
    QTest::keyClicks(login.Edit2, QStringLiteral("SEGREDO-de-TESTE"));
    EXPECT_EQ(login.Edit2->text(), QStringLiteral("segredo-de-teste"));
    EXPECT_EQ(login.Edit2->echoMode(), QLineEdit::Password);

    login.ConectaLogin();
    ASSERT_TRUE(login.Database_Login->connected());
    EXPECT_EQ(login.Database_Login->exec(QStringLiteral("select session_user")).value(0, 0).toString(), role);
    // Different handles prove that checking a password does not reuse or replace the application's
    // connection.
    EXPECT_NE(login.Database_Login->handleIfConnected(), Data_Base().handleIfConnected());
    EXPECT_TRUE(login.Database_Login->params().isEmpty()) << "the password is not kept";
    login.DesconectaLogin();

    login.Edit2->setText(QStringLiteral("errada"));
    EXPECT_ANY_THROW(login.ConectaLogin());
    // A failed login must not leave the earlier successful connection open.
    EXPECT_FALSE(login.Database_Login->connected());
    // An empty password is refused too: no stored password file stands in for it.
    login.Edit1->setText(QStringLiteral("planejador"));
    login.Edit2->clear();
    EXPECT_ANY_THROW(login.ConectaLogin());
    login.close();
}
