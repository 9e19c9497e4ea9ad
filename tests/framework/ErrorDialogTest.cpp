/*
 * Tests what becomes of an exception inside ExceptionHandler::guard, and the printed accounting
 * report. An ordinary error is shown in the error dialog, Abort is swallowed, and a text
 * containing CTB_ONLINE leads to the inconsistency form, or to nothing when no rows are pending.
 * The tests reach the windows through whenModal and the static hooks TF_Erro::present and
 * preparePrinter, and read the outcome from errorsShown, the clipboard or a PDF.
 */
#include "FormTestSupport.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "db/Database.h"
#include "framework/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorDialog.h"
#include "core/ExceptionHandler.h"
#include "widgets/DBGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

namespace {

class ErrorDialog : public FormTest {
protected:
    // Row i is dated i minutes back and numbered DOC-i, so with 3 rows DOC-1 is the newest and
    // DOC-3 the oldest. The repeated sentence gives each row a long description for the grid and
    // the report to cope with.
    void pendingInconsistencies(int count)
    {
        for (int i = 1; i <= count; ++i)
            Data_Base().exec(QStringLiteral(
                "insert into vardo_fis.inconsistencia_contabil_pendente (codigo_empresa, data, chave, especie, documento, descricao_erro) "
                "values (1, localtimestamp(0) - make_interval(mins => :i::int), 'NF ' || :i, 'NFE', 'DOC-' || :i, "
                "'Conta contábil não informada para o item ' || :i || '. ' || repeat('Verifique o cadastro do produto. ', 12))"),
                {{"i", i}});
    }
    // Counts a different table from the pending one filled above; it must be empty again once the
    // form has closed.
    int recorded() { return Data_Base().exec(QStringLiteral("select count(*) from vardo_fis.inconsistencia_contabilizacao")).value(0, 0).toInt(); }
};

} // namespace

TEST_F(ErrorDialog, EveryExceptionIsTranslatedShownAndCopiedInTheLayout)
{
    // Takes the place of the usual dialog for this test: the shown text is recorded and the call
    // returns at once, so guard does not wait for a user.
    TF_Erro::present = [this](TF_Erro& d) {
        errorsShown << d.Memo1->toPlainText();
        d.show();
        savePicture(&d, QStringLiteral("error_dialog"));
        d.hide();
    };
    ExceptionHandler::guard(nullptr, [] {
        // The DETAIL line must stay out of the text the user sees and survive only in
        // sMensagemTecnica.
        throw std::runtime_error("ERRO:  o valor nulo na coluna \"codigo_familia\" viola a restrição de não-nulo\nDETAIL:  linha que falhou");
    });
    ASSERT_EQ(errorsShown.size(), 1);
    EXPECT_FALSE(errorsShown.first().contains(QStringLiteral("DETAIL"))) << "passed through the suite's function";
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(QStringLiteral("DETAIL")));

    // Both versions of the message go to the clipboard, each below its heading, so a user can pass
    // on the technical part that the dialog leaves out.
    F_Erro->Copiarinformaestcnicas1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\n") + errorsShown.first() +
                  QStringLiteral("\n\n****** Mensagem Técnica ******\n") + F_Erro->sMensagemTecnica + u'\n');

    // Not from the database, and the silent abort is not shown at all.
    ExceptionHandler::guard(nullptr, [] { throw AppError(QStringLiteral("Quantidade inválida.")); });
    ExceptionHandler::guard(nullptr, [] { throw Abort{}; });
    // Three exceptions give two entries, and the AppError text arrives unchanged.
    EXPECT_EQ(errorsShown, (QStringList{errorsShown.first(), "Quantidade inválida."}));
}

