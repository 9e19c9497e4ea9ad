#include "items/ComandoImediato.h"

#include "db/Database.h"
#include "session/DataModuleLibrary.h"

void executaComandoImediato(const QString& sql, const db::Params& params)
{
    db::Database& compartilhada = Data_Base();
    if (!compartilhada.inTransaction()) {
        compartilhada.exec(sql, params);
        return;
    }
    db::Database propria;
    propria.setParams(compartilhada.sameLoginParams(QStringLiteral("pcp-comando-imediato")));
    propria.connect();
    propria.setParams({});
    // The shared session's open transaction may hold the row: fail rather than wait on ourselves.
    propria.exec(QStringLiteral("SET lock_timeout = '5s'"));
    propria.exec(QStringLiteral("SET ROLE vardo_user"));
    propria.exec(sql, params);
}
