#include "Bloco0EFD017.h"

#include "Coleta.h"
#include "Layout017.h"

#include <efd/frame/EscolhaInscricaoEstadual.h>
#include <efd/frame/RegisterRunner.h>

namespace efd {

namespace {

QString q(const char* component)
{
    return sql017(QString::fromLatin1(component));
}

// A register of block 0 written from its query Q_Registro<code>.
RegisterDef registro(const char* code, int fields,
                      RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    return registro017(QString::fromLatin1(code), fields, {}, {}, occurrence);
}

RegisterDef filho(const char* code, int fields, const char* parent, const char* param, const char* column,
                   RegisterDef::Occurrence occurrence = RegisterDef::Occurrence::EveryRow)
{
    RegisterDef s = registro(code, fields, occurrence);
    s.parent = QString::fromLatin1(parent);
    s.bindings = {{QString::fromLatin1(param), QString::fromLatin1(column)}};
    return s;
}

void escreve(QList<RegisterDef> familia, RunContext& ctx)
{
    RegisterRunner runner(std::move(familia));
    runner.run(ctx);
}

constexpr auto kUm = RegisterDef::Occurrence::AtMostOne;

QString texto(const kdb::Query& row, const char* column)
{
    return row.field(QString::fromLatin1(column)).asString();
}

} // namespace

Bloco0EFD017::Bloco0EFD017(RunContext& ctx)
    : ctx_(ctx)
{
}

bool Bloco0EFD017::configuracaoExiste()
{
    kdb::Query& c = ctx_.query(QStringLiteral("0100"), q("Q_Registro0100"));
    c.setParams(ctx_.params());
    c.open();
    const bool existe = !c.eof();
    c.close();
    return existe;
}

void Bloco0EFD017::registro0000()
{
    RegisterDef r = registro("0000", 15, kUm);
    r.onRow = [this](kdb::Query& row, RunContext&) {
        controle_.geraBloco1400 = row.field(QStringLiteral("GERA_BLOCO_1400")).value;
        controle_.geraBlocoK = int(row.field(QStringLiteral("GERA_BLOCO_K")).asInt());
        controle_.tipoDocBlocoK = int(row.field(QStringLiteral("TIPO_DOC_BLOCO_K")).asInt());
        controle_.blocoKCompleto = int(row.field(QStringLiteral("BLOCO_K_COMPLETO")).asInt());
        controle_.geraRegistroC197 = int(row.field(QStringLiteral("GERA_REGISTRO_C197")).asInt());
        controle_.indTpLeiaute = texto(row, "IND_TP_LEIAUTE");
        controle_.uf = texto(row, "UF");
        controle_.indAtiv = texto(row, "IND_ATIV");
        controle_.lido = true;
        return true;
    };
    escreve({r}, ctx_);
    // Parameters of the queries that follow, by the names they bind.
    ctx_.setParam(QStringLiteral("GERA_BLOCO_1400"), controle_.geraBloco1400);
    ctx_.setParam(QStringLiteral("GERA_BLOCO_K"), controle_.geraBlocoK);
    ctx_.setParam(QStringLiteral("TIPO_AGRUPAMENTO"), controle_.tipoDocBlocoK);
    ctx_.setParam(QStringLiteral("BLOCO_K_COMPLETO"), controle_.blocoKCompleto);
    ctx_.setParam(QStringLiteral("GERA_CREDITO_PRESUMIDO_C197"), controle_.geraRegistroC197);
    ctx_.setParam(QStringLiteral("IND_TP_LEIAUTE"), controle_.indTpLeiaute);
    ctx_.setParam(QStringLiteral("UF_EMPRESA"), controle_.lido ? QVariant(controle_.uf) : QVariant());
}

void Bloco0EFD017::abertura()
{
    escreve({registro("0001", 2, kUm)}, ctx_);
    RegisterDef r0002 = registro("0002", 2, kUm);
    r0002.count = RegisterDef::Count::IfWritten;
    escreve({r0002}, ctx_);
    escreve({registro("0005", 10, kUm)}, ctx_);
    passe0015();
    escreve({registro("0015", 3)}, ctx_);
    escreve({registro("0100", 14, kUm)}, ctx_);
    ctx_.query(QStringLiteral("Q_DeleteTable0150"), q("Q_DeleteTable0150")).execSql();
}

void Bloco0EFD017::passe0015()
{
    ctx_.query(QStringLiteral("Q_DeleteTable0015"), q("Q_DeleteTable0015")).execSql();
    kdb::Query& fonte = ctx_.query(QStringLiteral("Q_inscricao_estadual_0015"), q("Q_inscricao_estadual_0015"));
    kdb::Query& inclui =
        ctx_.query(QStringLiteral("Q_Incluir_inscricao_estadual_0015"), q("Q_Incluir_inscricao_estadual_0015"));
    fonte.setParams(ctx_.params());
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

void Bloco0EFD017::passe0150()
{
    kdb::Query& fonte = ctx_.query(QStringLiteral("Q_Inscricao_0150"), q("Q_Inscricao_0150"));
    kdb::Query& inclui = ctx_.query(QStringLiteral("Q_Incluir_Inscricao_0150"), q("Q_Incluir_Inscricao_0150"));
    // Reads validar_inscricao_estadual once for the whole pass.
    EscolhaInscricaoEstadual escolha(ctx_, q("Q_entidade"));
    fonte.setParams(ctx_.params());
    // Staging column <- source column, beside the chosen registration.
    static const std::pair<const char*, const char*> kColunas[] = {
        {"ID_ENTIDADE_DEST", "COD_PART"},   {"TIPO_DEST", "TIPO"},         {"NOME_DEST", "NOME"},
        {"CODIGO_PAIS_DEST", "COD_PAIS"},   {"CNPJ_DEST", "CNPJ"},         {"CPF_DEST", "CPF"},
        {"CODIGO_MUNICIPIO_DEST", "COD_MUN"}, {"SUFRAMA_DEST", "SUFRAMA"}, {"LOGRADOURO_DEST", "END_"},
        {"NUMERO_DEST", "NUM"},             {"BAIRRO_DEST", "BAIRRO"},     {"CODIGO_CLIENTE", "CODIGO_CLIENTE"},
    };
    for (fonte.open(); !fonte.eof(); fonte.next()) {
        const QString ie = escolha.escolher({.tipo = texto(fonte, "TIPO"),
                                             .origem = texto(fonte, "ORIGEM"),
                                             .ie = texto(fonte, "IE"),
                                             .uf = texto(fonte, "UF"),
                                             .idEntidade = fonte.field(QStringLiteral("ID_ENTIDADE")).value});
        inclui.setParam(QStringLiteral("INSCRICAO_ESTADUAL_DEST"), ie);
        for (const auto& [destino, origem] : kColunas) {
            const QVariant v = fonte.field(QString::fromLatin1(origem)).value;
            inclui.setParam(QString::fromLatin1(destino), v.isNull() ? QVariant() : QVariant(v.toString()));
        }
        inclui.execSql();
    }
    fonte.close();
}

void Bloco0EFD017::conversoes0220()
{
    kdb::Connection& db = ctx_.db();
    db.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS EFD_CONVERSAO_0220 (CODIGO_MATERIAL INTEGER, "
                              "UNID_CONV TEXT, FAT_CONV REAL, COD_BARRA TEXT, COM_FATOR INTEGER, "
                              "PRIMARY KEY (CODIGO_MATERIAL, UNID_CONV))"));
    db.execute(QStringLiteral("DELETE FROM EFD_CONVERSAO_0220"));
    kdb::Query& calcula = ctx_.query(QStringLiteral("Q_Conversao0220"), q("Q_Conversao0220"));
    calcula.setParams(ctx_.params());
    calcula.execSql();
    coletar({consulta(QStringLiteral("Q_ConversaoSemFator"), q("Q_ConversaoSemFator"),
                      {alimenta(ChaveConversaoSemFator, QStringLiteral("CODIGO_MATERIAL"), QStringLiteral("UNID_CONV"))})},
            ctx_);
}

bool Bloco0EFD017::movimentoCiap()
{
    kdb::Query& m = ctx_.query(QStringLiteral("Q_MovimentoCiap"), q("Q_MovimentoCiap"));
    m.setParams(ctx_.params());
    m.open();
    const bool existe = !m.eof();
    m.close();
    return existe;
}

void Bloco0EFD017::restante()
{
    passe0150();
    escreve({registro("0150", 13)}, ctx_);

    // A unit without a register row cannot be described: listed, not written.
    RegisterDef r0190 = registro("0190", 3);
    r0190.onRow = [](kdb::Query& row, RunContext& ctx) {
        if (row.field(QStringLiteral("CADASTRADA")).asInt() == 1)
            return true;
        ctx.scratch().insertText(ChaveUnidadeSemCadastro, texto(row, "UNID"));
        return false;
    };
    escreve({r0190}, ctx_);

    conversoes0220();
    // An item written with a stand-in NCM is listed for the report: by its
    // material ("I" and the code) or, without one, by its description.
    RegisterDef r0200 = registro("0200", 13);
    r0200.onRow = [](kdb::Query& row, RunContext& ctx) {
        if (row.field(QStringLiteral("NCM_AUSENTE")).asInt() != 1)
            return true;
        const QVariant material = row.field(QStringLiteral("CODIGO_MATERIAL")).value;
        if (!material.isNull())
            ctx.scratch().insert(ChaveNcmMaterial, QStringLiteral("I"), material.toDouble());
        else if (const QString d = texto(row, "DESCRICAO_ITEM").trimmed(); !d.isEmpty())
            ctx.scratch().insertText(ChaveNcmDescricao, d);
        return true;
    };
    escreve({r0200, filho("0205", 5, "0200", "CODIGO_PRODUTO", "COD_ITEM", kUm),
             filho("0220", 4, "0200", "CODIGO_MATERIAL", "CODIGO_MATERIAL")},
            ctx_);

    // G110 has a row exactly when the group has CIAP instalments in the period.
    const bool ciap = movimentoCiap();
    auto comCiap = [ciap](const kdb::Query*, RunContext&) { return ciap; };
    RegisterDef r0300 = registro("0300", 7);
    r0300.when = comCiap;
    escreve({r0300, filho("0305", 4, "0300", "ID_BEM", "ID_BEM", kUm)}, ctx_);

    escreve({registro("0400", 3)}, ctx_);
    escreve({registro("0450", 3)}, ctx_);
    escreve({registro("0460", 3)}, ctx_);

    RegisterDef r0500 = registro("0500", 7);
    r0500.when = comCiap;
    escreve({r0500}, ctx_);
    // The cost centres that 0305 lines refer to.
    RegisterDef r0600 = registro("0600", 4);
    r0600.when = [](const kdb::Query*, RunContext& ctx) { return ctx.writer().count(QStringLiteral("0305")) > 0; };
    escreve({r0600}, ctx_);
}

} // namespace efd
