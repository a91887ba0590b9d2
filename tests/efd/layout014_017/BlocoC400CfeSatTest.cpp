// The CF-e SAT families of block C in the whole export: one C800 per coupon
// for profile A (C850, C855), one C860 per equipment and day for profiles B
// and C (C890, C895), block 9, and what bad input still writes.
#include "Fixture017.h"

#include <support/QtPrinters.h>

#include <QHash>

namespace {

// The registers whose lines this test checks against the field table.
const QStringList kRegistros = {
    QStringLiteral("C800"), QStringLiteral("C850"), QStringLiteral("C855"), QStringLiteral("C860"),
    QStringLiteral("C890"), QStringLiteral("C895")};

// A line starts with a bar, so section 0 is empty and section 1 is the register: "|C800|59|00|"
// gives "C800".
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Two SAT equipments and the coupons' links to them.
const char* const kEquipamentos = R"SQL(
DELETE FROM "KORVA_FIS.V_NOTA_ENTRADA_ICMS" WHERE REGISTRO_EFD = 'C100';
DELETE FROM "KORVA_FIS.V_NOTA_SAIDA_ICMS" WHERE REGISTRO_EFD = 'C100';
INSERT INTO "KORVA_FIN.PDV" (SEQUENCIAL_PDV, CODIGO_EMPRESA, SERIE_NOTA, SAT_NUMERO_SERIE_EQUIPAMENTO) VALUES
  (3, 1, 'SAT1', '900004019'), (4, 2, 'SAT2', '900004020');
)SQL";

// Tests add coupons with cupom(), may switch the companies' profile with perfil(), then call
// blocoC(), which exports and stores the file that declarado() and the checks on 0460 read. Rows
// and profile stay in place between exports of one test, so a loop can export the same coupon
// under several profiles.
class BlocoC400CfeSatTest : public Fixture017 {
protected:
    void SetUp() override
    {
        // The base goes first because the script below needs its database and changes rows already
        // stored there.
        Fixture017::SetUp();
        // With the stored C100 rows deleted, their lines cannot mix with the coupons' in block C,
        // which the tests compare as a whole, C990's line count included.
        script(QString::fromUtf8(kEquipamentos));
    }

    // One item row of a coupon routed to C800, with its coupon record on `pdv`.
    void cupom(int empresa, qint64 nota, int item, const QString& numero, const QString& codSit,
               const QString& emissao, int pdv, const QString& cst, const QString& cfop, double aliquota,
               double valor, double icms)
    {
        // One amount goes into both TOTAL_ITEM and VALOR_CONTABIL. VALOR_TOTAL, PIS, COFINS and
        // the key stay unset, so a test that expects them must add them with its own UPDATE.
        kdb::Query q(db(), QStringLiteral(
                               "INSERT INTO KORVA_FIS.V_NOTA_SAIDA_ICMS (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, "
                               "MODELO, SERIE, NUMERO, COD_SIT, DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM, "
                               "CODIGO_PRODUTO, QUANTIDADE, UNIDADE_MEDIDA, TOTAL_ITEM, VALOR_CONTABIL, CST_ICMS, CFOP, "
                               "ALIQUOTA_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, OBSERVACOES_LIVROS) VALUES (:EMPRESA, "
                               ":NOTA, :ITEM, '59', '1', :NUMERO, :COD_SIT, :EMISSAO, 'C800', 1, '101', 1, 'UN', :VALOR, "
                               ":VALOR, :CST, :CFOP, :ALIQUOTA, :BASE, :ICMS, 'S')"));
        q.setParam(QStringLiteral("EMPRESA"), empresa);
        q.setParam(QStringLiteral("NOTA"), nota);
        q.setParam(QStringLiteral("ITEM"), item);
        q.setParam(QStringLiteral("NUMERO"), numero);
        q.setParam(QStringLiteral("COD_SIT"), codSit);
        q.setParam(QStringLiteral("EMISSAO"), emissao);
        q.setParam(QStringLiteral("VALOR"), valor);
        q.setParam(QStringLiteral("CST"), cst);
        q.setParam(QStringLiteral("CFOP"), cfop);
        q.setParam(QStringLiteral("ALIQUOTA"), aliquota);
        // An item without tax gets a zero base: 29.5 with 5.31 of ICMS keeps base 29.5, while 16
        // with none gets 0, which C850 then shows as 0,00.
        q.setParam(QStringLiteral("BASE"), icms > 0 ? valor : 0.0);
        q.setParam(QStringLiteral("ICMS"), icms);
        q.execSql();
        // A coupon of several items comes here once per item with the same ID_CUPOM. OR IGNORE
        // skips a row that would break a uniqueness constraint instead of failing, so pass the
        // same `pdv` and `numero` for every item of a coupon.
        kdb::Query c(db(), QStringLiteral("INSERT OR IGNORE INTO KORVA_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, ID_NOTA_FISCAL, "
                                          "SEQUENCIAL_PDV, NUMERO) VALUES (:NOTA, :EMPRESA, :NOTA, :PDV, :NUMERO)"));
        c.setParam(QStringLiteral("NOTA"), nota);
        c.setParam(QStringLiteral("EMPRESA"), empresa);
        c.setParam(QStringLiteral("PDV"), pdv);
        c.setParam(QStringLiteral("NUMERO"), numero);
        c.execSql();
    }

