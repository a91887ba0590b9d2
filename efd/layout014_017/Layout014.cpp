#include "Layout014.h"

#include "Layout015.h"
#include "Layout017.h"

namespace efd {

QString pastaSql014()
{
    return QStringLiteral(":/efd/layout014_017/sql014");
}

LayoutDef layout014()
{
    LayoutDef l = layout015().patched(QStringLiteral("014"), pastaSql014());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD303");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 3.0.3");
    // Table 014 has no C181 and C186; it still lists K290 to K302, which this
    // layout does not write.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout014_017/campos014.txt")));
    l.remove({QStringLiteral("C181"), QStringLiteral("C186")}, LayoutDef::Removal::FieldTable);
    l.remove({QStringLiteral("K290"), QStringLiteral("K300")}, LayoutDef::Removal::Lines);
    l.keysCleared.removeAll(int(ChaveCoprodutos));
    return l;
}

} // namespace efd
