/*
 * Shows a report in a preview dialog with page moves, zoom, printing and saving as PDF. Execute()
 * keeps a pointer to the report and sets up the preview's printer; the preview widget then asks
 * for its pages through paintRequested, which render() answers by printing the report to the
 * printer it is handed. Page moves go through goToPage(), which sets both the page and the scroll
 * bar, and showPosition() brings the status line and the page field up to date. The page field
 * also acts as the keyboard centre: an event filter on it turns keys into scrolling. Printing and
 * saving run the report again instead of reusing the preview's pages.
 */
#include "framework/TF_Preview.h"

#include "framework/Report.h"
#include "framework/TSpeedButton.h"
#include "framework/FormLayout.h"
#include "framework/Glyphs.h"
#include "widgets/NumericEdit.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFocusEvent>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// A static, assignable function, so a replacement applies to every preview. It returns true when
// the user accepts, and the dialog writes the choices into the printer passed in.
std::function<bool(QPrinter&, QWidget*)> TF_Preview::askPrinter = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
};

// An empty string means the user cancelled.
std::function<QString(QWidget*)> TF_Preview::askSaveFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, tr("Salvar o relatório"), QString(), tr("Arquivo PDF (*.pdf)"));
};

TF_Preview::TF_Preview(QWidget* parent) : FormBase<QDialog>(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    resize(979, 692);
    // Must exist before ppViewer1, which is built on it and does not take ownership; the
    // destructor deletes it.
    printer_ = new QPrinter(QPrinter::HighResolution);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    const layout::Controls on(this);
    on.button(B_Sair, "B_Sair", Glyph::Exit);
    on.button(B_Imprime, "B_Imprime", Glyph::Print);
    on.button(B_Salva, "B_Salva", Glyph::Save);
    // Page moves: flat arrows that leave the focus where it is.
    const std::pair<QToolButton**, std::pair<const char*, QStyle::StandardPixmap>> pages[] = {
        {&SpeedButton3, {"SpeedButton3", QStyle::SP_MediaSkipBackward}},
        {&SpeedButton4, {"SpeedButton4", QStyle::SP_MediaSeekBackward}},
        {&SpeedButton5, {"SpeedButton5", QStyle::SP_MediaSeekForward}},
        {&SpeedButton6, {"SpeedButton6", QStyle::SP_MediaSkipForward}}};
    for (const auto& [member, page] : pages) {
        on.make(*member, page.first)->setIcon(style()->standardIcon(page.second));
        (*member)->setAutoRaise(true);
        (*member)->setFocusPolicy(Qt::NoFocus);
    }
    on.label(Label2, "Label2");
    on.make(NumEdit1, "NumEdit1", layout::fixed(60));
    NumEdit1->setDecimals(0);
    NumEdit1->setThousandSeparator(false);
    NumEdit1->setAlignment(Qt::AlignCenter);
    QFont bold = NumEdit1->font();
    bold.setBold(true);
    NumEdit1->setFont(bold);
    NumEdit1->setValue(1);
    // Lets eventFilter() see the field's focus changes and keys before the field does.
    NumEdit1->installEventFilter(this);
    on.label(Label3, "Label3");
    on.make(AdrockComboBox1, "AdrockComboBox1");
    QHBoxLayout* bar = layout::row({B_Imprime, B_Salva, SpeedButton3, SpeedButton4, Label2, NumEdit1, SpeedButton5,
                                    SpeedButton6, Label3, AdrockComboBox1, layout::stretch(), B_Sair});
    bar->setContentsMargins(4, 4, 4, 4);
    column->addLayout(bar);

    ppViewer1 = new QPrintPreviewWidget(printer_, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setViewMode(QPrintPreviewWidget::SinglePageView);
    ppViewer1->setZoomMode(QPrintPreviewWidget::FitToWidth);
    column->addWidget(ppViewer1, 1);
    auto* status = new QFrame(this);
    layout::Controls(status).label(L_Status, "L_Status");
    QFont statusFont = L_Status->font();
    statusFont.setBold(true);
    L_Status->setFont(statusFont);
    QHBoxLayout* statusRow = layout::row({L_Status});
    statusRow->setContentsMargins(6, 2, 6, 2);
    status->setLayout(statusRow);
    column->addWidget(status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    layout::menuItem(PopupMenu1, Imprime1, "Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), this);
    layout::menuItem(PopupMenu1, IrParaPagina1, "IrParaPagina1", QKeySequence(Qt::CTRL | Qt::Key_G), this);
    layout::menuItem(PopupMenu1, Zoom1, "Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z), this);
    layout::menuItem(PopupMenu1, Sair1, "Sair1", QKeySequence(Qt::Key_Escape), this);
    connect(Imprime1, &QAction::triggered, this, [this] { guarded([this] { B_Imprime->click(); }); });
    connect(IrParaPagina1, &QAction::triggered, this, [this] { guarded([this] { NumEdit1->setFocus(); }); });
    connect(Zoom1, &QAction::triggered, this, [this] { guarded([this] { AdrockComboBox1->setFocus(); }); });
    connect(Sair1, &QAction::triggered, this, [this] { guarded([this] { B_Sair->click(); }); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) { render(p); });
    connect(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this] { showPosition(); });
    layout::onClick(this, B_Sair, &TF_Preview::B_SairClick);
    layout::onClick(this, B_Imprime, &TF_Preview::B_ImprimeClick);
    layout::onClick(this, B_Salva, &TF_Preview::B_SalvaClick);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { goToPage(1); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { goToPage(pageCount()); });
    // activated fires only for a choice made by the user, so setting the index in code does not
    // change the zoom.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { guarded([this] { AdrockComboBox1Change(); }); });
    // Scrolling can bring another page into view without any page button, so the position is shown
    // again on each move.
    if (QScrollBar* v = vertical())
        connect(v, &QScrollBar::valueChanged, this, [this] { showPosition(); });
    retranslate();
}

TF_Preview::~TF_Preview() { delete printer_; }

// The report is stored before exec() because render() does nothing without one, and the printer is
// set up first so the preview is laid out for the report's page. Only a pointer is kept, so the
// report must stay alive while the dialog is in use.
void TF_Preview::Execute(report::Report& Report)
{
    report_ = &Report;
    Report.setUpPrinter(*printer_);
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
}

void TF_Preview::FormShow()
{
    // Lets NumEdit1Enter() refresh the preview once for this showing, which may be for another
    // report.
    Executed = false;
    const QSignalBlocker quiet(AdrockComboBox1);
    AdrockComboBox1->setCurrentIndex(0);
}

// Called whenever the preview widget needs its pages again, so one showing can run the report
// several times. A request that comes before Execute() draws nothing.
void TF_Preview::render(QPrinter* printer)
{
    if (!report_)
        return;
    ++renders_;
    guarded([this, printer] { report_->print(*printer); });
}

int TF_Preview::currentPage() const { return ppViewer1->currentPage(); }
int TF_Preview::pageCount() const { return ppViewer1->pageCount(); }

// Out-of-range pages are clamped, so the arrow buttons can ask for the page before the first or
// after the last without a check. With pages 1000 units high and a window of 400, page 3 starts at
// 2000; with fromBottom the value is 2600, which shows the last 400 units of that page.
void TF_Preview::goToPage(int page, bool fromBottom)
{
    // std::clamp needs a lower bound no greater than the upper one, which 1 and 0 would break.
    if (pageCount() == 0)
        return;
    page = std::clamp(page, 1, pageCount());
    ppViewer1->setCurrentPage(page);
    if (QScrollBar* v = vertical())
        v->setValue(int((page - 1) * pageSpan() + (fromBottom ? pageSpan() - v->pageStep() : 0)));
    showPosition();
}

// QPrintPreviewWidget does not offer its scroll bars, so they are taken from the graphics view
// inside it. The result is null when no such view is found, and callers check for that.
QScrollBar* TF_Preview::vertical() const
{
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    return view ? view->verticalScrollBar() : nullptr;
}

QScrollBar* TF_Preview::horizontal() const
{
    auto* view = ppViewer1->findChild<QGraphicsView*>();
    return view ? view->horizontalScrollBar() : nullptr;
}

// Height of one page in scroll bar units. The range plus one window is the whole height: a maximum
// of 4600, a minimum of 0 and a window of 400 make 5000, or 1000 for each of 5 pages. This takes
// the pages as equally high.
double TF_Preview::pageSpan() const
{
    QScrollBar* v = vertical();
    if (!v || pageCount() == 0)
        return 0;
    return double(v->maximum() - v->minimum() + v->pageStep()) / pageCount();
}

void TF_Preview::showPosition()
{
    L_Status->setText(tr("Página %1 de %2").arg(currentPage()).arg(pageCount()));
    // While the user is in the field its text is left alone, or scrolling would overwrite a number
    // being typed.
    if (!NumEdit1->hasFocus())
        NumEdit1->setValue(currentPage());
}

// Uses a printer of its own, so choices made in the print dialog do not alter the preview. The
// report sets it up before the dialog opens, so the dialog starts from the report's settings.
void TF_Preview::B_ImprimeClick()
{
    if (!report_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    report_->setUpPrinter(printer);
    if (askPrinter(printer, this))
        report_->print(printer);
}

void TF_Preview::B_SalvaClick()
{
    if (!report_)
        return;
    QString file = askSaveFile(this);
    if (file.isEmpty())
        return;
    // "lista" becomes "lista.pdf", while "lista.PDF" is kept as typed.
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QLatin1String(".pdf");
    report_->printToPdf(file);
}

void TF_Preview::B_SairClick() { close(); }

// The index follows the order in which retranslate() fills the box, so the two must change
// together. Entries 3 to 8 read the table: 3 gives 10 percent, a factor of 0.1, and 8 gives 1.5.
// Entries 2 and 7 both set 1.0.
void TF_Preview::AdrockComboBox1Change()
{
    const int i = AdrockComboBox1->currentIndex();
    static const double percent[] = {10, 25, 50, 75, 100, 150};
    if (i == 0)
        ppViewer1->fitToWidth();
    else if (i == 1)
        ppViewer1->fitInView();
    else if (i == 2)
        ppViewer1->setZoomFactor(1.0);
    else if (i >= 3 && i < 9)
        ppViewer1->setZoomFactor(percent[i - 3] / 100.0);
    // The scrolling keys work through the filter on this field, so the focus returns to it after a
    // zoom.
    NumEdit1->setFocus();
}

// Rebuilds the preview the first time the field gets the focus after a showing. Without the flag,
// each return to the field, as after a zoom or Enter, would run the whole report again.
void TF_Preview::NumEdit1Enter()
{
    if (Executed)
        return;
    ppViewer1->updatePreview();
    Executed = true;
}

void TF_Preview::NumEdit1Exit()
{
    // The field's own reading of the typed text comes after this, so read the text.
    bool ok = false;
    // A text that is not a whole number, such as an empty one, falls back to the field's last
    // value.
    const int page = NumEdit1->text().trimmed().toInt(&ok);
    goToPage(ok ? page : int(NumEdit1->value()));
}

// Focus events are acted on and then passed along, so the field still handles them itself. For a
// key the result of pageKey() decides: true keeps it from the field, false lets digits and editing
// keys through.
bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn)
            guarded([this] { NumEdit1Enter(); });
        else if (event->type() == QEvent::FocusOut)
            guarded([this] { NumEdit1Exit(); });
        else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            bool handled = false;
            guarded([&] { handled = pageKey(key->key(), key->modifiers()); });
            return handled;
        }
    }
    return FormBase<QDialog>::eventFilter(watched, event);
}

