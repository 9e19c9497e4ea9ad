#pragma once
#include <QString>

#include <memory>

class QSettings;

// What an installation chooses (database server, label printer...), kept in
// "programacao_producao.ini" beside the host executable, or in /etc/vardo-pcp/
// for an installed host (under /usr) without one beside it. Never a password.
namespace InstallationSettings {

QString file();
std::unique_ptr<QSettings> open();

// Another file in place of the one beside the executable (tests); empty restores it.
void useFile(const QString& path);

} // namespace InstallationSettings
