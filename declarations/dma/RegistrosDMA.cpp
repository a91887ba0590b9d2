#include "RegistrosDMA.h"

namespace dma {

namespace {

using decl::CampoRegistro;
using decl::DefRegistro;
using decl::campo::fixo;
using decl::campo::texto;
using decl::campo::inteiro;
using decl::campo::zeros;
using decl::campo::valor;
using Conteudo = decl::CampoRegistro::Conteudo;

// V12: an amount in cents, 12 digits.
CampoRegistro v12(const char* nome)
{
    return valor(nome, 12);
}

// Record type, reference year and month, the first 8 digits of the state registration.
DefRegistro referencia(const char* tipo, QList<CampoRegistro> campos)
{
    DefRegistro r{QString::fromLatin1(tipo),
                  {fixo("TIPO_REGISTRO", tipo), inteiro("ANO_REFERENCIA", 4), inteiro("MES_REFERENCIA", 2),
                   inteiro("INSCRICAO_ESTADUAL", 8)}};
    r.campos << campos;
    return r;
}

decl::TabelaRegistros monta()
{
    decl::TabelaRegistros t;
    t.adiciona({QStringLiteral("00"),
                {fixo("TIPO_REGISTRO", "00"), fixo("ID_ARQUIVO", "DMA  "), fixo("INF_PADRAO", "O"),
                 inteiro("CPF_RESPONSAVEL", 11).com(Conteudo::Cpf), texto("NOME_RESPONSAVEL", 35), fixo("ANO_LAYOUT", "2000")}});
    t.adiciona(referencia("01", {fixo("RETIFICACAO", "N"), fixo("BAIXA_EMPRESA", "N"), fixo("INSC_UNICA", "N"),
                                 fixo("MUDANCA_CONDICAO", "N"), inteiro("DATA_ENCERRACAO_BALANCO", 8),
                                 texto("RAZAO_SOCIAL", 50), inteiro("CODIGO_MUNICIPIO", 5), fixo("CNAE", "1511301"),
                                 fixo("CODIGO_INSPETORIA", "51"), fixo("CONSOLADACAO_PERIODO", "N")}));
    t.adiciona(referencia("08", {texto("UF", 2), v12("VALOR_CONTABIL"), v12("BASE_ICMS"), v12("OUTRA"),
                                 zeros("ICMS_ST_PRODUTOS_ESPECIFICOS", 12), v12("ICMS_ST_OUTROS_PRODUTOS")}));
    t.adiciona(referencia("09", {texto("UF", 2), v12("VALOR_CONTABIL_NAO_CONTR"), v12("VALOR_CONTABIL_CONTR"),
                                 v12("BASE_CALCULO_NAO_CONTRIBUINTE"), v12("BASE_CALCULO_CONTRIBUINTE"),
                                 v12("OUTRA"), v12("ICMS_ST")}));
    for (const char* tipo : {"10", "11"})
        t.adiciona(referencia(tipo, {fixo("STATUS", tipo[1] == '0' ? "E" : "S"), inteiro("NUMERO_DETALHAMENTO", 1),
                                     inteiro("TIPO_DETALHAMENTO", 2), v12("VALOR_CONTABIL"), v12("BASE_CALCULO"),
                                     v12("ISENTA"), v12("OUTRA")}));
    // OUTRAS has 11 digits: the record is 100 characters, as 14, 15, 17 and 22.
    t.adiciona(referencia("13", {texto("STATUS", 1), v12("COMPRA_ATIVO_IMOBILIZADO"), v12("AQUISICAO_MATERIAL_USO"),
                                 zeros("TRANSF_ATIVO_IMOBILIZADO", 12), zeros("TRANSF_MAT_USO_CONSUMO", 12),
                                 zeros("ENTRADA_RETORNO", 12), CampoRegistro::valor(QStringLiteral("OUTRAS"), 11),
                                 v12("TOTAL")}));
    t.adiciona(referencia("14", {v12("TRIBUTADO_SAIDA"), v12("OUTRAS_SAIDA"), v12("ESTORNO_CREDITO"),
                                 v12("TRIBUTADO_ENTRADA"), v12("OUTRAS_ENTRADA"), v12("ESTORNO_DEBITO"),
                                 v12("SALDO_CREDOR_ANTERIOR")}));
    t.adiciona(referencia("15", {v12("CC_DEDUCOES"), v12("CC_IMPOSTO_RECOLHER"), v12("IMPOSTO_DEBITADO"),
                                 v12("IMPOSTO_CREDITADO"), v12("SALDO_DEVEDOR"), v12("SALDO_CREDOR"),
                                 zeros("DIFERENCA_ALIQUOTA", 12)}));
    t.adiciona(referencia("16", {v12("ICMS_ST_ANTECIPACAO"), v12("ICMS_ST_RETENCAO"), zeros("ICMS_IMPORT_IND", 12),
                                 zeros("ICMS_IMPORT_IMOB", 12), zeros("VALOR_INDEFERIMENTO", 12),
                                 zeros("IMPOSTO_RECOLHIDO", 12)}));
    t.adiciona(referencia("17", {zeros("NUMERO_EMPREGADOS", 6), zeros("KWH_CONSUMIDOS", 7),
                                 zeros("VALOR_RECOLHIDO_COFINS", 11), zeros("VALOR_ICMS_ATIVO_7", 12),
                                 zeros("VALOR_ICMS_ATIVO_12", 12), zeros("VALOR_ICMS_ATIVO_17", 12),
                                 zeros("VALOR_ICMS_USO_7", 12), zeros("VALOR_ICMS_USO_12", 12)}));
    t.adiciona(referencia("21", {texto("CRC_CONTABILISTA", 7), texto("UF_CONTABILISTA", 2),
                                 texto("NOME_CONTABILISTA", 35), CampoRegistro::fixo(QStringLiteral("TIPO_LOGRADOURO_CONTABILISTA"), QStringLiteral("   ")),
                                 texto("ENDERECO_CONTABILISTA", 30), texto("UF_ENDERECO", 2)}));
    // ENDERECO_CONTABILISTA of record 22 holds the office city's code.
    t.adiciona(referencia("22", {texto("BAIRRO_LOGRADOURO", 16), texto("NUMERO_LOGRADOURO", 9),
                                 texto("TELEFONE_CONTABILISTA", 16), texto("CEP_CONTABILISTA", 8),
                                 texto("ENDERECO_CONTABILISTA", 5), texto("MUNICIPIO_CONTABILISTA", 30)}));
    t.adiciona({QStringLiteral("99"), {fixo("TIPO_REGISTRO", "99"), inteiro("QUANTIDADE_DMA", 5)}});
    return t;
}

} // namespace

const decl::TabelaRegistros& registrosDMA()
{
    static const decl::TabelaRegistros tabela = monta();
    return tabela;
}

} // namespace dma
