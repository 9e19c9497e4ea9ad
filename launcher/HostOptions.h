#pragma once
#include <QString>
#include <QStringList>

// Command line of the stand-in host.
struct HostOptions {
    QString conninfo;       // --db: an existing server; empty means the private cluster
    QString dataDir;        // --data: folder of the private cluster
    QString user = QStringLiteral("planejador");
    QString company = QStringLiteral("1");
    QString language = QStringLiteral("1");
    QString screenshot;     // --screenshot: save a picture of the screen and exit
    QString modulePath;     // --module: the library to load
    QString suiteDir;       // the suite scripts (pgcluster) for the private cluster
    bool nonModal = false;

    // Returns an error text, empty when the arguments are valid.
    QString parse(const QStringList& arguments);
    static QString usage();
};
