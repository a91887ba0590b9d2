/*
 * Builds block 0 as an ordered list of steps: families of registers to write, and passes between
 * them that prepare what later registers read. The row hook of 0000 keeps the run's switches in
 * the shared Controle0000 state, the next pass turns them into query parameters, and later
 * conditions test the same state. Staging tables are filled ahead of the registers that depend on
 * them, and the hooks of 0190 and 0200 leave keys in the scratch store for the report. Moving a
 * step can therefore leave a query without its parameters or its rows.
 */
#include "Bloco0EFD017.h"

#include "Bloco1EFD017.h"
#include "BlocoC100EFD017.h"
#include "BlocoEEFD017.h"
#include "BlocoGEFD017.h"
#include "BlocoKEFD017.h"
#include <efd/export/Coleta.h>
#include "Layout017.h"

#include <efd/frame/EscolhaInscricaoEstadual.h>
#include <efd/frame/RegisterRunner.h>

#include <db/Savepoint.h>

#include <iterator>

namespace efd {

namespace {

QString texto(const kdb::Query& row, const char* column)
{
    return row.field(QString::fromLatin1(column)).asString();
}

// The run context hands out the query by reference, so callers open, run and close it but do not
// own it.
kdb::Query& consultaDe(RunContext& ctx, const char* component)
{
    const QString c = QString::fromLatin1(component);
    return ctx.query(c, c);
}

RegisterDef registro0000()
{
    RegisterDef r = registro(QStringLiteral("0000"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    // The hook only observes: it returns true for the row it gets, so it never holds back 0000.
    r.onRow = [bloco1400 = HookColumn(QStringLiteral("GERA_BLOCO_1400")),
               blocoK = HookColumn(QStringLiteral("GERA_BLOCO_K")),
               tipoDocK = HookColumn(QStringLiteral("TIPO_DOC_BLOCO_K")),
               completoK = HookColumn(QStringLiteral("BLOCO_K_COMPLETO")),
               c197 = HookColumn(QStringLiteral("GERA_REGISTRO_C197")),
               tpLeiaute = HookColumn(QStringLiteral("IND_TP_LEIAUTE")), uf = HookColumn(QStringLiteral("UF")),
               ativ = HookColumn(QStringLiteral("IND_ATIV"))](kdb::Query& row, RunContext& ctx) {
        Controle0000& c = ctx.state<Controle0000>();
        // Kept as the field's own value, while the four switches below are narrowed to int.
        c.geraBloco1400 = bloco1400.field(row).value;
        c.geraBlocoK = int(blocoK.field(row).asInt());
        c.tipoDocBlocoK = int(tipoDocK.field(row).asInt());
        c.blocoKCompleto = int(completoK.field(row).asInt());
        c.geraRegistroC197 = int(c197.field(row).asInt());
        c.indTpLeiaute = tpLeiaute.text(row);
        c.uf = uf.text(row);
        c.indAtiv = ativ.text(row);
        // Marks that a 0000 row was really read; parametros0000 needs it to tell a state taken
        // from the row from one never filled.
        c.lido = true;
        return true;
    };
    // Repeats the eight columns captured above; the two lists change together.
    declareHook(r, Hook::OnRow,
                {"GERA_BLOCO_1400", "GERA_BLOCO_K", "TIPO_DOC_BLOCO_K", "BLOCO_K_COMPLETO", "GERA_REGISTRO_C197",
                 "IND_TP_LEIAUTE", "UF", "IND_ATIV"});
    return r;
}

// Parameters of the queries that follow 0000, by the names they bind.
void parametros0000(RunContext& ctx)
{
    // Some parameter names differ from the state's: tipoDocBlocoK is bound as TIPO_AGRUPAMENTO,
    // geraRegistroC197 as GERA_CREDITO_PRESUMIDO_C197 and uf as UF_EMPRESA.
    const Controle0000& c = ctx.state<Controle0000>();
    ctx.setParam(QStringLiteral("GERA_BLOCO_1400"), c.geraBloco1400);
    ctx.setParam(QStringLiteral("GERA_BLOCO_K"), c.geraBlocoK);
    ctx.setParam(QStringLiteral("TIPO_AGRUPAMENTO"), c.tipoDocBlocoK);
    ctx.setParam(QStringLiteral("BLOCO_K_COMPLETO"), c.blocoKCompleto);
    ctx.setParam(QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), c.geraRegistroC197);
    ctx.setParam(QStringLiteral("IND_TP_LEIAUTE"), c.indTpLeiaute);
    // Without a 0000 row the parameter is null instead of whatever text the state started with.
    ctx.setParam(QStringLiteral("UF_EMPRESA"), c.lido ? QVariant(c.uf) : QVariant());
}

void passe0015(RunContext& ctx)
{
    // The loop below only inserts, so the clearing query has to run before it, or rows of an
    // earlier run would stay beside the new ones.
    consultaDe(ctx, "Q_DeleteTable0015").execSql();
    kdb::Query& fonte = consultaDe(ctx, "Q_inscricao_estadual_0015");
    kdb::Query& inclui = consultaDe(ctx, "Q_Incluir_inscricao_estadual_0015");
    fonte.setParams(ctx.params());
    // ID_ST is the company's own registration in that state (its branch's or
    // its substitute-taxpayer one), never a participant's: the choice, which
    // would put the note's participant's registration in its place, is not
    // applied to it.
    for (fonte.open(); !fonte.eof(); fonte.next()) {
        inclui.setParam(QStringLiteral("UF_DEST"), fonte.field(QStringLiteral("UF_ST")).value);
        inclui.setParam(QStringLiteral("INSCRICAO_ESTADUAL_DEST"), texto(fonte, "ID_ST").trimmed());
        inclui.execSql();
    }
    fonte.close();
}

void passe0150(RunContext& ctx)
{
    incluiParticipantes0150(ctx, consultaDe(ctx, "Q_Inscricao_0150"), consultaDe(ctx, "Q_Incluir_Inscricao_0150"));
}

// The period's item rows read once for 0190, 0200 and the 0220 conversions:
// their distinct combinations with their source and situation. The columns
// keep the values as the views hold them (no affinity).
void itensPeriodo(RunContext& ctx)
{
    ctx.fillTable(QStringLiteral("EFD_ITEM_PERIODO"),
                  QStringLiteral("CODIGO_MATERIAL, UNIDADE_MEDIDA, ALIQUOTA_ICMS, ORDEM, CODIGO_PRODUTO, NCM, GTIN, "
                                 "DESCRICAO, FONTE, CANCELADA"),
                  QStringLiteral("Q_ItensPeriodo"));
}

// Needs the item rows that itensPeriodo stages, so its step comes after that one.
void conversoes0220(RunContext& ctx)
{
    // The key is the material with the unit, so a given pair holds a single factor and bar code.
    ctx.fillTable(QStringLiteral("EFD_CONVERSAO_0220"),
                  QStringLiteral("CODIGO_MATERIAL INTEGER, UNID_CONV TEXT, FAT_CONV REAL, COD_BARRA TEXT, "
                                 "COM_FATOR INTEGER, PRIMARY KEY (CODIGO_MATERIAL, UNID_CONV)"),
                  QStringLiteral("Q_Conversao0220"));
    // Once the table is filled, a second query gathers material and unit pairs under
    // ChaveConversaoSemFator.
    const QString semFator = QStringLiteral("Q_ConversaoSemFator");
    coletar({consulta(semFator, semFator,
                      {alimenta(ChaveConversaoSemFator, QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("UNID_CONV"))})},
            ctx);
}

// The hook of 0000 does not set ciap, so a pass ahead of the 0300 family has to settle it.
bool comCiap(const kdb::Query*, RunContext& ctx)
{
    return ctx.state<Controle0000>().ciap;
}

} // namespace

// Stages one row per participant code, taken from the first row the source gives for it. The
// source must return equal codes together with the preferred row first: a code that came back
// after another one would be inserted again. Each insert gets thirteen parameters, the chosen
// registration and the twelve columns of the table below.
void incluiParticipantes0150(RunContext& ctx, kdb::Query& fonte, kdb::Query& inclui)
{
    // Reads validar_inscricao_estadual once for the whole pass.
    EscolhaInscricaoEstadual escolha(ctx, ctx.layout().querySql(QStringLiteral("Q_entidade")));
    fonte.setParams(ctx.params());
    // Staging column <- source column, beside the chosen registration.
    static const std::pair<QString, QString> kColunas[] = {
        {QStringLiteral("ID_ENTIDADE_DEST"), QStringLiteral("COD_PART")},
        {QStringLiteral("TIPO_DEST"), QStringLiteral("TIPO")},
        {QStringLiteral("NOME_DEST"), QStringLiteral("NOME")},
        {QStringLiteral("CODIGO_PAIS_DEST"), QStringLiteral("COD_PAIS")},
        {QStringLiteral("CNPJ_DEST"), QStringLiteral("CNPJ")},
        {QStringLiteral("CPF_DEST"), QStringLiteral("CPF")},
        {QStringLiteral("CODIGO_MUNICIPIO_DEST"), QStringLiteral("COD_MUN")},
        {QStringLiteral("SUFRAMA_DEST"), QStringLiteral("SUFRAMA")},
        {QStringLiteral("LOGRADOURO_DEST"), QStringLiteral("END_")},
        {QStringLiteral("NUMERO_DEST"), QStringLiteral("NUM")},
        {QStringLiteral("BAIRRO_DEST"), QStringLiteral("BAIRRO")},
        {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_CLIENTE")},
    };
    constexpr int kN = int(std::size(kColunas));
    static const QString kIe = QStringLiteral("INSCRICAO_ESTADUAL_DEST");
    fonte.open();
    // An empty source ends here, before the savepoint is opened or a column position looked up.
    if (fonte.eof()) {
        fonte.close();
        return;
    }
    // The rows go in as one transaction of the temporary tables.
    kdb::Savepoint lote(ctx.db(), QStringLiteral("EFD_PARTICIPANTES"));
    // Column positions, looked up once.
    const auto coluna = [&fonte](const QString& nome) { return fonte.requiredFieldIndex(nome); };
    int origem[kN];
    for (int k = 0; k < kN; ++k)
        origem[k] = coluna(kColunas[k].second);
    // TIPO is both staged and used to choose the registration; the other four columns serve the
    // choice alone.
    const int cTipo = coluna(QStringLiteral("TIPO")), cOrigem = coluna(QStringLiteral("ORIGEM")),
              cIe = coluna(QStringLiteral("IE")), cUf = coluna(QStringLiteral("UF")),
              cEntidade = coluna(QStringLiteral("ID_ENTIDADE"));
    // The entity's own registration, when the query gives it.
    const int cIeEntidade = fonte.fieldIndex(QStringLiteral("IE_ENTIDADE"));
    // The grouping relies on COD_PART being the first pair of kColunas; with another pair in
    // front, rows would be grouped by that column.
    const int cCodigo = origem[0];
    // Hides the function of the same name inside this method and takes a column position instead
    // of a name.
    const auto texto = [&fonte](int i) { return kdb::Field{fonte.value(i)}.asString(); };
    // The rows of one code come together, the one to write first.
    bool primeira = true;
    QVariant anterior;
    for (; !fonte.eof(); fonte.next()) {
        const QVariant codigo = fonte.value(cCodigo);
        // Nulls are matched apart from values, so neighbouring rows without a code form one group:
        // codes 7, 7, null, null, 9 give three inserts. The primeira flag is needed because
        // anterior starts out null, and a first row without a code would otherwise pass for a
        // repeat and be lost.
        if (!primeira && (codigo.isNull() ? anterior.isNull() : codigo == anterior))
            continue;
        primeira = false;
        anterior = codigo;
        // comEntidade tells whether the source has the IE_ENTIDADE column at all, which an empty
        // ieEntidade could not show. The row's single UF serves as the state of both
        // registrations.
        const QString ie = escolha.escolher({.tipo = texto(cTipo),
                                             .origem = texto(cOrigem),
                                             .ie = texto(cIe),
                                             .uf = texto(cUf),
                                             .idEntidade = fonte.value(cEntidade),
                                             .comEntidade = cIeEntidade >= 0,
                                             .ieEntidade = cIeEntidade >= 0 ? texto(cIeEntidade) : QString(),
                                             .ufEntidade = texto(cUf)});
        inclui.setParam(kIe, ie);
        for (int k = 0; k < kN; ++k) {
            const QVariant v = fonte.value(origem[k]);
            // Values are bound as text whatever their type, so a number 35 goes in as "35"; a null
            // stays null and does not become an empty text.
            inclui.setParam(kColunas[k].first, v.isNull() ? QVariant() : QVariant(v.toString()));
        }
        inclui.execSql();
    }
    fonte.close();
    lote.release();
}

// The calls below fix the order of the steps. A pass's name is its handle: layout013() removes
// coleta1110 and layout007() wraps preparaBlocoE by name, so renaming a pass here means following
// it there.
BlockDef bloco0EFD017()
{
    BlockDef b;
    b.code = QStringLiteral("0");
    b.closer = QStringLiteral("0990");

    b.addFamily({registro0000()});
    // Has to come right after 0000 and before anything that binds these parameters, since the
    // state is filled only when the row of 0000 is read.
    b.addPass(QStringLiteral("parametros0000"), parametros0000);
    b.addPass(QStringLiteral("coleta1400"), coleta1400);
    b.addFamily({registro(QStringLiteral("0001"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)});
    RegisterDef r0002 = registro(QStringLiteral("0002"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne);
    // Overrides the AfterFamily passed just above; 0002 is the only register of this block with
    // this way of counting.
    r0002.count = RegisterDef::Count::IfWritten;
    b.addFamily({r0002});
    b.addFamily({registro(QStringLiteral("0005"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)});
    b.addPass(QStringLiteral("passe0015"), passe0015);
    b.addFamily({registro(QStringLiteral("0015"), RegisterDef::Count::AfterFamily)});
    b.addFamily({registro(QStringLiteral("0100"), RegisterDef::Count::AfterFamily, {}, {}, RegisterDef::Occurrence::AtMostOne)});
    // Clears the participants well ahead of passe0150. Placed after the collecting passes, it
    // would wipe out whatever they had already staged.
    b.addPass(QStringLiteral("limpa0150"), [](RunContext& ctx) { consultaDe(ctx, "Q_DeleteTable0150").execSql(); });

    // The switch is tested when the step is reached, not while the block is being built, because
    // 0000 has not been read by then. Only the value 1 lets the pass run.
    b.addPass(QStringLiteral("coletaBlocoK"), coletaBlocoK,
              [](RunContext& ctx) { return ctx.state<Controle0000>().geraBlocoK == 1; });
    b.addPass(QStringLiteral("coleta1601"), coleta1601);
    b.addPass(QStringLiteral("coleta1110"), coleta1110);
    // This pass and those down to coletaCiap stand ahead of passe0150 and itensPeriodo, so what
    // they gather is in place when participants and items are listed.
    b.addPass(QStringLiteral("notasC100"), notasC100);
    b.addPass(QStringLiteral("coletaC160"), coletaParticipantesC160);
    b.addPass(QStringLiteral("coletaC113"), coletaReferenciadosC113);
    b.addPass(QStringLiteral("preparaBlocoE"), preparaBlocoE);
    b.addPass(QStringLiteral("coletaCiap"), coletaCiap);

    b.addPass(QStringLiteral("passe0150"), passe0150);
    RegisterDef r0150 = registro(QStringLiteral("0150"), RegisterDef::Count::AfterFamily);
    r0150.document = QStringLiteral("COD_PART");
    b.addFamily({r0150});
    b.addPass(QStringLiteral("itensPeriodo"), itensPeriodo);
    // A unit without a register row has no description: it is written with
    // its code, since the lines name it, and listed for the report.
    RegisterDef r0190 = registro(QStringLiteral("0190"), RegisterDef::Count::AfterFamily);
    r0190.onRow = [cadastrada = HookColumn(QStringLiteral("CADASTRADA")),
                   unid = HookColumn(QStringLiteral("UNID"))](kdb::Query& row, RunContext& ctx) {
        // Anything other than 1 counts as unregistered, and the line is written in both cases.
        if (cadastrada.field(row).asInt() != 1)
            ctx.scratch().insertText(ChaveUnidadeSemCadastro, unid.text(row));
        return true;
    };
    declareHook(r0190, Hook::OnRow, {"CADASTRADA", "UNID"});
    b.addFamily({r0190});
    b.addPass(QStringLiteral("conversoes0220"), conversoes0220);
    // An item written with a stand-in NCM is listed for the report: by its
    // material ("I" and the code) or, without one, by its description.
    RegisterDef r0200 = registro(QStringLiteral("0200"), RegisterDef::Count::AfterFamily);
    r0200.document = QStringLiteral("COD_ITEM");
    r0200.onRow = [ausente = HookColumn(QStringLiteral("NCM_AUSENTE")),
                   codigo = HookColumn(QStringLiteral("CODIGO_MATERIAL")),
                   descricao = HookColumn(QStringLiteral("DESCRICAO_ITEM"))](kdb::Query& row, RunContext& ctx) {
        if (ausente.field(row).asInt() != 1)
            return true;
        const QVariant material = codigo.field(row).value;
        // The material code wins over the description: material 120 is stored as "I" with 120,
        // even when the row has a description too. A row with neither is still written but leaves
        // no key.
        if (!material.isNull())
            ctx.scratch().insert(ChaveNcmMaterial, QStringLiteral("I"), material.toDouble());
        else if (const QString d = descricao.text(row).trimmed(); !d.isEmpty())
            ctx.scratch().insertText(ChaveNcmDescricao, d);
        return true;
    };
    declareHook(r0200, Hook::OnRow, {"NCM_AUSENTE", "CODIGO_MATERIAL", "DESCRICAO_ITEM"});
    // Both children are bound to the 0200 line being written, 0205 by its COD_ITEM and 0220 by its
    // CODIGO_MATERIAL, so the query of 0200 must return both columns. An item has at most one 0205
    // but may have several 0220 lines.
    b.addFamily({r0200, registro(QStringLiteral("0205"), RegisterDef::Count::AfterFamily, QStringLiteral("0200"), {{QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("COD_ITEM")}}, RegisterDef::Occurrence::AtMostOne),
                 registro(QStringLiteral("0220"), RegisterDef::Count::AfterFamily, QStringLiteral("0200"), {{QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("CODIGO_MATERIAL")}})});

    RegisterDef r0300 = registro(QStringLiteral("0300"), RegisterDef::Count::AfterFamily);
    r0300.when = comCiap;
    // The list is empty because comCiap looks only at the run's state and reads no column.
    declareHook(r0300, Hook::When, {});
    b.addFamily({r0300, registro(QStringLiteral("0305"), RegisterDef::Count::AfterFamily, QStringLiteral("0300"), {{QStringLiteral("ID_BEM"), QStringLiteral("ID_BEM")}}, RegisterDef::Occurrence::AtMostOne)});
    // A nature without a description in the ERP is recorded under its code.
    RegisterDef r0400 = registro(QStringLiteral("0400"), RegisterDef::Count::AfterFamily);
    r0400.document = QStringLiteral("COD_NAT");
    b.addFamily({r0400});
    b.addFamily({registro(QStringLiteral("0450"), RegisterDef::Count::AfterFamily)});
    b.addFamily({registro(QStringLiteral("0460"), RegisterDef::Count::AfterFamily)});
    // The accounts of the goods of 0300 and of the inventory's H010.
    b.addFamily({registro(QStringLiteral("0500"), RegisterDef::Count::AfterFamily)});
    // The cost centres that 0305 lines refer to.
    RegisterDef r0600 = registro(QStringLiteral("0600"), RegisterDef::Count::AfterFamily);
    // Asks the writer how many 0305 lines exist so far, so this family must stay behind that of
    // 0300; ahead of it the count would be 0 and 0600 would be skipped.
    r0600.when = [](const kdb::Query*, RunContext& ctx) { return ctx.writer().count(QStringLiteral("0305")) > 0; };
    declareHook(r0600, Hook::When, {});
    b.addFamily({r0600});
    return b;
}

} // namespace efd