    // Sets companies 1 and 2 together. An empty `p` is stored as Null, not as an empty string.
    void perfil(const QString& p)
    {
        kdb::Query q(db(), QStringLiteral("UPDATE KORVA_FIS.EMPRESA SET PERFIL_EFD = :PERFIL WHERE CODIGO_EMPRESA IN (1, 2)"));
        q.setParam(QStringLiteral("PERFIL"), p.isEmpty() ? QVariant() : QVariant(p));
        q.execSql();
    }

    // Runs the export; returns the lines of block C and keeps the file.
    QStringList blocoC()
    {
        arquivo = exporta();
        return doBloco(arquivo, u'C');
    }

    // Reads the file of the last blocoC() call, so call that first. The base name is qualified
    // because this one-argument version hides it.
    int declarado(const QString& r) const { return Fixture017::declarado(arquivo, r); }

    // The whole export rather than block C alone, since the tests also look up 0460 lines and
    // declared counts in it.
    QStringList arquivo;
};

// Profile A (the fixture's companies): a regular coupon of two items with an
// observation, a cancelled one, one of situation 08; left out: a denied
// coupon and another group's.
TEST_F(BlocoC400CfeSatTest, ProfileAWritesOneC800PerCoupon)
{
    // Two items that differ in CST, CFOP and rate, so the coupon gets two C850 lines: 29.5 at 18%
    // is 5.31 of ICMS, and 16 carries none.
    cupom(1, 9800001, 1, QStringLiteral("000123"), QStringLiteral("00"), QStringLiteral("2023-01-20 14:00:00"), 3,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 29.5, 5.31);
    cupom(1, 9800001, 2, QStringLiteral("000123"), QStringLiteral("00"), QStringLiteral("2023-01-20 14:00:00"), 3,
          QStringLiteral("060"), QStringLiteral("5405"), 0, 16, 0);
    cupom(2, 9800002, 1, QStringLiteral("124"), QStringLiteral("02"), QStringLiteral("2023-01-21 09:00:00"), 4,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 10, 1.8);
    cupom(1, 9800005, 1, QStringLiteral("125"), QStringLiteral("08"), QStringLiteral("2023-01-22 09:00:00"), 3,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 10, 1.8);
    // This coupon and the next have a January date and a known equipment, like coupon 125 above,
    // so what sets them apart is situation 04 here and company 3 there.
    cupom(1, 9800003, 1, QStringLiteral("126"), QStringLiteral("04"), QStringLiteral("2023-01-22 10:00:00"), 3,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 10, 1.8);
    cupom(3, 9800004, 1, QStringLiteral("127"), QStringLiteral("00"), QStringLiteral("2023-01-22 10:00:00"), 3,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 10, 1.8);
    // VALOR_TOTAL repeats on both items and must be written once, as 45,50 and not 91,00, while
    // PIS (0.48 + 0.26 = 0,74), COFINS (2.24 + 1.21 = 3,45) and TOTAL_ITEM (30 + 16 = 46,00) are
    // summed. The blank observation must give no C855, and the line break in the other must become
    // a space, or it would split the line.
    script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_TOTAL = 45.5, VALOR_PIS = 0.48, VALOR_COFINS = 2.24, VALOR_DESCONTO = 1,
       DESPESAS_ACESSORIAS = 0.5, TOTAL_ITEM = 30, CHAVE = 'CFe35230111222333000181590009000040190001234'
 WHERE ID_NOTA_FISCAL = 9800001 AND ID_ITEM_NOTA = 1;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET VALOR_TOTAL = 45.5, VALOR_PIS = 0.26, VALOR_COFINS = 1.21,
       CHAVE = 'CFe35230111222333000181590009000040190001234'
 WHERE ID_NOTA_FISCAL = 9800001 AND ID_ITEM_NOTA = 2;
UPDATE "KORVA_FIS.V_NOTA_SAIDA_ICMS" SET SITUACAO_NFE = 'C', VALOR_TOTAL = 10,
       CHAVE = 'CFe35230111222333000181590009000040200001247' WHERE ID_NOTA_FISCAL = 9800002;
INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
  (7000000043, 9800001, '   '),
  (7000000042, 9800001, 'Venda  ao consumidor
final'),
  (7000000044, 9800002, 'Cupom cancelado');
)SQL"));
    // The cancelled coupon keeps number, equipment and key but has no date, amounts or children,
    // even though it has an item and an observation. Situation 08 leaves most amounts empty yet
    // still gets its C850. C990 counts itself: nine lines in all.
    const QStringList esperado = {
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C800|59|00|000123|20012023|45,50|0,74|3,45||900004019|"
                       "35230111222333000181590009000040190001234|1,00|46,00|0,50|5,31|0,00|0,00|"),
        QStringLiteral("|C850|000|5102|18,00|29,50|29,50|5,31||"),
        QStringLiteral("|C850|060|5405|0,00|16,00|0,00|0,00||"),
        QStringLiteral("|C855|000042|Venda  ao consumidor final|"),
        QStringLiteral("|C800|59|02|124||||||900004020|35230111222333000181590009000040200001247|||||||"),
        QStringLiteral("|C800|59|08|125|22012023|||||900004019||||||0,00|0,00|"),
        QStringLiteral("|C850|000|5102|18,00|10,00|10,00|1,80||"),
        QStringLiteral("|C990|9|"),
    };
    EXPECT_EQ(blocoC(), esperado);
    EXPECT_EQ(declarado(QStringLiteral("C800")), 3);
    EXPECT_EQ(declarado(QStringLiteral("C850")), 3);
    EXPECT_EQ(declarado(QStringLiteral("C855")), 1);
    EXPECT_EQ(declarado(QStringLiteral("C860")), 0);
    // The observation's code is the one 0460 gives it.
    EXPECT_EQ(arquivo.filter(QStringLiteral("|0460|000042|")).size(), 1);
}

