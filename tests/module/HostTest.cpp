// korva-host with the built module, on the offscreen platform.
#include <TempDir.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct HostRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// `headless`: no display and no platform chosen, as on a bare terminal.
HostRun host(const QStringList& args, bool headless = false)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (headless) {
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(v));
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KORVA_HOST_PATH), args);
    HostRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(Host, DemoOpensTheModuleWindowAndSavesItsPicture)
{
    TempDir dir;
    const QString db = dir.file(QStringLiteral("data"));
    const QString png = dir.file(QStringLiteral("window.png"));
    const HostRun r = host({QStringLiteral("--demo"), QStringLiteral("--db"), db, QStringLiteral("--screenshot"), png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("screenshot: "))) << r.out.toStdString();
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 100);
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("/korva.db")));
    // The module consumed the session rows; a second run finds the database as the first left it.
    const HostRun again = host({QStringLiteral("--db"), db, QStringLiteral("--screenshot"), png});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
}

// A picture aimed at the database, through another name of it, or at a file
// of no image format leaves the file as it was.
TEST(Host, ScreenshotNeverReplacesTheDatabaseOrAnotherFile)
{
    TempDir dir;
    const QString db = dir.file(QStringLiteral("data"));
    ASSERT_EQ(host({QStringLiteral("--demo"), QStringLiteral("--db"), db, QStringLiteral("--screenshot"),
                    dir.file(QStringLiteral("first.png"))})
                  .exitCode,
              0);
    const QString dbFile = db + QStringLiteral("/korva.db");
    ASSERT_TRUE(QFile::link(dbFile, dir.file(QStringLiteral("link.png"))));
    QFile notes(dir.file(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("keep me\n");
    notes.close();
    const QByteArray before = [&] {
        QFile f(dbFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    struct Case {
        const char* name;
        QString target;
        const char* message;
    };
    const Case cases[] = {
        {"the database", dbFile, "sobre o banco de dados"},
        {"a link to it", dir.file(QStringLiteral("link.png")), "sobre o banco de dados"},
        {"no image format", dir.file(QStringLiteral("notes.txt")), "formato de imagem desconhecido"},
    };
    for (const Case& c : cases) {
        const HostRun r = host({QStringLiteral("--db"), db, QStringLiteral("--screenshot"), c.target});
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.err.toStdString();
    }
    QFile f(dbFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("keep me\n"));
}

struct BadDatabase {
    const char* name;
    const char* content; // nullptr: no folder at all; "": a folder without the file
    const char* message;

    friend void PrintTo(const BadDatabase& c, std::ostream* os) { *os << c.name; }
};

class HostRefuses : public ::testing::TestWithParam<BadDatabase> {};

TEST_P(HostRefuses, WithAClearMessage)
{
    TempDir dir;
    QString folder = dir.file(QStringLiteral("missing"));
    if (GetParam().content) {
        folder = dir.path();
        if (*GetParam().content) {
            QFile f(dir.file(QStringLiteral("korva.db")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(GetParam().content);
        }
    }
    const HostRun r = host({QStringLiteral("--db"), folder});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().message))) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Databases, HostRefuses,
                         ::testing::Values(BadDatabase{"MissingFolder", nullptr, "a pasta do banco de dados não existe"},
                                           BadDatabase{"NotADatabase", "isto não é um banco de dados, só texto\n",
                                                       "korva-host: "},
                                           BadDatabase{"FolderWithoutDatabase", "", "banco de dados não encontrado"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct IeCase {
    const char* name;
    const char* uf;
    const char* number;
    const char* printed;

    friend void PrintTo(const IeCase& c, std::ostream* os) { *os << c.name; }
};

TEST(Host, HelpNeedsNoDisplay)
{
    const HostRun r = host({QStringLiteral("--help")}, true);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("--check-ie"))) << r.out.toStdString();
}

// The check needs no display either.
class HostCheckIe : public ::testing::TestWithParam<IeCase> {};

TEST_P(HostCheckIe, PrintsTheCheck)
{
    const HostRun r =
        host({QStringLiteral("--check-ie"), QString::fromUtf8(GetParam().uf), QString::fromUtf8(GetParam().number)}, true);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), QString::fromUtf8(GetParam().printed));
}

INSTANTIATE_TEST_SUITE_P(Numbers, HostCheckIe,
                         ::testing::Values(IeCase{"ValidSP", "SP", "110.042.490.114", "0"},
                                           IeCase{"WrongDigitSP", "SP", "110.042.490.115", "1"},
                                           IeCase{"Exempt", "MS", "ISENTO", "0"},
                                           IeCase{"ExemptLowerCaseIsChecked", "MS", "isento", "1"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

} // namespace
