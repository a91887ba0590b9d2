/*
 * Checks a target path against the disk without creating anything; a file that does not exist yet
 * passes as long as its folder does.
 */
#include "CaminhoArquivo.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> CaminhoArquivo::recusa(const QString& caminho)
{
    const QString texto = caminho.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    const QFileInfo arquivo(texto);
    if (arquivo.isDir())
        return QStringLiteral("O caminho \"%1\" é uma pasta. Por favor, informe também o nome do arquivo.")
            .arg(QDir::toNativeSeparators(texto));
    // A bare name such as "DIEF.txt" resolves against the current directory, which is then the
    // folder tested.
    const QFileInfo pasta(arquivo.absolutePath());
    if (!pasta.isDir())
        return QStringLiteral("A pasta \"%1\" não existe. Por favor, escolha uma pasta existente para o arquivo.")
            .arg(QDir::toNativeSeparators(arquivo.absolutePath()));
    return std::nullopt;
}
