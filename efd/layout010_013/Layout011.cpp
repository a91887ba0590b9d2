#include "Layout011.h"

#include "Layout012.h"

#include <efd/layout014_017/Layout017.h>

namespace efd {

QString pastaSql011()
{
    return QStringLiteral(":/efd/layout010_013/sql011");
}

LayoutDef layout011()
{
    LayoutDef l = layout012().patched(QStringLiteral("011"), pastaSql011());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD219");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.19");

    // Table 011: D100 and K220 shorter, no E531 (never written).
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout010_013/campos011.txt")));
    l.remove({QStringLiteral("E531")}, LayoutDef::Removal::FieldTable);

    // D100 writes no municipality: a document of a company without a city is
    // written (sql011/Q_RegistroD100), so none is collected or reported.
    l.find(QStringLiteral("D100"))->when = nullptr;
    l.keysCleared.removeAll(int(ChaveDocumentoSemCidade));
    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaSemCidade"));
    return l;
}

} // namespace efd
