#include "DbTest.h"
#include "TestCluster.h"

#include <QProcess>
#include <QProcessEnvironment>

// A host that closes a non-modal screen, calls LibExit and unloads the module
// must end normally: nothing of the module may outlive its code.
using ModuleUnload = DbTest;

TEST_F(ModuleUnload, AHostEndsCleanlyAfterUnloadingTheModuleWithANonModalScreenOpened)
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    host.setProcessEnvironment(env);
    host.start(MODULE_UNLOAD_PROBE, {TestCluster::conninfo(dbName, "planejador", TestCluster::demoPassword())});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString errors = QString::fromLocal8Bit(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << errors.toStdString();
}
