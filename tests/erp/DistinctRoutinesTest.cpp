// KORVA.PRIMEIRA_VEZ: 1 for the first row of each combination of values in
// one run of a statement, 0 for the rows after it.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

// Rows (in rowid order) and whether each is the first of its values: a value
// is the same only with the same type, and NULL is a value like any other.
const char* const kLinhas = R"(
CREATE TEMP TABLE T (N INTEGER PRIMARY KEY, A, B);
INSERT INTO T (A, B) VALUES
  (1, 'x'),      -- first
  (1, 'x'),      -- again
  (1.0, 'x'),    -- a real, not the integer
  ('1', 'x'),    -- a text
  (1, 'x '),     -- another text
  (1, NULL),     -- first with NULL
  (1, NULL),     -- again
  (NULL, NULL),  -- first
  (1, ''),       -- the empty text is not NULL
  (x'31', 'x'),  -- a blob of the text's bytes
  (2, 'x'),      -- first
  (1.0, 'x');    -- again
)";

TEST(ErpDistinctRoutines, FirstRowOfEachCombinationOfValues)
{
    ErpHandle e;
    ASSERT_EQ(sqlite3_exec(e.handle(), kLinhas, nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(e.text(QStringLiteral("SELECT group_concat(N, ',') FROM (SELECT N FROM T "
                                    "WHERE KORVA.PRIMEIRA_VEZ('t', A, B) ORDER BY N)")),
              QStringLiteral("1,3,4,5,6,8,9,10,11"));
}

// Thousands of combinations, each seen twice, the second time after all the
// others: every first one passes and no second one.
TEST(ErpDistinctRoutines, ManyCombinations)
{
    ErpHandle e;
    EXPECT_EQ(e.value(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I < 9999) "
                                     "SELECT count(*) FROM N WHERE KORVA.PRIMEIRA_VEZ('n', I % 5000, 'x' || (I % 5000))"))
                  .toInt(),
              5000);
}

// Each call of a statement keeps its own rows, and a new run of the same
// prepared statement starts again.
TEST(ErpDistinctRoutines, EachCallAndEachRunStartsAnew)
{
    ErpHandle e;
    ASSERT_EQ(sqlite3_exec(e.handle(), kLinhas, nullptr, nullptr, nullptr), SQLITE_OK);
    // Prepared as SQLite reads it: the routine's name quoted.
    const char* sql = R"(SELECT count(*) FROM (SELECT N FROM T WHERE "KORVA.PRIMEIRA_VEZ"(1, A, B)
                         UNION ALL SELECT N FROM T WHERE "KORVA.PRIMEIRA_VEZ"(2, A, B)))";
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(e.handle(), sql, -1, &stmt, nullptr), SQLITE_OK);
    for (int run = 0; run < 2; ++run) {
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 18) << "run " << run;
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

TEST(ErpDistinctRoutines, TakesOneToThirtyTwoValues)
{
    ErpHandle e;
    EXPECT_FALSE(e.error(QStringLiteral("SELECT KORVA.PRIMEIRA_VEZ(1)")).isEmpty());
    QString valores;
    for (int i = 0; i < 33; ++i)
        valores += QStringLiteral(", %1").arg(i);
    EXPECT_FALSE(e.error(QStringLiteral("SELECT KORVA.PRIMEIRA_VEZ(1%1)").arg(valores)).isEmpty());
    valores.chop(4);
    EXPECT_EQ(e.value(QStringLiteral("SELECT KORVA.PRIMEIRA_VEZ(1%1)").arg(valores)).toInt(), 1);
}

} // namespace
