#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace db {

// SQL with ":name" parameters rewritten to PostgreSQL's "$n".
// Names are case-insensitive; a repeated name reuses its number.
struct ParsedSql {
    QString sql;
    QStringList names; // names[i] is bound to $(i+1), upper case
    QByteArray utf8;   // sql as it is sent, converted once
};

// Skips quoted literals, quoted identifiers, dollar-quoted bodies, comments and "::" casts.
ParsedSql parseNamedParams(const QString& sql);

// Names of the parameters of a statement, in order of first appearance (upper case).
QStringList paramNames(const QString& sql);

} // namespace db
