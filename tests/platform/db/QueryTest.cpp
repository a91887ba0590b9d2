// Named queries: binding by name and type, one prepared statement re-bound on
// each open, errors with SQLite's own text, fields by name, and cursors left
// open across a rollback.
#include "DbFixture.h"

#include <db/Query.h>
#include <db/Transaction.h>

#include <QDate>
#include <QDateTime>

#include <string>
#include <utility>
#include <vector>

namespace {

class QueryTest : public DbFixture {};

TEST_F(QueryTest, ParametersAreBoundByNameInAnyCase)
{
    kdb::Query q(db(), QStringLiteral("SELECT NOME FROM T WHERE ID = :Id_Linha OR ID = :ID_LINHA OR ID = :outro"));
    q.setParam(QStringLiteral("id_linha"), 2);
    q.setParam(QStringLiteral(":OUTRO"), 99);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.field(QStringLiteral("nome")).asString(), QStringLiteral("dois"));
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.param(QStringLiteral("ID_LINHA")).toInt(), 2);
}

struct BindCase {
    const char* name;
    QVariant value;
    const char* storage; // typeof() in SQLite
    QVariant stored;
};

// Names the case in test output.
void PrintTo(const BindCase& c, std::ostream* os)
{
    *os << c.name;
}

class QueryBinding : public DbFixture, public ::testing::WithParamInterface<BindCase> {};

TEST_P(QueryBinding, StoresEachTypeInItsForm)
{
    const BindCase& c = GetParam();
    kdb::Query q(db(), QStringLiteral("SELECT typeof(:V) AS TIPO, :V AS VALOR"));
    q.setParam(QStringLiteral("V"), c.value);
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("TIPO")).asString().toStdString(), std::string(c.storage));
    EXPECT_EQ(q.field(QStringLiteral("VALOR")).value, c.stored);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QueryBinding,
    ::testing::Values(BindCase{"Int", QVariant(42), "integer", QVariant(qlonglong(42))},
                      BindCase{"LongLong", QVariant(qlonglong(1) << 40), "integer", QVariant(qlonglong(1) << 40)},
                      BindCase{"Double", QVariant(2.675), "real", QVariant(2.675)},
                      BindCase{"Date", QVariant(QDate(2024, 3, 5)), "text", QVariant(QStringLiteral("2024-03-05"))},
                      BindCase{"DateTime", QVariant(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 7))), "text",
                               QVariant(QStringLiteral("2024-12-31 23:59:07"))},
                      BindCase{"BoolTrue", QVariant(true), "integer", QVariant(qlonglong(1))},
                      BindCase{"BoolFalse", QVariant(false), "integer", QVariant(qlonglong(0))},
                      BindCase{"Null", QVariant(), "null", QVariant()},
                      BindCase{"NullTyped", QVariant(QMetaType(QMetaType::QString)), "null", QVariant()},
                      BindCase{"Text", QVariant(QStringLiteral("Ação")), "text", QVariant(QStringLiteral("Ação"))},
                      BindCase{"Blob", QVariant(QByteArray("\0\1\2", 3)), "blob", QVariant(QByteArray("\0\1\2", 3))}),
    [](const ::testing::TestParamInfo<BindCase>& i) { return std::string(i.param.name); });

TEST_F(QueryTest, ParameterWithoutValueThrowsNamingIt)
{
    kdb::Query q(db(), QStringLiteral("SELECT * FROM T WHERE ID = :ID AND NOME = :NOME"));
    q.setParam(QStringLiteral("ID"), 1);
    try {
        q.open();
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("NOME"))) << e.what();
    }
    EXPECT_FALSE(q.isOpen());
}

TEST_F(QueryTest, PreparedOnceAndReboundOnEachOpen)
{
    const int before = statements();
    kdb::Query q(db(), QStringLiteral("SELECT NOME FROM T WHERE ID >= :DE ORDER BY ID"));
    q.setParam(QStringLiteral("DE"), 3);
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), QStringLiteral("tres"));
    EXPECT_EQ(statements(), before + 1);
    for (int de = 1; de <= 2; ++de) {
        q.close();
        q.setParam(QStringLiteral("DE"), de);
        q.open();
        QStringList names;
        for (; !q.eof(); q.next())
            names << q.field(QStringLiteral("NOME")).asString();
        EXPECT_EQ(names.size(), 4 - de);
        EXPECT_EQ(names.front(), de == 1 ? QStringLiteral("um") : QStringLiteral("dois"));
        EXPECT_EQ(statements(), before + 1);
    }
    // reopening without close re-runs the statement from the first row
    q.open();
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), QStringLiteral("dois"));
}

