#pragma once
// An in-memory ERP database adopted by a fresh connection, with three
// companies and a small editable table T. One per test.
#include <db/Connection.h>
#include <erp/ErpDatabase.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

class DbFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        handle_ = erp::openMemoryDatabase();
        conn_ = std::make_unique<kdb::Connection>();
        conn_->adopt(handle_);
        script(QStringLiteral(R"(
            INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES
              (1, 'Matriz', '11222333000181'), (2, 'Filial', '11222333000181'), (3, 'Outra', '44555666000172');
            CREATE TABLE T (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, VALOR REAL);
            INSERT INTO T VALUES (1, 'um', 1.5), (2, 'dois', 2.5), (3, 'tres', 3.5);
        )"));
    }
    void TearDown() override
    {
        conn_.reset();
        sqlite3_close_v2(handle_);
    }

    kdb::Connection& db() { return *conn_; }
    sqlite3* handle() { return handle_; }
    void script(const QString& sql) { erp::execScript(handle_, sql); }
    qint64 count(const QString& sql) { return conn_->selectValue(sql).toLongLong(); }
    // Statements currently prepared on the handle.
    int statements()
    {
        int n = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle_, nullptr); s; s = sqlite3_next_stmt(handle_, s))
            ++n;
        return n;
    }

    sqlite3* handle_ = nullptr;
    std::unique_ptr<kdb::Connection> conn_;
};