// Profile B: a line per company, day and SAT serial; coupon numbers 9 to 11
// span DOC_INI 9 to DOC_FIM 11; the day's cancelled coupon stands on its own
// line without children; each company's line sums only its own coupons.
TEST_F(BlocoC400CfeSatTest, ProfileBWritesOneC860PerEquipmentAndDay)
{
    perfil(QStringLiteral("B"));
    const QString dia = QStringLiteral("2023-01-20 10:00:00");
    // Coupon 10 is inserted before 9 on purpose of the range check: as text "10" and "11" sort
    // before "9", so a text comparison would not give 9 to 11.
    cupom(1, 9860010, 1, QStringLiteral("10"), QStringLiteral("00"), dia, 3, QStringLiteral("000"),
          QStringLiteral("5102"), 18, 10, 1.8);
    cupom(1, 9860009, 1, QStringLiteral("9"), QStringLiteral("00"), dia, 3, QStringLiteral("000"),
          QStringLiteral("5102"), 18, 10, 1.8);
    // A later hour of the same day must still fall into the same C860, with a second C890 for its
    // other CST and CFOP.
    cupom(1, 9860011, 1, QStringLiteral("11"), QStringLiteral("00"), QStringLiteral("2023-01-20 18:00:00"), 3,
          QStringLiteral("060"), QStringLiteral("5405"), 0, 5, 0);
    cupom(1, 9860012, 1, QStringLiteral("12"), QStringLiteral("02"), dia, 3, QStringLiteral("000"),
          QStringLiteral("5102"), 18, 50, 9);
    // Company 2 sells on company 1's equipment on the same day, so the serial and date match and
    // the company alone separates the two C860 lines.
    cupom(2, 9860020, 1, QStringLiteral("20"), QStringLiteral("00"), dia, 3, QStringLiteral("000"),
          QStringLiteral("5102"), 18, 7, 1.26);
    cupom(1, 9860101, 1, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("2023-01-21 08:00:00"), 4,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 3, 0.54);
    // Two records share one text, which must come out once, under 000002, the code of the later
    // record. The cancelled coupon's text must not appear.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.OBSERVACAO_LIVRO" (ID_OBSERVACAO_LIVRO, ID_NOTA_FISCAL, DESCRICAO) VALUES
  (7100000001, 9860009, 'Lei da transparência: tributos R$ 1,80'),
  (7100000002, 9860010, 'Lei da transparência: tributos R$ 1,80'),
  (7100000003, 9860020, 'Cliente fidelidade'),
  (7100000004, 9860012, 'Cupom cancelado');
)SQL"));
    // Coupons 9 and 10 add up to 20,00 and 3,60 in one C890. Company 1's lines come first, its
    // undated cancelled line between its two days.
    const QStringList esperado = {
        QStringLiteral("|C001|0|"),
        QStringLiteral("|C860|59|900004019|20012023|9|11|"),
        QStringLiteral("|C890|000|5102|18,00|20,00|20,00|3,60||"),
        QStringLiteral("|C890|060|5405|0,00|5,00|0,00|0,00||"),
        // Observations of the day's regular coupons of the whole group, one per text.
        QStringLiteral("|C895|000002|Lei da transparência: tributos R$ 1,80|"),
        QStringLiteral("|C895|000003|Cliente fidelidade|"),
        QStringLiteral("|C860|59|900004019||12|12|"),
        QStringLiteral("|C860|59|900004020|21012023|1|1|"),
        QStringLiteral("|C890|000|5102|18,00|3,00|3,00|0,54||"),
        QStringLiteral("|C860|59|900004019|20012023|20|20|"),
        QStringLiteral("|C890|000|5102|18,00|7,00|7,00|1,26||"),
        QStringLiteral("|C895|000002|Lei da transparência: tributos R$ 1,80|"),
        QStringLiteral("|C895|000003|Cliente fidelidade|"),
        QStringLiteral("|C990|14|"),
    };
    EXPECT_EQ(blocoC(), esperado);
    EXPECT_EQ(declarado(QStringLiteral("C860")), 4);
    EXPECT_EQ(declarado(QStringLiteral("C890")), 4);
    EXPECT_EQ(declarado(QStringLiteral("C895")), 4);
    EXPECT_EQ(declarado(QStringLiteral("C800")), 0);
    // Both texts appear under two C860 lines, yet 0460 must define each code once.
    for (const QString& c : {QStringLiteral("000002"), QStringLiteral("000003")})
        EXPECT_EQ(arquivo.filter(QStringLiteral("|0460|") + c + u'|').size(), 1) << c.toStdString();
}

