#include "Layout007.h"

#include "JanelasEFD005_009.h"
#include "Layout008.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

// E111's line under an own-ICMS code (third character "0", the lines E110
// counts); another is recorded with its description and value and not
// written.
bool ajusteProprio(kdb::Query& row, RunContext& ctx)
{
    const QString codigo = row.field(QStringLiteral("COD_AJ_APUR")).asString().trimmed();
    if (codigo.size() == 8 && codigo[2] == u'0')
        return true;
    ctx.writer().recordProblem(QStringLiteral("E111"), QStringLiteral("COD_AJ_APUR"),
                               QStringLiteral("ajuste sem código do ICMS próprio: linha não escrita"),
                               row.field(QStringLiteral("DESCR_COMPL_AJ")).asString(),
                               EfdWriter::fieldText(row.field(QStringLiteral("VL_AJ_APUR")).value));
    return false;
}

} // namespace

QString pastaSql007()
{
    return QStringLiteral(":/efd/layout005_009/sql007");
}

LayoutDef layout007()
{
    LayoutDef l = layout008().patched(QStringLiteral("007"), pastaSql007());
    janelaEditor007(l);
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos007.txt")));

    // The pass that sets block E's hooks for the run sets E111's too: the
    // run's hook goes behind ajusteProprio.
    BlockStep* prepara = l.block(QStringLiteral("0"))->step(QStringLiteral("preparaBlocoE"));
    prepara->pass = [preparaBlocoE = prepara->pass](RunContext& ctx) {
        preparaBlocoE(ctx);
        if (RegisterDef* e111 = ctx.layout().find(QStringLiteral("E111")))
            e111->onRow = [conferencia = e111->onRow](kdb::Query& row, RunContext& c) {
                return ajusteProprio(row, c) && (!conferencia || conferencia(row, c));
            };
    };
    RegisterDef* e111 = l.find(QStringLiteral("E111"));
    e111->onRow = ajusteProprio;
    wrapHook(*e111, Hook::OnRow, QStringLiteral("007"),
             {QStringLiteral("COD_AJ_APUR"), QStringLiteral("DESCR_COMPL_AJ"), QStringLiteral("VL_AJ_APUR")});
    return l;
}

} // namespace efd
