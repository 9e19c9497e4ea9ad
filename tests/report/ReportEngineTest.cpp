/*
 * Tests the report engine without any form: bands are built in code, printed to PDF, and the
 * extracted text is compared with the expected order of lines. The records are literal values or
 * generated series, so sums and counts are known beforehand. WithSubReport serves two tests, once
 * with four items to compare a whole page word for word and once with 120 to force page breaks
 * inside the sub-report. Data sets are opened before printing and outlive the report that reads
 * them.
 */
#include "DbTest.h"
#include "PdfText.h"

#include "db/DataSet.h"
#include "framework/Report.h"
#include "session/DataModuleLibrary.h"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace report;
using ReportEngine = ModuleTest;

namespace {
// Records of (grupo, nome, obs): obs of the second record is a long text.
db::DataSet* openRecords(QObject* owner)
{
    auto* ds = new db::DataSet(&Data_Base(), owner);
    // Sorted by group first, since group bands need the records of one group together. FIM ends
    // the long text, so finding it in the PDF shows that the memo was not cut. The third record
    // has a null obs.
    ds->setSql(QStringLiteral(
        "select * from (values ('A', 'primeiro', 'curta'), ('A', 'segundo', repeat('palavra ', 60) || 'FIM'),"
        " ('B', 'terceiro', null)) v(grupo, nome, obs) order by 1, 2"));
    ds->open();
    return ds;
}
} // namespace

TEST_F(ReportEngine, MemoGrowsWithItsTextAndGroupsFrameTheirRecords)
{
    // Declared before the report, so it is destroyed after it, together with the data set it owns.
    QObject owner;
    db::DataSet* ds = openRecords(&owner);
    Report r;
    r.dataSet = ds;
    Band* header = r.addBand(QStringLiteral("Grupo"), Band::GroupHeader, 20);
    header->groupField = QStringLiteral("grupo");
    DBText* g = header->add<DBText>(QStringLiteral("TGrupo"), QRectF(0, 2, 200, 16));
    g->fieldName = QStringLiteral("grupo");
    Band* detail = r.addBand(QStringLiteral("Detalhe"), Band::Detail, 17);
    detail->add<DBText>(QStringLiteral("TNome"), QRectF(20, 1, 100, 15))->fieldName = QStringLiteral("nome");
    DBText* memo = detail->add<DBText>(QStringLiteral("TObs"), QRectF(130, 0, 300, 17));
    memo->fieldName = QStringLiteral("obs");
    memo->stretch = true;
    Band* footer = r.addBand(QStringLiteral("Rodape"), Band::GroupFooter, 18);
    footer->groupField = QStringLiteral("grupo");
    footer->add<Label>(QStringLiteral("LFim"), QRectF(0, 1, 200, 16))->caption = QStringLiteral("total do grupo");

    // The context is filled by hand to ask for a height without printing: record 0 keeps the
    // band's 17 pixels, record 1 must exceed 17 * 4 = 68.
    PaintContext ctx;
    ctx.dataSet = ds;
    ctx.record = 0;
    EXPECT_DOUBLE_EQ(detail->heightFor(ctx), 17);
    ctx.record = 1;
    EXPECT_GT(detail->heightFor(ctx), 17 * 4) << "sixty words wrap over several lines";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("memo.pdf"));
    r.printToPdf(pdf);
    // simplified turns line breaks into single spaces; the dot in the order pattern below does not
    // match a line break.
    const QString text = pdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("FIM"))) << "the end of the memo is printed";
    EXPECT_EQ(text.count(QStringLiteral("total do grupo")), 2);
    const QRegularExpression order(
        QStringLiteral("A .*primeiro.*segundo.*FIM.*total do grupo.*B .*terceiro.*total do grupo"));
    EXPECT_TRUE(order.match(text).hasMatch()) << text.toStdString();
}

