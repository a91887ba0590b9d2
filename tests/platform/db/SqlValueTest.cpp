// SQLite's arithmetic, comparison and round() computed in C++ give what the
// system's SQLite gives, bit for bit (the sign of a zero included): a table
// of awkward values (halves, the .005 cases, negatives, values past 2^52 and
// 10^9, integers, overflows, divisions by zero, infinities) and many random
// ones, each compared with the same expression run by SQLite.
#include <db/SqlValue.h>
#include <db/Statement.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using kdb::SqlNumber;

class SqlValueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(sqlite3_open(":memory:", &handle_), SQLITE_OK);
        db_.adopt(handle_);
    }
    void TearDown() override
    {
        stmts_.clear();
        db_.dropHandle();
        sqlite3_close(handle_);
    }
    kdb::Statement& prepare(const char* sql)
    {
        return *stmts_.emplace_back(std::make_unique<kdb::Statement>(db_, QString::fromLatin1(sql)));
    }
    // The current row's column `i` as SQLite gave it.
    static SqlNumber column(kdb::Statement& s, int i) { return SqlNumber::of(s.column(i)); }
    // The same type and, for a real, the same bits.
    static ::testing::AssertionResult same(const SqlNumber& sqlite, const SqlNumber& ours)
    {
        if (sqlite.type != ours.type)
            return ::testing::AssertionFailure() << "type " << sqlite.type << " against " << ours.type;
        if (sqlite.type == SqlNumber::Integer && sqlite.integer != ours.integer)
            return ::testing::AssertionFailure() << sqlite.integer << " against " << ours.integer;
        if (sqlite.type == SqlNumber::Float && std::memcmp(&sqlite.number, &ours.number, sizeof(double)) != 0)
            return ::testing::AssertionFailure() << std::hexfloat << sqlite.number << " against " << ours.number;
        return ::testing::AssertionSuccess();
    }

    sqlite3* handle_ = nullptr;
    kdb::Connection db_;
    std::vector<std::unique_ptr<kdb::Statement>> stmts_;
};

SqlNumber real(double r)
{
    return SqlNumber::of(r);
}

SqlNumber inteiro(qint64 i)
{
    return SqlNumber::of(i);
}

TEST_F(SqlValueTest, RoundIsSqlitesOnAwkwardAndRandomValues)
{
    std::vector<SqlNumber> valores{SqlNumber(),
                                   inteiro(0),
                                   inteiro(5),
                                   inteiro(-7),
                                   inteiro(qint64(1) << 62),
                                   inteiro(std::numeric_limits<qint64>::min())};
    for (double r : {0.0,
                     -0.0,
                     0.005,
                     -0.005,
                     0.015,
                     0.025,
                     0.035,
                     0.045,
                     1.005,
                     2.675,
                     -2.675,
                     1.115,
                     0.125,
                     0.375,
                     -0.125,
                     1e-9,
                     -1e-9,
                     0.004999999,
                     0.0050000001,
                     0.1 + 0.2,
                     12345678.905,
                     999999999.995,
                     1e9 - 0.005,
                     1e9 + 0.005,
                     1e9,
                     -1e9,
                     99999999.995,
                     4503599627370495.5,
                     4503599627370496.0,
                     4503599627370497.0,
                     -4503599627370497.0,
                     1e15 + 0.3,
                     1e300,
                     -1e300,
                     5e-324,
                     std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()})
        valores.push_back(real(r));
    // Every cent and half cent up to 100,00, and their neighbours.
    for (int k = -10000; k <= 10000; ++k)
        for (double r : {k / 100.0, k / 1000.0, (k + 0.5) / 100.0}) {
            valores.push_back(real(r));
            valores.push_back(real(std::nextafter(r, 1e300)));
            valores.push_back(real(std::nextafter(r, -1e300)));
        }
    std::mt19937_64 gerador(190);
    // Hundredths just clear of and just within a half's margin.
    std::uniform_int_distribution<qint64> inteiros(-99999999999LL, 99999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const double m = double(inteiros(gerador));
        for (double d : {0.5 + 1.0001e-4, 0.5 - 1.0001e-4, 0.5 + 0.99e-4, 0.5 - 0.99e-4, 0.5, 0.49999999, 0.50000001})
            valores.push_back(real((m + (m < 0 ? -d : d)) / 100));
    }
    // Amounts of every size, and any bits at all.
    std::uniform_real_distribution<double> unidade(-1, 1);
    std::uniform_int_distribution<int> expoentes(-12, 16);
    for (int i = 0; i < 100000; ++i)
        valores.push_back(real(unidade(gerador) * std::pow(10.0, expoentes(gerador))));
    for (int i = 0; i < 20000; ++i) {
        const quint64 bits = gerador();
        double r;
        std::memcpy(&r, &bits, sizeof r);
        if (!std::isnan(r))
            valores.push_back(real(r));
    }
    kdb::Statement& s = prepare("SELECT round(?1, ?2)");
    int rapidas = 0;
    for (int digitos : {2, 0, 1, 3}) {
        int falhas = 0;
        for (std::size_t i = 0; i < valores.size() && falhas < 10; i += digitos == 2 ? 1 : 7) {
            s.bind(1, valores[i]);
            s.bind(2, qint64(digitos));
            ASSERT_TRUE(s.step());
            const SqlNumber esperado = column(s, 0);
            s.reset();
            const SqlNumber nosso = kdb::sql::round(valores[i], digitos);
            const auto r = same(esperado, nosso);
            if (!r) {
                ++falhas;
                ADD_FAILURE() << "round(" << std::hexfloat << valores[i].number << " (" << valores[i].integer << "), "
                              << digitos << "): " << r.message();
            }
            rapidas += digitos == 2 && std::abs(valores[i].number) < 1e9;
        }
    }
    EXPECT_GT(rapidas, 100000);
}

