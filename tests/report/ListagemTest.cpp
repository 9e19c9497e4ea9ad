/*
 * Checks how a form's grid becomes a printed listing. The first two tests go the whole way: the
 * print button opens a modal preview, a handler saves its report as PDF, and the text is read back
 * from that file. The next three call CriaRelatorio directly on a grid and look at the bands it
 * fills. The last prints a bare listing twice to watch the company logo.
 */
#include "FormTestSupport.h"
#include "ListScreen.h"
#include "PdfText.h"

#include "db/DataSet.h"
#include "framework/TF_Listagem5.h"
#include "framework/TF_Preview.h"
#include "framework/TSpeedButton.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QBuffer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QTemporaryDir>

using Listagem = FormTest;

namespace {
// Opens the listing of the form and, inside its preview, saves it as PDF.
QString printListing(TF_EntryGrid5& form, const QString& pdf, QString* status = nullptr)
{
    // Filled by the modal handler while click() below is still running, so it stays empty when no
    // preview with a report came up, and a title check on it then fails.
    QString shownTitle;
    // Registered before the click, since the preview is modal and control comes back here only
    // once it has been closed.
    whenModal(
        [&](QWidget* w) {
            auto* preview = qobject_cast<TF_Preview*>(w);
            if (preview && preview->report()) {
                settle();
                if (status)
                    *status = preview->L_Status->text();
                shownTitle = preview->windowTitle();
                savePicture(preview, QStringLiteral("listagem-preview"));
                preview->report()->printToPdf(pdf);
            }
            // Outside the check, so a modal window of another kind is closed too and cannot hold
            // up the test.
            w->close();
        },
        &form);
    form.B_Print->click();
    return shownTitle;
}
} // namespace

TEST_F(Listagem, ListFormPrintsItsGridWithTitleColumnsRowsAndPageFooter)
{
    TF_ListaTeste form(QStringLiteral("Famílias de Produção"), familiasSql());
    form.cxGrid1->addColumn(QStringLiteral("codigo_familia"), QStringLiteral("Código"), 60);
    form.cxGrid1->addColumn(QStringLiteral("descricao"), QStringLiteral("Descrição"), 260);
    form.cxGrid1->addColumn(QStringLiteral("peso_medio"), QStringLiteral("Peso Médio"), 90);
    form.cxGrid1->addColumn(QStringLiteral("tipo_processo"), QStringLiteral("Processo"), 70);
    // Three decimals, printed with a decimal comma: a weight of 240 comes out as 240,000, which
    // the text check below looks for.
    form.MainTable->setDisplayFormat(QStringLiteral("peso_medio"), QStringLiteral(",0.000"));
    form.show();
    // Stops here when the button is disabled, as printListing depends on its click to bring up the
    // preview.
    ASSERT_TRUE(form.B_Print->isEnabled());

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("listagem.pdf"));
    QString status;
    EXPECT_EQ(printListing(form, pdf, &status), QStringLiteral("Visualização"));
    EXPECT_TRUE(errorsShown.isEmpty()) << errorsShown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(status, QStringLiteral("Página 1 de 1"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"Listagem Famílias de Produção", "Código", "Descrição", "Peso Médio", "Processo", "DESOSSA TRASEIRO BOVINO",
          "MIÚDOS BOVINOS", "DESOSSA TRASEIRO SUL", "FAMÍLIA DESATIVADA", "240,000", "Emissão:", "Página:",
          "VARDO - Sistemas Corporativos"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // Rows in the query's order, each on its own line.
    EXPECT_LT(text.indexOf(QStringLiteral("DESOSSA TRASEIRO BOVINO")), text.indexOf(QStringLiteral("TENDAL BOVINO")));
    EXPECT_TRUE(QFileInfo::exists(pdfFirstPageAsPicture(pdf, QStringLiteral("listagem-familias"))));
}

TEST_F(Listagem, LongListRunsOverPagesWithHeaderAndPageNumberOnEach)
{
    TF_ListaTeste form(QStringLiteral("Números"),
                       {QStringLiteral("select g as numero, 'Linha ' || g as texto from generate_series(1, 120) g"),
                        QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                        QStringLiteral("order by 1")});
    form.cxGrid1->addColumn(QStringLiteral("numero"), QStringLiteral("Número"), 60);
    form.cxGrid1->addColumn(QStringLiteral("texto"), QStringLiteral("Texto"), 200);
    form.show();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("longa.pdf"));
    printListing(form, pdf);
    const int pages = pdfPages(pdf);
    // Also stops the test on -1, which pdfPages returns when it finds no page count; the loop
    // below would then not run at all.
    ASSERT_GE(pages, 2);
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Listagem Números"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Texto"))) << page;
        // The blank demanded after the number keeps page 1 from matching a footer that reads 10 or
        // 12.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("Página:\\s+%1\\s").arg(page)).match(text).hasMatch())
            << page << text.toStdString();
        rows += text.count(QRegularExpression(QStringLiteral("Linha \\d+")));
    }
    EXPECT_EQ(rows, 120) << "every record once, none lost at a page break";
}

