#include "CodigoAjuste.h"

#include <QCoreApplication>

namespace {

QString tr(const char* texto)
{
    return QCoreApplication::translate("CodigoAjuste", texto);
}

// The names of the tax digits 0 to 3 and of the kind digits 0 to 5.
const char* const kImpostos[] = {QT_TRANSLATE_NOOP("CodigoAjuste", "ICMS próprio"),
    QT_TRANSLATE_NOOP("CodigoAjuste", "ICMS ST"), QT_TRANSLATE_NOOP("CodigoAjuste", "DIFAL"),
    QT_TRANSLATE_NOOP("CodigoAjuste", "FCP")};
const char* const kTipos[] = {QT_TRANSLATE_NOOP("CodigoAjuste", "outros débitos"),
    QT_TRANSLATE_NOOP("CodigoAjuste", "estorno de créditos"), QT_TRANSLATE_NOOP("CodigoAjuste", "outros créditos"),
    QT_TRANSLATE_NOOP("CodigoAjuste", "estorno de débitos"), QT_TRANSLATE_NOOP("CodigoAjuste", "deduções"),
    QT_TRANSLATE_NOOP("CodigoAjuste", "débitos especiais")};

bool maiuscula(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<QChar> CodigoAjuste::digitoImposto(TipoApuracao tipo)
{
    switch (tipo) {
    case TipoApuracao::Icms:
    case TipoApuracao::Feef:
        return u'0';
    case TipoApuracao::St:
        return u'1';
    case TipoApuracao::Difal:
        return u'2';
    case TipoApuracao::Fcp:
        return u'3';
    case TipoApuracao::Ipi:
        break;
    }
    return std::nullopt;
}

QChar CodigoAjuste::digitoTipo(const CategoriaAjuste& categoria)
{
    if (categoria.tipo == QLatin1String("D"))
        return categoria.extra() ? u'5' : categoria.estorno ? u'3' : u'0';
    if (categoria.tipo == QLatin1String("C"))
        return categoria.estorno ? u'1' : u'2';
    return u'4';
}

std::optional<QString> CodigoAjuste::recusa(
    const QString& codigo, TipoApuracao tipo, const CategoriaAjuste& categoria, const QString& uf)
{
    const std::optional<QChar> imposto = digitoImposto(tipo);
    const QString c = codigo.trimmed();
    if (!imposto || c.isEmpty())
        return std::nullopt;
    bool forma = c.size() == 8 && maiuscula(c[0]) && maiuscula(c[1]);
    for (int i = 2; forma && i < 8; ++i)
        forma = digito(c[i]);
    if (!forma)
        return tr("Código Ajuste \"%1\": o código tem 8 caracteres, a UF e 6 dígitos (imposto, tipo do ajuste "
                  "e 4 dígitos), conforme a tabela 5.1.1.")
            .arg(c);
    const QString estado = uf.trimmed().toUpper();
    if (!estado.isEmpty() && c.left(2) != estado)
        return tr("Código Ajuste \"%1\": o código deve ser da UF %2.").arg(c, estado);
    if (c[2] != *imposto)
        return tr("Código Ajuste \"%1\": o terceiro caractere deve ser %2 (%3).")
            .arg(c, QString(*imposto), tr(kImpostos[imposto->digitValue()]));
    const QChar esperado = digitoTipo(categoria);
    // A FEEF window also takes deductions whatever its caption.
    const bool aceito = c[3] == esperado || (tipo == TipoApuracao::Feef && c[3] == u'4');
    if (!aceito)
        return tr("Código Ajuste \"%1\": o quarto caractere deve ser %2 (%3) nesta categoria.")
            .arg(c, QString(esperado), tr(kTipos[esperado.digitValue()]));
    return std::nullopt;
}
