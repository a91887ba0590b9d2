#pragma once
// An ERP database in a file of a temporary folder, with a connection that
// adopts it: for the tests of what a run does with the files it has open.
// Header only: the libraries it needs are the test's own.
#include "TempDir.h"

#include <db/Connection.h>
#include <erp/ErpDatabase.h>

#include <sqlite3.h>

class BancoEmArquivo {
public:
    BancoEmArquivo()
        : caminho_(pasta_.file(QStringLiteral("korva.db")))
        , handle_(erp::openDatabase(caminho_))
    {
        conexao_.adopt(handle_);
    }
    ~BancoEmArquivo()
    {
        conexao_.dropHandle();
        sqlite3_close(handle_);
    }

    const QString& caminho() const { return caminho_; }
    QString arquivo(const QString& nome) const { return pasta_.file(nome); }
    kdb::Connection& conexao() { return conexao_; }
    // The database can still be read through and is consistent.
    bool integro() { return conexao_.selectValue(QStringLiteral("PRAGMA integrity_check")).toString() == QLatin1String("ok"); }

private:
    TempDir pasta_;
    QString caminho_;
    sqlite3* handle_;
    kdb::Connection conexao_;
};
