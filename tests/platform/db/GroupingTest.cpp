// Rows grouped by kdb::Grouping as SQLite's GROUP BY groups them, with SUM
// and MAX as SQLite's: keys of every type (Null its own group, 1 and 1.0
// one group, an integer past 2^53 apart from the real next to it), sums that
// depend on their order, texts and blobs summed as SUM reads them, integer
// sums that overflow (an error, as SUM's) and those that turn real first.
// The positional statement inserts and reads back what it was given.
#include <db/Grouping.h>
#include <db/Statement.h>

#include "DbFixture.h"

#include <cstring>
#include <limits>

namespace {

class GroupingTest : public DbFixture {};

TEST_F(GroupingTest, GroupsAndAggregatesAreGroupBys)
{
    script(QStringLiteral(R"(
CREATE TABLE R (N INTEGER PRIMARY KEY, K, V);
INSERT INTO R (K, V) VALUES
  ('b', 0.1), (NULL, 0.2), (1, 1e16), ('b', 0.2), (1.0, 1), (NULL, NULL), ('b', 0.3), (1, -1e16), (2, NULL),
  (1, 0.5), ('d', 2), ('d', 5), ('d', 5.0), ('b', 1e-17), ('t', '5'), ('t', '2.5'), ('t', 'abc'), ('t', ''),
  ('t', ' 7 '), ('t', x'3132'), (x'00', 3), (9007199254740993, 1), (9007199254740992.0, 2), ('', 9223372036854775807),
  ('', 1.0), ('', 1), (-0.0, -0.0), (0, 0.0)
)"));
    kdb::Grouping grupos(db(), {kdb::Grouping::Kind::Sum, kdb::Grouping::Kind::Max});
    kdb::Query linhas(db(), QStringLiteral("SELECT K, V FROM R ORDER BY N"));
    kdb::Grouping::Key chave(1);
    for (linhas.open(); !linhas.eof(); linhas.next()) {
        chave[0].assign(linhas.column(0));
        auto& g = grupos.group(chave);
        const kdb::SqlValue v = kdb::SqlValue::of(linhas.column(1));
        grupos.add(g, 0, v);
        grupos.add(g, 1, v);
    }
    kdb::Query esperado(db(), QStringLiteral("SELECT K, SUM(V), MAX(V) FROM (SELECT K, V FROM R ORDER BY N) "
                                             "GROUP BY K ORDER BY K"));
    esperado.open();
    int n = 0;
    for (const auto& [k, g] : grupos.groups()) {
        SCOPED_TRACE(n);
        ASSERT_FALSE(esperado.eof());
        EXPECT_EQ(kdb::SqlValue::compare(k[0], kdb::SqlValue::of(esperado.column(0))), 0);
        for (int c = 1; c <= 2; ++c) {
            const kdb::SqlValue a = kdb::SqlValue::of(esperado.column(c));
            const kdb::SqlValue b = grupos.result(g, std::size_t(c - 1));
            EXPECT_EQ(a.type, b.type) << c;
            EXPECT_EQ(a.integer, b.integer) << c;
            EXPECT_EQ(std::memcmp(&a.number, &b.number, sizeof(double)), 0) << c << ": " << a.number << " " << b.number;
            EXPECT_EQ(a.text, b.text) << c;
        }
        esperado.next();
        ++n;
    }
    EXPECT_TRUE(esperado.eof());
    EXPECT_EQ(n, 11);
}

TEST_F(GroupingTest, AnIntegerSumThatOverflowsIsAnErrorAsSumMakesIt)
{
    const qint64 maior = std::numeric_limits<qint64>::max();
    kdb::Grouping grupos(db(), {kdb::Grouping::Kind::Sum});
    auto& g = grupos.group({kdb::SqlValue::of(qint64(1))});
    grupos.add(g, 0, kdb::SqlValue::of(maior));
    grupos.add(g, 0, kdb::SqlValue::of(qint64(1)));
    EXPECT_THROW(grupos.result(g, 0), kdb::DbError);
    EXPECT_THROW(db().selectValue(QStringLiteral("SELECT SUM(V) FROM (SELECT 9223372036854775807 V UNION ALL "
                                                 "SELECT 1)")),
                 kdb::DbError);
    // A real first: the sum is a double, no overflow.
    auto& h = grupos.group({kdb::SqlValue::of(qint64(2))});
    grupos.add(h, 0, kdb::SqlValue::of(1.0));
    grupos.add(h, 0, kdb::SqlValue::of(maior));
    grupos.add(h, 0, kdb::SqlValue::of(qint64(1)));
    EXPECT_EQ(grupos.result(h, 0).type, kdb::SqlValue::Float);
    EXPECT_EQ(grupos.result(h, 0).number, 1.0 + double(maior) + 1.0);
}

TEST_F(GroupingTest, AStatementBindsByPositionAndReadsItsRows)
{
    script(QStringLiteral("CREATE TEMP TABLE P (A, B, C, D, E)"));
    kdb::Statement inclui(db(), QStringLiteral("INSERT INTO P VALUES (?, ?, ?, ?, ?)"));
    kdb::SqlValue texto;
    texto.type = kdb::SqlValue::Text;
    texto.text = "água";
    for (int i = 0; i < 2; ++i) {
        inclui.bind(1, qint64(i));
        inclui.bind(2, 2.5);
        inclui.bind(3, texto);
        inclui.bindText(4, std::string_view()); // '' and not Null
        inclui.bindNull(5);
        EXPECT_EQ(inclui.execute(), 1);
    }
    kdb::Statement le(db(), QStringLiteral("SELECT A, B, C, D, typeof(D), E FROM P WHERE A >= ?1 ORDER BY A"));
    le.bind(1, qint64(0));
    int linhas = 0;
    while (le.step()) {
        EXPECT_EQ(le.column(0).integer, linhas);
        EXPECT_EQ(le.column(1).number, 2.5);
        EXPECT_EQ(le.column(2).text, "água");
        EXPECT_EQ(le.column(4).text, "text");
        EXPECT_EQ(le.column(5).type, kdb::SqlValue::Null);
        ++linhas;
    }
    EXPECT_EQ(linhas, 2);
    // A failing step is the database's error.
    kdb::Statement errado(db(), QStringLiteral("INSERT INTO T (ID, NOME) VALUES (1, 'x')"));
    EXPECT_THROW(errado.execute(), kdb::DbError);
    EXPECT_THROW(kdb::Statement(db(), QStringLiteral("SELECT * FROM NAO_HA")), kdb::DbError);
}

} // namespace
