// The demo's July 2012, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "006": it passes the check of
// table 006 and holds the month as computed and closed, with the fiscal
// printer's two reductions of one day, the freight CT-e keyed from its
// freight record, the voided CT-e numbers and the FS-DA contingency with its
// cancelled note. The rules "006" writes differently from "007" are run on
// it. March 2012 is written in layout "005", with its export to China, the
// customer's return and the salt in stock.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout005_009/Layout005.h>
#include <efd/layout005_009/Layout006.h>
#include <efd/layout005_009/Layout007.h>

#include <statereg/FiscalIds.h>

namespace {

using Demo2012Test = Demo2022;

TEST_F(Demo2012Test, July2012PassesTheChecksOfLayout006)
{
    const QStringList arquivo = exporta(12007);
    EXPECT_EQ(versao, QStringLiteral("006"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|006|0|01072012|31072012|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout006().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20")).toInt(), 0);

    // Block E as computed and closed.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|E110|"), QStringLiteral("|E116|")}),
              (QStringList{QStringLiteral("|E110|972,00|0,00|0,00|0,00|48,00|0,00|0,00|0,00|0,00|924,00|0,00|924,00|"
                                          "0,00|0,00|"),
                           QStringLiteral("|E116|000|924,00|10082012|1015|||||072012|")}));

    // The cancelled contingency note: its short line and no child under it.
    const qsizetype cancelada = arquivo.indexOf(
        QStringLiteral("|C100|1|0||55|02|001|1202|50120711222333000181550010000012025120712025|||||||||||||||||||||"));
    ASSERT_GE(cancelada, 0);
    EXPECT_TRUE(arquivo.value(cancelada + 1).startsWith(QStringLiteral("|C100|"))
                || arquivo.value(cancelada + 1).startsWith(QStringLiteral("|C400|")))
        << arquivo.value(cancelada + 1).toStdString();

    // The fiscal printer's two reductions of 14/07, each with its coupon.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C400|"), QStringLiteral("|C405|"), QStringLiteral("|C460|")}),
              (QStringList{QStringLiteral("|C400|2D|ECF-IF MP-4000 TH|BE051075610000012345|001|"),
                           QStringLiteral("|C405|14072012|1|21|320|18120,40|112,00|"),
                           QStringLiteral("|C460|2D|00|310|14072012|112,00|1,85|8,51|||"),
                           QStringLiteral("|C405|14072012|1|22|370|18205,30|84,90|"),
                           QStringLiteral("|C460|2D|00|360|14072012|84,90|1,40|6,45|||")}));

    // The CT-e's key from its freight record, whose check digit holds; the
    // voided numbers 132 and 133.
    const QStringList d100 = filtradas(arquivo, {QStringLiteral("|D100|")});
    ASSERT_EQ(d100.size(), 3);
    EXPECT_EQ(campos(d100[0]).value(9), QStringLiteral("50120711222333000181570010000001311001207013"));
    EXPECT_TRUE(statereg::ChaveAcessoValida(campos(d100[0]).value(9).toStdString()));
    EXPECT_EQ(d100.mid(1), (QStringList{QStringLiteral("|D100|1|0||57|05|001||132|||||||||||||||"),
                                        QStringLiteral("|D100|1|0||57|05|001||133|||||||||||||||")}));

    // 1010 written as "007" writes it; the contingency range with its
    // cancelled number.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1010|"), QStringLiteral("|1700|"), QStringLiteral("|1710|")}),
              (QStringList{QStringLiteral("|1010|N|N|N|N|S|N|N|S|N|"),
                           QStringLiteral("|1700|01|55|1||1201|1202|2012000712|"), QStringLiteral("|1710|1202|1202|")}));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|9900|1010|")}), QStringList{QStringLiteral("|9900|1010|1|")});
}

// The rules of "006" against "007" on the same month: a voided CT-e range of
// the materials module inside the contingency range reaches 1710; a coupon
// line's value is the item's total, not its accounting value.
TEST_F(Demo2012Test, TheRulesOf006AgainstThoseOf007)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_MAT.INUTILIZACAO_CTE" (ID_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
          DATA_CADASTRO) VALUES (1208, 1, '1', 1201, 1201, '2012-07-12');
        UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_CONTABIL = VALOR_CONTABIL + 1
         WHERE ID_NOTA_FISCAL = 12074002;
    )"));
    const struct {
        const char* nome;
        std::function<efd::LayoutDef()> leiaute;
        QStringList r1710;
        const char* c470;
    } casos[] = {
        {"007",
         efd::layout007,
         {QStringLiteral("|1710|1202|1202|")},
         "|C470|1002|2,021|0,000|KG|85,90|060|5405|0,00|1,40|6,45|"},
        {"006",
         efd::layout006,
         {QStringLiteral("|1710|1201|1201|"), QStringLiteral("|1710|1202|1202|")},
         "|C470|1002|2,021|0,000|KG|84,90|060|5405|0,00|1,40|6,45|"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList arquivo = exportaApuracao(db(), c.leiaute(), 12007, dir.file(QStringLiteral("r.txt")),
                                                    &problemas);
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1710|")}), c.r1710);
        EXPECT_TRUE(arquivo.contains(QString::fromLatin1(c.c470)));
    }
}

