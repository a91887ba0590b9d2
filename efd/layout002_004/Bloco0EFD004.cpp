#include "Bloco0EFD004.h"

#include <efd/frame/EscolhaInscricaoEstadual.h>
#include <efd/frame/RunContext.h>

#include <db/Query.h>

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

} // namespace

void passe0015EFD004(RunContext& ctx)
{
    consultaDe(ctx, "Q_DeleteTable0015").execSql();
    EscolhaInscricaoEstadual escolha(ctx, ctx.layout().querySql(QStringLiteral("Q_entidade")));
    kdb::Query& fonte = consultaDe(ctx, "Q_inscricao_estadual_0015");
    kdb::Query& inclui = consultaDe(ctx, "Q_Incluir_inscricao_estadual_0015");
    fonte.setParams(ctx.params());
    for (fonte.open(); !fonte.eof(); fonte.next()) {
        const QString ie = escolha.escolher({.tipo = texto(fonte, "TIPO_DEST"),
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

void passe0150EFD004(RunContext& ctx)
{
    consultaDe(ctx, "Q_DeleteTable0150").execSql();
    EscolhaInscricaoEstadual escolha(ctx, ctx.layout().querySql(QStringLiteral("Q_entidade")));
    kdb::Query& fonte = consultaDe(ctx, "Q_Inscricao_0150");
    kdb::Query& inclui = consultaDe(ctx, "Q_Incluir_Inscricao_0150");
    fonte.setParams(ctx.params());
    // Staging column <- source column, beside the chosen registration.
    static const std::pair<const char*, const char*> kColunas[] = {
        {"ID_ENTIDADE_DEST", "COD_PART"},   {"TIPO_DEST", "TIPO"},     {"NOME_DEST", "NOME"},
        {"CODIGO_PAIS_DEST", "COD_PAIS"},   {"CNPJ_DEST", "CNPJ"},     {"CPF_DEST", "CPF"},
        {"CODIGO_MUNICIPIO_DEST", "COD_MUN"}, {"SUFRAMA_DEST", "SUFRAMA"}, {"LOGRADOURO_DEST", "END"},
        {"NUMERO_DEST", "NUM"},             {"BAIRRO_DEST", "BAIRRO"}, {"CODIGO_CLIENTE", "CODIGO_CLIENTE"},
    };
    bool primeira = true;
    QVariant anterior;
    for (fonte.open(); !fonte.eof(); fonte.next()) {
        const QVariant codigo = fonte.field(QStringLiteral("COD_PART")).value;
        // The rows of one participant come together: the first one is staged.
        if (!primeira && codigo == anterior)
            continue;
        primeira = false;
        anterior = codigo;
        const QString ie = escolha.escolher({.tipo = texto(fonte, "TIPO"),
                                             .origem = texto(fonte, "ORIGEM"),
                                             .ie = texto(fonte, "IE"),
                                             .uf = texto(fonte, "UF"),
                                             .idEntidade = codigo});
        inclui.setParam(QStringLiteral("INSCRICAO_ESTADUAL_DEST"), ie);
        for (const auto& [destino, origem] : kColunas)
            inclui.setParam(QString::fromLatin1(destino), comoTexto(fonte.field(QString::fromLatin1(origem)).value));
        inclui.execSql();
    }
    fonte.close();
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
    b.addPass(QStringLiteral("passe0015"), passe0015EFD004);
    b.addFamily({registro(QStringLiteral("0015"), C::AfterFamily)});
    b.addFamily({registro(QStringLiteral("0100"), C::AfterFamily, {}, {}, O::AtMostOne)});
    b.addPass(QStringLiteral("passe0150"), passe0150EFD004);
    RegisterDef r0150 = registro(QStringLiteral("0150"), C::AfterFamily);
    r0150.document = QStringLiteral("COD_PART");
    b.addFamily({r0150});
    return b;
}

} // namespace efd
