#pragma once
#include <QDateTime>
#include <functional>

typedef struct pg_conn PGconn;
class QObject;

// Life cycle of the module inside its host: initialisation, the three entry
// points and release of the module-wide objects.
namespace Library {

void initialise();                 // creates the module-wide objects once
bool initialised();
QObject* applicationObject();      // owner of the module-wide objects

void dbSync(PGconn* handle);
void openScheduling(bool modal);
void exit();

// Server and local clocks are more than 0.125 day apart (strict comparison).
bool clocksTooFarApart(const QDateTime& server, const QDateTime& local);

// The local clock; tests replace it.
extern std::function<QDateTime()> localClock;

} // namespace Library
