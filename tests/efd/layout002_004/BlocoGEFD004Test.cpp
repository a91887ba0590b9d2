// Block G of layout "004" and the goods, accounts and cost centres of block
// 0 it gates: January 2011 of company 1 with four goods under CIAP (one
// acquired in the month, one at its last instalment, a component written
// off in the month, three of them from one purchase), a good written off
// before the month and one of company 2; exits with an export and a
// cancelled note.
#include "Fixture004.h"

#include "../layout014_017/VerificaLeiaute017.h"

#include <efd/layout002_004/Layout004.h>

#include <QRegularExpression>

#include <support/LinhasArquivo.h>

namespace {

// Each test starts from the rows of Fixture004, adds its own by script, runs a whole export and
// compares lines of the file. ciap() is called only by the tests that need goods in the file; the
// empty-block test builds its few rows itself.
class BlocoGEFD004 : public Fixture004 {
protected:
    // Relies on fixture rows it does not create: fiscal note 1001, which the purchase points to,
    // and note item 2, which it updates. A change to either in the fixture changes the G110 and
    // G130 lines expected below.
    void ciap()
    {
        // Several rows are here to be left out or altered. The packer's December instalment must
        // not join January's 14,00, while the boiler's instalment 48 counts although its ATIVO is
        // 0. The pump and the press have January instalments but fail on write-off date and
        // company. The boiler has no purchase item, so it gets no G130. The series ' 1 ' and the
        // double space in the account's name test the clean-up of text, and the packer's long code
        // tests the cut to 15 characters.
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, CLASSIFICACAO, DESCRICAO, GRUPO,
  DATA_CADASTRO) VALUES
  (299, 1, '299', '1.2.3', 'Imobilizado', '01', '2009-01-01'),
  (300, 1, '300', '1.2.3.01', 'Máquinas  e equipamentos', '01', '2011-05-10');
INSERT INTO "KORVA_FIS.CATEGORIA_BEM" (ID_CATEGORIA_BEM, DESCRICAO, CODIGO_CONTA_AQUISICAO) VALUES (1, 'Máquinas', 300);
INSERT INTO "KORVA_GER.OBJETO_CUSTO" (ID_OBJETO_CUSTO, CODIGO, DESCRICAO, ATIVO, DATA_CADASTRO) VALUES
  (7, 'CC01', 'Produção', 1, '2010-01-01'), (8, 'CC02', 'Inativo', 0, '2010-01-01');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA) VALUES
  (401, 'Empacotadora', 'M', 'UN'), (402, 'Motor', 'M', 'UN'), (403, 'Tanque de leite', 'M', 'UN');
INSERT INTO "KORVA_MAT.NOTA_ENTRADA" (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, DATA_ENTRADA,
  DATA_EMISSAO, ID_NOTA_FISCAL) VALUES (50, 1, 777, ' 1 ', '2011-01-03', '2010-12-30', 1001);
INSERT INTO "KORVA_MAT.ITEM_ENTRADA" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE) VALUES (61, 50, 401, 'UN', 1), (62, 50, 402, 'UN', 1), (63, 50, 403, 'UN', 1);
INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DESCRICAO, ID_CATEGORIA_BEM, ID_ITEM_ENTRADA,
  ID_OBJETO_CUSTO, OBSERVACAO_LOCALIZACAO, VIDA_UTIL, DATA_AQUISICAO, DATA_BAIXA, VALOR_ORIGINAL_CIAP) VALUES
  (1, 1, 'EMPACOTADORA-0001-XYZ', 'Empacotadora automática', 1, 61, 7, 'Linha de envase', 10, '2010-12-30', NULL, 480),
  (2, 1, 'TANQUE-02', 'Tanque de leite', 1, 63, 7, 'Recepção', 10, '2011-01-03', NULL, 96),
  (3, 1, 'CALDEIRA-03', 'Caldeira a vapor', 1, NULL, 7, 'Casa de caldeiras', 10, '2007-01-15', NULL, 48),
  (4, 1, 'BOMBA-04', 'Bomba baixada', 1, NULL, 8, 'Sucata', 10, '2009-01-10', '2010-12-15', 48),
  (5, 1, 'MOTOR-05', 'Motor da empacotadora', 1, 62, 7, 'Linha de envase', 5, '2010-12-30', '2011-01-20', 48),
  (6, 2, 'PRENSA-06', 'Prensa da filial', 1, NULL, 7, 'Filial', 10, '2010-01-10', NULL, 96);
