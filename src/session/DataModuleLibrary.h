#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

namespace db { class Database; }
class LanguageDispatcher;
class GridLocalizer;

// What every screen of the module shares: the database session, the interface
// language and the texts of the grids.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    db::Database* Database1;                  // database name "Data_Base"
    LanguageDispatcher* siLangDispatcher_Main;
    GridLocalizer* cxLocalizer;
    QStringList colunasConfigVardo;           // columns of vardo.config_vardo, read at the first look-up

    void DataModuleCreate();
    void Database1AfterConnect();
    void SetEmpresa(double codigo_empresa);

    // Reads the host's "*BDE*" session rows into "NAME=VALUE" lines and deletes them.
    QString ParametrosSessaoBDE();

    // The parameter list used when the module connects by itself.
    static QStringList storedParams();

    // Folder of the running executable (the host's, not this library's).
    static QString hostExecutableFolder();
};

extern TDataModule_Library* DataModule_Library;

// The shared session every query of the module runs on.
db::Database& Data_Base();

// A session parameter as a number, with the fallback for a missing or invalid value.
double numericParam(const QString& text, double fallback);
