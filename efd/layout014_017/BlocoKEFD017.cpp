#include "BlocoKEFD017.h"

#include "Bloco0EFD017.h"
#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/RegisterRunner.h>

namespace efd {

namespace {

constexpr auto kUm = RegisterDef::Occurrence::AtMostOne;
constexpr auto kNunca = RegisterDef::Count::Never;

QString textoAparado(const kdb::Query& row, const QString& column)
{
    const int c = row.fieldIndex(column);
    return c < 0 ? QString() : row.value(c).toString().trimmed();
}

QVariant valor(const kdb::Query& row, const QString& column)
{
    const int c = row.fieldIndex(column);
    return c < 0 ? QVariant() : row.value(c);
}

bool completo(RunContext& ctx)
{
    return ctx.state<ControleK>().leiaute == QLatin1String("1");
}

bool comProducao(RunContext& ctx)
{
    const ControleK& k = ctx.state<ControleK>();
    return k.leiaute == QLatin1String("0") || k.leiaute == QLatin1String("1");
}

// An item into block 0's keys: a material ("M" kind) into key 6 with its
// code, anything else into key 10; its unit into key 11.
void coletaItem(RunContext& ctx, const QString& codItem, const QString& tipo, const QVariant& material,
                const QString& unidade)
{
    if (codItem.isEmpty())
        return;
    if (tipo == QLatin1String("M") && !material.isNull())
        ctx.scratch().insert(ChaveMateriais, codItem, material);
    else
        ctx.scratch().insertText(ChaveProdutos, codItem);
    if (!unidade.isEmpty())
        ctx.scratch().insertText(ChaveUnidades, unidade);
}

bool somaZero(const kdb::Query& row)
{
    return valor(row, QStringLiteral("SOMA_ZERO")).toInt() == 1;
}

// The row's item into the keys (collection), or, while writing, the
// recording of a row without a share.
std::function<bool(kdb::Query&, RunContext&)> itens(bool coleta, const QString& reg, const QString& campo)
{
    if (coleta)
        return [](kdb::Query& row, RunContext& ctx) {
            if (somaZero(row))
                return false;
            coletaItem(ctx, textoAparado(row, QStringLiteral("COD_ITEM")), textoAparado(row, QStringLiteral("TIPO_MATERIAL")),
                       valor(row, QStringLiteral("CODIGO_MATERIAL")),
                       textoAparado(row, QStringLiteral("CODIGO_UNIDADE_MEDIDA")));
            // The substituted input is a product that 0200 declares too, or
            // the material the query names (CODIGO_MATERIAL_SUBST).
            const QVariant substituto = valor(row, QStringLiteral("CODIGO_MATERIAL_SUBST"));
            coletaItem(ctx, textoAparado(row, QStringLiteral("COD_INS_SUBST")),
                       substituto.isNull() ? QString() : QStringLiteral("M"), substituto, QString());
            return false;
        };
    return [reg, campo](kdb::Query& row, RunContext& ctx) {
        if (!somaZero(row))
            return true;
        ctx.writer().recordProblem(reg, campo, QStringLiteral("soma dos pesos igual a zero: linha não escrita"),
                                   QString(), textoAparado(row, QStringLiteral("COD_ITEM")));
        return false;
    };
}

// Lines of several consumption queries under one parent share the layout's
// key (K235: DT_SAIDA, COD_ITEM and COD_INS_SUBST; K265 and K292: COD_ITEM). While writing,
// each query's rows are put aside in EFD_CONSUMO_K and Q_Registro<code>
// writes one line per key with the quantities summed.
std::function<bool(kdb::Query&, RunContext&)> guarda(const QString& reg, const QString& campo)
{
    auto registra = itens(false, reg, campo);
    return [registra, campo](kdb::Query& row, RunContext& ctx) {
        if (!registra(row, ctx))
            return false;
        kdb::Query& q = ctx.query(QStringLiteral("Q_GuardaConsumoK"), QStringLiteral("Q_GuardaConsumoK"));
        q.setParam(QStringLiteral("DATA"), valor(row, QStringLiteral("DT_SAIDA")));
        q.setParam(QStringLiteral("COD_ITEM"), valor(row, QStringLiteral("COD_ITEM")));
        q.setParam(QStringLiteral("QTD"), valor(row, campo));
        q.setParam(QStringLiteral("COD_INS_SUBST"), valor(row, QStringLiteral("COD_INS_SUBST")));
        q.execSql();
        return false;
    };
}

// Empties the lines put aside, before a parent row's consumption queries; writes nothing.
RegisterDef limpaConsumo(const QString& parent)
{
    RegisterDef r;
    r.code = parent + QStringLiteral("_CONSUMO");
    r.parent = parent;
    r.count = kNunca;
    r.when = [](const kdb::Query*, RunContext& ctx) {
        ctx.db().execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_CONSUMO_K "
                                        "(ORDEM INTEGER PRIMARY KEY, DATA, COD_ITEM, QTD, COD_INS_SUBST)"));
        ctx.db().execute(QStringLiteral("DELETE FROM EFD_CONSUMO_K"));
        return false;
    };
    return r;
}