INSERT INTO "KORVA_FIS.BEM_AGREGADO" (ID_BEM_PRINCIPAL, ID_BEM_AGREGADO) VALUES (1, 5);
INSERT INTO "KORVA_FIS.CONTA_CORRENTE_CIAP" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA, DATA_MOVIMENTO,
  TIPO_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA, ATIVO) VALUES
  (1, 1, 1, '2010-12-31', 'P', 1, 10, 1), (2, 1, 1, '2011-01-31', 'P', 2, 10, 1),
  (3, 2, 1, '2011-01-31', 'P', 1, 2, 1),
  (4, 3, 1, '2011-01-31', 'P', 48, 1, 0),
  (5, 4, 1, '2011-01-31', 'P', 25, 1, 1),
  (6, 5, 1, '2011-01-31', 'P', 2, 1, 1),
  (7, 6, 2, '2011-01-31', 'P', 13, 2, 1);

-- Exits: the sale to PE taxed on 1 000, an export of two items and a
-- cancelled export.
UPDATE "KORVA_NFE.ITEM_NOTA" SET BASE_CALCULO_ICMS = 1000, VALOR_ICMS = 120 WHERE ID_ITEM_NOTA = 2;
INSERT INTO "KORVA_VEN.CATEGORIA_PEDIDO" (ID_CATEGORIA, DESCRICAO, LIVRO_FISCAL, SUB_OPERACAO)
  VALUES (3, 'Exportação', 1, 'exp');
INSERT INTO "KORVA_NFE.NOTA_FISCAL" (ID_NOTA_FISCAL, CODIGO_EMPRESA, TIPO_DOCUMENTO, CATEGORIA, SITUACAO, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, EMITENTE, VALOR_TOTAL) VALUES
  (1004, 1, 1, 3, 'N', '55', '1', '4503', '2011-01-25', '2011-01-25', 0, 400),
  (1005, 1, 1, 3, 'C', '55', '1', '4504', '2011-01-26', '2011-01-26', 0, 900);
INSERT INTO "KORVA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CFOP, BASE_CALCULO_ICMS, VALOR_ICMS) VALUES
  (4, 1004, '7101', 0, 0), (5, 1004, '7101', 0, 0), (6, 1005, '7101', 0, 0);
)SQL"));
    }

    // Lines whose register begins with `b`, in file order. Matching from the leading bar keeps out
    // the 9900 lines, which name block G registers only in their second field.
    static QStringList bloco(const QStringList& arquivo, const QString& b)
    {
        QStringList r;
        for (const QString& l : arquivo)
            if (l.startsWith(QLatin1Char('|') + b))
                r << l;
        return r;
    }
};

