// Blocks D and K of layout "016" against "017": D100 takes documents of every
// situation and the company's voided CT-e numbers, with CHV_CTE where the
// published layout asks for it; K235 leaves COD_INS_SUBST empty from 2022, as
// "017". Where "016" has no file of its own
// (D500 one line a bill, blocks G and H) both layouts write the same.
#include "Demo2022.h"
#include "Fixture017.h"
#include "VerificaLeiaute017.h"

#include <efd/layout014_017/Layout016.h>

#include <statereg/FiscalIds.h>
#include <support/QtPrinters.h>

#include <QHash>

namespace {

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

QString campo(const QString& line, int n)
{
    return line.section(u'|', n, n);
}

// The lines of a register, by the text of field n.
QHash<QString, QString> porCampo(const QStringList& arquivo, const QString& registro, int n)
{
    QHash<QString, QString> linhas;
    for (const QString& l : arquivo)
        if (reg(l) == registro)
            linhas.insert(campo(l, n), l);
    return linhas;
}

const QString kChaveDenegada = QStringLiteral("35230133444555000181570010000034011000034010");
const QString kChave67 = QStringLiteral("50230111222333000181670010000034021000034025");

class Layout016BlocoD : public Fixture017 {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        script(QStringLiteral(R"SQL(
-- A CT-e taken in from SP whose authorisation was denied (situation 04).
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, NUMERO,
  SERIE, MODELO, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, EMITENTE, UF, CFOP, CST_ICMS, VALOR_CONTABIL, VALOR_TOTAL, MODALIDADE_FRETE) VALUES
  (1, 9301001, 931, 1, '3401', '1', '57', '35230133444555000181570010000034011000034010', '2023-01-10', '2023-01-11', '04', 'G', 'D100', 0,
   20, 1, 'SP', '2352', '090', 500, 500, '1');
-- A CT-e OS (model 67) issued by company 1, with its key.
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, NUMERO,
  SERIE, MODELO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, UF, CODIGO_MUNICIPIO, CFOP, CST_ICMS, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, VALOR_CONTABIL,
  VALOR_TOTAL, MODALIDADE_FRETE) VALUES
  (1, 9302001, 932, 1, '3402', '1', '67', '2023-01-12', '2023-01-12', '00', 'A', 'D100', 0,
   21, 'MS', 5002704, '5357', '040', 0, 0, 0, 90, 90, '0');
INSERT INTO "KORVA_FIS.CTE" (SEQUENCIAL_CTE, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO, CODIGO_MUNICIPIO_INICIO,
  CODIGO_MUNICIPIO_FIM) VALUES (931, 932, '50230111222333000181670010000034021000034025', 5002704, 5002704),
  (932, 934, '50230111222333000181570020000034081000034081', 5002704, 5002704);
-- A CT-e of company 1 recorded with situation 05 (its number voided).
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, NUMERO,
  SERIE, MODELO, DATA_EMISSAO, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM, ID_ENTIDADE, UF,
  CODIGO_MUNICIPIO, CFOP, VALOR_CONTABIL, VALOR_TOTAL) VALUES
  (1, 9304001, 934, 1, '3408', '2', '57', '2023-01-21', '05', 'A', 'D100', 0, 21, 'MS', 5002704, '5357', 0, 0);
-- Voided CT-e numbers: company 1's 3403 and 3404 in January and 3406 in
-- February; company 2 (same CNPJ) 3405 in January.
INSERT INTO "KORVA_FIS.CTE_INUTILIZACAO" (ID_CTE_INUTILIZACAO, CODIGO_EMPRESA, SERIE, NUMERO_INICIAL, NUMERO_FINAL,
  DATA_CADASTRO) VALUES
  (931, 1, '2', 3403, 3404, '2023-01-20'), (932, 2, '1', 3405, 3405, '2023-01-20'),
  (933, 1, '2', 3406, 3406, '2023-02-01');
-- A telephone bill whose two items carry different accounts.
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, NUMERO,
  SERIE, MODELO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, COD_SIT, SITUACAO_NFE, REGISTRO_EFD, GERAREGISTROITEM,
  ID_ENTIDADE, EMITENTE, TIPO_DOCUMENTO, UF, CFOP, CST_ICMS, VALOR_CONTABIL, VALOR_TOTAL, CONTA_CONTABIL) VALUES
  (1, 9303001, 933, 1, '3407', '1', '22', '2023-01-05', '2023-01-06', '00', 'A', 'D500', 0, 20, 1, 0, 'SP',
   '2303', '090', 60, 100, '3.1.01'),
  (1, 9303001, 933, 2, '3407', '1', '22', '2023-01-05', '2023-01-06', '00', 'A', 'D500', 0, 20, 1, 0, 'SP',
   '2303', '090', 40, 100, '3.1.02');
)SQL"));
    }

    QStringList exporta(const efd::LayoutDef& layout, qsizetype* problemas)
    {
        return exportaApuracao(
            db(), layout, 100, dir.file(QStringLiteral("efd%1.txt").arg(layout.codVer)), problemas);
    }
};

