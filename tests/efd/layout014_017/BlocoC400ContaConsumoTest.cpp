// The utility-bill family of block C (C500, C510, C590) in the whole export:
// which bills it takes, their lines and children, block 9, block 0's
// participants, items and units, and what bad input still writes.
#include "Fixture017.h"

#include <support/QtPrinters.h>

#include <QHash>

namespace {

// The registers whose lines this test checks against the field table.
const QStringList kRegistros = {
    QStringLiteral("C500"), QStringLiteral("C510"), QStringLiteral("C590")};

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Electricity: material 6000 (class 0601) and product 601 whose material
// 6100 has class 0602.
const char* const kCadastros = R"SQL(
DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'C100';
DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'C100';
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('KWH', 'Quilowatt-hora');
INSERT INTO "KORVA_FIS.CLASSIFICACAO_ITEM_NFE" (ID_CLASSIFICACAO_ITEM_NFE, CODIGO, DESCRICAO) VALUES
  (1, '0601', 'Energia elétrica - consumo'), (2, '0602', 'Energia elétrica - demanda');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_CLASSIFICACAO_ITEM_NFE) VALUES
  (6000, 'Energia elétrica', 'KWH', 1), (6100, 'Demanda contratada', 'UN', 2);
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES
  ('601', 6100, 'Demanda contratada', 'UN');
)SQL";

class BlocoC400ContaConsumoTest : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        script(QString::fromUtf8(kCadastros));
    }

    // Runs the export; returns the lines of block C and keeps the file.
    QStringList blocoC()
    {
        arquivo = exporta();
        return doBloco(arquivo, u'C');
    }

    int declarado(const QString& r) const { return Fixture017::declarado(arquivo, r); }

    // Whether block 0 has a line of `r` whose first field is `codigo`.
    bool emBloco0(const QString& r, const QString& codigo) const
    {
        return !arquivo.filter(u'|' + r + u'|' + codigo + u'|').isEmpty();
    }

    QStringList arquivo;
};

