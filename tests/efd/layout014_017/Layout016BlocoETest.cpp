// Block E's assessment registers (E110, E111, E115, E116) of layout "016"
// against "017"'s on the fixture month: extra-assessment histories count in
// E110's adjustment totals; no DIFAL adjustment or extra-assessment DIFAL
// switch; E111 in five rules that keep FUNDEINFRA lines (ORIGEM 'I') and
// leave automatic lines to the assessment's switches; E115 holds the fund
// lines only; E116 pays the DIFAL that E110 counts as a special debit, with
// no switch of its own, so VL_ICMS_RECOLHER + DEB_ESP stays the sum of E116.
#include "Fixture017.h"

#include <efd/layout014_017/Layout016.h>

#include <support/QtPrinters.h>

namespace {

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

double valor(const QString& line, int n)
{
    return line.section(u'|', n, n).replace(u',', u'.').toDouble();
}

struct CasoE {
    const char* nome;
    bool difal; // with the fixture's DIFAL entry rows
    const char* sql;
    QStringList e016; // E110, E111, E115 and E116 lines of layout "016"
    QStringList e017; // the same of layout "017"
};

void PrintTo(const CasoE& c, std::ostream* os)
{
    *os << c.nome;
}

// E110 of the fixture month (no results) with its adjustment fields.
QString e110(const char* totAjDeb, const char* ajCred, const char* totAjCred, const char* debEsp)
{
    return QStringLiteral("|E110|0,00|0,00|%1|0,00|0,00|%2|%3|0,00|0,00|0,00|0,00|0,00|0,00|%4|")
        .arg(QString::fromLatin1(totAjDeb), QString::fromLatin1(ajCred), QString::fromLatin1(totAjCred),
             QString::fromLatin1(debEsp));
}

const QString kE110Zero = e110("0,00", "0,00", "0,00", "0,00");

// The fixture's DIFAL entry rows (50,12 of company 1 to C100), company 2's
// row of 77,00 turned into company 1's CT-e of 9,99 routed to D100.
constexpr const char* kDifalD100 = R"SQL(
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET CODIGO_EMPRESA = 1, MODELO = '57', REGISTRO_EFD = 'D100',
       VALOR_ICMS_DIFERENCIAL = 9.999 WHERE ID_NOTA_FISCAL = 9105003;
)SQL";

std::string sqlDifal(const char* empresa)
{
    return std::string(kDifalD100) + "UPDATE \"KORVA_FIS.EMPRESA\" SET " + empresa + " WHERE CODIGO_EMPRESA = 1;";
}

const std::string kDifalIcms = sqlDifal("CONS_DIF_ALIQUOTA_C197 = NULL, GERAR_REGISTRO_D197 = 1");
const std::string kDifalAjuste = sqlDifal("GERA_AJUSTE_DIFAL_E110 = 1, GERA_EXTRA_APURACAO_DIFAL_E110 = 1");
const std::string kDifalIcmsE116 =
    sqlDifal("CONS_DIF_ALIQUOTA_C197 = NULL, GERAR_REGISTRO_D197 = 1, GERA_REGISTRO_E116_DIFAL = 1");
const std::string kDifalOutros = sqlDifal("CONS_DIF_ALIQUOTA_C197 = 'O', GERA_REGISTRO_E116_DIFAL = 1");

const QString kE116Difal = QStringLiteral("|E116|090|%1|10022023|1141||||Diferencial de Aliquota|012023|");

class Layout016BlocoE : public Fixture017, public ::testing::WithParamInterface<CasoE> {
protected:
    void SetUp() override
    {
        Fixture017::SetUp();
        historicosIcms();
        script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.HISTORICO_ICMS" (ID_HISTORICO_ICMS, DESCRICAO, TIPO, ESTORNO, EXTRA_APURACAO, EFD_GIA)
  VALUES (10, 'FUNDEINFRA', 'T', 0, 0, 1);
)SQL"));
    }

    QStringList ajustes(const efd::LayoutDef& layout)
    {
        QStringList out;
        for (const QString& l : exporta(layout, params(QStringLiteral("efd%1.txt").arg(layout.codVer))))
            if (QStringList{QStringLiteral("E110"), QStringLiteral("E111"), QStringLiteral("E115"), QStringLiteral("E116")}
                    .contains(reg(l)))
                out << l;
        return out;
    }
};

