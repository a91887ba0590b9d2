#include "SafeFileTarget.h"

#include "ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kreport {

SafeFileTarget::SafeFileTarget(const QString& targetPath)
    : targetPath_(targetPath)
{
    if (targetPath.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Não foi informado o caminho do arquivo."));
    const QFileInfo target(targetPath);
    if (target.isDir())
        throw ReportError(QStringLiteral("O caminho informado é uma pasta: %1").arg(targetPath));
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        throw ReportError(QStringLiteral("A pasta do arquivo não existe: %1").arg(folder.filePath()));

    // NewOnly refuses a name already taken (never writes into another file) and creates the
    // file with the usual permissions, so the renamed file looks like any other.
    const QDir dir(folder.filePath());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(target.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        file_.setFileName(dir.filePath(name));
        if (file_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            tempPath_ = file_.fileName();
            return;
        }
        if (file_.error() != QFileDevice::OpenError || !QFileInfo::exists(file_.fileName()))
            break;
    }
    throw ReportError(QStringLiteral("Não foi possível gravar na pasta %1: %2")
                          .arg(folder.filePath(), file_.errorString()));
}

SafeFileTarget::~SafeFileTarget()
{
    if (committed_)
        return;
    file_.close();
    if (!tempPath_.isEmpty())
        QFile::remove(tempPath_);
}

void SafeFileTarget::commit()
{
    if (file_.isOpen()) {
        const bool flushed = file_.flush();
        file_.close();
        if (!flushed || file_.error() != QFileDevice::NoError)
            throw ReportError(
                QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(targetPath_, file_.errorString()));
    }
    // rename(2) replaces the target in one step; QFile::rename refuses an existing target.
    if (std::rename(QFile::encodeName(tempPath_).constData(), QFile::encodeName(targetPath_).constData())
        != 0) {
        const int err = errno;
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                              .arg(targetPath_, QString::fromLocal8Bit(std::strerror(err))));
    }
    committed_ = true;
}

} // namespace kreport
