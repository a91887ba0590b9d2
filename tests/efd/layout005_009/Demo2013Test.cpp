// The demo's March 2013, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "007": it passes the check of
// table 007 and holds the month as computed and closed, with an adjustment
// line of each kind, an ST sale to Pernambuco and IPI. The rules "007"
// writes differently from "008" are run on it and on the demo's 2023 months.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout005_009/Layout005.h>
#include <efd/layout005_009/Layout006.h>
#include <efd/layout005_009/Layout007.h>
#include <efd/layout005_009/Layout008.h>

#include <statereg/FiscalIds.h>

namespace {

using Demo2013Test = Demo2022;

const QStringList kBlocoE2013{
    QStringLiteral("|E110|2352,00|0,00|100,00|0,00|48,00|0,00|80,00|0,00|0,00|2324,00|50,00|2274,00|0,00|0,00|"),
    QStringLiteral("|E111|MS000099|Outros débitos|100,00|"),
    QStringLiteral("|E111|MS020099|Outros créditos|80,00|"),
    QStringLiteral("|E111|MS040099|Dedução de incentivo|50,00|"),
    QStringLiteral("|E116|000|2274,00|10042013|1015|||||032013|"),
    QStringLiteral("|E200|PE|01032013|31032013|"),
    QStringLiteral("|E210|1|0,00|0,00|0,00|0,00|0,00|945,00|0,00|0,00|945,00|0,00|945,00|0,00|0,00|"),
    QStringLiteral("|E250|999|945,00|10042013|100099|||||032013|"),
    QStringLiteral("|E500|0|01032013|31032013|"),
    QStringLiteral("|E510|6101|50|6300,00|6000,00|300,00|"),
    QStringLiteral("|E520|0,00|300,00|0,00|0,00|0,00|0,00|300,00|"),
};

QStringList doBlocoE(const QStringList& arquivo)
{
    QStringList out;
    for (const QString& l : arquivo)
        if (l.startsWith(QStringLiteral("|E")) && !l.startsWith(QStringLiteral("|E001|"))
            && !l.startsWith(QStringLiteral("|E100|")) && !l.startsWith(QStringLiteral("|E990|")))
            out << l;
    return out;
}

TEST_F(Demo2013Test, March2013PassesTheChecksOfLayout007)
{
    const QStringList arquivo = exporta(13003);
    EXPECT_EQ(versao, QStringLiteral("007"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|007|0|01032013|31032013|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout007().fields), QStringList());
    EXPECT_EQ(problemas, 0);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20")).toInt(), 0);

    // The accountant's e-mail, which "007" requires.
    const QStringList c0100 = campos(filtradas(arquivo, {QStringLiteral("|0100|")}).value(0));
    EXPECT_EQ(c0100.value(12), QStringLiteral("escritorio@contabilpantanal.com.br"));
    // The substitute's registration in the state of the ST sale.
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|0015|")}), QStringList{QStringLiteral("|0015|PE|18100100000049|")});

    // Block E as computed and closed: the three adjustment lines, the ST of
    // the milk to Pernambuco and the sausage's IPI.
    EXPECT_EQ(doBlocoE(arquivo), kBlocoE2013);

    // Own NF-e with their keys; the entry's supplier key; no NFC-e.
    int chaves = 0;
    for (const QString& l : filtradas(arquivo, {QStringLiteral("|C100|")})) {
        EXPECT_EQ(campos(l).value(4), QStringLiteral("55")) << l.toStdString();
        EXPECT_TRUE(statereg::ChaveAcessoValida(campos(l).value(8).toStdString())) << l.toStdString();
        ++chaves;
    }
    EXPECT_EQ(chaves, 4);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|1010|")}), QStringList{QStringLiteral("|1010|N|N|N|N|N|N|N|N|N|")});
}

// E111 takes an assessment line only under an own-ICMS code (third character
// "0", which E110 counts): an ST code and an empty one are recorded in the
// run's problems and not written, and E110 agrees with the lines written.
TEST_F(Demo2013Test, E111LineWithoutAnOwnIcmsCodeIsRecordedNotWritten)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
          OBSERVACAO, CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES
          (130398, 13003, 6, 7.00, 'Estorno de dedução', 'MS149999', 'M', 0),
          (130399, 13003, 2, 9.00, 'Débito sem código', NULL, 'M', 0);
    )"));
    const QStringList arquivo = exporta(13003);
    EXPECT_EQ(doBlocoE(arquivo), kBlocoE2013);
    EXPECT_EQ(problemas, 2);
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 20")).toInt(), 0);
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout007().fields), QStringList());
}

