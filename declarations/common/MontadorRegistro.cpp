#include "MontadorRegistro.h"

#include "ErroDeclaracao.h"
#include "Formatos.h"
#include "Texto1252.h"

#include <db/Query.h>

namespace decl {

namespace {

void verifica(const DefRegistro& registro, const CampoRegistro& campo, const QVariant& valor,
              const QString& documento, const Verificacao& v)
{
    if (!v.inconsistencias)
        return;
    const auto registra = [&](const QString& motivo) {
        v.inconsistencias->registra(registro.tipo, campo.nome, documento, valor.toString().trimmed(), motivo);
    };
    if (campo.tipo == CampoRegistro::Tipo::Texto && !valor.isNull()) {
        // Only the characters the field keeps.
        const QList<uint> escritos = valor.toString().normalized(QString::NormalizationForm_C).toUcs4();
        int trocados = 0;
        const QList<uint> parte = escritos.mid(0, campo.largura);
        texto1252(QString::fromUcs4(reinterpret_cast<const char32_t*>(parte.constData()), parte.size()), &trocados);
        if (trocados > 0)
            registra(QStringLiteral("%1 caractere(s) fora do Windows-1252 escrito(s) como \"?\"").arg(trocados));
    }
    const QString motivo = verificaConteudo(campo.conteudo, campo.referencia, valor, v.contexto);
    if (!motivo.isEmpty())
        registra(motivo);
}

} // namespace

QString MontadorRegistro::campo(const DefRegistro& registro, const CampoRegistro& campo, const QVariant& valor,
                                const QString& documento, const Verificacao* verificacao)
{
    QString t;
    try {
        switch (campo.tipo) {
        case CampoRegistro::Tipo::Constante:
            t = campo.constante;
            break;
        case CampoRegistro::Tipo::Texto:
            t = formato::texto(valor, campo.largura);
            break;
        case CampoRegistro::Tipo::Inteiro:
            t = formato::inteiro(valor, campo.largura);
            break;
        case CampoRegistro::Tipo::Valor:
            t = formato::centavos(valor, campo.largura);
            break;
        }
    } catch (const ErroDeclaracao& e) {
        throw ErroDeclaracao(e.motivo(), registro.tipo, campo.nome, documento);
    }
    if (bytes1252(t) != campo.largura)
        throw ErroDeclaracao(QStringLiteral("campo com %1 bytes em vez de %2").arg(bytes1252(t)).arg(campo.largura),
                             registro.tipo, campo.nome, documento);
    if (verificacao && campo.tipo != CampoRegistro::Tipo::Constante)
        verifica(registro, campo, valor, documento, *verificacao);
    return t;
}

QString MontadorRegistro::monta(const DefRegistro& registro, const Fonte& fonte, const QString& documento,
                                const Verificacao* verificacao)
{
    // The line's other columns, for the contents that compare with them; one the source lacks is Null.
    Verificacao daLinha;
    if (verificacao) {
        daLinha = *verificacao;
        daLinha.contexto.coluna = [&fonte](const QString& nome) -> QVariant {
            try {
                return fonte(nome);
            } catch (const ErroDeclaracao&) {
                return {};
            }
        };
    }
    QString linha;
    linha.reserve(registro.largura());
    for (const CampoRegistro& c : registro.campos)
        linha += campo(registro, c, c.tipo == CampoRegistro::Tipo::Constante ? QVariant() : fonte(c.nome), documento,
                       verificacao ? &daLinha : nullptr);
    if (bytes1252(linha) != registro.largura())
        throw ErroDeclaracao(
            QStringLiteral("linha com %1 bytes em vez de %2").arg(bytes1252(linha)).arg(registro.largura()),
            registro.tipo, {}, documento);
    return linha;
}

MontadorRegistro::Fonte MontadorRegistro::fonte(const DefRegistro& registro, const kdb::Query& linha,
                                                const QString& documento)
{
    return [&registro, &linha, documento](const QString& nome) {
        const int i = linha.fieldIndex(nome);
        if (i < 0)
            throw ErroDeclaracao(QStringLiteral("a consulta não tem a coluna do campo"), registro.tipo, nome,
                                 documento);
        return linha.value(i);
    };
}

QString MontadorRegistro::monta(const DefRegistro& registro, const kdb::Query& linha, const QString& documento,
                                const Verificacao* verificacao)
{
    return monta(registro, fonte(registro, linha, documento), documento, verificacao);
}

} // namespace decl
