/*
 * Checks the printed production sheet by reading its text back out of a PDF. Each test stores
 * programming 160 and its products with SQL and then goes through the screen: line, tab, record,
 * print button, preview. Most tests let imprime write the PDF from the report held by the preview,
 * while the last one uses the preview's own save button. The rows must be stored before the screen
 * opens, because the sheet is printed for the record found in the listing.
 */
#include "SchedulingFixture.h"

#include "../report/PdfText.h"
#include "db/DataSet.h"
#include "framework/Report.h"
#include "framework/TF_Preview.h"
#include "framework/TSpeedButton.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Only builds the insert statement; the caller runs it. Numbers go in without quotes, so the text
// "null" becomes an SQL null, as for a product without layout or sales order. The product number
// is used twice: product 3 gets the note "OBS 3", by which its row is recognised in the PDF.
QString item(const QString& produto, const QString& quantidade, const QString& unidade, const QString& layout = "1",
             const QString& ordemVenda = "null")
{
    return QStringLiteral("insert into vardo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,"
                          " id_parametro_lote, tipo_unidade_medida, quantidade_produzir, id_layout_exp, id_ordem_venda, dias_validade,"
                          " observacao)"
                          " values (nextval('vardo_pcp.sq_item_tabela_pcp'), 160, 1, %1, 1, '%3', %2, %4, %5, 30, 'OBS ' || %1)")
        .arg(produto, quantidade, unidade, layout, ordemVenda);
}

} // namespace

// Programming 160: deboning line 1, tomorrow, family 1, made by each test.
class Printout : public SchedulingTest {
protected:
    // The directory is deleted together with the fixture, so a returned PDF path is good only
    // until the test ends.
    QTemporaryDir dir;

    // The row is selected from the production line, so origem follows the line's type: D is stored
    // as P, another type as it is, for example T as T. A line that does not exist would insert no
    // row at all.
    void programacao(qlonglong linha = 1)
    {
        exec(QStringLiteral("insert into vardo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_programacao,"
                            " descricao, id_familia, situacao, origem) select 160, 1, %1, current_date + 1, 'FOLHA DE TESTE', 1, 'A',"
                            " case when tipo_processo = 'D' then 'P' else tipo_processo end from vardo_pcp.linha_producao"
                            " where id_linha_producao = %1")
                 .arg(linha));
    }
    // The plate is made from the quantity, so 80 gives ABC-80 and its row can be told apart in the
    // text. Programming 160 has to be stored first, since the row refers to it.
    void materiaPrima(int quantidade, int procedencia, int ignoraPesagem = 0)
    {
        exec(QStringLiteral("insert into vardo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,"
                            " quantidade, id_procedencia, placa, ignora_pesagem_conferencia)"
                            " values (nextval('vardo_pcp.sq_ordem_producao'), 160, 1, 20, %1, %2, 'ABC-%1', %3)")
                 .arg(quantidade)
                 .arg(procedencia)
                 .arg(ignoraPesagem));
    }
    // Prints the programming through the screen's preview; returns the PDF's path.
    QString imprime(qlonglong linha = 1)
    {
        openScreen();
        chooseLine(linha);
        screen->PageControl1->setCurrentWidget(screen->TabProgramada);
        settle();
        locate(160);
        const QString pdf = dir.filePath(QStringLiteral("programacao.pdf"));
        bool mostrou = false;
        whenModal([&](QWidget* w) {
            // Another dialog in place of the preview is just closed. mostrou then stays false and
            // the test fails instead of waiting in the dialog.
            auto* preview = qobject_cast<TF_Preview*>(w);
            if (preview && preview->report()) {
                settle();
                mostrou = preview->pageCount() > 0;
                savePicture(preview, QStringLiteral("programacao-preview"));
                preview->report()->printToPdf(pdf);
            }
            w->close();
        }, screen);
        screen->B_Print->click();
        EXPECT_TRUE(mostrou) << "the sheet is previewed";
        EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
        for (db::DataSet* q : {screen->Q_Relatorio, screen->Q_Desossa, screen->Q_ItemProducao})
            EXPECT_FALSE(q->active()) << "closed after the preview";
        return pdf;
    }
};

