#include <textfile/AnsiTextFile.h>

#include "TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QStringList entries(const QString& dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// ---------------------------------------------------------------- conversion table

struct ConversionCase {
    const char* name;
    const char* utf8; // the text, as UTF-8
    QByteArray bytes; // expected file bytes for the line, without CR LF
    int unmappable;
};

void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.name;
}

const ConversionCase kConversions[] = {
    { "ascii", "|0000|017|Empresa 1|", "|0000|017|Empresa 1|", 0 },
    { "portuguese_accents", "ção Ação ÉÍÓÚ ü", "\xE7\xE3o A\xE7\xE3o \xC9\xCD\xD3\xDA \xFC", 0 },
    { "euro_sign", "€ 10", "\x80 10", 0 },
    { "cp1252_punctuation", "“x” – — Œ", "\x93x\x94 \x96 \x97 \x8C", 0 },
    { "outside_cp1252", "Dvořák", "Dvo?\xE1k", 1 },
    { "emoji_is_one_char", "a😀b", "a?b", 1 },
    { "c1_control_unmapped", "x\xC2\x81y", "x?y", 1 },
    { "decomposed_cedilla", "c\xCC\xA7", "\xE7", 0 },
    { "decomposed_acute", "e\xCC\x81", "\xE9", 0 },
    { "angstrom_sign_singleton", "\xE2\x84\xAB", "\xC5", 0 },
    { "mark_without_composition", "q\xCC\x87", "q?", 1 },
    { "tab_and_empty_field", "a\t||", "a\t||", 0 },
    { "empty", "", "", 0 },
};

class AnsiTextFileConversionTest : public ::testing::TestWithParam<ConversionCase> {
protected:
    TempDir dir;
};

TEST_P(AnsiTextFileConversionTest, WriteLineWritesCp1252WithCrLf)
{
    const ConversionCase& c = GetParam();
    const QString path = dir.file("out.txt");
    AnsiTextFile file(path);
    file.open();
    file.writeLine(QString::fromUtf8(c.utf8));
    file.commit();
    EXPECT_EQ(readAll(path), c.bytes + "\r\n");
    EXPECT_EQ(file.unmappableCount(), c.unmappable);
    EXPECT_EQ(file.linesWritten(), 1);
}

