#include <framework/database/TDataModule_Library.h>

#include <TempDir.h>
#include <erp/ErpDatabase.h>
#include <erp/routines/Session.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Records the arguments of KORVA.ENABLE_ROLE.
void captureRole(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* into = static_cast<QStringList*>(sqlite3_user_data(ctx));
    for (int i = 0; i < argc; ++i)
        *into << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[i])));
    sqlite3_result_null(ctx);
}

class AfterConnect : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        module.Database1.setLoginHandler([this](const kdb::Connection&) {
            sqlite3* h = erp::openMemoryDatabase();
            erp::session(h).nlsDate.clear();
            sqlite3_create_function_v2(h, "KORVA.ENABLE_ROLE", 2, SQLITE_UTF8, &roleArgs, captureRole, nullptr,
                                       nullptr, nullptr);
            opened = h;
            return h;
        });
    }
    void setRolePassword(const QString& password)
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korva"), QStringLiteral("korva_apuracao"));
        s.setValue(QStringLiteral("database/role_password"), password);
    }

    TempDir settingsDir;
    TDataModule_Library module;
    QStringList roleArgs;
    sqlite3* opened = nullptr;
};

struct CompanyCase {
    const char* name;
    QStringList params;
    double company;

    friend void PrintTo(const CompanyCase& c, std::ostream* os) { *os << c.name; }
};

class CompanyParameter : public AfterConnect, public ::testing::WithParamInterface<CompanyCase> {};

TEST_P(CompanyParameter, OwnConnectionGetsTheDefaultCompany)
{
    module.Database1.setParams(GetParam().params);
    EXPECT_DOUBLE_EQ(module.Database1.selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toDouble(),
                     GetParam().company);
}

INSTANTIATE_TEST_SUITE_P(
    Params, CompanyParameter,
    ::testing::Values(CompanyCase{"Five", {QStringLiteral("DEFAULT COMPANY=5")}, 5},
                      CompanyCase{"Missing", {QStringLiteral("LANGUAGE=3")}, 1},
                      CompanyCase{"NotANumber", {QStringLiteral("DEFAULT COMPANY=matriz")}, 1},
                      CompanyCase{"Empty", {QStringLiteral("DEFAULT COMPANY=")}, 1},
                      CompanyCase{"Fraction", {QStringLiteral("DEFAULT COMPANY=2.5")}, 2.5}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(AfterConnect, EnablesTheRoleWithThePasswordOfTheSettingsAndSetsTheLanguage)
{
    setRolePassword(QStringLiteral("s3gr3d0"));
    module.Database1.handle();
    EXPECT_EQ(roleArgs, (QStringList{QStringLiteral("KORVA_USER"), QStringLiteral("s3gr3d0")}));
    EXPECT_EQ(erp::session(opened).nlsDate, QStringLiteral("DD/MM/RRRR"));
}

TEST_F(AfterConnect, WithoutASettingThePasswordIsEmpty)
{
    module.Database1.handle();
    EXPECT_EQ(roleArgs, (QStringList{QStringLiteral("KORVA_USER"), QString()}));
}

// The settings file that holds the password, as a user's editor or umask
// leaves it (readable by everyone), is made readable by its owner only; the
// environment's password is taken in place of the file's.
TEST_F(AfterConnect, PasswordFileIsMadeOwnerOnlyAndTheEnvironmentComesFirst)
{
    setRolePassword(QStringLiteral("s3gr3d0"));
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("korva"),
                                   QStringLiteral("korva_apuracao"))
                             .fileName();
    ASSERT_TRUE(file.startsWith(settingsDir.path()));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const QFile::Permissions outros = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;

    module.Database1.handle();
    EXPECT_EQ(roleArgs.value(1), QStringLiteral("s3gr3d0"));
    EXPECT_EQ(QFile::permissions(file) & outros, QFile::Permissions());
    EXPECT_TRUE(QFile::permissions(file) & QFile::ReadOwner);

    qputenv(TDataModule_Library::kRolePasswordVariable, "d0-ambiente");
    EXPECT_EQ(TDataModule_Library::rolePassword(), QStringLiteral("d0-ambiente"));
    qputenv(TDataModule_Library::kRolePasswordVariable, "");
    EXPECT_EQ(TDataModule_Library::rolePassword(), QString()) << "set but empty is the environment's";
    qunsetenv(TDataModule_Library::kRolePasswordVariable);
    EXPECT_EQ(TDataModule_Library::rolePassword(), QStringLiteral("s3gr3d0"));
}

TEST_F(AfterConnect, AdoptionRunsNothing)
{
    sqlite3* h = erp::openMemoryDatabase();
    erp::setCurrentCompany(h, 9);
    erp::session(h).nlsDate.clear();
    module.Database1.setParams({QStringLiteral("DEFAULT COMPANY=5")});
    module.Database1.adopt(h);
    EXPECT_EQ(module.Database1.selectValue(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 9);
    EXPECT_TRUE(erp::session(h).nlsDate.isEmpty());
    EXPECT_TRUE(roleArgs.isEmpty());
    module.Database1.dropHandle();
    sqlite3_close_v2(h);
}

TEST(DataModuleLogin, NamesTheDatabaseThatIsNotThere)
{
    TDataModule_Library module;
    module.Database1.setParams({QStringLiteral("DATABASE NAME=/nonexistent/korva.db")});
    try {
        module.Database1.handle();
        FAIL() << "logged in";
    } catch (const kdb::DbError& e) {
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("/nonexistent"))) << e.databaseText().toStdString();
    }
}

// The localizer file is looked up beside the executable; each test gives
// its own folder, so that tests running at once never share the file.
class LocalizerFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_EQ(TDataModule_Library::localizerFolder(), QCoreApplication::applicationDirPath());
        TDataModule_Library::setLocalizerFolder(dir.path());
    }
    void TearDown() override { TDataModule_Library::setLocalizerFolder({}); }
    QString path() const { return QDir(dir.path()).filePath(TDataModule_Library::localizerFileName()); }
    TempDir dir;
};

TEST_F(LocalizerFile, LanguageOneOfTheFileBecomesActive)
{
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[English]\ncxSDateToday=Today\n[Portugues (Brasil)]\ncxSDateToday=Hoje\n");
    }
    TDataModule_Library module;
    EXPECT_TRUE(module.cxLocalizer.isActive());
    EXPECT_EQ(ComponentLocalizer::translate(QStringLiteral("cxSDateToday"), QStringLiteral("?")), QStringLiteral("Hoje"));
}

TEST_F(LocalizerFile, WithoutTheFileNothingHappens)
{
    TDataModule_Library module;
    EXPECT_FALSE(module.cxLocalizer.isActive());
    EXPECT_EQ(ComponentLocalizer::active(), nullptr);
}

} // namespace
