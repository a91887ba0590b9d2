#include "Layout003.h"

#include "Layout004.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

QString pastaSql003()
{
    return QStringLiteral(":/efd/layout002_004/sql003");
}

void notasDaFamilia003(RunContext& ctx, const QString& pai, const QString& filho)
{
    const RegisterDef* p = ctx.layout().find(pai);
    const RegisterDef* f = ctx.layout().find(filho);
    if (!p || !f)
        return;
    kdb::Query linhas(ctx.db(), ctx.layout().querySql(f->query));
    const auto guarda = [&] {
        for (linhas.open(); !linhas.eof(); linhas.next())
            ctx.scratch().insertNumber(ChaveNotasObservacao, linhas.field(QStringLiteral("ID_NOTA_FISCAL")).asDouble());
        linhas.close();
    };
    // A child read once per walk holds every parent row's lines.
    if (f->bindings.isEmpty()) {
        linhas.setParams(ctx.params());
        guarda();
        return;
    }
    kdb::Query topo(ctx.db(), ctx.layout().querySql(p->query));
    topo.setParams(ctx.params());
    for (topo.open(); !topo.eof(); topo.next()) {
        linhas.setParams(ctx.params());
        for (const ParentBinding& b : f->bindings)
            linhas.setParam(b.param, topo.field(b.column).value);
        guarda();
    }
    topo.close();
}

void notasObservacao003(RunContext& ctx)
{
    ctx.scratch().clear(ChaveNotasObservacao);
    notasDaFamilia003(ctx, QStringLiteral("C300"), QStringLiteral("C320"));
    notasDaFamilia003(ctx, QStringLiteral("C350"), QStringLiteral("C390"));
    notasDaFamilia003(ctx, QStringLiteral("D500"), QStringLiteral("D590"));
}

LayoutDef layout003()
{
    LayoutDef l = layout004().patched(QStringLiteral("003"), pastaSql003());
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout002_004/campos003.txt")));
    // 004's window, named and titled for 003, without its F3 keys; the grid's
    // codes look their description and unit up by their prefix.
    l.windowClass = QStringLiteral("TF_ExportacaoEFD");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital");
    l.window.f3Keys = false;
    l.editor.itemByCodePrefix = true;

    // One guard, for 2011 on; no fiscal-printer series check (key 12).
    l.keysCleared.removeAll(ChaveSerieEcf);
    l.checks.removeIf([](const RunCheck& c) {
        return c.query == QLatin1String("Q_PeriodoAnterior") || c.query == QLatin1String("Q_PeriodoPosterior")
            || c.query == QLatin1String("Q_ValidaRegistroC400");
    });
    l.checks.prepend(RunCheck{
        .query = QStringLiteral("Q_PeriodoNovaVersao"),
        .dialog = RunCheck::Dialog::Warning,
        .message = QStringLiteral("Período não permitido nesta versão. Para datas a partir de 01/01/2011 utilizar a "
                                  "nova versão"),
        .stage = RunCheck::Stage::BeforeCompanies,
    });
    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaSerieEcf"));
    l.reportQuestion = QStringLiteral("O arquivo foi gerado com algumas inscrições de entidades erradas e/ou Códigos "
                                      "de NCM nulos! deseja visualizá-las ?");

    // No CIAP: no block G, no goods, accounts or cost centres in block 0.
    l.removeBlock(QStringLiteral("G"));
    l.block(QStringLiteral("0"))->removeStep(QStringLiteral("ciap"));
    l.remove({QStringLiteral("0300"), QStringLiteral("0500"), QStringLiteral("0600")}, LayoutDef::Removal::Register);
    // Table 003 lists the coupon under the text; the layout writes none.
    l.remove({QStringLiteral("C114")}, LayoutDef::Removal::Lines);
    // Table 003 lists the fiscal printers' family; the layout writes none and
    // stages no Z reduction.
    l.remove({QStringLiteral("C400")}, LayoutDef::Removal::Lines);
    l.block(QStringLiteral("0"))->removeStep(QStringLiteral("reducoesZ"));
    // Table 003 lists 1400; the layout writes none (nor its items in 0190 and
    // 0200): 1001 says whether 1100 or 1700 has a row.
    l.remove({QStringLiteral("1400")}, LayoutDef::Removal::Lines);

    // The observations after the texts, key 3 filled just before them.
    BlockDef* b0 = l.block(QStringLiteral("0"));
    BlockStep notas;
    notas.name = QStringLiteral("notasObservacao");
    notas.pass = notasObservacao003;
    b0->insertStepAfter(QStringLiteral("0450"), notas);
    BlockStep r0460;
    r0460.name = QStringLiteral("0460");
    r0460.family = {registro(QStringLiteral("0460"), RegisterDef::Count::AfterFamily)};
    b0->insertStepAfter(notas.name, r0460);
    return l;
}

} // namespace efd