// E220's code begins with E200's state (the substituted taxpayer's), not the
// company's (MS).
TEST_F(Demo2013Test, E220IsPrefixedWithE200sState)
{
    script(QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.APURACAO_ICMS_ST_ITEM" (ID_APURACAO_ICMS_ST_ITEM, ID_APURACAO_ICMS_ST, ID_APURACAO_ICMS,
          ID_HISTORICO_ICMS, VALOR, CODIGO_AJUSTE)
        SELECT 130381, S.ID_APURACAO_ICMS_ST, 13003, 2, 12.00, NULL
          FROM "KORVA_FIS.APURACAO_ICMS_ST" S WHERE S.ID_APURACAO_ICMS = 13003 AND S.UF = 'PE';
    )"));
    const QStringList arquivo = exporta(13003);
    EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|E200|"), QStringLiteral("|E220|")}),
              (QStringList{QStringLiteral("|E200|PE|01032013|31032013|"),
                           QStringLiteral("|E220|PE109999|Outros débitos|12,00|")}));
}

// E500 to E520 only for an industrial company (0000 IND_ATIV 0).
TEST_F(Demo2013Test, IpiRegistersOnlyForIndustry)
{
    const struct {
        const char* nome;
        int atividade;
        qsizetype linhas;
    } casos[] = {{"industrial", 0, 3}, {"other", 1, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        script(QStringLiteral(R"(UPDATE "KORVA_FIS.APURACAO_ICMS" SET ATIVIDADE_PREPONDERANTE = %1
                                  WHERE ID_APURACAO_ICMS = 13003;)")
                   .arg(c.atividade));
        const QStringList arquivo = exporta(13003);
        EXPECT_EQ(campos(arquivo.value(0)).value(14), QString::number(c.atividade));
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|E5")}).size(), c.linhas);
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|9900|E5")}).size(), c.linhas);
    }
}

// A 2013 month with an NFC-e: March 2022's consumer note copied into March
// 2013 is written as model 65 with its own key (table 007 lists the model,
// and a model-65 key under "55" would fail its check), under the NFC-e rule.
TEST_F(Demo2013Test, NfceOfA2013MonthKeepsItsModel)
{
    script(QStringLiteral(R"(
        CREATE TEMP TABLE NFCE AS SELECT * FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS"
         WHERE ID_NOTA_FISCAL = (SELECT MIN(ID_NOTA_FISCAL) FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS"
                                  WHERE MODELO = '65' AND DATA_EMISSAO LIKE '2022-03%');
        UPDATE NFCE SET ID_ITEM_NOTA = 13039000 + ID_ITEM_NOTA % 1000, ID_NOTA_FISCAL = 1303900,
               SEQUENCIAL_NOTA = 1303900, DATA_EMISSAO = '2013-03-27' || substr(DATA_EMISSAO, 11),
               DATA_SAIDA_ENTRADA = '2013-03-27',
               CHAVE = substr(CHAVE, 1, 2) || '1303' || substr(CHAVE, 7, 37);
        INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" SELECT * FROM NFCE;
    )"));
    const QString chave = db()
                              .selectValue(QStringLiteral(
                                  "SELECT CHAVE FROM KORVA_FIS.V_NOTA_SAIDA_ICMS WHERE ID_NOTA_FISCAL = 1303900"))
                              .toString();
    const QString corrigida = chave.left(43)
                            + QChar::fromLatin1(statereg::DigitoChaveAcesso(chave.left(43).toStdString()));
    script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET CHAVE = '%1' WHERE ID_NOTA_FISCAL = 1303900;")
               .arg(corrigida));
    const QStringList arquivo = exporta(13003);
    QStringList nfce;
    for (const QString& l : filtradas(arquivo, {QStringLiteral("|C100|")}))
        if (campos(l).value(8) == corrigida)
            nfce << l;
    ASSERT_EQ(nfce.size(), 1);
    EXPECT_EQ(campos(nfce[0]).value(4), QStringLiteral("65"));
    EXPECT_EQ(campos(nfce[0]).value(3), QString()) << "no participant for an NFC-e";
    EXPECT_EQ(problemas, 0);
}

// Block H of February 2023's stock in "007": every line carries the
// layout's fixed account, and a computed item value is truncated to cents
// where "008" rounds it (the bottles' 6 000 x 0,300001 = 1 800,006).
TEST_F(Demo2013Test, BlockHHasTheFixedAccountAndTruncatedValues)
{
    script(QStringLiteral(R"(UPDATE "KORVA_MAT.CONTA_CORRENTE_ESTOQUE" SET VALOR_UNITARIO = 0.300001
                              WHERE SEQUENCIAL_ESTOQUE = 1;)"));
    const struct {
        const char* nome;
        std::function<efd::LayoutDef()> leiaute;
        const char* garrafas;
        const char* conta;
    } casos[] = {
        {"008", efd::layout008, "|H010|M201|UN|6000,000|0,300001|1800,01|0|", ""},
        {"007", efd::layout007, "|H010|M201|UN|6000,000|0,300001|1800,00|0|", "246"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList arquivo = exportaApuracao(db(), c.leiaute(), 2, dir.file(QStringLiteral("h.txt")),
                                                    &problemas, QDate(2022, 12, 31));
        const QStringList h010 = filtradas(arquivo, {QStringLiteral("|H010|")});
        ASSERT_EQ(h010.size(), 4);
        QStringList garrafas;
        for (const QString& l : h010) {
            EXPECT_EQ(campos(l).size(), 10) << l.toStdString();
            EXPECT_EQ(campos(l).value(9), QString::fromLatin1(c.conta)) << l.toStdString();
            if (l.startsWith(QStringLiteral("|H010|M201|")))
                garrafas << l.section(u'|', 0, 7) + u'|';
        }
        EXPECT_EQ(garrafas, QStringList{QString::fromLatin1(c.garrafas)});
    }
}

// H010's fixed account "246" of "007" (and of "006" and "005", its patches)
// is the company's account so classified, which 0500 declares with block H's
// lines; without one created by the period's end the lines name no account
// and 0500 declares none.
TEST_F(Demo2013Test, BlockHAccountIsDeclaredIn0500)
{
    const QString conta = QStringLiteral("|0500|01062009|01|A|1|246|Estoques de produtos e insumos|");
    const struct {
        const char* nome;
        std::function<efd::LayoutDef()> leiaute;
        const char* sql;
        const char* conta; // H010's COD_CTA
    } casos[] = {
        {"007", efd::layout007, "", "246"},
        {"006", efd::layout006, "", "246"},
        {"005", efd::layout005, "", "246"},
        {"conta criada depois do período", efd::layout007,
         "UPDATE \"KORVA_FIS.CONTA_CONTABIL\" SET DATA_CADASTRO = '2023-03-01' WHERE CODIGO_CONTA_CONTABIL = 1102", ""},
        {"sem conta 246", efd::layout007,
         "DELETE FROM \"KORVA_FIS.CONTA_CONTABIL\" WHERE CODIGO_CONTA_CONTABIL = 1102", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql)
            script(QString::fromUtf8(c.sql));
        const efd::LayoutDef l = c.leiaute();
        const QStringList arquivo = exportaApuracao(db(), l, 2, dir.file(QStringLiteral("h.txt")), &problemas,
                                                    QDate(2022, 12, 31));
        const QStringList h010 = filtradas(arquivo, {QStringLiteral("|H010|")});
        ASSERT_EQ(h010.size(), 4);
        for (const QString& linha : h010)
            EXPECT_EQ(campos(linha).value(9), QString::fromLatin1(c.conta)) << linha.toStdString();
        EXPECT_EQ(filtradas(arquivo, {QStringLiteral("|0500|")}).filter(QStringLiteral("|246|")),
                  *c.conta ? QStringList{conta} : QStringList());
        for (const QString& e : verificaLeiaute(arquivo, l.fields))
            EXPECT_FALSE(e.contains(QStringLiteral("COD_CTA")) || e.contains(QStringLiteral("0500")))
                << e.toStdString();
    }
}

} // namespace
