#include "TabelaRegistros.h"

#include "ErroDeclaracao.h"
#include "Texto1252.h"

#include <QSet>

namespace decl {

CampoRegistro CampoRegistro::fixo(const QString& nome, const QString& texto)
{
    return {nome, int(bytes1252(texto)), Tipo::Constante, texto};
}

CampoRegistro CampoRegistro::texto(const QString& nome, int largura)
{
    return {nome, largura, Tipo::Texto, {}};
}

CampoRegistro CampoRegistro::inteiro(const QString& nome, int largura)
{
    return {nome, largura, Tipo::Inteiro, {}};
}

CampoRegistro CampoRegistro::valor(const QString& nome, int largura)
{
    return {nome, largura, Tipo::Valor, {}, Conteudo::Valor, {}};
}

CampoRegistro CampoRegistro::zeros(const QString& nome, int largura)
{
    return {nome, largura, Tipo::Constante, QString(largura, u'0')};
}

int DefRegistro::largura() const
{
    int n = 0;
    for (const CampoRegistro& c : campos)
        n += c.largura;
    return n;
}

int DefRegistro::indice(const QString& nome) const
{
    for (int i = 0; i < campos.size(); ++i)
        if (campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void TabelaRegistros::adiciona(DefRegistro registro)
{
    if (registros_.contains(registro.tipo))
        throw ErroDeclaracao(QStringLiteral("registro definido duas vezes"), registro.tipo);
    QSet<QString> nomes;
    for (const CampoRegistro& c : registro.campos) {
        if (nomes.contains(c.nome.toUpper()))
            throw ErroDeclaracao(QStringLiteral("campo definido duas vezes"), registro.tipo, c.nome);
        nomes.insert(c.nome.toUpper());
        if (c.largura <= 0)
            throw ErroDeclaracao(QStringLiteral("largura do campo não é positiva"), registro.tipo, c.nome);
        if (c.tipo == CampoRegistro::Tipo::Constante && bytes1252(c.constante) != c.largura)
            throw ErroDeclaracao(QStringLiteral("constante \"%1\" de largura diferente do campo").arg(c.constante),
                                 registro.tipo, c.nome);
    }
    ordem_ << registro.tipo;
    registros_.insert(registro.tipo, std::move(registro));
}

const DefRegistro* TabelaRegistros::busca(const QString& tipo) const
{
    const auto it = registros_.constFind(tipo);
    return it == registros_.cend() ? nullptr : &*it;
}

const DefRegistro& TabelaRegistros::registro(const QString& tipo) const
{
    if (const DefRegistro* r = busca(tipo))
        return *r;
    throw ErroDeclaracao(QStringLiteral("tipo de registro sem definição"), tipo);
}

} // namespace decl
