#include "ExecucaoDeclaracao.h"

namespace decl {

ExecucaoDeclaracao::ExecucaoDeclaracao(const QString& caminho)
    : caminho_(caminho.trimmed())
{
}

ExecucaoDeclaracao::~ExecucaoDeclaracao() = default;

void ExecucaoDeclaracao::executa()
{
    concluido_ = false;
    contagens_.clear();
    ArquivoDeclaracao arquivo(caminho_);
    escreve(arquivo);
    arquivo.conclui();
    contagens_ = arquivo.contagens();
    concluido_ = true;
}

} // namespace decl
