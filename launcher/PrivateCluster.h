#pragma once
#include <QMap>
#include <QString>

// The private PostgreSQL cluster of the demo, run through the suite's pgcluster script.
// Every launcher using it holds a shared lock on a file beside its folder; the
// last one to end stops the server. A launcher that crashes loses its lock with
// its process, so it never stops the server under another.
class PrivateCluster {
public:
    // suiteDir: the folder of the suite scripts (pgcluster).
    PrivateCluster(QString dataDir, QString suiteDir);
    ~PrivateCluster();
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    // Creates (first run: schema, demo data, users) and starts the cluster.
    // Returns an error text, empty on success.
    QString ensureRunning();
    // libpq connection string for a demo user.
    QString conninfo(const QString& user) const;

private:
    QString run(const QStringList& args, QString* output) const;
    QString script() const;
    QString dataDir_;
    QString suiteDir_;
    QMap<QString, QString> env_;
    int usersLock_ = -1; // held shared while this launcher uses the cluster
};
