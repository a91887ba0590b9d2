// Layout "011" against "012" on the demo's March 2022: each query "011"
// states over "012"'s, with a change per case, gives the lines of its layout;
// C100's freight indicator is the stored mode in both.
#include <efd/layout014_017/Demo2022.h>

#include <efd/layout010_013/Layout011.h>
#include <efd/layout010_013/Layout012.h>

#include <support/QtPrinters.h>

namespace {

struct Caso {
    const char* nome;
    const char* sql;                 // run on the demo before both files are written
    std::vector<const char*> linhas; // the beginnings of the lines compared
    std::vector<const char*> em011;
    std::vector<const char*> em012;
};

const Caso kCasos[] = {
    // Q_RegistroC160: a carrier of the transport line is the company itself
    // only when the note's CNPJ is the company's; "012" takes any CNPJ.
    {"CarrierWithAnotherCnpj",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODELO = '01', CHAVE = NULL, ID_TRANSPORTADOR = 4302, "
     "RAMO_ATIVIDADE = 'TRAN', CNPJ_EMPRESA = '61.186.888/0001-93', PLACA_VEICULO = 'HQR4B21', UF_VEICULO = 'MS', "
     "QUANTIDADE_VOLUMES = 40, PESO_BRUTO = 1010.456, PESO_LIQUIDO = 1000 WHERE ID_NOTA_FISCAL = 220601",
     {"|C160|"},
     {"|C160|4302|HQR4B21|40|1010,45|1000,00|MS|"},
     {"|C160||HQR4B21|40|1010,45|1000,00|MS|"}},
    {"CarrierWithTheCompanysCnpj",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODELO = '01', CHAVE = NULL, ID_TRANSPORTADOR = 4302, "
     "RAMO_ATIVIDADE = 'TRAN', CNPJ_EMPRESA = '11.222.333/0001-81', PLACA_VEICULO = 'HQR4B21', UF_VEICULO = 'MS', "
     "QUANTIDADE_VOLUMES = 40, PESO_BRUTO = 1010.456, PESO_LIQUIDO = 1000 WHERE ID_NOTA_FISCAL = 220601",
     {"|C160|"},
     {"|C160||HQR4B21|40|1010,45|1000,00|MS|"},
     {"|C160||HQR4B21|40|1010,45|1000,00|MS|"}},
    // Q_RegistroC170: IND_MOV 1 and no account, whatever the item stores.
    {"ItemMovementAndAccount",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET IND_MOV = '0', CONTA_CONTABIL = '3.1.1.01', MODELO = '01' "
     "WHERE ID_NOTA_FISCAL = 220601",
     {"|C170|1|4201|Carne bovina resfriada|1000,"},
     {"|C170|1|4201|Carne bovina resfriada|1000,00000|KG|20000,00|0,00|1|000|5101|5101|20000,00|12,00|2400,00|0,00|"
      "0,00|0,00|0|53||0,00|0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00||"},
     {"|C170|1|4201|Carne bovina resfriada|1000,00000|KG|20000,00|0,00|0|000|5101|5101|20000,00|12,00|2400,00|0,00|"
      "0,00|0,00|0|53||0,00|0,00|0,00||0,00|0,0000|||0,00||0,00|0,0000|||0,00|3.1.1.01|"}},
    // Q_RegistroD100: 23 fields, no account.
    {"TransportDocument",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CONTA_CONTABIL = '3.1.2.05' WHERE ID_NOTA_FISCAL = 220801",
     {"|D100|0|"},
     {"|D100|0|1|4302|57|00|001||8802|35220361186888000193570010000088021100088026|12032022|14032022|0||480,00|0,00|2|"
      "480,00|0,00|0,00|0,00|||"},
     {"|D100|0|1|4302|57|00|001||8802|35220361186888000193570010000088021100088026|12032022|14032022|0||480,00|0,00|2|"
      "480,00|0,00|0,00|0,00||3.1.2.05|3550308|5002704|"}},
    // Q_RegistroD500: no account.
    {"TelephoneBill",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CONTA_CONTABIL = '3.2.1.07' WHERE ID_NOTA_FISCAL = 220901",
     {"|D500|"},
     {"|D500|0|1|4301|22|00|1||123789|04032022|07032022|412,50|0,00|412,50|0,00|0,00|0,00|0,00|0,00||2,68|12,38||1|"},
     {"|D500|0|1|4301|22|00|1||123789|04032022|07032022|412,50|0,00|412,50|0,00|0,00|0,00|0,00|0,00||2,68|12,38|"
      "3.2.1.07|1|"}},
    // Q_RegistroE110, Q_RegistroE111, Q_RegistroE116: a FEEF line (origin
    // 'F') is an ordinary debit adjustment described by its history, with
    // no special debit and no obligation of its own.
    {"FeefLine",
     "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, "
     "VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES "
     "(992201, 22003, 2, 40.00, 'FEEF do período', 'MS000001', 'F', 0)",
     {"|E110|", "|E111|", "|E116|"},
     {"|E110|3924,00|0,00|40,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|0,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E111|MS000001|Outros débitos|40,00|", "|E116|000|345,62|10042022|1015|||||032022|"},
     {"|E110|3924,00|0,00|0,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|40,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E111|MS000001|FEEF do período|40,00|",
      "|E116|000|345,62|10042022|1015|||||032022|",
      "|E116|090|40,00|05042022|9800||||Fundo Estadual de Equilíbrio Fiscal de Mato Grosso - FEEF/MT|032022|"}},
    // Q_RegistroE300: a state of 0015 without DIFAL has no E300.
    {"StateOf0015",
     "INSERT INTO \"KORVA_FIS.SUBSTITUTO_TRIBUTARIO\" (CODIGO_EMPRESA, UF, INSCRICAO_ESTADUAL) "
     "VALUES (1, 'SP', '110042490114'); "
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET ALIQUOTA_ICMS_ST = 18 WHERE ID_NOTA_FISCAL = 220602",
     {"|0015|", "|E300|"},
     {"|0015|SP|110042490114|", "|E300|MS|01032022|31032022|"},
     {"|0015|SP|110042490114|", "|E300|MS|01032022|31032022|", "|E300|SP|01032022|31032022|"}},
    // Q_RegistroK220: a reclassification order, with one quantity.
    {"Reclassification",
     "INSERT INTO \"KORVA_PCP.TABELA_PCP\" (ID_TABELA_PCP, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, DIAS_PRODUCAO, "
     "SITUACAO, DATA_FECHAMENTO, OPERACAO, ORIGEM, PRODUCAO_CONJUNTA) "
     "VALUES (992201, 2201, '2022-03-18', 1, 'F', '2022-03-18', 'C', 'M', 0); "
     "INSERT INTO \"KORVA_PCP.ORDEM_PRODUCAO\" (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_PRODUTO) "
     "VALUES (992201, 992201, 'TRI022'); "
     "INSERT INTO \"KORVA_PCP.ITEM_TABELA_PCP\" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) "
     "VALUES (992201, 992201, 'LIN022', 12.5); "
     "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO, "
     "ESPECIE_MOVIMENTO, DATA_PRODUCAO, PESO, QUANTIDADE) "
     "VALUES (992201, 992201, 'LIN022', 21, 'RCL', '2022-03-18', 12.5, 1)",
     {"|K220|"},
     {"|K220|18032022|TRI022|LIN022|12,500|"},
     {"|K220|18032022|TRI022|LIN022|12,500|12,500|"}},
};

class Layout011Consultas : public Demo2022, public ::testing::WithParamInterface<Caso> {};

TEST_P(Layout011Consultas, LinesOfEachLayout)
{
    const Caso& c = GetParam();
    script(QString::fromUtf8(c.sql));
    const QStringList inicios = textos(c.linhas);
    const QStringList a011 = exporta(22003, efd::layout011);
    EXPECT_TRUE(a011.value(0).startsWith(QStringLiteral("|0000|011|"))) << a011.value(0).toStdString();
    EXPECT_EQ(filtradas(a011, inicios), textos(c.em011));
    const QStringList a012 = exporta(22003, efd::layout012);
    EXPECT_EQ(filtradas(a012, inicios), textos(c.em012));
}

INSTANTIATE_TEST_SUITE_P(Casos, Layout011Consultas, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

using Layout011Arquivo = Demo2022;

// The stored freight mode is already the code of the 2017 guide (0 issuer,
// 1 addressee, 2 third parties, 9 none): both layouts write it unchanged.
TEST_F(Layout011Arquivo, FreightIndicatorAsStored)
{
    for (const auto& modos : {std::pair{"0", "1"}, std::pair{"2", "9"}}) {
        SCOPED_TRACE(modos.first);
        script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODALIDADE_FRETE = CASE ID_NOTA_FISCAL "
                              "WHEN 220601 THEN '%1' ELSE '%2' END WHERE ID_NOTA_FISCAL IN (220601, 220602)")
                   .arg(QLatin1String(modos.first), QLatin1String(modos.second)));
        for (const auto& leiaute : {efd::layout011, efd::layout012}) {
            QStringList fretes;
            for (const QString& l : filtradas(exporta(22003, leiaute), {QStringLiteral("|C100|1|0|410")}))
                fretes << campos(l).value(16);
            EXPECT_EQ(fretes, (QStringList{QLatin1String(modos.first), QLatin1String(modos.second)}));
        }
    }
}

// The rest of the file is "012"'s: 0000's version, D100's municipalities
// and K220's second quantity aside, the same lines.
TEST_F(Layout011Arquivo, IsThe012FileWithoutWhatTable011Lacks)
{
    const QStringList a012 = exporta(22003, efd::layout012);
    const qsizetype problemas012 = problemas;
    const QStringList a011 = exporta(22003, efd::layout011);
    QStringList esperado;
    for (const QString& linha : a012) {
        QStringList c = linha.split(u'|');
        if (c.value(1) == u"0000")
            c[2] = QStringLiteral("011");
        else if (c.value(1) == u"D100")
            c.remove(c.size() - 3, 2);
        else if (c.value(1) == u"K220")
            c.removeAt(c.size() - 2);
        esperado << c.join(u'|');
    }
    EXPECT_EQ(a011, esperado);
    EXPECT_EQ(problemas, problemas012);
}

} // namespace
