#include <algorithm>
// C100 of layout "016": VL_DOC is the document total also for an entry
// whose CST 090 row carries ICMS desonerated under a special regime;
// "017" writes the sum of its accounting values. A C100 whose participant
// has no 0150 line is recorded.
#include "Fixture017.h"

#include <efd/layout014_017/Layout016.h>

#include <support/QtPrinters.h>

namespace {

class Layout016C100 : public Fixture017 {};

TEST_F(Layout016C100, DesoneratedEntryKeepsItsTotal)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, CHAVE, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, ID_ENTIDADE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  POSSUI_REGIME_ESPECIAL, VALOR_DESONERACAO_ICMS, REGISTRO_EFD, GERAREGISTROITEM, COD_SIT) VALUES
  (1, 7100009, 809, 1, '55', '3', '9009', 'KE9', '2023-01-09', '2023-01-10', 'MS', 23, 3000, 'UN',
   3, 300, 300, 336, '090', '1101', 0, 0, 0, 1, 36, 'C100', 1, '00');
)SQL"));
    for (const auto& [layout, vlDoc] :
         {std::pair{efd::layout016(), "300,00"}, std::pair{efd::layout017(), "336,00"}}) {
        SCOPED_TRACE(layout.codVer.toStdString());
        const QStringList arquivo = exporta(layout, params(QStringLiteral("efd%1.txt").arg(layout.codVer)));
        QStringList c100;
        for (const QString& l : arquivo)
            if (l.startsWith(QLatin1String("|C100|")) && l.section(u'|', 8, 8) == QLatin1String("9009"))
                c100 << l;
        ASSERT_EQ(c100.size(), 1);
        EXPECT_EQ(c100.front().section(u'|', 12, 12), QString::fromLatin1(vlDoc)) << c100.front().toStdString();
    }
}

// An entry of the period's last day issued after it: C100 takes it by its
// entry date, 0150 its participants by the later date, so its supplier of no
// other document has no 0150; both are recorded.
TEST_F(Layout016C100, AParticipantWithoutItsLineIsRecorded)
{
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, TIPO_PESSOA, CPF_CNPJ, RG_INSCRICAO, UF, CODIGO_PAIS) VALUES
  (91, 'Embalagens Sul Ltda', 'J', '34.129.876/0001-54', NULL, 'MS', 1);
INSERT INTO "KORVA_FIS.V_NOTA_ENTRADA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, SEQUENCIAL_NOTA, ID_ITEM_NOTA, MODELO,
  SERIE, NUMERO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, UF, ID_ENTIDADE, CODIGO_MATERIAL, UNIDADE_MEDIDA,
  QUANTIDADE, TOTAL_ITEM, VALOR_TOTAL, VALOR_CONTABIL, CST_ICMS, CFOP, BASE_CALCULO_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,
  REGISTRO_EFD, GERAREGISTROITEM, COD_SIT) VALUES
  (1, 7100010, 810, 1, '01', '1', '9010', '2023-02-01', '2023-01-31', 'MS', 91, 3000, 'UN',
   1, 100, 100, 100, '090', '1101', 0, 0, 0, 'C100', 1, '00');
)SQL"));
    const QStringList arquivo = exporta(efd::layout016(), params(QStringLiteral("efd016.txt")));
    EXPECT_TRUE(arquivo.filter(QStringLiteral("|0150|91|")).isEmpty());
    const QStringList c100 = arquivo.filter(QStringLiteral("|91|01|00|1|9010|"));
    ASSERT_EQ(c100.size(), 1) << arquivo.join(u'\n').toStdString();
    QStringList problemas;
    for (const QString& p : scratch(21))
        if (p.section(u'\t', 3, 3) == QLatin1String("9010"))
            problemas << p.section(u'\t', 0, 2);
    EXPECT_TRUE(problemas.contains(QStringLiteral("C100\tCOD_PART\tparticipante sem registro 0150")))
        << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(std::any_of(problemas.begin(), problemas.end(), [](const QString& p) {
        return p.startsWith(QStringLiteral("C100\tDT_DOC\tdata fora do período"));
    }))
        << problemas.join(u'\n').toStdString();
}

} // namespace