// The company's EFD profile picks the family of its coupons.
TEST_F(BlocoC400CfeSatTest, ProfilePicksTheFamily)
{
    // B and C share the C860 family, and a Null profile writes neither.
    const struct {
        const char* perfil; // "": Null
        int c800;
        int c860;
    } casos[] = {{"A", 1, 0}, {"B", 0, 1}, {"C", 0, 1}, {"", 0, 0}};
    cupom(1, 9870001, 1, QStringLiteral("1"), QStringLiteral("00"), QStringLiteral("2023-01-20"), 3,
          QStringLiteral("000"), QStringLiteral("5102"), 18, 10, 1.8);
    for (const auto& c : casos) {
        perfil(QString::fromLatin1(c.perfil));
        const QStringList got = blocoC();
        EXPECT_EQ(got.filter(QStringLiteral("|C800|")).size(), c.c800) << c.perfil;
        EXPECT_EQ(got.filter(QStringLiteral("|C860|")).size(), c.c860) << c.perfil;
        // C001 carries 0 when the block has content and 1 when it is empty, as with the Null
        // profile.
        EXPECT_EQ(got.first(), c.c800 + c.c860 > 0 ? QStringLiteral("|C001|0|") : QStringLiteral("|C001|1|"))
            << c.perfil;
        // Key 2 holds both families in every run, with 0 when empty.
        const QStringList chave2 = scratch(efd::ChaveContagem);
        // These compare whole entries, so "C800|1" would not match "C800|10", unlike the substring
        // filters above.
        EXPECT_TRUE(chave2.contains(QStringLiteral("C800|%1").arg(c.c800))) << c.perfil;
        EXPECT_TRUE(chave2.contains(QStringLiteral("C860|%1").arg(c.c860))) << c.perfil;
        EXPECT_TRUE(chave2.contains(QStringLiteral("C895|0"))) << c.perfil;
    }
}

