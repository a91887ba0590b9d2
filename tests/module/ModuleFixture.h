#pragma once
// A database file of the host's with its session rows, handed to the module
// through ModuleEntry (the exports' work). Dialogs and modal windows are
// recorded, never shown.
#include <framework/database/TDataModule_Library.h>
#include <framework/start/ModalShow.h>

#include <module/ModuleEntry.h>

#include <TempDir.h>
#include <dialogs/ScriptedDialogs.h>
#include <erp/ErpDatabase.h>

#include <QDialog>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <utility>
#include <vector>

class ModuleFixture : public ::testing::Test {
public:
    using Rows = std::vector<std::pair<QString, QString>>;

protected:
    void SetUp() override
    {
        path = dir.file(QStringLiteral("korva.db"));
        host = erp::openDatabase(path, true);
        erp::setUser(host, QStringLiteral("HOST"));
        erp::setCurrentCompany(host, 7);
    }
    void TearDown() override
    {
        ModuleEntry::LibExit();
        sqlite3_close_v2(host);
    }

    // Writes "*BDE*" rows as the host does, in the given order.
    void sessionRows(const Rows& rows)
    {
        int n = 1;
        for (const auto& [name, value] : rows) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(host, "INSERT INTO \"KORVA.KORVA_SESSION\" (NAME, C_VALUE, N_VALUE) VALUES (?1, ?2, ?3)",
                               -1, &st, nullptr);
            const QByteArray k = ("*BDE*" + name).toUtf8();
            const QByteArray v = value.toUtf8();
            sqlite3_bind_text(st, 1, k.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, v.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(st, 3, n++);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
    }
    int bdeRowsLeft()
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(host, "SELECT COUNT(*) FROM \"KORVA.KORVA_SESSION\" WHERE NAME LIKE '*BDE*%'", -1, &st,
                           nullptr);
        sqlite3_step(st);
        const int n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    }
    kdb::Connection& connection() { return DataModule_Library->Database1; }
    int language() { return DataModule_Library->siLangDispatcher_Main.activeLanguage(); }

    TempDir dir;
    QString path;
    sqlite3* host = nullptr;
    dialogs::ScopedScriptedDialogs dialogs;
    QStringList modal; // captions of the windows shown modally
    ModalShow::Scoped modalShow{[this](QDialog& d) {
        modal << d.windowTitle();
        return int(QDialog::Accepted);
    }};
};
