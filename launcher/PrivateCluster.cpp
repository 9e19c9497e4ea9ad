#include "PrivateCluster.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>

PrivateCluster::PrivateCluster(QString dataDir) : dataDir_(std::move(dataDir)) {}

QString PrivateCluster::script() const
{
    const QString fromEnv = qEnvironmentVariable("VARDO_SUITE_DIR");
    return (fromEnv.isEmpty() ? QStringLiteral(PCP_SUITE_DIR) : fromEnv) + QStringLiteral("/pgcluster");
}

QString PrivateCluster::run(const QStringList& args, QString* output) const
{
    QProcess p;
    p.setProcessChannelMode(output ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    if (output)
        p.setReadChannel(QProcess::StandardOutput);
    p.start(script(), args);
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
    if (QString err = run({QStringLiteral("init"), dataDir_}, nullptr); !err.isEmpty())
        return err;
    QString out;
    if (QString err = run({QStringLiteral("env"), dataDir_}, &out); !err.isEmpty())
        return err;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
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
    auto quote = [](QString v) { return u'\'' + v.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'")) + u'\''; };
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4 password=%5")
        .arg(quote(env_.value(QStringLiteral("PGHOST"))), quote(env_.value(QStringLiteral("PGPORT"))),
             quote(env_.value(QStringLiteral("PGDATABASE"), QStringLiteral("vardo"))), quote(user), quote(password));
}
