#pragma once
#include <QMap>
#include <QString>

// The private PostgreSQL cluster of the demo, run through the suite's pgcluster script.
class PrivateCluster {
public:
    explicit PrivateCluster(QString dataDir);

    // Creates (first run: schema, demo data, users) and starts the cluster.
    // Returns an error text, empty on success.
    QString ensureRunning();
    // libpq connection string for a demo user.
    QString conninfo(const QString& user) const;

private:
    QString run(const QStringList& args, QString* output) const;
    QString script() const;
    QString dataDir_;
    QMap<QString, QString> env_;
};
