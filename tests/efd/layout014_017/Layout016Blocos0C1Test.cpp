// Blocks 0, C and 1 of layout "016" where its queries differ from "017"'s,
// on the demo's March 2022 with a change per case: the lines each layout
// writes for the registers the case is about, and the "016" file still
// passing the layout's checks.
#include "Demo2022.h"
#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout016.h>
#include <efd/layout014_017/Layout017.h>

#include <support/QtPrinters.h>

namespace {

struct Caso {
    const char* nome;
    const char* sql;                // run on the demo before both files are written
    std::vector<const char*> linhas; // the beginnings of the lines compared
    std::vector<const char*> em016;
    std::vector<const char*> em017;
};

const Caso kCasos[] = {
    {"VoidedNumbers", "",
     {"|C100|1|0||55|05|", "|C100|1|0||65|05|"},
     {"|C100|1|0||55|05|001|604||||||||||||||||||||||", "|C100|1|0||55|05|001|605||||||||||||||||||||||",
      "|C100|1|0||65|05|002|2202||||||||||||||||||||||"},
     {}},
    // A denied number of the views keeps its key, as a cancelled one does; a
    // voided one has none; neither has a child line.
    {"DeniedNumberOfTheViews",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET COD_SIT = '04', SITUACAO_NFE = 'G' WHERE ID_NOTA_FISCAL = 220602",
     {"|C100|1|0|4102|", "|C100|1|0||55|04|", "|C170|1|4202|"},
     {"|C100|1|0||55|04|001|602|50220311222333000181550010000006021220601029|||||||||||||||||||||"},
     {}},
    {"VoidedNumberOfTheViews",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET COD_SIT = '05' WHERE ID_NOTA_FISCAL = 220602",
     {"|C100|1|0|4102|", "|C100|1|0||55|05|001|602|", "|C170|1|4202|"},
     {"|C100|1|0||55|05|001|602||||||||||||||||||||||"},
     {}},
    // A number both voided by its request and held by the views as voided: one line.
    {"VoidedNumberInBothSources",
     "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET COD_SIT = '05', NUMERO = '604' WHERE ID_NOTA_FISCAL = 220602",
     {"|C100|1|0||55|05|001|"},
     {"|C100|1|0||55|05|001|604||||||||||||||||||||||", "|C100|1|0||55|05|001|605||||||||||||||||||||||"},
     {}},
    // Documents the entry names among its own are referenced in "017" only.
    {"ReferencedDocumentsOfTheEntryScreen",
     "INSERT INTO \"KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS\" (SEQUENCIAL_NOTA_ENTRADA, NOTA_SAIDA_RELACIONADA, "
     "NOTA_ENTRADA_RELACIONADA) VALUES (221306, 220601, NULL), (221306, NULL, 225601)",
     {"|C113|"},
     {"|C113|0|1|221301|04|1||1234|14032022||"},
     {"|C113|1|0|4101|55|1||601|04032022|50220311222333000181550010000006011220601013|",
      "|C113|0|1|4106|55|1||56001|05032022|50220356789012000100550010000560011225600111|",
      "|C113|0|1|221301|04|1||1234|14032022||"}},
    // C190's reduced base: "017" adds the desonerated base times its rate.
    {"ReducedBaseOfADesoneratedEntry",
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET VALOR_REDUCAO_BASE_CALCULO = 100, "
     "BASE_CALCULO_DESONERACAO_ICMS = 1000, ALIQUOTA_DESONERACAO_ICMS = 12 WHERE ID_NOTA_FISCAL = 225601",
     {"|C190|000|1101|"},
     {"|C190|000|1101|12,00|15000,00|15000,00|1800,00|0,00|0,00|100,00|0,00||"},
     {"|C190|000|1101|12,00|15000,00|15000,00|1800,00|0,00|0,00|220,00|0,00||"}},
    // The items of an NFC-e: no C170 (C100 Exceção 9), nor their CFOP in 0400, as "017".
    {"ItemsOfAnNfce", "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CFOP = '5102' WHERE ID_NOTA_FISCAL = 223220",
     {"|0400|5102|", "|C170|1|4201|Carne bovina resfriada|20,00000|", "|C190|000|5102|"},
     {"|C190|000|5102|12,00|700,00|700,00|84,00|0,00|0,00|0,00|0,00||"},
     {"|C190|000|5102|12,00|700,00|700,00|84,00|0,00|0,00|0,00|0,00||"}},
    // Two items of the sale with the same presumed credit: a line each in
    // "016", one summed line in "017".
    {"PresumedCreditPerItem",
     "CREATE TEMP TABLE ITEM AS SELECT * FROM \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" WHERE ID_ITEM_NOTA = 2206011; "
     "UPDATE ITEM SET ID_ITEM_NOTA = 2206012; "
     "INSERT INTO \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SELECT * FROM ITEM",
     {"|C197|"},
     {"|C197|MS10000001|CRÉDITO PRESUMIDO||20000,00|3,00|600,00|0,00|",
      "|C197|MS10000001|CRÉDITO PRESUMIDO||20000,00|3,00|600,00|0,00|"},
     {"|C197|MS10000001|CRÉDITO PRESUMIDO||40000,00|3,00|1200,00|0,00|"}},
    // Card receipts of a company without the 1601 flag.
    {"CardReceiptsWithoutTheFlag",
     "UPDATE \"KORVA_FIS.EMPRESA\" SET GERAR_REGISTRO_1601 = 0 WHERE CODIGO_EMPRESA IN (1, 2)",
     {"|1601|", "|0150|4191|"},
     {"|0150|4191|Pantanal Pagamentos S.A.|01058|61234567000117|||5002704||Avenida Afonso Pena|2200||Centro|",
      "|1601|4191||700,00|0,00|0,00|"},
     {}},
    // Bank receipts and their agency: "017" only.
    {"BankReceipts",
     "INSERT INTO \"KORVA_FIN.MOVIMENTO_BANCARIO\" (ID_MOVIMENTO_BANCARIO, CODIGO_EMPRESA, ID_CONTA_CORRENTE, "
     "DATA_MOVIMENTO, ESPECIE, ORIGEM, CODIGO_HISTORICO, VALOR) VALUES (221301, 1, 4701, '2022-03-30', 'C', 'R', 501, "
     "500); "
     "INSERT INTO \"KORVA_FIN.RECEBIMENTO_TITULO\" (ID_RECEBIMENTO_TITULO, ID_MOVIMENTO_BANCARIO, VALOR_BRUTO) VALUES "
     "(221301, 221301, 500)",
     {"|1601|", "|0150|83456789001270|"},
     {"|1601|4191||700,00|0,00|0,00|"},
     {"|0150|83456789001270|Banco do Cerrado S.A. - Agência Centro|01058|83456789001270|||5002704||"
      "Avenida Afonso Pena|1800||Centro|",
      "|1601|4191||700,00|0,00|0,00|", "|1601|83456789001270||500,00|0,00|0,00|"}},
    // A participant of key 13 that is a legal entity keeps its registration.
    {"RegistrationOfACardOperator",
     "UPDATE \"KORVA_VEN.ENTIDADE\" SET RG_INSCRICAO = '28.341.200-3' WHERE ID_ENTIDADE = 4191",
     {"|0150|4191|"},
     {"|0150|4191|Pantanal Pagamentos S.A.|01058|61234567000117||283412003|5002704||Avenida Afonso Pena|2200||Centro|"},
     {"|0150|4191|Pantanal Pagamentos S.A.|01058|61234567000117|||5002704||Avenida Afonso Pena|2200||Centro|"}},
    // A supply entry ("ES") of a category with a municipal-share code.
    {"SupplyEntryIn1400",
     "INSERT INTO \"KORVA_FIS.PARAMETRO_DIPAM\" (ID_PARAMETRO_DIPAM, CODIGO_EMPRESA, ID_CATEGORIA, TIPO, CODIGO_IPM) "
     "VALUES (221301, 1, 221301, 'E', 'MS201'); "
     "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET ORIGEM = 'ES', ID_CATEGORIA = 221301 WHERE ID_NOTA_FISCAL = 221306",
     {"|1400|"},
     {},
     {"|1400|MS201|5002704|24000,00|"}},
};

class Layout016Blocos0C1 : public Demo2022, public ::testing::WithParamInterface<Caso> {};

TEST_P(Layout016Blocos0C1, LinesOfEachLayout)
{
    const Caso& c = GetParam();
    if (*c.sql)
        script(QString::fromUtf8(c.sql));
    const QStringList inicios = textos(c.linhas);
    const QStringList a016 = exporta(22003, efd::layout016);
    EXPECT_EQ(filtradas(a016, inicios), textos(c.em016));
    EXPECT_EQ(verificaLeiaute(a016, efd::layout016().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(exporta(22003, efd::layout017), inicios), textos(c.em017));
}

INSTANTIATE_TEST_SUITE_P(Casos, Layout016Blocos0C1, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// A voided NF-e number is an exit unless its request says otherwise or its
// series is one of the company's entry series and none of its exit series.
TEST_F(Demo2022, OperationOfAVoidedNumber)
{
    const struct {
        QVariant indicador;
        const char *serie, *materiaPrima, *devolucaoSaida;
        const char* indOper;
    } casos[] = {
        {QVariant(), "", "", "", "1"},   {0, "", "", "", "0"},      {QVariant(), "", "1", "", "0"},
        {QVariant(), "", "", "1", "0"},  {QVariant(), "1", "1", "", "1"}, {1, "", "1", "", "1"},
        {QVariant(), "2", "3", "", "1"},
    };
    script(QStringLiteral("INSERT OR IGNORE INTO \"KORVA_VEN.PARAMETROS\" (CODIGO_EMPRESA) VALUES (1)"));
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.indicador.toString(), c.serie, c.materiaPrima, c.devolucaoSaida)
                         .toStdString());
        db().execute(QStringLiteral("UPDATE KORVA_MAT.INUTILIZACAO_NFE SET INDICADOR_OPERACAO = :I "
                                    "WHERE ID_INUTILIZACAO = 221301"),
                     {{QStringLiteral("I"), c.indicador}});
        db().execute(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET SERIE = :S, SERIE_MATERIA_PRIMA = :M, "
                                    "SERIE_DEVOLUCAO_SAIDA = :D WHERE CODIGO_EMPRESA = 1"),
                     {{QStringLiteral("S"), QString::fromLatin1(c.serie)},
                      {QStringLiteral("M"), QString::fromLatin1(c.materiaPrima)},
                      {QStringLiteral("D"), QString::fromLatin1(c.devolucaoSaida)}});
        QStringList numeros;
        for (const QString& l : exporta(22003, efd::layout016))
            if (l.startsWith(QStringLiteral("|C100|")) && campos(l).value(5) == QLatin1String("05")
                && campos(l).value(4) == QLatin1String("55"))
                numeros << campos(l).value(1) + u' ' + campos(l).value(7);
        EXPECT_EQ(numeros, (QStringList{QStringLiteral("%1 604").arg(QString::fromLatin1(c.indOper)),
                                        QStringLiteral("%1 605").arg(QString::fromLatin1(c.indOper))}));
    }
}

} // namespace
