// Rewriting of the ERP's dotted names, first against a fixed catalogue, then
// through a connection whose catalogue is the ERP stand-in's own.
#include "DbFixture.h"

#include <db/Query.h>
#include <db/SqlRewriter.h>
#include <erp/routines/Session.h>

#include <QSet>

namespace {

using kdb::SqlRewriter;

SqlRewriter::Kind knownObject(const QString& name)
{
    static const QSet<QString> relations = {QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("KORVA.CLAUSULA_IN"),
                                            QStringLiteral("KORVA_FIS.APURACAO_ICMS")};
    static const QSet<QString> functions = {QStringLiteral("KORVA.PKG_KORVA.GET_NO_INSERT"),
                                            QStringLiteral("KORVA.PKG_KORVA.GET_EMPRESA"),
                                            QStringLiteral("KORVA.SO_NUMERO")};
    if (relations.contains(name))
        return SqlRewriter::Kind::Relation;
    if (functions.contains(name))
        return SqlRewriter::Kind::Function;
    return SqlRewriter::Kind::None;
}

struct RewriteCase {
    const char* name;
    const char* sql;
    const char* expected;
};

// Names the case in test output.
void PrintTo(const RewriteCase& c, std::ostream* os)
{
    *os << c.name;
}

const RewriteCase kCases[] = {
    {"TableAnyCase", "SELECT * FROM korva_fis.Empresa e", "SELECT * FROM \"KORVA_FIS.EMPRESA\" e"},
    {"LongestObjectThenColumn", "SELECT KORVA_FIS.EMPRESA.CGC, korva_fis.empresa.Razao_Social FROM KORVA_FIS.EMPRESA",
     "SELECT \"KORVA_FIS.EMPRESA\".CGC, \"KORVA_FIS.EMPRESA\".Razao_Social FROM \"KORVA_FIS.EMPRESA\""},
    {"FunctionWithoutParentheses", "SELECT korva.pkg_korva.get_NO_INSERT AS NI FROM DUAL",
     "SELECT \"KORVA.PKG_KORVA.GET_NO_INSERT\"() AS NI FROM DUAL"},
    {"FunctionWithoutParenthesesAtEnd", "SELECT korva.pkg_korva.get_empresa",
     "SELECT \"KORVA.PKG_KORVA.GET_EMPRESA\"()"},
    {"FunctionWithParentheses", "SELECT KORVA.PKG_KORVA.GET_EMPRESA() FROM DUAL",
     "SELECT \"KORVA.PKG_KORVA.GET_EMPRESA\"() FROM DUAL"},
    {"FunctionWithSpaceBeforeArguments", "SELECT korva.so_numero (CGC) FROM KORVA_FIS.EMPRESA",
     "SELECT \"KORVA.SO_NUMERO\" (CGC) FROM \"KORVA_FIS.EMPRESA\""},
    {"UnknownFunctionCallKeepsWholeName", "SELECT korva_fis.pkg_x.calcula(:ID) FROM DUAL",
     "SELECT \"KORVA_FIS.PKG_X.CALCULA\"(:ID) FROM DUAL"},
    {"UnknownTableOfSchema", "SELECT * FROM korva_mat.material m", "SELECT * FROM \"KORVA_MAT.MATERIAL\" m"},
    {"EverySchema",
     "SELECT 1 FROM KORVA_VEN.A, KORVA_FIN.B, KORVA_NFE.C, KORVA_PCP.D, KORVA_PEC.E, KORVA_PDV.F, KORVA_GER.G, "
     "korva_coop.h",
     "SELECT 1 FROM \"KORVA_VEN.A\", \"KORVA_FIN.B\", \"KORVA_NFE.C\", \"KORVA_PCP.D\", \"KORVA_PEC.E\", "
     "\"KORVA_PDV.F\", \"KORVA_GER.G\", \"KORVA_COOP.H\""},
    {"NextvalAndCurrval", "SELECT korva_fis.sq_apuracao.nextval ID, KORVA_FIS.SQ_APURACAO.CURRVAL FROM DUAL",
     "SELECT NEXTVAL('KORVA_FIS.SQ_APURACAO') ID, CURRVAL('KORVA_FIS.SQ_APURACAO') FROM DUAL"},
    {"BareSysdateAndUser", "SELECT SYSDATE, sysdate - 1, TRUNC(SYSDATE), USER FROM DUAL",
     "SELECT SYSDATE(), SYSDATE() - 1, TRUNC(SYSDATE()), USER() FROM DUAL"},
    {"SysdateAlreadyCalled", "SELECT SYSDATE() FROM DUAL", "SELECT SYSDATE() FROM DUAL"},
    {"QuotedUserAlias", "SELECT USER AS \"USER\", 1 \"SYSDATE\" FROM DUAL",
     "SELECT USER() AS \"USER\", 1 \"SYSDATE\" FROM DUAL"},
    {"NamesThatOnlyStartLikeKeywords", "SELECT USER_ID, SYSDATE_X, USERS FROM T",
     "SELECT USER_ID, SYSDATE_X, USERS FROM T"},
    {"StringLiteral", "SELECT 'KORVA_FIS.EMPRESA SYSDATE USER', 'it''s korva.pkg_korva.get_empresa' FROM DUAL",
     "SELECT 'KORVA_FIS.EMPRESA SYSDATE USER', 'it''s korva.pkg_korva.get_empresa' FROM DUAL"},
    {"QuotedIdentifiers", "SELECT \"KORVA_FIS.EMPRESA\".CGC, [korva.x], `korva.y` FROM \"KORVA_FIS.EMPRESA\"",
     "SELECT \"KORVA_FIS.EMPRESA\".CGC, [korva.x], `korva.y` FROM \"KORVA_FIS.EMPRESA\""},
    {"Comments", "-- KORVA_FIS.EMPRESA SYSDATE\nSELECT 1 /* korva.pkg_korva.get_empresa USER */ FROM DUAL",
     "-- KORVA_FIS.EMPRESA SYSDATE\nSELECT 1 /* korva.pkg_korva.get_empresa USER */ FROM DUAL"},
    {"RemovedSection", "SELECT 1 FROM DUAL /*A(R) WHERE X = ::KORVA_FIS A(R)*/",
     "SELECT 1 FROM DUAL /*A(R) WHERE X = ::KORVA_FIS A(R)*/"},
    {"ParameterNames", "SELECT 1 FROM DUAL WHERE :USER = 1 AND :SYSDATE = 2 AND :KORVA_FIS = 3 AND @KORVA = 4",
     "SELECT 1 FROM DUAL WHERE :USER = 1 AND :SYSDATE = 2 AND :KORVA_FIS = 3 AND @KORVA = 4"},
    {"AliasDotColumn", "SELECT e.CGC, e.user, t.sysdate, korvax.y FROM KORVA_FIS.EMPRESA e",
     "SELECT e.CGC, e.user, t.sysdate, korvax.y FROM \"KORVA_FIS.EMPRESA\" e"},
    {"QuotedTableDotUser", "SELECT \"T\".USER FROM T", "SELECT \"T\".USER FROM T"},
    {"SchemaLikePrefixIsNoSchema", "SELECT * FROM KORVA_FISCAL.X, MYKORVA.Y", "SELECT * FROM KORVA_FISCAL.X, MYKORVA.Y"},
    {"BareSchemaWord", "SELECT KORVA FROM T", "SELECT KORVA FROM T"},
    {"TempWorkTable", "DELETE FROM korva.clausula_in WHERE CHAVE = :CHAVE",
     "DELETE FROM \"KORVA.CLAUSULA_IN\" WHERE CHAVE = :CHAVE"},
    {"NumbersOperatorsAndAccentedNames",
     "SELECT 2.korva_fis, a/b-c, 1e5, a.ção, ação.korva_fis, x>=1 FROM korva_fis.empresa WHERE $1<>korva.y",
     "SELECT 2.korva_fis, a/b-c, 1e5, a.ção, ação.korva_fis, x>=1 FROM \"KORVA_FIS.EMPRESA\" WHERE $1<>\"KORVA.Y\""},
};

class SqlRewriterCases : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SqlRewriterCases, Rewrites)
{
    const RewriteCase& c = GetParam();
    EXPECT_EQ(SqlRewriter::rewrite(QString::fromUtf8(c.sql), knownObject).toStdString(), std::string(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, SqlRewriterCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RewriteCase>& i) { return std::string(i.param.name); });

TEST(SqlRewriter, ReportsNamesThatMatchNoObject)
{
    bool unresolved = true;
    SqlRewriter::rewrite(QStringLiteral("SELECT KORVA_FIS.EMPRESA.CGC FROM KORVA_FIS.EMPRESA"), knownObject,
                         &unresolved);
    EXPECT_FALSE(unresolved);
    SqlRewriter::rewrite(QStringLiteral("SELECT * FROM KORVA_MAT.MATERIAL"), knownObject, &unresolved);
    EXPECT_TRUE(unresolved);
}

// Through the connection: the catalogue comes from the database itself.
class ConnectionRewrite : public DbFixture {};

TEST_F(ConnectionRewrite, RunsTheErpNamesAsThePartsWriteThem)
{
    kdb::Query q(db(), QStringLiteral("SELECT korva_fis.empresa.CGC, korva.pkg_korva.get_NO_INSERT AS NI, "
                                      "KORVA.PKG_KORVA.GET_EMPRESA() AS EMP FROM KORVA_FIS.EMPRESA "
                                      "WHERE KORVA_FIS.EMPRESA.CODIGO_EMPRESA = :C"));
    q.setParam(QStringLiteral("C"), 3);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(QStringLiteral("CGC")).asString(), QStringLiteral("44555666000172"));
    EXPECT_EQ(q.field(QStringLiteral("NI")).asInt(), 0);
    EXPECT_EQ(q.field(QStringLiteral("EMP")).asInt(), 1);
}

