/*
 * Stages what block 1 contributes to the run's shared tables and defines the block's families.
 * Block 0 runs the staging as a pass before its 0190 and 0200 families, so the items and units of
 * the 1105 lines are in the scratch set by then. The staging reads the same query components that
 * 1100 and 1105 are named after.
 */
#include "Bloco1EFD004.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

void itensBloco1EFD004(RunContext& ctx)
{
    kdb::Connection& db = ctx.db();
    // Both statements belong to this pass alone, apart from those the context keeps per register,
    // and end with it.
    kdb::Query faturas(db, ctx.layout().querySql(QStringLiteral("Q_Registro1100")));
    kdb::Query itens(db, ctx.layout().querySql(QStringLiteral("Q_Registro1105")));
    faturas.setParams(ctx.params());
    ScratchSet& s = ctx.scratch();
    for (faturas.open(); !faturas.eof(); faturas.next()) {
        itens.setParams(ctx.params());
        // Set after the run's parameters, so the current invoice's value is the one that stands
        // when the query opens.
        itens.setParam(QStringLiteral("ID_INVOICE"), faturas.field(QStringLiteral("ID_INVOICE")).value);
        for (itens.open(); !itens.eof(); itens.next()) {
            // An item found on several invoices is written once, since insertText drops repeats.
            // The code goes in as read, while a unit is trimmed and skipped when blank.
            s.insertText(ChaveProdutos, itens.field(QStringLiteral("COD_ITEM")).asString());
            if (const QString u = itens.field(QStringLiteral("UNID_INV")).asString().trimmed(); !u.isEmpty())
                s.insertText(ChaveUnidades, u);
        }
        itens.close();
    }
    faturas.close();
    ctx.fillTable(QStringLiteral("EFD_VALOR_1400"), QStringLiteral("COD_ITEM, MUN, VALOR, CODIGO_MATERIAL, UNID_INV"),
                  QStringLiteral("Q_IncluirValores1400"));
    ctx.fillTable(QStringLiteral("EFD_NOTA_CONTINGENCIA"),
                  QStringLiteral("CODIGO_EMPRESA, FORMA, SERIE, NUMERO, ID_PARAMETRO, CANCELADA"),
                  QStringLiteral("Q_IncluirNotasContingencia"));
}

BlockDef bloco1EFD004()
{
    using C = RegisterDef::Count;
    BlockDef b;
    b.code = QStringLiteral("1");
    b.opener = QStringLiteral("1001");
    b.closer = QStringLiteral("1990");
    // IND_MOV from whether a family's top query has a row (the frame's rule).
    RegisterDef r1100 = registro(QStringLiteral("1100"), C::AfterFamily);
    r1100.document = QStringLiteral("NRO_DE");
    // The binding repeats the link itensBloco1EFD004 follows by hand; change both together, or the
    // staged items and the written lines will differ.
    RegisterDef r1105 = registro(QStringLiteral("1105"), C::AfterFamily, r1100.code,
                                 {{QStringLiteral("ID_INVOICE"), QStringLiteral("ID_INVOICE")}});
    r1105.document = QStringLiteral("NUM_DOC");
    b.addFamily({r1100, r1105});
    RegisterDef r1400 = registro(QStringLiteral("1400"), C::AfterFamily);
    r1400.document = QStringLiteral("COD_ITEM");
    b.addFamily({r1400});
    RegisterDef r1700 = registro(QStringLiteral("1700"), C::AfterFamily);
    r1700.document = QStringLiteral("NUM_DOC_INI");
    // All three values pick the children: a 1700 row with numbers 1 to 50 of series A opens 1710
    // with 1, 50 and A.
    b.addFamily({r1700, registro(QStringLiteral("1710"), C::AfterFamily, r1700.code,
                                 {{QStringLiteral("NUM_DOC_INI"), QStringLiteral("NUM_DOC_INI")},
                                  {QStringLiteral("NUM_DOC_FIN"), QStringLiteral("NUM_DOC_FIN")},
                                  {QStringLiteral("SERIE"), QStringLiteral("SERIE")}})});
    return b;
}

} // namespace efd