TEST_F(ReportEngine, PageSetupFollowsOrientationAndMargins)
{
    Report r;
    // A4 is 210 mm wide; less 20 mm, the remaining 190 mm at 96 pixels to the inch are 718.
    // Landscape leaves 277 mm, or 1047.
    EXPECT_NEAR(r.bandWidth(), 718, 1.5) << "A4 portrait less 10 mm each side";
    r.orientation = QPageLayout::Landscape;
    EXPECT_NEAR(r.bandWidth(), 1047, 1.5);
    r.marginsMm = {20, 20, 20, 20};
    EXPECT_NEAR(r.bandWidth(), mmToPixels(297 - 40), 1);
}

namespace {
// A parent with one record per origin and, in its group footer, a sub-report of
// `linhas` items in two product lines with a title, column header, line groups,
// a tick and a grand total.
struct WithSubReport {
    // Members are destroyed in reverse order: the report goes first, then owner with both data
    // sets.
    QObject owner;
    db::DataSet* origens;
    db::DataSet* itens;
    Report r;

    explicit WithSubReport(int linhas)
    {
        origens = new db::DataSet(&Data_Base(), &owner);
        origens->setSql(QStringLiteral("select * from (values ('P', 'Desossa'), ('T', 'Miudos')) v(origem, nome) order by 1"));
        origens->open();
        itens = new db::DataSet(&Data_Base(), &owner);
        // Items carry no origin, so the run under each origin prints the same list. With n = 4,
        // items 1 and 2 fall in Linha A, 3 and 4 in Linha B, and marcado is 1 for the odd ones.
        // Sorting by line keeps each group in one piece.
        itens->setSql(QStringLiteral("select case when g <= :n::int / 2 then 'Linha A' else 'Linha B' end linha, 'produto ' || g produto,"
                                     " g * 10 quantidade, (g % 2)::text marcado from generate_series(1, :n::int) g order by 1, g"));
        itens->setParam(QStringLiteral("n"), linhas);
        itens->open();

        r.dataSet = origens;
        Band* page = r.addBand(QStringLiteral("Topo"), Band::PageHeader, 20);
        page->add<Label>(QStringLiteral("LTopo"), QRectF(0, 0, 300, 16))->caption = QStringLiteral("CABECALHO DA PAGINA");
        Band* foot = r.addBand(QStringLiteral("Rodape"), Band::PageFooter, 20);
        foot->add<Label>(QStringLiteral("LPag"), QRectF(0, 2, 60, 16))->caption = QStringLiteral("Pag.:");
        foot->add<SysData>(QStringLiteral("SPag"), QRectF(60, 2, 40, 16))->kind = SysData::PageNumber;
        Band* grupo = r.addBand(QStringLiteral("Grupo"), Band::GroupHeader, 20);
        grupo->groupField = QStringLiteral("origem");
        // Starts each origin on a new page, except that the first takes the page already begun:
        // two origins give two pages.
        grupo->newPage = true;
        grupo->add<DBText>(QStringLiteral("TOrigem"), QRectF(0, 2, 300, 16))->fieldName = QStringLiteral("nome");
        Band* fim = r.addBand(QStringLiteral("FimGrupo"), Band::GroupFooter, 4);
        fim->groupField = QStringLiteral("origem");

        // Hangs in the group footer, so it runs once for each origin, after the origin's own
        // records.
        Report* sub = fim->addSubReport(QStringLiteral("Itens"));
        sub->dataSet = itens;
        sub->addBand(QStringLiteral("Titulo"), Band::Title, 20)
            ->add<Label>(QStringLiteral("LTitulo"), QRectF(0, 0, 300, 16))->caption = QStringLiteral("Produtos da Origem");
        sub->addBand(QStringLiteral("Colunas"), Band::ColumnHeader, 18)
            ->add<Label>(QStringLiteral("LColunas"), QRectF(0, 0, 300, 16))->caption = QStringLiteral("Produto Quantidade");
        Band* linha = sub->addBand(QStringLiteral("Linha"), Band::GroupHeader, 18);
        linha->groupField = QStringLiteral("linha");
        linha->add<DBText>(QStringLiteral("TLinha"), QRectF(0, 0, 300, 16))->fieldName = QStringLiteral("linha");
        Band* det = sub->addBand(QStringLiteral("Detalhe"), Band::Detail, 18);
        det->add<DBText>(QStringLiteral("TProduto"), QRectF(20, 0, 150, 16))->fieldName = QStringLiteral("produto");
        det->add<DBText>(QStringLiteral("TQtde"), QRectF(180, 0, 80, 16))->fieldName = QStringLiteral("quantidade");
        det->add<DBCheckBox>(QStringLiteral("CMarcado"), QRectF(280, 0, 16, 16))->fieldName = QStringLiteral("marcado");
        Band* fimLinha = sub->addBand(QStringLiteral("FimLinha"), Band::GroupFooter, 18);
        fimLinha->groupField = QStringLiteral("linha");
        // Sums quantidade over one line group, as it sits in that group's footer; STotal in the
        // summary band sums the whole run.
        DBCalc* somaLinha = fimLinha->add<DBCalc>(QStringLiteral("SLinha"), QRectF(180, 0, 120, 16));
        somaLinha->fieldName = QStringLiteral("quantidade");
        somaLinha->displayFormat = QStringLiteral("Linha #,0");
        Band* resumo = sub->addBand(QStringLiteral("Resumo"), Band::Summary, 18);
        DBCalc* total = resumo->add<DBCalc>(QStringLiteral("STotal"), QRectF(180, 0, 120, 16));
        total->fieldName = QStringLiteral("quantidade");
        total->displayFormat = QStringLiteral("Total #,0;-#,0");
    }
};
} // namespace

