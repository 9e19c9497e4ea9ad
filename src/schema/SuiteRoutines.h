#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db { class Database; }

// The suite's stored routines, called by name with bound parameters.
// Each package of the suite is a schema of the same name in the database.
namespace Suite {

void setNlsParameters(db::Database& db);
void setEmpresa(db::Database& db, double codigoEmpresa);
QVariant getEmpresa(db::Database& db);

// Permission flags of the session: 1 means the action is denied; NULL or 2 allow it.
QVariant getNoInsert(db::Database& db);
QVariant getNoUpdate(db::Database& db);
QVariant getNoDelete(db::Database& db);

// Computes the theoretical consumption of inputs of the company's programmings of a day.
void consumoTeorico(db::Database& db, const QVariant& codigoEmpresa, const QDateTime& dataBase);

// The user message for a technical error text.
QString mensagemErro(db::Database& db, const QString& technicalMessage);

} // namespace Suite
