#include "LayoutDef.h"

#include <db/DbError.h>

namespace efd {

BlockDef* LayoutDef::block(const QString& code)
{
    for (BlockDef& b : blocks)
        if (b.code == code)
            return &b;
    return nullptr;
}

RegisterDef* LayoutDef::find(const QString& reg)
{
    for (BlockDef& b : blocks)
        for (auto& family : b.families)
            for (RegisterDef& s : family)
                if (s.code == reg)
                    return &s;
    return nullptr;
}

bool LayoutDef::remove(const QString& reg)
{
    for (BlockDef& b : blocks) {
        for (int f = 0; f < b.families.size(); ++f) {
            auto& family = b.families[f];
            for (int i = 0; i < family.size(); ++i) {
                if (family[i].code != reg)
                    continue;
                if (i == 0) {
                    b.families.removeAt(f);
                    return true;
                }
                // drop the register and every register below it
                QStringList gone{reg};
                family.removeAt(i);
                for (int j = i; j < family.size();) {
                    if (gone.contains(family[j].parent)) {
                        gone << family[j].code;
                        family.removeAt(j);
                    } else {
                        ++j;
                    }
                }
                return true;
            }
        }
    }
    return false;
}

void LayoutDef::insertAfter(const QString& after, const RegisterDef& def)
{
    for (BlockDef& b : blocks) {
        for (auto& family : b.families) {
            for (int i = 0; i < family.size(); ++i) {
                const bool anchor = after.isEmpty() ? family[i].code == def.parent : family[i].code == after;
                if (!anchor)
                    continue;
                if (after.isEmpty())
                    family.append(def);
                else
                    family.insert(i + 1, def);
                return;
            }
        }
    }
    throw kdb::DbError(QStringLiteral("Leiaute %1: registro %2 não encontrado para incluir %3.")
                           .arg(codVer, after.isEmpty() ? def.parent : after, def.code));
}

QStringList LayoutDef::registerCodes() const
{
    QStringList out;
    for (const BlockDef& b : blocks)
        for (const auto& family : b.families)
            for (const RegisterDef& s : family)
                out << s.code;
    return out;
}

} // namespace efd
