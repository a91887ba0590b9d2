#include "ExecucaoDeclaracao.h"

#include <textfile/AnsiTextFile.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace decl {

ExecucaoDeclaracao::ExecucaoDeclaracao(const QString& caminho)
    : caminho_(caminho.trimmed())
{
}

ExecucaoDeclaracao::~ExecucaoDeclaracao() = default;

QString ExecucaoDeclaracao::caminhoRelatorio() const
{
    const QFileInfo arquivo(caminho_);
    return arquivo.absoluteDir().filePath(QStringLiteral("Inconsistências ") + arquivo.completeBaseName()
                                          + QStringLiteral(".txt"));
}

void ExecucaoDeclaracao::executa()
{
    concluido_ = false;
    contagens_.clear();
    inconsistencias_.clear();
    // A report of an earlier run never passes for this one's.
    if (!caminho_.isEmpty() && QFileInfo(caminho_).absoluteDir().exists())
        QFile::remove(caminhoRelatorio());
    ArquivoDeclaracao arquivo(caminho_);
    arquivo.definePeriodo(inicio_, fim_);
    escreve(arquivo);
    antesDeConcluir(arquivo);
    arquivo.conclui();
    contagens_ = arquivo.contagens();
    inconsistencias_ = arquivo.inconsistencias().lista();
    concluido_ = true;
    if (inconsistencias_.isEmpty())
        return;
    AnsiTextFile relatorio(caminhoRelatorio());
    relatorio.open();
    relatorio.writeLine(QStringLiteral("Inconsistências do arquivo %1").arg(caminho_));
    for (const Inconsistencia& i : inconsistencias_)
        relatorio.writeLine(i.texto());
    relatorio.commit();
}

QString ExecucaoDeclaracao::mensagemConclusao(const QString& sucesso) const
{
    return mensagemComInconsistencias(sucesso, inconsistencias_, QDir::toNativeSeparators(caminhoRelatorio()));
}

} // namespace decl
