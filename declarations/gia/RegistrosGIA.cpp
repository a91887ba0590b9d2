#include "RegistrosGIA.h"

namespace gia {

namespace {

using decl::CampoRegistro;
using decl::DefRegistro;
using decl::campo::fixo;
using decl::campo::texto;
using decl::campo::inteiro;
using decl::campo::zeros;
using decl::campo::valor;
using Conteudo = decl::CampoRegistro::Conteudo;

// Money: cents in 15 digits, zero-filled; a negative raises.
CampoRegistro v15(const char* nome)
{
    return valor(nome, 15);
}
// A counter written with the mask "0000".
CampoRegistro contador(const char* nome)
{
    return inteiro(nome, 4);
}

decl::TabelaRegistros montaTexto(Geracao geracao)
{
    decl::TabelaRegistros t;
    t.adiciona({QStringLiteral("01"),
                {fixo("CR_REGISTRO_MESTRE", "01"), fixo("TIPODOCTO", "01"), inteiro("DATAGERACAO", 8),
                 inteiro("HORAGERACAO", 6), inteiro("VERSAOFRONTEND", 4), inteiro("VERSAOPREF", 4),
                 contador("Q05")}});
    t.adiciona({QStringLiteral("05"),
                {fixo("CR_CABECALHO", "05"), inteiro("IE", 12), inteiro("CGC", 14).com(Conteudo::Cnpj), zeros("CNAE", 7),
                 fixo("REGTRIB", "01"), inteiro("REFGIA", 6), zeros("REFINICIAL", 6), fixo("TIPO", "01"),
                 fixo("MOVIMENTO", "1"), fixo("TRANSMITIDA", "0"), v15("SALDOCREDPERIODOANT"),
                 zeros("SALDOCREDPERIODOANTST", 15), inteiro("ORIGEMSOFTWARE", 14).com(Conteudo::Cnpj), fixo("ORIGEMPREDIG", "0"),
                 zeros("ICMSFIXPER", 15), zeros("CHAVEINTERNA", 32), contador("Q07"), contador("Q10"),
                 contador("Q20"), contador("Q30"), contador("Q31")}});
    t.adiciona({QStringLiteral("10"),
                {fixo("CR_CFOP", "10"), inteiro("CODIGO_NATUREZA_OPERACAO", 6), v15("VALOR_CONTABIL"),
                 v15("BASE_CALCULO"), v15("IMPOSTO"), v15("ISENTA"), v15("OUTRAS"), zeros("IMPOSTO_RETIDO_ST", 15),
                 v15("IMP_RET_SUBSTITUTO_ST"), v15("IMP_RET_SUBSTITUIDO"), v15("OUTROS_IMPOSTOS"), contador("Q14")}});
    t.adiciona({QStringLiteral("14"),
                {fixo("CR_DETALHES_INTERESTADUAIS", "14"), inteiro("UF", 2), v15("VALOR_CONTABIL_1"),
                 v15("BASE_CALCULO_1"), zeros("VALOR_CONTABIL_2", 15), zeros("BASE_CALCULO_2", 15), v15("IMPOSTOS"),
                 v15("OUTRAS"), v15("ICMS_COBRADO_ST"), zeros("PETROLEO_ENERGIA", 15), v15("OUTROS_PRODUTOS"),
                 inteiro("BENEF", 1), contador("Q18")}});
    // The earlier generation wrote the document number with 6 digits.
    t.adiciona({QStringLiteral("18"),
                {fixo("CR_ZFM_ALC", "18"), inteiro("NF", geracao == Geracao::Anterior ? 6 : 9), inteiro("DATA", 8).com(Conteudo::DataNoPeriodo),
                 v15("VALOR"), inteiro("CNPJ_DEST", 14).com(Conteudo::CnpjOuCpf), inteiro("MUNICIPIO_DEST", 5)}});
    t.adiciona({QStringLiteral("20"),
                {fixo("CR_OCORRENCIAS", "20"), inteiro("CODIGO_SUBITEM", 5), v15("VALOR"),
                 inteiro("PROPRIA_OU_ST", 1), texto("FLEGAL", 100), texto("OCORRENCIA", 300), contador("Q25"),
                 contador("Q26"), contador("Q27"), contador("Q28")}});
    // The detail of a CR20 as São Paulo publishes the pre-formatted layout 0210
    // ("pre_formatado_ngia_v0210_gia0801.pdf", GIA downloads of
    // portal.fazenda.sp.gov.br): CR25 IE and value; CR26 IE, note, first and
    // last month (AAAAMM) and value; CR27 IE, note and value; CR28 the
    // authorization code and value.
    t.adiciona({QStringLiteral("25"), {fixo("CR", "25"), inteiro("IE", 12), v15("VALOR")}});
    t.adiciona({QStringLiteral("26"),
                {fixo("CR", "26"), inteiro("IE", 12), inteiro("NOTA_FISCAL", 9), inteiro("MES_INICIAL", 6),
                 inteiro("MES_FINAL", 6), v15("VALOR")}});
    t.adiciona({QStringLiteral("27"), {fixo("CR", "27"), inteiro("IE", 12), inteiro("NOTA_FISCAL", 9), v15("VALOR")}});
    t.adiciona({QStringLiteral("28"), {fixo("CR", "28"), inteiro("CODIGO_AUTORIZACAO", 12), v15("VALOR")}});
    t.adiciona({QStringLiteral("30"),
                {fixo("CR_DIPAM_B", "30"), inteiro("COD_DIP", 2), inteiro("MUNICIPIO", 5), v15("VALOR")}});
    t.adiciona({QStringLiteral("31"), {fixo("CR", "31"), inteiro("RE", 15)}});
    return t;
}

// Registration, reference year, first and last month, GIA type, record type.
DefRegistro prefixado(const char* tipo, QList<CampoRegistro> campos)
{
    DefRegistro r{QString::fromLatin1(tipo),
                  {inteiro("Contrib_InscEstad", 9), inteiro("Gia_AnoRef", 4), inteiro("Gia_MesIRef", 2),
                   inteiro("Gia_MesFRef", 2), inteiro("TipoGia_codigo", 1), fixo("Gia_TipoNumero", tipo)}};
    r.campos << campos;
    return r;
}

decl::TabelaRegistros montaMS()
{
    decl::TabelaRegistros t;
    t.adiciona(prefixado("00", {texto("Gia_TipoGiaSubstituta", 1), texto("Gia_AnoSubstituida", 4),
                                texto("Gia_MesISubstituida", 2), texto("Gia_MesFSubstituida", 2),
                                texto("Gia_TipoGiaSubstituida", 1), texto("Gia_FormaEntrSubstituida", 1),
                                texto("Gia_AnoMudanca", 4), texto("Gia_MesMudanca", 2), texto("Justif_Codigo", 1)}));
    t.adiciona(prefixado("01", {inteiro("Cfop_Codigo", 4).com(Conteudo::Cfop), inteiro("CargaTribLiquida", 5), texto("UF_Sigla", 2),
                                v15("ValorContabil"), v15("BaseCalcIntegral"), v15("Imposto"),
                                v15("IsentaNaoTributada"), v15("Outras"), v15("BaseCalcSubstTrib"),
                                v15("ImpostoRetidoSubstTrib")}));
    t.adiciona(prefixado("02", {v15("SaidPrestDebImposto"), v15("OutrosDeb"), zeros("EstornoCredSaidBCeCP", 15),
                                v15("EstornoCred"), v15("TotalDeb"), v15("EntrAquisCredImposto"),
                                v15("SaldoCredorExAnterior"), v15("OutrosCred"), v15("EstornoDeb"), v15("TotalCred"),
                                v15("SaldoDevedor"), zeros("SaldoCredor", 15), v15("Deducoes"),
                                v15("ImpostoRecolher"), v15("SaldoCredorTransportar"),
                                zeros("SaldoCredorTransferir", 15)}));
    t.adiciona(prefixado("03", {zeros("BaseCalcSubsTrib", 15), zeros("ICMSSubsTrib", 15),
                                zeros("SaldoCredorAnterior", 15), zeros("Devolucoes", 15),
                                zeros("ImpostoRecolher", 15), zeros("SaldoCredorTransportar", 15),
                                zeros("OutrosCred", 15), zeros("BaseCalcSTTransp", 15),
                                zeros("ImpostoDevidoTransp", 15)}));
    t.adiciona(prefixado("04", {inteiro("AliquotaX", 5), inteiro("AliquotaY", 5), v15("BaseCalculoX"),
                                v15("BaseCalculoY"), v15("ICMSApuradoX"), v15("ICMSApuradoY")}));
    t.adiciona(prefixado("51", {inteiro("Credito_Codigo", 2), v15("Valor")}));
    return t;
}

} // namespace

const decl::TabelaRegistros& registrosTexto(Geracao geracao)
{
    static const decl::TabelaRegistros nova = montaTexto(Geracao::Nova0210);
    static const decl::TabelaRegistros anterior = montaTexto(Geracao::Anterior);
    return geracao == Geracao::Anterior ? anterior : nova;
}

const decl::TabelaRegistros& registrosMS()
{
    static const decl::TabelaRegistros tabela = montaMS();
    return tabela;
}

} // namespace gia
