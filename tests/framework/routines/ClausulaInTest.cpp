// The scratch set: each value type lands in its column, typed as the queries
// that read the key back compare it; anything else is refused before a statement.
#include <framework/core/FrameworkError.h>
#include <framework/routines/ClausulaIn.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>

#include <QObject>
#include <QVariantMap>

namespace {

class ClausulaInTest : public FrameworkFixture {
protected:
    qint64 count(const QString& where = QStringLiteral("1 = 1"))
    {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE ") + where).toLongLong();
    }
};

struct StoredCase {
    const char* name;
    QVariant value;
    const char* column;      // the one column filled
    const char* storageType; // SQLite's typeof() of that column
    QVariant stored;
};

void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

const StoredCase kStored[] = {
    {"int16", QVariant::fromValue<qint16>(-5), "NUMERO", "integer", QVariant(-5LL)},
    {"int32", QVariant(123456), "NUMERO", "integer", QVariant(123456LL)},
    {"byte", QVariant::fromValue<quint8>(200), "NUMERO", "integer", QVariant(200LL)},
    {"float_as_its_decimal", QVariant(0.1f), "NUMERO", "real", QVariant(0.1)},
    {"double", QVariant(2.75), "NUMERO", "real", QVariant(2.75)},
    {"date", QVariant(QDate(2024, 3, 5)), "DATA", "text", QVariant(QStringLiteral("2024-03-05"))},
    {"datetime_at_midnight", QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "DATA", "text",
     QVariant(QStringLiteral("2024-03-05"))},
    {"datetime_with_time", QVariant(QDateTime(QDate(2024, 3, 5), QTime(10, 30, 15))), "DATA", "text",
     QVariant(QStringLiteral("2024-03-05 10:30:15"))},
    {"text", QVariant(QStringLiteral("C100")), "CARACTER", "text", QVariant(QStringLiteral("C100"))},
    {"digits_stay_text", QVariant(QStringLiteral("0123")), "CARACTER", "text", QVariant(QStringLiteral("0123"))},
};

class ClausulaInStored : public ClausulaInTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ClausulaInStored, FillsOnlyItsColumn)
{
    const StoredCase& c = GetParam();
    InsereClausulaIn(7, c.value);
    kdb::Query q(db(), QStringLiteral("SELECT CHAVE, NUMERO, DATA, CARACTER, typeof(NUMERO), typeof(DATA), "
                                      "typeof(CARACTER) FROM KORVA.CLAUSULA_IN"));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.value(0).toLongLong(), 7);
    const QStringList columns{QStringLiteral("NUMERO"), QStringLiteral("DATA"), QStringLiteral("CARACTER")};
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i] == QLatin1String(c.column)) {
            EXPECT_EQ(q.value(4 + i).toString(), QLatin1String(c.storageType)) << columns[i].toStdString();
            EXPECT_EQ(q.value(1 + i), c.stored) << columns[i].toStdString();
        } else {
            EXPECT_EQ(q.value(4 + i).toString(), QLatin1String("null")) << columns[i].toStdString();
        }
    }
    q.next();
    EXPECT_TRUE(q.eof());
}

INSTANTIATE_TEST_SUITE_P(Table, ClausulaInStored, ::testing::ValuesIn(kStored),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ClausulaInTest, DateReadsBackByIsoComparison)
{
    InsereClausulaIn(3, QDate(2024, 3, 5));
    InsereClausulaIn(3, QDate(2024, 3, 15));
    InsereClausulaIn(3, QDateTime(QDate(2024, 4, 1), QTime(0, 0)));
    EXPECT_EQ(count(QStringLiteral("DATA = '2024-03-05'")), 1);
    EXPECT_EQ(count(QStringLiteral("DATA BETWEEN '2024-03-01' AND '2024-03-31'")), 2);
    EXPECT_EQ(count(QStringLiteral("DATA = '2024-04-01'")), 1);
}

TEST_F(ClausulaInTest, NumbersCompareAsNumbers)
{
    InsereClausulaIn(4, 9);
    InsereClausulaIn(4, 10);
    InsereClausulaIn(4, 10.5);
    EXPECT_EQ(count(QStringLiteral("NUMERO > 9.5")), 2);
    EXPECT_EQ(count(QStringLiteral("NUMERO IN (9, 10)")), 2);
}

struct RefusedCase {
    const char* name;
    QVariant value;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

QObject anObject;

const RefusedCase kRefused[] = {
    {"null", QVariant()},
    {"bool", QVariant(true)},
    {"int64", QVariant(qint64(5))},
    {"uint64", QVariant(quint64(5))},
    {"uint16", QVariant::fromValue<quint16>(5)},
    {"uint32", QVariant(5u)},
    {"signed_char", QVariant::fromValue<qint8>(5)},
    {"invalid_date", QVariant(QDate())},
    {"invalid_datetime", QVariant(QDateTime())},
    {"bytes", QVariant(QByteArray("C100"))},
    {"list", QVariant(QStringList{QStringLiteral("a")})},
    {"map", QVariant(QVariantMap{{QStringLiteral("a"), 1}})},
    {"object", QVariant::fromValue(&anObject)},
};

class ClausulaInRefused : public ClausulaInTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ClausulaInRefused, RefusesBeforeAnyStatement)
{
    try {
        InsereClausulaIn(7, GetParam().value);
        FAIL() << "accepted";
    } catch (const FrameworkError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tipo de dado inválido!"));
        EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
    }
    EXPECT_EQ(count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ClausulaInRefused, ::testing::ValuesIn(kRefused),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ClausulaInTest, RefusalDoesNotTouchTheDatabase)
{
    // Without a connection a statement would fail with the data layer's error.
    db().dropHandle();
    EXPECT_THROW(InsereClausulaIn(7, QVariant()), FrameworkError);
}

TEST_F(ClausulaInTest, ClearsOnlyItsKey)
{
    InsereClausulaIn(1, QStringLiteral("a"));
    InsereClausulaIn(1, 2);
    InsereClausulaIn(2, QStringLiteral("b"));
    LimpaClausulaIn(1);
    EXPECT_EQ(count(QStringLiteral("CHAVE = 1")), 0);
    EXPECT_EQ(count(QStringLiteral("CHAVE = 2")), 1);
}

} // namespace