TEST_F(Listagem, WideColumnsTurnThePageOnceAndTooWideOnesAreLeftOut)
{
    TF_ListaTeste form(QStringLiteral("Larga"), familiasSql());
    widgets::DBGrid& grid = *form.cxGrid1;
    // Columns sit 10 pixels apart: 0 to 300, 310 to 610 and 620 to 920. A portrait page is about
    // 718 wide, so the first two still fit and the third turns the page.
    grid.addColumn(QStringLiteral("codigo_familia"), QStringLiteral("Código"), 300);
    grid.addColumn(QStringLiteral("descricao"), QStringLiteral("Descrição"), 300);
    grid.addColumn(QStringLiteral("peso_medio"), QStringLiteral("Peso"), 300); // ends at 920: landscape
    grid.addColumn(QStringLiteral("tipo_processo"), QStringLiteral("Enorme"), 2000); // never fits
    grid.addColumn(QStringLiteral("descricao"), QStringLiteral("Estreita"), 50);
    grid.column(1)->visible = false; // a plain grid lists hidden columns too
    form.MainTable->open();

    TF_Listagem5 listagem;
    // Copied before the call, because CriaRelatorio moves the label's own rectangle when it turns
    // the page.
    const QRectF footerBefore = listagem.QRLabel6->rect;
    listagem.CriaRelatorio(&grid, TF_Listagem5::GridKind::DataGrid);
    EXPECT_EQ(listagem.orientation, QPageLayout::Landscape);
    // A4 landscape is 87 mm wider than portrait, about 328 pixels at 96 to the inch; a second move
    // for a later column would give 656.
    EXPECT_DOUBLE_EQ(listagem.QRLabel6->rect.left(), footerBefore.left() + 328) << "moved once";
    QStringList captions;
    for (const auto& c : listagem.ColumnHeaderBand1->controls)
        captions << static_cast<report::Label*>(c.get())->caption;
    EXPECT_EQ(captions, (QStringList{"Código", "Descrição", "Peso", "Estreita"}));
    const auto& details = listagem.DetailBand1->controls;
    // Must hold before the indexed checks below, which would otherwise read past the end.
    ASSERT_EQ(details.size(), 4u);
    // Estreita starts at 920 + 10; the 2000 pixel column before it takes no room.
    EXPECT_DOUBLE_EQ(details[3]->rect.left(), 930) << "right of the last column kept";
    EXPECT_EQ(details[0]->alignment, Qt::AlignRight) << "numbers to the right";
    EXPECT_EQ(details[1]->alignment, Qt::AlignLeft);
}