bool TF_Preview::pageKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar* v = vertical();
    QScrollBar* h = horizontal();
    if (!v || !h)
        return false;
    const int page = currentPage();
    // Scroll values at which the page's start and end meet the window. With a page height of 1000
    // and a window of 400, page 2 has top 1000 and bottom 1600. A page shorter than the window has
    // its bottom value below its top, so Page Down at its top goes straight to the next page.
    const double top = (page - 1) * pageSpan();
    const double bottom = page * pageSpan() - v->pageStep();
    const bool ctrlOnly = modifiers == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1->clearFocus(); // the typed number is read when the field lets go
        NumEdit1->setFocus();
        return true;
    case Qt::Key_PageUp:
        // Moves ten steps but stops at the page's top; only a further press goes to the previous
        // page, entering at its bottom so that reading continues upwards. With a step of 20 and
        // page 2 starting at 1000, presses from 1300 give 1100, then 1000, then page 1 at 600.
        if (v->value() > top + 0.5)
            v->setValue(std::max(int(top), v->value() - 10 * v->singleStep()));
        else if (page > 1)
            goToPage(page - 1, true);
        return true;
    case Qt::Key_PageDown:
        if (v->value() < bottom - 0.5)
            v->setValue(std::min(int(bottom), v->value() + 10 * v->singleStep()));
        else if (page < pageCount())
            goToPage(page + 1);
        return true;
    case Qt::Key_End:
        // With Ctrl alone the key goes to the start of the last page; otherwise it goes to the end
        // of the current one.
        ctrlOnly ? goToPage(pageCount()) : v->setValue(int(bottom));
        return true;
    case Qt::Key_Home:
        ctrlOnly ? goToPage(1) : v->setValue(int(top));
        return true;
    // The arrow keys scroll the view and are used up here, so they do not move the caret in the
    // page field.
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        return true;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        return true;
    default:
        return false;
    }
}

