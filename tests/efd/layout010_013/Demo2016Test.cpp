// The demo's March 2016, found through the period's layout code (the path of
// scripts/sample-efd) and written in layout "010": it passes the layout's
// check and holds the month as computed and closed, its access keys valid
// and a conversion for every item written in a unit other than its own; a
// wrong check digit of G130's access key is recorded.
#include <efd/layout014_017/Demo2022.h>
#include <efd/layout014_017/VerificaLeiaute017.h>

#include <efd/layout010_013/Layout010.h>

#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>

#include <db/Query.h>

#include <QMap>
#include <QSet>

namespace {

using Demo2016Test = Demo2022;

TEST_F(Demo2016Test, March2016PassesTheChecksOfLayout010)
{
    const QStringList arquivo = exporta(16003);
    EXPECT_EQ(versao, QStringLiteral("010"));
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_TRUE(arquivo.front().startsWith(
        QStringLiteral("|0000|010|0|01032016|31032016|Alimentos Serra Azul Ltda|11222333000181||MS|")))
        << arquivo.front().toStdString();
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout010().fields), QStringList());
    EXPECT_EQ(problemas, 0);

    const auto comInicio = [&](const char* inicio) { return filtradas(arquivo, {QString::fromLatin1(inicio)}); };
    // Debits 1 200,00, 648,00 and 480,00; the cattle's credit 1 200,00 and
    // the chamber's CIAP credit, G110's ICMS_APROP taken as an E111 line.
    EXPECT_EQ(comInicio("|E110|"),
              QStringList{QStringLiteral(
                  "|E110|2328,00|0,00|0,00|0,00|1200,00|0,00|259,69|0,00|0,00|868,31|0,00|868,31|0,00|0,00|")});
    EXPECT_EQ(comInicio("|E111|"), QStringList{QStringLiteral("|E111|MS020002|Crédito do ativo permanente - CIAP|259,69|")});
    EXPECT_EQ(comInicio("|G110|"),
              QStringList{QStringLiteral("|G110|01032016|31032016|12960,00|270,00|19400,00|20170,00|0,96182449|259,69|0,00|")});
    EXPECT_EQ(comInicio("|E116|"), QStringList{QStringLiteral("|E116|000|868,31|10042016|1015|||||032016|")});
    // 2016's DIFAL of 320,00: 40 % to Rio de Janeiro (with the FCP), 60 % to
    // Mato Grosso do Sul, each state with its E300 family.
    EXPECT_EQ(comInicio("|E3"), (QStringList{
                                    QStringLiteral("|E300|MS|01032016|31032016|"),
                                    QStringLiteral("|E310|1|0,00|192,00|0,00|0,00|0,00|0,00|0,00|192,00|0,00|192,00|0,00|0,00|"),
                                    QStringLiteral("|E316|000|192,00|10042016|1015|||||032016|"),
                                    QStringLiteral("|E300|RJ|01032016|31032016|"),
                                    QStringLiteral("|E310|1|0,00|128,00|0,00|80,00|0,00|0,00|0,00|208,00|0,00|208,00|0,00|0,00|"),
                                    QStringLiteral("|E316|000|128,00|10042016|100102|||||032016|"),
                                    QStringLiteral("|E316|006|80,00|10042016|100129|||||032016|"),
                                }));
    // The sale to a consumer of Rio de Janeiro, the return of NF 501, the
    // title of the model 01 purchase, the beef's observation, the chamber's
    // instalment.
    EXPECT_EQ(comInicio("|C101|"), QStringList{QStringLiteral("|C101|80,00|128,00|192,00|")});
    EXPECT_EQ(comInicio("|C113|"), QStringList{QStringLiteral("|C113|1|0|4101|55|1||501|03032016|")});
    EXPECT_EQ(comInicio("|C14"), (QStringList{QStringLiteral("|C140|1|00|Duplicata|3321/1|1|200,00|"),
                                             QStringLiteral("|C141|1|14042016|200,00|")}));
    EXPECT_EQ(comInicio("|0460|"), QStringList{QStringLiteral("|0460|160101|Venda a prazo conforme pedido 1601|")});
    EXPECT_EQ(comInicio("|G125|"),
              QStringList{QStringLiteral("|G125|CIAP-1501|01032016|SI|12960,00|0,00|0,00|0,00|10|270,00|")});
    for (const char* r : {"|C116|", "|C197|", "|B001|", "|C191|", "|0002|", "|D197|"})
        EXPECT_TRUE(comInicio(r).isEmpty()) << r;

    int chaves = 0;
    for (const QString& l : comInicio("|C100|")) {
        const std::string chave = campos(l).value(8).toStdString();
        if (chave.empty())
            continue; // the model 01 purchase
        EXPECT_TRUE(statereg::ChaveAcessoValida(chave)) << l.toStdString();
        const auto k = statereg::LeChaveAcesso(chave);
        ASSERT_TRUE(k) << l.toStdString();
        // The month of its issue date (the cattle's of February).
        const QString data = campos(l).value(9);
        EXPECT_EQ(QString::fromStdString(std::string(k->anoMes)), data.mid(6, 2) + data.mid(2, 2)) << l.toStdString();
        ++chaves;
    }
    EXPECT_EQ(chaves, 7); // and the pork sent to the smokehouse and the sausage it returned
    const QString g130 = comInicio("|G130|").value(0);
    EXPECT_TRUE(statereg::ChaveAcessoValida(campos(g130).value(6).toStdString())) << g130.toStdString();

    // Each item line in a unit other than its item's has that unit's
    // conversion under the item.
    QMap<QString, QString> unidade;
    QMap<QString, QSet<QString>> conversoes;
    QString item;
    for (const QString& l : arquivo) {
        const QStringList c = campos(l);
        if (c[0] == u"0200") {
            item = c[1];
            unidade[item] = c[5];
        } else if (c[0] == u"0220") {
            conversoes[item].insert(c[1]);
        }
    }
    int outrasUnidades = 0;
    for (const QString& l : comInicio("|C170|")) {
        const QStringList c = campos(l);
        if (c[5] == unidade.value(c[2]))
            continue;
        ++outrasUnidades;
        EXPECT_TRUE(conversoes.value(c[2]).contains(c[5])) << l.toStdString();
    }
    // The box of milk is sold on an NF-e of the company's own issue: no C170, so no unit to convert.
    EXPECT_EQ(outrasUnidades, 0);
    EXPECT_EQ(comInicio("|0220|"), QStringList());
}

// The CIAP chamber's entry document with a wrong check digit in its key:
// G130 still written, and the key recorded.
TEST_F(Demo2016Test, AG130KeyWithAWrongCheckDigitIsRecorded)
{
    script(QStringLiteral(
        "UPDATE \"KORVA_FIS.V_NOTA_ENTRADA_ICMS\" SET CHAVE = substr(CHAVE, 1, 43) || "
        "((CAST(substr(CHAVE, 44, 1) AS INTEGER) + 1) % 10) "
        "WHERE ID_ITEM_ENTRADA = (SELECT ID_ITEM_ENTRADA FROM \"KORVA_FIS.BEM\" WHERE CODIGO_BEM = 'CIAP-1501')"));
    const QStringList arquivo = exporta(16003);
    ASSERT_EQ(filtradas(arquivo, {QStringLiteral("|G130|")}).size(), 1);
    QStringList registrados;
    kdb::Query q(db(), QStringLiteral("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21"));
    for (q.open(); !q.eof(); q.next())
        registrados << q.value(0).toString().section(u'\t', 0, 2);
    EXPECT_EQ(registrados, QStringList{QStringLiteral("G130\tCHV_NFE_CTE\tchave de acesso com dígito verificador inválido")});
}

} // namespace
