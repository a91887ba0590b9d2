// The queries "013" states over "014"'s, each on the demo's March 2022 with a
// change per case: the lines each layout writes for the registers the query
// gives (the same data, written as "013" and as "014").
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <support/QtPrinters.h>

namespace {

struct Caso {
    const char* nome;
    const char* sql;                 // run on the demo before both files are written
    std::vector<const char*> linhas; // the beginnings of the lines compared
    std::vector<const char*> em013;
    std::vector<const char*> em014;
};

const Caso kCasos[] = {
    // Q_Inscricao_0150: a rural producer (a natural person) has no IE.
    {"ProducerRegistration",
     "UPDATE \"KORVA_PEC.PROPRIEDADE_RURAL\" SET INSCRICAO_ESTADUAL = '28.765.432-1' WHERE ID_PROPRIEDADE_RURAL = 221301",
     {"|0150|221301|"},
     {"|0150|221301|José Carlos Nogueira|01058||11144477735||5002704||Rodovia BR-163|km 12||Zona Rural|"},
     {"|0150|221301|José Carlos Nogueira|01058||11144477735|287654321|5002704||Rodovia BR-163|km 12||Zona Rural|"}},
    // Q_ItensPeriodo: the item of a transport entry with DIFAL is declared
    // only where D197 names it.
    {"ItemOfATransportEntryWithDifal",
     "UPDATE \"KORVA_FIS.EMPRESA\" SET GERAR_REGISTRO_D197 = 1 WHERE CODIGO_EMPRESA = 1; "
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CODIGO_MATERIAL = 200, UNIDADE_MEDIDA = 'LT', ID_CATEGORIA = 2, "
     "DIFERENCIAL_ALIQUOTA_ICMS = 5, BASE_CALCULO_DIFERENCIAL = 480, VALOR_ICMS_DIFERENCIAL = 24 "
     "WHERE ID_NOTA_FISCAL = 220801",
     {"|0200|M200|"}, {}, {"|0200|M200|Leite cru refrigerado|||LT|01|04012010||04||||"}},
    // Q_ItensPeriodo: nor the service item of a freight the company issues
    // with FUNDERSUL (D197's item in "014").
    {"ItemOfATransportExitWithFundersul",
     "INSERT INTO \"KORVA_MAT.MATERIAL\" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
     "ID_TIPO_ITEM_EFD, DATA_CADASTRO) VALUES (992201, 'Frete de gado', 'P', 'UN', 9, '2019-01-01'); "
     "INSERT INTO \"KORVA_VEN.PRODUTO\" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, "
     "CODIGO_UNIDADE_MEDIDA, DATA_CADASTRO) VALUES ('FRT992', 992201, 992201, 'Frete de gado', 'UN', '2019-01-01'); "
     "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, "
     "NUMERO, SERIE, MODELO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM, "
     "ID_ENTIDADE, UF, CODIGO_MUNICIPIO, CFOP, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_CONTABIL, "
     "VALOR_TOTAL, MODALIDADE_FRETE, CODIGO_MATERIAL, CODIGO_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, VALOR_FUNDERSUL) "
     "VALUES (1, 992201, 992201, 1, '992', '1', '57', '2022-03-19', '2022-03-19', '00', 'A', 'D100', 0, 4101, 'MS', "
     "5002704, '5353', '040', 0, 0, 0, 300, 300, '0', 992201, 'FRT992', 'Frete de gado', 'UN', 4.5); "
     "INSERT INTO \"KORVA_FIS.OBSERVACAO_LIVRO\" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES "
     "(992201, 992201, 'FUNDERSUL sobre o frete de gado')",
     {"|0200|FRT992|"}, {}, {"|0200|FRT992|Frete de gado|||UN|08|||||0,00||"}},
    // Q_RegistroC160: a transport-line note without the company's CNPJ names its carrier.
    {"CarrierOfANoteWithoutCompanyCnpj",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET MODELO = '01', RAMO_ATIVIDADE = 'TRAN', CNPJ_EMPRESA = NULL, "
     "ID_TRANSPORTADOR = 4102, PLACA_VEICULO = 'HRT4B21', UF_VEICULO = 'MS', QUANTIDADE_VOLUMES = 40 "
     "WHERE ID_NOTA_FISCAL = 220601",
     {"|C160|"}, {"|C160|4102|HRT4B21|40|||MS|"}, {"|C160||HRT4B21|40|||MS|"}},
    // Q_RegistroC170: the items of an NFC-e are not written, as in "014"; its C190 sums them.
    {"ItemsOfAnNfce", "", {"|C170|1|4201|Carne bovina resfriada|20,", "|C190|000|5101|12,00|700,00|"},
     {"|C190|000|5101|12,00|700,00|700,00|84,00|0,00|0,00|0,00|0,00||"},
     {"|C190|000|5101|12,00|700,00|700,00|84,00|0,00|0,00|0,00|0,00||"}},
    // Q_RegistroC170: an entry's PIS and COFINS rounded, not truncated (a note of the
    // producer's issue, whose items C170 writes).
    {"PisAndCofinsOfAnEntry",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CST_PIS = '50', BASE_CALCULO_PIS = 15000, ALIQUOTA_PIS = 1.65, "
     "VALOR_PIS = 247.506, CST_COFINS = '50', BASE_CALCULO_COFINS = 15000, ALIQUOTA_COFINS = 7.6, "
     "VALOR_COFINS = 1140.008, EMITENTE = 1 WHERE ID_NOTA_FISCAL = 225601",
     {"|C170|1|4205|Bovino vivo para abate|6,"},
     {"|C170|1|4205|Bovino vivo para abate|6,00000|UN|15000,00|0,00|1|000|1101|1101|15000,00|12,00|1800,00|0,00|0,00|"
      "0,00|0|03||0,00|0,00|0,00|50|15000,00|1,6500|||247,51|50|15000,00|7,6000|||1140,01||0,00|"},
     {"|C170|1|4205|Bovino vivo para abate|6,00000|UN|15000,00|0,00|1|000|1101|1101|15000,00|12,00|1800,00|0,00|0,00|"
      "0,00|0|03||0,00|0,00|0,00|50|15000,00|1,6500|||247,50|50|15000,00|7,6000|||1140,00||0,00|"}},
    // Q_RegistroC197: an entry's DIFAL in VL_OUTROS, whatever the company's choice.
    {"DifalOfAnEntry",
     "UPDATE \"KORVA_FIS.EMPRESA\" SET GERAR_REGISTRO_C197 = 1 WHERE CODIGO_EMPRESA = 1; "
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET ID_CATEGORIA = 2, DIFERENCIAL_ALIQUOTA_ICMS = 5, "
     "BASE_CALCULO_DIFERENCIAL = 15000, VALOR_ICMS_DIFERENCIAL = 750 WHERE ID_NOTA_FISCAL = 225601; "
     "INSERT INTO \"KORVA_FIS.OBSERVACAO_LIVRO\" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES "
     "(992201, 225601, 'Dif. Aliquota no vr de 750,00')",
     {"|C197|MS10000001||4205|"}, {"|C197|MS10000001||4205|15000,00|5,00|0,00|750,00|"},
     {"|C197|MS10000001||4205|15000,00|5,00|750,00|0,00|"}},
    // Q_RegistroE110, Q_RegistroE111, Q_RegistroE116: lines of histories
    // that do not go to the EFD count too.
    {"LinesOfHistoriesOutsideTheEfd",
     "UPDATE \"KORVA_FIS.HISTORICO_ICMS\" SET EFD_GIA = 0 WHERE ID_HISTORICO_ICMS IN (2, 101); "
     "INSERT INTO \"KORVA_FIS.APURACAO_ICMS_ITEM\" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, "
     "VALOR, OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO, DATA_VENCIMENTO) VALUES "
     "(992201, 22003, 2, 100.00, 'Diferença apurada', 'MS000099', NULL, 0, NULL), "
     "(992202, 22003, 101, 30.00, 'FUNDERSUL', 'MS050001', 'U', 0, '2022-04-10')",
     {"|E110|", "|E111|", "|E116|"},
     {"|E110|3924,00|0,00|100,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|30,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E111|MS000099|Outros débitos|100,00|",
      "|E116|000|345,62|10042022|1015|||||032022|",
      "|E116|090|30,00|10042022|910||||Recolhimento da contribuição destinada ao FUNDERSUL|032022|"},
     {"|E110|3924,00|0,00|0,00|0,00|1800,00|600,00|1178,38|0,00|0,00|345,62|0,00|345,62|0,00|0,00|",
      "|E111|MS10000001|Crédito presumido - carnes|600,00|",
      "|E111|MS020002|Crédito do ativo permanente - CIAP|1178,38|", "|E116|000|345,62|10042022|1015|||||032022|"}},
    // Q_Registro1100: a direct export whatever the containers say; the RE
    // whatever the declaration.
    {"Export",
     "UPDATE \"KORVA_VEN.INVOICE\" SET TIPO_DECLARACAO = 1, REGISTRO_EXPORTACAO = '220012345678', "
     "DATA_DECLARACAO = '2022-03-24', DATA_CONHECIMENTO = '2022-03-27', DATA_AVERBACAO = '2022-03-29' "
     "WHERE ID_INVOICE = 4701",
     {"|1100|"}, {"|1100|1|23BR0001234567|24032022|0|220012345678|27032022|MSCU2303270088|27032022|29032022|10|160|"},
     {"|1100|1|23BR0001234567|24032022|1|||MSCU2303270088|27032022|29032022|10|160|"}},
};

class Layout013Consultas : public Demo2022, public ::testing::WithParamInterface<Caso> {};

TEST_P(Layout013Consultas, LinesOfEachLayout)
{
    const Caso& c = GetParam();
    if (*c.sql)
        script(QString::fromUtf8(c.sql));
    const QStringList inicios = textos(c.linhas);
    const QStringList a013 = exporta(22003, efd::layout013);
    EXPECT_TRUE(a013.value(0).startsWith(QStringLiteral("|0000|013|"))) << a013.value(0).toStdString();
    EXPECT_EQ(filtradas(a013, inicios), textos(c.em013));
    EXPECT_EQ(filtradas(exporta(22003, efd::layout014), inicios), textos(c.em014));
}

INSTANTIATE_TEST_SUITE_P(Casos, Layout013Consultas, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// G110 is one rule in every layout: IND_PER_SAI the exact ratio of
// VL_TRIB_EXP to VL_TOTAL with its 8 decimals (32 700,00 / 33 300,00),
// ICMS_APROP the instalment (1 200,00) times it.
using G110EmTodosOsLeiautes = Demo2022;

TEST_F(G110EmTodosOsLeiautes, TheExactRatioAndItsAppropriation)
{
    for (auto leiaute : {efd::layout017, efd::layout016, efd::layout015, efd::layout014, efd::layout013,
                         efd::layout012, efd::layout011, efd::layout010}) {
        const QStringList arquivo = exporta(22003, leiaute);
        SCOPED_TRACE(arquivo.value(0).toStdString());
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|G110|")}),
                  QStringList{QStringLiteral(
                      "|G110|01032022|31032022|57600,00|1200,00|32700,00|33300,00|0,98198198|1178,38|0,00|")});
    }
}

} // namespace
