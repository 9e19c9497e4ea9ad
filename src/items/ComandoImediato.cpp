#include "items/ComandoImediato.h"

#include "db/Database.h"
#include "session/DataModuleLibrary.h"

#include <libpq-fe.h>

void executaComandoImediato(const QString& sql, const db::Params& params)
{
    db::Database& compartilhada = Data_Base();
    if (!compartilhada.inTransaction()) {
        compartilhada.exec(sql, params);
        return;
    }
    PGconn* origem = compartilhada.handle();
    QStringList parametros;
    const auto add = [&](const char* chave, const char* valor) {
        if (valor && *valor)
            parametros << QString::fromLatin1(chave) + u'=' + QString::fromUtf8(valor);
    };
    add("host", PQhost(origem));
    add("port", PQport(origem));
    add("dbname", PQdb(origem));
    add("user", PQuser(origem));
    add("password", PQpass(origem));
    parametros << QStringLiteral("application_name=pcp-comando-imediato");
    db::Database propria;
    propria.setParams(parametros);
    propria.connect();
    propria.setParams({});
    // The shared session's open transaction may hold the row: fail rather than wait on ourselves.
    propria.exec(QStringLiteral("SET lock_timeout = '5s'"));
    propria.exec(QStringLiteral("SET ROLE vardo_user"));
    propria.exec(sql, params);
}
