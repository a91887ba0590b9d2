#include "TDataModule_Library.h"

#include <db/DbError.h>
#include <db/Query.h>
#include <erp/ErpDatabase.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner)
{
    Database1.setLoginHandler([this](const kdb::Connection& c) { return logIn(c); });
    Database1.setAfterConnect([this](kdb::Connection&) { Database1AfterConnect(); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    Database1.dropHandle();
    if (DataModule_Library == this)
        DataModule_Library = nullptr;
}

namespace {
QString& localizerFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

void TDataModule_Library::setLocalizerFolder(const QString& folder)
{
    localizerFolderOverride() = folder;
}

QString TDataModule_Library::localizerFolder()
{
    const QString& f = localizerFolderOverride();
    return f.isEmpty() ? QCoreApplication::applicationDirPath() : f;
}

void TDataModule_Library::DataModuleCreate()
{
    if (!QCoreApplication::instance())
        return;
    const QString path = QDir(localizerFolder()).filePath(localizerFileName());
    // Without the file (or when it cannot be read) the components keep their own texts.
    if (!QFileInfo(path).isFile() || !cxLocalizer.load(path))
        return;
    cxLocalizer.selectLanguage(1);
    cxLocalizer.setActive(true);
}

sqlite3* TDataModule_Library::logIn(const kdb::Connection& connection)
{
    const QString path = connection.param(QStringLiteral("DATABASE NAME")).trimmed();
    if (path.isEmpty())
        throw kdb::DbError(QStringLiteral("Parâmetro DATABASE NAME não informado: conexão impossível."));
    sqlite3* h = nullptr;
    try {
        h = erp::openDatabase(path, false);
        const QString user = connection.param(QStringLiteral("USER NAME")).trimmed();
        if (!user.isEmpty())
            erp::setUser(h, user);
    } catch (const erp::ErpError& e) {
        throw kdb::DbError(e.code(), e.text());
    }
    return h;
}

void TDataModule_Library::Database1AfterConnect()
{
    kdb::Query q(Database1);
    // The role has no meaning in this database; the statement still carries
    // the password of the module's settings.
    q.setSql(QStringLiteral("SELECT KORVA.ENABLE_ROLE('KORVA_USER', :senha)"));
    q.setParam(QStringLiteral("senha"), rolePassword());
    q.execSql();
    q.setSql(QStringLiteral("SELECT KORVA.SET_NLS_PARAMETERS()"));
    q.execSql();
    q.setSql(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"));
    q.setParam(QStringLiteral("empresa"), parameterCompany());
    q.execSql();
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    Database1.execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:empresa)"),
                      {{QStringLiteral("empresa"), empresa}});
}

int TDataModule_Library::parameterLanguage() const
{
    bool ok = false;
    const int n = Database1.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok && n >= TranslationDispatcher::Portuguese && n <= TranslationDispatcher::English ? n : 1;
}

double TDataModule_Library::parameterCompany() const
{
    bool ok = false;
    const double c = Database1.param(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? c : 1.0;
}

QString TDataModule_Library::rolePassword()
{
    if (qEnvironmentVariableIsSet(kRolePasswordVariable))
        return qEnvironmentVariable(kRolePasswordVariable);
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korva"),
                             QStringLiteral("korva_apuracao"));
    const QString password = settings.value(QStringLiteral("database/role_password")).toString();
    if (!password.isEmpty())
        restrictToOwner(settings.fileName());
    return password;
}

void TDataModule_Library::restrictToOwner(const QString& path)
{
    const QFile::Permissions own = QFile::ReadOwner | QFile::WriteOwner;
    QFile f(path);
    if (f.exists() && (f.permissions() & ~(own | QFile::ReadUser | QFile::WriteUser)))
        f.setPermissions(own);
}

kdb::Connection& Data_Base()
{
    if (!DataModule_Library)
        throw kdb::DbError(QStringLiteral("Módulo de dados não criado."));
    return DataModule_Library->Database1;
}
