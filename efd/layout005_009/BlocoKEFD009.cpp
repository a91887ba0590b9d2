#include "BlocoKEFD009.h"

#include <efd/export/Coleta.h>
#include <efd/export/EstadoExportacao.h>

#include <efd/frame/RunContext.h>

#include <db/Query.h>

namespace efd {

namespace {

// The column's value; Null when the source has no such column.
QVariant valor(const kdb::Query& row, const char* coluna)
{
    const int c = row.fieldIndex(QString::fromLatin1(coluna));
    return c < 0 ? QVariant() : row.value(c);
}

QString texto(const kdb::Query& row, const char* coluna)
{
    return valor(row, coluna).toString().trimmed();
}

// A K235 input's material and unit into block 0's keys; writes no line.
bool coletaInsumo(kdb::Query& row, RunContext& ctx)
{
    const QString item = texto(row, "COD_ITEM");
    if (item.isEmpty())
        return false;
    const QVariant material = valor(row, "CODIGO_MATERIAL");
    if (texto(row, "TIPO_MATERIAL") == QLatin1String("M") && !material.isNull())
        ctx.scratch().insert(ChaveMateriais, item, material);
    else
        ctx.scratch().insertText(ChaveProdutos, item);
    const QString unidade = texto(row, "CODIGO_UNIDADE_MEDIDA");
    if (!unidade.isEmpty())
        ctx.scratch().insertText(ChaveUnidades, unidade);
    // The item it stands in for: a product, or the material the query names.
    const QString substituido = texto(row, "COD_INS_SUBST");
    const QVariant materialSubstituido = valor(row, "CODIGO_MATERIAL_SUBST");
    if (substituido.isEmpty())
        return false;
    if (materialSubstituido.isNull())
        ctx.scratch().insertText(ChaveProdutos, substituido);
    else
        ctx.scratch().insert(ChaveMateriais, substituido, materialSubstituido);
    return false;
}

// The K235 sources of an order, in their order: a normal order's deboning,
// hanging and requisitions; an offal order's offal and requisitions.
const QStringList kConsumoNormal{QStringLiteral("Q_RegistroK235_DESOSSA"), QStringLiteral("Q_RegistroK235_TENDAL"),
                                 QStringLiteral("Q_RegistroK235_Insumos")};
const QStringList kConsumoMiudos{QStringLiteral("Q_RegistroMIUDOS"), QStringLiteral("Q_RegistroK235_Insumos")};

QStringList consumos(const QString& ordens)
{
    return ordens == QLatin1String("Q_RegistroK230_miudos") ? kConsumoMiudos : kConsumoNormal;
}

// K235 of an order from one of its sources, bound to the recorded order.
RegisterDef consumo(const QString& consulta, RegisterDef::Count contagem)
{
    RegisterDef k235 = lidoDe(registro(QStringLiteral("K235"), contagem, QStringLiteral("K230"),
                                       {{QStringLiteral("NUMERO_OP"), QStringLiteral("COD_DOC_OP")},
                                        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("CODIGO_PRODUTO")},
                                        {QStringLiteral("PESO_PRODUZIDO"), QStringLiteral("QTDE")}}),
                              consulta);
    k235.document = QStringLiteral("COD_ITEM");
    return k235;
}

// An order family: K230 from its query, its K235 sources below it. The
// offal orders' lines are counted with the others', after them.
QList<RegisterDef> ordens(const QString& consulta, RegisterDef::Count contagem)
{
    RegisterDef k230 = lidoDe(registro(QStringLiteral("K230"), contagem), consulta);
    k230.document = QStringLiteral("COD_DOC_OP");
    QList<RegisterDef> familia{k230};
    const QStringList fontes = consumos(consulta);
    for (const QString& fonte : fontes)
        familia << consumo(fonte, fonte == fontes.back() ? contagem : RegisterDef::Count::Never);
    return familia;
}

} // namespace

bool geraBlocoK009(RunContext& ctx)
{
    return ctx.state<Controle0000>().geraBlocoK == 1;
}

void coletaOrdensK009(RunContext& ctx)
{
    kdb::Query grava(ctx.db(), QStringLiteral("SELECT KORVA_FIS.PKG_BLOCO_K.GRAVA_TABELA_PCP(:DATA_INICIAL, :DATA_FINAL, "
                                              ":CODIGO_EMPRESA, :ID_APURACAO_ICMS)"));
    grava.setParams(ctx.params());
    grava.open();
    grava.close();
    for (const char* q : {"Q_RegistroK230_miudos", "Q_RegistroK230"}) {
        const QString c = QString::fromLatin1(q);
        RegisterDef ordem = consulta(c, c, {alimenta(ChaveProdutos, {}, QStringLiteral("COD_ITEM"))});
        QList<RegisterDef> familia{ordem};
        for (const QString& fonte : consumos(c)) {
            RegisterDef k235 = consumo(fonte, RegisterDef::Count::Never);
            k235.code = c + u'_' + fonte;
            k235.parent = ordem.code;
            k235.onRow = coletaInsumo;
            declareHook(k235, Hook::OnRow,
                        {"COD_ITEM", "TIPO_MATERIAL?", "CODIGO_MATERIAL?", "CODIGO_UNIDADE_MEDIDA?", "COD_INS_SUBST",
                         "CODIGO_MATERIAL_SUBST?"});
            familia << k235;
        }
        coletar(familia, ctx);
    }
}

void blocoK009(LayoutDef& l)
{
    BlockDef* k = l.block(QStringLiteral("K"));
    k->when = geraBlocoK009;
    BlockStep* producao = k->step(QStringLiteral("K230"));
    const auto quando = producao->when;
    BlockStep miudos{.name = QStringLiteral("K230_MIUDOS"),
                     .family = ordens(QStringLiteral("Q_RegistroK230_miudos"), RegisterDef::Count::Never),
                     .when = quando};
    k->replaceStep(QStringLiteral("K230"), {.name = QStringLiteral("K230"),
                                             .family = ordens(QStringLiteral("Q_RegistroK230"),
                                                              RegisterDef::Count::AfterFamily),
                                             .when = quando});
    // The offal orders first.
    k->insertStepAfter(QStringLiteral("K220"), miudos);

    // "010"'s collection of block K reads K200 and K220 as before; the inputs
    // it would look up for its own orders belong to no recorded order here.
    BlockStep* coleta = l.block(QStringLiteral("0"))->step(QStringLiteral("coletaBlocoK"));
    coleta->pass = [antes = coleta->pass](RunContext& ctx) {
        ctx.setParam(QStringLiteral("NUMERO_OP"), QVariant());
        antes(ctx);
    };
    l.block(QStringLiteral("0"))->insertStepAfter(
        QStringLiteral("coletaBlocoK"), {.name = QStringLiteral("coletaOrdensK"), .pass = coletaOrdensK009,
                                          .when = geraBlocoK009});
}

} // namespace efd