std::function<bool(const kdb::Query*, RunContext&)> seCompleto()
{
    return [](const kdb::Query*, RunContext& ctx) { return completo(ctx); };
}

ParentBinding de(const char* param, const char* column)
{
    return {QString::fromLatin1(param), QString::fromLatin1(column)};
}

RegisterDef registroK(const char* code, bool coleta)
{
    RegisterDef r = registro(QString::fromLatin1(code), RegisterDef::Count::AfterFamily);
    r.onRow = itens(coleta, r.code, QString());
    return r;
}

QList<RegisterDef> familiaK200(bool coleta)
{
    RegisterDef k200 = registro(QStringLiteral("K200"), RegisterDef::Count::AfterFamily);
    k200.document = QStringLiteral("COD_ITEM");
    if (coleta) {
        k200.feeds = {alimenta(ChaveParticipantes, QStringLiteral("ID_ENTIDADE"), {}, true)};
        k200.onRow = itens(true, k200.code, QString());
    }
    return {k200};
}

QList<RegisterDef> familiaK220(bool coleta)
{
    RegisterDef k220 = registro(QStringLiteral("K220"), RegisterDef::Count::AfterFamily);
    if (coleta)
        k220.onRow = [](kdb::Query& row, RunContext& ctx) {
            const QString tipo = textoAparado(row, QStringLiteral("TIPO_MATERIAL"));
            coletaItem(ctx, textoAparado(row, QStringLiteral("COD_ITEM_ORI")), tipo,
                       valor(row, QStringLiteral("CODIGO_MATERIAL_ORI")), QString());
            coletaItem(ctx, textoAparado(row, QStringLiteral("COD_ITEM_DEST")), tipo,
                       valor(row, QStringLiteral("CODIGO_MATERIAL_DEST")), QString());
            return false;
        };
    return {k220};
}

QList<ParentBinding> faixa(QList<ParentBinding> outros = {})
{
    return QList<ParentBinding>{de("DATA_INICIAL", "DT_INICIO"), de("DATA_FINAL", "DT_FINAL")} + outros;
}

