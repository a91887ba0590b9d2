#pragma once
// A private in-memory SQLite database with one small table, opened as a dataset.
#include <db/Connection.h>
#include <db/Dataset.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

class MemoryTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &handle_), SQLITE_OK);
        conn_.adopt(handle_);
        conn_.execute(
            QStringLiteral("CREATE TABLE ITEM (ID INTEGER PRIMARY KEY, NOME TEXT, VALOR NUMBER, DATA DATE)"));
        conn_.execute(QStringLiteral("INSERT INTO ITEM VALUES (1, 'beta', 1234.5, '2024-01-31'), "
                                     "(2, 'alfa', 10.25, '2024-02-01'), (3, 'gama', NULL, NULL)"));
        ds_ = std::make_unique<kdb::Dataset>(
            conn_, QStringLiteral("SELECT ID, NOME, VALOR, DATA FROM ITEM ORDER BY ID"));
        ds_->setUpdateSql({ QStringLiteral("UPDATE ITEM SET NOME = :NOME, VALOR = :VALOR WHERE ID = :OLD_ID"),
            QStringLiteral("INSERT INTO ITEM (ID, NOME, VALOR) VALUES (:ID, :NOME, :VALOR)"),
            QStringLiteral("DELETE FROM ITEM WHERE ID = :OLD_ID") });
        ds_->open();
    }
    void TearDown() override
    {
        ds_.reset();
        conn_.dropHandle();
        sqlite3_close(handle_);
    }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < ds_->rowCount(); ++r)
            out << ds_->value(r, col).toString();
        return out;
    }

    sqlite3* handle_ = nullptr;
    kdb::Connection conn_;
    std::unique_ptr<kdb::Dataset> ds_;
};
