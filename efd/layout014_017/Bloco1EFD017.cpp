#include "Bloco1EFD017.h"

#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/RegisterRunner.h>

namespace efd {

namespace {

// 1110 stands only under the items of an indirect export.
bool exportacaoIndireta(const kdb::Query* item, RunContext&)
{
    return item && item->field(QStringLiteral("NAT_EXP")).asInt() == 1;
}

// The families of 1100 and 1700 as the block writes them; the collection of
// block 0 walks the same queries under names of its own.
QList<RegisterDef> familia1100(const QString& prefixo)
{
    RegisterDef r1100 = registro(QStringLiteral("1100"), RegisterDef::Count::AfterFamily);
    RegisterDef r1105 = registro(QStringLiteral("1105"), RegisterDef::Count::AfterFamily, r1100.code, {{QStringLiteral("ID_INVOICE"), QStringLiteral("ID_INVOICE")},
                                     {QStringLiteral("NAT_EXP"), QStringLiteral("NAT_EXP")}});
    // COD_ITEM is bound as the text it is: a product code need not be a number.
    RegisterDef r1110 = registro(QStringLiteral("1110"), RegisterDef::Count::AfterFamily, r1105.code, {{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("COD_ITEM")},
                                     {QStringLiteral("ID_CONTAINER"), QStringLiteral("ID_CONTAINER")}});
    r1110.when = exportacaoIndireta;
    r1100.document = QStringLiteral("NRO_DE");
    r1105.document = r1110.document = QStringLiteral("NUM_DOC");
    if (!prefixo.isEmpty()) {
        for (RegisterDef* r : {&r1100, &r1105, &r1110}) {
            r->code = prefixo + r->code;
            if (!r->parent.isEmpty())
                r->parent = prefixo + r->parent;
        }
    }
    return {r1100, r1105, r1110};
}

// 1010's indicators from whether the families have rows; their top queries
// stay open for the families' walks.
void indicadores1010(RunContext& ctx)
{
    ctx.setParam(QStringLiteral("LISTA_UNIDADE_MEDIDA"), QStringLiteral("N"));
    for (const LayoutDef::Indicator& i : ctx.layout().indicators1010) {
        const RegisterDef* def = ctx.layout().find(i.reg);
        const bool tem = def && RegisterRunner::hasRows(*def, ctx);
        ctx.setParam(i.field, tem ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

} // namespace

BlockDef bloco1EFD017()
{
    BlockDef b;
    b.code = QStringLiteral("1");
    b.opener = QStringLiteral("1001");
    b.closer = QStringLiteral("1990");
    // 1010 is written on every run.
    b.hasContent = [](RunContext&) { return true; };
    b.addPass(QStringLiteral("indicadores1010"), indicadores1010);
    b.addFamily({registro(QStringLiteral("1010"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)});
    b.addFamily(familia1100({}));
    RegisterDef r1400 = registro(QStringLiteral("1400"), RegisterDef::Count::AfterFamily);
    r1400.document = QStringLiteral("COD_ITEM_IPM");
    b.addFamily({r1400});
    RegisterDef r1601 = registro(QStringLiteral("1601"), RegisterDef::Count::AfterFamily);
    r1601.document = QStringLiteral("COD_PART_IP");
    b.addFamily({r1601});
    RegisterDef r1700 = registro(QStringLiteral("1700"), RegisterDef::Count::AfterFamily);
    r1700.document = QStringLiteral("NUM_DOC_INI");
    RegisterDef r1710 = registro(QStringLiteral("1710"), RegisterDef::Count::AfterFamily, r1700.code, {{QStringLiteral("NUM_DOC_INI"), QStringLiteral("NUM_DOC_INI")},
                                     {QStringLiteral("NUM_DOC_FIN"), QStringLiteral("NUM_DOC_FIN")},
                                     {QStringLiteral("SER"), QStringLiteral("SER")}});
    b.addFamily({r1700, r1710});
    return b;
}

void coleta1400(RunContext& ctx)
{
    const QString c = QStringLiteral("Q_Registro1400");
    ctx.setParam(QStringLiteral("LISTA_UNIDADE_MEDIDA"), QStringLiteral("S"));
    coletar({consulta(c, c,
                      {alimenta(ChaveUnidades, {}, QStringLiteral("UNIDADE_MEDIDA")),
                       alimenta(ChaveProdutos, {}, QStringLiteral("PRODUTO_0200")),
                       alimenta(ChaveMateriais, QStringLiteral("MATERIAL_0200"), QStringLiteral("MATERIAL_0200"))})},
            ctx);
    ctx.setParam(QStringLiteral("LISTA_UNIDADE_MEDIDA"), QStringLiteral("N"));
}

void coleta1601(RunContext& ctx)
{
    if (!ctx.layout().find(QStringLiteral("1601")))
        return;
    const QString c = QStringLiteral("Q_Registro1601");
    coletar({consulta(c, c,
                      {alimenta(ChaveParticipantes, QStringLiteral("COD_PART"), {}, true),
                       alimenta(ChaveParticipantes, QStringLiteral("COD_PART2"), {}, true)})},
            ctx);
}

void coleta1110(RunContext& ctx)
{
    const QString prefixo = QStringLiteral("coleta");
    QList<RegisterDef> f = familia1100(prefixo);
    // The layout wants every COD_ITEM of 1105 in 0200, whether or not the
    // period's other documents bring it.
    f[1].feeds = {alimenta(ChaveProdutos, {}, QStringLiteral("PRODUTO_0200")),
                  alimenta(ChaveMateriais, QStringLiteral("MATERIAL_0200"), QStringLiteral("MATERIAL_0200"))};
    f[2].feeds = {alimenta(ChaveParticipantes, QStringLiteral("COD_PART"), {}, true),
                  alimenta(ChaveUnidades, {}, QStringLiteral("UNID"))};
    coletar(doLeiaute(f, ctx, prefixo), ctx);
}

} // namespace efd
