#include "Layout013.h"

#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>

namespace efd {

QString pastaSql013()
{
    return QStringLiteral(":/efd/layout010_013/sql013");
}

LayoutDef layout013()
{
    LayoutDef l = layout014().patched(QStringLiteral("013"), pastaSql013());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD301");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 3.0.1");
    // The inventory editor's grid without the stock's owner (its rows keep it).
    l.editor.ownershipColumns = false;

    // Table 013: C500, G130, G140, 1010 and 1391 shorter; registers of 2020
    // on absent. It still lists 0205, D197, E112, E113, E115 and 1110, which
    // this layout does not write.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout010_013/campos013.txt")));
    l.remove({QStringLiteral("0002")}, LayoutDef::Removal::Register);
    l.remove({QStringLiteral("C180"), QStringLiteral("C185"), QStringLiteral("C330"),
              QStringLiteral("C380"), QStringLiteral("C430"), QStringLiteral("C480"), QStringLiteral("C591"),
              QStringLiteral("C595"), QStringLiteral("C597"), QStringLiteral("C810"), QStringLiteral("C815"),
              QStringLiteral("C870"), QStringLiteral("C880"), QStringLiteral("H030"), QStringLiteral("1250"),
              QStringLiteral("1255")},
             LayoutDef::Removal::FieldTable);
    l.remove({QStringLiteral("0205"), QStringLiteral("D197"), QStringLiteral("E112"), QStringLiteral("E113"),
              QStringLiteral("E115"), QStringLiteral("1110")},
             LayoutDef::Removal::Lines);

    // Without 1110 the export collection has nothing to collect; without
    // D197 its adjustment code is not checked.
    l.block(QStringLiteral("0"))->removeStep(QStringLiteral("coleta1110"));
    l.checks.removeIf([](const RunCheck& c) { return c.query == QLatin1String("Q_ValidaRegistroD197"); });
    return l;
}

} // namespace efd