TEST_F(ConnectionRewrite, DualHasOneRow)
{
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DUAL")), 1);
}

TEST_F(ConnectionRewrite, SeesARoutineRegisteredAfterTheFirstStatement)
{
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT korva.pkg_korva.get_empresa FROM DUAL")).toInt(), 1);
    erp::defineRoutine(handle(), "KORVA_FIS.PKG_TESTE.QUARENTA_E_DOIS", 0,
                       [](erp::Session&, sqlite3*, const QVariantList&) { return QVariant(42); });
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT korva_fis.pkg_teste.quarenta_e_dois FROM DUAL")).toInt(), 42);
}

TEST_F(ConnectionRewrite, SeesATempTableMadeAfterTheFirstStatement)
{
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KORVA_FIS.EMPRESA")), 3);
    db().execute(QStringLiteral("CREATE TEMP TABLE \"KORVA_FIS.TMP_RUN\" (X, Y)"));
    db().execute(QStringLiteral("INSERT INTO korva_fis.tmp_run (X, Y) VALUES (1, 2)"));
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT KORVA_FIS.TMP_RUN.Y FROM KORVA_FIS.TMP_RUN")).toInt(), 2);
}

TEST_F(ConnectionRewrite, MissingRoutineIsNamedInTheError)
{
    try {
        db().selectValue(QStringLiteral("SELECT korva_fis.pkg_nada.faz(1) FROM DUAL"));
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("KORVA_FIS.PKG_NADA.FAZ"))) << e.what();
    }
}

} // namespace
