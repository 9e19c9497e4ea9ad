/*
 * Starts, shares and stops a private database server by running an external script. Starting takes
 * a shared file lock, runs the script's init command and then reads its env output into a map,
 * from which the connection string is built; so ensureRunning must succeed before conninfo is
 * called. The destructor tries to turn the shared lock into an exclusive one to learn whether the
 * server is still in use.
 */
#include "PrivateCluster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

PrivateCluster::PrivateCluster(QString dataDir, QString suiteDir) : dataDir_(std::move(dataDir)), suiteDir_(std::move(suiteDir)) {}

PrivateCluster::~PrivateCluster()
{
    // Still negative when the lock file was never opened, so there is nothing to stop or release.
    if (usersLock_ < 0)
        return;
    // Exclusive only when no other launcher holds its shared lock: then this is
    // the last user. A launcher starting meanwhile waits for the stop and starts
    // the server again.
    if (flock(usersLock_, LOCK_EX | LOCK_NB) == 0)
        run({QStringLiteral("stop"), dataDir_}, nullptr);
    ::close(usersLock_);
}

QString PrivateCluster::script() const { return suiteDir_ + QStringLiteral("/pgcluster"); }

QString PrivateCluster::run(const QStringList& args, QString* output) const
{
    QProcess p;
    // Without an output target, the script writes straight to the launcher's own streams;
    // otherwise the two streams are kept apart so that error messages do not mix with the text to
    // be parsed.
    p.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    if (output)
        p.setReadChannel(QProcess::StandardOutput);
    p.start(script(), args);
    // Waits without a time limit, because creating the cluster on the first run can take long. A
    // script that could not be started also ends up here.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("não foi possível executar ") + script();
    if (output) {
        *output = QString::fromUtf8(p.readAllStandardOutput());
        std::fputs(p.readAllStandardError().constData(), stderr);
    }
    if (p.exitCode() != 0)
        return QStringLiteral("o banco de dados privado não pôde ser iniciado em ") + dataDir_;
    return {};
}

QString PrivateCluster::ensureRunning()
{
    if (!QFileInfo(script()).isExecutable())
        return QStringLiteral("script do banco de dados não encontrado: ") + script();
    // Cleaning the path drops a trailing slash, so /x/data/ gives /x/data.users beside the folder
    // and not a file inside it.
    const QString lockFile = QDir::cleanPath(QFileInfo(dataDir_).absoluteFilePath()) + QStringLiteral(".users");
    QDir().mkpath(QFileInfo(lockFile).absolutePath());
    // Close-on-exec matters: a server started by the script would otherwise inherit the descriptor
    // and keep the lock held after this launcher ends.
    usersLock_ = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (usersLock_ < 0)
        return QStringLiteral("não foi possível abrir ") + lockFile;
    int locked;
    do
        locked = flock(usersLock_, LOCK_SH); // waits while a last launcher stops the server
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
        return QStringLiteral("não foi possível bloquear ") + lockFile;
    // Runs only with the shared lock held, so no other launcher can stop the server from here on.
    if (QString err = run({QStringLiteral("init"), dataDir_}, nullptr); !err.isEmpty())
        return err;
    QString out;
    if (QString err = run({QStringLiteral("env"), dataDir_}, &out); !err.isEmpty())
        return err;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // Splits at the first equals sign, so a value may contain others; PGPORT='5433' becomes
        // the key PGPORT with the value 5433. Lines without a name before the sign are skipped.
        const int eq = line.indexOf(u'=');
        if (eq > 0)
            env_.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed().remove(u'\''));
    }
    return {};
}

QString PrivateCluster::conninfo(const QString& user) const
{
    QString password;
    // The cluster keeps the demo users' password beside its password file.
    QFile f(env_.value(QStringLiteral("VARDO_DEMO_PASSWORD_FILE"),
                       QFileInfo(env_.value(QStringLiteral("PGPASSFILE"))).absolutePath() + QStringLiteral("/demo-password")));
    if (f.open(QIODevice::ReadOnly))
        password = QString::fromUtf8(f.readAll()).trimmed();
    // Backslashes are doubled first; in the other order, the ones added before quotes would be
    // doubled too. The value o'b becomes 'o\'b'.
    auto quote = [](QString v) { return u'\'' + v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) + u'\''; };
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
        .arg(quote(env_.value(QStringLiteral("PGHOST"))), quote(env_.value(QStringLiteral("PGPORT"))),
             quote(env_.value(QStringLiteral("PGDATABASE"), QStringLiteral("vardo"))), quote(user), quote(password));
}