TEST_F(QueryTest, NewSqlTextIsPreparedAnewWithItsColumns)
{
    kdb::Query q(db(), QStringLiteral("SELECT NOME FROM T WHERE ID = :ID"));
    q.setParam(QStringLiteral("ID"), 1);
    q.open();
    EXPECT_EQ(q.fieldNames(), QStringList{QStringLiteral("NOME")});
    q.setSql(QStringLiteral("SELECT VALOR, ID FROM T WHERE ID = :ID"));
    EXPECT_FALSE(q.isOpen());
    q.open(); // parameter values stay across SQL changes
    EXPECT_EQ(q.fieldNames(), (QStringList{QStringLiteral("VALOR"), QStringLiteral("ID")}));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("valor")).asDouble(), 1.5);
}

TEST_F(QueryTest, FieldsByNameAndTypedReads)
{
    script(QStringLiteral("CREATE TABLE D (DIA DATE, MOMENTO DATE, NUM NUMBER, TXT TEXT, NADA TEXT);"
                          "INSERT INTO D VALUES ('2024-02-29', '2024-02-29 10:30:00', 12.5, '0042', NULL);"));
    kdb::Query q(db(), QStringLiteral("SELECT * FROM D"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("dia")).asDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q.field(QStringLiteral("Momento")).asDateTime(), QDateTime(QDate(2024, 2, 29), QTime(10, 30)));
    EXPECT_EQ(q.field(QStringLiteral("MOMENTO")).asDate(), QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("NUM")).asDouble(), 12.5);
    EXPECT_EQ(q.field(QStringLiteral("NUM")).asInt(), 12);
    EXPECT_EQ(q.field(QStringLiteral("TXT")).asString(), QStringLiteral("0042"));
    EXPECT_EQ(q.field(QStringLiteral("TXT")).asInt(), 42);
    EXPECT_TRUE(q.field(QStringLiteral("NADA")).isNull());
    EXPECT_EQ(q.field(QStringLiteral("NADA")).asString(), QString());
    EXPECT_EQ(q.declaredType(0), QStringLiteral("DATE"));
    EXPECT_EQ(q.fieldIndex(QStringLiteral("num")), 2);
    EXPECT_THROW(q.field(QStringLiteral("NAO_EXISTE")), kdb::DbError);

    // Two columns of one name: the first is the one found, in any case.
    q.setSql(QStringLiteral("SELECT 1 A, 2 B, 3 A, 4 b"));
    q.open();
    EXPECT_EQ(q.fieldIndex(QStringLiteral("A")), 0);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("a")), 0);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("b")), 3);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("B")), 1);
    EXPECT_EQ(q.fieldIndex(QStringLiteral("NUM")), -1);
}

TEST_F(QueryTest, ErrorsCarrySqliteText)
{
    try {
        kdb::Query q(db(), QStringLiteral("SELECT * FROM KORVA_FIS.NADA"));
        q.open();
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_EQ(e.databaseText(), QStringLiteral("no such table: KORVA_FIS.NADA"));
        EXPECT_EQ(e.sql(), QStringLiteral("SELECT * FROM \"KORVA_FIS.NADA\""));
        EXPECT_STREQ(e.what(), "no such table: KORVA_FIS.NADA");
    }
    try {
        db().execute(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (:ID, :NOME)"),
                     {{QStringLiteral("ID"), 9}, {QStringLiteral("NOME"), QVariant()}});
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_EQ(e.databaseText(), QStringLiteral("NOT NULL constraint failed: T.NOME"));
    }
    // an application error raised by a stored routine keeps its wording
    try {
        db().execute(QStringLiteral("SELECT KORVA.PKG_KORVA.SET_EMPRESA(:E)"),
                     {{QStringLiteral("E"), QStringLiteral("x")}});
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_EQ(e.databaseText(), QStringLiteral("ORA-20001: Empresa inválida."));
    }
}

TEST_F(QueryTest, ExecSqlReturnsTheRowsChanged)
{
    EXPECT_EQ(db().execute(QStringLiteral("UPDATE T SET VALOR = VALOR * 2 WHERE ID > :ID"), {{QStringLiteral("id"), 1}}),
              2);
    EXPECT_DOUBLE_EQ(db().selectValue(QStringLiteral("SELECT VALOR FROM T WHERE ID = 3")).toDouble(), 7.0);
    EXPECT_TRUE(db().selectValue(QStringLiteral("SELECT VALOR FROM T WHERE ID = 99")).isNull());
}