TEST_F(Layout016BlocoD, VoidedAndDeniedDocumentsWithTheKeysTheLayoutAsks)
{
    const QString vazios = QString(17, u'|');
    const struct {
        const char* numero;
        QString em016;
        QString em017;
    } casos[] = {
        // Denied: its identification and key in "016", left out in "017".
        { "3401", QStringLiteral("|D100|0|1||57|04|001||3401|%1||||||||||||||||").arg(kChaveDenegada),
            QString() },
        // Voided: the identification without the key, also of a document so recorded.
        { "3408", QStringLiteral("|D100|1|0||57|05|002||3408") + vazios, QString() },
        // The company's own voided numbers of the period.
        { "3403", QStringLiteral("|D100|1|0||57|05|002||3403") + vazios, QString() },
        { "3404", QStringLiteral("|D100|1|0||57|05|002||3404") + vazios, QString() },
        { "3405", QString(), QString() },
        { "3406", QString(), QString() },
    };
    qsizetype problemas[2] = { -1, -1 };
    for (const auto& [layout, esperado] :
        { std::pair { efd::layout016(), 0 }, std::pair { efd::layout017(), 1 } }) {
        SCOPED_TRACE(layout.codVer.toStdString());
        const QStringList arquivo = exporta(layout, &problemas[esperado]);
        const QHash<QString, QString> d100 = porCampo(arquivo, QStringLiteral("D100"), 9);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.numero);
            EXPECT_EQ(d100.value(QString::fromLatin1(c.numero)), esperado == 0 ? c.em016 : c.em017);
        }
        // The CT-e OS keeps its key, which the published layout requires for model 67.
        const QString os = d100.value(QStringLiteral("3402"));
        EXPECT_EQ(campo(os, 10), kChave67) << os.toStdString();
        EXPECT_EQ(campo(os, 13), QStringLiteral("0")) << os.toStdString();
        EXPECT_EQ(campo(os, 25), QStringLiteral("5002704")) << os.toStdString();
        // The voided numbers have no children: the line after each is a D100 or the D500.
        for (qsizetype i = 0; i + 1 < arquivo.size(); ++i)
            if (reg(arquivo[i]) == QLatin1String("D100") && campo(arquivo[i], 6) == QLatin1String("05")) {
                EXPECT_TRUE(reg(arquivo[i + 1]) == QLatin1String("D100")
                    || reg(arquivo[i + 1]) == QLatin1String("D500"))
                    << arquivo[i + 1].toStdString();
            }
        // One D500 line for the bill whatever its items' accounts.
        int d500 = 0;
        for (const QString& l : arquivo)
            d500 += reg(l) == QLatin1String("D500") && campo(l, 9) == QLatin1String("3407");
        EXPECT_EQ(d500, 1);
    }
    // The lines that keep only their identification record no empty required field.
    EXPECT_EQ(problemas[0], problemas[1]);
}

