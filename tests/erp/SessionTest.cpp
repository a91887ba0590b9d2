// The session state each connection keeps: user, current company, rights and
// server clock; the company access check; the private work tables; and the
// state freed with the connection.
#include "ErpHandle.h"

#include <db/Query.h>
#include <erp/routines/Session.h>
#include <support/TempDir.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QDateTime kFixed(QDate(2024, 3, 5), QTime(10, 20, 30));

TEST(ErpSession, TwoConnectionsToOneFileKeepTheirOwnState)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("korva.db"));
    ErpHandle a(file);
    ErpHandle b(file);
    erp::setUser(a.handle(), QStringLiteral("ANA"));
    erp::setUser(b.handle(), QStringLiteral("BRUNO"));
    a.exec(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:E)"), {{QStringLiteral("E"), 2}});
    erp::setClock(a.handle(), kFixed);
    erp::setClock(b.handle(), kFixed.addDays(-1));
    erp::setRights(b.handle(), 1, 1, 1);

    EXPECT_EQ(a.text(QStringLiteral("SELECT USER FROM DUAL")), QStringLiteral("ANA"));
    EXPECT_EQ(b.text(QStringLiteral("SELECT USER FROM DUAL")), QStringLiteral("BRUNO"));
    EXPECT_EQ(a.value(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 2);
    EXPECT_EQ(b.value(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA FROM DUAL")).toInt(), 1);
    EXPECT_EQ(a.text(QStringLiteral("SELECT SYSDATE FROM DUAL")), QStringLiteral("2024-03-05 10:20:30"));
    EXPECT_EQ(b.text(QStringLiteral("SELECT SYSDATE FROM DUAL")), QStringLiteral("2024-03-04 10:20:30"));
    EXPECT_EQ(a.value(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_NO_DELETE FROM DUAL")).toInt(), 0);
    EXPECT_EQ(b.value(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_NO_DELETE FROM DUAL")).toInt(), 1);
}

TEST(ErpSession, SysdateFromAFixedClockOrAnOffset)
{
    ErpHandle e;
    erp::setClock(e.handle(), kFixed);
    EXPECT_EQ(e.text(QStringLiteral("SELECT SYSDATE FROM DUAL")), QStringLiteral("2024-03-05 10:20:30"));
    EXPECT_EQ(e.text(QStringLiteral("SELECT date(SYSDATE, '+1 day') FROM DUAL")), QStringLiteral("2024-03-06"));
    EXPECT_EQ(erp::serverNow(e.handle()), kFixed);

    // an offset follows the system clock again, shifted
    const qint64 offset = 3 * 86400 + 3600;
    erp::setClockOffset(e.handle(), offset);
    const QDateTime before = QDateTime::currentDateTime().addSecs(offset - 1);
    const QDateTime server = QDateTime::fromString(e.text(QStringLiteral("SELECT SYSDATE FROM DUAL")),
                                                   QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QDateTime after = QDateTime::currentDateTime().addSecs(offset + 1);
    ASSERT_TRUE(server.isValid());
    EXPECT_LE(before, server);
    EXPECT_GE(after, server);
}

TEST(ErpSession, UserOfTheConnection)
{
    ErpHandle e;
    EXPECT_EQ(e.text(QStringLiteral("SELECT USER FROM DUAL")), erp::user(e.handle()));
    erp::setUser(e.handle(), QStringLiteral("FISCAL"));
    EXPECT_EQ(e.text(QStringLiteral("SELECT USER AS \"USER\" FROM DUAL")), QStringLiteral("FISCAL"));
    EXPECT_EQ(erp::user(e.handle()), QStringLiteral("FISCAL"));
}

TEST(ErpSession, PkgKorvaCompanyGetAndSet)
{
    ErpHandle e;
    EXPECT_EQ(e.value(QStringLiteral("SELECT korva.pkg_korva.get_empresa FROM DUAL")).toInt(), 1);
    e.exec(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:E)"), {{QStringLiteral("E"), 3}});
    EXPECT_EQ(e.value(QStringLiteral("SELECT KORVA.PKG_KORVA.GET_EMPRESA() FROM DUAL")).toInt(), 3);
    EXPECT_DOUBLE_EQ(erp::currentCompany(e.handle()), 3.0);
    erp::setCurrentCompany(e.handle(), 2);
    EXPECT_EQ(e.value(QStringLiteral("SELECT korva.pkg_korva.Get_Empresa FROM DUAL")).toInt(), 2);
    EXPECT_EQ(e.error(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA('dois')")),
              QStringLiteral("ORA-20001: Empresa inválida."));
    EXPECT_DOUBLE_EQ(erp::currentCompany(e.handle()), 2.0);
}

TEST(ErpSession, RightsThroughSetDireitos)
{
    ErpHandle e;
    const QString rights = QStringLiteral("SELECT korva.pkg_korva.get_NO_INSERT || korva.pkg_korva.get_NO_UPDATE || "
                                          "korva.pkg_korva.get_NO_DELETE FROM DUAL");
    EXPECT_EQ(e.text(rights), QStringLiteral("000"));
    e.exec(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_DIREITOS(1, 0, 1)"));
    EXPECT_EQ(e.text(rights), QStringLiteral("101"));
    erp::setRights(e.handle(), 0, 1, 0);
    EXPECT_EQ(e.text(rights), QStringLiteral("010"));
}

TEST(ErpSession, RoleAndLanguageProceduresRun)
{
    ErpHandle e;
    EXPECT_EQ(e.error(QStringLiteral("SELECT KORVA.ENABLE_ROLE('KORVA_USER', :SENHA)"),
                      {{QStringLiteral("SENHA"), QStringLiteral("x")}}),
              QString());
    EXPECT_EQ(e.error(QStringLiteral("SELECT KORVA.SET_NLS_PARAMETERS")), QString());
}

struct AccessCase {
    const char* user;
    int company;
    int allowed;
};

TEST(ErpSession, PermissaoEmpresa)
{
    ErpHandle e;
    e.exec(QStringLiteral("INSERT INTO KORVA.PERMISSAO_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES "
                          "('ANA', 1), ('ANA', 3)"));
    const AccessCase cases[] = {
        {"ANA", 1, 1}, {"ANA", 2, 0}, {"ANA", 3, 1}, {"BRUNO", 1, 1}, {"BRUNO", 2, 1}, {"BRUNO", 99, 1},
    };
    for (const AccessCase& c : cases) {
        erp::setUser(e.handle(), QString::fromUtf8(c.user));
        EXPECT_EQ(e.value(QStringLiteral("SELECT KORVA.PERMISSAO_EMPRESA(:E) FROM DUAL"), {{QStringLiteral("E"), c.company}})
                      .toInt(),
                  c.allowed)
            << c.user << " " << c.company;
    }
}

TEST(ErpSession, ClausulaInIsPrivateToEachConnection)
{
    TempDir dir;
    const QString file = dir.file(QStringLiteral("korva.db"));
    ErpHandle a(file);
    ErpHandle b(file);
    const QString insert = QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN (CHAVE, CARACTER) VALUES (:C, :T)");
    a.exec(insert, {{QStringLiteral("C"), 1}, {QStringLiteral("T"), QStringLiteral("C100")}});
    a.exec(insert, {{QStringLiteral("C"), 1}, {QStringLiteral("T"), QStringLiteral("C170")}});
    b.exec(insert, {{QStringLiteral("C"), 1}, {QStringLiteral("T"), QStringLiteral("D100")}});
    const QString rows = QStringLiteral("SELECT group_concat(CARACTER, ',') FROM "
                                        "(SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY CARACTER)");
    EXPECT_EQ(a.text(rows), QStringLiteral("C100,C170"));
    EXPECT_EQ(b.text(rows), QStringLiteral("D100"));
    // the shared table itself stays empty
    EXPECT_EQ(a.value(QStringLiteral("SELECT COUNT(*) FROM main.\"KORVA.CLAUSULA_IN\"")).toInt(), 0);
    // the copy keeps the shared table's column types
    kdb::Query types(a.db(), QStringLiteral("SELECT CHAVE, NUMERO, DATA, CARACTER FROM KORVA.CLAUSULA_IN"));
    types.open();
    EXPECT_EQ(types.declaredType(2), QStringLiteral("DATE"));
    EXPECT_EQ(types.declaredType(1), QStringLiteral("NUMBER"));
    // and a new connection starts with an empty set
    ErpHandle c(file);
    EXPECT_EQ(c.value(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN")).toInt(), 0);
}

TEST(ErpSession, StateIsFreedWhenTheConnectionCloses)
{
    const std::size_t baseline = erp::sessionCount();
    std::vector<sqlite3*> handles;
    for (int i = 0; i < 40; ++i) {
        handles.push_back(erp::openMemoryDatabase());
        erp::setUser(handles.back(), QStringLiteral("U%1").arg(i));
    }
    EXPECT_EQ(erp::sessionCount(), baseline + 40);
    for (sqlite3* h : handles)
        sqlite3_close_v2(h);
    EXPECT_EQ(erp::sessionCount(), baseline);

    // a handle closed while a statement is pending is freed with the statement
    sqlite3* h = erp::openMemoryDatabase();
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(h, "SELECT USER()", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    sqlite3_close_v2(h);
    EXPECT_EQ(erp::sessionCount(), baseline + 1);
    sqlite3_finalize(st);
    EXPECT_EQ(erp::sessionCount(), baseline);

    // a new connection never inherits a closed one's state
    for (int i = 0; i < 5; ++i) {
        ErpHandle e;
        EXPECT_EQ(erp::user(e.handle()), erp::Session().user);
        EXPECT_DOUBLE_EQ(erp::currentCompany(e.handle()), 1.0);
        erp::setUser(e.handle(), QStringLiteral("OUTRO"));
        erp::setCurrentCompany(e.handle(), 9);
    }
}

TEST(ErpSession, RoutineErrorsOfEveryKindReachSql)
{
    ErpHandle e;
    erp::defineRoutine(e.handle(), "KORVA.TESTE_FALHA", 1, [](erp::Session&, sqlite3*, const QVariantList& a) -> QVariant {
        switch (a.value(0).toInt()) {
        case 1:
            erp::raiseApplicationError(-20001, QStringLiteral("Falhou."));
        case 2:
            throw std::runtime_error("padrão");
        default:
            throw 42;
        }
    });
    const QString sql = QStringLiteral("SELECT KORVA.TESTE_FALHA(:N)");
    EXPECT_EQ(e.error(sql, {{QStringLiteral("N"), 1}}), QStringLiteral("ORA-20001: Falhou."));
    EXPECT_EQ(e.error(sql, {{QStringLiteral("N"), 2}}), QStringLiteral("padrão"));
    EXPECT_FALSE(e.error(sql, {{QStringLiteral("N"), 3}}).isEmpty());
}

} // namespace
