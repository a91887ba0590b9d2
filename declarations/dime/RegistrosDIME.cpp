#include "RegistrosDIME.h"

#include <QHash>

namespace dime {

namespace {

using decl::CampoRegistro;
using decl::DefRegistro;

using decl::campo::texto;
using decl::campo::inteiro;
// An amount: 17 digits, two of them decimals, no sign.
CampoRegistro valor(const char* nome)
{
    return decl::campo::valor(nome, 17);
}

const QHash<QString, QString>& quadros()
{
    static const QHash<QString, QString> q{
        {QStringLiteral("20"), QStringLiteral("  ")}, {QStringLiteral("21"), QStringLiteral("00")},
        {QStringLiteral("22"), QStringLiteral("01")}, {QStringLiteral("23"), QStringLiteral("02")},
        {QStringLiteral("24"), QStringLiteral("03")}, {QStringLiteral("25"), QStringLiteral("04")},
        {QStringLiteral("26"), QStringLiteral("05")}, {QStringLiteral("30"), QStringLiteral("09")},
        {QStringLiteral("32"), QStringLiteral("11")}, {QStringLiteral("33"), QStringLiteral("12")},
        {QStringLiteral("46"), QStringLiteral("46")}, {QStringLiteral("47"), QStringLiteral("47")},
        {QStringLiteral("49"), QStringLiteral("49")}, {QStringLiteral("50"), QStringLiteral("50")},
        {QStringLiteral("51"), QStringLiteral("51")}, {QStringLiteral("80"), QStringLiteral("80")},
        {QStringLiteral("81"), QStringLiteral("81")}, {QStringLiteral("82"), QStringLiteral("82")},
        {QStringLiteral("83"), QStringLiteral("83")}, {QStringLiteral("84"), QStringLiteral("84")},
        {QStringLiteral("98"), QStringLiteral("  ")}, {QStringLiteral("99"), QStringLiteral("  ")}};
    return q;
}

QList<QString> codigos(std::initializer_list<const char*> itens)
{
    QList<QString> l;
    for (const char* i : itens)
        l << QString::fromLatin1(i);
    return l;
}

// Record type and quadro, then the fields.
DefRegistro registro(const char* tipo, QList<CampoRegistro> campos)
{
    const QString t = QString::fromLatin1(tipo);
    DefRegistro r{t, {CampoRegistro::fixo(QStringLiteral("TIPO_REGISTRO"), t),
                      CampoRegistro::fixo(QStringLiteral("QUADRO"), quadros().value(t))}};
    r.campos << campos;
    return r;
}

decl::TabelaRegistros monta()
{
    decl::TabelaRegistros t;
    t.adiciona(registro("20", {inteiro("CPF_CONTADOR", 11).com(CampoRegistro::Conteudo::Cpf), texto("NOME_CONTADOR", 50)}));
    t.adiciona(registro("21", {inteiro("INSCRICAO_ESTADUAL", 9), texto("RAZAO_SOCIAL", 50),
                               inteiro("PERIODO_REFERENCIA", 6), inteiro("TIPO_DECLARACAO", 1),
                               inteiro("REGIME_APURACAO", 1), inteiro("PORTE_EMPRESA", 1),
                               inteiro("APURACAO_CONSOLIDADA", 1), inteiro("APURACAO_CENTRALIZADA", 1),
                               inteiro("TRANSFERENCIA_CREDITO", 1), inteiro("CREDITOS_PRESUMIDOS", 1),
                               inteiro("CREDITOS_INCENTIVOS_FISCAIS", 1), inteiro("MOVIMENTO", 1),
                               inteiro("SUBSTITUTO_TRIBUTARIO", 1), inteiro("ESCRITA_CONTABIL", 1),
                               inteiro("QUANTIDADE_TRABALHADORES", 5)}));
    // The CFOPs of entries (22) and of exits (23).
    t.adiciona(registro("22", {inteiro("CODIGO_NATUREZA_OPERACAO", 5).com(CampoRegistro::Conteudo::Cfop, "=E"),
                               valor("VALOR_CONTABIL"),
                               valor("BASE_CALCULO"), valor("IMPOSTO_CREDITADO"), valor("ISENTAS"),
                               valor("OUTRAS")}));
    t.adiciona(registro("23", {inteiro("CFOP", 5).com(CampoRegistro::Conteudo::Cfop, "=S"), valor("VALOR_CONTABIL"), valor("BASE_CALCULO"),
                               valor("IMPOSTO_DEBITADO"), valor("ISENTAS"), valor("OUTRAS")}));
    for (const char* tipo : {"24", "25", "26", "30", "32", "51", "80", "81", "82", "83", "84"})
        t.adiciona(registro(tipo, {inteiro("ITEM", 3), valor("VALOR")}));
    // The origin is one digit, 1 to 9: the line is 54 characters.
    t.adiciona(registro("33", {inteiro("ORIGEM", 1), inteiro("CODIGO_RECEITA", 4), inteiro("DATA_VENCIMENTO", 8),
                               valor("VALOR"), inteiro("CLASSE", 5), inteiro("ACORDO", 15)}));
    t.adiciona(registro("46", {inteiro("SEQUENCIAL", 3), inteiro("IDENT_COD_REG", 15), valor("VALOR"),
                               inteiro("ORIGEM", 2)}));
    t.adiciona(registro("47", {inteiro("COD_MUNICIPIO", 5), valor("VALOR_COMPRA")}));
    t.adiciona(registro("49", {texto("SIGLA_ESTADO", 2), valor("VALOR_CONTABIL"), valor("VALOR_BASE_CALCULO"),
                               valor("VALOR_OUTRAS"), valor("VALOR_SUBST_TRIB_PETR_ENERGIA"),
                               valor("VALOR_SUBST_OUTROS_PROD")}));
    t.adiciona(registro("50", {texto("SIGLA_ESTADO", 2), valor("VALOR_CONTABIL_NAO_CONTR"),
                               valor("VALOR_CONTABIL_CONTR"), valor("BASE_CALCULO_NAO_CONTR"),
                               valor("BASE_CALCULO_CONTR"), valor("OUTRAS"), valor("ICMSST")}));
    t.adiciona(registro("98", {inteiro("QUANTIDADE_REGISTROS", 5)}));
    t.adiciona(registro("99", {inteiro("QUANTIDADE_REGISTROS", 5), inteiro("QUANTIDADE_DECLARACOES", 5)}));
    return t;
}

} // namespace

const decl::TabelaRegistros& registrosDIME()
{
    static const decl::TabelaRegistros tabela = monta();
    return tabela;
}

QString quadroDe(const QString& tipo)
{
    return quadros().value(tipo);
}

QList<QString> itensDe(const QString& tipo)
{
    static const QHash<QString, QList<QString>> itens{
        {QStringLiteral("24"), codigos({"010", "020", "030", "040", "050", "060", "070", "080", "090", "100"})},
        {QStringLiteral("25"), codigos({"010", "020", "030", "040", "050", "060", "070", "990"})},
        {QStringLiteral("26"), codigos({"010", "020", "030", "040", "050", "060", "070", "080", "090", "100", "110",
                                        "120", "130", "140", "150", "160", "990"})},
        // Not in item order: the published quadro 09 order.
        {QStringLiteral("30"), codigos({"010", "040", "075", "050", "080", "120", "999", "140", "190", "998"})},
        {QStringLiteral("32"), codigos({"010", "020", "030", "040", "050", "060", "070", "080", "090", "100", "110",
                                        "120", "130", "140", "150", "155", "160", "999", "998"})},
        {QStringLiteral("51"), codigos({"010", "020", "030", "040", "050", "980", "060", "070", "080", "090", "990"})}};
    return itens.value(tipo);
}

} // namespace dime
