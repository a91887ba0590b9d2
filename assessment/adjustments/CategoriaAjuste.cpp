#include "CategoriaAjuste.h"

#include <framework/core/FrameworkError.h>

const char* const kTextoExtraApuracao = "Valores recolhidos ou a recolher extra-apuração";

CategoriaAjuste CategoriaAjuste::daLegenda(const QString& detalhe)
{
    struct Linha {
        const char* texto;
        const char* tipo;
        int estorno;
        int extra;
    };
    static const Linha kTabela[] = {
        { "Outros Débitos", "D", 0, 0 },
        { "Estorno de Créditos", "C", 1, 0 },
        { "Outros Créditos", "C", 0, 0 },
        { "Estorno de Débitos", "D", 1, 0 },
        { kTextoExtraApuracao, "D", 0, 1 },
    };
    for (const Linha& l : kTabela)
        if (detalhe.contains(QString::fromUtf8(l.texto)))
            return { QString::fromLatin1(l.tipo), l.estorno, l.extra };
    return { QStringLiteral("E"), 0, 0 };
}

TipoApuracao tipoApuracaoDe(const QString& tipo)
{
    const QString t = tipo.toUpper();
    if (t.contains(QLatin1String("ICMS")))
        return TipoApuracao::Icms;
    if (t.contains(QLatin1String("FEEF")))
        return TipoApuracao::Feef;
    if (t.contains(QLatin1String("IPI")))
        return TipoApuracao::Ipi;
    if (t.contains(QLatin1String("ST")))
        return TipoApuracao::St;
    if (t.contains(QLatin1String("DIFAL")))
        return TipoApuracao::Difal;
    if (t.contains(QLatin1String("FCP")))
        return TipoApuracao::Fcp;
    throw FrameworkError(
        QStringLiteral("Os Tipos de Apuração só podem ser :\"ICMS,ST,IPI,DIFAL\". Por favor verifique!"));
}

QString nomeTipoApuracao(TipoApuracao tipo)
{
    switch (tipo) {
    case TipoApuracao::Icms:
        return QStringLiteral("ICMS");
    case TipoApuracao::Feef:
        return QStringLiteral("FEEF");
    case TipoApuracao::Ipi:
        return QStringLiteral("IPI");
    case TipoApuracao::St:
        return QStringLiteral("ST");
    case TipoApuracao::Difal:
        return QStringLiteral("DIFAL");
    case TipoApuracao::Fcp:
        return QStringLiteral("FCP");
    }
    return {};
}
