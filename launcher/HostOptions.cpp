/*
 * Turns the command line into the values the launcher starts with. Defaults are set first, by the
 * folder layout found on disk, then an environment variable may replace the script folder, and the
 * arguments come last so that they win. Parsing stops at the first bad argument and returns its
 * error text, which the caller prints with the usage text.
 */
#include "HostOptions.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString HostOptions::usage()
{
    return QStringLiteral(
        "uso: vardo-host [--db CONNINFO] [--data PASTA] [--user USUARIO] [--company CODIGO]\n"
        "                [--language 1|2|3] [--screenshot ARQUIVO.png] [--module BIBLIOTECA] [--non-modal]\n"
        "Sem --db, usa um PostgreSQL privado em PASTA (criado com dados de demonstração na primeira vez).\n");
}

QString HostOptions::parse(const QStringList& args)
{
    // Following the link gives the real executable's folder even when it was started through a
    // symbolic link, and needs no application object, which main creates only after parsing.
    const QString exeDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
    modulePath = exeDir + QStringLiteral("/libprogramacao_producao.so");
    if (QFileInfo::exists(modulePath)) {
        // The build folder: module and demo data beside the executable.
        dataDir = exeDir + QStringLiteral("/vardo-data");
        suiteDir = QStringLiteral(PCP_SUITE_DIR);
    } else {
        // Installed: paths relative to the executable, data in the user's data folder.
        modulePath = QDir::cleanPath(exeDir + QStringLiteral("/" PCP_INSTALLED_MODULE));
        suiteDir = QDir::cleanPath(exeDir + QStringLiteral("/" PCP_INSTALLED_SUITE_DIR));
        dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/vardo-pcp/vardo-data");
    }
    if (const QString fromEnv = qEnvironmentVariable("VARDO_SUITE_DIR"); !fromEnv.isEmpty())
        suiteDir = fromEnv;
    for (int i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        // Moves i onto the value, and the loop's own ++i then steps past it: with --user at index
        // 1, the value is read from index 2 and the loop goes on at 3.
        auto next = [&](QString& target) -> bool {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        bool ok = true;
        if (a == QLatin1String("--db")) ok = next(conninfo);
        else if (a == QLatin1String("--data")) ok = next(dataDir);
        else if (a == QLatin1String("--user")) ok = next(user);
        else if (a == QLatin1String("--company")) ok = next(company);
        else if (a == QLatin1String("--language")) ok = next(language);
        else if (a == QLatin1String("--screenshot")) ok = next(screenshot);
        else if (a == QLatin1String("--module")) ok = next(modulePath);
        else if (a == QLatin1String("--non-modal")) nonModal = true;
        else return QStringLiteral("opção desconhecida: ") + a;
        if (!ok)
            return QStringLiteral("falta o valor de ") + a;
    }
    // A relative --data is resolved against the current directory here.
    dataDir = QDir(dataDir).absolutePath();
    return {};
}