TEST_F(Listagem, BandedGridLeavesOutHiddenColumnsAndUnboundGridGivesFrameOnly)
{
    TF_ListaTeste form(QStringLiteral("Bandas"), familiasSql());
    widgets::DBGrid& grid = *form.cxGrid1;
    const int band = grid.addBand(QStringLiteral("Família"));
    for (const char* f : {"codigo_familia", "descricao", "peso_medio"})
        grid.addColumn(QString::fromLatin1(f))->band = band;
    // Three columns less this one leave two in the detail band; the plain grid in the test above
    // keeps such a column.
    grid.column(1)->visible = false;
    form.MainTable->open();
    TF_Listagem5 banded;
    banded.CriaRelatorio(&grid, TF_Listagem5::GridKind::BandedView);
    EXPECT_EQ(banded.DetailBand1->controls.size(), 2u);
    EXPECT_EQ(banded.orientation, QPageLayout::Portrait);

    // A grid without a data set still has to give a printable report: no columns and no data, yet
    // one page with title and footer.
    widgets::DBGrid unbound;
    TF_Listagem5 empty;
    empty.CriaRelatorio(&unbound, TF_Listagem5::GridKind::DataGrid);
    EXPECT_EQ(empty.dataSet, nullptr);
    EXPECT_TRUE(empty.DetailBand1->controls.empty());
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("vazia.pdf"));
    empty.QRLabel1->caption = QStringLiteral("Listagem Vazia");
    empty.printToPdf(pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Listagem Vazia")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página:")));
}

TEST_F(Listagem, TableAndBandedViewsRightJustifyTextAndDatesToo)
{
    TF_ListaTeste form(QStringLiteral("Alinhamento"),
                       {QStringLiteral("select f.codigo_familia, f.descricao, current_date as dia, localtimestamp(0) as quando"),
                        QStringLiteral("  from vardo_pcp.familia f"), QStringLiteral("/* Clausula WHERE */"),
                        QStringLiteral("/* Clausula ORDER BY */"), QStringLiteral("order by 1")});
    widgets::DBGrid& grid = *form.cxGrid1;
    for (const char* f : {"codigo_familia", "descricao", "dia", "quando"})
        grid.addColumn(QString::fromLatin1(f), QString::fromLatin1(f), 100);
    form.MainTable->open();
    using Kind = TF_Listagem5::GridKind;
    // Only the plain grid is expected to go by field type, with numbers right and the rest left;
    // the other two set everything right.
    const struct {
        Kind kind;
        QList<Qt::Alignment> alignments; // number, text, date, date and time
    } cases[] = {
        {Kind::DataGrid, {Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}},
        {Kind::TableView, {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}},
        {Kind::BandedView, {Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight}},
    };
    for (const auto& c : cases) {
        TF_Listagem5 listagem;
        listagem.CriaRelatorio(&grid, c.kind);
        QList<Qt::Alignment> headers, texts;
        for (const auto& h : listagem.ColumnHeaderBand1->controls)
            headers << h->alignment;
        for (const auto& t : listagem.DetailBand1->controls)
            texts << t->alignment;
        // Comparing whole lists checks the number of columns as well as each alignment.
        EXPECT_EQ(texts, c.alignments) << int(c.kind);
        EXPECT_EQ(headers, c.alignments) << int(c.kind);
    }
}

TEST_F(Listagem, CompanyLogoIsLoadedOncePerReport)
{
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    // The PNG goes into the statement as hex digits, which decode turns back into bytes; returning
    // 1 gives scalar a value to fetch.
    scalar(QStringLiteral("update vardo_fis.empresa set logotipo = decode('%1', 'hex') returning 1")
               .arg(QString::fromLatin1(png.toHex())));

    TF_Listagem5 listagem;
    QTemporaryDir dir;
    listagem.printToPdf(dir.filePath(QStringLiteral("logo.pdf")));
    EXPECT_EQ(listagem.QRImage1->tag, 1);
    EXPECT_EQ(listagem.QRImage1->picture.size(), logo.size());
    // Emptying the picture while tag stays 1 makes a second load visible: the picture would be
    // filled again.
    listagem.QRImage1->picture = QImage();
    listagem.printToPdf(dir.filePath(QStringLiteral("logo2.pdf")));
    EXPECT_TRUE(listagem.QRImage1->picture.isNull()) << "not read again for the same report";
}