// An entry bill with two items, an electronic bill (model 66) sold, a
// cancelled one; left out: a profile-B exit of model 28, a zero bill, a bill
// entered in February, another group's bill and a voided number.
TEST_F(BlocoC400ContaConsumoTest, WholeFamilyOfTheMonth)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, EMITENTE,
  CODIGO_PRODUTO, CODIGO_MATERIAL, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_DESCONTO, DESPESAS_ACESSORIAS,
  VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_PIS, VALOR_COFINS,
  VALOR_REDUCAO_BASE_CALCULO, VALOR_TOTAL, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO) VALUES
  (1, 9500001, 5001, 1, '06', ' U ', '123456789012', '00', '2023-01-03', '2023-01-05', 'C500', 1, 20, 1,
   NULL, 6000, 'KWH', 1000.5678, 300.005, 1.239, 2.5, 301.266, '090', '1253', 300, 17, 51.009, 1.957, 9.018,
   10.005, 350.789, '3', '8'),
  (1, 9500001, 5001, 2, '06', ' U ', '123456789012', '00', '2023-01-03', '2023-01-05', 'C500', 1, 20, 1,
   '601', 6000, NULL, 1, 50.784, 0, 0, 50.784, '090', '1253', 50, 17, 8.5, 0.33, 1.52, 0, 350.789, '3', '8'),
  (1, 9500005, 5005, 1, '06', '1', '5', '00', '2023-01-03', '2023-01-05', 'C500', 1, 20, 1,
   NULL, 6000, 'KWH', 1, 0, 0, 0, 0, '090', '1253', 0, 0, 0, 0, 0, 0, 0, NULL, NULL),
  (1, 9500006, 5006, 1, '06', '1', '6', '00', '2023-01-30', '2023-02-01', 'C500', 1, 20, 1,
   NULL, 6000, 'KWH', 1, 10, 0, 0, 10, '090', '1253', 0, 0, 0, 0, 0, 0, 10, NULL, NULL),
  (3, 9500007, 5007, 1, '06', '1', '7', '00', '2023-01-03', '2023-01-05', 'C500', 1, 24, 1,
   NULL, 6000, 'KWH', 1, 10, 0, 0, 10, '090', '1253', 0, 0, 0, 0, 0, 0, 10, NULL, NULL),
  (1, 9500008, 5008, 1, '06', '1', '8', '05', '2023-01-03', '2023-01-05', 'C500', 1, 20, 1,
   NULL, 6000, 'KWH', 1, 10, 0, 0, 10, '090', '1253', 0, 0, 0, 0, 0, 0, 10, NULL, NULL);
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, CODIGO_MATERIAL,
  UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS,
  VALOR_ICMS, VALOR_PIS, VALOR_COFINS, VALOR_TOTAL, IND_PERFIL, CODIGO_MUNICIPIO, CHAVE, COD_OBS, OBSERVACOES) VALUES
  (2, 9500002, 5002, 1, '66', '1', '77', '00', '2023-01-20 10:00:00', 'C500', 1, 21, 6000, 'KWH', 200, 100, 100,
   '000', '5251', 100, 17, 17, 0.65, 3, 100, NULL, 5002704, '5023 0111 2223 3300 0181 6600 1000 0000 7710 0000 0772',
   '500002', 'Energia injetada'),
  (1, 9500003, 5003, 1, '28', '1', '90', '00', '2023-01-21', 'C500', 1, 21, 6000, 'KWH', 1, 9, 9,
   '000', '5251', 9, 17, 1.53, 0, 0, 9, 'B', 5002704, NULL, NULL, NULL),
  (1, 9500004, 5004, 1, '06', '1', '78', '02', '2023-01-25', 'C500', 1, 24, 6000, 'KWH', 40, 40, 40,
   '000', '5251', 40, 17, 6.8, 0.26, 1.2, 40, 'A', NULL, NULL, NULL, NULL);
)SQL"));
    const QStringList esperado = {
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C500|0|1|20|06|00|U|||123456789|03012023|05012023|350,78|1,23|350,78|0,00|0,00|2,50|350,00|59,50|0,00|0,00|"
                       "|2,28|10,53|3|08||||||||||||||"),
        QStringLiteral("|C510|1|M6000|0601|1000,567|KWH|300,01|1,23|090|1253|300,00|17,00|51,00|0,00|0,00|0,00|0|20|"
                       "1,95|9,01||"),
        QStringLiteral("|C510|2|601|0602|1,000|UN|50,78|0,00|090|1253|50,00|17,00|8,50|0,00|0,00|0,00|0|20|0,33|1,52||"),
        QStringLiteral("|C590|090|1253|17,00|350,79|350,00|59,50|0,00|0,00|10,01||"),
        QStringLiteral("|C500|1|0|21|66|00|1|||77|20012023|20012023|100,00|0,00|100,00|0,00|0,00|0,00|100,00|17,00|0,00|0,00|500002|"
                       "0,65|3,00|||50230111222333000181660010000000771000000772|1||1|5002704|||||||||"),
        QStringLiteral("|C510|1|M6000|0601|200,000|KWH|100,00|0,00|000|5251|100,00|17,00|17,00|0,00|0,00|0,00|0|21|"
                       "0,65|3,00||"),
        QStringLiteral("|C590|000|5251|17,00|100,00|100,00|17,00|0,00|0,00|0,00||"),
        // Cancelled: identification and date only, no items and no summary.
        QStringLiteral("|C500|1|0||06|02|1|||78|25012023||||||||||||||||||||1||||||||||"),
        QStringLiteral("|C990|10|"),
    };
    EXPECT_EQ(blocoC(), esperado);
    EXPECT_EQ(declarado(QStringLiteral("C500")), 3);
    EXPECT_EQ(declarado(QStringLiteral("C510")), 3);
    EXPECT_EQ(declarado(QStringLiteral("C590")), 2);

    // Participants, items and units of the lines stand in block 0; COD_INF in 0450.
    for (const QString& p : {QStringLiteral("20"), QStringLiteral("21")})
        EXPECT_TRUE(emBloco0(QStringLiteral("0150"), p)) << p.toStdString();
    for (const QString& i : {QStringLiteral("M6000"), QStringLiteral("601")})
        EXPECT_TRUE(emBloco0(QStringLiteral("0200"), i)) << i.toStdString();
    for (const QString& u : {QStringLiteral("KWH"), QStringLiteral("UN")})
        EXPECT_TRUE(emBloco0(QStringLiteral("0190"), u)) << u.toStdString();
    EXPECT_TRUE(emBloco0(QStringLiteral("0450"), QStringLiteral("500002")));
}

// A bill taken in without an entry date counts by its emission date, as C500
// takes it: its item, unit and complementary text stand in block 0 too.
TEST_F(BlocoC400ContaConsumoTest, BillWithoutEntryDateReachesBlock0)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.UNIDADE_MEDIDA" (CODIGO_UNIDADE_MEDIDA, DESCRICAO) VALUES ('M3', 'Metro cúbico');
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (6200, 'Água', 'M3');
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, EMITENTE,
  CODIGO_MATERIAL, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS, CFOP, VALOR_TOTAL, COD_OBS,
  OBSERVACOES) VALUES
  (1, 9500009, 5009, 1, '29', '1', '9', '00', '2023-01-12', NULL, 'C500', 1, 20, 1, 6200, 'M3', 12, 80, 80, '090',
   '1253', 80, '500009', 'Conta de água');
)SQL"));
    const QStringList c = blocoC();
    EXPECT_EQ(c.filter(QStringLiteral("|C510|1|M6200|")).size(), 1) << c.join(u'\n').toStdString();
    EXPECT_TRUE(emBloco0(QStringLiteral("0200"), QStringLiteral("M6200")));
    EXPECT_TRUE(emBloco0(QStringLiteral("0190"), QStringLiteral("M3")));
    EXPECT_TRUE(emBloco0(QStringLiteral("0450"), QStringLiteral("500009")));
}