// The demo's meat-packing plant (company 4, March 2023) with substitutes in
// its technical sheets: the contrafilé's sheet lets the hindquarter stand in
// for the forequarter and the vacuum bag for a shrink bag (a product of its
// own, nowhere else in the file); the liver's lets the bull stand in for the
// carcass; the forequarter's sheet names the carcass's material for the bull.
class Layout016BlocoK : public Demo2022 {
protected:
    void SetUp() override
    {
        Demo2022::SetUp();
        fechaPlanta();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_MAT.MATERIAL" (CODIGO_MATERIAL, NOME, TIPO_MATERIAL, CODIGO_UNIDADE_MEDIDA, ID_TIPO_ITEM_EFD,
  CODIGO_CLASSIFICACAO_FISCAL, DATA_CADASTRO) VALUES
  (4090, 'Embalagem termoencolhível', 'P', 'UN', 3, 407, '2022-08-01');
INSERT INTO "KORVA_VEN.PRODUTO" (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
  CODIGO_CLASSIFICACAO_FISCAL, DATA_CADASTRO) VALUES
  ('EMB090', 4090, 4090, 'Embalagem termoencolhível', 'UN', 407, '2022-08-01');
INSERT INTO "KORVA_PCP.FICHA_TECNICA" (ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES (9402, 'DIA001'), (9403, 'FIG001');
INSERT INTO "KORVA_PCP.FICHA_TECNICA_ITEM" (ID_FICHA_TECNICA_ITEM, ID_FICHA_TECNICA, CODIGO_PRODUTO) VALUES
  (9411, 41, 'DIA001'), (9412, 41, 'EMB090'), (9413, 9402, 'BOV001'), (9414, 9403, 'CAR001');
INSERT INTO "KORVA_PCP.FICHA_TECNICA_ITEM_SUB" (ID_FICHA_TECNICA_ITEM, CODIGO_MATERIAL) VALUES
  (9411, 4004), (9412, 4009), (9413, 4002), (9414, 4001);
)SQL"));
    }

    QStringList marco(const efd::LayoutDef& layout)
    {
        qsizetype achados = -1;
        const QStringList arquivo = exportaApuracao(
            db(), layout, 40, dir.file(QStringLiteral("marco%1.txt").arg(layout.codVer)), &achados);
        EXPECT_EQ(achados, 0);
        return arquivo;
    }

};

// Every K235 line of "016" with its order's item: COD_ITEM -> COD_INS_SUBST.
QHash<QString, QString> substitutos(const QStringList& arquivo)
{
    QHash<QString, QString> k235;
    QString ordem;
    for (const QString& l : arquivo) {
        if (reg(l) == QLatin1String("K230"))
            ordem = campo(l, 5);
        else if (reg(l) == QLatin1String("K235"))
            k235.insert(ordem + u'/' + campo(l, 3), campo(l, 5));
    }
    return k235;
}

// From 01/01/2022 K235 leaves COD_INS_SUBST empty (guide 3.0.8, K235 field
// 05: "A partir de 01/01/2022 não preencher"): "016" writes the lines of
// "017", and the shrink bag, only a substitute, is no item of 0200.
TEST_F(Layout016BlocoK, K235LeavesTheSubstituteEmptyFrom2022)
{
    const QStringList em016 = marco(efd::layout016());
    const QStringList em017 = marco(efd::layout017());
    EXPECT_EQ(verificaLeiaute(em016, efd::layout016().fields), QStringList());
    const QHash<QString, QString> k016 = substitutos(em016);
    const QHash<QString, QString> k017 = substitutos(em017);
    ASSERT_EQ(k016.keys().size(), k017.keys().size());
    // deboning, inputs, hanging and offal: each with the substitute its sheet names before 2022
    for (const char* linha : {"CTF001/TRA001", "CTF001/M4009", "CTF001/M4010", "DIA001/CAR001", "FIG001/BOV001",
                              "CAR001/BOV001"}) {
        SCOPED_TRACE(linha);
        const QString chave = QString::fromLatin1(linha);
        ASSERT_TRUE(k016.contains(chave));
        EXPECT_EQ(k016.value(chave), QString());
        EXPECT_EQ(k017.value(chave, QStringLiteral("?")), QString());
    }
    EXPECT_FALSE(porCampo(em016, QStringLiteral("0200"), 2).contains(QStringLiteral("EMB090")));
    EXPECT_FALSE(porCampo(em017, QStringLiteral("0200"), 2).contains(QStringLiteral("EMB090")));
}