TEST_F(BlocoGEFD004, TheMonthsGoodsTheirMovementsAndTheirPurchase)
{
    ciap();
    const QStringList arquivo = exporta();
    // The purchase as it is repeated under each movement of a good that came from it. G130 has the
    // series trimmed and the issue date, 30/12/2010, not the entry date of 03/01/2011. G140 lists
    // all three goods bought together, whichever of them the G125 line above is about.
    const QStringList compra = {QStringLiteral("|G130|1|20|55|1|777||30122010|"), QStringLiteral("|G140|1|M401|"),
                                QStringLiteral("|G140|2|M402|"), QStringLiteral("|G140|3|M403|")};
    // Goods come in order of code, not of ID_BEM: boiler 3, packer 1, motor 5, tank 2. The tank's
    // 96 is not in the opening balance because it was acquired on 03/01/2011 and enters as "IM".
    // In G110, 1400 / 1500 gives 0,93333333, and 14,00 times that is 13,0667, written 13,07. The
    // boiler has two movements: its balance with instalment 48, then "BA" on the last day of the
    // month.
    QStringList esperado = {QStringLiteral("|G001|0|"),
                            // SALDO_IN_ICMS 48 + 480 + 48 ("SI"); SOM_PARC 1 + 10 + 1 + 2; exits: 1 000 taxed, the
                            // export's 400 once, of 1 500; the cancelled export nowhere.
                            QStringLiteral("|G110|01012011|31012011|576,00|14,00|1400,00|1500,00|0,93333333|13,07|0,00|"),
                            QStringLiteral("|G125|CALDEIRA-03|01012011|SI|48,00|0,00|0,00|0,00|048|1,00|"),
                            QStringLiteral("|G125|CALDEIRA-03|31012011|BA|||||||"),
                            QStringLiteral("|G125|EMPACOTADORA-00|01012011|SI|480,00|0,00|0,00|0,00|002|10,00|")};
    // The motor has an opening balance and, on its write-off date of 20/01/2011, an "OT" line
    // without values; the purchase follows both. G990 counts itself and the opener: G001 and G110,
    // five G125 lines before the tank's, the tank's own, four purchases of four lines and G990
    // make 2 + 5 + 1 + 16 + 1 = 25.
    esperado << compra << QStringLiteral("|G125|MOTOR-05|01012011|SI|48,00|0,00|0,00|0,00|002|1,00|") << compra
             << QStringLiteral("|G125|MOTOR-05|20012011|OT|||||||") << compra
             << QStringLiteral("|G125|TANQUE-02|03012011|IM|96,00|0,00|0,00|0,00|001|2,00|") << compra
             << QStringLiteral("|G990|25|");
    // Comparing the whole block fixes the order and the repetitions too, and shows that neither
    // the pump nor the press has a line.
    EXPECT_EQ(bloco(arquivo, QStringLiteral("G")), esperado)
        << bloco(arquivo, QStringLiteral("G")).join(u'\n').toStdString();

    QStringList bens;
    // Six characters are the register with both its bars, so the match is exact. File order is
    // kept, which lets the comparison below check that each 0305 directly follows its 0300.
    for (const QString& l : arquivo)
        if (QStringList{"|0300|", "|0305|", "|0500|", "|0600|"}.contains(l.left(6)))
            bens << l;
    // Useful life is in years in the table and in months in 0305: 10 gives 120, the motor's 5
    // gives 60. The motor is type 2 and names the packer by its shortened code, the same one 0300
    // and G125 use; a different cut would break the link. Account 299 and the inactive cost centre
    // CC02 are not declared. The account's name loses its accent and double space, while the cost
    // centre keeps its accent.
    EXPECT_EQ(bens, (QStringList{
                        QStringLiteral("|0300|CALDEIRA-03|1|Caldeira a vapor||1.2.3.01|48|"),
                        QStringLiteral("|0305|CC01|Casa de caldeiras|120|"),
                        QStringLiteral("|0300|EMPACOTADORA-00|1|Empacotadora automática||1.2.3.01|48|"),
                        QStringLiteral("|0305|CC01|Linha de envase|120|"),
                        QStringLiteral("|0300|MOTOR-05|2|Motor da empacotadora|EMPACOTADORA-00|1.2.3.01|48|"),
                        QStringLiteral("|0305|CC01|Linha de envase|60|"),
                        QStringLiteral("|0300|TANQUE-02|1|Tanque de leite||1.2.3.01|48|"),
                        QStringLiteral("|0305|CC01|Recepção|120|"),
                        // created after the period: its end
                        QStringLiteral("|0500|31012011|01|A|4|1.2.3.01|Maquinas e equipamentos|"),
                        QStringLiteral("|0600|01012010|CC01|Produção|"),
                    }))
        << bens.join(QLatin1Char('\n')).toStdString();
    // The account created after the period is in the report with its date.
    EXPECT_EQ(scratch(21), QStringList{QStringLiteral("0500\tDT_ALT\tcadastro alterado depois do período: informado o "
                                                      "fim do período\t1.2.3.01\t10/05/2011|")});
}

// Goods bought in an earlier month ("SI" and the good written off in the
// month; the tank's good gone, so G140 lists the packer and its motor):
// block 0 declares the supplier G130 names in 0150 and the items G140 names
// in 0200 (fixed assets, type 08, their materials having no type; their
// unit in 0190), though no note of the month names them; the layout check
// finds every code declared. Without block G none of them is declared.
TEST_F(BlocoGEFD004, ThePurchaseOfAnEarlierMonthIsDeclaredInBlockZero)
{
    ciap();
    // Both the fiscal note and the stock entry move to December, so the purchase lies outside the
    // month by either date. Purchase item 63, the tank's, stays in the table: what removes M403
    // from the file is the absence of its good.
    script(QStringLiteral(R"SQL(
DELETE FROM "KORVA_FIS.CONTA_CORRENTE_CIAP" WHERE ID_BEM = 2;
DELETE FROM "KORVA_FIS.BEM" WHERE ID_BEM = 2;
UPDATE "KORVA_NFE.NOTA_FISCAL" SET DATA_SAIDA_ENTRADA = '2010-12-30' WHERE ID_NOTA_FISCAL = 1001;
UPDATE "KORVA_MAT.NOTA_ENTRADA" SET DATA_ENTRADA = '2010-12-30' WHERE SEQUENCIAL_NOTA_ENTRADA = 50;
)SQL"));
    const QStringList arquivo = exporta();
    // The purchase repeats under the packer's and the motor's movements, so the first G130 stands
    // for them all.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("G130")).first(), QStringLiteral("|G130|1|20|55|1|777||30122010|"));
    // Equality with a single line also shows that the supplier is declared once, however many G130
    // lines name it.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0150")).filter(QStringLiteral("|0150|20|")),
              QStringList{QStringLiteral("|0150|20|Fornecedora Paulista Ltda|01058|33444555000181||110042490114|"
                                         "3550308||Av. Paulista|1500||Bela Vista|")});
    // The complete list of 0200, so M403 must be absent as well.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0200")).join(u'\n').toStdString(),
              (QStringList{QStringLiteral("|0200|M401|Empacotadora|||UN|08||||||"),
                           QStringLiteral("|0200|M402|Motor|||UN|08||||||")})
                  .join(u'\n')
                  .toStdString());
    // Both items use UN, which must still be declared once.
    EXPECT_EQ(doRegistro(arquivo, QStringLiteral("0190")).filter(QStringLiteral("|0190|UN|")).size(), 1);
    // Keeps only the check's messages ending in " sem 0" and three digits, those about a code
    // without its block 0 register; other messages do not fail this test. Joining them makes a
    // failure print the messages themselves.
    EXPECT_EQ(verificaLeiaute(arquivo, efd::layout004().fields)
                  .filter(QRegularExpression(QStringLiteral(" sem 0[0-9]{3}$")))
                  .join(u'\n')
                  .toStdString(),
              "");

    // Only the instalments go; the goods, the purchase and its note remain. The declarations must
    // therefore disappear with block G, not with the purchase's own rows.
    script(QStringLiteral(R"SQL(DELETE FROM "KORVA_FIS.CONTA_CORRENTE_CIAP";)SQL"));
    const QStringList semBlocoG = exporta();
    EXPECT_EQ(doRegistro(semBlocoG, QStringLiteral("0150")).filter(QStringLiteral("|0150|20|")), QStringList());
    EXPECT_EQ(doRegistro(semBlocoG, QStringLiteral("0200")), QStringList());
}

