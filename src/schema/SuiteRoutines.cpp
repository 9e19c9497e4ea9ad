/*
 * Each routine turns one stored function of the database into a single select with bound values,
 * run on the session the caller passes in. Nothing is kept between calls, so each call is a round
 * trip to the server, and a database error is left to reach the caller.
 */
#include "schema/SuiteRoutines.h"

#include "db/Database.h"

namespace Suite {

void setNlsParameters(db::Database& db) { db.exec(QStringLiteral("select vardo.set_nls_parameters()")); }

void setEmpresa(db::Database& db, double codigoEmpresa)
{
    db.exec(QStringLiteral("select pkg_vardo.set_empresa(:empresa)"), {{"empresa", codigoEmpresa}});
}

QVariant getEmpresa(db::Database& db)
{
    return db.exec(QStringLiteral("select pkg_vardo.get_empresa() as empresa")).value(0, 0);
}

QVariant getNoInsert(db::Database& db) { return db.exec(QStringLiteral("select pkg_vardo.get_no_insert()")).value(0, 0); }
QVariant getNoUpdate(db::Database& db) { return db.exec(QStringLiteral("select pkg_vardo.get_no_update()")).value(0, 0); }
QVariant getNoDelete(db::Database& db) { return db.exec(QStringLiteral("select pkg_vardo.get_no_delete()")).value(0, 0); }

void consumoTeorico(db::Database& db, const QVariant& codigoEmpresa, const QDateTime& dataBase)
{
    db.exec(QStringLiteral("select pkg_ficha_tecnica.consumo_teorico(:p_codigo_empresa, :p_data_base)"),
            {{"p_codigo_empresa", codigoEmpresa}, {"p_data_base", dataBase}});
}

// The error text travels as a bound value under the parameter name "1", so quotes or colons inside
// it cannot change the statement.
QString mensagemErro(db::Database& db, const QString& technicalMessage)
{
    return db.exec(QStringLiteral("select pkg_erro.mensagem_erro(:1) as mensagem"), {{"1", technicalMessage}})
        .value(0, 0)
        .toString();
}

} // namespace Suite
