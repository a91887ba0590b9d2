#include "ArquivoDeclaracao.h"

#include "ErroDeclaracao.h"
#include "Texto1252.h"

namespace decl {

ArquivoDeclaracao::ArquivoDeclaracao(const QString& caminho)
    : arquivo_(caminho)
{
    arquivo_.open();
}

void ArquivoDeclaracao::escreve(const DefRegistro& registro, const QString& linha)
{
    if (bytes1252(linha) != registro.largura())
        throw ErroDeclaracao(
            QStringLiteral("linha com %1 bytes em vez de %2").arg(bytes1252(linha)).arg(registro.largura()),
            registro.tipo);
    escreveLivre(registro.tipo, linha);
}

void ArquivoDeclaracao::escreveLivre(const QString& tipo, const QString& linha)
{
    arquivo_.writeLine(linha);
    ++contagens_[tipo];
    ++linhas_;
}

void ArquivoDeclaracao::conclui()
{
    arquivo_.commit();
}

} // namespace decl
