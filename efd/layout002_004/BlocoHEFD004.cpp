/*
 * Builds the period's inventory in a temporary table, totals it in whole cents and declares the
 * registers that write it. The total reaches the block through ControleH, which both conditions in
 * blocoHEFD004 read, and through the parameter VL_INV. The fill therefore has to run before
 * hasContent is asked.
 */
#include "BlocoHEFD004.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

#include <cmath>

namespace efd {

void preencheInventario004(RunContext& ctx, const OpcoesBlocoH004& o)
{
    // Both results are reset ahead of the early returns, so a run without the block, or with a
    // total of 0 or less, ends with no content and VL_INV at 0.
    ctx.state<ControleH>().centavos = 0;
    ctx.setParam(QStringLiteral("VL_INV"), 0.0);
    if (!o.gerar)
        return;
    const QDate fim = ctx.params().value(QStringLiteral("DATA_FINAL")).toDate();
    const QDate base = o.dataBase.isValid() ? o.dataBase : fim;
    // Q_Inventario is bound from the run's parameters further down, so these have to be set first.
    // EMPRESA passes through an integer: a company code "007" becomes "7".
    ctx.setParam(QStringLiteral("DATA_BASE"), base);
    ctx.setParam(QStringLiteral("ULTIMO_PROCESSAMENTO"),
                 o.ultimoProcessamento() ? QStringLiteral("S") : QStringLiteral("N"));
    ctx.setParam(QStringLiteral("EMPRESA"),
                 QString::number(ctx.params().value(QStringLiteral("CODIGO_EMPRESA")).toInt()));

    kdb::Connection& db = ctx.db();
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_INVENTARIO_H (COD_ITEM TEXT, DESCRICAO TEXT, "
                              "UNID TEXT, QTD REAL, VL_UNIT REAL, VL_ITEM REAL)"));
    // The temporary table outlives the run on its connection, so rows of an earlier run are
    // removed here.
    db.execute(QStringLiteral("DELETE FROM EFD_INVENTARIO_H"));
    kdb::Query inventario(db, QStringLiteral("INSERT INTO EFD_INVENTARIO_H (COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, "
                                             "VL_ITEM)\n")
                                  + ctx.layout().querySql(QStringLiteral("Q_Inventario")));
    inventario.setParams(ctx.params());
    inventario.execSql();
    if (o.selecionados) {
        // The codes to drop are gathered first and deleted after the cursor is closed, so the
        // table is not changed while it is being read. A set that is present but empty removes
        // every line, unlike an unset one.
        QStringList fora;
        kdb::Query codigos(db, QStringLiteral("SELECT DISTINCT COD_ITEM FROM EFD_INVENTARIO_H"));
        for (codigos.open(); !codigos.eof(); codigos.next())
            if (const QString c = codigos.field(QStringLiteral("COD_ITEM")).asString(); !o.selecionados->contains(c))
                fora << c;
        codigos.close();
        kdb::Query tira(db, QStringLiteral("DELETE FROM EFD_INVENTARIO_H WHERE COD_ITEM = :COD_ITEM"));
        for (const QString& c : fora) {
            tira.setParam(QStringLiteral("COD_ITEM"), c);
            tira.execSql();
        }
    }

    // H005's VL_INV is the sum of the H010 lines as written: each in cents.
    kdb::Query linhas(db, QStringLiteral("SELECT COD_ITEM, UNID, VL_ITEM FROM EFD_INVENTARIO_H ORDER BY rowid"));
    // Rounding goes line by line: two lines of 1.004 give 100 + 100 = 200 cents, where rounding
    // their sum 2.008 would give 201.
    qint64 total = 0;
    for (linhas.open(); !linhas.eof(); linhas.next())
        total += std::llround(linhas.field(QStringLiteral("VL_ITEM")).asDouble() * 100.0);
    if (total <= 0)
        return;
    ScratchSet& s = ctx.scratch();
    for (linhas.open(); !linhas.eof(); linhas.next()) {
        s.insertText(ChaveProdutos, linhas.field(QStringLiteral("COD_ITEM")).asString());
        s.insertText(ChaveUnidades, linhas.field(QStringLiteral("UNID")).asString());
    }
    linhas.close();
    ctx.state<ControleH>().centavos = total;
    ctx.setParam(QStringLiteral("VL_INV"), double(total) / 100.0);
}

BlockDef blocoHEFD004()
{
    BlockDef h;
    h.code = QStringLiteral("H");
    h.opener = QStringLiteral("H001");
    h.closer = QStringLiteral("H990");
    h.hasContent = [](RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    RegisterDef h005 = registro(QStringLiteral("H005"), RegisterDef::Count::IfFamily, {}, {},
                                RegisterDef::Occurrence::AtMostOne);
    // The query argument is ignored and the test is the same as hasContent's, so the register and
    // its block cannot disagree.
    h005.when = [](const kdb::Query*, RunContext& ctx) { return ctx.state<ControleH>().centavos > 0; };
    declareHook(h005, Hook::When, {});
    RegisterDef h010 = registro(QStringLiteral("H010"), RegisterDef::Count::IfFamily, h005.code);
    h010.document = QStringLiteral("COD_ITEM");
    h.addFamily({h005, h010});
    return h;
}

} // namespace efd
