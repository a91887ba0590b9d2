// The layout codes the list query computes from a period's first day, read
// through SQL as the list query reads them.
#include "../AssessmentFixture.h"

#include <assessment/period/ApuracaoIcmsConsultas.h>

namespace {

struct LayoutCase {
    const char* date;
    const char* expected; // nullptr: Null
};

// Both sides of every change of version; none before the first, the last kept after it.
const LayoutCase kEfd[] = {
    { "1990-05-01", nullptr },
    { "2008-12-31", nullptr },
    { "2008-12-31 23:59:59", nullptr },
    { "2009-01-01", "002" },
    { "2009-12-31", "002" },
    { "2010-01-01", "003" },
    { "2010-12-31", "003" },
    { "2011-01-01", "004" },
    { "2011-12-31", "004" },
    { "2012-01-01", "005" },
    { "2012-06-30", "005" },
    { "2012-07-01", "006" },
    { "2012-12-31", "006" },
    { "2013-01-01", "007" },
    { "2013-12-31", "007" },
    { "2014-01-01", "008" },
    { "2014-12-31", "008" },
    { "2015-01-01", "009" },
    { "2015-12-31", "009" },
    { "2016-01-01", "010" },
    { "2016-12-31", "010" },
    { "2017-01-01", "011" },
    { "2017-12-31", "011" },
    { "2018-01-01", "012" },
    { "2018-12-31", "012" },
    { "2019-01-01", "013" },
    { "2019-12-31", "013" },
    { "2020-01-01", "014" },
    { "2020-12-31", "014" },
    { "2021-01-01", "015" },
    { "2021-12-31", "015" },
    { "2022-01-01", "016" },
    { "2022-12-31", "016" },
    { "2023-01-01", "017" },
    { "2023-12-31", "017" },
    { "2024-01-01", "018" },
    { "2024-12-31", "018" },
    { "2025-01-01", "019" },
    { "2025-12-31", "019" },
    { "2026-01-01", "020" },
    { "2031-07-01", "020" },
    { "2012-07-01 00:00:00", "006" },
    { "2022-12-31 23:59:59", "016" },
    { "31/12/2022", nullptr },
    { "not a date", nullptr },
    { "", nullptr },
};

class EfdLayoutVersionTest : public AssessmentFixture {
protected:
    QVariant call(const char* fn, const QVariant& arg)
    {
        return db().selectValue(QStringLiteral("SELECT korva_fis.pkg_apuracao_icms.") + QLatin1String(fn)
                + QStringLiteral("(:D) FROM DUAL"),
            { { QStringLiteral("D"), arg } });
    }
};

TEST_F(EfdLayoutVersionTest, CodeInForceForEachDate)
{
    for (const LayoutCase& c : kEfd) {
        SCOPED_TRACE(c.date);
        const QVariant v = call("BuscaVersaoEFDFiscal", QString::fromLatin1(c.date));
        if (c.expected)
            EXPECT_EQ(v.toString(), QString::fromLatin1(c.expected));
        else
            EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    }
    EXPECT_TRUE(call("BuscaVersaoEFDFiscal", QVariant()).isNull());
}

TEST_F(EfdLayoutVersionTest, PgvatAndDiefStandIns)
{
    EXPECT_TRUE(call("BuscaVersaoPGVAT", QStringLiteral("2008-12-31")).isNull());
    EXPECT_EQ(call("BuscaVersaoPGVAT", QStringLiteral("2009-01-01")).toString(), QStringLiteral("01"));
    EXPECT_EQ(
        call("BuscaVersaoPGVAT", QStringLiteral("2023-05-01 08:00:00")).toString(), QStringLiteral("01"));
    EXPECT_TRUE(call("BuscaVersaoDIEF", QStringLiteral("2008-12-31")).isNull());
    EXPECT_EQ(call("BuscaVersaoDIEF", QStringLiteral("2023-05-01")).toString().size(), 8);
}

TEST_F(EfdLayoutVersionTest, ListQueryCarriesTheCodes)
{
    insereMes(1, 1, 2012, 6);
    insereMes(2, 1, 2012, 7);
    insereMes(3, 1, 2023, 1);
    kdb::Dataset list(db());
    list.setSql(ApuracaoIcmsConsultas::MainTableSql());
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    list.open();
    QStringList codes;
    for (list.first(); !list.eof(); list.next())
        codes << list.field(QStringLiteral("VERSAO_EFD")).asString() + u'/'
                + list.field(QStringLiteral("VERSAO_PGVAT")).asString() + u'/'
                + list.field(QStringLiteral("GERA_BLOCO_1010")).asString();
    // Newest first; company 1 writes register 1010.
    EXPECT_EQ(codes,
        (QStringList {
            QStringLiteral("017/01/Sim"), QStringLiteral("006/01/Sim"), QStringLiteral("005/01/Sim") }));
}

// Oracle's rule: from the last day of a month to the last day of the target month.
TEST_F(EfdLayoutVersionTest, AddMonthsKeepsMonthEnds)
{
    const struct {
        const char* from;
        int months;
        const char* to;
    } cases[] = { { "2023-01-01", 1, "2023-02-01" }, { "2023-01-31", 1, "2023-02-28" },
        { "2023-02-28", 1, "2023-03-31" }, { "2024-03-31", -1, "2024-02-29" },
        { "2023-12-01", 1, "2024-01-01" }, { "2023-03-15 08:00:00", -1, "2023-02-15 08:00:00" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT ADD_MONTHS(:D, :M) FROM DUAL"),
                          { { QStringLiteral("D"), QString::fromLatin1(c.from) },
                              { QStringLiteral("M"), c.months } })
                      .toString(),
            QString::fromLatin1(c.to));
    }
}

} // namespace
