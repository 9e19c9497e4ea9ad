#pragma once
#include <QString>

typedef struct pg_conn PGconn;

// What the host does in its own session before it hands the connection over:
// the current company and the "*BDE*" parameter rows the module reads.
// Returns an error text, empty on success.
QString prepareHostSession(PGconn* conn, const QString& user, const QString& company, const QString& language);