TEST_P(Layout016BlocoE, AdjustmentRegistersOfEachLayout)
{
    if (GetParam().difal)
        difalDeEntradas();
    script(QString::fromUtf8(GetParam().sql));
    const QStringList e016 = ajustes(efd::layout016());
    EXPECT_EQ(e016, GetParam().e016);
    EXPECT_EQ(ajustes(efd::layout017()), GetParam().e017);

    // What "016" owes is what its E110 declares.
    double e116 = 0;
    for (const QString& l : e016)
        if (reg(l) == QLatin1String("E116"))
            e116 += valor(l, 3);
    ASSERT_FALSE(e016.isEmpty());
    EXPECT_DOUBLE_EQ(e116, valor(e016.front(), 13) + valor(e016.front(), 15));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Layout016BlocoE,
    ::testing::Values(
        // A typed debit on an extra-assessment history, code "MS000002".
        CasoE{"ExtraAssessmentDebit", false,
              R"SQL(
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES (5101, 100, 5, 30, 'MS000002', NULL, 0);
)SQL",
              {e110("30,00", "0,00", "0,00", "0,00"), QStringLiteral("|E111|MS000002|Recolhimento extra-apuração|30,00|")},
              {kE110Zero, QStringLiteral("|E111|MS000002|Recolhimento extra-apuração|30,00|")}},
        // Automatic lines: a debit of kind DI (no switch of "016" takes it), a
        // credit under SAIDA_REGISTRO_E111, a credit reversal under the
        // returns switches; a typed FUNDEINFRA debit (ORIGEM 'I').
        CasoE{"AutomaticAndFundeinfraLines", false,
              R"SQL(
UPDATE "KORVA_FIS.APURACAO_ICMS" SET SAIDA_REGISTRO_E111 = 1, DEVOLUCAO_SAIDA_E111 = 1,
       DEVOLUCAO_SAIDA_CREDITO_E110 = 1 WHERE ID_APURACAO_ICMS = 100;
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO, TIPO_AJUSTE) VALUES
  (5101, 100, 1, 11, 'MS000003', 'M', 1, 'DI'), (5102, 100, 2, 12, 'MS020003', 'M', 1, NULL),
  (5103, 100, 3, 13, 'MS010003', 'M', 1, 'CP'), (5104, 100, 1, 14, 'MS000004', 'I', 0, NULL);
)SQL",
              {e110("25,00", "0,00", "12,00", "0,00"), QStringLiteral("|E111|MS000004|Outros débitos|14,00|"),
               QStringLiteral("|E111|MS010003|Estorno de créditos|13,00|"),
               QStringLiteral("|E111|MS020003|Outros créditos|12,00|")},
              {e110("25,00", "0,00", "12,00", "0,00"), QStringLiteral("|E111|MS000003|Outros débitos|11,00|"),
               QStringLiteral("|E111|MS010003|Estorno de créditos|13,00|"),
               QStringLiteral("|E111|MS020003|Outros créditos|12,00|")}},
        // A company of GO: its FUNDEINFRA line of a TIPO 'T' history is
        // information of "017"'s E115 only.
        CasoE{"FundeinfraOfGoias", false,
              R"SQL(
UPDATE "KORVA_FIS.EMPRESA" SET UF = 'GO' WHERE CODIGO_EMPRESA = 1;
INSERT INTO "KORVA_FIS.APURACAO_ICMS_ITEM" (ID_APURACAO_ICMS_ITEM, ID_APURACAO_ICMS, ID_HISTORICO_ICMS, VALOR,
  CODIGO_AJUSTE, ORIGEM, AUTOMATICO) VALUES (5101, 100, 10, 15, 'GO200001', 'I', 0);
)SQL",
              {kE110Zero},
              {kE110Zero, QStringLiteral("|E115|GO200001|15,00|FUNDEINFRA|")}},
        // DIFAL counted as ICMS (the default) under both switches: "016" pays
        // it without a switch of its own; "017" only with GERA_REGISTRO_E116_DIFAL.
        CasoE{"DifalAsIcms", true, kDifalIcms.c_str(),
              {e110("0,00", "0,00", "0,00", "60,11"), kE116Difal.arg(QStringLiteral("60,11"))},
              {e110("0,00", "0,00", "0,00", "60,11")}},
        // With GERA_REGISTRO_E116_DIFAL "017" pays what its E110 counts as a
        // special debit, as "016" does.
        CasoE{"DifalAsIcmsWithTheE116Switch", true, kDifalIcmsE116.c_str(),
              {e110("0,00", "0,00", "0,00", "60,11"), kE116Difal.arg(QStringLiteral("60,11"))},
              {e110("0,00", "0,00", "0,00", "60,11"), kE116Difal.arg(QStringLiteral("60,11"))}},
        // The DIFAL adjustment and extra-assessment switches of "017" do not
        // exist in "016".
        CasoE{"DifalSwitchesOf017", true, kDifalAjuste.c_str(),
              {e110("0,00", "0,00", "0,00", "50,12"), kE116Difal.arg(QStringLiteral("50,12"))},
              {kE110Zero}},
        // DIFAL as other values is a credit adjustment, no special debit:
        // nothing to pay in either layout.
        CasoE{"DifalAsOtherValues", true, kDifalOutros.c_str(),
              {e110("0,00", "50,12", "0,00", "0,00")},
              {e110("0,00", "50,12", "0,00", "0,00")}}),
    [](const ::testing::TestParamInfo<CasoE>& i) { return std::string(i.param.nome); });

} // namespace