// Without instalments in the month (none at all, or only a good written off
// before it, or another company's) block G is its opener and closer and
// block 0 has no goods, accounts or cost centres.
TEST_F(BlocoGEFD004, NoInstalmentOfTheMonthLeavesBlockGEmpty)
{
    // `nome` labels the failure and `sql` runs after the tables are emptied. Each case after the
    // first has a good with an instalment and breaks one condition: written off before the month,
    // another company, or a December instalment.
    const struct {
        const char* nome;
        const char* sql;
    } casos[] = {
        {"no ledger row", ""},
        {"a good written off before the month",
         R"SQL(INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DATA_AQUISICAO, DATA_BAIXA,
                 VALOR_ORIGINAL_CIAP) VALUES (4, 1, 'BOMBA-04', '2009-01-10', '2010-12-15', 48);
               INSERT INTO "KORVA_FIS.CONTA_CORRENTE_CIAP" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA,
                 DATA_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA) VALUES (5, 4, 1, '2011-01-31', 25, 1);)SQL"},
        {"another company's good",
         R"SQL(INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DATA_AQUISICAO, VALOR_ORIGINAL_CIAP)
                 VALUES (6, 2, 'PRENSA-06', '2010-01-10', 96);
               INSERT INTO "KORVA_FIS.CONTA_CORRENTE_CIAP" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA,
                 DATA_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA) VALUES (7, 6, 2, '2011-01-31', 13, 2);)SQL"},
        {"an instalment of another month",
         R"SQL(INSERT INTO "KORVA_FIS.BEM" (ID_BEM, CODIGO_EMPRESA, CODIGO_BEM, DATA_AQUISICAO, VALOR_ORIGINAL_CIAP)
                 VALUES (1, 1, 'EMPACOTADORA', '2010-12-30', 480);
               INSERT INTO "KORVA_FIS.CONTA_CORRENTE_CIAP" (ID_CONTA_CORRENTE_CIAP, ID_BEM, CODIGO_EMPRESA,
                 DATA_MOVIMENTO, NUMERO_PARCELA, VALOR_PARCELA) VALUES (1, 1, 1, '2010-12-31', 1, 10);)SQL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the goods and instalments of the previous case are
        // removed first. For the first case, whose `sql` is empty, this is the whole script.
        script(QStringLiteral(R"SQL(DELETE FROM "KORVA_FIS.CONTA_CORRENTE_CIAP"; DELETE FROM "KORVA_FIS.BEM";)SQL")
               + QString::fromUtf8(c.sql));
        const QStringList arquivo = exporta();
        // With nothing to report the opener carries 1 instead of 0, and G990 counts the two lines.
        EXPECT_EQ(bloco(arquivo, QStringLiteral("G")),
                  (QStringList{QStringLiteral("|G001|1|"), QStringLiteral("|G990|2|")}));
        for (const char* reg : {"0300", "0305", "0500", "0600"}) {
            EXPECT_TRUE(doRegistro(arquivo, QString::fromLatin1(reg)).isEmpty()) << reg;
            // The totals of block 9 must not list the register either, not even with a count of
            // zero.
            EXPECT_TRUE(doRegistro(arquivo, QStringLiteral("9900")).filter(QStringLiteral("|") + reg + "|").isEmpty())
                << reg;
        }
    }
}

} // namespace
