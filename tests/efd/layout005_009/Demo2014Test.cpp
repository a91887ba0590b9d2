// The demo's March 2014, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "008": it passes the check of
// table 008 and holds the month as computed and closed; block H takes the
// stock of the base date under the period's end. The rules "008" writes
// differently from "009" are run on the demo's 2023 months, whose data
// reaches them.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout005_009/Layout008.h>
#include <efd/layout005_009/Layout009.h>

#include <statereg/FiscalIds.h>

namespace {

using Demo2014Test = Demo2022;

QStringList doBlocoC(const QStringList& arquivo)
{
    QStringList out;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|C")))
            out << l;
    return out;
}

TEST_F(Demo2014Test, March2014PassesTheChecksOfLayout008)
{
    const QStringList arquivo = exporta(14003);
    EXPECT_EQ(versao, QStringLiteral("008"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|008|0|01032014|31032014|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(campos(arquivo.front()).size(), 15);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout008().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // The beef's 720,00 against the salt's 60,00; the coupons' goods were
    // taxed earlier by ST.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral("|E110|720,00|0,00|0,00|0,00|60,00|0,00|0,00|0,00|0,00|660,00|0,00|660,00|0,00|0,00|")});
    EXPECT_EQ(comInicio("|E116|"), QStringList{QStringLiteral("|E116|000|660,00|10042014|1015|||||032014|")});
    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        EXPECT_TRUE(statereg::ChaveAcessoValida(campos(l).value(8).toStdString())) << l.toStdString();
        ++chaves;
    }
    EXPECT_EQ(chaves, 2);

    // The fiscal printer's day: two reductions, each with its coupon.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|C400|"), QStringLiteral("|C405|"), QStringLiteral("|C460|")}),
              (QStringList{QStringLiteral("|C400|2D|ECF-IF MP-4000 TH|BE051075610000012345|001|"),
                           QStringLiteral("|C405|14032014|1|41|320|35120,40|112,00|"),
                           QStringLiteral("|C460|2D|00|310|14032014|112,00|1,85|8,51|||"),
                           QStringLiteral("|C405|14032014|1|42|370|35205,30|84,90|"),
                           QStringLiteral("|C460|2D|00|360|14032014|84,90|1,40|6,45|||")}));
    EXPECT_EQ(comInicio("|C001|"), QStringList{QStringLiteral("|C001|0|")});

    // Table 008 has no 0210 and no block K.
    for (const char* r : {"|0210|", "|K", "|9900|K", "|9900|0210|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;
    EXPECT_EQ(arquivo.value(arquivo.indexOf(QStringLiteral("|H990|2|")) + 1), QStringLiteral("|1001|0|"));
    EXPECT_EQ(comInicio("|1010|"), QStringList{QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|")});
}

// Block H on a base date of the month: the stock of that date (the salt
// before its use of the 20th), under an H005 dated the period's end, in the
// ten fields of table 008's H010, of the company's own possession.
TEST_F(Demo2014Test, BlockHIsDatedThePeriodsEnd)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout008(), 14003, dir.file(QStringLiteral("h.txt")),
                                                &problemas, QDate(2014, 3, 15));
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout008().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H0")}),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31032014|500,00|01|"),
                           QStringLiteral("|H010|M1401|KG|500,000|1,000000|500,00|0||||")}));
}

// February 2023's stock of 31/12/2022, whose cheese is partly held by a
// customer (layout "017" writes it on a line of its own with IND_PROP 1 and
// the customer): "008" has one line per item, all of the informant's own
// possession, and no participant for them.
TEST_F(Demo2014Test, BlockHHasNoOwnershipOfOthers)
{
    const QStringList arquivo = exportaApuracao(db(), efd::layout008(), 2, dir.file(QStringLiteral("h.txt")),
                                                &problemas, QDate(2022, 12, 31));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H010|")}),
              (QStringList{QStringLiteral("|H010|1001|UN|12000,000|2,900000|34800,00|0||||"),
                           QStringLiteral("|H010|1002|KG|650,000|21,500000|13975,00|0||||"),
                           QStringLiteral("|H010|M200|LT|8000,000|2,104444|16835,55|0||||"),
                           QStringLiteral("|H010|M201|UN|6000,000|0,300000|1800,00|0||||")}));
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|H005|")}),
              QStringList{QStringLiteral("|H005|28022023|67410,55|01|")});
}

