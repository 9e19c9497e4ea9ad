#include "FormTestSupport.h"

#include "session/ErrorDialog.h"
#include "core/ExceptionHandler.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

void whenModal(std::function<void(QWidget*)> fn, QWidget* outer)
{
    auto* timer = new QTimer;
    QPointer<QWidget> skip(outer);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, skip, outer] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || (outer && w == skip.data()))
            return;
        timer->stop();
        timer->deleteLater();
        QApplication::processEvents();
        fn(w);
    });
    timer->start();
}

void savePicture(QWidget* window, const QString& name)
{
    QDir().mkpath(QStringLiteral(PCP_TEST_PICTURES));
    window->grab().save(QStringLiteral(PCP_TEST_PICTURES "/") + name + QStringLiteral(".png"));
}

void settle()
{
    // Handling an event may queue others (a show queues its layout, a layout its
    // paint): a second pass delivers those.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void typeInto(QLineEdit* edit, const QString& text, bool leave)
{
    edit->setFocus(Qt::TabFocusReason);
    settle();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
    settle();
}

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 10000);
}

void FormTest::SetUp()
{
    ModuleTest::SetUp();
    dialogs = new ScriptedDialogs;
    ExceptionHandler::install([](QObject* sender, std::exception_ptr e) { F_Erro->Translate(sender, e); });
    TF_Erro::present = [this](TF_Erro& dialog) { errorsShown << dialog.Memo1->toPlainText(); };
}

void FormTest::TearDown()
{
    TF_Erro::present = [](TF_Erro& dialog) { dialog.exec(); };
    delete dialogs;
    dialogs = nullptr;
    ModuleTest::TearDown();
}
