// TRUNC as the EFD queries use it: the value truncated toward zero to the
// decimals, after the formatter's noise step, and given back as a number;
// and KORVA.ARREDONDA, the same for the rounded amount.
#include "ErpHandle.h"

#include <gtest/gtest.h>

namespace {

struct TruncCase {
    const char* name;
    const char* expression;
    const char* expected; // the result's type and its value, as SQLite prints them
};

const TruncCase kTruncCases[] = {
    { "whole_real", "TRUNC(1234.0, 2)", "real 1234.0" },
    { "zero", "TRUNC(0.0, 2)", "real 0.0" },
    { "negative_zero_loses_its_sign", "TRUNC(-0.0, 2) || ''", "text 0.0" },
    { "negative_whole", "TRUNC(-7.0, 3)", "real -7.0" },
    { "whole_at_10_pow_15", "TRUNC(1e15, 2)", "real 1.0e+15" },
    { "fraction", "TRUNC(2.679, 2)", "real 2.67" },
    { "negative_fraction", "TRUNC(-2.679, 2)", "real -2.67" },
    { "noise_below_a_cent", "TRUNC(0.29999999999, 2)", "real 0.3" },
    { "no_decimals_given", "TRUNC(1234.99)", "real 1234.0" },
    { "integer_kept", "TRUNC(15, 2)", "integer 15" },
    { "numeric_text", "TRUNC('2.679', 1)", "real 2.6" },
    { "null", "TRUNC(NULL, 2)", "null " },
    { "cents_kept", "TRUNC(1234.56, 2)", "real 1234.56" },
    { "thousandths_kept", "TRUNC(-0.125, 3)", "real -0.125" },
    { "cents_near_10_pow_13", "TRUNC(9999999999999.99, 2)", "real 9999999999999.99" },
    { "a_double_beside_cents", "TRUNC(0.1 + 0.2, 2)", "real 0.3" },
    { "thousandths_to_cents", "TRUNC(2.675, 2)", "real 2.67" },
};

TEST(ErpEfdFormatRoutines, TruncTable)
{
    ErpHandle e;
    for (const TruncCase& c : kTruncCases) {
        const QString got
            = e.text(QStringLiteral("SELECT typeof(X) || ' ' || IFNULL(X, '') FROM (SELECT %1 X)")
                         .arg(QString::fromUtf8(c.expression)));
        EXPECT_EQ(got.toStdString(), c.expected) << c.name;
    }
}

TEST(ErpEfdFormatRoutines, TruncRejectsTextAndDecimalsOutOfRange)
{
    ErpHandle e;
    EXPECT_FALSE(e.error(QStringLiteral("SELECT TRUNC('abc', 2)")).isEmpty());
    EXPECT_FALSE(e.error(QStringLiteral("SELECT TRUNC(1.0, 31)")).isEmpty());
    EXPECT_FALSE(e.error(QStringLiteral("SELECT TRUNC(1.5, -1)")).isEmpty());
}

// KORVA.ARREDONDA against the expression it replaces, over the same inputs.
TEST(ErpEfdFormatRoutines, RoundedNumberIsWhatTheFormatterWrites)
{
    ErpHandle e;
    const char* amounts[] = {"NULL", "0", "0.0", "-0.0", "15", "2.675", "-2.675", "0.125", "1.005", "1234.5678",
                             "0.1 + 0.2", "99999999999.995", "-0.004", "1e15", "'2.5'"};
    for (const char* a : amounts) {
        for (int decimals : {0, 2, 3}) {
            const QString sql
                = QStringLiteral("SELECT KORVA.ARREDONDA(%1, %2) IS CAST(replace(KORVA.FORMATA_VALOR(%1, %2), ',', '.') AS REAL)")
                      .arg(QString::fromUtf8(a))
                      .arg(decimals);
            EXPECT_EQ(e.value(sql).toInt(), 1) << a << " decimals " << decimals;
        }
    }
}

} // namespace
