/*
 * Drives the preview dialog as a user would, by focus, keys and buttons, over a report that needs
 * three pages. Execute shows the dialog modally, so each test first leaves a handler with
 * whenModal, which works the dialog and ends by clicking B_Sair; Execute then returns and the
 * results are compared. The printer and file dialogs are replaced through the static hooks
 * askPrinter and askSaveFile, which are put back afterwards because they outlive the test.
 */
#include "FormTestSupport.h"
#include "PdfText.h"

#include "db/DataSet.h"
#include "framework/TF_Preview.h"
#include "framework/TF_Relatorio_Default5.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "widgets/NumericEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using Preview = FormTest;

namespace {
// A report of three pages: 150 numbered lines.
struct ThreePages : TF_Relatorio_Default5 {
    db::DataSet data{&Data_Base()};
    ThreePages()
    {
        data.setSql(QStringLiteral("select g as numero from generate_series(1, 150) g"));
        data.open();
        dataSet = &data;
        // 150 lines of 17 pixels make 2550, more than two A4 pages of about 1123 pixels can hold,
        // but not more than three.
        report::Band* detail = addBand(QStringLiteral("Detalhe"), report::Band::Detail, 17);
        detail->add<report::DBText>(QStringLiteral("TNumero"), QRectF(0, 0, 100, 17))->fieldName =
            QStringLiteral("numero");
    }
};

// QPrintPreviewWidget has no call for its scroll position, so the graphics view inside it is
// looked up.
int scroll(TF_Preview& p) { return p.ppViewer1->findChild<QGraphicsView*>()->verticalScrollBar()->value(); }
} // namespace

TEST_F(Preview, PageKeysZoomAndPrinting)
{
    ThreePages report;
    bool checked = false;
    int printed = 0;
    const auto dialogPrinter = TF_Preview::askPrinter;
    // Replaces the print dialog: it accepts at once and sends the pages to a PDF file instead of a
    // printer.
    TF_Preview::askPrinter = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("preview-print.pdf")));
        ++printed;
        return true;
    };
    whenModal([&](QWidget* w) {
        auto& p = *qobject_cast<TF_Preview*>(w);
        // Focus takes effect only in the active window, and the page field reacts to getting the
        // focus.
        QApplication::setActiveWindow(w);
        // The page and key checks below need all three pages laid out first.
        waitFor([&] { return p.pageCount() == 3; });
        EXPECT_EQ(p.pageCount(), 3);
        EXPECT_EQ(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        // The page field renders the whole report once per showing, however often it is entered.
        p.NumEdit1->setFocus();
        settle();
        EXPECT_TRUE(p.Executed);
        const int renders = p.renderCount();
        EXPECT_LE(renders, 2) << "the viewer's own first rendering and the page field's";
        for (int i = 0; i < 2; ++i) {
            p.AdrockComboBox1->setFocus();
            settle();
            p.NumEdit1->setFocus();
            settle();
        }
        EXPECT_EQ(p.renderCount(), renders);

        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.currentPage(), 3);
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(p.currentPage(), 1);
        // Kept as the reference: Ctrl+Home has just gone to page 1, and the last Home check must
        // come back to this value.
        const int top = scroll(p);
        QTest::keyClick(p.NumEdit1, Qt::Key_End);
        EXPECT_EQ(p.currentPage(), 1) << "End only scrolls";
        EXPECT_GT(scroll(p), top);
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(scroll(p), top) << "Home with more than Ctrl only scrolls";

        p.NumEdit1->setText(QStringLiteral("2"));
        QTest::keyClick(p.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(p.currentPage(), 2);
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 2 de 3"));

        p.AdrockComboBox1->setCurrentIndex(1);
        // setCurrentIndex alone does not send activated, which Qt keeps for a choice made by the
        // user.
        emit p.AdrockComboBox1->activated(1);
        EXPECT_EQ(p.ppViewer1->zoomMode(), QPrintPreviewWidget::FitInView);
        p.AdrockComboBox1->setCurrentIndex(5); // "50%"
        emit p.AdrockComboBox1->activated(5);
        EXPECT_NEAR(p.ppViewer1->zoomFactor(), 0.5, 0.001);

        p.B_Imprime->click();
        savePicture(&p, QStringLiteral("preview"));
        checked = true;
        p.B_Sair->click();
    });
    TF_Preview preview;
    preview.Execute(report);
    // Without this flag a handler that did not run would leave its checks out unnoticed.
    EXPECT_TRUE(checked);
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(report.pagesPrinted(), 3);
    TF_Preview::askPrinter = dialogPrinter;
}

TEST_F(Preview, SavesTheReportAsPdf)
{
    ThreePages report;
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("programacao")); // no extension typed
    const auto dialogFile = TF_Preview::askSaveFile;
    TF_Preview::askSaveFile = [&](QWidget*) { return chosen; };
    whenModal([&](QWidget* w) {
        auto& p = *qobject_cast<TF_Preview*>(w);
        settle();
        EXPECT_EQ(p.B_Salva->toolTip(), QStringLiteral("Salvar o relatório em PDF"));
        p.B_Salva->click();
        p.B_Sair->click();
    });
    TF_Preview preview;
    preview.Execute(report);
    TF_Preview::askSaveFile = dialogFile;
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join(QLatin1Char('\n')).toStdString();
    // The hook returned the bare name, so the ending must have been added by the preview.
    const QString pdf = chosen + QStringLiteral(".pdf");
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(pdfPages(pdf), 3);
    const QString text = pdfText(pdf);
    for (const char* expected : {"1", "75", "150", "Página:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("149")), text.indexOf(QStringLiteral("150")));
}
