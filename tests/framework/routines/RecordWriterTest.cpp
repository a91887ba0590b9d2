// The record writer: modes, counts, the "#FIM#" form, trimming, Null, and values
// that would otherwise break their line or add a field.
#include <framework/core/FrameworkError.h>
#include <framework/routines/RecordWriter.h>
#include <framework/support/FrameworkFixture.h>

#include <db/Query.h>
#include <textfile/AnsiTextFile.h>

#include "TempDir.h"

#include <QFile>

namespace {

class RecordWriterTest : public FrameworkFixture {
protected:
    // Writes the first row of `sql` with the writer and returns the file's bytes.
    QByteArray writeRow(const QString& sql, int count, const QString& separator, int mode)
    {
        kdb::Query q(db(), sql);
        q.open();
        AnsiTextFile file(path());
        file.open();
        GravaLinhaRegistro(q, count, separator, file, mode);
        file.commit();
        return contents();
    }
    QByteArray writeList(const QStringList& values, const QString& separator, int mode)
    {
        AnsiTextFile file(path());
        file.open();
        GravaLinhaRegistro(values, separator, file, mode);
        file.commit();
        return contents();
    }
    QString path() const { return dir_.file(QStringLiteral("registro.txt")); }
    QByteArray contents() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
    }
    TempDir dir_;
};

