#include "ArquivoDeclaracao.h"

#include "ErroDeclaracao.h"
#include "Texto1252.h"

#include <db/Query.h>

#include <QSet>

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
    const QString motivo = QStringLiteral("valor nulo, somado como 0");
    if (const int i = linha.fieldIndex(QStringLiteral("CAMPOS_NULOS")); i >= 0)
        for (const QString& campo : linha.value(i).toString().split(u' ', Qt::SkipEmptyParts))
            inconsistencias_.registra(registro.tipo, campo, documento, QString(), motivo);
    for (const auto& [campo, doc] : pares(linha, QStringLiteral("NULOS_DOCUMENTOS")))
        inconsistencias_.registra(registro.tipo, campo, doc, QString(), motivo);
}

void ArquivoDeclaracao::registraEmitidasDepois(const QString& registro, kdb::Query& documentos)
{
    for (; !documentos.eof(); documentos.next())
        inconsistencias_.registra(
            registro, QStringLiteral("DATA_EMISSAO"), documentos.field(QStringLiteral("DOCUMENTO")).asString(),
            documentos.field(QStringLiteral("DATA_EMISSAO")).asDate().toString(QStringLiteral("dd/MM/yyyy")),
            QStringLiteral("data posterior ao fim do período"));
}

QList<std::pair<QString, QString>> ArquivoDeclaracao::pares(const kdb::Query& linha, const QString& coluna)
{
    QList<std::pair<QString, QString>> pares;
    const int i = linha.fieldIndex(coluna);
    if (i < 0)
        return pares;
    // A document of several item rows gives its pair once.
    QSet<QString> vistos;
    for (const QString& entrada : linha.value(i).toString().split(u'\n', Qt::SkipEmptyParts)) {
        if (vistos.contains(entrada))
            continue;
        vistos.insert(entrada);
        const qsizetype tab = entrada.indexOf(u'\t');
        pares.append({entrada.left(tab), tab < 0 ? QString() : entrada.mid(tab + 1)});
    }
    return pares;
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
