/*
 * Describes four register families of block C as flat lists, parents ahead of their children, and
 * fills the table that ties Z reductions to documents. A child names its parent's code and the
 * columns that tie its query to the parent's current row, so nesting comes from these names and
 * not from the list's shape. The families hold no data and open no query themselves. The table has
 * to be filled before block C is walked, because C410, C460 and C490 read it.
 */
#include "BlocoCEFD017.h"

#include "Layout017.h"

#include <db/Query.h>

#include <efd/frame/RunContext.h>

namespace efd {

namespace {

// A binding whose column has the same name on both sides. Where the names differ, as in C890 and
// C895, the pair is written out instead.
ParentBinding coluna(const QString& name)
{
    return {name, name};
}

} // namespace

QList<RegisterDef> familiaC400()
{
    // Shared by the four registers directly under C405. C470 hangs one level lower, under C460,
    // and so is bound by document instead.
    const QList<ParentBinding> reducao{coluna(QStringLiteral("ID_REDUCAO_Z"))};
    RegisterDef c400 = registro(QStringLiteral("C400"), RegisterDef::Count::AfterFamily);
    c400.document = QStringLiteral("ECF_FAB");
    return {
        c400,
        registro(QStringLiteral("C405"), RegisterDef::Count::AfterFamily, QStringLiteral("C400"), {coluna(QStringLiteral("SEQUENCIAL_PDV"))}),
        registro(QStringLiteral("C410"), RegisterDef::Count::AfterFamily, QStringLiteral("C405"), reducao),
        registro(QStringLiteral("C420"), RegisterDef::Count::AfterFamily, QStringLiteral("C405"), reducao),
        registro(QStringLiteral("C460"), RegisterDef::Count::AfterFamily, QStringLiteral("C405"), reducao),
        registro(QStringLiteral("C470"), RegisterDef::Count::AfterFamily, QStringLiteral("C460"), {coluna(QStringLiteral("ID_NOTA_FISCAL"))}),
        registro(QStringLiteral("C490"), RegisterDef::Count::AfterFamily, QStringLiteral("C405"), reducao),
    };
}

QList<RegisterDef> familiaC500()
{
    const QList<ParentBinding> nota{coluna(QStringLiteral("ID_NOTA_FISCAL"))};
    RegisterDef c510 = registro(QStringLiteral("C510"), RegisterDef::Count::AfterFamily, QStringLiteral("C500"), nota);
    c510.numbered = QStringLiteral("NUM_ITEM");
    RegisterDef c500 = registro(QStringLiteral("C500"), RegisterDef::Count::AfterFamily);
    c500.document = QStringLiteral("NUM_DOC");
    return {
        c500,
        c510,
        registro(QStringLiteral("C590"), RegisterDef::Count::AfterFamily, QStringLiteral("C500"), nota),
    };
}

QList<RegisterDef> familiaC800()
{
    const QList<ParentBinding> nota{coluna(QStringLiteral("ID_NOTA_FISCAL"))};
    RegisterDef c800 = registro(QStringLiteral("C800"), RegisterDef::Count::AfterFamily);
    c800.document = QStringLiteral("NUM_CFE");
    return {
        c800,
        registro(QStringLiteral("C850"), RegisterDef::Count::AfterFamily, QStringLiteral("C800"), nota),
        registro(QStringLiteral("C855"), RegisterDef::Count::AfterFamily, QStringLiteral("C800"), nota),
    };
}

QList<RegisterDef> familiaC860()
{
    // C890 reads the C860 line's day, company and SAT serial, C895 its day and
    // model (observations of the whole group); a day's cancelled coupons
    // (CANCELADOS 1) stand on a line without children.
    const ParentBinding dia = coluna(QStringLiteral("DATA_EMISSAO"));
    // Both children take this beside the day, since the day alone would not tell its line of
    // cancelled coupons from its ordinary line.
    const ParentBinding cancelados = coluna(QStringLiteral("CANCELADOS"));
    return {
        registro(QStringLiteral("C860"), RegisterDef::Count::AfterFamily),
        registro(QStringLiteral("C890"), RegisterDef::Count::AfterFamily, QStringLiteral("C860"), {dia, coluna(QStringLiteral("CODIGO_EMPRESA")),
                  {QStringLiteral("SAT_NUMERO_SERIE_EQUIPAMENTO"), QStringLiteral("NR_SAT_EQUIPAMENTO")}, cancelados}),
        registro(QStringLiteral("C895"), RegisterDef::Count::AfterFamily, QStringLiteral("C860"), {dia, {QStringLiteral("COD_MOD"), QStringLiteral("COD_MOD_CUPOM")}, cancelados}),
    };
}

void notasDasReducoesZ(RunContext& ctx)
{
    // The primary key spans both columns: a reduction may have many documents, but the same pair
    // can stand in the table only once.
    ctx.fillTable(QStringLiteral("EFD_REDUCAO_NOTA"),
                  QStringLiteral("ID_REDUCAO_Z NUMBER, ID_NOTA_FISCAL NUMBER, PRIMARY KEY (ID_REDUCAO_Z, ID_NOTA_FISCAL)"),
                  QStringLiteral("Q_ReducaoZNotas"));
}

} // namespace efd
