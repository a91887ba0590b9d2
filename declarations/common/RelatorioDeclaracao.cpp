#include "RelatorioDeclaracao.h"

#include <textfile/ReplacementTarget.h>

#include <QDir>
#include <QFileInfo>

namespace decl {

RelatorioDeclaracao::RelatorioDeclaracao(const QString& caminhoArquivo)
    : caminhoArquivo_(caminhoArquivo)
    , caminho_(caminhoDe(caminhoArquivo))
{
}

QString RelatorioDeclaracao::caminhoDe(const QString& caminhoArquivo)
{
    const QFileInfo arquivo(caminhoArquivo);
    return arquivo.absoluteDir().filePath(QStringLiteral("Inconsistências ") + arquivo.completeBaseName()
                                          + QStringLiteral(".txt"));
}

void RelatorioDeclaracao::exigeLivre() const
{
    textfile::ReplacementTarget::requireNotInUse(caminho_);
}

void RelatorioDeclaracao::prepara(const QList<Inconsistencia>& lista)
{
    arquivo_.reset();
    if (lista.isEmpty())
        return;
    arquivo_.emplace(caminho_);
    arquivo_->open();
    arquivo_->writeLine(QStringLiteral("Inconsistências do arquivo %1").arg(caminhoArquivo_));
    for (const Inconsistencia& i : lista)
        arquivo_->writeLine(i.texto());
    arquivo_->sync();
}

void RelatorioDeclaracao::conclui()
{
    if (arquivo_)
        arquivo_->commit();
    else
        textfile::ReplacementTarget::remove(caminho_);
}

} // namespace decl
