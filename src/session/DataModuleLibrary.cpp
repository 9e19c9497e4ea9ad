/*
 * Owns the database session and the grid texts that the rest of the module reaches through one
 * global pointer. Construction only prepares things: it fills the connection parameters, installs
 * the hook that sets up each new connection and loads the grid translation if there is one. When
 * the connection opens, the hook takes on the application role first and then sets the session's
 * formats and company. Code elsewhere gets the session through Data_Base(), which needs the global
 * pointer to be set.
 */
#include "session/DataModuleLibrary.h"

#include "core/Errors.h"
#include "db/Database.h"
#include "schema/SuiteRoutines.h"
#include "session/GridLocalizer.h"
#include "session/InstallationSettings.h"
#include "session/LanguageDispatcher.h"
#include "widgets/GridTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

TDataModule_Library* DataModule_Library = nullptr;

db::Database& Data_Base()
{
    // Raising here gives a use before start-up a readable error instead of a null pointer access.
    if (!DataModule_Library)
        throw AppError(QStringLiteral("Módulo não inicializado."));
    return *DataModule_Library->Database1;
}

double numericParam(const QString& text, double fallback)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner),
      Database1(new db::Database(this)),
      siLangDispatcher_Main(new LanguageDispatcher(this)),
      cxLocalizer(new GridLocalizer)
{
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->databaseName = QStringLiteral("Data_Base");
    Database1->setParams(storedParams());
    // The hook is installed before anything connects, so the first connection is set up like any
    // later one.
    Database1->AfterConnect = [this] { Database1AfterConnect(); };
    DataModuleCreate();
    // The grids read their texts from the current session's localizer (inactive until a file is loaded).
    widgets::setGridTextSource([](const QString& id, const QString& builtIn) {
        // The global pointer is read at each call and this object is not captured, so the grids
        // get their built-in texts whenever the pointer is null.
        return DataModule_Library ? DataModule_Library->cxLocalizer->text(id, builtIn) : builtIn;
    });
}

// The localizer is created without a parent, unlike the session and the dispatcher, which Qt
// deletes as children of this object.
TDataModule_Library::~TDataModule_Library() { delete cxLocalizer; }

QString TDataModule_Library::hostExecutableFolder()
{
    // On Linux this link leads to the program that loaded the library. Where it does not exist,
    // Qt's application folder is used.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    return exe.exists() ? QFileInfo(exe.symLinkTarget()).absolutePath() : QCoreApplication::applicationDirPath();
}

QStringList TDataModule_Library::storedParams()
{
    QStringList params = {"NET PROTOCOL=TNS", "OPEN MODE=READ/WRITE", "SCHEMA CACHE SIZE=8",
                          "LANGDRIVER=BLLT1PT0", "SQLQRYMODE=SERVER", "SQLPASSTHRU MODE=SHARED AUTOCOMMIT",
                          "SCHEMA CACHE TIME=-1", "MAX ROWS=-1", "BATCH COUNT=200",
                          "ENABLE SCHEMA CACHE=FALSE", "SCHEMA CACHE DIR=", "ENABLE BCD=FALSE",
                          "ENABLE INTEGERS=FALSE", "LIST SYNONYMS=NONE", "ROWSET SIZE=20",
                          "BLOBS TO CACHE=6144", "BLOB SIZE=8192", "DEFAULT COMPANY=1"};
    // Installation settings; the password is never kept here: libpq's password file supplies it.
    const auto ini = InstallationSettings::open();
    for (const char* key : {"SERVER NAME", "PORT", "DATABASE NAME", "USER NAME"}) {
        const QString value = ini->value(QStringLiteral("Database/") + QString::fromLatin1(key)).toString();
        // An empty setting is left out of the list altogether. A filled one becomes a line such as
        // "PORT=5432".
        if (!value.isEmpty())
            params << QString::fromLatin1(key) + u'=' + value;
    }
    return params;
}

void TDataModule_Library::DataModuleCreate()
{
    const QString path = hostExecutableFolder() + QStringLiteral("/traducaodevexpress.ini");
    // A missing or unreadable file is not an error: the localizer stays inactive.
    if (!QFileInfo::exists(path) || !cxLocalizer->loadFromFile(path))
        return;
    cxLocalizer->setLanguageIndex(1);
    cxLocalizer->activate();
}

// The rows can be read only once, since they are deleted after being copied; a second call returns
// an empty text unless new rows were written. A row named "*BDE*PORT" with value "5432" becomes
// "PORT=5432", and the lines keep the order of n_value.
QString TDataModule_Library::ParametrosSessaoBDE()
{
    const db::Result rows = Database1->exec(
        QStringLiteral("select * from vardo.vardo_session where name like '*BDE*%' order by n_value"));
    QStringList lines;
    const int nameCol = rows.columnIndex(QStringLiteral("name"));
    const int valueCol = rows.columnIndex(QStringLiteral("c_value"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        QString name = rows.value(r, nameCol).toString();
        name.remove(QStringLiteral("*BDE*"));
        lines << name + u'=' + rows.value(r, valueCol).toString();
    }
    Database1->exec(QStringLiteral("delete from vardo.vardo_session where name like '*BDE*%'"));
    return lines.join(u'\n');
}

// The role and these settings belong to the connection, so they must be set again after each
// connect. The role comes first so that the two routines run with its rights. A company parameter
// that is missing or not a number falls back to 1.
void TDataModule_Library::Database1AfterConnect()
{
    // PostgreSQL grants the application role through membership; no role password exists.
    Database1->exec(QStringLiteral("SET ROLE vardo_user"));
    Suite::setNlsParameters(*Database1);
    Suite::setEmpresa(*Database1, numericParam(Database1->param(QStringLiteral("DEFAULT COMPANY")), 1));
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) { Suite::setEmpresa(*Database1, codigo_empresa); }
