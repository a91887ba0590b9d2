/*
 * Copies the definition layout006() returns and edits the copy in place: the window first, then
 * the field table, then the registers and steps that go. The content test of block 1 comes last.
 */
#include "Layout005.h"

#include "JanelasEFD005_009.h"
#include "Layout006.h"

#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

namespace efd {

LayoutDef layout005()
{
    LayoutDef l = layout006().patched(QStringLiteral("005"), QString());
    janelaEditor005(l);

    // Table 005: the registers of July 2012 go, 1010 with its indicators.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos005.txt")));
    l.remove({QStringLiteral("D195"), QStringLiteral("1010")}, LayoutDef::Removal::Register);
    l.remove({QStringLiteral("D197"), QStringLiteral("H020"), QStringLiteral("1390"), QStringLiteral("1391")},
             LayoutDef::Removal::FieldTable);
    BlockDef* um = l.block(QStringLiteral("1"));
    um->removeStep(QStringLiteral("indicadores1010"));
    l.indicators1010.clear();
    // 1001 declares data when 1100, 1700 or 1400 has a row.
    QList<RegisterDef> topos;
    for (const char* r : {"1100", "1700", "1400"})
        topos << *l.find(QString::fromLatin1(r));
    // The lambda holds its own copies of the registers, since l is a local here. The search stops
    // at the first one with a row, so 1400 is tested only when 1100 and 1700 have none.
    um->hasContent = [topos](RunContext& ctx) {
        for (const RegisterDef& r : topos)
            if (RegisterRunner::hasRows(r, ctx))
                return true;
        return false;
    };
    return l;
}

} // namespace efd
