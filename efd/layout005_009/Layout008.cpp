/*
 * Derives its definition from layout009() by dropping block K, 0210 and three collecting steps of
 * block 0, then patching the field table. E220 gets comCodigo as its row hook, which passes a line
 * that has an adjustment code and otherwise records the problem through the run's writer.
 */
#include "Layout008.h"

#include "JanelasEFD005_009.h"
#include "Layout009.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

// An ST adjustment whose history no code fits: recorded with its
// description and value, and not written.
bool comCodigo(kdb::Query& row, RunContext& ctx)
{
    // The text is trimmed before the test, so a code made only of blanks counts as missing.
    if (!row.field(QStringLiteral("COD_AJ_APUR")).asString().trimmed().isEmpty())
        return true;
    ctx.writer().recordProblem(QStringLiteral("E220"), QStringLiteral("COD_AJ_APUR"),
                               QStringLiteral("histórico sem código de ajuste: linha não escrita"),
                               row.field(QStringLiteral("DESCR_COMPL_AJ")).asString(),
                               EfdWriter::fieldText(row.field(QStringLiteral("VL_AJ_APUR")).value));
    return false;
}

} // namespace

QString pastaSql008()
{
    return QStringLiteral(":/efd/layout005_009/sql008");
}

LayoutDef layout008()
{
    LayoutDef l = layout009().patched(QStringLiteral("008"), pastaSql008());
    janelaEditor008(l);

    // Table 008 (guide 2.0.13, for 2014): no block K, no 0210, H010 of 10 fields.
    l.removeBlock(QStringLiteral("K"));
    l.remove({QStringLiteral("0210")}, LayoutDef::Removal::Register);
    BlockDef* b0 = l.block(QStringLiteral("0"));
    for (const char* passo : {"coletaBlocoK", "coletaOrdensK", "coleta0210"})
        b0->removeStep(QString::fromLatin1(passo));
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos008.txt")));

    RegisterDef* e220 = l.find(QStringLiteral("E220"));
    e220->onRow = comCodigo;
    // These are the columns comCodigo reads by name; one added there belongs in this list too.
    declareHook(*e220, Hook::OnRow, {"COD_AJ_APUR", "DESCR_COMPL_AJ", "VL_AJ_APUR"});
    return l;
}

} // namespace efd
