#include "Layout010.h"

#include "BlocosEK010.h"
#include "Layout011.h"

#include <efd/layout014_017/Layout017.h>

namespace efd {

QString pastaSql010()
{
    return QStringLiteral(":/efd/layout010_013/sql010");
}

LayoutDef layout010()
{
    LayoutDef l = layout011().patched(QStringLiteral("010"), pastaSql010());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD218");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.18");

    // Table 010: no C116 nor C197, so no check of the entry notes' DIFAL
    // adjustment code and no report section for it. Its K210 to K280 are
    // never written.
    l.remove(QStringLiteral("C116"));
    l.remove(QStringLiteral("C197"));
    for (const char* r : {"K210", "K215", "K260", "K265", "K270", "K275", "K280"})
        l.fields.remove(QString::fromLatin1(r));
    l.checks.removeIf([](const RunCheck& c) { return c.query == QLatin1String("Q_ValidaRegistroC197"); });
    l.keysCleared.removeAll(int(ChaveDifal));
    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaDifal"));
    // Table 010: E310 of 2016.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout010_013/campos010.txt")));
    blocosEK010(l);
    return l;
}

} // namespace efd