TEST_F(QueryTest, TextWithASecondStatementIsRefused)
{
    EXPECT_THROW(db().execute(QStringLiteral("DELETE FROM T WHERE ID = 1; DELETE FROM T")), kdb::DbError);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T")), 3);
    EXPECT_EQ(db().execute(QStringLiteral("DELETE FROM T WHERE ID = 1; -- done\n /* end */ ;")), 1);
}

// SQLite aborts a pending read when a rollback undoes a schema change; other
// rollbacks leave read cursors running. Neither may crash the query.
TEST_F(QueryTest, CursorAbortedByRollbackThrowsOnNext)
{
    kdb::Query q(db(), QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    {
        kdb::Transaction t(db());
        q.open();
        EXPECT_EQ(q.value(0).toInt(), 1);
        db().execute(QStringLiteral("CREATE TABLE NOVA (X)"));
    } // rolled back
    EXPECT_FALSE(db().inTransaction());
    try {
        q.next();
        FAIL() << "no error";
    } catch (const kdb::DbError& e) {
        EXPECT_EQ(e.databaseText(), QStringLiteral("abort due to ROLLBACK"));
    }
    EXPECT_TRUE(q.eof());
    EXPECT_FALSE(q.isOpen());
    EXPECT_TRUE(q.value(0).isNull());
    q.next(); // a closed query stays quiet
    q.open();
    EXPECT_EQ(q.value(0).toInt(), 1);
}

TEST_F(QueryTest, CursorKeptByRollbackGoesOn)
{
    kdb::Query q(db(), QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    q.open();
    {
        kdb::Transaction t(db());
        db().execute(QStringLiteral("DELETE FROM T WHERE ID = 3"));
    }
    int rows = 0;
    for (; !q.eof(); q.next())
        ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T")), 3);
}

TEST_F(QueryTest, QueryThatOutlivesItsConnectionFailsCleanly)
{
    auto q = std::make_unique<kdb::Query>(db(), QStringLiteral("SELECT ID FROM T"));
    q->open();
    conn_.reset();
    EXPECT_FALSE(q->isOpen());
    EXPECT_THROW(q->open(), kdb::DbError);
    EXPECT_THROW(q->connection(), kdb::DbError);
    q.reset();
    EXPECT_EQ(statements(), 0);
}

// A column's UTF-8 text, from a UTF-8 database as it stands and from a
// UTF-16 one converted; other kinds of value as SQLite writes them.
TEST(QueryUtf8Test, TextOfAnyDatabaseEncoding)
{
    for (const char* encoding : {"UTF-8", "UTF-16le"}) {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open(":memory:", &h), SQLITE_OK);
        const std::string setup = std::string("PRAGMA encoding = '") + encoding
                                + "'; CREATE TABLE X (A TEXT); INSERT INTO X VALUES ('Ação  '), (NULL);";
        ASSERT_EQ(sqlite3_exec(h, setup.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        {
            kdb::Connection c;
            c.adopt(h);
            kdb::Query q(c, QStringLiteral("SELECT A, 12, 2.5 FROM X ORDER BY A IS NULL"));
            q.open();
            EXPECT_EQ(q.columnUtf8(0), std::string_view("A\xc3\xa7\xc3\xa3o  ")) << encoding;
            EXPECT_EQ(q.columnUtf8(1), std::string_view("12")) << encoding;
            EXPECT_EQ(q.columnUtf8(2), std::string_view("2.5")) << encoding;
            // The same row read at once per column.
            const kdb::Query::Column a = q.column(0);
            const kdb::Query::Column whole = q.column(1);
            const kdb::Query::Column real = q.column(2);
            EXPECT_EQ(a.type, SQLITE_TEXT) << encoding;
            EXPECT_EQ(a.text, std::string_view("A\xc3\xa7\xc3\xa3o  ")) << encoding;
            EXPECT_EQ(whole.type, SQLITE_INTEGER) << encoding;
            EXPECT_EQ(whole.integer, 12) << encoding;
            EXPECT_EQ(whole.number, 12.0) << encoding;
            EXPECT_EQ(real.type, SQLITE_FLOAT) << encoding;
            EXPECT_EQ(real.number, 2.5) << encoding;
            EXPECT_EQ(q.column(3).type, SQLITE_NULL) << encoding; // no such column
            q.next();
            EXPECT_TRUE(q.columnUtf8(0).empty()) << encoding;
            EXPECT_EQ(q.column(0).type, SQLITE_NULL) << encoding;
            EXPECT_TRUE(q.column(0).text.empty()) << encoding;
            q.next();
            EXPECT_EQ(q.column(1).type, SQLITE_NULL) << encoding; // past the last row
        }
        sqlite3_close_v2(h);
    }
}

// A column read again on its row, also after value() and as a number, gives
// what it holds; the next row, a new open and a closed cursor give theirs.
TEST_F(QueryTest, ColumnsReadAgainFollowTheRow)
{
    kdb::Query q(db(), QStringLiteral("SELECT 'n' || x AS T, x AS I, x * 1.5 AS R, '' || (x * 10) AS S "
                                      "FROM (SELECT 1 AS x UNION ALL SELECT 2) ORDER BY x"));
    for (int round = 0; round < 2; ++round) {
        q.open();
        EXPECT_EQ(q.column(0).text, std::string_view("n1"));
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("n1"));
        EXPECT_EQ(q.column(0).text, std::string_view("n1"));
        EXPECT_EQ(q.columnInt(1), 1);
        EXPECT_EQ(q.columnDouble(1), 1.0);
        EXPECT_EQ(q.columnDouble(2), 1.5);
        EXPECT_EQ(q.columnInt(2), 1);
        EXPECT_EQ(q.columnInt(3), 10); // a text read as a number
        EXPECT_EQ(q.columnDouble(3), 10.0);
        EXPECT_EQ(q.column(3).text, std::string_view("10"));
        q.next();
        EXPECT_EQ(q.column(0).text, std::string_view("n2"));
        EXPECT_EQ(q.columnInt(1), 2);
        EXPECT_EQ(q.columnDouble(2), 3.0);
        EXPECT_EQ(q.columnInt(3), 20);
        EXPECT_EQ(q.column(3).text, std::string_view("20"));
    }
    q.close();
    EXPECT_EQ(q.column(0).type, SQLITE_NULL);
    EXPECT_EQ(q.columnInt(1), 0);
}

// Every column read at once gives what value() gives, read in any order on
// every row: of a compound merged in order (each branch hands out its rows
// from its own place), of one column, and after the text changes.
TEST_F(QueryTest, ColumnsReadAtOnceMatchTheirValues)
{
    script(QStringLiteral(R"(
        CREATE TABLE CA (K INTEGER, TX TEXT, R REAL);
        INSERT INTO CA VALUES (1, 'a1', 1.5), (3, NULL, 3.5), (5, 'a5', NULL);
        CREATE TABLE CB (K INTEGER, TX TEXT, R REAL);
        INSERT INTO CB VALUES (2, 'b2', 2.25), (4, 'b4', -4.5);
    )"));
    const struct {
        const char* sql;
        int rows;
    } kConsultas[] = {
        {"SELECT K, TX, R, K * 2 AS D FROM CA UNION ALL SELECT K, upper(TX), R + 100, 'b' || K FROM CB ORDER BY 1", 5},
        {"SELECT TX FROM CB ORDER BY K", 2},
        {"SELECT R, K, NULL AS N, TX FROM CA ORDER BY K DESC", 3},
    };
    kdb::Query q(db());
    for (int round = 0; round < 2; ++round) {
        for (const auto& consulta : kConsultas) {
            const QString sql = QString::fromUtf8(consulta.sql);
            q.setSql(sql);
            int rows = 0;
            for (q.open(); !q.eof(); q.next(), ++rows) {
                const int n = q.fieldCount();
                std::vector<std::pair<int, std::string>> read(std::size_t(n), {SQLITE_NULL, {}});
                std::vector<double> numbers(std::size_t(n), 0.0);
                for (int i = n - 1; i >= 0; --i) {
                    const kdb::Query::Column c = q.column(i);
                    read[std::size_t(i)] = {c.type, std::string(c.text)};
                    numbers[std::size_t(i)] = c.number;
                }
                for (int i = 0; i < n; ++i) {
                    const QVariant v = q.value(i);
                    const auto& [type, text] = read[std::size_t(i)];
                    const QString where = sql + QStringLiteral(" row %1 column %2").arg(rows).arg(i);
                    switch (type) {
                    case SQLITE_NULL:
                        EXPECT_TRUE(v.isNull()) << where.toStdString();
                        break;
                    case SQLITE_TEXT:
                        EXPECT_EQ(QString::fromStdString(text), v.toString()) << where.toStdString();
                        break;
                    default:
                        EXPECT_EQ(numbers[std::size_t(i)], v.toDouble()) << where.toStdString();
                    }
                }
            }
            EXPECT_EQ(rows, consulta.rows) << consulta.sql;
        }
    }
}

} // namespace