// Without a C100 document block C is its opener "1" and its closer, however
// many coupons and bills the month has.
TEST_F(Demo2012Test, WithoutC100TheFiscalPrinterIsNotWritten)
{
    script(QStringLiteral(R"(
        DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'C100' AND DATA_EMISSAO LIKE '2012-07%';
        DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'C100' AND DATA_SAIDA_ENTRADA LIKE '2012-07%';
    )"));
    const QStringList arquivo = exportaApuracao(db(), efd::layout006(), 12007, dir.file(QStringLiteral("c.txt")),
                                                &problemas);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C")}),
              (QStringList{QStringLiteral("|C001|1|"), QStringLiteral("|C990|2|")}));
    EXPECT_TRUE(filtradas(arquivo, {QStringLiteral("|9900|C4")}).isEmpty());
    const QStringList com007 = exportaApuracao(db(), efd::layout007(), 12007, dir.file(QStringLiteral("c7.txt")),
                                               &problemas);
    EXPECT_EQ(filtradas(com007, {QStringLiteral("|C405|")}).size(), 2);
}

// Block H of February 2023's stock: "006" values a product at its production
// cost to six decimals, where "007" takes the window's choice (its default,
// the production cost) to cents.
TEST_F(Demo2012Test, BlockHValuesProductsAtTheirProductionCost)
{
    script(QStringLiteral(R"(UPDATE "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" SET VALOR_UNITARIO = 2.845612
                              WHERE SEQUENCIAL_ESTOQUE = 10;)"));
    const struct {
        const char* nome;
        std::function<efd::LayoutDef()> leiaute;
        const char* unitario;
    } casos[] = {{"007", efd::layout007, "2,850000"}, {"006", efd::layout006, "2,845612"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList arquivo = exportaApuracao(db(), c.leiaute(), 2, dir.file(QStringLiteral("h.txt")),
                                                    &problemas, QDate(2022, 12, 31));
        const QStringList leite = filtradas(arquivo, {QStringLiteral("|H010|1001|")});
        ASSERT_FALSE(leite.isEmpty());
        for (const QString& l : leite)
            EXPECT_EQ(campos(l).value(4), QString::fromLatin1(c.unitario)) << l.toStdString();
    }
}

TEST_F(Demo2012Test, March2012PassesTheChecksOfLayout005)
{
    const QStringList arquivo = exporta(12003);
    EXPECT_EQ(versao, QStringLiteral("005"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(QStringLiteral("|0000|005|0|01032012|31032012|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout005().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20")).toInt(), 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|E110|")}),
              QStringList{QStringLiteral("|E110|552,00|0,00|0,00|0,00|103,20|0,00|0,00|0,00|0,00|448,80|0,00|448,80|"
                                         "0,00|0,00|")});

    // The foreign customer with its own country, without CNPJ, CPF, IE or
    // municipality (F20).
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|0150|4190|")}),
              QStringList{QStringLiteral("|0150|4190|Beijing Northern Food Import Co Ltd|01600||||||"
                                         "Chaoyang District, Jianguo Road|88||Chaoyang|")});
    // The return's two texts in one C110 line (one COD_INF per document),
    // its referenced sale under it (F2).
    const qsizetype c110 = arquivo.indexOf(QStringLiteral(
        "|C110|120322|Devolução parcial da NF 1101 de 06/03/2012; Peças com embalagem violada no recebimento|"));
    ASSERT_GE(c110, 0);
    EXPECT_EQ(arquivo.value(c110 + 1), QStringLiteral("|C113|1|0|4101|55|1||1101|06032012|"));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C113|")}).size(), 1);
    // The export; no 1010 (F7), so 1001 from 1100.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1")}),
              (QStringList{QStringLiteral("|1001|0|"),
                           QStringLiteral("|1100|0|1203|22032012|0|120412345001|22032012|MSCU1203220041|22032012|"
                                          "26032012|10|160|"),
                           QStringLiteral("|1105|55|1|1102|50120311222333000181550010000011021120311028|20032012|4201|"),
                           QStringLiteral("|1990|4|")}));
    EXPECT_TRUE(filtradas(arquivo, {QStringLiteral("|9900|1010|"), QStringLiteral("|9900|D195|")}).isEmpty());
}

// Block H of March 2012: H005 of three fields, the salt left on 31/03.
TEST_F(Demo2012Test, March2012BlockHHasThreeFieldH005)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout005(), 12003, dir.file(QStringLiteral("h5.txt")),
                                                &problemas, QDate(2012, 3, 31));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31032012|100,00|"),
                           QStringLiteral("|H010|M1401|KG|100,000|1,000000|100,00|0|||246|"),
                           QStringLiteral("|H990|4|")}));
    // H010's fixed account of "007", the company's account classified "246", in 0500.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|0500|")}),
              QStringList{QStringLiteral("|0500|01062009|01|A|1|246|Estoques de produtos e insumos|")});
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout005().fields), QStringList());
    EXPECT_EQ(problemas, 0);
}

// 1001 of "005": "0" with an export, a contingency range or a 1400 line,
// "1" with none, and then block 1 is 1001 and 1990 alone.
TEST_F(Demo2012Test, Block1Of005DeclaresDataOnlyWithItsRegisters)
{
    const struct {
        const char* nome;
        int id;
        const char* sql;
        QStringList bloco1;
    } casos[] = {
        {"July's contingency and freight",
         12007,
         "",
         {QStringLiteral("|1001|0|"), QStringLiteral("|1400|M1502|5002704|1200,00|"),
          QStringLiteral("|1700|01|55|1||1201|1202|2012000712|"), QStringLiteral("|1710|1202|1202|"),
          QStringLiteral("|1990|5|")}},
        {"March without its export",
         12003,
         "DELETE FROM \"KORVA_VEN.INVOICE\" WHERE ID_INVOICE = 1203;",
         {QStringLiteral("|1001|1|"), QStringLiteral("|1990|2|")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QString::fromLatin1(c.sql));
        const QStringList arquivo = exportaApuracao(db(), efd::layout005(), c.id, dir.file(QStringLiteral("b1.txt")),
                                                    &problemas);
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1")}), c.bloco1);
    }
}

} // namespace