QList<RegisterDef> familiaK230(bool coleta)
{
    RegisterDef k230 = registroK("K230", coleta);
    k230.query = QStringLiteral("Q_RegistroORDENS#K230");
    k230.document = QStringLiteral("COD_DOC_OP");
    const QList<ParentBinding> produto = faixa({de("CODIGO_PRODUTO", "COD_ITEM")});
    const QList<ParentBinding> produzido = faixa({de("CODIGO_PRODUTO", "COD_ITEM"), de("PESO_PRODUZIDO", "QTDE_ENC")});
    QList<RegisterDef> f = {k230,
                            lidoDe(registro(QStringLiteral("K235"), RegisterDef::Count::Never, QStringLiteral("K230"), produzido), QStringLiteral("Q_RegistroK235_DESOSSA")),
                            lidoDe(registro(QStringLiteral("K235"), RegisterDef::Count::Never, QStringLiteral("K230"), produto), QStringLiteral("Q_RegistroK235_TENDAL")),
                            lidoDe(registro(QStringLiteral("K235"), RegisterDef::Count::Never, QStringLiteral("K230"), produzido), QStringLiteral("Q_RegistroMIUDOS#K235")),
                            lidoDe(registro(QStringLiteral("K235"), RegisterDef::Count::Never, QStringLiteral("K230"), produto), QStringLiteral("Q_RegistroK235_Insumos"))};
    for (int i = 1; i < f.size(); ++i) {
        f[i].when = seCompleto();
        f[i].onRow = coleta ? itens(true, QStringLiteral("K235"), QStringLiteral("QTD"))
                            : guarda(QStringLiteral("K235"), QStringLiteral("QTD"));
    }
    if (!coleta) {
        RegisterDef soma = lidoDe(registro(QStringLiteral("K235"), RegisterDef::Count::AfterFamily, QStringLiteral("K230")), QStringLiteral("Q_RegistroK235"));
        soma.when = seCompleto();
        f.insert(1, limpaConsumo(k230.code));
        f << soma;
    }
    return f;
}

QList<RegisterDef> familiaK250(bool coleta)
{
    RegisterDef k255 = lidoDe(registro(QStringLiteral("K255"), RegisterDef::Count::AfterFamily, QStringLiteral("K250"), {de("DATA_CONSUMO", "DATA_ENCERRAMENTO"), de("CODIGO_PRODUTO", "CODIGO_PRODUTO")}), QStringLiteral("Q_RegistroRETORNOS#K255"));
    k255.when = seCompleto();
    k255.onRow = itens(coleta, k255.code, QString());
    return {registroK("K250", coleta), k255};
}

QList<RegisterDef> familiaK260(bool coleta)
{
    RegisterDef k260 = registroK("K260", coleta);
    k260.query = QStringLiteral("Q_RegistroORDENS#K260");
    k260.document = QStringLiteral("COD_OP_OS");
    const QList<ParentBinding> tabela =
        faixa({de("ID_TABELA_PCP", "ID_TABELA_PCP"), de("CODIGO_PRODUTO", "COD_ITEM")});
    QList<RegisterDef> f = {k260,
                            lidoDe(registro(QStringLiteral("K265"), RegisterDef::Count::Never, QStringLiteral("K260"), tabela + QList<ParentBinding>{de("PESO_PRODUZIDO", "QTDE_ENC")}), QStringLiteral("Q_RegistroK265_DESOSSA")),
                            lidoDe(registro(QStringLiteral("K265"), RegisterDef::Count::Never, QStringLiteral("K260"), tabela), QStringLiteral("Q_RegistroK265_TENDAL")),
                            lidoDe(registro(QStringLiteral("K265"), RegisterDef::Count::Never, QStringLiteral("K260"), tabela), QStringLiteral("Q_RegistroK265_Insumos"))};
    for (int i = 1; i < f.size(); ++i)
        f[i].onRow = coleta ? itens(true, QStringLiteral("K265"), QStringLiteral("QTD_CONS"))
                            : guarda(QStringLiteral("K265"), QStringLiteral("QTD_CONS"));
    if (!coleta) {
        f.insert(1, limpaConsumo(k260.code));
        f << lidoDe(registro(QStringLiteral("K265"), RegisterDef::Count::AfterFamily, QStringLiteral("K260")), QStringLiteral("Q_RegistroK265"));
    }
    return f;
}

// The K290 order a K291 or K292 query reads.
QList<ParentBinding> ordem()
{
    return {de("COD_DOC_OP", "COD_DOC_OP"), de("TIPO_PROCESSO", "TIPO_PROCESSO"), de("DT_INI_OP", "DT_INI_OP"),
            de("DT_FIN_OP", "DT_FIN_OP")};
}

