#include "ArquivoDeclaracao.h"

#include "ErroDeclaracao.h"
#include "Texto1252.h"

#include <db/Query.h>

namespace decl {

ArquivoDeclaracao::ArquivoDeclaracao(const QString& caminho)
    : arquivo_(caminho)
{
    verificacao_.inconsistencias = &inconsistencias_;
    arquivo_.open();
}

void ArquivoDeclaracao::definePeriodo(const QDate& inicio, const QDate& fim)
{
    verificacao_.contexto.inicio = inicio;
    verificacao_.contexto.fim = fim;
}

QString ArquivoDeclaracao::monta(const DefRegistro& registro, const MontadorRegistro::Fonte& fonte,
                                 const QString& documento)
{
    return MontadorRegistro::monta(registro, fonte, documento, &verificacao_);
}

QString ArquivoDeclaracao::monta(const DefRegistro& registro, const kdb::Query& linha, const QString& documento)
{
    registraSomasComNulo(registro, linha, documento);
    return MontadorRegistro::monta(registro, linha, documento, &verificacao_);
}

void ArquivoDeclaracao::registraSomasComNulo(const DefRegistro& registro, const kdb::Query& linha,
                                             const QString& documento)
{
    const int i = linha.fieldIndex(QStringLiteral("CAMPOS_NULOS"));
    if (i < 0)
        return;
    for (const QString& campo : linha.value(i).toString().split(u' ', Qt::SkipEmptyParts))
        inconsistencias_.registra(registro.tipo, campo, documento, QString(),
                                  QStringLiteral("valor nulo, somado como 0"));
}

QString ArquivoDeclaracao::campo(const DefRegistro& registro, const QString& nome, const QVariant& valor,
                                 const QString& documento)
{
    const int i = registro.indice(nome);
    if (i < 0)
        throw ErroDeclaracao(QStringLiteral("campo sem definição"), registro.tipo, nome, documento);
    return MontadorRegistro::campo(registro, registro.campos[i], valor, documento, &verificacao_);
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
