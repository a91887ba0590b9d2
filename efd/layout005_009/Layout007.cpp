#include "Layout007.h"

#include "Layout008.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RunContext.h>
#include <efd/layout014_017/BlocoEEFD017.h>

#include <db/Query.h>

namespace efd {

namespace {

// An own-ICMS adjustment code of E110's lines has "0" as third character.
bool codigoProprio(const QString& codigo)
{
    return codigo.size() == 8 && codigo[2] == u'0';
}

// Block E's hooks as every layout sets them, then E111's line without an
// own-ICMS code recorded with its description and value and not written:
// E110 counts no such line either.
void preparaBlocoE007(RunContext& ctx)
{
    preparaBlocoE(ctx);
    RegisterDef* e111 = ctx.layout().find(QStringLiteral("E111"));
    if (!e111)
        return;
    e111->onRow = [conferencia = e111->onRow](kdb::Query& row, RunContext& c) {
        if (!codigoProprio(row.field(QStringLiteral("COD_AJ_APUR")).asString().trimmed())) {
            c.writer().recordProblem(QStringLiteral("E111"), QStringLiteral("COD_AJ_APUR"),
                                     QStringLiteral("ajuste sem código do ICMS próprio: linha não escrita"),
                                     row.field(QStringLiteral("DESCR_COMPL_AJ")).asString(),
                                     EfdWriter::fieldText(row.field(QStringLiteral("VL_AJ_APUR")).value));
            return false;
        }
        return conferencia ? conferencia(row, c) : true;
    };
}

} // namespace

QString pastaSql007()
{
    return QStringLiteral(":/efd/layout005_009/sql007");
}

LayoutDef layout007()
{
    LayoutDef l = layout008().patched(QStringLiteral("007"), pastaSql007());
    l.windowClass = QStringLiteral("TF_ExportacaoEFD211");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 2.0.11");
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout005_009/campos007.txt")));

    BlockDef* b0 = l.block(QStringLiteral("0"));
    b0->removeStep(QStringLiteral("coleta1400"));
    BlockStep prepara;
    prepara.name = QStringLiteral("preparaBlocoE");
    prepara.pass = preparaBlocoE007;
    b0->replaceStep(prepara.name, prepara);
    wrapHook(*l.find(QStringLiteral("E111")), Hook::OnRow, QStringLiteral("007"),
             {QStringLiteral("COD_AJ_APUR"), QStringLiteral("DESCR_COMPL_AJ"), QStringLiteral("VL_AJ_APUR")});
    return l;
}

} // namespace efd
