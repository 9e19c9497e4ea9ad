#include "session/InstallationSettings.h"

#include "session/DataModuleLibrary.h"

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
    return chosenFile().isEmpty() ? TDataModule_Library::hostExecutableFolder() + QStringLiteral("/programacao_producao.ini")
                                  : chosenFile();
}

std::unique_ptr<QSettings> open() { return std::make_unique<QSettings>(file(), QSettings::IniFormat); }

void useFile(const QString& path) { chosenFile() = path; }

} // namespace InstallationSettings
