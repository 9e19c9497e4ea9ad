/*
 * Drives real windows from test code: it waits for modal loops, types as a user would, measures
 * whether captions fit and pumps the event queue. The typing and tab-walking helpers finish with
 * settle(), so their callers find queued handlers and layouts already run; waitFor() is for states
 * that need real time to arrive. The fixture swaps two process-wide hooks, the exception handler
 * and TF_Erro::present, so that a failure in a guarded handler becomes text in errorsShown instead
 * of a dialog that would block the test.
 */
#include "FormTestSupport.h"

#include "session/ErrorDialog.h"
#include "core/ExceptionHandler.h"
#include "widgets/DBGrid.h"
#include "widgets/GridModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

void whenModal(std::function<void(QWidget*)> fn, QWidget* outer)
{
    // The modal loop starts only after this function has returned, inside a call the test makes
    // later, so a timer polls for its window. The timer has no parent and deletes itself once it
    // has found one; the caller must therefore go on to open a modal window.
    auto* timer = new QTimer;
    QPointer<QWidget> skip(outer);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fn, skip, outer] {
        QWidget* w = QApplication::activeModalWidget();
        // If `outer` has been destroyed meanwhile, skip is null and equals no window, so the next
        // modal window qualifies.
        if (!w || !w->isVisible() || (outer && w == skip.data()))
            return;
        // Stopped before fn runs: fn may spin the event loop itself, and a live timer would then
        // call it again. The events processed in between let the window finish showing and take
        // the focus.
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

namespace {
void collectCut(QWidget* window, QStringList& cut)
{
    // Equal entries are kept once, because cutCaptions() measures the current tab page both with
    // the whole window and in its own turn.
    const auto add = [&cut](const QWidget* w, const QString& text, int width, int needed) {
        const QString entry = QStringLiteral("%1: \"%2\" (%3 of %4 px)").arg(w->objectName(), text).arg(width).arg(needed);
        if (!cut.contains(entry))
            cut << entry;
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
            // Push and tool buttons ask the style for a least width of their own: what counts
            // is the caption (and glyph) with a little room on each side.
            int needed = b->sizeHint().width();
            if (qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) {
                // The ampersand marks the shortcut key and is not drawn, so it takes no width. A
                // caption of 40 px beside a 16 px icon needs 40 + 4 + 16 + 4 = 64 px.
                needed = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&')) + 4;
                const auto* tool = qobject_cast<QToolButton*>(b);
                const bool beside = !tool || tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
                if (!b->icon().isNull() && beside)
                    needed += b->iconSize().width() + 4;
            }
            if (b->width() < needed)
                add(b, b->text(), b->width(), needed);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty() && !l->wordWrap()) {
            if (l->width() < l->sizeHint().width())
                add(l, l->text(), l->width(), l->sizeHint().width());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            // A tab narrower than its text alone is elided.
            for (int i = 0; i < t->count(); ++i) {
                const int needed = t->fontMetrics().horizontalAdvance(QString(t->tabText(i)).remove(u'&'));
                if (t->isTabVisible(i) && t->tabRect(i).width() < needed)
                    add(t, t->tabText(i), t->tabRect(i).width(), needed);
            }
        }
    }
}
} // namespace

QStringList cutCaptions(QWidget* window)
{
    QStringList cut;
    collectCut(window, cut);
    // Pages behind the current one are hidden and collectCut() skips hidden widgets, so each page
    // is brought to the front, laid out and measured; the page found at the start is restored
    // afterwards.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            settle();
            collectCut(tabs->widget(i), cut);
        }
        tabs->setCurrentIndex(current);
        settle();
    }
    return cut;
}

void settle()
{
    // Handling an event may queue others (a show queues its layout, a layout its
    // paint): a second pass delivers those.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // processEvents() can leave deleteLater() requests pending, so they are delivered explicitly,
    // between the two passes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void typeInto(QLineEdit* edit, const QString& text, bool leave)
{
    edit->setFocus(Qt::TabFocusReason);
    settle();
    // Typing replaces the selection. An empty text sends no key at all, so the old content then
    // stays.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    if (leave)
        QTest::keyClick(edit, Qt::Key_Tab);
    settle();
}

void typeIntoCell(widgets::DBGrid* grid, int record, const QString& field, const QString& text)
{
    QTableView* view = grid->view();
    const QModelIndex cell = grid->gridModel()->index(grid->gridModel()->rowOfRecord(record, true),
                                                      grid->indexOf(grid->columnByField(field)));
    view->setFocus();
    view->setCurrentIndex(cell);
    view->edit(cell);
    // The editor widget exists only while the cell is being edited, so a read-only cell gives null
    // here. The assertion leaves this helper only; the calling test carries on, already marked as
    // failed.
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(cell));
    ASSERT_TRUE(editor) << field.toStdString() << " is not editable";
    editor->setFocus();
    editor->selectAll();
    // Unlike typeInto(), this clears the cell first, so an empty text empties it.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    settle();
}

bool waitFor(const std::function<bool()>& condition)
{
    // The 10 seconds are spent in full only when the condition never holds.
    return QTest::qWaitFor(condition, 10000);
}

void FormTest::SetUp()
{
    ModuleTest::SetUp();
    dialogs = new ScriptedDialogs;
    // F_Erro is read when an exception arrives, not when the handler is installed.
    ExceptionHandler::install([](QObject* sender, std::exception_ptr e) { F_Erro->Translate(sender, e); });
    TF_Erro::present = [this](TF_Erro& dialog) { errorsShown << dialog.Memo1->toPlainText(); };
}

void FormTest::TearDown()
{
    // The hook outlives the test and its lambda captures this fixture, so it has to be replaced
    // before the fixture is destroyed.
    TF_Erro::present = [](TF_Erro& dialog) { dialog.exec(); };
    delete dialogs;
    dialogs = nullptr;
    ModuleTest::TearDown();
}
