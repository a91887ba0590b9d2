/*
 * Points K250 and K255 at the queries of return and remittance notes and gives block 0's
 * collection of block K a pass without K250. A register or step the layout lacks is skipped.
 */
#include "BlocosEK010.h"

#include <efd/layout014_017/BlocoKEFD017.h>

namespace efd {

void blocosEK010(LayoutDef& l)
{
    if (RegisterDef* k250 = l.find(QStringLiteral("K250")))
        k250->query = QStringLiteral("Q_RegistroK250_NotasRetorno");
    if (RegisterDef* k255 = l.find(QStringLiteral("K255"))) {
        k255->query = QStringLiteral("Q_RegistroK255_NotasRemessa");
        // Replaces the whole list, so no earlier binding of K255 survives.
        k255->bindings = {{QStringLiteral("QUANTIDADE"), QStringLiteral("QTD")},
                          {QStringLiteral("ID_TABELA_PCP"), QStringLiteral("ID_TABELA_PCP")},
                          {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("COD_ITEM")}};
    }
    if (BlockStep* coleta = l.block(QStringLiteral("0"))->step(QStringLiteral("coletaBlocoK")))
        coleta->pass = [](RunContext& ctx) { coletaBlocoKSem(ctx, {QStringLiteral("K250")}); };
}

} // namespace efd
