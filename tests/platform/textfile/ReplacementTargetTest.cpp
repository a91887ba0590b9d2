// The temporary beside a target: a killed run's temporaries go with the next
// run of the same target (a live one's stay), a long name still gets one, and
// no file a database connection has open can be the target, however named.
#include <textfile/AnsiTextFile.h>
#include <textfile/FilesInUse.h>
#include <textfile/ReplacementTarget.h>
#include "TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utime.h>

namespace {

QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

void grava(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

// A file as a killed run left it a minute ago.
void envelhece(const QString& caminho)
{
    const utimbuf t{time(nullptr) - 60, time(nullptr) - 60};
    ASSERT_EQ(::utime(QFile::encodeName(caminho).constData(), &t), 0);
}

QStringList arquivos(const TempDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

void escreve(const QString& alvo, const QString& linha)
{
    AnsiTextFile f(alvo);
    f.open();
    f.writeLine(linha);
    f.commit();
}

TEST(ReplacementTargetTest, ARunRemovesTheStaleTemporariesOfItsOwnTargetOnly)
{
    TempDir dir;
    const QString alvo = dir.file(QStringLiteral("EFD-03.txt"));
    // Two killed runs of this target (the earlier suffix was not always 8 digits), one of
    // another target, a user's file that only looks alike, and a run still writing.
    for (const char* nome : {"EFD-03.txt.1a2b3c4d.tmp", "EFD-03.txt.ff.tmp", "EFD-04.txt.1a2b3c4d.tmp",
                             "EFD-03.txt.notas.tmp", "EFD-03.txt.0badcafe.tmp"}) {
        grava(dir.file(QString::fromLatin1(nome)), "x");
        envelhece(dir.file(QString::fromLatin1(nome)));
    }
    const int vivo = ::open(QFile::encodeName(dir.file(QStringLiteral("EFD-03.txt.0badcafe.tmp"))).constData(),
                            O_RDONLY);
    ASSERT_GE(vivo, 0);
    ASSERT_EQ(::flock(vivo, LOCK_EX), 0);

    escreve(alvo, QStringLiteral("novo"));
    ::close(vivo);

    EXPECT_EQ(arquivos(dir),
              (QStringList{QStringLiteral("EFD-03.txt"), QStringLiteral("EFD-03.txt.0badcafe.tmp"),
                           QStringLiteral("EFD-03.txt.notas.tmp"), QStringLiteral("EFD-04.txt.1a2b3c4d.tmp")}));
    EXPECT_EQ(conteudo(alvo), QByteArray("novo\r\n"));
}

TEST(ReplacementTargetTest, ATemporaryJustCreatedIsNotTakenForStale)
{
    TempDir dir;
    grava(dir.file(QStringLiteral("a.txt.12345678.tmp")), "x"); // another run, not yet locked
    escreve(dir.file(QStringLiteral("a.txt")), QStringLiteral("a"));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("a.txt.12345678.tmp"))));
}

TEST(ReplacementTargetTest, ALongNameGetsAShortenedTemporaryOfItsOwn)
{
    TempDir dir;
    // 250 bytes: the name and a suffix would pass the 255 of the file system.
    const QString nome = QString(246, u'a') + QStringLiteral(".txt");
    const QString alvo = dir.file(nome);
    const std::string stem = textfile::ReplacementTarget::temporaryStem(QFile::encodeName(nome).toStdString());
    EXPECT_LE(stem.size() + 12, 255u);
    // Two long names alike up to the cut have stems of their own.
    EXPECT_NE(stem, textfile::ReplacementTarget::temporaryStem(QFile::encodeName(QString(246, u'a') + QStringLiteral(".txu")).toStdString()));

    const QString velho = dir.file(QFile::decodeName(QByteArray::fromStdString(stem)) + QStringLiteral("00c0ffee.tmp"));
    grava(velho, "x");
    envelhece(velho);
    escreve(alvo, QStringLiteral("longo"));
    EXPECT_EQ(conteudo(alvo), QByteArray("longo\r\n"));
    EXPECT_EQ(arquivos(dir), QStringList{nome});

    // Multi-byte names are cut on a character, never inside one.
    const std::string acentos = QString(130, u'ç').toUtf8().toStdString();
    const std::string s = textfile::ReplacementTarget::temporaryStem(acentos);
    EXPECT_TRUE(QString::fromUtf8(s.c_str()).toUtf8().toStdString() == s);
}

TEST(ReplacementTargetTest, AFileADatabaseHasOpenIsRefusedByAnyName)
{
    TempDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    const QString banco = dir.file(QStringLiteral("korva.db"));
    grava(banco, "SQLite format 3");
    grava(dir.file(QStringLiteral("korva.db-wal")), "wal");
    ASSERT_TRUE(QFile::link(banco, dir.file(QStringLiteral("atalho.txt"))));
    ASSERT_EQ(::link(QFile::encodeName(banco).constData(), QFile::encodeName(dir.file(QStringLiteral("copia.txt"))).constData()), 0);
    const int dono = 0;
    textfile::registerFilesInUse(&dono, [&] {
        return QStringList{banco, banco + QStringLiteral("-wal"), banco + QStringLiteral("-journal")};
    });

    for (const QString& alvo : {banco, dir.file(QStringLiteral("sub/../korva.db")), dir.file(QStringLiteral("atalho.txt")),
                                dir.file(QStringLiteral("copia.txt")), dir.file(QStringLiteral("korva.db-wal")),
                                dir.file(QStringLiteral("korva.db-journal"))}) {
        SCOPED_TRACE(alvo.toStdString());
        AnsiTextFile f(alvo);
        try {
            f.open();
            ADD_FAILURE() << "accepted";
        } catch (const TextFileError& e) {
            EXPECT_NE(std::string(e.what()).find("banco de dados"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(conteudo(banco), QByteArray("SQLite format 3"));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("korva.db-journal"))));

    // Another file of the folder is written; without the connection the name is free again.
    escreve(dir.file(QStringLiteral("korva.txt")), QStringLiteral("ok"));
    textfile::unregisterFilesInUse(&dono);
    escreve(dir.file(QStringLiteral("korva.db-journal")), QStringLiteral("ok"));
}

} // namespace
