#pragma once
#include <QString>

namespace db { class Database; }

// Connects `session` as a second session beside the shared one: the same server,
// database and login (every connection option of the shared session), under the
// application role. The login is not kept once connected.
void openSecondSession(db::Database& session, const QString& applicationName);
