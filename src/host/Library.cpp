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
#include "session/ExceptionHandler.h"
#include "session/LanguageDispatcher.h"

#include <QApplication>
#include <QLocale>
#include <libpq-fe.h>

namespace Library {

std::function<QDateTime()> localClock = [] { return QDateTime::currentDateTime(); };

namespace {
QObject* g_application = nullptr;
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
    ExceptionHandler::install([](QObject* sender, std::exception_ptr e) { F_Erro->Translate(sender, e); });
    db::Database& database = *DataModule_Library->Database1;
    database.closeDataSets();
    database.disconnect();
    database.adopt(handle);
    const QString params = DataModule_Library->ParametrosSessaoBDE();
    database.dropHandle();
    database.setParams(params.isEmpty() ? QStringList() : params.split(u'\n'));
    database.adopt(handle);
    bool ok = false;
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? language : 1);
}

bool clocksTooFarApart(const QDateTime& server, const QDateTime& local)
{
    constexpr qint64 eighthOfDayMs = 3 * 60 * 60 * 1000;
    return server.addMSecs(-eighthOfDayMs) > local || server.addMSecs(eighthOfDayMs) < local;
}

void openScheduling(bool modal)
{
    initialise();
    auto* screen = new TF_ProgramacaoOrdemProducao;
    F_ProgramacaoOrdemProducao = screen;
    const QDateTime server = DataServidor();
    const QDateTime local = localClock();
    if (!modal) {
        screen->show();
        return;
    }
    if (clocksTooFarApart(server, local))
        Dialogs::warning(QCoreApplication::translate("Library", "Data/hora do servidor é muito diferente do computador local."));
    else
        showModal(screen);
    if (F_ProgramacaoOrdemProducao == screen)
        F_ProgramacaoOrdemProducao = nullptr;
    delete screen;
}

void exit()
{
    if (!g_application)
        return;
    ExceptionHandler::install(nullptr);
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
    delete g_application;
    g_application = nullptr;
}

} // namespace Library
