// The value, text and date helpers as tables of cases.
#include <framework/routines/ValueRoutines.h>

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* name;
    QString (*routine)(const QString&);
    const char* in;
    const char* out;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

QString joined(const QString& t) { return JuntaLinhas(t); }
QString trimBoth(const QString& t) { return TiraEspacos(t); }
QString trimLeft(const QString& t) { return TiraEspacosEsquerda(t); }
QString trimRight(const QString& t) { return TiraEspacosDireita(t); }
QString pad5(const QString& t) { return PreencheDireita(t, 5); }
QString pad2(const QString& t) { return PreencheDireita(t, 2); }
QString dotsOut(const QString& t) { return SubstituiTexto(t, QStringLiteral("."), QString()); }
QString aaToB(const QString& t) { return SubstituiTexto(t, QStringLiteral("aa"), QStringLiteral("b")); }
QString aToAa(const QString& t) { return SubstituiTexto(t, QStringLiteral("a"), QStringLiteral("aa")); }
QString emptySearch(const QString& t) { return SubstituiTexto(t, QString(), QStringLiteral("x")); }
QString caseSensitive(const QString& t) { return SubstituiTexto(t, QStringLiteral("A"), QStringLiteral("-")); }

const TextCase kTexts[] = {
    {"join_blank_line_between", joined, " a \r\n\r\nb", "a  b"},
    {"join_lf_and_cr", joined, "a\nb\rc", "a b c"},
    {"join_controls_trimmed", joined, "\ta\t\r\n b", "a b"},
    {"join_leading_empty_line", joined, "\r\nb\r\n", "b"},
    {"join_empty", joined, "", ""},
    {"trim_blanks_only", trimBoth, "  a b \t ", "a b \t"},
    {"trim_left", trimLeft, "  a  ", "a  "},
    {"trim_right", trimRight, "  a  ", "  a"},
    {"pad_short", pad5, "abc", "abc  "},
    {"pad_longer_kept_whole", pad2, "abc", "abc"},
    {"pad_trims_first", pad5, "  ab ", "ab   "},
    {"pad_exact", pad5, "abcde", "abcde"},
    {"replace_dots", dotsOut, "1.2.3", "123"},
    {"replace_not_overlapping", aaToB, "aaa", "ba"},
    {"replace_no_rescan", aToAa, "aba", "aabaa"},
    {"replace_empty_search", emptySearch, "abc", "abc"},
    {"replace_case_sensitive", caseSensitive, "aAa", "a-a"},
};

class TextRoutines : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextRoutines, Result)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(c.routine(QString::fromUtf8(c.in)), QString::fromUtf8(c.out));
}

INSTANTIATE_TEST_SUITE_P(Table, TextRoutines, ::testing::ValuesIn(kTexts),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TextRoutines, RepeatedCharacters)
{
    EXPECT_EQ(ReplicaCaracter(u'0', 3), QStringLiteral("000"));
    EXPECT_EQ(ReplicaCaracter(u'0', 0), QString());
    EXPECT_EQ(ReplicaCaracter(u'0', -2), QString());
    EXPECT_EQ(Espacos(2), QStringLiteral("  "));
    EXPECT_EQ(Espacos(-1), QString());
}

TEST(ValueRoutines, IifAndNvl)
{
    EXPECT_EQ(IIF(true, 1, 2), QVariant(1));
    EXPECT_EQ(IIF(0, 1, 2), QVariant(2));
    EXPECT_EQ(IIF(QVariant(), 1, 2), QVariant(2));
    EXPECT_EQ(NVL(QVariant(), QStringLiteral("x")), QVariant(QStringLiteral("x")));
    EXPECT_EQ(NVL(QString(""), QStringLiteral("x")), QVariant(QString("")));
    EXPECT_EQ(NVL(0, 5), QVariant(0));
}

struct DateCase {
    const char* name;
    QDateTime in;
    QDateTime first;
    QDateTime last;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

const DateCase kDates[] = {
    {"mid_february_leap", QDateTime(QDate(2024, 2, 15), QTime(10, 30)), QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
     QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
    {"last_day_itself", QDateTime(QDate(2024, 1, 31), QTime(0, 0)), QDateTime(QDate(2024, 1, 1), QTime(0, 0)),
     QDateTime(QDate(2024, 1, 31), QTime(0, 0))},
    {"february_common_year", QDateTime(QDate(2023, 2, 10), QTime(23, 59)), QDateTime(QDate(2023, 2, 1), QTime(0, 0)),
     QDateTime(QDate(2023, 2, 28), QTime(0, 0))},
    {"december", QDateTime(QDate(2023, 12, 31), QTime(12, 0)), QDateTime(QDate(2023, 12, 1), QTime(0, 0)),
     QDateTime(QDate(2023, 12, 31), QTime(0, 0))},
};

class MonthRoutines : public ::testing::TestWithParam<DateCase> {};

TEST_P(MonthRoutines, FirstAndLastDay)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(PrimeiroDiaMes(c.in), c.first);
    EXPECT_EQ(UltimoDiaMes(c.in), c.last);
    EXPECT_EQ(PrimeiroDiaMes(c.in.date()), c.first.date());
    EXPECT_EQ(UltimoDiaMes(c.in.date()), c.last.date());
}

INSTANTIATE_TEST_SUITE_P(Table, MonthRoutines, ::testing::ValuesIn(kDates),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(DateRoutines, Decodes)
{
    const DataHoraDecodificada d = DecodificaDataHora(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250)));
    EXPECT_EQ(d, (DataHoraDecodificada{2024, 3, 5, 14, 7, 9, 250}));
    EXPECT_EQ(DecodificaDataHora(QDateTime()), DataHoraDecodificada{});
}

} // namespace
