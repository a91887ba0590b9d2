#include "RegistrosDIEF.h"

#include <declarations/common/SqlDeclaracao.h>

namespace dief {

namespace {

using decl::CampoRegistro;
using decl::DefRegistro;
using decl::campo::fixo;
using decl::campo::texto;
using decl::campo::inteiro;
using Conteudo = decl::CampoRegistro::Conteudo;

CampoRegistro valor(const char* nome)
{
    return decl::campo::valor(nome, 14);
}
CampoRegistro zeros(const char* nome)
{
    return decl::campo::zeros(nome, 14);
}

DefRegistro subtipo(const char* subtipo, QList<CampoRegistro> campos)
{
    DefRegistro r { QStringLiteral("88") + QString::fromLatin1(subtipo),
        { fixo("Tipo_Registro", "88"), fixo("Subtipo_Registro", subtipo) } };
    r.campos << campos;
    return r;
}

// 8813 to 8815: one amount per code position, then the total.
DefRegistro anoAnterior(const char* tipo, int codigos)
{
    QList<CampoRegistro> campos;
    for (int n = 1; n <= codigos; ++n)
        campos << CampoRegistro::valor(campoCodigo(n), 14);
    campos << valor("V_TOTAL");
    return subtipo(tipo, campos);
}

decl::TabelaRegistros monta()
{
    decl::TabelaRegistros t;
    t.adiciona(subtipo("10",
        { fixo("Periodicidade", "1"), inteiro("Periodo_Apuracao", 6), texto("Tipo_Declaracao", 2),
            fixo("Declaracao_Movimento", "0"), inteiro("Inscricao_Estadual", 9), inteiro("CNPJ", 14).com(Conteudo::Cnpj),
            texto("Razao_Social", 130), texto("Nome_Fantasia", 130), texto("Tipo_Logradouro", 5),
            texto("Nome_Logradouro", 60), texto("Numero_Imovel", 8),
            CampoRegistro::fixo(QStringLiteral("Complemento"), QString(30, u' ')), texto("Bairro", 30),
            texto("Cod_Municipio", 6), texto("Unidade_Federacao", 2), texto("Cod_Enderecamento_Postal", 8),
            texto("DDD_FONE", 5), texto("FONE", 10), texto("EMAIL_Contribuinte", 60),
            inteiro("Tp_Tribut_Imposto", 1), inteiro("Forma_Escrit_Imposto", 1),
            inteiro("Tp_Contribuinte", 1), inteiro("Anexo_III", 1), fixo("Anexo_I", "1"),
            texto("CRC_Contador", 7), texto("UF_Contador", 2), texto("Nome_Contador", 60),
            texto("DDD_Fone_Contador", 5), texto("Fone_Contador", 10), texto("EMAIL_Contador", 60),
            texto("CPF_CNPJ_CONTADOR", 14).com(Conteudo::CnpjOuCpf), texto("Troca_Municipio", 1), fixo("Anexo_V", "1"),
            fixo("Anexo_I_Mensal", "1") }));
    t.adiciona(subtipo("11",
        { inteiro("CFOP", 4).com(Conteudo::Cfop, "DIRECAO"), valor("VALOR_CONTABIL"), valor("BASE_CALCULO_ICMS"), valor("VALOR_ICMS"),
            valor("VALOR_ICMS_ISENTAS"), valor("VALOR_ICMS_OUTRAS") }));
    t.adiciona(subtipo("12", { CampoRegistro::zeros(QStringLiteral("V_CONTENT"), 42) }));
    t.adiciona(anoAnterior("13", kCodigosDespesa));
    t.adiciona(anoAnterior("14", kCodigosEstoque));
    t.adiciona(anoAnterior("15", kCodigosEstoque));
    // V_TOTAL: the other debits (transfers, the disabled field and V_OUTROS);
    // V_ESTORNOS: V_TRANS_CRED + V_OUTROS_ESTORNOS; V_TOTAL_ICMS: V_SAIDAS +
    // V_TOTAL + V_ESTORNOS.
    t.adiciona(subtipo("18",
        { valor("V_SAIDAS"), valor("V_TOTAL"), zeros("V_SALDO_CREDOR"), zeros("V_SALDO_CREDOR_TRANSF"),
            valor("V_OUTROS"), valor("V_ESTORNOS"), zeros("V_TRANS_CRED"), valor("V_OUTROS_ESTORNOS"),
            zeros("V_CAMPO_INAB"), valor("V_TOTAL_ICMS") }));
    // V_OUTROS_CREDITOS is the total of the other credits, of which
    // V_OUTROS_CREDITOS_OUTROS is the only part not zero; V_TOTAL: V_ENTRADAS
    // + V_ESTORNO_DEBITOS + V_OUTROS_CREDITOS + V_SALD_CREDOR_ANTERIOR.
    t.adiciona(subtipo("19",
        { valor("V_ENTRADAS"), valor("V_ESTORNO_DEBITOS"), valor("V_OUTROS_CREDITOS"),
            zeros("V_CRED_PRESUMIDO_TOTAL"), zeros("V_INCENTIVO_FISCAL"), zeros("V_OUTROS_CRED_PRESUMIDOS"),
            zeros("V_CRED_ATIVO_IMOB"), zeros("V_CRED_CHEQUE_MORAD"), zeros("V_CRED_TRANSF_CHEQUE"),
            zeros("V_CRED_HOMOLOG"), zeros("V_CRED_RECOLHIMENTO"), zeros("V_CAMPO_INABILITADO"),
            zeros("V_SALDO_CREDOR_RECEB"), zeros("V_SALDO_CREDOR_RECEB_TRANSF"),
            valor("V_OUTROS_CREDITOS_OUTROS"), valor("V_SALD_CREDOR_ANTERIOR"), valor("V_TOTAL") }));
    // V_DEDUCOES: V_INCENT_FISCAL + V_OUTROS_DEDUCOES; V_SUBTOTAL:
    // V_SALDO_DEV - V_DEDUCOES.
    t.adiciona(subtipo("20",
        { valor("V_SALDO_DEV"), valor("V_DEDUCOES"), zeros("V_INCENT_FISCAL"), valor("V_OUTROS_DEDUCOES"),
            zeros("V_PREENCHER_ZERO"), valor("V_SUBTOTAL"), zeros("V_LEI6489_2002"), valor("V_ICMS_RECEBER"),
            valor("V_SALDO_CREDOR_TRANSF") }));
    // VALOR_TOTAL: VALOR - RESSARCIMENTO.
    t.adiciona(subtipo("21",
        { inteiro("REFERENCIA", 6), inteiro("CODIGO", 4), valor("VALOR"), valor("RESSARCIMENTO").zeroSeNulo(),
            valor("VALOR_TOTAL") }));
    t.adiciona(subtipo("23",
        { inteiro("V_NATUREZA", 1), inteiro("V_TIPO_OPERACAO", 1), inteiro("V_N_OPERACAO", 1),
            texto("V_CPFCNPJ", 14).com(Conteudo::CnpjOuCpf), texto("V_UF", 2), valor("V_VALOR_CONTABIL"), valor("V_VALOR_ICMS_ST"),
            inteiro("V_COD_MUNICIPIO", 6) }));
    return t;
}

} // namespace

QString campoCodigo(int n)
{
    return QStringLiteral("V_VALUE_%1").arg(n, 2, 10, QLatin1Char('0'));
}

const decl::TabelaRegistros& registrosDIEF()
{
    static const decl::TabelaRegistros tabela = monta();
    return tabela;
}

QString sqlDIEF(const QString& componente)
{
    return decl::carregaSql(QStringLiteral(":/declarations/dief/sql/") + componente + QStringLiteral(".sql"));
}

} // namespace dief
