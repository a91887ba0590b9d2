// Blocks E and K of layout "010" against "011" on the demo: the DIFAL and
// FCP rows of one state in the 14 fields of 2016, the adjustment lines one by
// one, and block K of the meat-packing plant with its third-party processing.
#include <efd/layout014_017/Demo2022.h>
#include <assessment/demo/ApuracoesDemo.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout010.h>
#include <efd/layout010_013/Layout011.h>

#include <support/QtPrinters.h>

namespace {

using Layout010BlocoE = Demo2022;
using Layout010BlocoK = Demo2022;
using Layout010Demo2016 = Demo2022;

QString reg(const QString& linha)
{
    return linha.section(u'|', 1, 1);
}

// The layout check's faults, less the demo's E111 code of 10 characters
// (March 2022's presumed credit, in every layout's E111).
QStringList falhas(const QStringList& arquivo, const efd::FieldTable& tabela)
{
    QStringList out;
    for (const QString& f : verificaLeiaute(arquivo, tabela))
        if (!f.contains(QStringLiteral("|E111|MS10000001|")))
            out << f;
    return out;
}

// March 2022 with the rows closing makes of a sale to a consumer of RJ with
// DIFAL and FCP: one DIFAL row and one FCP row of the state, each with its
// amount to pay; the DIFAL row with two debit lines of one code and text.
constexpr const char* kDifalFcpRj =
    "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL\" (ID_APURACAO_DIFAL, ID_APURACAO_ICMS, UF, ORIGEM, VALOR_SAIDA_DIFAL, "
    "VALOR_SAIDA_FCP, SALDO_DEVEDOR, IMPOSTO_RECOLHER, ID_TABELA_OBRIGACAO_ICMS, CODIGO_RECEITA_EFD, "
    "DATA_VENCIMENTO_RECOLHER) VALUES "
    "(992201, 22003, 'RJ', 'D', 320.009, 0, 330.00, 330.00, 4, '100102', '2022-04-09'), "
    "(992202, 22003, 'RJ', 'F', 0, 80.00, 80.00, 80.00, 4, '100102', '2022-04-09'); "
    "INSERT INTO \"KORVA_FIS.APURACAO_DIFAL_ITEM\" (ID_APURACAO_DIFAL_ITEM, ID_APURACAO_DIFAL, ID_HISTORICO_ICMS, "
    "VALOR, CODIGO_AJUSTE) VALUES (992201, 992201, 2, 6.005, 'RJ020001'), (992202, 992201, 2, 3.999, 'RJ020001')";

// One line for the state, whose E310 holds both rows; each adjustment line
// on its own; the payment of both rows in one E316, as "011".
TEST_F(Layout010BlocoE, OneStateWithItsDifalAndFcpRows)
{
    script(QString::fromUtf8(kDifalFcpRj));
    const QStringList a010 = exporta(22003, efd::layout010);
    ASSERT_TRUE(a010.value(0).startsWith(QStringLiteral("|0000|010|"))) << a010.value(0).toStdString();
    EXPECT_EQ(filtradas(a010, {QStringLiteral("|E3")}),
              textos({"|E300|RJ|01032022|31032022|",
                      "|E310|1|0,00|320,00|10,00|80,00|0,00|0,00|0,00|410,00|0,00|410,00|0,00|0,00|",
                      "|E311|RJ020001|Outros débitos|6,00|", "|E311|RJ020001|Outros débitos|3,99|",
                      "|E316|003|410,00|09042022|100102|||||032022|"}));
    // March 2022's sausage sheet names its casing only (2022 itself writes no 0210).
    EXPECT_EQ(falhas(a010, efd::layout010().fields),
              QStringList{QStringLiteral("linha 88 (K235|14032022|M4234|480,000|): insumo fora do 0210 de LIN022")});

    const QStringList a011 = exporta(22003, efd::layout011);
    EXPECT_EQ(filtradas(a011, {QStringLiteral("|E300|"), QStringLiteral("|E311|"), QStringLiteral("|E316|")}),
              textos({"|E300|RJ|01032022|31032022|", "|E311|RJ020001|Outros débitos|10,00|",
                      "|E316|003|410,00|09042022|100102|||||032022|"}));
    EXPECT_EQ(filtradas(a011, {QStringLiteral("|E310|")}).value(0).count(u'|'), 23);
}

// Without DIFAL rows: the company's state and the zero line of 14 fields.
TEST_F(Layout010BlocoE, WithoutRowsTheCompanysStateAndTheZeroLine)
{
    const QStringList a010 = exporta(22003, efd::layout010);
    const QStringList e3 = filtradas(a010, {QStringLiteral("|E3")});
    ASSERT_FALSE(e3.isEmpty());
    EXPECT_TRUE(e3.contains(QStringLiteral("|E300|MS|01032022|31032022|"))) << e3.join(u'\n').toStdString();
    EXPECT_TRUE(e3.contains(QStringLiteral("|E310|0|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|")));
    EXPECT_TRUE(filtradas(a010, {QStringLiteral("|E311|"), QStringLiteral("|E316|")}).isEmpty());
}

// The plant's March with: material 4009 (measured in units) weighed apart
// from its count, and salt (KG) likewise; the third party's table 407
// (returned forequarters, 84 KG of DIA001) with two remittance notes of
// forequarters' raw materials (BOV001, CAR001: group 41 at a standard yield
// of 50 %), an item of another group and a note of February; a lot of the
// third party's line and a reclassification table with its lot.
constexpr const char* kPlanta =
    "UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET PESO = QUANTIDADE * 0.02 WHERE CODIGO_MATERIAL = 4009; "
    "UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET PESO = QUANTIDADE * 1.5 WHERE CODIGO_MATERIAL = 4011; "
    "UPDATE \"KORVA_PCP.GRUPO\" SET RENDIMENTO_PADRAO = 50, RENDIMENTO_COMPOSTO = 0 WHERE ID_GRUPO = 41; "
    "INSERT INTO \"KORVA_PCP.GRUPO_MATERIA_PRIMA\" (ID_GRUPO, CODIGO_PRODUTO) VALUES (41, 'CAR001'); "
    "INSERT INTO \"KORVA_MAT.NOTA_SAIDA\" (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES "
    "(994101, 4, 994101), (994102, 4, 994102), (994103, 4, 994103); "
    "INSERT INTO \"KORVA_PCP.TABELA_PCP_REM_BENEFICIAMENTO\" (ID_TABELA_PCP, SEQUENCIAL_NOTA_SAIDA) VALUES "
    "(407, 994101), (407, 994102), (407, 994103); "
    "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" (CODIGO_EMPRESA, ID_ITEM_NOTA, SEQUENCIAL_NOTA, ID_NOTA_FISCAL, "
    "DATA_EMISSAO, DATA_SAIDA_ENTRADA, CODIGO_MATERIAL, CODIGO_PRODUTO, QUANTIDADE) VALUES "
    "(4, 9941011, 994101, 994101, '2023-03-20', '2023-03-20', 4001, 'BOV001', 2), "
    "(4, 9941012, 994101, 994101, '2023-03-20', '2023-03-20', 4002, 'CAR001', 40), "
    "(4, 9941013, 994101, 994101, '2023-03-20', '2023-03-20', 4006, 'ACM001', 5), "
    "(4, 9941021, 994102, 994102, '2023-03-21', '2023-03-21', 4001, 'BOV001', 1), "
    "(4, 9941031, 994103, 994103, '2023-02-27', '2023-02-27', 4001, 'BOV001', 10); "
    "INSERT INTO \"KORVA_PCP.TABELA_PCP\" (ID_TABELA_PCP, ID_LINHA_PRODUCAO, DATA_PROGRAMACAO, DIAS_PRODUCAO, "
    "SITUACAO, DATA_FECHAMENTO, OPERACAO, ORIGEM, PRODUCAO_CONJUNTA) VALUES "
    "(994201, 42, '2023-03-27', 0, 'F', '2023-03-27', 'C', 'M', 0); "
    "INSERT INTO \"KORVA_PCP.ORDEM_PRODUCAO\" (ID_ORDEM_PRODUCAO, ID_TABELA_PCP, CODIGO_PRODUTO) VALUES "
    "(994201, 994201, 'ACM001'); "
    "INSERT INTO \"KORVA_PCP.ITEM_TABELA_PCP\" (ID_ITEM_TABELA_PCP, ID_TABELA_PCP, CODIGO_PRODUTO, QUANTIDADE) "
    "VALUES (994201, 994201, 'CTF001', 10); "
    "INSERT INTO \"KORVA_PCP.LOTE_ENTRADA\" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO, "
    "ESPECIE_MOVIMENTO, ID_PARAMETRO_LOTE, DATA_PRODUCAO, PESO, QUANTIDADE) VALUES "
    "(994301, 407, 'CTF001', 401, 'PRD', 41, '2023-03-22 10:00:00', 25, 5), "
    "(994302, 994201, 'CTF001', 401, 'PRD', 41, '2023-03-27 10:00:00', 10, 2); "
    // The vacuum bag 4009 stands in, on the contrafilé's sheet, for tallow
    // (a product's material) and for a plain material 4099.
    "INSERT INTO \"KORVA_MAT.MATERIAL\" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, "
    "ID_TIPO_ITEM_EFD, CODIGO_CLASSIFICACAO_FISCAL) VALUES (4099, 'Embalagem termoencolhível', 'M', 'UN', 3, 407); "
    "INSERT INTO \"KORVA_PCP.FICHA_TECNICA_ITEM\" (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO, "
    "CODIGO_MATERIAL) VALUES (994401, 41, 'SEB001', NULL), (994402, 41, 'ACM001', 4099); "
    "INSERT INTO \"KORVA_PCP.FICHA_TECNICA_ITEM_SUB\" (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL) VALUES "
    "(994401, 4009), (994402, 4009)";

// The K235 input lines of an item.
QStringList insumos(const QStringList& arquivo, const QString& item)
{
    QStringList out;
    for (const QString& l : arquivo)
        if (reg(l) == u"K235" && l.section(u'|', 3, 3) == item)
            out << l;
    return out;
}

// Block K of each layout: "010" counts what is not weighed in "KG", has no
// reclassification tables in K220, takes every line's and table's lots in
// K230, and writes what the third party returned (K250) over what was sent
// to it (K255, the difference to the returned quantity on the first line of
// each day); "011" writes the third party's production and the returned
// inputs.
TEST_F(Layout010BlocoK, ThirdPartyProcessingAndStock)
{
    fechaPlanta();
    script(QString::fromUtf8(kPlanta));
    const QStringList a010 = exporta(40, efd::layout010);
    ASSERT_TRUE(a010.value(0).startsWith(QStringLiteral("|0000|010|"))) << a010.value(0).toStdString();
    const QStringList a011 = exporta(40, efd::layout011);
    const QStringList k2 = textos({"|K200|31032023|M4009|", "|K200|31032023|M4011|", "|K220|27032023|",
                                   "|K230|08032023||200-202303|CTF001|", "|K230|20032023|", "|K250|", "|K255|"});
    EXPECT_EQ(filtradas(a010, k2),
              textos({"|K200|31032023|M4009|3060,000|0||", "|K200|31032023|M4011|277,500|0||",
                      "|K230|08032023||200-202303|CTF001|460,000|",
                      "|K230|20032023|24032023|200-202303|CTF001|25,000|", "|K250|24032023|DIA001|84,000|",
                      "|K255|20032023|BOV001|63,500||", "|K255|20032023|CAR001|20,000||",
                      "|K255|21032023|BOV001|63,000||"}));
    EXPECT_EQ(filtradas(a011, k2),
              textos({"|K200|31032023|M4009|61,200|0||", "|K200|31032023|M4011|277,500|0||",
                      "|K220|27032023|ACM001|CTF001|10,000|", "|K230|08032023||200-202303|CTF001|450,000|",
                      "|K250|24032023|CTF001|80,000|", "|K255|24032023|DIA001|84,000||"}));
    // The substitute: the sheet's largest material, coded as block 0 codes it
    // ("011": its largest product code).
    EXPECT_EQ(insumos(a010, QStringLiteral("M4009")).value(0).section(u'|', 5, 5), QStringLiteral("M4099"));
    EXPECT_EQ(insumos(a011, QStringLiteral("M4009")).value(0).section(u'|', 5, 5), QStringLiteral("SEB001"));
    // Every code either file writes is declared in its block 0 (the plant of
    // 2023 has no standard consumption of its products: no 0210 for the inputs).
    const auto semConsumo = [](QStringList f) {
        f.removeIf([](const QString& e) { return e.contains(QStringLiteral("insumo fora do 0210")); });
        return f;
    };
    EXPECT_EQ(semConsumo(falhas(a010, efd::layout010().fields)), QStringList());
    EXPECT_EQ(semConsumo(falhas(a011, efd::layout011().fields)), QStringList());
}

// The demo's blocks E and K of March 2016 (161_2016_marco_ek.sql), over
// assessment 16003 as March 2018's with a sale to a consumer of RJ when the
// demo has none of its own, computed and closed as the demo does.
TEST_F(Layout010Demo2016, DifalOfRjAndTheSmokehouse)
{
    if (db().selectValue(QStringLiteral("SELECT COUNT(*) FROM \"KORVA_FIS.APURACAO_ICMS\" WHERE ID_APURACAO_ICMS = 16003"))
            .toInt() == 0) {
        script(QStringLiteral(
            "CREATE TEMP TABLE C16 AS SELECT * FROM \"KORVA_FIS.CONFIGURACAO_EXERCICIO\" "
            "WHERE ID_CONFIGURACAO_EXERCICIO = 18001; "
            "UPDATE C16 SET ID_CONFIGURACAO_EXERCICIO = 16001, DATA_INICIO = '2016-01-01', DATA_FINAL = '2016-12-01'; "
            "INSERT INTO \"KORVA_FIS.CONFIGURACAO_EXERCICIO\" SELECT * FROM C16; DROP TABLE C16; "
            "CREATE TEMP TABLE A16 AS SELECT * FROM \"KORVA_FIS.APURACAO_ICMS\" WHERE ID_APURACAO_ICMS = 18003; "
            "UPDATE A16 SET ID_APURACAO_ICMS = 16003, DATA_INICIAL = '2016-03-01', DATA_FINAL = '2016-03-31', "
            "ANO = 2016, DATA_VENCIMENTO_RECOLHER = '2016-04-10', USUARIO_FECHAMENTO = NULL, DATA_FECHAMENTO = NULL, "
            "GERA_BLOCO_K = 1, BLOCO_K_COMPLETO = 0, TIPO_DOC_BLOCO_K = 0; "
            "INSERT INTO \"KORVA_FIS.APURACAO_ICMS\" SELECT * FROM A16; DROP TABLE A16; "
            // and its sale to a consumer of RJ, the 2023 month's.
            "CREATE TEMP TABLE S16 AS SELECT * FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ID_NOTA_FISCAL = 40103; "
            "UPDATE S16 SET ID_ITEM_NOTA = 1605031, SEQUENCIAL_NOTA = 160503, ID_NOTA_FISCAL = 160503, NUMERO = '503', "
            "CHAVE = '50160311222333000181550010000005031160503019', DATA_EMISSAO = '2016-03-18', "
            "DATA_SAIDA_ENTRADA = '2016-03-18'; "
            "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SELECT * FROM S16; DROP TABLE S16"));
        demo::apuraEFecha(db(), 16003, QDateTime(QDate(2016, 4, 4), QTime(9, 0)),
                          QDateTime(QDate(2016, 4, 6), QTime(16, 0)));
    }
    const QStringList a = exporta(16003);
    ASSERT_EQ(versao, QStringLiteral("010"));
    EXPECT_EQ(filtradas(a, {QStringLiteral("|C101|"), QStringLiteral("|E3"), QStringLiteral("|K2")}),
              // 2016's DIFAL of 320,00 shared: 128,00 to RJ, 192,00 to MS.
              textos({"|C101|80,00|128,00|192,00|",
                      "|E300|MS|01032016|31032016|",
                      "|E310|1|0,00|192,00|0,00|0,00|0,00|0,00|0,00|192,00|0,00|192,00|0,00|0,00|",
                      "|E316|000|192,00|10042016|1015|||||032016|",
                      "|E300|RJ|01032016|31032016|",
                      "|E310|1|0,00|128,00|0,00|80,00|0,00|0,00|0,00|208,00|0,00|208,00|0,00|0,00|",
                      "|E316|000|128,00|10042016|100102|||||032016|", "|E316|006|80,00|10042016|100129|||||032016|",
                      "|K200|31032016|LIN022|60,000|0||", "|K250|10032016|LIN022|60,000|",
                      "|K255|03032016|SUI016|60,000||"}));
    EXPECT_EQ(falhas(a, efd::layout010().fields), QStringList());
    // Block 0's collection took K200's sausage, nothing of K250 and K255 (the pork
    // comes from the 0210 pre-pass, and its remittance note keeps it an item).
    const auto coletado = [this](const char* item) {
        return db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE IN (6, 10) "
                                               "AND CARACTER = :ITEM"),
                                {{QStringLiteral("ITEM"), QString::fromLatin1(item)}})
                   .toInt();
    };
    EXPECT_EQ(coletado("LIN022"), 1);
    EXPECT_EQ(coletado("SUI016"), 1); // the sausage's 0210 component, a product
    // E110's self-check finds no difference, and every field fits.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20")).toInt(), 0);
    EXPECT_EQ(problemas, 0);
}

} // namespace