TEST_F(SqlValueTest, ArithmeticAndComparisonAreSqlites)
{
    const qint64 maior = std::numeric_limits<qint64>::max(), menor = std::numeric_limits<qint64>::min();
    const std::vector<SqlNumber> valores{SqlNumber(),
                                         inteiro(0),
                                         inteiro(1),
                                         inteiro(-1),
                                         inteiro(3),
                                         inteiro(7),
                                         inteiro(-7),
                                         inteiro(100),
                                         inteiro(maior),
                                         inteiro(menor),
                                         inteiro(qint64(1) << 53),
                                         inteiro((qint64(1) << 53) + 1),
                                         real(0.0),
                                         real(-0.0),
                                         real(0.1),
                                         real(1.5),
                                         real(-2.675),
                                         real(100.0),
                                         real(9007199254740992.0),
                                         real(9223372036854775808.0),
                                         real(1e308),
                                         real(-1e308),
                                         real(std::numeric_limits<double>::infinity()),
                                         real(-std::numeric_limits<double>::infinity())};
    kdb::Statement& s = prepare("SELECT ?1 + ?2, ?1 - ?2, ?1 * ?2, ?1 / ?2, ?1 < ?2, ?1 = ?2, ?1 > ?2");
    for (const SqlNumber& a : valores)
        for (const SqlNumber& b : valores) {
            SCOPED_TRACE(testing::Message() << std::hexfloat << a.type << ":" << a.integer << "/" << a.number << " "
                                            << b.type << ":" << b.integer << "/" << b.number);
            s.bind(1, a);
            s.bind(2, b);
            ASSERT_TRUE(s.step());
            EXPECT_TRUE(same(column(s, 0), kdb::sql::add(a, b)));
            EXPECT_TRUE(same(column(s, 1), kdb::sql::subtract(a, b)));
            EXPECT_TRUE(same(column(s, 2), kdb::sql::multiply(a, b)));
            EXPECT_TRUE(same(column(s, 3), kdb::sql::divide(a, b)));
            if (!a.isNull() && !b.isNull()) {
                const int c = kdb::sql::compareNumbers(a, b);
                EXPECT_EQ(s.column(4).integer, c < 0 ? 1 : 0);
                EXPECT_EQ(s.column(5).integer, c == 0 ? 1 : 0);
                EXPECT_EQ(s.column(6).integer, c > 0 ? 1 : 0);
            }
            s.reset();
        }
}

TEST_F(SqlValueTest, DecimalsAreReadAsSqliteReadsThem)
{
    kdb::Statement& s = prepare("SELECT CAST(?1 AS REAL)");
    for (const char* t : {"0.00", "-0.00", "0.10", "12.30", "-12.34", "123456789012345678.99",
                          "9223372036854775807.5", "922337203685477580.75", "4503599627370496.00",
                          "0.000000000000000000000000000001", "1234567.890000000000000000000001", "7"}) {
        SCOPED_TRACE(t);
        s.bindText(1, t);
        ASSERT_TRUE(s.step());
        double nosso = 1;
        ASSERT_TRUE(kdb::sql::readDecimal(t, &nosso));
        EXPECT_TRUE(same(column(s, 0), real(nosso)));
        s.reset();
    }
    double r;
    EXPECT_FALSE(kdb::sql::readDecimal("1e5", &r));
    EXPECT_FALSE(kdb::sql::readDecimal("", &r));
    EXPECT_FALSE(kdb::sql::readDecimal("-", &r));
}

} // namespace