TEST_F(ErrorDialog, AccountingErrorAnywhereInTheTextShowsTheInconsistenciesAndEmptiesTheTable)
{
    pendingInconsistencies(3);
    // -1 cannot be a row count, so the check below fails if the form never opened.
    int gridRows = -1;
    QString footer;
    // The values are copied out while the form is open and compared after guard returns. A failed
    // ASSERT_NE leaves only this callback, not the test.
    whenModal([&](QWidget* w) {
        auto* form = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w);
        ASSERT_NE(form, nullptr);
        gridRows = form->cxGrid1->rowCount();
        footer = form->cxGrid1->footerText(form->cxGrid1->column(0));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
        EXPECT_FALSE(form->sEmpresaContabil.isEmpty());
        EXPECT_TRUE(form->sPeriodoContabil.contains(QStringLiteral(" a ")));
        savePicture(form, QStringLiteral("accounting_inconsistencies"));
        form->B_Sair->click();
    });
    // CTB_ONLINE sits in the middle of the text, behind an ORA prefix, to show that its position
    // does not matter.
    ExceptionHandler::guard(nullptr, [] { throw std::runtime_error("ORA-20001: falha na contabilização CTB_ONLINE: conta"); });
    EXPECT_EQ(gridRows, 3);
    EXPECT_EQ(footer, QStringLiteral("Total:3"));
    EXPECT_TRUE(errorsShown.isEmpty()) << "the error dialog is not shown on this path";
    EXPECT_EQ(recorded(), 0);
}

TEST_F(ErrorDialog, AccountingErrorWithoutInconsistenciesShowsNothing)
{
    // A known value that reveals a write: the normal error path would have replaced it with the
    // new message.
    F_Erro->sMensagemTecnica = QStringLiteral("anterior");
    ExceptionHandler::guard(nullptr, [] { throw std::runtime_error("CTB_ONLINE"); });
    settle();
    EXPECT_TRUE(errorsShown.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(F_Erro->sMensagemTecnica, QStringLiteral("anterior"));
}

TEST_F(ErrorDialog, InconsistencyReportPrintsHeaderRowsAndFooter)
{
    pendingInconsistencies(40); // more than one page
    // No exception triggers the recording here, so the test calls it itself before the report's
    // query is opened.
    Data_Base().exec(QStringLiteral("select pkg_inconsistencia_contabil.grava_inconsistencia()"));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf"));
    // Sends the printout to a PDF file. The lambda refers to the local pdf, so the hook is emptied
    // again below before that string goes away.
    TF_ProcessarContabilizacaoInconsistencia::preparePrinter = [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    };
    {
        TF_ProcessarContabilizacaoInconsistencia form;
        // The form is never shown, so its creation step and the opening of its query are done by
        // hand before printing.
        form.ensureCreated();
        form.Q_Inconsistencia->open();
        form.B_Imprime->click();
    }
    TF_ProcessarContabilizacaoInconsistencia::preparePrinter = [](QPrinter&) {};
    ASSERT_TRUE(errorsShown.isEmpty()) << errorsShown.join(u'\n').toStdString();
    QProcess text;
    // Needs pdftotext on the machine. The final dash sends the text to standard output, where it
    // can be searched.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Relação Inconsistências Contabilização")));
    EXPECT_TRUE(out.contains(QStringLiteral("Empresa:")));
    EXPECT_TRUE(out.contains(QStringLiteral("Período:")));
    // DOC-40 is the last row inserted, so finding it shows that the report did not stop after the
    // first page.
    EXPECT_TRUE(out.contains(QStringLiteral("DOC-40")));
    EXPECT_TRUE(out.contains(QStringLiteral("Vardo - Sistemas Corporativos - RB")));
    EXPECT_TRUE(out.contains(QStringLiteral("Pag.: 2")));
    QProcess picture;
    // Renders page 1 alone at 60 dpi for viewing. The result is not checked, so a missing pdftoppm
    // does not fail the test.
    picture.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                               QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                               QStringLiteral("1"), pdf, QStringLiteral(PCP_TEST_PICTURES "/accounting_report")});
    picture.waitForFinished(20000);
}
