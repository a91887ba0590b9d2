// The reports' file target: the same temporary beside the target as every
// written file (a database file refused, a long name accepted, a killed
// run's temporary removed), the new file in place only after commit().
#include "TempDir.h"

#include <report/ReportError.h>
#include <report/SafeFileTarget.h>
#include <textfile/FilesInUse.h>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <utime.h>

namespace {

QByteArray lido(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
}

TEST(SafeFileTarget, ALongNameIsWrittenAndAStaleTemporaryRemoved)
{
    TempDir dir;
    const QString alvo = dir.file(QString(246, u'r') + QStringLiteral(".pdf"));
    const QString velho = dir.file(QStringLiteral("livro.pdf.0000abcd.tmp"));
    {
        QFile f(velho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const utimbuf t{time(nullptr) - 60, time(nullptr) - 60};
    ASSERT_EQ(::utime(QFile::encodeName(velho).constData(), &t), 0);

    kreport::SafeFileTarget longo(alvo);
    longo.file().write("%PDF");
    EXPECT_FALSE(QFile::exists(alvo)) << "in place only after commit";
    longo.commit();
    EXPECT_EQ(lido(alvo), QByteArray("%PDF"));

    kreport::SafeFileTarget livro(dir.file(QStringLiteral("livro.pdf")));
    livro.file().write("x");
    livro.commit();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(SafeFileTarget, AFileADatabaseHasOpenIsRefused)
{
    TempDir dir;
    const QString banco = dir.file(QStringLiteral("korva.db"));
    {
        QFile f(banco);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3");
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    kreport::SafeFileTarget antes(dir.file(QStringLiteral("sub/../korva.db")));
    const int dono = 0;
    textfile::registerFilesInUse(&dono, [&] { return QStringList{banco}; });
    EXPECT_THROW(kreport::SafeFileTarget(dir.file(QStringLiteral("sub/../korva.db"))), kreport::ReportError);
    textfile::unregisterFilesInUse(&dono);
    EXPECT_EQ(lido(banco), QByteArray("SQLite format 3"));
}

} // namespace
