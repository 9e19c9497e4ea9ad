/*
 * Lists the built module's dynamic symbols with nm and compares its functions with the three names
 * a host calls, so an extra export fails the test just as a missing one does.
 */
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Exports, ModuleExportsExactlyItsThreeEntryPoints)
{
    QProcess nm;
    nm.start("nm", {"-D", "--defined-only", PCP_MODULE_PATH});
    ASSERT_TRUE(nm.waitForFinished(30000));
    ASSERT_EQ(nm.exitCode(), 0);
    QStringList functions;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        // A defined symbol prints as address, type and name; data symbols carry other type letters
        // and are left out.
        if (parts.size() == 3 && (parts[1] == "T" || parts[1] == "W" || parts[1] == "i"))
            functions << parts[2];
    }
    functions.sort();
    EXPECT_EQ(functions, QStringList({"DBSync", "Ex_F_ProgramacaoOrdemProducao", "LibExit"}));
}
