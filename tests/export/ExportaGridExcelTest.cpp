/*
 * Exports a grouped, fully collapsed grid to spreadsheet files and checks the outcome by reading
 * the files back with readSpreadsheet. The fixture opens a query, binds it to the grid and
 * installs its own grid_export::askFile, so a test scripts the file choice by setting `answer`
 * before it calls ExportaGridExcel. Message boxes go through ScriptedDialogs: `answers` replies to
 * questions, and `shown` keeps growing until the test clears it.
 */
#include "DbTest.h"
#include "ScriptedDialogs.h"
#include "SpreadsheetReader.h"

#include "core/Errors.h"
#include "db/DataSet.h"
#include "export/ExportaGridExcel.h"
#include "session/DataModuleLibrary.h"
#include "widgets/DBGrid.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// The families of company 1, grouped by process type and all groups closed.
class GridExport : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        query = new db::DataSet(&Data_Base());
        query->setSql(QStringLiteral("select codigo_familia, descricao, peso_medio, tipo_processo\n"
                                     "  from vardo_pcp.familia where codigo_empresa = 1 order by codigo_familia"));
        query->open();
        // The exporter turns this display format into the cell format "#,##0.000" that the first
        // test looks for in the weight column.
        query->setDisplayFormat(QStringLiteral("peso_medio"), QStringLiteral(",0.000"));
        grid = new widgets::DBGrid;
        grid->addColumn(QStringLiteral("codigo_familia"), QStringLiteral("Código"), 60);
        grid->addColumn(QStringLiteral("descricao"), QStringLiteral("Descrição"), 200);
        grid->addColumn(QStringLiteral("peso_medio"), QStringLiteral("Peso médio"), 80);
        grid->addColumn(QStringLiteral("tipo_processo"), QStringLiteral("Processo"), 60);
        grid->setDataSet(query);
        // Grouping takes tipo_processo out of the exported columns. Its value appears instead in a
        // row of its own such as "Processo : D", so the expected sheets have three columns
        // although the grid has four.
        grid->groupBy({QStringLiteral("tipo_processo")});
        grid->collapseAll();
        // The function holds `this`, so each SetUp must install a new one before an export runs.
        // It reads `answer` when called, which lets one test change the choice between exports.
        grid_export::askFile = [this](QWidget*, const QString& title, const QStringList& filters) {
            askedTitle = title;
            offered = filters;
            return answer;
        };
    }
    void TearDown() override
    {
        // The grid goes before the query it shows, and both go before the base fixture that was
        // set up ahead of them.
        delete grid;
        delete query;
        ModuleTest::TearDown();
    }

    db::DataSet* query = nullptr;
    widgets::DBGrid* grid = nullptr;
    ScriptedDialogs dialogs;
    grid_export::FileChoice answer;
    QString askedTitle;
    QStringList offered;
    QTemporaryDir dir;
};
} // namespace

TEST_F(GridExport, AllRecordsWithGroupsExpandedReadBackFromBothFormats)
{
    // One title row, five group rows and seven families make the 13 rows that the later tests
    // count. Groups come in order of their value and not of codigo_familia: 99 (process D) stands
    // before 50 (process E). Inside a group the query's order remains.
    const QVector<QVector<ReadCell>> expected = {
        {text("Código"), text("Descrição"), text("Peso médio")},
        {text("Processo : D")},
        {number(10), text("DESOSSA TRASEIRO BOVINO"), number(110)},
        {number(20), text("DESOSSA DIANTEIRO BOVINO"), number(95)},
        {number(99), text("FAMÍLIA DESATIVADA"), number(100)},
        {text("Processo : E")},
        {number(50), text("EMBUTIDOS"), number(5)},
        {text("Processo : I")},
        {number(60), text("INDUSTRIALIZADOS"), number(10)},
        {text("Processo : M")},
        {number(30), text("MIÚDOS BOVINOS"), number(12)},
        {text("Processo : T")},
        {number(40), text("TENDAL BOVINO"), number(240)},
    };
    // The upper-case XLS checks that the extension selects the format whatever its case.
    for (const char* name : {"familias.xlsx", "familias.XLS"}) {
        SCOPED_TRACE(name);
        dialogs.shown.clear();
        answer = {dir.filePath(QString::fromLatin1(name)), {}};
        ExportaGridExcel(grid);
        EXPECT_EQ(askedTitle, QStringLiteral("Exportar dados do grid"));
        EXPECT_EQ(offered, (QStringList{QStringLiteral("Excel XLSX (*.xlsx *.XLSX)"),
                                        QStringLiteral("Excel XLS (*.xls *.XLS)")}));
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Exportação do grid concluída.")});
        const ReadSheet read = readSpreadsheet(answer.path);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        ASSERT_EQ(read.rows.size(), expected.size());
        for (int r = 0; r < expected.size(); ++r)
            EXPECT_EQ(read.rows[r], expected[r]) << "row " << r;
        // Comparing two ReadCells ignores the format, so it needs a check of its own. Row 2 is the
        // first family, after the titles and the first group row.
        EXPECT_EQ(read.rows[2][2].format, QStringLiteral("#,##0.000"));
    }
}

TEST_F(GridExport, ExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    answer = {dir.filePath(QStringLiteral("existente.xlsx")), {}};
    {
        QFile f(answer.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes are no workbook. They must survive a No, and after a Yes the file can be
        // read as a sheet only if the old content was really replaced.
        f.write("keep me");
    }
    dialogs.answers = {Dialogs::No};
    ExportaGridExcel(grid);
    // The question is the sole message: after a No the export ends without an exception and
    // without the completion text.
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Arquivo já existe. Deseja substituí-lo?")});
    EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Confirmation);
    QFile f(answer.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    f.close();

    dialogs.shown.clear();
    dialogs.answers = {Dialogs::Yes};
    ExportaGridExcel(grid);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Exportação do grid concluída."));
    EXPECT_EQ(readSpreadsheet(answer.path).rows.size(), 13);
}

TEST_F(GridExport, CancelUnsupportedExtensionAndNameWithoutExtension)
{
    // An empty path stands for a cancelled file dialog.
    answer = {};
    ExportaGridExcel(grid);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "cancelled: nothing shown, nothing written";

    answer = {dir.filePath(QStringLiteral("familias.csv")), {}};
    try {
        ExportaGridExcel(grid);
        FAIL() << "an unsupported extension must fail";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Extensão de arquivo não suportada!"));
    }
    // The extension has to be refused before anything is created under that name.
    EXPECT_FALSE(QFile::exists(answer.path));

    // A name typed without an extension takes the chosen file type's.
    answer = {dir.filePath(QStringLiteral("familias")), QStringLiteral("Excel XLS (*.xls *.XLS)")};
    ExportaGridExcel(grid);
    // The exporter received a copy of `answer`, so the path here still lacks the extension and the
    // test adds it.
    EXPECT_TRUE(QFile::exists(answer.path + QStringLiteral(".xls")));
    EXPECT_EQ(readSpreadsheet(answer.path + QStringLiteral(".xls")).rows.size(), 13);
}