// Blocks G and H, which "016" takes from "017" unchanged: the demo's March
// 2022 (a CIAP instalment) and its inventory of 31/12/2021 give the same
// lines in both layouts.
TEST_F(Layout016BlocoK, BlocksGAndHAreThoseOf017)
{
    for (const int comInventario : { 0, 1 }) {
        QStringList blocos[2];
        int i = 0;
        for (const efd::LayoutDef& layout : { efd::layout016(), efd::layout017() }) {
            const QString caminho
                = dir.file(QStringLiteral("gh%1%2.txt").arg(layout.codVer).arg(comInventario));
            for (const QString& l : exportaApuracao(db(), layout, 22003, caminho, nullptr,
                     comInventario == 1 ? QDate(2021, 12, 31) : QDate()))
                if (l.startsWith(QLatin1String("|G")) || l.startsWith(QLatin1String("|H")))
                    blocos[i] << l;
            ++i;
        }
        SCOPED_TRACE(comInventario);
        EXPECT_TRUE(blocos[0].contains(
            QStringLiteral("|G125|CIAP-0002|01032022|SI|57600,00|0,00|0,00|0,00|37|1200,00|")))
            << blocos[0].join(u'\n').toStdString();
        EXPECT_EQ(blocos[0].contains(QStringLiteral("|H005|31122021|19500,00|01|")), comInventario == 1)
            << blocos[0].join(u'\n').toStdString();
        EXPECT_EQ(blocos[0], blocos[1]);
    }
}

// The demo's March 2022 reaches blocks D and K: the CT-e taken in with its
// key (of its model, series, number and carrier), the two voided numbers of
// the company's series, the telephone bill, and the sausage's casing that
// stands in for the natural one of its sheet.
TEST_F(Layout016BlocoK, March2022HasBlocksDAndK)
{
    qsizetype achados = -1;
    const QStringList arquivo = exportaApuracao(
        db(), efd::layout016(), 22003, dir.file(QStringLiteral("marco2022.txt")), &achados);
    EXPECT_EQ(achados, 0);
    const QHash<QString, QString> d100 = porCampo(arquivo, QStringLiteral("D100"), 9);
    EXPECT_EQ(
        d100.value(QStringLiteral("1201")), QStringLiteral("|D100|1|0||57|05|001||1201") + QString(17, u'|'));
    EXPECT_EQ(
        d100.value(QStringLiteral("1202")), QStringLiteral("|D100|1|0||57|05|001||1202") + QString(17, u'|'));
    const QString cte = d100.value(QStringLiteral("8802"));
    const std::string chave = campo(cte, 10).toStdString();
    ASSERT_TRUE(statereg::ChaveAcessoValida(chave)) << cte.toStdString();
    const auto k = statereg::LeChaveAcesso(chave);
    ASSERT_TRUE(k);
    EXPECT_EQ(std::string(k->anoMes), "2203");
    EXPECT_EQ(std::string(k->modelo), "57");
    EXPECT_EQ(QString::fromStdString(std::string(k->serie)).toInt(), campo(cte, 7).toInt());
    EXPECT_EQ(QString::fromStdString(std::string(k->numero)).toInt(), 8802);
    EXPECT_EQ(std::string(k->emitente), "61186888000193");
    EXPECT_TRUE(porCampo(arquivo, QStringLiteral("D500"), 9).contains(QStringLiteral("123789")));
    EXPECT_TRUE(arquivo.contains(QStringLiteral("|K235|14032022|M4233|12,000000||")))
        << arquivo.join(u'\n').toStdString();
    EXPECT_FALSE(porCampo(arquivo, QStringLiteral("0200"), 2).contains(QStringLiteral("TRI022")));
}

} // namespace
