#pragma once
// The database module: holds the module's one connection, "Data_Base", the
// translation dispatcher and the localizer of the components' own texts.
//
// The connection normally works on the host's handle (adopted at DBSync).
// Should a statement need it while it holds none, it logs in by itself with
// the host's parameters ("DATABASE NAME", "USER NAME") and then runs
// Database1AfterConnect on that connection.
#include <db/Connection.h>
#include <i18n/ComponentLocalizer.h>
#include <i18n/TranslationDispatcher.h>

#include <QObject>
#include <QString>

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    kdb::Connection Database1;
    TranslationDispatcher siLangDispatcher_Main;
    ComponentLocalizer cxLocalizer;

    // Creation event: loads "traducaodevexpress.ini" from the folder of the
    // host's executable when it exists and activates its language number 1.
    void DataModuleCreate();
    // Runs on every connection the module opens by itself (never on adoption):
    // enables the role KORVA_USER, sets the session's language settings and the
    // current company (parameter DEFAULT COMPANY, 1 when missing or not a number).
    // Throws kdb::DbError.
    void Database1AfterConnect();
    // Sets the connection's current company. Throws kdb::DbError.
    void SetEmpresa(double empresa);

    // The connection parameter LANGUAGE as a whole number in 1..3; 1 when it is
    // missing, not a number or out of range.
    int parameterLanguage() const;
    // The connection parameter DEFAULT COMPANY as a number; 1 when missing or not a number.
    double parameterCompany() const;

    // The password of the role KORVA_USER: the environment variable
    // KORVA_ROLE_PASSWORD when it is set (even empty), else key
    // "database/role_password" of the module's settings (QSettings, INI, user
    // scope, "korva"/"korva_apuracao"); empty when neither is set. A settings
    // file holding the password is made readable by its owner only.
    static QString rolePassword();
    static constexpr const char* kRolePasswordVariable = "KORVA_ROLE_PASSWORD";
    // Name of the localizer file looked up beside the host's executable.
    static QString localizerFileName() { return QStringLiteral("traducaodevexpress.ini"); }
    // The folder the localizer file is looked up in: the executable's unless
    // set (tests give each their own folder); empty restores it.
    static void setLocalizerFolder(const QString& folder);
    static QString localizerFolder();

private:
    // Takes every permission but the owner's read and write away from the file.
    static void restrictToOwner(const QString& path);
    sqlite3* logIn(const kdb::Connection& connection);
};

// The global database module, from start to LibExit.
extern TDataModule_Library* DataModule_Library;

// The connection every query of the module runs on. Throws when the database
// module does not exist.
kdb::Connection& Data_Base();
