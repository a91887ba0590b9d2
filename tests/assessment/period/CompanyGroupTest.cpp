// The company selector of the list: one entry per CNPJ, shown by the lowest
// code when the user may access it.
#include "../AssessmentFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>

namespace {

class CompanyGroupTest : public AssessmentFixture {
protected:
    void SetUp() override
    {
        AssessmentFixture::SetUp();
        // Blanks around a CNPJ do not split a group; companies without a CNPJ
        // (Null or blank) are groups of their own; codes 9, 10 and 100 test the
        // numeric order.
        script(QStringLiteral("INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, "
                              "DATA_VIGENCIA_BLOCO_K) VALUES"
                              " (4, 'Gama sem CNPJ', NULL, 'SC', NULL),"
                              " (5, 'Delta sem CNPJ', '  ', 'BA', NULL),"
                              " (9, 'Beta Filial', ' 44555666000172 ', 'MG', NULL),"
                              " (10, 'Omega', '77888999000100', 'SP', '2020-01-01'),"
                              " (100, 'Zeta', '12345678000195', 'PR', NULL);"));
    }

    struct Grupo {
        QString codigo, razao, razaoSocial, cgc, qtde, lista, uf;
    };
    QList<Grupo> grupos()
    {
        kdb::Dataset q(db(), ApuracaoIcmsConsultas::QryEmpresaSql());
        q.open();
        QList<Grupo> out;
        for (q.first(); !q.eof(); q.next())
            out << Grupo { q.field(QStringLiteral("codigo_empresa")).asString(),
                q.field(QStringLiteral("razao")).asString(),
                q.field(QStringLiteral("razao_social")).asString(), q.field(QStringLiteral("cgc")).asString(),
                q.field(QStringLiteral("qtde_cgc")).asString(),
                q.field(QStringLiteral("lista_empresa")).asString(),
                q.field(QStringLiteral("uf")).asString() };
        return out;
    }
    QStringList codigos()
    {
        QStringList c;
        for (const Grupo& g : grupos())
            c << g.codigo;
        return c;
    }
};

TEST_F(CompanyGroupTest, OneEntryPerCnpjInNumericOrder)
{
    const QList<Grupo> g = grupos();
    ASSERT_EQ(codigos(), (QStringList { "1", "3", "4", "5", "10", "100" }));
    EXPECT_EQ(g[0].razao, QStringLiteral("( 01) Alfa Ltda"));
    EXPECT_EQ(g[0].razaoSocial, QStringLiteral("(CNPJ: 11.222.333/0001-81) Alfa Ltda"));
    EXPECT_EQ(g[0].cgc, QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(g[0].qtde, QStringLiteral("2"));
    EXPECT_EQ(g[0].lista, QStringLiteral("1,2"));
    // Company 9's CNPJ has blanks around it: it still joins company 3.
    EXPECT_EQ(g[1].lista, QStringLiteral("3,9"));
    EXPECT_EQ(g[5].razao, QStringLiteral("( 100) Zeta"));
}

TEST_F(CompanyGroupTest, CompaniesWithoutCnpjStandAlone)
{
    const QList<Grupo> g = grupos();
    ASSERT_GE(g.size(), 4);
    EXPECT_EQ(g[2].codigo, QStringLiteral("4"));
    EXPECT_EQ(g[2].lista, QStringLiteral("4"));
    EXPECT_EQ(g[2].qtde, QStringLiteral("0"));
    EXPECT_EQ(g[2].uf, QStringLiteral("SC"));
    EXPECT_EQ(g[3].codigo, QStringLiteral("5"));
    EXPECT_EQ(g[3].lista, QStringLiteral("5"));
}

TEST_F(CompanyGroupTest, AccessRightsOfTheRepresentative)
{
    const struct {
        std::initializer_list<int> allowed;
        QStringList shown;
    } cases[] = {
        // The lowest code of a group decides, even when another member is allowed.
        { { 2, 3 }, { "3" } },
        { { 1 }, { "1" } },
        { { 9, 10 }, { "10" } },
        { { 4, 100 }, { "4", "100" } },
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString user = QStringLiteral("USUARIO%1").arg(++n);
        permiteSomente(user, c.allowed);
        erp::setUser(handle(), user);
        EXPECT_EQ(codigos(), c.shown) << user.toStdString();
    }
    // A user without any listed company sees every group.
    erp::setUser(handle(), QStringLiteral("OUTRO"));
    EXPECT_EQ(codigos().size(), 6);
}

} // namespace