// A month of fiscal-printer coupons and no C100: C001 opens a block with
// lines ("1" would allow only the opener and the closer).
TEST_F(Demo2014Test, C001HasMovementWithCouponsAlone)
{
    script(QStringLiteral(R"(
        DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE ID_NOTA_FISCAL = 140311;
        DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE ID_NOTA_FISCAL = 140321;
    )"));
    const QStringList arquivo = exporta(14003);
    const QStringList c = doBlocoC(arquivo);
    ASSERT_GE(c.size(), 3);
    EXPECT_EQ(c.front(), QStringLiteral("|C001|0|"));
    EXPECT_TRUE(c.value(1).startsWith(QStringLiteral("|C400|"))) << c.value(1).toStdString();
    EXPECT_TRUE(filtradas(c, {QStringLiteral("|C100|")}).isEmpty());
    EXPECT_EQ(c.back(), QStringLiteral("|C990|%1|").arg(c.size()));
}

// E220 coded by the history of each ST adjustment, with E200's state: one
// row per kind; an extra-assessment reversal no code fits is recorded, not
// written.
TEST_F(Demo2014Test, E220IsCodedByTheHistory)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO) VALUES
          (9801, 'Outro débito de ST', 'D', 0), (9802, 'Estorno de crédito de ST', 'C', 1),
          (9803, 'Outro crédito de ST', 'C', 0), (9804, 'Estorno de débito de ST', 'D', 1),
          (9805, 'Dedução de ST', 'E', 0), (9806, 'Estorno de dedução de ST', 'E', 1);
        INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST_ITEM" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS,
          ID_HISTORICO_ICMS, VALOR, CODIGO_AJUSTE)
        SELECT 9800 + H.ID_HISTORICO_ICMS % 100, S.ID_APURACAO_ICMS_ST, 1, H.ID_HISTORICO_ICMS,
               H.ID_HISTORICO_ICMS % 100, 'PE020001'
          FROM "KORVA_FIS.APURACAO_ICMS_ST" S, "KORVA_FIS.HISTORICO_ICMS" H
         WHERE S.ID_APURACAO_ICMS = 1 AND H.ID_HISTORICO_ICMS BETWEEN 9801 AND 9806;
    )"));
    const QStringList arquivo = exporta(1, efd::layout008);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|E200|"), QStringLiteral("|E220|")}),
              (QStringList{QStringLiteral("|E200|PE|01012023|31012023|"),
                           QStringLiteral("|E220|PE109999|Outro débito de ST|1,00|"),
                           QStringLiteral("|E220|PE119999|Estorno de crédito de ST|2,00|"),
                           QStringLiteral("|E220|PE129999|Outro crédito de ST|3,00|"),
                           QStringLiteral("|E220|PE139999|Estorno de débito de ST|4,00|"),
                           QStringLiteral("|E220|PE149999|Dedução de ST|5,00|")}));
    EXPECT_EQ(problemas, 1);
}

// The export of March 2023 (DU-E of the 24th to China) in 1100 and 1105,
// and without them when the order's country is not registered or the export
// notes were issued before the period.
TEST_F(Demo2014Test, ExportsNeedARegisteredCountryAndANoteOfThePeriod)
{
    const struct {
        const char* nome;
        const char* sql;
        qsizetype linhas;
    } casos[] = {
        {"as stored", "", 1},
        {"country not registered", R"(UPDATE "KORVA_VEN.ORDEM_VENDA" SET CODIGO_PAIS_DESTINO = 99 WHERE ID_ORDEM_VENDA = 4701;)", 0},
        {"notes of February", R"(UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET DATA_EMISSAO = '2023-02-28' WHERE ID_NOTA_FISCAL IN (47011, 47012);)", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral("SAVEPOINT caso;") + QString::fromUtf8(c.sql));
        const QStringList arquivo = exporta(3, efd::layout008);
        script(QStringLiteral("ROLLBACK TO caso; RELEASE caso;"));
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1100|")}).size(), c.linhas);
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1105|")}).size(), c.linhas);
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1010|")}).value(0).section(u'|', 2, 2),
                  c.linhas ? QStringLiteral("S") : QStringLiteral("N"));
    }
}

// The substitute's registration of January 2023 in Pernambuco, stored as
// "18.1.001.00000-49": written without its formatting, as "009" writes it
// (as stored it would not fit IE_ST's 14 characters nor pass the check of
// the registration).
TEST_F(Demo2014Test, Register0015HasTheRegistrationsDigits)
{
    EXPECT_EQ(filtradas(exporta(1, efd::layout008), {QStringLiteral("|0015|")}),
              QStringList{QStringLiteral("|0015|PE|18100100000049|")});
    EXPECT_EQ(problemas, 0);
}

// March 2022's NFC-e keeps its ICMS base and amount in C100, equal to its
// C190 lines (the guide checks both sums; its NFC-e exception empties other
// fields only).
TEST_F(Demo2014Test, NfceKeepsItsIcmsInC100)
{
    const QStringList arquivo = exporta(22003, efd::layout008);
    const qsizetype nfce = [&] {
        for (qsizetype i = 0; i < arquivo.size(); ++i)
            if (arquivo[i].startsWith(QStringLiteral("|C100|")) && campos(arquivo[i]).value(4) == u"65")
                return i;
        return qsizetype(-1);
    }();
    ASSERT_GE(nfce, 0);
    const QStringList c100 = campos(arquivo[nfce]);
    double base = 0, icms = 0;
    for (qsizetype i = nfce + 1; i < arquivo.size() && !arquivo[i].startsWith(QStringLiteral("|C100|")) &&
                                 arquivo[i].startsWith(QStringLiteral("|C1"));
         ++i)
        if (arquivo[i].startsWith(QStringLiteral("|C190|"))) {
            base += QString(campos(arquivo[i]).value(5)).replace(u',', u'.').toDouble();
            icms += QString(campos(arquivo[i]).value(6)).replace(u',', u'.').toDouble();
        }
    EXPECT_GT(icms, 0);
    EXPECT_EQ(c100.value(20), QString::number(base, 'f', 2).replace(u'.', u','));
    EXPECT_EQ(c100.value(21), QString::number(icms, 'f', 2).replace(u'.', u','));
}

} // namespace