TEST_F(ReportEngine, SubReportPrintsInlineWithGroupsSumsAndTicks)
{
    WithSubReport f(4); // lines A: 1, 2; B: 3, 4
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sub.pdf"));
    f.r.printToPdf(pdf);
    ASSERT_EQ(pdfPages(pdf), 2) << "the second origin starts a page of its own";
    const QString first = pdfText(pdf, 1, 1).simplified();
    // Odd items show an X for their tick. The sums are 10 + 20 = 30, 30 + 40 = 70 and 30 + 70 =
    // 100.
    const QRegularExpression order(QStringLiteral(
        "CABECALHO DA PAGINA Desossa Produtos da Origem Produto Quantidade Linha A produto 1 10 X produto 2 20 "
        "Linha 30 Linha B produto 3 30 X produto 4 40 Linha 70 Total 100 Pag.: 1"));
    EXPECT_TRUE(order.match(first).hasMatch()) << first.toStdString();
    const QString second = pdfText(pdf, 2, 2).simplified();
    EXPECT_TRUE(second.startsWith(QStringLiteral("CABECALHO DA PAGINA Miudos Produtos da Origem"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("Total 100 Pag.: 2"))) << "each run of the sub-report sums its own rows";
}

TEST_F(ReportEngine, LongSubReportRunsOntoNewPagesUnderTheParentsHeaderAndFooter)
{
    // 120 rows of 18 pixels are 2160, more than an A4 page of about 1123 can hold.
    WithSubReport f(120);
    // Reduced to one origin, so that page breaks come only from the length of the items and the
    // title is expected once. The data set is already open, so it is closed and opened again to
    // run the new statement.
    f.origens->setSql(QStringLiteral("select 'P' origem, 'Desossa' nome"));
    f.origens->close();
    f.origens->open();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("longo.pdf"));
    f.r.printToPdf(pdf);
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 2);
    EXPECT_EQ(f.r.pagesPrinted(), pages);
    for (int page = 1; page <= pages; ++page) {
        const QString text = pdfText(pdf, page, page).simplified();
        EXPECT_TRUE(text.startsWith(QStringLiteral("CABECALHO DA PAGINA"))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Produto Quantidade"))) << "column header on page " << page;
        EXPECT_TRUE(text.endsWith(QStringLiteral("Pag.: %1").arg(page))) << text.toStdString();
    }
    const QString all = pdfText(pdf).simplified();
    EXPECT_EQ(all.count(QStringLiteral("Produtos da Origem")), 1) << "the title prints once";
    EXPECT_TRUE(all.contains(QStringLiteral("produto 120 1200")));
    // 1 to 120 add up to 7260, times 10 is 72600; the dot parts the thousands.
    EXPECT_TRUE(all.contains(QStringLiteral("Total 72.600"))) << "sum of 10..1200 in Brazilian format";
}
