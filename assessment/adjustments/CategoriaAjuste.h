#pragma once
// The adjustment category of a "Detalhes" caption and the tax of a category
// window. A line counts in a category by its history code: TIPO, ESTORNO and,
// for ICMS, EXTRA_APURACAO (Null as 0).
#include <QString>

enum class TipoApuracao { Icms, Feef, Ipi, St, Difal, Fcp };

struct CategoriaAjuste {
    QString tipo; // 'D', 'C' or 'E'
    int estorno = 0;
    int extraApuracao = 0;

    // The first text the caption contains (case-sensitive), in this order:
    // "Outros Débitos" D/0/0, "Estorno de Créditos" C/1/0, "Outros Créditos"
    // C/0/0, "Estorno de Débitos" D/1/0, "Valores recolhidos ou a recolher
    // extra-apuração" D/0/1; any other caption (the deductions) E/0/0.
    static CategoriaAjuste daLegenda(const QString& detalhe);

    bool extra() const { return extraApuracao != 0; }
    bool operator==(const CategoriaAjuste&) const = default;
};

// The tax named by a window's type: tested for containing "ICMS", "FEEF",
// "IPI", "ST", then "DIFAL" or "FCP" (upper case first). Throws FrameworkError
// "Os Tipos de Apuração só podem ser ..." for any other text.
TipoApuracao tipoApuracaoDe(const QString& tipo);

// "ICMS", "FEEF", "IPI", "ST", "DIFAL", "FCP".
QString nomeTipoApuracao(TipoApuracao tipo);

// The caption text of the extra-assessment category.
extern const char* const kTextoExtraApuracao;
