#pragma once
// A fresh in-memory ERP database handed to the module's database module, as
// the host would hand its connection over. One per test.
#include <erp/ErpDatabase.h>
#include <framework/database/TDataModule_Library.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = erp::openMemoryDatabase();
        erp::setUser(handle_, QStringLiteral("FISCAL"));
        module_ = std::make_unique<TDataModule_Library>();
        DataModule_Library = module_.get();
        module_->Database1.adopt(handle_);
    }
    void TearDown() override
    {
        module_.reset();
        DataModule_Library = nullptr;
        sqlite3_close_v2(handle_);
        handle_ = nullptr;
    }

    kdb::Connection& db() { return module_->Database1; }
    sqlite3* handle() { return handle_; }
    // Runs a fixture script straight on the handle (DDL, inserts).
    void script(const QString& sql) { erp::execScript(handle_, sql); }

    sqlite3* handle_ = nullptr;
    std::unique_ptr<TDataModule_Library> module_;
};
