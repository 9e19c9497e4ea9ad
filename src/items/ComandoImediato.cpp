#include "items/ComandoImediato.h"

#include "db/Database.h"
#include "session/DataModuleLibrary.h"
#include "session/SecondSession.h"

void executaComandoImediato(const QString& sql, const db::Params& params)
{
    db::Database& compartilhada = Data_Base();
    if (!compartilhada.inTransaction()) {
        compartilhada.exec(sql, params);
        return;
    }
    db::Database propria;
    openSecondSession(propria, QStringLiteral("pcp-comando-imediato"));
    // The shared session's open transaction may hold the row: fail rather than wait on ourselves.
    propria.exec(QStringLiteral("SET lock_timeout = '5s'"));
    propria.exec(sql, params);
}
