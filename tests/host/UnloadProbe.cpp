// A host in miniature: loads the module, opens a non-modal screen, closes it,
// releases and unloads the module, and ends. Exit code 0 only when the whole
// sequence went through, the destruction of the application included.
#include "HostSession.h"

#include <QApplication>
#include <QWidget>
#include <dlfcn.h>
#include <libpq-fe.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    QApplication app(argc, argv);
    PGconn* conn = PQconnectdb(argv[1]);
    if (PQstatus(conn) != CONNECTION_OK || !prepareHostSession(conn, "planejador", "1", "1").isEmpty())
        return 3;
    void* module = dlopen(PCP_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return 4;
    auto dbSync = reinterpret_cast<void (*)(void*, void*, void*)>(dlsym(module, "DBSync"));
    auto open = reinterpret_cast<void (*)(void*, bool)>(dlsym(module, "Ex_F_ProgramacaoOrdemProducao"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(module, "LibExit"));
    if (!dbSync || !open || !libExit)
        return 5;
    dbSync(nullptr, conn, nullptr);
    open(nullptr, false);
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_ProgramacaoOrdemProducao")) {
            ++shown;
            w->close(); // closing hides it: the screen stays alive until the module goes
        }
    QApplication::processEvents();
    libExit();
    if (dlclose(module) != 0)
        return 6;
    PQfinish(conn);
    return shown == 1 ? 0 : 7;
}
