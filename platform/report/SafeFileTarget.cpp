#include "SafeFileTarget.h"

#include "ReportError.h"

#include <QFileInfo>

namespace kreport {

SafeFileTarget::SafeFileTarget(const QString& targetPath)
    : targetPath_(targetPath)
    , target_(targetPath)
{
    if (targetPath.trimmed().isEmpty())
        throw ReportError(QStringLiteral("Não foi informado o caminho do arquivo."));
    const QFileInfo target(targetPath);
    if (target.isDir())
        throw ReportError(QStringLiteral("O caminho informado é uma pasta: %1").arg(targetPath));
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists() || !folder.isDir())
        throw ReportError(QStringLiteral("A pasta do arquivo não existe: %1").arg(folder.filePath()));
    try {
        // The descriptor stays the target's: QFile writes through it and leaves it open.
        const int fd = target_.create();
        if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            throw ReportError(QStringLiteral("Não foi possível gravar na pasta %1: %2")
                                  .arg(folder.filePath(), file_.errorString()));
        tempPath_ = target_.tempPath();
    } catch (const TextFileError& e) {
        throw ReportError(QString::fromStdString(e.what()));
    }
}

SafeFileTarget::~SafeFileTarget()
{
    file_.close();
}

void SafeFileTarget::commit()
{
    if (file_.isOpen()) {
        const bool flushed = file_.flush();
        file_.close();
        if (!flushed || file_.error() != QFileDevice::NoError) {
            target_.discard();
            throw ReportError(
                QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(targetPath_, file_.errorString()));
        }
    }
    try {
        target_.commit();
    } catch (const TextFileError& e) {
        throw ReportError(QString::fromStdString(e.what()));
    }
}

} // namespace kreport
