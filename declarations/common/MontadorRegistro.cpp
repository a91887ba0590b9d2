#include "MontadorRegistro.h"

#include "ErroDeclaracao.h"
#include "Formatos.h"
#include "Texto1252.h"

#include <db/Query.h>

namespace decl {

QString MontadorRegistro::campo(const DefRegistro& registro, const CampoRegistro& campo, const QVariant& valor,
                                const QString& documento)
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
    return t;
}

QString MontadorRegistro::monta(const DefRegistro& registro, const Fonte& fonte, const QString& documento)
{
    QString linha;
    linha.reserve(registro.largura());
    for (const CampoRegistro& c : registro.campos)
        linha += campo(registro, c, c.tipo == CampoRegistro::Tipo::Constante ? QVariant() : fonte(c.nome), documento);
    if (bytes1252(linha) != registro.largura())
        throw ErroDeclaracao(
            QStringLiteral("linha com %1 bytes em vez de %2").arg(bytes1252(linha)).arg(registro.largura()),
            registro.tipo, {}, documento);
    return linha;
}

QString MontadorRegistro::monta(const DefRegistro& registro, const kdb::Query& linha, const QString& documento)
{
    return monta(
        registro,
        [&](const QString& nome) {
            const int i = linha.fieldIndex(nome);
            if (i < 0)
                throw ErroDeclaracao(QStringLiteral("a consulta não tem a coluna do campo"), registro.tipo, nome,
                                     documento);
            return linha.value(i);
        },
        documento);
}

} // namespace decl