// comK292 false: K290 and K291 only (the collection's walk that fills key 92).
QList<RegisterDef> familiaK290(bool coleta, bool comK292 = true)
{
    RegisterDef k290 = registroK("K290", coleta);
    k290.document = QStringLiteral("COD_DOC_OP");
    RegisterDef k291 = registro(QStringLiteral("K291"), RegisterDef::Count::AfterFamily, k290.code, ordem());
    k291.bindings << de("DT_INICIO", "DT_INICIO") << de("DT_FINAL", "DT_FINAL");
    if (coleta)
        k291.onRow = [](kdb::Query& row, RunContext& ctx) {
            const QString item = textoAparado(row, QStringLiteral("COD_ITEM"));
            coletaItem(ctx, item, QString(), QVariant(), QString());
            if (!item.isEmpty())
                ctx.scratch().insertText(ChaveCoprodutos, item);
            return false;
        };
    QList<RegisterDef> f = {k290, k291};
    if (!comK292)
        return f;
    const auto k292 = coleta ? itens(true, QStringLiteral("K292"), QStringLiteral("QTD"))
                             : guarda(QStringLiteral("K292"), QStringLiteral("QTD"));
    RegisterDef desossa = lidoDe(registro(QStringLiteral("K292"), RegisterDef::Count::Never, QStringLiteral("K290"), faixa(ordem())), QStringLiteral("Q_RegistroK292_DESOSSA"));
    RegisterDef tendal = lidoDe(registro(QStringLiteral("K292"), RegisterDef::Count::Never, QStringLiteral("K290"), faixa(ordem())), QStringLiteral("Q_RegistroK292_TENDAL"));
    RegisterDef insumos = lidoDe(registro(QStringLiteral("K292"), RegisterDef::Count::Never, QStringLiteral("K290"), faixa(ordem())), QStringLiteral("Q_RegistroK292_Insumos"));
    // The co-products walked again, after the order's other K292 lines, for
    // their offal; this walk writes no K291 line.
    RegisterDef coprodutos = lidoDe(registro(QStringLiteral("K291"), RegisterDef::Count::Never, QStringLiteral("K290"), k291.bindings), QStringLiteral("Q_RegistroK291"));
    coprodutos.code = QStringLiteral("K291_COPRODUTOS");
    coprodutos.onRow = [](kdb::Query&, RunContext&) { return false; };
    RegisterDef miudos = lidoDe(registro(QStringLiteral("K292"), RegisterDef::Count::Never, QStringLiteral("K291_COPRODUTOS"), faixa({de("CODIGO_PRODUTO", "COD_ITEM"), de("PESO_PRODUZIDO", "QTDE_ENC")})), QStringLiteral("Q_RegistroMIUDOS#K292"));
    for (RegisterDef* r : {&desossa, &tendal, &insumos, &miudos})
        r->onRow = k292;
    for (RegisterDef* r : {&desossa, &tendal, &insumos, &coprodutos})
        r->when = seCompleto();
    if (coleta)
        return f + QList<RegisterDef>{desossa, tendal, insumos, coprodutos, miudos};
    // The offal of every co-product and the order's other inputs in one line per item.
    RegisterDef soma = lidoDe(registro(QStringLiteral("K292"), RegisterDef::Count::AfterFamily, QStringLiteral("K290")), QStringLiteral("Q_RegistroK292"));
    soma.when = seCompleto();
    return f + QList<RegisterDef>{limpaConsumo(k290.code), desossa, tendal, insumos, coprodutos, miudos, soma};
}

QList<RegisterDef> familiaK300(bool coleta)
{
    RegisterDef k301 = lidoDe(registro(QStringLiteral("K301"), RegisterDef::Count::AfterFamily, QStringLiteral("K300"), {de("DATA_PRODUCAO", "DATA_ENCERRAMENTO")}), QStringLiteral("Q_RegistroK301"));
    RegisterDef k302 = lidoDe(registro(QStringLiteral("K302"), RegisterDef::Count::AfterFamily, QStringLiteral("K300"), {de("DATA_CONSUMO", "DATA_ENCERRAMENTO")}), QStringLiteral("Q_RegistroRETORNOS#K302"));
    k302.when = seCompleto();
    k301.onRow = itens(coleta, k301.code, QString());
    k302.onRow = itens(coleta, k302.code, QString());
    return {registro(QStringLiteral("K300"), RegisterDef::Count::AfterFamily), k301, k302};
}

