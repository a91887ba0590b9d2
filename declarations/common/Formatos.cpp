#include "Formatos.h"

#include "ErroDeclaracao.h"
#include "Texto1252.h"

#include <textfile/NumberFormat.h>

#include <cmath>

namespace decl::formato {

namespace {

bool soDigitos(const QString& t)
{
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

[[noreturn]] void recusa(const QString& motivo)
{
    throw ErroDeclaracao(motivo);
}

QString largo(const QString& valor, int largura)
{
    return QStringLiteral("valor \"%1\" maior que o campo (%2 posições)").arg(valor).arg(largura);
}

// A REAL or a number text as a finite double; raises on anything else.
double real(const QVariant& valor)
{
    if (valor.isNull() || !valor.isValid())
        return 0;
    bool ok = false;
    double v = 0;
    switch (valor.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        v = valor.toDouble(&ok);
        break;
    default: {
        const QString t = valor.toString().trimmed();
        if (t.isEmpty())
            return 0;
        v = QString(t).replace(u',', u'.').toDouble(&ok);
        if (!ok)
            recusa(QStringLiteral("valor \"%1\" não é um número").arg(t));
    }
    }
    if (!ok || !std::isfinite(v))
        recusa(QStringLiteral("valor \"%1\" não é um número").arg(valor.toString()));
    return v;
}

} // namespace

QString texto(const QVariant& valor, int largura)
{
    QString t = valor.isNull() ? QString() : texto1252(valor.toString());
    if (t.size() > largura)
        t.truncate(largura);
    return t + QString(largura - t.size(), u' ');
}

QString zeros(const QString& digitos, int largura)
{
    if (!soDigitos(digitos))
        recusa(QStringLiteral("valor \"%1\" não é formado só por dígitos").arg(digitos));
    if (digitos.size() > largura)
        recusa(largo(digitos, largura));
    return QString(largura - digitos.size(), u'0') + digitos;
}

QString inteiro(const QVariant& valor, int largura)
{
    if (valor.isNull() || !valor.isValid())
        return zeros(QString(), largura);
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const qint64 n = valor.toLongLong();
        if (n < 0)
            recusa(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(n));
        return zeros(QString::number(n), largura);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = valor.toDouble();
        if (!std::isfinite(v) || v != std::floor(v))
            recusa(QStringLiteral("valor \"%1\" não é um número inteiro").arg(textfile::formatUnformatted(v)));
        if (v < 0)
            recusa(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(textfile::formatUnformatted(v)));
        return zeros(textfile::formatDecimal(v, 0), largura);
    }
    default: {
        const QString t = valor.toString().trimmed();
        if (t.startsWith(u'-') && soDigitos(t.mid(1)) && t.size() > 1)
            recusa(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(t));
        return zeros(t, largura);
    }
    }
}

QString centavos(const QVariant& valor, int largura)
{
    const double v = real(valor);
    // Truncated on the decimal text, after the noise step: 1.15 is "1,15".
    QString t = textfile::truncateDecimal(v, 2);
    if (t.startsWith(u'-'))
        recusa(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(t));
    t.remove(u',');
    while (t.size() > 1 && t.front() == u'0')
        t.remove(0, 1);
    if (t.size() > largura)
        recusa(largo(textfile::truncateDecimal(v, 2), largura));
    return zeros(t, largura);
}

QString mascara(qint64 numero, const QString& mascara)
{
    if (numero < 0)
        recusa(QStringLiteral("valor negativo (%1) num campo sem sinal").arg(numero));
    return zeros(QString::number(numero), int(mascara.size()));
}

} // namespace decl::formato
