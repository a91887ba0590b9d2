#include "Bloco0EFD004.h"

#include "Bloco1EFD004.h"
#include "BlocoGEFD004.h"
#include "ItensC170EFD004.h"

#include <efd/export/EstadoExportacao.h>
#include <efd/frame/EscolhaInscricaoEstadual.h>
#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>
#include <db/Savepoint.h>
#include <db/Statement.h>

#include <iterator>

namespace efd {

namespace {

kdb::Query& consultaDe(RunContext& ctx, const char* component)
{
    const QString c = QString::fromLatin1(component);
    return ctx.query(c, c);
}

QString texto(const kdb::Query& q, const char* column)
{
    return q.field(QString::fromLatin1(column)).asString();
}

QVariant comoTexto(const QVariant& v)
{
    return v.isNull() ? QVariant() : QVariant(EfdWriter::fieldText(v));
}

// An account or cost centre created or changed after the period is written
// with the period's end as DT_ALT and recorded for the report.
void alteradoDepois(RegisterDef& r, const char* codigo)
{
    r.onRow = [reg = r.code, alterada = HookColumn(QStringLiteral("ALTERADA_EM")),
               cod = HookColumn(QString::fromLatin1(codigo))](kdb::Query& row, RunContext& ctx) {
        if (const QString data = alterada.text(row); !data.isEmpty())
            ctx.writer().recordProblem(reg, QStringLiteral("DT_ALT"),
                                       QStringLiteral("cadastro alterado depois do período: informado o fim do período"),
                                       cod.text(row), data);
        return true;
    };
    declareHook(r, Hook::OnRow, {"ALTERADA_EM", codigo});
}

// The documents whose C500, D500 or D100 line has its items under it (C510,
// D510, D110), by the columns the items' query is bound with, into
// EFD_DOCUMENTO_ITENS: block 0 declares the items those lines name. Each
// parent's query is walked once with its child's condition; the bills only
// in a run whose block C has its documents (COM_C100).
void documentosComItens(RunContext& ctx)
{
    ctx.db().execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_DOCUMENTO_ITENS (REGISTRO TEXT, "
                                    "ID_NOTA_FISCAL NUMBER, SEQUENCIAL_NOTA_SAIDA NUMBER, "
                                    "SEQUENCIAL_NOTA_ENTRADA NUMBER)"));
    ctx.db().execute(QStringLiteral("DELETE FROM EFD_DOCUMENTO_ITENS"));
    static const char* const kColunas[] = {"ID_NOTA_FISCAL", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_ENTRADA"};
    kdb::Query inclui(ctx.db(), QStringLiteral("INSERT INTO EFD_DOCUMENTO_ITENS (REGISTRO, ID_NOTA_FISCAL, "
                                               "SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_ENTRADA) VALUES (:REGISTRO, "
                                               ":ID_NOTA_FISCAL, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_NOTA_ENTRADA)"));
    static const std::pair<const char*, const char*> kPares[] = {{"C500", "C510"}, {"D500", "D510"}, {"D100", "D110"}};
    const bool comNotas = ctx.params().value(QStringLiteral("COM_C100")).toInt() == 1;
    for (const auto& [pai, filho] : kPares) {
        const RegisterDef* p = ctx.layout().find(QString::fromLatin1(pai));
        const RegisterDef* f = ctx.layout().find(QString::fromLatin1(filho));
        if (!p || !f || (pai[0] == 'C' && !comNotas))
            continue;
        // The run's own statement of the parent, prepared once for this walk and block C's.
        kdb::Query& q = ctx.query(*p);
        ctx.bindParams(q);
        for (q.open(); !q.eof(); q.next()) {
            if (f->when && !f->when(&q, ctx))
                continue;
            inclui.clearParams();
            inclui.setParam(QStringLiteral("REGISTRO"), f->code);
            for (const char* c : kColunas)
                inclui.setParam(QString::fromLatin1(c), QVariant());
            for (const ParentBinding& b : f->bindings)
                inclui.setParam(b.param, q.field(b.column).value);
            inclui.execSql();
        }
        q.close();
    }
}

} // namespace

void passe0015EFD004(RunContext& ctx, bool testaInscricao)
{
    consultaDe(ctx, "Q_DeleteTable0015").execSql();
    EscolhaInscricaoEstadual escolha(ctx, ctx.layout().querySql(QStringLiteral("Q_entidade")));
    kdb::Query& fonte = consultaDe(ctx, "Q_inscricao_estadual_0015");
    kdb::Query& inclui = consultaDe(ctx, "Q_Incluir_inscricao_estadual_0015");
    fonte.setParams(ctx.params());
    for (fonte.open(); !fonte.eof(); fonte.next()) {
        const QString ie = !testaInscricao
                             ? texto(fonte, "ID_ST")
                             : escolha.escolher({.tipo = texto(fonte, "TIPO_DEST"),
                                                 .origem = texto(fonte, "ORIGEM"),
                                                 .ie = texto(fonte, "ID_ST"),
                                                 .uf = texto(fonte, "UF_ST"),
                                                 .idEntidade = fonte.field(QStringLiteral("ID_ENTIDADE_DEST")).value});
        inclui.setParam(QStringLiteral("UF_DEST"), fonte.field(QStringLiteral("UF_ST")).value);
        inclui.setParam(QStringLiteral("INSCRICAO_ESTADUAL_DEST"), ie);
        inclui.execSql();
    }
    fonte.close();
}

void passe0150EFD004(RunContext& ctx, bool testaInscricao)
{
    // The CIAP goods' entries, whose suppliers G130 names.
    ctx.setParam(QStringLiteral("COM_CIAP"), ctx.state<ControleG004>().ciap ? 1 : 0);
    ctx.fillTable(QStringLiteral("EFD_NOTA_CIAP"),
                  QStringLiteral("SEQUENCIAL_NOTA_ENTRADA NUMBER, ID_NOTA_FISCAL NUMBER"),
                  QStringLiteral("Q_IncluirNotasCiap"));
    consultaDe(ctx, "Q_DeleteTable0150").execSql();
    EscolhaInscricaoEstadual escolha(ctx, ctx.layout().querySql(QStringLiteral("Q_entidade")));
    kdb::Query& fonte = consultaDe(ctx, "Q_Inscricao_0150");
    // One insert a participant, its values bound by position.
    kdb::Statement inclui(ctx.db(), ctx.layout().querySql(QStringLiteral("Q_Incluir_Inscricao_0150")));
    fonte.setParams(ctx.params());
    // Staging column <- source column, beside the chosen registration.
    static const std::pair<const char*, const char*> kColunas[] = {
        {"ID_ENTIDADE_DEST", "COD_PART"},
        {"TIPO_DEST", "TIPO"},
        {"NOME_DEST", "NOME"},
        {"CODIGO_PAIS_DEST", "COD_PAIS"},
        {"CNPJ_DEST", "CNPJ"},
        {"CPF_DEST", "CPF"},
        {"CODIGO_MUNICIPIO_DEST", "COD_MUN"},
        {"SUFRAMA_DEST", "SUFRAMA"},
        {"LOGRADOURO_DEST", "END"},
        {"NUMERO_DEST", "NUM"},
        {"BAIRRO_DEST", "BAIRRO"},
        {"CODIGO_CLIENTE", "CODIGO_CLIENTE"},
    };
    constexpr int kN = int(std::size(kColunas));
    static const QString kIe = QStringLiteral("INSCRICAO_ESTADUAL_DEST");
    fonte.open();
    // The rows go in as one transaction of the temporary tables.
    kdb::Savepoint lote(ctx.db(), QStringLiteral("EFD_PARTICIPANTES"));
    // The staging's parameters and the source's columns, looked up once.
    int destino[kN];
    int origem[kN];
    for (int k = 0; k < kN; ++k) {
        destino[k] = inclui.parameterIndex(QString::fromLatin1(kColunas[k].first));
        origem[k] = fonte.requiredFieldIndex(QString::fromLatin1(kColunas[k].second));
    }
    const int pIe = inclui.parameterIndex(kIe);
    const auto coluna = [&fonte](const char* nome) { return fonte.requiredFieldIndex(QString::fromLatin1(nome)); };
    const int cTipo = coluna("TIPO"), cOrigem = coluna("ORIGEM"), cIe = coluna("IE"), cUf = coluna("UF");
    // The entity's own registration and state, when the query gives them.
    const int cIeEntidade = fonte.fieldIndex(QStringLiteral("IE_ENTIDADE"));
    const int cUfEntidade = fonte.fieldIndex(QStringLiteral("UF_ENTIDADE"));
    const bool comEntidade = cIeEntidade >= 0 && cUfEntidade >= 0;
    const auto texto = [&fonte](int i) { return kdb::Field{fonte.value(i)}.asString(); };
    bool primeira = true;
    QVariant anterior;
    for (; !fonte.eof(); fonte.next()) {
        const QVariant codigo = fonte.value(origem[0]);
        // The rows of one participant come together: the first one is staged.
        if (!primeira && codigo == anterior)
            continue;
        primeira = false;
        anterior = codigo;
        const QString ie = !testaInscricao
                             ? texto(cIe)
                             : escolha.escolher({.tipo = texto(cTipo),
                                                 .origem = texto(cOrigem),
                                                 .ie = texto(cIe),
                                                 .uf = texto(cUf),
                                                 .idEntidade = codigo,
                                                 .comEntidade = comEntidade,
                                                 .ieEntidade = comEntidade ? texto(cIeEntidade) : QString(),
                                                 .ufEntidade = comEntidade ? texto(cUfEntidade) : QString()});
        inclui.bind(pIe, QVariant(ie));
        for (int k = 0; k < kN; ++k)
            inclui.bind(destino[k], comoTexto(fonte.value(origem[k])));
        inclui.execute();
    }
    fonte.close();
    lote.release();
}

BlockDef bloco0EFD004()
{
    using O = RegisterDef::Occurrence;
    using C = RegisterDef::Count;
    BlockDef b;
    b.code = QStringLiteral("0");
    b.closer = QStringLiteral("0990");
    b.addFamily({registro(QStringLiteral("0000"), C::AfterFamily, {}, {}, O::AtMostOne)});
    b.addFamily({registro(QStringLiteral("0001"), C::AfterFamily, {}, {}, O::AtMostOne)});
    b.addFamily({registro(QStringLiteral("0005"), C::AfterFamily, {}, {}, O::AtMostOne)});
    b.addPass(QStringLiteral("passe0015"), [](RunContext& ctx) { passe0015EFD004(ctx); });
    b.addFamily({registro(QStringLiteral("0015"), C::AfterFamily)});
    b.addFamily({registro(QStringLiteral("0100"), C::AfterFamily, {}, {}, O::AtMostOne)});
    // The CIAP goods, their suppliers, items, accounts and cost centres
    // exist exactly when block G has its summary.
    b.addPass(QStringLiteral("ciap"), passeCiap004);
    b.addPass(QStringLiteral("passe0150"), [](RunContext& ctx) { passe0150EFD004(ctx); });
    RegisterDef r0150 = registro(QStringLiteral("0150"), C::AfterFamily);
    r0150.document = QStringLiteral("COD_PART");
    b.addFamily({r0150});
    // Block C's documents of the period read once: whether it writes them
    // (only beside a C100 line: COM_C100), the consumer notes of the
    // company's profile, then each Z reduction's documents.
    b.addPass(QStringLiteral("documentosC"), [](RunContext& ctx) {
        const RegisterDef* c100 = ctx.layout().find(QStringLiteral("C100"));
        const bool comNotas = c100 && RegisterRunner::hasRows(*c100, ctx);
        // Left open, the query is block C's walk of the documents: their rows
        // are not read again.
        if (c100 && !comNotas)
            ctx.query(*c100).close();
        ctx.setParam(QStringLiteral("COM_C100"), comNotas ? 1 : 0);
        ctx.fillTable(QStringLiteral("EFD_NOTA_CONSUMIDOR"), QStringLiteral("ID_NOTA_FISCAL NUMBER, REGISTRO TEXT"),
                      QStringLiteral("Q_NotasConsumidor"));
    });
    b.addPass(QStringLiteral("reducoesZ"), [](RunContext& ctx) {
        ctx.fillTable(QStringLiteral("EFD_REDUCAO_NOTA"),
                      QStringLiteral(
                          "ID_REDUCAO_Z NUMBER, ID_NOTA_FISCAL NUMBER, PRIMARY KEY (ID_REDUCAO_Z, ID_NOTA_FISCAL)"),
                      QStringLiteral("Q_ReducaoZNotas"));
    });
    b.addPass(QStringLiteral("documentosComItens"), documentosComItens);
    // The period's item lines, staged once: block 0 declares their units,
    // items and natures, and C170, C321, C370, C425, C470, C510, D110 and
    // D510 write them.
    b.addPass(QStringLiteral("itensC170"), incluiItensC170);
    b.addPass(QStringLiteral("itensCiap"), [](RunContext& ctx) {
        if (!ctx.state<ControleG004>().ciap)
            return;
        kdb::Query& inclui = consultaDe(ctx, "Q_IncluirItensCiap");
        ctx.bindParams(inclui);
        inclui.execSql();
    });
    b.addPass(QStringLiteral("itensBloco1"), itensBloco1EFD004);
    // The service D110 names for a transport document without items, whose
    // unit 0190 and whose item 0200 declare.
    b.addPass(QStringLiteral("servicoD110"), [](RunContext& ctx) {
        ctx.fillTable(QStringLiteral("EFD_SERVICO_D110"), QStringLiteral("COD_ITEM"),
                      QStringLiteral("Q_IncluirServicoD110"));
    });
    b.addFamily({registro(QStringLiteral("0190"), C::AfterFamily)});
    // An item without NCM of a type that needs one goes to the report: by its
    // material ("I" and the code) or, without one, by its description.
    RegisterDef r0200 = registro(QStringLiteral("0200"), C::AfterFamily);
    r0200.document = QStringLiteral("COD_ITEM");
    r0200.onRow = [ausente = HookColumn(QStringLiteral("NCM_AUSENTE")),
                   material = HookColumn(QStringLiteral("CODIGO_MATERIAL")),
                   descricao = HookColumn(QStringLiteral("DESCR_ITEM"))](kdb::Query& row, RunContext& ctx) {
        if (ausente.integer(row) != 1)
            return true;
        const QString codigo = material.text(row).trimmed();
        if (!codigo.isEmpty())
            ctx.scratch().insert(ChaveNcmMaterial, QStringLiteral("I"), codigo.toDouble());
        else if (const QString d = descricao.text(row).trimmed(); !d.isEmpty())
            ctx.scratch().insertText(ChaveNcmDescricao, d);
        return true;
    };
    declareHook(r0200, Hook::OnRow, {"NCM_AUSENTE", "CODIGO_MATERIAL", "DESCR_ITEM"});
    // The item's other units, each with its factor to the inventory's.
    const RegisterDef r0220 = registro(QStringLiteral("0220"), C::AfterFamily, r0200.code,
                                       {{QStringLiteral("COD_ITEM"), QStringLiteral("COD_ITEM")},
                                        {QStringLiteral("UNID_INV"), QStringLiteral("UNID_INV")}});
    b.addFamily({r0200, r0220});
    const auto comCiap = [](const kdb::Query*, RunContext& ctx) { return ctx.state<ControleG004>().ciap; };
    RegisterDef r0300 = registro(QStringLiteral("0300"), C::AfterFamily);
    r0300.when = comCiap;
    declareHook(r0300, Hook::When, {});
    b.addFamily({r0300, registro(QStringLiteral("0305"), C::AfterFamily, r0300.code,
                                 {{QStringLiteral("ID_BEM"), QStringLiteral("ID_BEM")}}, O::AtMostOne)});
    b.addFamily({registro(QStringLiteral("0400"), C::AfterFamily)});
    b.addFamily({registro(QStringLiteral("0450"), C::AfterFamily)});
    // The accounts: the goods' and, with block H's lines, the inventory's.
    RegisterDef r0500 = registro(QStringLiteral("0500"), C::AfterFamily);
    r0500.when = [](const kdb::Query*, RunContext& ctx) {
        return ctx.state<ControleG004>().ciap || ctx.state<ControleH>().centavos > 0;
    };
    declareHook(r0500, Hook::When, {});
    alteradoDepois(r0500, "COD_CTA");
    b.addFamily({r0500});
    RegisterDef r0600 = registro(QStringLiteral("0600"), C::AfterFamily);
    r0600.when = [](const kdb::Query*, RunContext& ctx) { return ctx.writer().count(QStringLiteral("0305")) > 0; };
    declareHook(r0600, Hook::When, {});
    alteradoDepois(r0600, "COD_CCUS");
    b.addFamily({r0600});
    return b;
}

} // namespace efd
