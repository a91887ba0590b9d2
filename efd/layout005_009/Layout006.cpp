#include "Layout006.h"

#include "JanelasEFD005_009.h"
#include "Layout007.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

namespace efd {

QString pastaSql006()
{
    return QStringLiteral(":/efd/layout005_009/sql006");
}

LayoutDef layout006()
{
    LayoutDef l = layout007().patched(QStringLiteral("006"), pastaSql006());
    janelaEditor006(l);

    // Table 006 (guides 2.0.9 and 2.0.10): no C465.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos006.txt")));
    l.remove({QStringLiteral("C465")}, LayoutDef::Removal::FieldTable);

    // The fiscal-printer and utility-bill families only after C100 wrote a
    // line; without a C100 document block C is its opener "1" and closer.
    BlockDef* c = l.block(QStringLiteral("C"));
    for (const char* familia : {"C400", "C500"})
        c->step(QString::fromLatin1(familia))->when = [](RunContext& ctx) {
            return ctx.writer().count(QStringLiteral("C100")) > 0;
        };
    const RegisterDef c100 = *l.find(QStringLiteral("C100"));
    c->hasContent = [c100](RunContext& ctx) { return RegisterRunner::hasRows(c100, ctx); };

    // 1400's item is COD_ITEM in table 006.
    l.find(QStringLiteral("1400"))->document = QStringLiteral("COD_ITEM");

    // G140: the document's items that are CIAP goods, by the document alone.
    RegisterDef* g140 = l.find(QStringLiteral("G140"));
    g140->bindings.removeIf([](const ParentBinding& b) { return b.param == QLatin1String("ID_ITEM_NOTA"); });
    return l;
}

} // namespace efd