void TF_Preview::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    FormBase<QDialog>::changeEvent(event);
}

void TF_Preview::retranslate()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setCaption(tr("&Sair"), tr("Fechar a janela"));
    B_Imprime->setCaption(tr("&Imprime"), tr("Imprimir o relatório"));
    B_Salva->setCaption(tr("Sal&va"), tr("Salvar o relatório em PDF"));
    SpeedButton3->setToolTip(tr("Primeira página"));
    SpeedButton4->setToolTip(tr("Página anterior"));
    SpeedButton5->setToolTip(tr("Próxima página"));
    SpeedButton6->setToolTip(tr("Última página"));
    Label2->setText(tr("Paginação"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    Label3->setText(tr("Zoom"));
    AdrockComboBox1->setToolTip(tr("Zoom"));
    // Refilling the box loses its selection, so the index is kept and set again. In the
    // constructor's call the box is still empty and reports -1, which becomes 0, the page-width
    // entry that matches the initial zoom mode.
    const int zoom = std::max(0, AdrockComboBox1->currentIndex());
    const QSignalBlocker quiet(AdrockComboBox1);
    AdrockComboBox1->clear();
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    AdrockComboBox1->setCurrentIndex(zoom);
    Imprime1->setText(tr("Imprime"));
    IrParaPagina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}
