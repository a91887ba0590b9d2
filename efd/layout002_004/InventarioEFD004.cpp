/*
 * Rewrites the stored inventory of one company, period and base date, and supplies the rules of
 * the grid that edits it. regenera decides whether a rewrite is due by asking temGuardado, and
 * leaves the work to gera. For the grid, preparaGrade sets the dataset up before abreGrade binds
 * and opens it; the item, quantity and unit value setters then change fields of that dataset.
 */
#include "InventarioEFD004.h"

#include <db/Query.h>
#include <db/Transaction.h>

namespace efd {

namespace {

// Stored dates are cut to their first ten characters, so one with a time, such as 2024-01-31
// 00:00:00, still matches its day. The bound values are not cut here and have to compare equal to
// ten-character dates.
const char* const kDoPeriodo = "EMPRESA = :EMPRESA AND substr(DATA_INICIAL, 1, 10) = :DATA_INICIAL "
                               "AND substr(DATA_FINAL, 1, 10) = :DATA_FINAL AND substr(DATA_BASE, 1, 10) = :DATA_BASE";

} // namespace

InventarioEFD004::InventarioEFD004(kdb::Connection& db, const LayoutDef& layout)
    : db_(db)
    , layout_(layout)
{
}

int InventarioEFD004::gera(const OpcoesInventario& o, bool ultimoProcessamento)
{
    const kdb::Params p = InventarioEFD::parametros(o, ultimoProcessamento);
    kdb::Transaction t(db_);
    db_.execute(QStringLiteral("DELETE FROM KORVA_FIS.INVENTARIO_EFD WHERE ") + QString::fromLatin1(kDoPeriodo), p);
    int gravadas = 0;
    // With oiVazio only the delete above is committed: the stored copy ends empty and 0 is
    // returned.
    if (o.opcaoInclusao != oiVazio) {
        // The rows are read whole before any is stored: a stored copy read
        // under "Último Processamento" is not the one being written.
        kdb::Query linhas(db_, layout_.querySql(QStringLiteral("Q_Inventario")));
        linhas.setParams(p);
        QList<QVariantList> rows;
        for (linhas.open(); !linhas.eof(); linhas.next()) {
            QVariantList r;
            for (const char* c : {"COD_ITEM", "DESCRICAO", "UNID", "QTD", "VL_UNIT", "VL_ITEM"})
                r << linhas.field(QString::fromLatin1(c)).value;
            rows << r;
        }
        linhas.close();
        kdb::Query id(db_, QStringLiteral("SELECT KORVA_FIS.SQ_INVENTARIO_EFD.NEXTVAL FROM DUAL"));
        kdb::Query grava(db_, QStringLiteral("INSERT INTO KORVA_FIS.INVENTARIO_EFD (ID_INVENTARIO_EFD, EMPRESA, "
                                             "DATA_INICIAL, DATA_FINAL, DATA_BASE, COD_ITEM, DESCRICAO, UNID, QTD, "
                                             "VL_UNIT, VL_ITEM) VALUES (:ID, :EMPRESA, :DATA_INICIAL, :DATA_FINAL, "
                                             ":DATA_BASE, :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM)"));
        // Company, period and base date stay bound from p for all rows; the loop changes only the
        // ID and the six item columns.
        grava.setParams(p);
        for (const QVariantList& r : rows) {
            // Each opening of the query draws the next number of the sequence, so it is reopened
            // for every row.
            id.open();
            grava.setParam(QStringLiteral("ID"), id.value(0));
            id.close();
            // The values are matched by position with the column list of the reading loop above.
            // Both lists have to keep the same order, or a value is stored under another column.
            int i = 0;
            for (const char* c : {"COD_ITEM", "DESCRICAO", "UNID", "QTD", "VL_UNIT", "VL_ITEM"})
                grava.setParam(QString::fromLatin1(c), r.at(i++));
            grava.execSql();
            ++gravadas;
        }
    }
    t.commit();
    return gravadas;
}

bool InventarioEFD004::temGuardado(const OpcoesInventario& o)
{
    // Bound with the flag true, the query reads the stored copy instead of computing from stock.
    // One row is enough for the answer, so nothing is fetched beyond the opening.
    kdb::Query q(db_, layout_.querySql(QStringLiteral("Q_Inventario")));
    q.setParams(InventarioEFD::parametros(o, true));
    q.open();
    return !q.eof();
}

bool InventarioEFD004::regenera(const OpcoesInventario& o)
{
    // The stored copy is looked up only under oiUltimoProcessamento. When it is missing, gera gets
    // false and computes the rows, since there is no earlier copy to read.
    if (o.opcaoInclusao == oiUltimoProcessamento && temGuardado(o))
        return false;
    gera(o, false);
    return true;
}

void InventarioEFD004::preparaGrade(kdb::Dataset& ds, std::function<OpcoesInventario()> opcoes,
                                    std::function<QVariant()> novoId)
{
    ds.setSql(layout_.querySql(QStringLiteral("Q_InventarioEFD")));
    // Upd_InventarioEFD.
    ds.setUpdateSql({
        QStringLiteral("UPDATE KORVA_FIS.INVENTARIO_EFD SET COD_ITEM = :COD_ITEM, DESCRICAO = :DESCRICAO, "
                       "UNID = :UNID, QTD = :QTD, VL_UNIT = :VL_UNIT, VL_ITEM = :VL_ITEM "
                       "WHERE ID_INVENTARIO_EFD = :OLD_ID_INVENTARIO_EFD"),
        QStringLiteral("INSERT INTO KORVA_FIS.INVENTARIO_EFD (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, DATA_FINAL, "
                       "DATA_BASE, COD_ITEM, DESCRICAO, UNID, QTD, VL_UNIT, VL_ITEM) VALUES "
                       "(:ID_INVENTARIO_EFD, :EMPRESA, substr(:DATA_INICIAL, 1, 10), substr(:DATA_FINAL, 1, 10), "
                       "substr(:DATA_BASE, 1, 10), :COD_ITEM, :DESCRICAO, :UNID, :QTD, :VL_UNIT, :VL_ITEM)"),
        QStringLiteral("DELETE FROM KORVA_FIS.INVENTARIO_EFD WHERE ID_INVENTARIO_EFD = :OLD_ID_INVENTARIO_EFD"),
    });
    // Every post and delete reaches the database at once.
    ds.setCachedUpdates(false);
    // Both functions are captured by value because the handler runs after preparaGrade has
    // returned. Whatever they refer to has to live as long as the dataset can insert rows.
    ds.onNewRecord = [opcoes, novoId](kdb::Dataset& d) {
        const OpcoesInventario o = opcoes();
        d.setField(QStringLiteral("ID_INVENTARIO_EFD"), novoId());
        d.setField(QStringLiteral("EMPRESA"), o.empresa());
        d.setField(QStringLiteral("DATA_INICIAL"), o.dataInicial);
        d.setField(QStringLiteral("DATA_FINAL"), o.dataFinal);
        d.setField(QStringLiteral("DATA_BASE"), o.dataBase);
    };
}

void InventarioEFD004::abreGrade(kdb::Dataset& ds, const OpcoesInventario& o)
{
    ds.close();
    // The grid takes its values from the same parametros call that gera uses, so it opens on the
    // key the stored rows were written under.
    const kdb::Params p = InventarioEFD::parametros(o, true);
    for (const char* n : {"DATA_BASE", "DATA_INICIAL", "DATA_FINAL", "EMPRESA"})
        ds.setParam(QString::fromLatin1(n), p.value(QString::fromLatin1(n)));
    ds.open();
}

QString InventarioEFD004::sqlItens() const
{
    return layout_.querySql(QStringLiteral("Q_ItensInventario"));
}

void InventarioEFD004::defineItem(kdb::Dataset& ds, const QString& codigo)
{
    // The code is stored as typed but looked up trimmed: " 12 " keeps its blanks in COD_ITEM and
    // finds item "12".
    ds.setField(QStringLiteral("COD_ITEM"), codigo);
    // When set, buscaItem replaces the list query altogether: a pair of nulls from it clears both
    // fields and does not fall back on the query.
    if (buscaItem) {
        const auto [descricao, unidade] = buscaItem(codigo.trimmed());
        ds.setField(QStringLiteral("DESCRICAO"), descricao);
        ds.setField(QStringLiteral("UNID"), unidade);
        return;
    }
    // The list is wrapped as a subquery so that it can be filtered by its output column.
    // Description and unit are then read by position, 1 and 2, so the list has to keep them right
    // after the code.
    kdb::Query q(db_, QStringLiteral("SELECT * FROM (") + sqlItens() + QStringLiteral(") WHERE \"Código\" = :CODIGO"));
    q.setParam(QStringLiteral("CODIGO"), codigo.trimmed());
    q.open();
    ds.setField(QStringLiteral("DESCRICAO"), q.eof() ? QVariant() : q.value(1));
    ds.setField(QStringLiteral("UNID"), q.eof() ? QVariant() : q.value(2));
}

namespace {

// Both setters end here, so VL_ITEM follows whichever factor changed last. With QTD 3 and no
// VL_UNIT yet it is 0; once 2.5 is set it becomes 7.5.
void recalcula(kdb::Dataset& ds)
{
    const double qtd = ds.field(QStringLiteral("QTD")).value.toDouble();
    const double valor = ds.field(QStringLiteral("VL_UNIT")).value.toDouble();
    ds.setField(QStringLiteral("VL_ITEM"), qtd * valor);
}

} // namespace

void InventarioEFD004::defineQuantidade(kdb::Dataset& ds, const QVariant& qtd)
{
    // The new value has to be in the row first, because recalcula reads both factors back from the
    // dataset.
    ds.setField(QStringLiteral("QTD"), qtd);
    recalcula(ds);
}

void InventarioEFD004::defineValorUnitario(kdb::Dataset& ds, const QVariant& valor)
{
    ds.setField(QStringLiteral("VL_UNIT"), valor);
    recalcula(ds);
}

} // namespace efd
