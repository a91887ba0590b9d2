#include <framework/windows/MontaFiltro.h>

#include <gtest/gtest.h>

using widgets::FieldKind;

namespace {

const QStringList kCampos = { QStringLiteral("ID"), QStringLiteral("NOME"), QStringLiteral("DATA") };
const QVector<FieldKind> kTipos = { FieldKind::Number, FieldKind::Text, FieldKind::Date };

CriterioFiltro criterio(
    const char* conector, const char* campo, const char* op, const char* v1, const char* v2 = "")
{
    return { QString::fromUtf8(conector), QString::fromUtf8(campo), QString::fromUtf8(op),
        QString::fromUtf8(v1), QString::fromUtf8(v2) };
}

} // namespace

TEST(MontaFiltroTest, ConditionsAreLinesWithBoundValues)
{
    const MontaFiltro::Resultado r = MontaFiltro::monta(
        QStringLiteral(
            "SELECT ID, NOME, DATA\n  FROM T\n/* Clausula WHERE */\nWHERE \n  \"ID\" = :FILTRO_1_1\n"
            "/* Clausula ORDER BY */\nORDER BY \"NOME\""),
        { criterio("E", "NOME", "CONTENDO", " a'b "),
            criterio("OU", "DATA", "ENTRE", "01/01/2024", "31/01/2024"),
            criterio("E", "ID", "DENTRO", "1, 2,3"), criterio("E", "NOME", "NULO", "ignorado", "ignorado"),
            criterio("E", "ID", "MAIOR IGUAL", "1,5") },
        kCampos, kTipos);
    EXPECT_EQ(r.linhas,
        (QStringList { "SELECT ID, NOME, DATA", "  FROM T", "/* Clausula WHERE */", "WHERE ",
            "  \"NOME\" GLOB :FILTRO_1_1", "OR  \"DATA\" BETWEEN :FILTRO_2_1 AND :FILTRO_2_2",
            "AND  \"ID\" IN (:FILTRO_3_1, :FILTRO_3_2, :FILTRO_3_3)", "AND  \"NOME\" IS NULL ",
            "AND  \"ID\" >= :FILTRO_5_1" }));
    EXPECT_EQ(r.ordem, (QStringList { "/* Clausula ORDER BY */", "ORDER BY \"NOME\"" }));
    EXPECT_EQ(r.parametros.value("FILTRO_1_1").toString(), QStringLiteral("*a'b*"));
    EXPECT_EQ(r.parametros.value("FILTRO_2_1").toString(), QStringLiteral("2024-01-01"));
    EXPECT_EQ(r.parametros.value("FILTRO_2_2").toString(), QStringLiteral("2024-01-31"));
    EXPECT_DOUBLE_EQ(r.parametros.value("FILTRO_3_2").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(r.parametros.value("FILTRO_5_1").toDouble(), 1.5);
    EXPECT_FALSE(r.parametros.contains("FILTRO_4_1"));
}

TEST(MontaFiltroTest, TypedTextNeverReachesTheStatement)
{
    const char* const hostile[] = { "'; DROP TABLE T; --", "50%", "a_b", "x*y?[z]", "\" OR 1=1 --" };
    for (const char* v : hostile) {
        for (const char* op : { "IGUAL", "CONTENDO", "INICIADO", "FINALIZADO", "DIFERENTE" }) {
            const MontaFiltro::Resultado r
                = MontaFiltro::monta(QStringLiteral("SELECT ID, NOME, DATA FROM T"),
                    { criterio("E", "NOME", op, v) }, kCampos, kTipos);
            EXPECT_FALSE(r.sql().contains(QString::fromUtf8(v))) << op << " " << v;
            EXPECT_TRUE(r.parametros.contains("FILTRO_1_1")) << op << " " << v;
        }
    }
    EXPECT_EQ(MontaFiltro::monta(QStringLiteral("SELECT NOME FROM T"),
                  { criterio("E", "NOME", "INICIADO", "x*y?[z]") }, kCampos, kTipos)
                  .parametros.value("FILTRO_1_1")
                  .toString(),
        QStringLiteral("x[*]y[?][[]z]*"));
}

TEST(MontaFiltroTest, OwnWhereIsWrappedAsSubSelect)
{
    const MontaFiltro::Resultado r
        = MontaFiltro::monta(QStringLiteral("SELECT ID, NOME, DATA\n  FROM T\n WHERE ID > 0\n/* Clausula "
                                            "WHERE */\n/* Clausula ORDER BY */\nORDER BY \"ID\""),
            { criterio("E", "NOME", "IGUAL", "x") }, kCampos, kTipos);
    EXPECT_EQ(r.linhas,
        (QStringList { "SELECT * FROM (", "SELECT ID, NOME, DATA", "  FROM T", " WHERE ID > 0", ")",
            "/* Clausula WHERE */", "WHERE ", "  \"NOME\" = :FILTRO_1_1" }));
    // Without criteria nothing is wrapped, the previous filter goes.
    const MontaFiltro::Resultado vazio = MontaFiltro::monta(
        QStringLiteral("SELECT ID FROM T WHERE ID > 0\n/* Clausula WHERE */\nWHERE \n  \"ID\" = :FILTRO_1_1"),
        {}, kCampos, kTipos);
    EXPECT_EQ(vazio.sql(), QStringLiteral("SELECT ID FROM T WHERE ID > 0"));
    EXPECT_TRUE(vazio.sqlTeste().endsWith(QStringLiteral("WHERE 1 = 0")));
}

TEST(MontaFiltroTest, RefusedCriteria)
{
    EXPECT_THROW(MontaFiltro::monta(QStringLiteral("SELECT DATA FROM T"),
                     { criterio("E", "DATA", "IGUAL", "2024-01-31") }, kCampos, kTipos),
        MontaFiltro::DataInvalida);
    EXPECT_THROW(MontaFiltro::monta(QStringLiteral("SELECT DATA FROM T"),
                     { criterio("E", "DATA", "ENTRE", "01/01/2024", "") }, kCampos, kTipos),
        MontaFiltro::DataInvalida);
    EXPECT_THROW(MontaFiltro::monta(QStringLiteral("SELECT ID FROM T"),
                     { criterio("E", "ID", "IGUAL", "abc") }, kCampos, kTipos),
        MontaFiltro::CriterioInvalido);
    EXPECT_THROW(MontaFiltro::monta(QStringLiteral("SELECT ID FROM T"),
                     { criterio("E", "ID\" OR 1=1 --", "IGUAL", "1") }, kCampos, kTipos),
        MontaFiltro::CriterioInvalido);
}
