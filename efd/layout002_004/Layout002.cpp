#include "Layout002.h"

#include "Bloco0EFD004.h"
#include "Layout003.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/frame/RunContext.h>

namespace efd {

QString pastaSql002()
{
    return QStringLiteral(":/efd/layout002_004/sql002");
}

void notasObservacao002(RunContext& ctx)
{
    ctx.scratch().clear(ChaveNotasObservacao);
    notasDaFamilia003(ctx, QStringLiteral("C300"), QStringLiteral("C320"));
    notasDaFamilia003(ctx, QStringLiteral("D500"), QStringLiteral("D590"));
}

LayoutDef layout002()
{
    LayoutDef l = layout003().patched(QStringLiteral("002"), pastaSql002());
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout002_004/campos002.txt")));
    // Its own window: the inventory's items ticked in a grid, nothing stored.
    l.windowClass = QStringLiteral("TF_ExportacaoEFD202");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital  - V. 2.0.2");
    l.window.size = QSize(681, 350);
    l.window.editorSize = QSize(681, 596);

    // Any period runs; registrations are written as stored, with no report.
    l.checks.removeIf([](const RunCheck& c) { return c.query == QLatin1String("Q_PeriodoNovaVersao"); });
    l.reportSections.clear();
    l.reportQuestion.clear();
    BlockDef* b0 = l.block(QStringLiteral("0"));
    BlockStep p0015;
    p0015.name = QStringLiteral("passe0015");
    p0015.pass = [](RunContext& ctx) { passe0015EFD004(ctx, false); };
    b0->replaceStep(p0015.name, p0015);
    BlockStep p0150;
    p0150.name = QStringLiteral("passe0150");
    p0150.pass = [](RunContext& ctx) { passe0150EFD004(ctx, false); };
    b0->replaceStep(p0150.name, p0150);

    // Key 3 from the consumer notes' C320 lines only.
    BlockStep notas;
    notas.name = QStringLiteral("notasObservacao");
    notas.pass = notasObservacao002;
    b0->replaceStep(notas.name, notas);

    // Table 002 has no 1700 and 1710: block 1 is the exports' 1100 and 1105.
    l.remove({QStringLiteral("1700")}, LayoutDef::Removal::Register);
    return l;
}

} // namespace efd
