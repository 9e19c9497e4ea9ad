/*
 * Runs the module's life inside a host process: it creates the shared dialogs and the data module,
 * takes over the host's database connection, opens the scheduling screen and finally destroys
 * everything. dbSync() and openScheduling() both call initialise() first, so either may come first
 * as far as creation goes. The shared objects are reached through global pointers, which exit()
 * clears so that a later initialise() can start again.
 */
#include "host/Library.h"

#include "core/Dialogs.h"
#include "core/ModalLoop.h"
#include "db/Database.h"
#include "framework/OlderSearchDialogs.h"
#include "framework/TF_PesquisaGlobal5.h"
#include "framework/TF_ProcessarContabilizacaoInconsistencia.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/CommonRoutines.h"
#include "session/DataModuleLibrary.h"
#include "session/ErrorDialog.h"
#include "core/ExceptionHandler.h"
#include "session/LanguageDispatcher.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <memory>
#include <libpq-fe.h>

namespace Library {

std::function<QDateTime()> localClock = [] { return QDateTime::currentDateTime(); };

namespace {
// Also serves as the mark that the module is initialised.
QObject* g_application = nullptr;
// Screens opened non-modally: they stay open after the call, but their code
// leaves with the module, so LibExit closes those still alive.
QList<QPointer<TF_ProgramacaoOrdemProducao>> g_openScreens;
}

bool initialised() { return g_application != nullptr; }
QObject* applicationObject() { return g_application; }

void initialise()
{
    if (g_application)
        return;
    g_application = new QObject;
    g_application->setObjectName(QStringLiteral("ProgramacaoProducaoApplication"));
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    TF_Erro::showAccountingInconsistencies = &TF_ProcessarContabilizacaoInconsistencia::showRecorded;
    DataModule_Library = new TDataModule_Library(g_application);
    // Dates are always shown day first.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void dbSync(PGconn* handle)
{
    initialise();
    // The handler dereferences F_Erro, so it is installed only after initialise() and removed in
    // exit() before F_Erro is deleted.
    ExceptionHandler::install([](QObject* sender, std::exception_ptr e) { F_Erro->Translate(sender, e); });
    db::Database& database = *DataModule_Library->Database1;
    database.closeDataSets();
    database.disconnect();
    // The handle is adopted twice: here so that ParametrosSessaoBDE() runs with a connection in
    // place, and again below once its lines have been set as parameters.
    database.adopt(handle);
    const QString params = DataModule_Library->ParametrosSessaoBDE();
    database.dropHandle();
    // Splitting an empty text would give a list with one empty entry, hence the separate case.
    database.setParams(params.isEmpty() ? QStringList() : params.split(u'\n'));
    database.adopt(handle);
    bool ok = false;
    // A missing or non-numeric LANGUAGE selects language 1; " 2 " is trimmed and selects 2.
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? language : 1);
}

bool clocksTooFarApart(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 eighthOfDayMs = 3 * 60 * 60 * 1000;
    // A gap of exactly three hours is still accepted: with the server at 12:00, local times from
    // 09:00 to 15:00 pass and 08:59 does not.
    return server.addMSecs(-eighthOfDayMs) > local || server.addMSecs(eighthOfDayMs) < local;
}

void openScheduling(bool modal)
{
    initialise();
    // Owned here until it is shown: a failing server-time query leaves no screen behind.
    auto screen = std::make_unique<TF_ProgramacaoOrdemProducao>();
    // Kept so that a failed opening can put the global pointer back to the screen it named before.
    TF_ProgramacaoOrdemProducao* const previous = F_ProgramacaoOrdemProducao;
    F_ProgramacaoOrdemProducao = screen.get();
    QDateTime server;
    try {
        server = DataServidor();
    } catch (...) {
        screen.reset();
        F_ProgramacaoOrdemProducao = previous;
        throw;
    }
    const QDateTime local = localClock();
    if (!modal) {
        // A QPointer turns null when its screen is destroyed; such entries are dropped before the
        // new one is added.
        g_openScreens.removeAll(nullptr);
        g_openScreens << screen.get();
        // From here the screen is no longer owned by this function. This path returns before the
        // clock comparison, which applies to modal openings.
        screen.release()->show();
        return;
    }
    if (clocksTooFarApart(server, local))
        Dialogs::warning(QCoreApplication::translate("Library", "Data/hora do servidor é muito diferente do computador local."));
    else
        showModal(screen.get());
}

void exit()
{
    if (!g_application)
        return;
    ExceptionHandler::install(nullptr);
    // The list is emptied before the first delete, and a screen already gone yields null, which
    // delete ignores.
    for (const QPointer<TF_ProgramacaoOrdemProducao>& screen : std::exchange(g_openScreens, {}))
        delete screen.data();
    // exchange() clears the global before the destructor runs, so code called from it finds null
    // and not a half-destroyed object.
    delete std::exchange(F_PesquisaGlobal, nullptr);
    delete std::exchange(F_PesquisaGlobal2, nullptr);
    delete std::exchange(F_PesquisaGlobal5, nullptr);
    delete std::exchange(F_PesquisaGlobal5Report, nullptr);
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm; // an adopted connection stays open: it belongs to the host
    // Must follow the data module, which is its child: deleting the parent first would destroy the
    // data module too, and it would then be deleted twice.
    delete g_application;
    g_application = nullptr;
    // Objects of the module waiting for deletion go now, while their code is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace Library
