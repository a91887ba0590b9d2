/*
 * Builds the definition of Block E from three families, headed by E100, E200 and E500. The
 * adjustment registers E111 and E220 pass through semCodigoNaoEscrito, whose row hook keeps a line
 * without a code out of the file and reports it to the writer.
 */
#include "BlocoEEFD004.h"

#include <efd/frame/EfdWriter.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

// An adjustment line whose history no code of the layout fits: recorded
// with its description and value, and not written.
RegisterDef semCodigoNaoEscrito(RegisterDef r)
{
    // The code is copied because the hook outlives the parameter `r`.
    const QString code = r.code;
    r.onRow = [code](kdb::Query& row, RunContext& ctx) {
        // A code of blanks alone counts as missing. True lets the line be written; false, further
        // down, drops it after the problem has been recorded.
        if (!row.field(QStringLiteral("COD_AJ_APUR")).asString().trimmed().isEmpty())
            return true;
        ctx.writer().recordProblem(code, QStringLiteral("COD_AJ_APUR"),
                                   QStringLiteral("histórico sem código de ajuste: linha não escrita"),
                                   row.field(QStringLiteral("DESCR_COMPL_AJ")).asString(),
                                   EfdWriter::fieldText(row.field(QStringLiteral("VL_AJ_APUR")).value));
        return false;
    };
    declareHook(r, Hook::OnRow, {"COD_AJ_APUR", "DESCR_COMPL_AJ", "VL_AJ_APUR"});
    return r;
}

} // namespace

BlockDef blocoEEFD004()
{
    using O = RegisterDef::Occurrence;
    using C = RegisterDef::Count;
    BlockDef e;
    e.code = QStringLiteral("E");
    e.opener = QStringLiteral("E001");
    e.closer = QStringLiteral("E990");
    // E100, E110, E500 and E520 are written on every run.
    e.hasContent = [](RunContext&) { return true; };
    const QString e100 = QStringLiteral("E100"), e110 = QStringLiteral("E110"), e200 = QStringLiteral("E200"),
                  e210 = QStringLiteral("E210"), e500 = QStringLiteral("E500");
    const ParentBinding uf{QStringLiteral("UF_ST"), QStringLiteral("UF_ST")};
    // With at most one E100 and one E110, the children need no binding columns.
    e.addFamily({registro(e100, C::AfterFamily, {}, {}, O::AtMostOne),
                 registro(e110, C::AfterFamily, e100, {}, O::AtMostOne),
                 semCodigoNaoEscrito(registro(QStringLiteral("E111"), C::AfterFamily, e110)),
                 registro(QStringLiteral("E116"), C::AfterFamily, e110)});
    // Here the state ties the levels together: a row with UF_ST "MT" receives only children of
    // "MT". E210 must deliver UF_ST too, as E220 is matched against it.
    e.addFamily({registro(e200, C::AfterFamily), registro(e210, C::AfterFamily, e200, {uf}, O::AtMostOne),
                 semCodigoNaoEscrito(registro(QStringLiteral("E220"), C::AfterFamily, e210, {uf})),
                 registro(QStringLiteral("E250"), C::AfterFamily, e200, {uf})});
    e.addFamily({registro(e500, C::AfterFamily, {}, {}, O::AtMostOne), registro(QStringLiteral("E510"), C::AfterFamily, e500),
                 registro(QStringLiteral("E520"), C::AfterFamily, e500, {}, O::AtMostOne)});
    return e;
}

} // namespace efd
