#include "ExecucaoDeclaracao.h"

#include "ErroDeclaracao.h"
#include "RelatorioDeclaracao.h"

#include <textfile/TextFileError.h>

#include <QDir>

namespace decl {

ExecucaoDeclaracao::ExecucaoDeclaracao(const QString& caminho)
    : caminho_(caminho.trimmed())
{
}

ExecucaoDeclaracao::~ExecucaoDeclaracao() = default;

QString ExecucaoDeclaracao::caminhoRelatorio() const
{
    return RelatorioDeclaracao::caminhoDe(caminho_);
}

void ExecucaoDeclaracao::executa()
{
    concluido_ = false;
    contagens_.clear();
    inconsistencias_.clear();
    RelatorioDeclaracao relatorio(caminho_);
    if (!caminho_.isEmpty())
        relatorio.exigeLivre();
    ArquivoDeclaracao arquivo(caminho_);
    arquivo.definePeriodo(inicio_, fim_);
    escreve(arquivo);
    const QList<Inconsistencia> lista = arquivo.inconsistencias().lista();
    // A report that cannot be written (a long name, a full disk) leaves the
    // earlier file and its report as they were.
    relatorio.prepara(lista);
    antesDeConcluir(arquivo);
    try {
        arquivo.conclui();
    } catch (...) {
        // Replaced, then the folder failed: the report still goes with the new file.
        if (arquivo.substituido()) {
            try {
                relatorio.conclui();
            } catch (...) {
                // the file's failure is the one to report
            }
        }
        throw;
    }
    contagens_ = arquivo.contagens();
    inconsistencias_ = lista;
    concluido_ = true;
    try {
        relatorio.conclui();
    } catch (const TextFileError& e) {
        throw ErroDeclaracao(QStringLiteral("O arquivo %1 foi gravado, mas o relatório de inconsistências %2 não: %3")
                                 .arg(QDir::toNativeSeparators(caminho_), QDir::toNativeSeparators(relatorio.caminho()),
                                      QString::fromUtf8(e.what())));
    }
}

QString ExecucaoDeclaracao::mensagemConclusao(const QString& sucesso) const
{
    return mensagemComInconsistencias(sucesso, inconsistencias_, QDir::toNativeSeparators(caminhoRelatorio()));
}

} // namespace decl
