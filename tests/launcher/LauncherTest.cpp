#include "DbTest.h"
#include "TestCluster.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The stand-in host as a user runs it, against the test's database.
class LauncherTest : public DbTest {
protected:
    // Both locales' runs of a case may run at once: each its own picture.
    static QString picture(const QString& name)
    {
        QDir().mkpath(PCP_TEST_PICTURES);
        return QString(PCP_TEST_PICTURES) + "/" + name + "-" + qEnvironmentVariable("PCP_TEST_LOCALE", "C") + ".png";
    }
    int run(const QStringList& args, QString* errors = nullptr, const QString& scaleFactor = {})
    {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!scaleFactor.isEmpty())
            env.insert("QT_SCALE_FACTOR", scaleFactor);
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        host.setProcessEnvironment(env);
        host.start(VARDO_HOST_PATH, args);
        EXPECT_TRUE(host.waitForFinished(60000));
        if (errors)
            *errors = QString::fromLocal8Bit(host.readAllStandardError());
        return host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1; // -1: crashed
    }
};

TEST_F(LauncherTest, ScreenshotWithoutADisplayShowsTheScreenTitle)
{
    const QString file = picture("launcher-programacao");
    QFile::remove(file);
    const QString conninfo = TestCluster::conninfo(dbName, "planejador", TestCluster::demoPassword());
    QString errors;
    ASSERT_EQ(run({"--db", conninfo, "--screenshot", file}, &errors), 0) << errors.toStdString();
    const QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 600);
    // The host's session rows were consumed by the module.
    EXPECT_EQ(scalar("select count(*) from vardo.vardo_session where name like '*BDE*%'"), "0");
}

// A high-density screen gets a picture with twice the pixels of the same screen, not a small one.
TEST_F(LauncherTest, ScreenshotAtScaleTwoHasTwiceThePixels)
{
    const QString conninfo = TestCluster::conninfo(dbName, "planejador", TestCluster::demoPassword());
    QSize sizes[2];
    for (int scale : {1, 2}) {
        const QString file = picture(QStringLiteral("launcher-programacao-escala%1").arg(scale));
        QFile::remove(file);
        QString errors;
        ASSERT_EQ(run({"--db", conninfo, "--screenshot", file}, &errors, QString::number(scale)), 0) << errors.toStdString();
        sizes[scale - 1] = QImage(file).size();
    }
    ASSERT_FALSE(sizes[0].isEmpty());
    EXPECT_EQ(sizes[1], sizes[0] * 2);
}

TEST_F(LauncherTest, NonModalScreenClosedThenModuleUnloadedEndsCleanly)
{
    const QString file = picture("launcher-programacao-nao-modal");
    QFile::remove(file);
    const QString conninfo = TestCluster::conninfo(dbName, "planejador", TestCluster::demoPassword());
    QString errors;
    EXPECT_EQ(run({"--db", conninfo, "--non-modal", "--screenshot", file}, &errors), 0) << errors.toStdString();
    EXPECT_FALSE(QImage(file).isNull());
}

TEST_F(LauncherTest, AWrongPasswordOrMissingServerEndsWithAClearMessage)
{
    QString errors;
    EXPECT_NE(run({"--db", TestCluster::conninfo(dbName, "planejador", "senha-errada"), "--screenshot", "/dev/null"},
                  &errors), 0);
    EXPECT_TRUE(errors.contains("falha ao conectar ao banco de dados")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("senha-errada"));
    EXPECT_NE(run({"--db", "host=/nenhum/lugar dbname=x", "--screenshot", "/dev/null"}, &errors), 0);
    EXPECT_TRUE(errors.contains("falha ao conectar")) << errors.toStdString();
    EXPECT_NE(run({"--opcao-invalida"}, &errors), 0);
    EXPECT_TRUE(errors.contains("uso: vardo-host"));
}

// Without --db the launcher runs its own server; the last launcher to end stops
// it. The test holds the launchers' shared lock itself to play a second one.
TEST_F(LauncherTest, ThePrivateServerStopsWhenItsLastLauncherEnds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Run as root, the server's own account must reach the folder.
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFile::ReadOther | QFile::ExeOther);
    const QString data = dir.filePath("dados");
    auto running = [&] { return QProcess::execute(QString(PCP_SUITE_DIR) + "/pgcluster", {"status", data}) == 0; };
    QString errors;
    ASSERT_EQ(run({"--data", data, "--screenshot", dir.filePath("a.png")}, &errors), 0) << errors.toStdString();
    EXPECT_FALSE(running());

    const int other = ::open(QFile::encodeName(data + ".users").constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(flock(other, LOCK_SH), 0);
    EXPECT_EQ(run({"--data", data, "--screenshot", dir.filePath("b.png")}, &errors), 0) << errors.toStdString();
    EXPECT_TRUE(running()) << "stopped under another launcher";
    ::close(other);
    EXPECT_EQ(run({"--data", data, "--screenshot", dir.filePath("c.png")}, &errors), 0) << errors.toStdString();
    EXPECT_FALSE(running());
    EXPECT_FALSE(QImage(dir.filePath("c.png")).isNull());
}
