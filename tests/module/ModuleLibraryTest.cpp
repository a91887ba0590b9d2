// The built module as the host sees it: loaded with dlopen, three C symbols.
#include <TempDir.h>
#include <erp/ErpDatabase.h>

#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sqlite3.h>

namespace {

TEST(ModuleLibrary, ExportsExactlyTheThreeEntryPoints)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(KORVA_MODULE_PATH)});
    ASSERT_TRUE(nm.waitForFinished(60000));
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();
    QSet<QString> names;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        names.insert(parts.last());
    }
    // Plain names: C linkage, no C++ mangling.
    EXPECT_EQ(names, (QSet<QString>{QStringLiteral("DBSync"), QStringLiteral("Ex_F_ApuracaoIcmsIPI"),
                                    QStringLiteral("LibExit")}));
}

TEST(ModuleLibrary, LoadsAndTakesTheHostsConnection)
{
    void* lib = dlopen(KORVA_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<void (*)(void*, void*, void*)>(dlsym(lib, "DBSync"));
    auto ex = reinterpret_cast<void (*)(void*, bool)>(dlsym(lib, "Ex_F_ApuracaoIcmsIPI"));
    auto libExit = reinterpret_cast<void (*)()>(dlsym(lib, "LibExit"));
    ASSERT_NE(dbSync, nullptr);
    ASSERT_NE(ex, nullptr);
    ASSERT_NE(libExit, nullptr);

    sqlite3* host = erp::openMemoryDatabase();
    erp::execScript(host, QStringLiteral("INSERT INTO \"KORVA.KORVA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES "
                                         "('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '5', 2)"));
    dbSync(nullptr, host, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(host, "SELECT COUNT(*) FROM \"KORVA.KORVA_SESSION\"", -1, &st, nullptr);
    sqlite3_step(st);
    EXPECT_EQ(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    // A modeless window: the call returns at once; LibExit takes it away.
    ex(nullptr, false);
    libExit();
    EXPECT_EQ(dlclose(lib), 0);
    sqlite3_close_v2(host);
}

} // namespace
