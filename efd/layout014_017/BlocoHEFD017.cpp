#include "BlocoHEFD017.h"

#include "Layout017.h"

namespace efd {

BlockDef blocoHEFD017()
{
    BlockDef h;
    h.code = QStringLiteral("H");
    h.opener = QStringLiteral("H001");
    h.closer = QStringLiteral("H990");
    h.hasContent = [](RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    RegisterDef h005 = registro(QStringLiteral("H005"), RegisterDef::Count::IfFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    h005.when = [](const kdb::Query*, RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    RegisterDef h010 = registro(QStringLiteral("H010"), RegisterDef::Count::IfFamily, h005.code);
    h010.document = QStringLiteral("COD_ITEM");
    h.addFamily({h005, h010});
    return h;
}

} // namespace efd
