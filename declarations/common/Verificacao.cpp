#include "Verificacao.h"

#include "ErroDeclaracao.h"

#include <checks/ContentChecks.h>
#include <statereg/FiscalIds.h>

#include <QRegularExpression>

#include <QStringList>

#include <string>

namespace decl {

namespace {

QString digitos(const QString& t)
{
    static const QRegularExpression outros(QStringLiteral("[^0-9]"));
    return QString(t).remove(outros);
}

// The text of a value as the database gives it (a whole REAL without ".0").
QString textoDe(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
    }
    return v.toString().trimmed();
}

QDate data(const QString& t)
{
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid() && t.size() == 8)
        d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return d;
}

// The digits of a reference column, zero-filled to the key part's width.
std::string parte(const QVariant& v, int largura)
{
    const QString d = digitos(textoDe(v));
    return (d.size() >= largura ? d.right(largura) : QString(largura - d.size(), u'0') + d).toStdString();
}

// The key against the document's columns that `referencia` names (their
// names tell the part: MODELO, SERIE or SER, NUM..., UF, else the issuer).
QString motivoChave(const QString& texto, const QString& referencia, const ContextoVerificacao& c)
{
    const std::string chave = texto.toStdString();
    if (QString motivo = checks::accessKey(chave); !motivo.isEmpty() || referencia.isEmpty() || !c.coluna)
        return motivo;
    std::string modelo, serie, numero, emitente; // the views of the document point here
    checks::KeyDocument documento;
    for (const QString& nome : referencia.split(u',', Qt::SkipEmptyParts)) {
        const QString coluna = nome.trimmed();
        const QVariant v = c.coluna(coluna);
        if (v.isNull() || textoDe(v).isEmpty())
            continue;
        const QString u = coluna.toUpper();
        if (u.contains(QLatin1String("MODELO")))
            documento.model = modelo = parte(v, 2);
        else if (u.contains(QLatin1String("SERIE")) || u == QLatin1String("SER"))
            documento.series = serie = parte(v, 3);
        else if (u.contains(QLatin1String("NUM")))
            documento.number = numero = parte(v, 9);
        else if (u.contains(QLatin1String("UF")))
            documento.uf = statereg::CodigoUfIbge(textoDe(v).toUpper().toStdString());
        else
            documento.issuer = emitente = parte(v, 14);
    }
    return checks::keyAgainstDocument(chave, documento).join(QStringLiteral("; "));
}

QString motivoValor(const QVariant& valor, bool comSinal)
{
    if (valor.isNull() || !valor.isValid())
        return QStringLiteral("valor nulo, escrito como 0");
    return comSinal ? QString() : checks::sign(textoDe(valor).toStdString());
}

} // namespace

QString Inconsistencia::texto() const
{
    return ErroDeclaracao::texto(valor.isEmpty() ? motivo : motivo + QStringLiteral(" (valor \"%1\")").arg(valor),
                                 registro, campo, documento);
}

QString mensagemComInconsistencias(const QString& sucesso, const QList<Inconsistencia>& lista,
                                   const QString& relatorio)
{
    // The message lists the first ones; the report holds them all.
    constexpr qsizetype kListadas = 10;
    if (lista.isEmpty())
        return sucesso;
    QString m = sucesso + QStringLiteral("\r\rO arquivo tem %1 inconsistência(s):").arg(lista.size());
    for (qsizetype i = 0; i < lista.size() && i < kListadas; ++i)
        m += QStringLiteral("\r") + lista[i].texto();
    if (lista.size() > kListadas)
        m += QStringLiteral("\r... e mais %1.").arg(lista.size() - kListadas);
    if (!relatorio.isEmpty())
        m += QStringLiteral("\r\rTodas estão em %1").arg(relatorio);
    return m;
}

QString verificaConteudo(CampoRegistro::Conteudo conteudo, const QString& referencia, const QVariant& valor,
                         const ContextoVerificacao& contexto)
{
    using C = CampoRegistro::Conteudo;
    if (conteudo == C::Valor || conteudo == C::ValorComSinal)
        return motivoValor(valor, conteudo == C::ValorComSinal);
    const QString texto = valor.isNull() ? QString() : textoDe(valor);
    if (conteudo == C::Livre || texto.isEmpty())
        return {};
    // Zeros stand for an identifier the layout lets leave out (a foreign participant).
    if ((conteudo == C::Cnpj || conteudo == C::Cpf || conteudo == C::CnpjOuCpf)
        && digitos(texto).count(u'0') == digitos(texto).size() && !digitos(texto).isEmpty())
        return {};
    const std::string d = digitos(texto).toStdString();
    switch (conteudo) {
    case C::Cnpj:
        return checks::cnpj(d);
    case C::Cpf:
        return checks::cpf(d);
    case C::CnpjOuCpf:
        return checks::cnpjOrCpf(d);
    case C::ChaveAcesso:
        return motivoChave(texto, referencia, contexto);
    case C::DataNoPeriodo:
        return checks::date(data(texto), contexto.inicio, contexto.fim);
    case C::Cfop: {
        // "=E" or "=S": the record's own direction; else the column holding it.
        QString direcao;
        if (referencia.startsWith(u'='))
            direcao = referencia.mid(1);
        else if (!referencia.isEmpty() && contexto.coluna)
            direcao = textoDe(contexto.coluna(referencia));
        direcao = direcao.toUpper().left(1);
        return checks::cfop(d, direcao == QLatin1String("E")   ? checks::Direction::Entry
                               : direcao == QLatin1String("S") ? checks::Direction::Exit
                                                               : checks::Direction::Any);
    }
    default:
        return {};
    }
}

} // namespace decl
