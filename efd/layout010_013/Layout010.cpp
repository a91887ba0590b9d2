#include "Layout010.h"

#include "BlocosEK010.h"
#include "Layout011.h"

#include <efd/layout014_017/Layout015.h>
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
    // The inventory editor: locked by the assessment's block K, the base date
    // the period end on every tick of block H, no check when it is left.
    l.editor.lock = LayoutDef::Editor::Lock::AssessmentBlockK;
    l.editor.baseDateAlwaysPeriodEnd = true;
    l.editor.baseDateExit = false;

    // Table 010: 0200 without CEST, C113 without the document's key, E310 of
    // 2016 (and the registers not written shorter too).
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout010_013/campos010.txt")));

    // No C116 nor C197 written (table 010 lists them), so no check of the
    // entry notes' DIFAL adjustment code and no report section for it. Its
    // K210 to K280 are never written.
    l.remove({QStringLiteral("C116"), QStringLiteral("C197")}, LayoutDef::Removal::Lines);
    l.remove({QStringLiteral("K210"), QStringLiteral("K215"), QStringLiteral("K260"), QStringLiteral("K265"), QStringLiteral("K270"), QStringLiteral("K275"), QStringLiteral("K280")},
             LayoutDef::Removal::FieldTable);
    l.checks.removeIf([](const RunCheck& c) { return c.query == QLatin1String("Q_ValidaRegistroC197"); });
    l.keysCleared.removeAll(int(ChaveDifal));
    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaDifal"));
    blocosEK010(l);
    return l;
}

} // namespace efd