// The five products take the different ways through the sheet: unlimited quantity, boxes, export
// with an order, missing net weight and missing label layout. The two raw material rows give the
// total and the mark for ignored weighing.
TEST_F(Printout, ADeboningSheetShowsItsRawMaterialWithTotalAndItsProducts)
{
    programacao();
    materiaPrima(120, 1);
    materiaPrima(80, 2, 1);
    // With the weight removed, the estimate divides by 1: 300 / 1 gives 300 boxes. Product 3 keeps
    // its weight of 20, so 1000 / 20 gives 50.
    exec("update vardo_ven.produto set peso_liquido = null where sequencial_produto = 4");
    exec(item("1", "999999999", "P"));           // unlimited
    exec(item("2", "50", "U"));                  // boxes
    exec(item("3", "1000", "P", "1", "2"));      // export to China, 1000 / 20
    exec(item("4", "300", "P"));                 // no net weight: counted as 1
    exec(item("5", "10", "P", "null"));          // no label layout: left out
    const QString pdf = imprime();
    // simplified turns line breaks and runs of blanks into single blanks, so a table row can be
    // matched as one line of text.
    const QString text = pdfText(pdf).simplified();
    for (const char* esperado :
         {"Programação Produção", "Linha Produção: DESOSSA TRASEIRO", "Ordem Produção: 160", "Família: DESOSSA TRASEIRO BOVINO",
          "Data Programação:", "Matéria-Prima", "Produtos a Produzir", "Ilimitado",
          "ME - CHINA", "(AMT-CN-0042) ANP-EXP-002", "Vardo - Sistemas Corporativos", "Emissão:", "Pag.: 1", "30 Dias",
          "Sobra", "Ignorar Pesagem", "Estimat. Cx", "Etiqueta"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(esperado))) << esperado << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QDate::currentDate().addDays(1).toString("dd/MM/yyyy")));
    // In the extracted text the sum stands before its label, hence the order in the pattern.
    EXPECT_TRUE(QRegularExpression("200 Total").match(text).hasMatch()) << "120 + 80";
    EXPECT_TRUE(QRegularExpression("80 ABATE DO DIA ABC-80 .*X").match(text).hasMatch()) << "its weighing is ignored";
    EXPECT_TRUE(QRegularExpression("Matéria-Prima Quantidade Procedência").match(text).hasMatch()) << "title, then columns";
    EXPECT_TRUE(QRegularExpression("Linha: ?01 - CORTES BOVINOS").match(text).hasMatch());
    // Unlimited, boxes, export with the box estimate (1000 / 20), no net weight (300 / 1).
    for (const char* linha : {"1001 PICANHA BOVINA RESFRIADA Ilimitado Kg MI 30 Dias OBS 1 1 1 - ",
                              "1002 CONTRA FILÉ BOVINO RESFRIADO 50.000 Cx MI 30 Dias OBS 2 1 1 - ",
                              "1003 ALCATRA BOVINA RESFRIADA 1000.000 Kg ME - CHINA (AMT-CN-0042) ANP-EXP-002 30 Dias OBS 3 1 1 50 ",
                              "1004 MAMINHA BOVINA RESFRIADA 300.000 Kg MI 30 Dias OBS 4 1 1 300 "})
    {
        // Neighbouring columns may come out of the PDF without the blank between them.
        const QString padrao = QRegularExpression::escape(QString::fromUtf8(linha)).replace(QStringLiteral("\\ "), QStringLiteral(" ?"));
        // Escaping makes points and brackets literal, and each escaped blank then becomes an
        // optional one: "PICANHA BOVINA" is searched as "PICANHA ?BOVINA". Rows without a box
        // estimate, those of the unlimited product and of the boxes, end in a dash where the
        // others have a number.
        EXPECT_TRUE(QRegularExpression(padrao).match(text).hasMatch()) << linha << "\n" << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("OBS 5"))) << "without label layout";
    pdfFirstPageAsPicture(pdf, QStringLiteral("programacao-desossa"));
}

// Raw material is stored here too, so its absence from the sheet comes from the type of the line
// and not from a lack of rows.
TEST_F(Printout, AQuarteringSheetHasNoRawMaterialSection)
{
    programacao(4);
    materiaPrima(120, 1);
    exec(item("1", "100", "P"));
    const QString text = pdfText(imprime(4)).simplified();
    EXPECT_FALSE(text.contains(QStringLiteral("Matéria-Prima"))) << text.toStdString();
    // The total belongs to the raw material section and has to disappear with it.
    EXPECT_FALSE(text.contains(QStringLiteral("Total")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linha Produção: TENDAL E QUARTEIO")));
    EXPECT_TRUE(text.contains(QStringLiteral("Produtos a Produzir")));
}

// The title of the products section is printed once, while page header, column header and page
// number come back on each page.
TEST_F(Printout, ALongListRunsOntoMorePagesUnderTheSameHeaderAndFooter)
{
    programacao();
    materiaPrima(120, 1);
    // The products repeat in the order 1, 2, 3, 4 and the quantities run from 100 to 144, which
    // gives 45 rows, more than one page holds.
    for (int i = 0; i < 45; ++i)
        exec(item(QString::number(1 + i % 4), QString::number(100 + i), "P"));
    const QString pdf = imprime();
    const int pages = pdfPages(pdf);
    // With a single page the loop below would prove nothing about page breaks, so the test stops
    // here.
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        // Pages count from 1, and giving the same number twice reads just that page.
        const QString text = pdfText(pdf, page, page).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("Programação Produção"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Estimat. Cx"))) << "the products' column header on page " << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Pag.: %1").arg(page))) << text.toStdString();
    }
    EXPECT_EQ(pdfText(pdf).count(QStringLiteral("Produtos a Produzir")), 1);
    // Each product row carries one note, so 45 notes mean that no row was lost or printed twice at
    // a page break.
    EXPECT_EQ(pdfText(pdf).count(QStringLiteral("OBS ")), 45) << "every product once";
    pdfFirstPageAsPicture(pdf, QStringLiteral("programacao-longa"));
}

TEST_F(Printout, ThePreviewSavesTheSheetAsPdf)
{
    programacao();
    exec(item("1", "100", "P"));
    openScreen();
    chooseLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    settle();
    locate(160);
    // The chosen name has no extension; the file is read back below with ".pdf" added, so saving
    // has to append it.
    const QString escolhido = dir.filePath(QStringLiteral("folha"));
    // askSaveFile is shared by all previews, so the old function is kept and put back after the
    // click. The replacement refers to a local variable of this test and must not stay in place
    // beyond it.
    const auto pergunta = TF_Preview::askSaveFile;
    TF_Preview::askSaveFile = [&](QWidget*) { return escolhido; };
    whenModal([&](QWidget* w) {
        auto& p = *qobject_cast<TF_Preview*>(w);
        settle();
        p.B_Salva->click();
        // Leaving the preview is what lets the click on the print button return.
        p.B_Sair->click();
    }, screen);
    screen->B_Print->click();
    TF_Preview::askSaveFile = pergunta;
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join("\n").toStdString();
    // One of the two texts is enough to show that the saved file holds this programming.
    EXPECT_TRUE(pdfText(escolhido + ".pdf").contains(QStringLiteral("FOLHA DE TESTE")) || pdfText(escolhido + ".pdf").contains("160"));
}
