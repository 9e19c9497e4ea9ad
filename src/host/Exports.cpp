// The three entry points the host calls, in this order: DBSync once after
// loading, Ex_F_ProgramacaoOrdemProducao for each opening, LibExit before unloading.
#include "host/Library.h"

#include <QApplication>

#define PCP_EXPORT extern "C" __attribute__((visibility("default")))

PCP_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/)
{
    Library::dbSync(static_cast<PGconn*>(handle));
}

PCP_EXPORT void Ex_F_ProgramacaoOrdemProducao(void* /*unused*/, bool modal) { Library::openScheduling(modal); }

PCP_EXPORT void LibExit() { Library::exit(); }

// Module initialisation when loaded into a running application; otherwise at the first call.
__attribute__((constructor)) static void moduleLoaded()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        Library::initialise();
}