void preencheProducao(RunContext& ctx)
{
    ctx.fillTable(QStringLiteral("EFD_PRODUCAO_K"),
                  QStringLiteral("REGISTRO TEXT, ID_TABELA_PCP INTEGER, CODIGO_PRODUTO TEXT, TIPO_PROCESSO TEXT, "
                                 "ORDEM_CUSTO INTEGER, DT_INI TEXT, DT_FIN TEXT, AGRUPAMENTO TEXT, COD_DOC_OP TEXT, "
                                 "QTDE REAL"),
                  QStringLiteral("Q_IncluirProducaoK"));
    ctx.db().execute(QStringLiteral("CREATE INDEX IF NOT EXISTS temp.EFD_PRODUCAO_K_ORDEM "
                                    "ON EFD_PRODUCAO_K (REGISTRO, COD_DOC_OP)"));
}

void addStep(BlockDef& k, QList<RegisterDef> family, bool (*when)(RunContext&))
{
    k.addFamily(std::move(family));
    k.steps.last().when = when;
}

bool comConteudo(RunContext& ctx)
{
    return ctx.state<ControleK>().conteudo;
}

bool producaoComConteudo(RunContext& ctx)
{
    return comConteudo(ctx) && comProducao(ctx);
}

bool completoComConteudo(RunContext& ctx)
{
    return comConteudo(ctx) && completo(ctx);
}

} // namespace

bool blocoKTemConteudo(RunContext& ctx)
{
    ControleK& k = ctx.state<ControleK>();
    k.conteudo = ctx.state<Controle0000>().geraBlocoK == 1 && RegisterRunner::hasRows(familiaK200(false).front(), ctx);
    return k.conteudo;
}

void adicionaBlocoK(BlockDef& k)
{
    RegisterDef k010 = registro(QStringLiteral("K010"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    k010.onRow = [](kdb::Query& row, RunContext& ctx) {
        ctx.state<ControleK>().leiaute = textoAparado(row, QStringLiteral("IND_TP_LEIAUTE"));
        return true;
    };
    addStep(k, {k010}, comConteudo);
    addStep(k, {registro(QStringLiteral("K100"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)}, comConteudo);
    addStep(k, familiaK200(false), comConteudo);
    addStep(k, familiaK220(false), producaoComConteudo);
    addStep(k, familiaK230(false), producaoComConteudo);
    addStep(k, familiaK250(false), producaoComConteudo);
    addStep(k, familiaK260(false), completoComConteudo);
    addStep(k, familiaK290(false), producaoComConteudo);
    addStep(k, familiaK300(false), producaoComConteudo);
}

void coletaBlocoK(RunContext& ctx)
{
    coletaBlocoKSem(ctx, {});
}

void coletaBlocoKSem(RunContext& ctx, const QStringList& sem)
{
    // Only the registers the layout writes are collected, less those left out.
    auto coleta = [&ctx, &sem](QList<RegisterDef> familia) {
        familia = doLeiaute(std::move(familia), ctx);
        QStringList fora = sem;
        familia.removeIf([&fora](const RegisterDef& r) {
            if (!fora.contains(r.code) && !fora.contains(r.parent))
                return false;
            fora << r.code;
            return true;
        });
        coletar(std::move(familia), ctx);
    };
    ctx.state<ControleK>().leiaute = ctx.state<Controle0000>().indTpLeiaute;
    coleta(familiaK200(true));
    if (!comProducao(ctx))
        return;
    preencheProducao(ctx);
    coleta(familiaK220(true));
    coleta(familiaK230(true));
    coleta(familiaK250(true));
    if (completo(ctx))
        coleta(familiaK260(true));
    // Key 92 holds every co-product before the K292 queries read it.
    coleta(familiaK290(true, false));
    if (completo(ctx))
        coleta(familiaK290(true));
    coleta(familiaK300(true));
}

} // namespace efd
