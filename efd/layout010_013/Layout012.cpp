#include "Layout012.h"

#include "Layout013.h"

#include <db/Query.h>

namespace efd {

QString pastaSql012()
{
    return QStringLiteral(":/efd/layout010_013/sql012");
}

LayoutDef layout012()
{
    LayoutDef l = layout013().patched(QStringLiteral("012"), pastaSql012());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD221");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.21");
    // The inventory editor stores one row per item, without its owner.
    l.editor.storedOwnership = false;

    // Table 012: no block B, no C191 (C190 writes its groups alone), C170
    // and 1010 shorter, no 1960 to 1980.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout010_013/campos012.txt")));
    l.removeBlock(QStringLiteral("B"));
    l.remove({QStringLiteral("C191"), QStringLiteral("1960"), QStringLiteral("1970"), QStringLiteral("1975"),
              QStringLiteral("1980")},
             LayoutDef::Removal::Register);

    // A document of COD_SIT 08 writes its values only when it has them
    // (sql012/Q_RegistroC100: none); its identification stays required.
    RegisterDef* c100 = l.find(QStringLiteral("C100"));
    c100->requiredChecked = [doNovo = c100->requiredChecked](const kdb::Query& row) {
        return row.field(QStringLiteral("COD_SIT")).asString().trimmed() != QLatin1String("08")
            && (!doNovo || doNovo(row));
    };
    return l;
}

} // namespace efd
