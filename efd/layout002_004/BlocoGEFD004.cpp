/*
 * Decides once whether block G has content and declares its four nested registers. The two
 * functions share only the ciap flag in the run's ControleG004, so passeCiap004 has to run before
 * hasContent is asked.
 */
#include "BlocoGEFD004.h"

#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

void passeCiap004(RunContext& ctx)
{
    kdb::Query g110(ctx.db(), ctx.layout().querySql(QStringLiteral("Q_RegistroG110")));
    g110.setParams(ctx.params());
    g110.open();
    // Only the presence of a row counts; no column is read. The flag is assigned either way, so a
    // repeated pass that finds nothing turns an earlier true off.
    ctx.state<ControleG004>().ciap = !g110.eof();
    g110.close();
}

BlockDef blocoGEFD004()
{
    using C = RegisterDef::Count;
    BlockDef g;
    g.code = QStringLiteral("G");
    g.opener = QStringLiteral("G001");
    g.closer = QStringLiteral("G990");
    g.hasContent = [](RunContext& ctx) { return ctx.state<ControleG004>().ciap; };
    RegisterDef g110 = registro(QStringLiteral("G110"), C::IfFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    RegisterDef g125 = registro(QStringLiteral("G125"), C::IfFamily, g110.code);
    g125.document = QStringLiteral("COD_IND_BEM");
    RegisterDef g130 = registro(QStringLiteral("G130"), C::IfFamily, g125.code,
                                {{QStringLiteral("ID_BEM"), QStringLiteral("ID_BEM")},
                                 {QStringLiteral("TIPO_MOV"), QStringLiteral("TIPO_MOV")}});
    RegisterDef g140 = registro(QStringLiteral("G140"), C::IfFamily, g130.code,
                                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")}});
    g140.numbered = QStringLiteral("NUM_ITEM");
    g.addFamily({g110, g125, g130, g140});
    return g;
}

} // namespace efd
