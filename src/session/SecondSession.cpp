#include "session/SecondSession.h"

#include "db/Database.h"
#include "session/DataModuleLibrary.h"

void openSecondSession(db::Database& session, const QString& applicationName)
{
    session.setParams(Data_Base().sameLoginParams(applicationName));
    session.connect();
    session.setParams({});
    // PostgreSQL grants the application role through membership; no role password exists.
    session.exec(QStringLiteral("SET ROLE vardo_user"));
}
