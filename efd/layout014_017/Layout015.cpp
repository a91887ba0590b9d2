#include "Layout015.h"

#include "Bloco0EFD017.h"
#include <efd/export/Coleta.h>
#include "Layout016.h"
#include "Layout017.h"

#include <efd/frame/RunContext.h>

#include <QSet>

namespace efd {

namespace {

bool tipoProduzido(const kdb::Query& item)
{
    const QString tipo = item.field(QStringLiteral("TIPO_ITEM")).asString().trimmed();
    return tipo == QLatin1String("03") || tipo == QLatin1String("04");
}

bool blocoKCompleto(RunContext& ctx)
{
    const Controle0000& c = ctx.state<Controle0000>();
    return c.geraBlocoK == 1 && c.blocoKCompleto == 0;
}

// Whether every component of every product with a technical sheet that 0200
// may list, and its unit, is already in the scratch: the collection would
// then add nothing, whichever of them 0200 lists as produced, and 0200 need
// not be listed for it.
bool componentesNaColeta(RunContext& ctx, kdb::Query& componentes)
{
    kdb::Query& produtos = ctx.query(QStringLiteral("coleta0210Produtos"), QStringLiteral("Q_Produtos0210"));
    QStringList codigos;
    for (produtos.open(); !produtos.eof(); produtos.next())
        codigos << produtos.field(QStringLiteral("CODIGO_PRODUTO")).asString();
    produtos.close();
    const ScratchSet& scratch = ctx.scratch();
    for (const QString& produto : codigos) {
        componentes.setParams(ctx.params());
        componentes.setParam(QStringLiteral("CODIGO_PRODUTO"), produto);
        bool conhecidos = true;
        for (componentes.open(); conhecidos && !componentes.eof(); componentes.next()) {
            const QString codigo = componentes.field(QStringLiteral("COD_ITEM_COMP")).asString().trimmed();
            if (componentes.field(QStringLiteral("TIPO_MATERIAL")).asString().trimmed() == QLatin1String("M"))
                conhecidos = scratch.contains(ChaveMateriais, codigo,
                                              componentes.field(QStringLiteral("CODIGO_MATERIAL")).value);
            else
                conhecidos = scratch.contains(ChaveProdutos, codigo, QVariant());
            const QString unidade = componentes.field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString().trimmed();
            if (conhecidos && !unidade.isEmpty())
                conhecidos = scratch.contains(ChaveUnidades, unidade, QVariant());
        }
        componentes.close();
        if (!conhecidos)
            return false;
    }
    return true;
}

void coleta1600(RunContext& ctx)
{
    const QString c = QStringLiteral("Q_Registro1600");
    coletar({consulta(c, c, {alimenta(ChaveParticipantes, QStringLiteral("ID_ENTIDADE"), {}, true)})}, ctx);
}

} // namespace

QString pastaSql015()
{
    return QStringLiteral(":/efd/layout014_017/sql015");
}

void coleta0210(RunContext& ctx)
{
    if (!blocoKCompleto(ctx))
        return;
    kdb::Query& componentes = ctx.query(QStringLiteral("coleta0210"), QStringLiteral("Q_Registro0210"));
    if (componentesNaColeta(ctx, componentes))
        return;
    kdb::Query& itens = ctx.query(QStringLiteral("coleta0200"), QStringLiteral("Q_Registro0200"));
    // 0200's items are listed again only when a component added a material
    // (key 6) or a product (key 10) that the scratch did not hold: otherwise
    // the list, and so its produced items, are what the last pass read.
    QSet<QString> vistos;
    for (bool novos = true; novos;) {
        novos = false;
        QStringList produzidos;
        itens.setParams(ctx.params());
        for (itens.open(); !itens.eof(); itens.next()) {
            const QString item = itens.field(QStringLiteral("COD_ITEM")).asString().trimmed();
            if (tipoProduzido(itens) && !vistos.contains(item))
                produzidos << item;
        }
        itens.close();
        for (const QString& item : produzidos) {
            vistos.insert(item);
            componentes.setParams(ctx.params());
            componentes.setParam(QStringLiteral("CODIGO_PRODUTO"), item);
            for (componentes.open(); !componentes.eof(); componentes.next()) {
                const QVariant material = componentes.field(QStringLiteral("CODIGO_MATERIAL")).value;
                const QString codigo = componentes.field(QStringLiteral("COD_ITEM_COMP")).asString().trimmed();
                if (componentes.field(QStringLiteral("TIPO_MATERIAL")).asString().trimmed() == QLatin1String("M"))
                    novos |= ctx.scratch().insert(ChaveMateriais, codigo, material);
                else
                    novos |= ctx.scratch().insertText(ChaveProdutos, codigo);
                const QString unidade = componentes.field(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString().trimmed();
                if (!unidade.isEmpty())
                    ctx.scratch().insertText(ChaveUnidades, unidade);
            }
            componentes.close();
        }
    }
}

LayoutDef layout015()
{
    LayoutDef l = layout016().patched(QStringLiteral("015"), pastaSql015());
    l.scope = LayoutDef::Scope::Company;
    l.windowClass = QStringLiteral("TF_ExportacaoEFD306");
    l.windowCaption = QStringLiteral("Escrituração Fiscal Digital - V. 3.0.6");

    // Table 015: 1600 for 1601, 0220 and C500 shorter; it still lists E530
    // and K260/K265, which this layout does not write.
    l.fields.patch(FieldTable::load(QStringLiteral(":/efd/layout014_017/campos015.txt")));
    l.remove({QStringLiteral("E530"), QStringLiteral("K260")}, LayoutDef::Removal::Lines);

    // 0210 after each item's 0205, for the products of a complete block K.
    RegisterDef r0210 = registro(QStringLiteral("0210"), RegisterDef::Count::AfterFamily, QStringLiteral("0200"),
                                 {{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("COD_ITEM")}});
    r0210.when = [](const kdb::Query* item, RunContext& ctx) {
        return item && blocoKCompleto(ctx) && tipoProduzido(*item);
    };
    declareHook(r0210, Hook::When, {"TIPO_ITEM"});
    l.insertAfter(QStringLiteral("0205"), r0210);
    BlockDef* b0 = l.block(QStringLiteral("0"));
    b0->insertStepAfter(QStringLiteral("itensPeriodo"), {.name = QStringLiteral("coleta0210"), .pass = coleta0210});
    b0->replaceStep(QStringLiteral("coleta1601"), {.name = QStringLiteral("coleta1600"), .pass = coleta1600});

    // 1600 where 1601 stood; 1010's IND_CART from it.
    RegisterDef r1600 = registro(QStringLiteral("1600"), RegisterDef::Count::AfterFamily);
    r1600.document = QStringLiteral("COD_PART");
    l.block(QStringLiteral("1"))->replaceStep(QStringLiteral("1601"), {.name = r1600.code, .family = {r1600}});
    for (LayoutDef::Indicator& i : l.indicators1010)
        if (i.reg == QLatin1String("1601"))
            i.reg = r1600.code;

    l.remove({QStringLiteral("1601")}, LayoutDef::Removal::FieldTable);
    l.reportSections.removeAll(QStringLiteral("Q_InconsistenciaIntermediador"));
    return l;
}

} // namespace efd
