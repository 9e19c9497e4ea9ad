#include "session/InstallationSettings.h"

#include "session/DataModuleLibrary.h"

#include <QFileInfo>
#include <QSettings>

namespace {
QString& chosenFile()
{
    static QString path;
    return path;
}
} // namespace

namespace InstallationSettings {

QString file()
{
    if (!chosenFile().isEmpty())
        return chosenFile();
    // A host run from its own folder keeps the file beside it; an installed one
    // (under /usr) in /etc, unless one was put beside it.
    const QString folder = TDataModule_Library::hostExecutableFolder();
    const QString beside = folder + QStringLiteral("/programacao_producao.ini");
    if (folder.startsWith(QLatin1String("/usr/")) && !QFileInfo::exists(beside))
        return QStringLiteral("/etc/vardo-pcp/programacao_producao.ini");
    return beside;
}

std::unique_ptr<QSettings> open() { return std::make_unique<QSettings>(file(), QSettings::IniFormat); }

void useFile(const QString& path) { chosenFile() = path; }

} // namespace InstallationSettings
