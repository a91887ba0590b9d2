#include "Verificacao.h"

#include "ErroDeclaracao.h"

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

QString motivoCnpj(const QString& d)
{
    if (d.size() != 14)
        return QStringLiteral("CNPJ sem 14 dígitos");
    return statereg::CnpjValido(d.toStdString()) ? QString() : QStringLiteral("dígitos verificadores do CNPJ inválidos");
}

QString motivoCpf(const QString& d)
{
    if (d.size() != 11)
        return QStringLiteral("CPF sem 11 dígitos");
    return statereg::CpfValido(d.toStdString()) ? QString() : QStringLiteral("dígitos verificadores do CPF inválidos");
}

QDate data(const QString& t)
{
    QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid() && t.size() == 8)
        d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    return d;
}

// The digits of a reference column, zero-filled to the key part's width.
QString parte(const QVariant& v, int largura)
{
    const QString d = digitos(textoDe(v));
    return d.size() >= largura ? d.right(largura) : QString(largura - d.size(), u'0') + d;
}

QString motivoChave(const QString& texto, const QString& referencia, const ContextoVerificacao& c)
{
    if (texto.size() != 44 || digitos(texto) != texto)
        return QStringLiteral("chave de acesso sem 44 dígitos");
    const std::string chave = texto.toStdString();
    if (!statereg::ChaveAcessoValida(chave))
        return QStringLiteral("dígito verificador da chave de acesso inválido");
    const auto k = statereg::LeChaveAcesso(chave);
    if (!k || referencia.isEmpty() || !c.coluna)
        return {};
    const auto qs = [](std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); };
    QStringList diferentes;
    for (const QString& nome : referencia.split(u',', Qt::SkipEmptyParts)) {
        const QString coluna = nome.trimmed();
        const QVariant v = c.coluna(coluna);
        if (v.isNull() || textoDe(v).isEmpty())
            continue;
        const QString u = coluna.toUpper();
        bool difere = false;
        if (u.contains(QLatin1String("MODELO")))
            difere = parte(v, 2) != qs(k->modelo);
        else if (u.contains(QLatin1String("SERIE")) || u == QLatin1String("SER"))
            difere = parte(v, 3) != qs(k->serie);
        else if (u.contains(QLatin1String("NUM")))
            difere = parte(v, 9) != qs(k->numero);
        else if (u.contains(QLatin1String("UF")))
            difere = QString::number(statereg::CodigoUfIbge(textoDe(v).toUpper().toStdString())).rightJustified(2, u'0')
                != qs(k->uf);
        else
            difere = parte(v, 14) != qs(k->emitente);
        if (difere)
            diferentes << coluna;
    }
    return diferentes.isEmpty()
        ? QString()
        : QStringLiteral("chave de acesso não confere com %1 do documento").arg(diferentes.join(QStringLiteral(", ")));
}

QString motivoValor(const QVariant& valor, bool comSinal)
{
    if (valor.isNull() || !valor.isValid())
        return QStringLiteral("valor nulo, escrito como 0");
    if (comSinal)
        return {};
    bool ok = false;
    const double v = textoDe(valor).replace(u',', u'.').toDouble(&ok);
    return ok && v < 0 ? QStringLiteral("valor negativo num campo sem sinal") : QString();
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
    switch (conteudo) {
    case C::Cnpj:
        return motivoCnpj(digitos(texto));
    case C::Cpf:
        return motivoCpf(digitos(texto));
    case C::CnpjOuCpf: {
        const QString d = digitos(texto);
        if (d.size() == 11)
            return motivoCpf(d);
        // A CPF written in a 14-digit field.
        if (d.size() == 14 && d.startsWith(QLatin1String("000")) && !statereg::CnpjValido(d.toStdString()))
            return motivoCpf(d.mid(3));
        return d.size() == 14 ? motivoCnpj(d) : QStringLiteral("CNPJ ou CPF sem 14 ou 11 dígitos");
    }
    case C::ChaveAcesso:
        return motivoChave(texto, referencia, contexto);
    case C::DataNoPeriodo: {
        const QDate d = data(texto);
        if (!d.isValid())
            return QStringLiteral("data inválida");
        if ((contexto.inicio.isValid() && d < contexto.inicio) || (contexto.fim.isValid() && d > contexto.fim))
            return QStringLiteral("data fora do período de %1 a %2")
                .arg(contexto.inicio.toString(QStringLiteral("dd/MM/yyyy")),
                     contexto.fim.toString(QStringLiteral("dd/MM/yyyy")));
        return {};
    }
    case C::Cfop: {
        const QString d = digitos(texto);
        if (d.size() != 4 || d == QLatin1String("0000"))
            return QStringLiteral("CFOP sem 4 dígitos");
        // "=E" or "=S": the record's own direction; else the column holding it.
        QString direcao;
        if (referencia.startsWith(u'='))
            direcao = referencia.mid(1);
        else if (!referencia.isEmpty() && contexto.coluna)
            direcao = textoDe(contexto.coluna(referencia));
        direcao = direcao.toUpper().left(1);
        const QChar primeiro = d.front();
        if (direcao == QLatin1String("E") && (primeiro < u'1' || primeiro > u'3'))
            return QStringLiteral("CFOP de saída num documento de entrada");
        if (direcao == QLatin1String("S") && (primeiro < u'5' || primeiro > u'7'))
            return QStringLiteral("CFOP de entrada num documento de saída");
        return {};
    }
    default:
        return {};
    }
}

} // namespace decl
