#include <framework/windows/ClausulasSql.h>

#include <gtest/gtest.h>

using Regra = ClausulasSql::RegraWhere;

namespace {

struct OrdemCase {
    const char* name;
    const char* sql;
    const char* campo;
    Regra regra;
    const char* direcao;
    const char* expected;
};

const OrdemCase kOrdens[] = {
    { "no markers, browse rule", "SELECT A, B\nFROM T", "B", Regra::SeAusenteNoTexto, "",
        "SELECT A, B\nFROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"B\"" },
    { "second click replaces only the order",
        "SELECT A\nFROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"B\"", "A",
        Regra::SeAusenteNoTexto, "",
        "SELECT A\nFROM T\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"A\"" },
    { "filter lines stay", "SELECT A\nFROM T\n/* Clausula WHERE */\nWHERE \n  \"A\" = :FILTRO_1_1", "A",
        Regra::SeAusenteNoTexto, "DESC",
        "SELECT A\nFROM T\n/* Clausula WHERE */\nWHERE \n  \"A\" = :FILTRO_1_1\n/* Clausula ORDER BY "
        "*/\nORDER BY \"A\" DESC" },
    { "record rule adds WHERE marker without order marker", "SELECT A\nFROM T\n/* Clausula WHERE */", "A",
        Regra::SeSemOrderBy, "",
        "SELECT A\nFROM T\n/* Clausula WHERE */\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY "
        "\"A\"" },
    { "record rule keeps it with an order marker",
        "SELECT A\nFROM T\n/* Clausula ORDER BY */\nORDER BY \"B\"", "A", Regra::SeSemOrderBy, "",
        "SELECT A\nFROM T\n/* Clausula ORDER BY */\nORDER BY \"A\"" },
    { "quotes in a name are doubled", "SELECT 1 \"X\"\"Y\" FROM DUAL", "X\"Y", Regra::SeAusenteNoTexto, "",
        "SELECT 1 \"X\"\"Y\" FROM DUAL\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"X\"\"Y\"" },
};

} // namespace

TEST(ClausulasSqlTest, TitleClickOrdering)
{
    for (const OrdemCase& c : kOrdens)
        EXPECT_EQ(ClausulasSql::ordenaPorTitulo(QString::fromUtf8(c.sql), QString::fromUtf8(c.campo), c.regra,
                      QString::fromUtf8(c.direcao)),
            QString::fromUtf8(c.expected))
            << c.name;
}

TEST(ClausulasSqlTest, OwnClausesAreFoundOnlyAtTheTopLevel)
{
    const std::pair<const char*, bool> cases[] = {
        { "SELECT A FROM T", false },
        { "SELECT A FROM T WHERE A = 1", true },
        { "SELECT A FROM (SELECT A FROM T WHERE A = 1)", false },
        { "SELECT 'where' A FROM T", false },
        { "SELECT A FROM T -- where\n", false },
        { "SELECT A FROM T /* Clausula WHERE */", false },
        { "SELECT A, COUNT(*) FROM T GROUP BY A", true },
        { "SELECT A FROM T UNION SELECT A FROM U", true },
        { "SELECT \"WHERE\" FROM T", false },
        { "SELECT A FROM T JOIN U ON U.ID = :WHERE", false },
        { "select a from t where a = 1", true },
    };
    for (const auto& [sql, expected] : cases)
        EXPECT_EQ(ClausulasSql::temClausulaPropria(QString::fromUtf8(sql)), expected) << sql;
}

TEST(ClausulasSqlTest, TextHelpers)
{
    EXPECT_EQ(ClausulasSql::escapaGlob(QStringLiteral("a*b?c[d]%_'")), QStringLiteral("a[*]b[?]c[[]d]%_'"));
    EXPECT_EQ(ClausulasSql::maiusculasAZ(QStringLiteral("ação abc")), QStringLiteral("AçãO ABC"));
    EXPECT_EQ(ClausulasSql::minusculasAZ(QStringLiteral("AÇÃO ABC")), QStringLiteral("aÇÃo abc"));
    EXPECT_EQ(ClausulasSql::linhas(QStringLiteral("a\r\nb\nc\n")), (QStringList { "a", "b", "c" }));
    EXPECT_EQ(ClausulasSql::ultimaLinhaCom(
                  { "x /* Clausula WHERE */", "y", "/* Clausula WHERE */ z" }, ClausulasSql::MarcadorWhere),
        2);
}
