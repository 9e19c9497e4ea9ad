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
    ds->setSql(QStringLiteral(
        "select * from (values ('A', 'primeiro', 'curta'), ('A', 'segundo', repeat('palavra ', 60) || 'FIM'),"
        " ('B', 'terceiro', null)) v(grupo, nome, obs) order by 1, 2"));
    ds->open();
    return ds;
}
} // namespace

TEST_F(ReportEngine, MemoGrowsWithItsTextAndGroupsFrameTheirRecords)
{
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

    PaintContext ctx;
    ctx.dataSet = ds;
    ctx.record = 0;
    EXPECT_DOUBLE_EQ(detail->heightFor(ctx), 17);
    ctx.record = 1;
    EXPECT_GT(detail->heightFor(ctx), 17 * 4) << "sixty words wrap over several lines";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("memo.pdf"));
    r.printToPdf(pdf);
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
    EXPECT_NEAR(r.bandWidth(), 718, 1.5) << "A4 portrait less 10 mm each side";
    r.orientation = QPageLayout::Landscape;
    EXPECT_NEAR(r.bandWidth(), 1047, 1.5);
    r.marginsMm = {20, 20, 20, 20};
    EXPECT_NEAR(r.bandWidth(), mmToPixels(297 - 40), 1);
}
