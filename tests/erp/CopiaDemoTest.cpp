// The routine the demo months are made with: rows copied, changed and
// written back as new rows, the originals left as they were; and every
// misuse refused with its reason.
#include "ErpHandle.h"

#include <erp/demo/CopiaDemo.h>
#include <erp/ErpDatabase.h>

#include <gtest/gtest.h>

namespace {

class CopiaDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        e.exec(QStringLiteral("CREATE TABLE \"DEMO_X.NOTA\" (ID INTEGER, DATA TEXT, VALOR REAL)"));
        e.exec(QStringLiteral("INSERT INTO \"DEMO_X.NOTA\" VALUES (601, '2022-03-04', 10), (602, '2022-03-11', 20), "
                              "(700, '2022-04-01', 30)"));
    }
    QString linhas()
    {
        return e.text(QStringLiteral("SELECT group_concat(ID || ' ' || DATA || ' ' || VALOR, ', ') "
                                     "FROM \"DEMO_X.NOTA\""));
    }

    ErpHandle e;
};

TEST_F(CopiaDemoTest, CopiesTheRowsChangedAsNewRows)
{
    erp::CopiaDemo copia(e.handle());
    erp::execScript(e.handle(), QStringLiteral(R"(
        SELECT DEMO_COPIA('DEMO_X.NOTA', 'DATA LIKE ''2022-03%''');
        UPDATE COPIA SET ID = ID - 10000, DATA = '2021' || substr(DATA, 5);
        UPDATE COPIA SET VALOR = 15 WHERE ID = -9399;
        SELECT DEMO_GRAVA_COPIA();)"));
    EXPECT_EQ(linhas(), QStringLiteral("601 2022-03-04 10.0, 602 2022-03-11 20.0, 700 2022-04-01 30.0, "
                                       "-9399 2021-03-04 15.0, -9398 2021-03-11 20.0"));
    EXPECT_EQ(e.value(QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'COPIA'")).toInt(), 0);
    EXPECT_NO_THROW(copia.terminaScript(QStringLiteral("100_x.sql")));
}

TEST_F(CopiaDemoTest, RefusesWhatIsNoCopy)
{
    erp::CopiaDemo copia(e.handle());
    const struct {
        const char* nome;
        const char* sql;
        const char* erro;
    } casos[] = {
        {"TabelaDesconhecida", "SELECT DEMO_COPIA('DEMO_X.OUTRA', '1')", "DEMO_COPIA: tabela desconhecida: DEMO_X.OUTRA"},
        {"NadaAGravar", "SELECT DEMO_GRAVA_COPIA()", "DEMO_GRAVA_COPIA: nenhuma cópia a gravar."},
        {"DuasCopias", "SELECT DEMO_COPIA('DEMO_X.NOTA', 'ID = 601'); SELECT DEMO_COPIA('DEMO_X.NOTA', 'ID = 602')",
         "DEMO_COPIA: a cópia de DEMO_X.NOTA não foi gravada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        try {
            erp::execScript(e.handle(), QString::fromUtf8(c.sql));
            ADD_FAILURE() << "no error";
        } catch (const erp::ErpError& err) {
            EXPECT_EQ(err.text(), QString::fromUtf8(c.erro));
        }
    }
    // A script that ends with its copy unwritten is refused by name.
    try {
        copia.terminaScript(QStringLiteral("100_x.sql"));
        ADD_FAILURE() << "no error";
    } catch (const erp::ErpError& err) {
        EXPECT_EQ(err.text(), QStringLiteral("100_x.sql: a cópia de DEMO_X.NOTA não foi gravada."));
    }
    EXPECT_EQ(e.value(QStringLiteral("SELECT COUNT(*) FROM \"DEMO_X.NOTA\"")).toInt(), 3);
}

} // namespace
