#pragma once
// The adjustment code of a line (CODIGO_AJUSTE, the EFD's COD_AJ_APUR of
// E111, E220 and E311) as the code table 5.1.1 shapes it: 8 characters, the
// state ("MS"), the tax (0 own ICMS, 1 ICMS ST, 2 DIFAL, 3 FCP), the kind of
// adjustment (0 other debits, 1 reversal of credits, 2 other credits, 3
// reversal of debits, 4 deductions, 5 special debits: the amounts paid or to
// be paid outside the assessment), then 4 digits. A line's category decides
// the kind, its tax the tax digit; the state is that of the code table the
// file takes it from (the company's for ICMS, the ST or DIFAL/FCP row's state
// for those taxes).
#include "CategoriaAjuste.h"

#include <QString>

#include <optional>

class CodigoAjuste {
public:
    // The tax digit of a tax; none for IPI, which keeps no adjustment code.
    static std::optional<QChar> digitoImposto(TipoApuracao tipo);
    // The kind digit of a category: "Outros Débitos" 0, "Estorno de Créditos"
    // 1, "Outros Créditos" 2, "Estorno de Débitos" 3, "Deduções" 4,
    // "Valores recolhidos ou a recolher extra-apuração" 5.
    static QChar digitoTipo(const CategoriaAjuste& categoria);

    // Why the code cannot be a code of the category (a message naming the
    // field "Código Ajuste", in the user's language); none when it fits. An
    // empty code is left to the required check; an empty `uf` skips the state.
    static std::optional<QString> recusa(
        const QString& codigo, TipoApuracao tipo, const CategoriaAjuste& categoria, const QString& uf);
};
