#pragma once
// One ERP connection for a test: the handle (closed with the object) and a
// data-layer connection on it, so that SQL reads as the module writes it.
#include <db/Connection.h>
#include <erp/ErpDatabase.h>

#include <sqlite3.h>

#include <memory>

class ErpHandle {
public:
    // In memory, or on a file (created when missing).
    explicit ErpHandle(const QString& path = {})
        : h_(path.isEmpty() ? erp::openMemoryDatabase() : erp::openDatabase(path))
        , conn_(std::make_unique<kdb::Connection>())
    {
        conn_->adopt(h_);
    }
    ~ErpHandle()
    {
        conn_.reset();
        sqlite3_close_v2(h_);
    }
    ErpHandle(const ErpHandle&) = delete;
    ErpHandle& operator=(const ErpHandle&) = delete;

    sqlite3* handle() const { return h_; }
    kdb::Connection& db() { return *conn_; }
    QVariant value(const QString& sql, const kdb::Params& p = {}) { return conn_->selectValue(sql, p); }
    QString text(const QString& sql, const kdb::Params& p = {}) { return value(sql, p).toString(); }
    void exec(const QString& sql, const kdb::Params& p = {}) { conn_->execute(sql, p); }
    // The database's text of the error a statement raises; empty when it runs.
    QString error(const QString& sql, const kdb::Params& p = {})
    {
        try {
            conn_->selectValue(sql, p);
        } catch (const kdb::DbError& e) {
            return e.databaseText();
        }
        return {};
    }

private:
    sqlite3* h_;
    std::unique_ptr<kdb::Connection> conn_;
};