// Bills routed to C500 of models 06, 28 and 29 sold by the company: only a
// profile-A issuer writes them; other models whatever the profile.
TEST_F(BlocoC400ContaConsumoTest, ExitsOfModels06To29FollowTheProfile)
{
    const struct {
        const char* modelo;
        const char* perfil; // nullptr: Null
        bool escrito;
    } casos[] = {
        {"06", "A", true}, {"06", "B", false}, {"28", "C", false}, {"29", nullptr, false},
        {"29", "A", true}, {"66", "B", true},  {"21", nullptr, true},
    };
    int nota = 9510000;
    for (const auto& c : casos) {
        ++nota;
        kdb::Query q(db(), QStringLiteral("INSERT INTO KORVA_FIS.V_NOTA_SAIDA_ICMS (CODIGO_EMPRESA, ID_NOTA_FISCAL, "
                                          "ID_ITEM_NOTA, MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, "
                                          "GERAREGISTROITEM, VALOR_TOTAL, IND_PERFIL) VALUES (1, :NOTA, 1, :MODELO, '1', "
                                          ":NUMERO, '00', '2023-01-10', 'C500', 0, 5, :PERFIL)"));
        q.setParam(QStringLiteral("NOTA"), nota);
        q.setParam(QStringLiteral("MODELO"), QString::fromLatin1(c.modelo));
        q.setParam(QStringLiteral("NUMERO"), QString::number(nota));
        q.setParam(QStringLiteral("PERFIL"), c.perfil ? QVariant(QString::fromLatin1(c.perfil)) : QVariant());
        q.execSql();
    }
    const QStringList c500 = blocoC().filter(QStringLiteral("|C500|"));
    nota = 9510000;
    for (const auto& c : casos) {
        ++nota;
        const bool escrito = !c500.filter(u'|' + QString::number(nota) + u'|').isEmpty();
        EXPECT_EQ(escrito, c.escrito) << c.modelo << ' ' << (c.perfil ? c.perfil : "Null");
    }
}

// A bill whose rows all lack item lines, Null amounts and an item without
// any unit: the lines keep their field counts and name no missing code.
TEST_F(BlocoC400ContaConsumoTest, BadInputKeepsTheFieldCount)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA) VALUES (6200, 'Água', NULL);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, COD_SIT, DATA_EMISSAO, DATA_SAIDA_ENTRADA, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE,
  CODIGO_MATERIAL, UNIDADE_MEDIDA, QUANTIDADE, TOTAL_ITEM, CST_ICMS, CFOP, VALOR_TOTAL) VALUES
  (1, 9520001, 5201, 1, '29', NULL, '1', NULL, '2023-01-03', NULL, 'C500', 0, NULL, 6200, NULL, 1, 12, NULL, NULL, 12),
  (1, 9520002, 5202, 1, '29', '1', '2', '00', NULL, '2023-01-04', 'C500', 1, 20, 6200, NULL, NULL, NULL, '040', '1253', 7);
)SQL"));
    const QStringList got = blocoC();
    ASSERT_EQ(got.filter(QStringLiteral("|C500|")).size(), 2) << got.join(u'\n').toStdString();
    for (const QString& l : got) {
        if (kRegistros.contains(reg(l))) {
            EXPECT_EQ(l.count(u'|') - 1, camposDaTabela(reg(l))) << l.toStdString();
        }
    }
    // The first bill has no item line but still its summary.
    EXPECT_TRUE(got.contains(QStringLiteral("|C500|0|0||29|00||||1|03012023|03012023|12,00|0,00|12,00|0,00|0,00|0,00|0,00|0,00|"
                                            "0,00|0,00||0,00|0,00||||||||||||||||")))
        << got.join(u'\n').toStdString();
    EXPECT_TRUE(got.contains(QStringLiteral("|C590|||0,00|12,00|0,00|0,00|0,00|0,00|0,00||")));
    EXPECT_TRUE(got.contains(QStringLiteral("|C510|1|M6200||0,000||0,00|0,00|040|1253|0,00|0,00|0,00|0,00|0,00|0,00|0|20|"
                                            "0,00|0,00||")));
    EXPECT_EQ(got.filter(QStringLiteral("|C510|")).size(), 1);
    // Without an emission date the bill is dated by its entry.
    EXPECT_EQ(got.filter(QStringLiteral("|C500|0|0|20|29|00|1|||2||04012023|7,00|")).size(), 1);
}

} // namespace
