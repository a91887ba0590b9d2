#include "CopiaDemo.h"

#include "../ErpDatabase.h"
#include "../routines/Session.h"

#include <sqlite3.h>

namespace erp {

struct CopiaDemoSql {
    static CopiaDemo& de(sqlite3_context* ctx) { return *static_cast<CopiaDemo*>(sqlite3_user_data(ctx)); }

    static QString texto(sqlite3_value* v)
    {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return t ? QString::fromUtf8(t) : QString();
    }

    // DEMO_COPIA(tabela, condicao)
    static void copia(sqlite3_context* ctx, int, sqlite3_value** argv)
    {
        CopiaDemo& c = de(ctx);
        const QString tabela = texto(argv[0]);
        const QString condicao = texto(argv[1]);
        try {
            if (!c.tabela_.isEmpty())
                throw ErpError(QStringLiteral("DEMO_COPIA: a cópia de %1 não foi gravada.").arg(c.tabela_));
            // The table is named by the script; it must be one of the database's.
            const QVariant existe = selectValue(
                c.db_, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"), {tabela});
            if (tabela.contains(u'"') || existe.toLongLong() != 1)
                throw ErpError(QStringLiteral("DEMO_COPIA: tabela desconhecida: %1").arg(tabela));
            execScript(c.db_, QStringLiteral("CREATE TEMP TABLE COPIA AS SELECT * FROM \"%1\" WHERE %2")
                                  .arg(tabela, condicao));
            c.tabela_ = tabela;
            sqlite3_result_int(ctx, 1);
        } catch (const ErpError& e) {
            sqlite3_result_error(ctx, e.text().toUtf8().constData(), -1);
        }
    }

    // DEMO_GRAVA_COPIA()
    static void grava(sqlite3_context* ctx, int, sqlite3_value**)
    {
        CopiaDemo& c = de(ctx);
        try {
            if (c.tabela_.isEmpty())
                throw ErpError(QStringLiteral("DEMO_GRAVA_COPIA: nenhuma cópia a gravar."));
            execScript(c.db_, QStringLiteral("INSERT INTO \"%1\" SELECT * FROM COPIA; DROP TABLE COPIA").arg(c.tabela_));
            c.tabela_.clear();
            sqlite3_result_int(ctx, 1);
        } catch (const ErpError& e) {
            sqlite3_result_error(ctx, e.text().toUtf8().constData(), -1);
        }
    }
};

CopiaDemo::CopiaDemo(sqlite3* db)
    : db_(db)
{
    if (sqlite3_create_function_v2(db, "DEMO_COPIA", 2, SQLITE_UTF8, this, &CopiaDemoSql::copia, nullptr, nullptr,
                                   nullptr)
            != SQLITE_OK
        || sqlite3_create_function_v2(db, "DEMO_GRAVA_COPIA", 0, SQLITE_UTF8, this, &CopiaDemoSql::grava, nullptr,
                                      nullptr, nullptr)
            != SQLITE_OK)
        throw ErpError(QString::fromUtf8(sqlite3_errmsg(db)));
}

CopiaDemo::~CopiaDemo()
{
    sqlite3_create_function_v2(db_, "DEMO_COPIA", 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db_, "DEMO_GRAVA_COPIA", 0, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!tabela_.isEmpty())
        sqlite3_exec(db_, "DROP TABLE IF EXISTS temp.COPIA", nullptr, nullptr, nullptr); // never throw from a destructor
}

void CopiaDemo::terminaScript(const QString& script)
{
    if (tabela_.isEmpty())
        return;
    const QString tabela = tabela_;
    tabela_.clear();
    sqlite3_exec(db_, "DROP TABLE IF EXISTS temp.COPIA", nullptr, nullptr, nullptr);
    throw ErpError(QStringLiteral("%1: a cópia de %2 não foi gravada.").arg(script, tabela));
}

} // namespace erp
