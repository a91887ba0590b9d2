// Block K of layouts "015" and "014" against "016" on the demo's meat-packing
// plant (company 4, March 2023): "015" reads the consumption of an order only
// for a product with a technical sheet (deboning, inputs), counts the
// produced product among its own deboned raw materials, and weighs the yield
// of offal by the lots and weighings of products with a sheet; "014" takes
// joint orders as ordinary ones, with their consumption, and reads quartered
// lots and requisitions without a production table.
#include "Demo2022.h"
#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout014.h>
#include <efd/layout014_017/Layout015.h>
#include <efd/layout014_017/Layout016.h>

#include <QHash>

namespace {

// Besides the demo: the contrafilé is a raw material of its own group and a
// lot of it is weighed at its deboning; the forequarter (no technical sheet)
// is weighed for yield; salt is requisitioned for the contrafilé without a
// production table; a forequarter lot whose table is gone is quartered from a
// carcass of the 21st.
class Layout015BlocoK : public Demo2022 {
protected:
    void SetUp() override
    {
        Demo2022::SetUp();
        fechaPlanta();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_PCP.GRUPO_MATERIA_PRIMA" (ID_GRUPO, CODIGO_PRODUTO) VALUES (42, 'CTF001');
INSERT INTO "KORVA_PEC.PESAGEM_DESOSSA" (ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA, DATA_MOVIMENTO,
  PESO) VALUES (4591, 401, 4403, '2023-03-09 16:00:00', 30);
INSERT INTO "KORVA_PCP.PESAGEM_PRODUTO" (ID_PESAGEM_PRODUTO, CODIGO_EMPRESA, CODIGO_PRODUTO, ID_PARAMETRO_LOTE,
  DATA_PESAGEM, PESO) VALUES (4591, 4, 'DIA001', 41, '2023-03-21 15:00:00', 500);
INSERT INTO "KORVA_MAT.REQUISICAO" (ID_REQUISICAO, CODIGO_ALMOXARIFADO, ID_TABELA_PCP, CODIGO_PRODUTO,
  DATA_ATENDIMENTO) VALUES (4691, 402, NULL, 'CTF001', '2023-03-09 08:00:00');
INSERT INTO "KORVA_MAT.ITEM_REQUISICAO" (ID_ITEM_REQUISICAO, ID_REQUISICAO, CODIGO_MATERIAL, QUANTIDADE_RETIRADA)
  VALUES (4791, 4691, 4011, 5);
INSERT INTO "KORVA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_ALMOXARIFADO,
  ESPECIE_MOVIMENTO, ID_PARAMETRO_LOTE, DATA_PRODUCAO, PESO, QUANTIDADE) VALUES
  (4491, 4499, 'DIA001', 401, 'PRD', 42, '2023-03-08 07:00:00', 120, 2);
INSERT INTO "KORVA_PCP.QUARTEIO" (ID_QUARTEIO, ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA) VALUES (4491, 4021, 4491);
)SQL"));
    }

    QStringList marco(std::function<efd::LayoutDef()> layout)
    {
        const QStringList arquivo = exporta(40, layout);
        EXPECT_EQ(problemas, 0);
        EXPECT_EQ(verificaLeiaute(arquivo, layout().fields), QStringList());
        return arquivo;
    }
};

// Every K235 line under its K230's item: "item/consumed" -> "DT_SAIDA|QTD|COD_INS_SUBST".
QHash<QString, QString> consumos(const QStringList& arquivo)
{
    QHash<QString, QString> k235;
    QString ordem;
    for (const QString& l : arquivo) {
        const QString reg = l.section(u'|', 1, 1);
        if (reg == QLatin1String("K230"))
            ordem = l.section(u'|', 5, 5);
        else if (reg == QLatin1String("K235"))
            k235.insert(
                ordem + u'/' + l.section(u'|', 3, 3), l.section(u'|', 2, 2) + u'|' + l.section(u'|', 4, 5));
    }
    return k235;
}

// Each line by layout: "" where the layout writes none.
TEST_F(Layout015BlocoK, K235ByLayout)
{
    const QHash<QString, QString> k[] = { consumos(marco(efd::layout016)), consumos(marco(efd::layout015)),
        consumos(marco(efd::layout014)) };
    const struct {
        const char* linha;
        const char* em016;
        const char* em015;
        const char* em014;
    } casos[] = {
        // acém: no technical sheet, so neither deboning nor inputs in "015"
        { "ACM001/CTF001", "09032023|12,580645|", "", "" },
        { "ACM001/M4009", "09032023|1040,000000|", "", "" },
        // contrafilé: its own weighed lot among its raw materials ("014":
        // the joint order's weighed hindquarter shares the split)
        { "CTF001/CTF001", "", "09032023|9,183673|", "09032023|8,333333|" },
        { "CTF001/TRA001", "29032023|203,125000|", "29032023|198,979592|", "29032023|222,222222|" },
        // offal: the forequarter's weighing (no sheet) leaves the yield weight
        { "CAR001/BOV001", "21032023|27,920186|", "21032023|29,647386|", "21032023|29,647386|" },
        { "FIG001/BOV001", "21032023|0,292758|", "21032023|0,346084|", "21032023|0,346084|" },
        // hanging: the lot whose table is gone counts in "014"
        { "DIA001/CAR001", "08032023|2400,000000|", "08032023|2400,000000|", "08032023|2520,000000|" },
        // inputs: the salt requisitioned without a table, in "014"
        { "CTF001/M4011", "", "", "09032023|5,000000|" },
        // the joint order of tallow and bone meal: K230 with its consumption in "014"
        { "SEB001/M4011", "", "", "15032023|15,000000|" },
        { "SEB001/TRA001", "", "", "15032023|380,000000|" },
        { "FAR001/TRA001", "", "", "15032023|610,000000|" },
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        const QString chave = QString::fromLatin1(c.linha);
        EXPECT_EQ(k[0].value(chave), QString::fromLatin1(c.em016));
        EXPECT_EQ(k[1].value(chave), QString::fromLatin1(c.em015));
        EXPECT_EQ(k[2].value(chave), QString::fromLatin1(c.em014));
    }
}

} // namespace
