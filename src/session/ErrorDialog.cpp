/*
 * Turns a caught exception into what the user sees. Translate takes the technical message and
 * either sends it to the accounting path, which shows its own screen, or asks the database for a
 * user text and shows it in this frameless dialog. The technical text is kept beside the displayed
 * one so that the context menu can copy both. How the dialog is shown and which accounting screen
 * opens are static functions that other code can replace.
 */
#include "session/ErrorDialog.h"

#include "db/Database.h"
#include "schema/SuiteRoutines.h"
#include "session/DataModuleLibrary.h"
#include "core/ExceptionHandler.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

TF_Erro* F_Erro = nullptr;
std::function<void()> TF_Erro::showAccountingInconsistencies;
// By default the dialog is modal, so Translate returns only after the user closes it. A
// replacement decides for itself whether to wait.
std::function<void(TF_Erro&)> TF_Erro::present = [](TF_Erro& dialog) { dialog.exec(); };

namespace {
QPixmap backgroundPicture(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    g.setColorAt(1, QColor(0xE4, 0xEB, 0xF5));
    p.fillRect(pm.rect(), g);
    p.setPen(QColor(0x1F, 0x3A, 0x6E));
    // With a one-pixel pen drawRect reaches one pixel beyond the rectangle's width and height, so
    // the rectangle is shrunk to keep the right and bottom edges inside the picture. The six-pixel
    // bar is painted afterwards and covers the top edge.
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    p.fillRect(QRect(0, 0, size.width(), 6), QColor(0x1F, 0x3A, 0x6E));
    return pm;
}
} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // Child widgets stack in the order of creation. This label fills the whole dialog, so it must
    // be created first or it would hide the icon, the text and the button.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(backgroundPicture(size()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 24, 48, 48);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(76, 24, 387, 132);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: navy; background: transparent; }"));
    // This replaces the text box's own context menu with PopupMenu1, which the connection below
    // opens at the clicked point.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(383, 166, 80, 28);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // The action is added to the dialog as well as to the menu, so its Return shortcut works while
    // the menu is closed.
    addAction(Fechar1);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PopupMenu1->exec(Memo1->mapToGlobal(pos)); });
    // The button and the menu actions were created without texts and get them here, so this call
    // must follow the creation of all of them.
    retranslate();
}

// A language change while the dialog exists renews the fixed captions. The message already in
// Memo1 keeps the language it was fetched in.
void TF_Erro::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::Translate(QObject* /*sender*/, std::exception_ptr E)
{
    const QString message = ExceptionHandler::messageOf(E);
    // The marker can stand anywhere in the message. On this path the error dialog is not shown,
    // and the stored technical text and the displayed text stay as they were.
    if (message.contains(QStringLiteral("CTB_ONLINE"))) {
        accountingPath();
        return;
    }
    sMensagemTecnica = message;
    // The text starts as the raw message, so a failed look-up still leaves something to show.
    QString texto = message;
    try {
        texto = Suite::mensagemErro(Data_Base(), message);
    } catch (const std::exception&) {
        // The session itself is lost: the user still reads what happened, untranslated.
    }
    Memo1->setPlainText(texto);
    present(*this);
}

// Records the inconsistencies, lets the accounting screen show them, and then resets the package
// and empties the table. The recording must come first so that the screen has rows to read. If no
// screen is set, the routine goes straight on to the clearing.
void TF_Erro::accountingPath()
{
    db::Database& db = Data_Base();
    db.exec(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    try {
        if (showAccountingInconsistencies)
            showAccountingInconsistencies();
    } catch (...) {
        // The same clearing runs when the screen fails, so its rows do not turn up again at the
        // next accounting error; the exception then goes on to the caller.
        db.exec(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
        db.exec(QStringLiteral("DELETE FROM vardo_fis.inconsistencia_contabilizacao"));
        throw;
    }
    db.exec(QStringLiteral("select pkg_inconsistencia_contabil.zera_inconsistencia()"));
    db.exec(QStringLiteral("DELETE FROM vardo_fis.inconsistencia_contabilizacao"));
}

// Both the button and the Fechar1 action end here, so each way of closing gives the same result
// code.
void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Copies what the user read and the original error under separate headings. When the database
    // could not supply a user text, both parts hold the same message.
    const QString text = QStringLiteral("****** Mensagem Exibida ******\n") + Memo1->toPlainText() + u'\n' + u'\n' +
                         QStringLiteral("****** Mensagem Técnica ******\n") + sMensagemTecnica + u'\n';
    QApplication::clipboard()->setText(text);
}