// Null amounts and numbers, a coupon without equipment or item lines: every
// line keeps its register's field count.
TEST_F(BlocoC400CfeSatTest, BadInputKeepsTheFieldCount)
{
    // Inserted directly rather than through cupom(), so neither row has a CUPOM record to lead to
    // an equipment.
    script(QStringLiteral(R"SQL(
INSERT INTO "KORVA_FIS.V_NOTA_SAIDA_ICMS" (CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_ITEM_NOTA, MODELO, NUMERO, COD_SIT,
  DATA_EMISSAO, REGISTRO_EFD, GERAREGISTROITEM) VALUES
  (1, 9880001, 1, NULL, NULL, NULL, '2023-01-20', 'C800', 0),
  (2, 9880002, 1, '59', 'A-7', '00', '2023-01-20', 'C800', 0);
)SQL"));
    for (const QString& p : {QStringLiteral("A"), QStringLiteral("B")}) {
        perfil(p);
        const QStringList got = blocoC();
        // C001 and C990 take two lines, which leaves at least two for the coupons. Without this
        // the loop below could pass with nothing to check.
        EXPECT_GE(got.size(), 4) << got.join(u'\n').toStdString();
        for (const QString& l : got) {
            if (kRegistros.contains(reg(l))) {
                // A line has one more bar than fields, as it starts and ends with one: "|C001|0|"
                // has three bars and two fields.
                EXPECT_EQ(l.count(u'|') - 1, camposDaTabela(reg(l))) << l.toStdString();
            }
        }
        if (p == QStringLiteral("A")) {
            // A Null situation is written as 00 and Null amounts as 0,00, while model, number,
            // equipment and key stay empty.
            EXPECT_TRUE(got.contains(QStringLiteral("|C800||00||20012023|0,00|0,00|0,00||||0,00|0,00|0,00|0,00|0,00|0,00|")))
                << got.join(u'\n').toStdString();
        }
    }
}

} // namespace