struct RowCase {
    const char* name;
    const char* sql;
    int count;
    const char* separator;
    int mode;
    const char* line; // without CR LF
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

const RowCase kRows[] = {
    {"mode0_between_only", "SELECT 'a', 'b', 'c'", 3, "|", 0, "a|b|c"},
    {"mode1_around_every_value", "SELECT 'a', 'b', 'c'", 3, "|", 1, "|a|b|c|"},
    {"mode9_after_every_value", "SELECT 'a', 'b', 'c'", 3, "|", 9, "a|b|c|"},
    {"other_mode_after_every_value", "SELECT 'a', 'b', 'c'", 3, "|", 4, "a|b|c|"},
    {"mode1_trims_blanks", "SELECT '  a ', ' b'", 2, "|", 1, "|a|b|"},
    {"mode9_trims_blanks", "SELECT '  a ', ' b'", 2, "|", 9, "a|b|"},
    {"mode0_keeps_blanks", "SELECT ' a ', 'b '", 2, "|", 0, " a |b "},
    {"other_mode_keeps_blanks", "SELECT ' a ', 'b '", 2, "|", 7, " a |b |"},
    {"blank_separator_keeps_blanks", "SELECT ' a', 'b '", 2, " ", 1, "  a b  "},
    {"count_takes_first_columns", "SELECT 'a', 'b', 'c', 'd', 'e'", 2, "|", 1, "|a|b|"},
    {"null_is_empty_field", "SELECT 'a', NULL, 'c'", 3, "|", 1, "|a||c|"},
    {"numbers_unformatted", "SELECT 42, 0.1 + 0.2, 2.50, -3.0, 1e6 + 0.005", 5, "|", 1, "|42|0,3|2,5|-3|1000000,005|"},
    {"fim_mode0_separator_after_last", "SELECT 'a', 'b', 'c', '#FIM#', 'd'", 0, "|", 0, "a|b|c|"},
    {"fim_mode1", "SELECT 'a', 'b', 'c', '#FIM#', 'd'", 0, "|", 1, "|a|b|c|"},
    {"fim_negative_count", "SELECT 'a', '#FIM#'", -1, "|", 9, "a|"},
    {"fim_first_column_mode1", "SELECT '#FIM#', 'x'", 0, "|", 1, "|"},
    {"fim_is_exact_untrimmed", "SELECT 'a', ' #FIM#', '#fim#', '#FIM#'", 0, "|", 1, "|a|#FIM#|#fim#|"},
    {"line_breaks_inside_become_blanks", "SELECT 'a' || char(13, 10) || 'b', 'x' || char(9) || 'y'", 2, "|", 1,
     "|a  b|x y|"},
    {"line_breaks_at_ends_trimmed", "SELECT char(13, 10) || 'a' || char(13, 10)", 1, "|", 1, "|a|"},
    {"line_breaks_untrimmed_mode", "SELECT 'a' || char(10)", 1, "|", 0, "a "},
    {"separator_inside_value_is_blank", "SELECT 'a|b', 'c'", 2, "|", 1, "|a b|c|"},
    {"separator_at_value_end_trimmed", "SELECT 'a|', 'c'", 2, "|", 1, "|a|c|"},
    {"other_separator_keeps_pipe", "SELECT 'a|b', 'c;d'", 2, ";", 0, "a|b;c d"},
};

class RecordWriterRows : public RecordWriterTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RecordWriterRows, WritesOneLine)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(writeRow(QString::fromUtf8(c.sql), c.count, QString::fromUtf8(c.separator), c.mode),
              QByteArray(c.line) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Table, RecordWriterRows, ::testing::ValuesIn(kRows),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(RecordWriterTest, TextGoesOutInWindows1252)
{
    EXPECT_EQ(writeRow(QStringLiteral("SELECT 'Açúcar'"), 1, QStringLiteral("|"), 1), QByteArray("|A\xE7\xFA" "car|\r\n"));
}

TEST_F(RecordWriterTest, MissingEndColumnWritesNothing)
{
    kdb::Query q(db(), QStringLiteral("SELECT 'a', 'b'"));
    q.open();
    AnsiTextFile file(path());
    file.open();
    try {
        GravaLinhaRegistro(q, 0, QStringLiteral("|"), file, 1);
        FAIL() << "a row without #FIM# was written";
    } catch (const FrameworkError& e) {
        EXPECT_TRUE(e.message().contains(QLatin1String("#FIM#"))) << e.what();
        EXPECT_TRUE(e.message().contains(QLatin1String("SELECT 'a', 'b'"))) << e.what();
    }
    EXPECT_EQ(file.linesWritten(), 0);
    file.commit();
    EXPECT_EQ(contents(), QByteArray());
}

TEST_F(RecordWriterTest, CountBeyondColumnsWritesNothing)
{
    kdb::Query q(db(), QStringLiteral("SELECT 'a', 'b'"));
    q.open();
    AnsiTextFile file(path());
    file.open();
    EXPECT_THROW(GravaLinhaRegistro(q, 3, QStringLiteral("|"), file, 1), FrameworkError);
    EXPECT_EQ(file.linesWritten(), 0);
}

TEST_F(RecordWriterTest, ClosedQueryIsRefused)
{
    kdb::Query q(db(), QStringLiteral("SELECT 'a'"));
    AnsiTextFile file(path());
    file.open();
    EXPECT_THROW(GravaLinhaRegistro(q, 1, QStringLiteral("|"), file, 1), FrameworkError);
}

TEST_F(RecordWriterTest, WriteErrorReachesCaller)
{
    kdb::Query q(db(), QStringLiteral("SELECT 'a'"));
    q.open();
    AnsiTextFile notOpened(path());
    EXPECT_THROW(GravaLinhaRegistro(q, 1, QStringLiteral("|"), notOpened, 1), TextFileError);
    EXPECT_THROW(GravaLinhaRegistro(QStringList{QStringLiteral("a")}, QStringLiteral("|"), notOpened, 1), TextFileError);
}

struct ListCase {
    const char* name;
    QStringList values;
    const char* separator;
    int mode;
    const char* line;
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

const ListCase kLists[] = {
    {"mode1", {"0000", "LECD", " x "}, "|", 1, "|0000|LECD|x|"},
    {"mode0", {"a", "b"}, "|", 0, "a|b"},
    {"mode9", {"a", "b"}, "|", 9, "a|b|"},
    {"empty_value", {"a", "", "c"}, "|", 1, "|a||c|"},
    {"pipe_and_break_inside", {"a|b", "c\r\nd"}, "|", 1, "|a b|c  d|"},
    {"blank_separator_untrimmed", {" a", "b"}, " ", 1, "  a b "},
    {"no_values_mode1", {}, "|", 1, "|"},
};

class RecordWriterLists : public RecordWriterTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(RecordWriterLists, WritesOneLine)
{
    const ListCase& c = GetParam();
    EXPECT_EQ(writeList(c.values, QString::fromUtf8(c.separator), c.mode), QByteArray(c.line) + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Table, RecordWriterLists, ::testing::ValuesIn(kLists),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