TEST_P(AnsiTextFileConversionTest, WriteLineUtf8WritesTheSameBytes)
{
    const ConversionCase& c = GetParam();
    const QString path = dir.file("out.txt");
    AnsiTextFile file(path);
    file.open();
    file.writeLineUtf8(c.utf8);
    file.writeLineUtf8(c.utf8);
    file.commit();
    EXPECT_EQ(readAll(path), c.bytes + "\r\n" + c.bytes + "\r\n");
    EXPECT_EQ(file.unmappableCount(), 2 * c.unmappable);
    EXPECT_EQ(file.linesWritten(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, AnsiTextFileConversionTest, ::testing::ValuesIn(kConversions),
    [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------- malformed UTF-8

struct MalformedCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

const MalformedCase kMalformed[] = {
    { "cut_two_byte", "ab\xC3" },
    { "bad_continuation", "\xC3\x28" },
    { "lone_continuation", "a\x80" },
    { "overlong_slash", "\xC0\xAF" },
    { "overlong_three_byte", "\xE0\x80\xAF" },
    { "surrogate", "\xED\xA0\x80" },
    { "above_10FFFF", "\xF4\x90\x80\x80" },
    { "invalid_lead", "\xFF" },
    { "cut_four_byte", "\xF0\x9F\x98" },
    { "embedded_after_ascii",
        "|C100|"
        "\xE9"
        "|" },
};

class AnsiTextFileMalformedTest : public ::testing::TestWithParam<MalformedCase> {
protected:
    TempDir dir;
};

TEST_P(AnsiTextFileMalformedTest, ThrowsAndWritesNothingOfTheLine)
{
    const QString path = dir.file("out.txt");
    AnsiTextFile file(path);
    file.open();
    file.writeLineUtf8("before");
    EXPECT_THROW(file.writeLineUtf8(GetParam().bytes), TextFileError);
    file.writeLineUtf8("after");
    file.commit();
    EXPECT_EQ(readAll(path), "before\r\nafter\r\n");
    EXPECT_EQ(file.linesWritten(), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, AnsiTextFileMalformedTest, ::testing::ValuesIn(kMalformed),
    [](const auto& c) { return std::string(c.param.name); });

// ---------------------------------------------------------------- file life

class AnsiTextFileTest : public ::testing::Test {
protected:
    TempDir dir;
    QString target = dir.file("EFD.txt");
};

TEST_F(AnsiTextFileTest, RawPiecesMakeOneLine)
{
    AnsiTextFile file(target);
    file.open();
    file.writeRaw("|C100");
    file.writeRaw(QString::fromUtf8("|Ação"));
    file.writeLine("|");
    file.writeLine("|9999|2|");
    file.commit();
    EXPECT_EQ(readAll(target), "|C100|A\xE7\xE3o|\r\n|9999|2|\r\n");
    EXPECT_EQ(file.linesWritten(), 2);
}

TEST_F(AnsiTextFileTest, EarlierFileIsReplacedOnlyOnCommit)
{
    writeFile(target, "OLD\r\n");
    AnsiTextFile file(target);
    file.open();
    file.writeLine("NEW");
    EXPECT_EQ(readAll(target), "OLD\r\n");
    EXPECT_EQ(entries(dir.path()).size(), 2) << "temporary file beside the target";
    file.commit();
    EXPECT_EQ(readAll(target), "NEW\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });
    EXPECT_THROW(file.writeLine("late"), TextFileError);
}

TEST_F(AnsiTextFileTest, WithoutCommitTheEarlierFileStaysAndNoTempIsLeft)
{
    writeFile(target, "OLD\r\n");
    {
        AnsiTextFile file(target);
        file.open();
        for (int i = 0; i < 100000; ++i) // beyond one buffer, so part of it reached the disk
            file.writeLine("|C170|1|item|");
    }
    EXPECT_EQ(readAll(target), "OLD\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });

    AnsiTextFile discarded(target);
    discarded.open();
    discarded.writeLine("NEW");
    discarded.discard();
    EXPECT_EQ(readAll(target), "OLD\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });
}

// The final rename fails (a folder took the target's name meanwhile): the
// error says so with the path and the reason, and no temporary file stays.
TEST_F(AnsiTextFileTest, FailedRenameRemovesTheTemporaryFileAndSaysWhy)
{
    AnsiTextFile file(target);
    file.open();
    file.writeLine("|0000|017|");
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("EFD.txt/sub")));
    try {
        file.commit();
        FAIL() << "no error";
    } catch (const TextFileError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Não foi possível substituir o arquivo"), std::string::npos) << what;
        EXPECT_NE(what.find("EFD.txt"), std::string::npos) << what;
    }
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });
    EXPECT_TRUE(QFileInfo(target).isDir());
}

TEST_F(AnsiTextFileTest, NewFileAppearsOnlyOnCommit)
{
    AnsiTextFile file(target);
    file.open();
    file.writeLine("x");
    EXPECT_FALSE(QFile::exists(target));
    file.commit();
    EXPECT_EQ(readAll(target), "x\r\n");
}

TEST_F(AnsiTextFileTest, CommitKeepsThePermissionsOfTheReplacedFile)
{
    writeFile(target, "OLD\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    AnsiTextFile file(target);
    file.open();
    file.writeLine("NEW");
    file.commit();
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(AnsiTextFileTest, SymbolicLinkKeepsPointingAtTheNewFile)
{
    const QString real = dir.file("real.txt");
    writeFile(real, "OLD\r\n");
    const QString link = dir.file("link.txt");
    ASSERT_TRUE(QFile::link(real, link));
    AnsiTextFile file(link);
    file.open();
    file.writeLine("NEW");
    file.commit();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), "NEW\r\n");
}

// Lines cross many buffer flushes, ASCII and converted alike; every byte must arrive in order.
TEST_F(AnsiTextFileTest, LongFileStreamsEveryLine)
{
    AnsiTextFile file(target);
    file.open();
    QByteArray expected;
    const QString accented = QString::fromUtf8("|0200|Pão de açúcar|");
    for (int i = 0; i < 200000; ++i) {
        if (i % 3 == 0) {
            file.writeLine(accented);
            expected += "|0200|P\xE3o de a\xE7\xFA"
                        "car|\r\n";
        } else {
            const std::string line = "|C170|" + std::to_string(i) + "|";
            file.writeLineUtf8(line);
            expected += QByteArray::fromStdString(line) + "\r\n";
        }
    }
    file.commit();
    EXPECT_EQ(file.linesWritten(), 200000);
    const QByteArray actual = readAll(target);
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_TRUE(actual == expected);
}

TEST_F(AnsiTextFileTest, OpenInMissingFolderThrowsWithReasonAndPath)
{
    const QString path = dir.file("missing/EFD.txt");
    AnsiTextFile file(path);
    try {
        file.open();
        FAIL() << "no exception";
    } catch (const TextFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
    }
    EXPECT_THROW(file.writeLine("x"), TextFileError);
    EXPECT_THROW(file.commit(), TextFileError);
}

TEST_F(AnsiTextFileTest, OpenOnAFolderThrowsAndLeavesItAlone)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("EFD.txt"));
    AnsiTextFile file(target);
    try {
        file.open();
        FAIL() << "no exception";
    } catch (const TextFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(target.toStdString()), std::string::npos) << message;
        EXPECT_NE(message.find(std::strerror(EISDIR)), std::string::npos) << message;
    }
    EXPECT_TRUE(QFileInfo(target).isDir());
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });
}

// A file size limit makes write() fail the way a full disk does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_ {};
    void (*previous_)(int) = nullptr;
};

TEST_F(AnsiTextFileTest, WriteErrorThrowsAndKeepsTheEarlierFile)
{
    writeFile(target, "OLD\r\n");
    AnsiTextFile file(target);
    file.open();
    bool thrown = false;
    {
        FileSizeLimit limit(64 * 1024);
        try {
            for (int i = 0; i < 1000000; ++i)
                file.writeLine("|C170|1|item de teste|");
            file.commit();
        } catch (const TextFileError& e) {
            thrown = true;
            EXPECT_NE(std::string(e.what()).find(std::strerror(EFBIG)), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(readAll(target), "OLD\r\n");
    EXPECT_EQ(entries(dir.path()), QStringList { "EFD.txt" });
}

} // namespace
