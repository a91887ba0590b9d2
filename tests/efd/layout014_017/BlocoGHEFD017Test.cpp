// Blocks G and H of layout "017" over the fixture month: the CIAP lines of
// each kind of movement with G110's sums and ratio, the inventory by each
// valuation with H005's total against the H010 lines, the stored copy and
// its editor, and what block 0 declares for every code the two blocks name.
#include "Fixture017.h"

#include <efd/layout014_017/BlocoHEFD017.h>
#include <efd/export/InventarioEFD.h>

#include <db/DbError.h>
#include <erp/demo/Demo.h>
#include <db/Query.h>
#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <support/QtPrinters.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A line starts with a separator, so section 0 is the empty text before it and section 1 is the
// register code: "|G990|6|" gives "G990".
QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

// Field n of a line, REG being field 1.
QString campo(const QString& line, int n)
{
    // A field beyond the end of the line comes back as an empty string, just as an empty field
    // does, so the field count has to be checked apart, as confere() does with campos().
    return line.section(u'|', n, n);
}

// N fields stand between N + 1 separators: "|G990|6|" has three, hence two fields. Empty fields
// count too, so the seven bare separators that end a BA line of G125 matter.
int campos(const QString& line)
{
    return int(line.count(u'|')) - 1;
}

// Lines come back in file order, whatever the order of the codes asked for. That lets a test check
// how G125, G130 and G140 follow one another as well as what they hold.
QStringList registros(const QStringList& arquivo, const QStringList& codigos)
{
    QStringList out;
    for (const QString& l : arquivo)
        if (codigos.contains(reg(l)))
            out << l;
    return out;
}

// The values a register's field takes in the file.
QSet<QString> valores(const QStringList& arquivo, const QString& r, int n)
{
    // A set, as a code may be named on many lines and only has to be declared once. The empty
    // string is among the values when some line leaves the field blank.
    QSet<QString> out;
    for (const QString& l : arquivo)
        if (reg(l) == r)
            out.insert(campo(l, n));
    return out;
}

qint64 centavos(const QString& valor)
{
    return qRound64(QString(valor).replace(u',', u'.').toDouble() * 100);
}

// Runs whole exports over the fixture month and hands every file that goes through
// exportaVerificado() to the same cross-checks, so that each test only spells out the lines it is
// about.
class BlocoGHEFD017Test : public Fixture017 {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the updates below change rows that must already be
        // there, and an UPDATE that matches nothing would pass without a word.
        Fixture017::SetUp();
        // 7200 spread over 48 instalments is 150,00 a month, the figure the G110 and G125 lines of
        // these tests rest on. The quantity of 1 is what G140 shows as 1,00000.
        script(QStringLiteral(R"SQL(
UPDATE "KORVA_FIS.BEM" SET VALOR_ORIGINAL_CIAP = 7200 WHERE ID_BEM = 1;
UPDATE "KORVA_FIS.V_NOTA_ENTRADA_ICMS" SET QUANTIDADE = 1 WHERE ID_ITEM_ENTRADA = 7001;
)SQL"));
        estoque();
    }

    // Every line of the file has its register's field count, every register
    // its 9900 count, and every code blocks G and H name is declared in block 0.
    void confere(const QStringList& f)
    {
        // Counted from the lines themselves, so that the totals the file states about itself are
        // held against an independent count.
        QHash<QString, int> linhas;
        for (const QString& l : f) {
            EXPECT_EQ(campos(l), camposDaTabela(reg(l))) << l.toStdString();
            ++linhas[reg(l)];
        }
        // Registers without lines are checked too: value() gives 0 for a code never counted, so a
        // total declared for a register that is not in the file fails here.
        for (const char* r : {"G110", "G125", "G130", "G140", "H005", "H010", "0300", "0305", "0500", "0600"})
            EXPECT_EQ(declarado(f, QString::fromLatin1(r)), linhas.value(QString::fromLatin1(r))) << r;
        // Each row pairs a field that names a code with the block 0 field that has to declare it.
        // For example G140 field 5, "UN", must be found in field 2 of some 0190. The last two rows
        // hold block 0 to itself: the account of a good in 0500 and its cost centre in 0600.
        const struct {
            const char* reg;
            int field;
            const char* declaredIn;
            int declaredField;
        } refs[] = {
            {"G125", 2, "0300", 2}, {"G130", 3, "0150", 2}, {"G140", 3, "0200", 2}, {"G140", 5, "0190", 2},
            {"H010", 2, "0200", 2}, {"H010", 3, "0190", 2}, {"H010", 8, "0150", 2}, {"H010", 10, "0500", 6},
            {"0300", 6, "0500", 6}, {"0305", 2, "0600", 3},
        };
        for (const auto& r : refs) {
            const QSet<QString> declarados = valores(f, QString::fromLatin1(r.declaredIn), r.declaredField);
            // Blank references are legitimate and skipped: H010 field 8 names a participant only
            // when the stock involves a third party, and is empty for own stock held at home.
            for (const QString& v : valores(f, QString::fromLatin1(r.reg), r.field)) {
                if (!v.isEmpty()) {
                    EXPECT_TRUE(declarados.contains(v)) << r.reg << " field " << r.field << " " << v.toStdString()
                                                        << " not in " << r.declaredIn;
                }
            }
        }
        // H010 lines of the same item differ by owner; H005 totals them.
        const QStringList h005 = registros(f, {QStringLiteral("H005")});
        qint64 soma = 0;
        for (const QString& l : registros(f, {QStringLiteral("H010")}))
            soma += centavos(campo(l, 6));
        // Without an H005 the expected total is 0, so H010 lines that carry value but have no H005
        // above them fail as well. Only the first H005 is read while all H010 lines are summed, so
        // this check fits files with a single base date.
        EXPECT_EQ(h005.isEmpty() ? 0 : centavos(campo(h005.first(), 3)), soma);
    }

    // Tests that expect a consistent file export through here; those about recorded problems call
    // exporta() directly and look at the lines they need.
    QStringList exportaVerificado(const efd::ExportacaoEFDParams& p)
    {
        const QStringList f = exporta(p);
        confere(f);
        return f;
    }
};

TEST_F(BlocoGHEFD017Test, CiapGoodOfAnEarlierPeriodWithoutExitTotals)
{
    // No exit of the month carries a value: the ratio is 0, not a division by zero.
    const QStringList f = exportaVerificado(params(QStringLiteral("efd.txt")));
    // The good was acquired before January, so it enters as SI dated the first day of the period,
    // with its third instalment of 150,00. That sum stays in G110 although the ratio of 0
    // appropriates nothing. G990 counts every line of the block, itself included: six here.
    EXPECT_EQ(doBloco(f, u'G'), (QStringList{
                                    QStringLiteral("|G001|0|"),
                                    QStringLiteral("|G110|01012023|31012023|7200,00|150,00|0,00|0,00|0,00000000|0,00|0,00|"),
                                    QStringLiteral("|G125|BEM-0001|01012023|SI|7200,00|0,00|0,00|0,00|3|150,00|"),
                                    QStringLiteral("|G130|1|20|55|1|900||18112022||"),
                                    QStringLiteral("|G140|1|M5000|1,00000|UN|7200,00|0,00|0,00|0,00|"),
                                    QStringLiteral("|G990|6|"),
                                }));
    EXPECT_TRUE(f.contains(QStringLiteral("|0300|BEM-0001|1|Câmara fria 20m3||1.2.3.01|48|")));
    // The stock set up for the fixture does not open block H by itself. This export does not ask
    // for an inventory, so the block is only its opening line, with 1 for no data, and its closing
    // count.
    EXPECT_EQ(doBloco(f, u'H'), (QStringList{QStringLiteral("|H001|1|"), QStringLiteral("|H990|2|")}));
}

// G110: VL_TRIB_EXP the taxed bases plus the export items, VL_TOTAL every
// regular item's value, IND_PER_SAI their ratio to 8 decimals and ICMS_APROP
// SOM_PARC (150,00) times it.
TEST_F(BlocoGHEFD017Test, G110RatioAndAppropriation)
{
    // First case: 800 of taxed base plus 500 under CFOP 7101 make 1300; the total is 1000 + 500 +
    // 500 = 2000, as the 999 of note 9002003 counts on neither side. 1300 / 2000 = 0,65, and
    // 150,00 times that is 97,50. Second case: 100 / 300 is cut to 0,33333333 and still rounds to
    // 50,00. Third: a base with no tax adds to the total only.
    const struct {
        const char* nome;
        const char* saidas;
        const char* esperado; // fields 6 to 9 of G110
    } casos[] = {
        {"tributadas, exportacao e isentas",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 1000, BASE_CALCULO_ICMS = 800, VALOR_ICMS = 136"
         " WHERE ID_NOTA_FISCAL = 9002001;"
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 500, CFOP = '7101' WHERE ID_NOTA_FISCAL = 9002002;"
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 999, BASE_CALCULO_ICMS = 999, VALOR_ICMS = 99"
         " WHERE ID_NOTA_FISCAL = 9002003;"
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 500 WHERE ID_NOTA_FISCAL = 9002004;",
         "1300,00|2000,00|0,65000000|97,50"},
        {"um terco",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 100, BASE_CALCULO_ICMS = 100, VALOR_ICMS = 17"
         " WHERE ID_NOTA_FISCAL = 9002001;"
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 200 WHERE ID_NOTA_FISCAL = 9002002;",
         "100,00|300,00|0,33333333|50,00"},
        {"base sem imposto nao e tributada",
         "UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = 100, BASE_CALCULO_ICMS = 100, VALOR_ICMS = 0"
         " WHERE ID_NOTA_FISCAL = 9002001;",
         "0,00|100,00|0,00000000|0,00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every exit note is wiped before the case sets its own, since the cases share one
        // database. The CFOP is put back as well, or the 7101 of the first case would go on
        // counting as an export in the next ones.
        script(QStringLiteral("UPDATE \"KORVA_FIS.V_NOTA_SAIDA_ICMS\" SET VALOR_CONTABIL = NULL, BASE_CALCULO_ICMS = "
                              "NULL, VALOR_ICMS = NULL, CFOP = '5101';")
               + QString::fromLatin1(c.saidas));
        const QStringList g110 = registros(exportaVerificado(params(QStringLiteral("efd.txt"))), {QStringLiteral("G110")});
        // Asserted rather than expected, because first() on an empty list is undefined. A failure
        // here ends the whole test, later cases included.
        ASSERT_EQ(g110.size(), 1);
        // The range of sections keeps the separators between the fields, so the four values are
        // compared as one string such as "1300,00|2000,00|0,65000000|97,50".
        EXPECT_EQ(g110.first().section(u'|', 6, 9), QString::fromLatin1(c.esperado));
    }
}

// G125 by movement: a good bought in the period, one whose CIAP closes with
// its last instalment, one that leaves before it, and one written off before the period.
TEST_F(BlocoGHEFD017Test, G125ByMovement)
{
    // A good that leaves within the period gets two G125 lines: SI with the month's instalment,
    // then the exit with no values. The exit is BA when the CIAP is closed at instalment 48 and OT
    // when it leaves at instalment 3. G130 and G140 follow the first line only. In the purchase
    // case the G125 date moves to 10/01, while G130 keeps the date of the invoice, 18/11.
    const struct {
        const char* nome;
        const char* bem;
        QStringList esperado; // lines of G125, G130 and G140
    } casos[] = {
        {"imobilizado no periodo", "UPDATE \"KORVA_FIS.BEM\" SET DATA_AQUISICAO = '2023-01-10';",
         {QStringLiteral("|G125|BEM-0001|10012023|IM|7200,00|0,00|0,00|0,00|3|150,00|"),
          QStringLiteral("|G130|1|20|55|1|900||18112022||"),
          QStringLiteral("|G140|1|M5000|1,00000|UN|7200,00|0,00|0,00|0,00|")}},
        {"fim da apropriacao",
         "UPDATE \"KORVA_FIS.BEM\" SET DATA_BAIXA = '2023-01-31';"
         "UPDATE \"KORVA_FIS.CONTA_CORRENTE_CIAP\" SET ATIVO = 0, NUMERO_PARCELA = 48;",
         {QStringLiteral("|G125|BEM-0001|01012023|SI|7200,00|0,00|0,00|0,00|48|150,00|"),
          QStringLiteral("|G130|1|20|55|1|900||18112022||"),
          QStringLiteral("|G140|1|M5000|1,00000|UN|7200,00|0,00|0,00|0,00|"),
          QStringLiteral("|G125|BEM-0001|31012023|BA|||||||")}},
        {"saida antes do fim", "UPDATE \"KORVA_FIS.BEM\" SET DATA_BAIXA = '2023-01-15';",
         {QStringLiteral("|G125|BEM-0001|01012023|SI|7200,00|0,00|0,00|0,00|3|150,00|"),
          QStringLiteral("|G130|1|20|55|1|900||18112022||"),
          QStringLiteral("|G140|1|M5000|1,00000|UN|7200,00|0,00|0,00|0,00|"),
          QStringLiteral("|G125|BEM-0001|15012023|OT|||||||")}},
        {"baixado antes do periodo", "UPDATE \"KORVA_FIS.BEM\" SET DATA_BAIXA = '2022-12-31';", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Puts the good and its CIAP account back to the starting state before each case, as the
        // closing case leaves the account inactive at 48 and others leave a write-off date behind.
        script(QStringLiteral("UPDATE \"KORVA_FIS.BEM\" SET DATA_AQUISICAO = '2022-11-20', DATA_BAIXA = NULL;"
                              "UPDATE \"KORVA_FIS.CONTA_CORRENTE_CIAP\" SET ATIVO = 1, NUMERO_PARCELA = 3;")
               + QString::fromLatin1(c.bem));
        const QStringList f = exportaVerificado(params(QStringLiteral("efd.txt")));
        EXPECT_EQ(registros(f, {QStringLiteral("G125"), QStringLiteral("G130"), QStringLiteral("G140")}), c.esperado);
        // With no good left to declare, block G shrinks to its opening and closing lines, and
        // block 0 must drop what served only the good: its 0300, its 0305 and the cost centre in
        // 0600.
        if (c.esperado.isEmpty()) {
            EXPECT_EQ(doBloco(f, u'G'), (QStringList{QStringLiteral("|G001|1|"), QStringLiteral("|G990|2|")}));
            EXPECT_TRUE(registros(f, {QStringLiteral("0300"), QStringLiteral("0305"), QStringLiteral("0600")}).isEmpty());
        }
    }
}

TEST_F(BlocoGHEFD017Test, InventoryOfTheBaseDateByOwner)
{
    // The merged line adds values, not quantity times unit: 10 x 4,10 + 10 x 4,30 = 84,00,
    // although 20 x 4,30 would be 86,00. VL_UNIT therefore does not have to multiply out to
    // VL_ITEM. The total is 84,00 + 21,50 + 0,90 + 0,33 = 106,73.
    const QStringList f = exportaVerificado(comInventario(QStringLiteral("efd.txt")));
    // Product 101: 10 in each own warehouse (4,10 and 4,30) make one own line;
    // the 5 held for supplier 20 a line of their own. Material 4000 has no
    // cost and takes its market cost; 3000's family stays out.
    EXPECT_EQ(doBloco(f, u'H'), (QStringList{
                                    QStringLiteral("|H001|0|"),
                                    QStringLiteral("|H005|31122022|106,73|01|"),
                                    QStringLiteral("|H010|101|UN|20,000|4,300000|84,00|0|||1.1.4.01|84,00|"),
                                    QStringLiteral("|H010|101|UN|5,000|4,300000|21,50|2|20||1.1.4.01|21,50|"),
                                    QStringLiteral("|H010|M2000|UN|6,000|0,150000|0,90|0|||1.1.4.01|0,90|"),
                                    QStringLiteral("|H010|M4000|PC|1,000|0,333333|0,33|0|||1.1.4.01|0,33|"),
                                    QStringLiteral("|H990|7|"),
                                }));
    EXPECT_TRUE(f.contains(QStringLiteral("|0500|01012020|01|A|4|1.1.4.01|Estoques|")));
    EXPECT_TRUE(f.contains(QStringLiteral("|0190|PC|Peça|")));
}

// What the file cannot hold as it stands is written and recorded, never
// refused: a cost centre or an account of block 0 changed after the period
// (DT_ALT after DT_FIN), and an inventory older than the first day of the
// second month before the period (the January file takes one of 30/11 on).
TEST_F(BlocoGHEFD017Test, LateMastersAndOldInventoriesAreRecorded)
{
    // Each case gives the start of the line that must still be in the file and the problem that
    // must be recorded for it, its parts split by tabs. 30/11 lies in the second month before
    // January and passes; 31/10 is one day older than that month and is recorded.
    const struct {
        const char* nome;
        const char* sql;
        QDate inventario;
        const char* linha;
        const char* problema; // empty: none
    } casos[] = {
        {"cadastros do periodo", "", QDate(2022, 12, 31), "|H005|31122022|", ""},
        {"centro de custo alterado depois",
         "UPDATE \"KORVA_GER.OBJETO_CUSTO\" SET DATA_CADASTRO = '2023-02-10' WHERE ID_OBJETO_CUSTO = 1",
         QDate(2022, 12, 31), "|0600|10022023|CC-EXP|", "0600\tDT_ALT\tdata fora do período de 01/01/2023 a 31/01/2023\t\t10022023"},
        {"conta alterada depois",
         "UPDATE \"KORVA_FIS.CONTA_CONTABIL\" SET DATA_CADASTRO = '2023-03-01 10:00:00' WHERE CODIGO_CONTA_CONTABIL = 50",
         QDate(2022, 12, 31), "|0500|01032023|", "0500\tDT_ALT\tdata fora do período de 01/01/2023 a 31/01/2023\t\t01032023"},
        {"inventario do segundo mes antes", "", QDate(2022, 11, 30), "|H005|30112022|", ""},
        {"inventario antigo", "", QDate(2022, 10, 31), "|H005|31102022|",
         "H005\tDT_INV\tinventário de data anterior ao segundo mês antes do período\t\t31102022"},
    };
    // The stock as of October, so that each base date has an inventory.
    script(QStringLiteral("UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET DATA_SALDO = '2022-10-01'"
                          " WHERE DATA_SALDO < '2023-01-01'"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cases that change no master carry an empty text, and there is then no statement to run.
        if (*c.sql)
            script(QString::fromUtf8(c.sql));
        efd::ExportacaoEFDParams p = comInventario(QStringLiteral("efd.txt"));
        p.dataBase = c.inventario;
        const QStringList f = exporta(p);
        // Only the start of the line is matched: the point is that the line was written with its
        // late date, not what the rest of it holds.
        EXPECT_TRUE(std::any_of(f.begin(), f.end(), [&](const QString& l) { return l.startsWith(QString::fromUtf8(c.linha)); }))
            << c.linha;
        // The run leaves its problems as text rows under key 21. The filter keeps those about the
        // two dates, so any other problem recorded in the same run does not disturb the
        // comparison.
        kdb::Query q(db(), QStringLiteral("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21"
                                          " AND (CARACTER LIKE '%DT_ALT%' OR CARACTER LIKE '%DT_INV%')"));
        QStringList registrados;
        for (q.open(); !q.eof(); q.next())
            registrados << q.value(0).toString();
        // The whole list is compared, so a problem left over from the run of the case before would
        // fail here as surely as a missing one.
        EXPECT_EQ(registrados, *c.problema ? QStringList{QString::fromUtf8(c.problema)} : QStringList());
        // Restored after each case, so that a late cost centre or account does not show up as a
        // second problem in the next one.
        script(QStringLiteral("UPDATE \"KORVA_GER.OBJETO_CUSTO\" SET DATA_CADASTRO = '2021-03-01';"
                              "UPDATE \"KORVA_FIS.CONTA_CONTABIL\" SET DATA_CADASTRO = '2020-01-01'"
                              " WHERE CODIGO_CONTA_CONTABIL = 50;"));
    }
}

// The unit value of each product line by valuation (materials always at
// their average cost), against the ledger worked by hand.
TEST_F(BlocoGHEFD017Test, EachValuationOnTheLedger)
{
    // The three values are for product 101 in warehouses 1, 2 and 3; warehouse 3 holds the
    // consigned five units. At average cost, company 1 pools warehouses 1 and 3: 61 / 15 = 4,0667,
    // kept as 4,07. Warehouse 2 belongs to company 2 and has its own average.
    const struct {
        // A plain int, so that an index outside the named valuations can be tried as well, as the
        // last case does with 7.
        int custo;
        double almox1, almox2, consignado;
    } casos[] = {
        {efd::vuCustoProduto, 4.10, 4.30, 4.30},  // last production: in the warehouse, else anywhere
        {efd::vuCustoMedio, 4.07, 4.30, 4.07},    // (41 + 20) / 15 in company 1; 4,30 in company 2
        {efd::vuTabelaPreco, 4.50, 4.50, 4.50},   // table 10
        {efd::vuUltimaEntrada, 4.00, 4.00, 4.00}, // the purchase of 07/12
        {7, 4.00, 4.00, 4.00},                    // any other index as the last purchase
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.custo);
        efd::OpcoesInventario o;
        o.codigoEmpresa = 1;
        o.dataInicial = QDate(2023, 1, 1);
        o.dataFinal = QDate(2023, 1, 31);
        o.dataBase = QDate(2022, 12, 31);
        o.custo = c.custo;
        // The options take the table's sequence number, not its code: 1 is the sequence of the
        // table with code 10, as the lookup test shows.
        o.sequencialTabelaPreco = 1;
        const efd::LayoutDef l = efd::layout017();
        efd::InventarioEFD inv(db(), l);
        // Returns how many rows it computed: three for product 101, one per warehouse, and one for
        // each of the two materials. The rows are left in EFD_INVENTARIO, which the query below
        // reads.
        EXPECT_EQ(inv.calcula(o, false), 5);
        QHash<QString, double> unit;
        kdb::Query q(db(), QStringLiteral("SELECT COD_ITEM || '/' || CODIGO_ALMOXARIFADO, VL_UNIT, QTD, VL_ITEM "
                                          "FROM EFD_INVENTARIO"));
        for (q.open(); !q.eof(); q.next()) {
            // Item and warehouse together identify a row here. A row that went missing would read
            // back as 0 from the hash and fail the comparisons below.
            unit.insert(q.value(0).toString(), q.value(1).toDouble());
            // The value of a row is rounded to cents while its unit value keeps more decimals: 1 x
            // 0,333333 gives 0,33.
            EXPECT_DOUBLE_EQ(q.value(3).toDouble(),
                             std::round(q.value(2).toDouble() * q.value(1).toDouble() * 100) / 100);
        }
        EXPECT_DOUBLE_EQ(unit.value(QStringLiteral("101/1")), c.almox1);
        EXPECT_DOUBLE_EQ(unit.value(QStringLiteral("101/2")), c.almox2);
        EXPECT_DOUBLE_EQ(unit.value(QStringLiteral("101/3")), c.consignado);
        // The materials are checked under every valuation because the chosen index must not move
        // them. M4000 has no cost of its own, so its figure is the market cost.
        EXPECT_DOUBLE_EQ(unit.value(QStringLiteral("M2000/1")), 0.15);
        EXPECT_DOUBLE_EQ(unit.value(QStringLiteral("M4000/1")), 0.333333);
    }
}

// The editor's inventory is the stock of the companies the layout's scope
// gives, resolved as a run resolves them: the CNPJ group (company 2's
// warehouse too) or the company alone.
TEST_F(BlocoGHEFD017Test, TheEditorReadsTheCompaniesOfTheLayoutsScope)
{
    // Only the scope differs between the two cases; the options name company 1 in both. Row 101/2,
    // the stock of company 2, is the one that must come and go.
    const struct {
        const char* nome;
        efd::LayoutDef::Scope scope;
        QStringList linhas;
    } casos[] = {
        {"group", efd::LayoutDef::Scope::Group, {"101/1", "101/2", "101/3", "M2000/1", "M4000/1"}},
        {"company", efd::LayoutDef::Scope::Company, {"101/1", "101/3", "M2000/1", "M4000/1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A layout made for the tests is copied and its scope overwritten, so the result depends
        // on that setting and not on which published layout is used.
        efd::LayoutDef l = leiauteDeTeste();
        l.scope = c.scope;
        efd::OpcoesInventario o;
        o.codigoEmpresa = 1;
        o.dataInicial = QDate(2023, 1, 1);
        o.dataFinal = QDate(2023, 1, 31);
        o.dataBase = QDate(2022, 12, 31);
        efd::InventarioEFD inv(db(), l);
        EXPECT_EQ(inv.calcula(o, false), c.linhas.size());
        QStringList linhas;
        // Sorted by the combined key, since the rows are compared with a list in fixed order.
        kdb::Query q(db(), QStringLiteral("SELECT COD_ITEM || '/' || CODIGO_ALMOXARIFADO FROM EFD_INVENTARIO "
                                          "ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            linhas << q.value(0).toString();
        EXPECT_EQ(linhas, c.linhas);
    }
}

TEST_F(BlocoGHEFD017Test, WithoutValueOrPriceTableTheUserIsTold)
{
    // Valuation by price table without a table: refused before anything is written.
    efd::ExportacaoEFDParams p = comInventario(QStringLiteral("efd.txt"), efd::vuTabelaPreco);
    // 0 stands for no table chosen, although the valuation asks for one.
    p.sequencialTabelaPreco = 0;
    {
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFD run(db(), efd::layout017(), p);
        // The run shows its message and then leaves through SilentAbort, so a caller must expect
        // the exception and need not report anything more.
        EXPECT_THROW(run.run(), dialogs::SilentAbort);
        EXPECT_EQ(d->texts_shown(), QStringList{efd::kMensagemSemTabelaPreco});
    }
    EXPECT_TRUE(lines(p.caminhoArquivo).isEmpty());

    // An inventory without value: asked; No stops, Yes writes an empty block H.
    script(QStringLiteral("UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET VALOR_UNITARIO = 0;"
                          "UPDATE \"KORVA_MAT.MATERIAL\" SET CUSTO_MERCADO = 0;"));
    // Both costs were zeroed above because the market cost steps in where a material has no cost:
    // with the unit values alone at zero, M4000 would still have given the inventory a value.
    const efd::ExportacaoEFDParams semValor = comInventario(QStringLiteral("efd.txt"));
    for (const bool sim : {false, true}) {
        dialogs::ScopedScriptedDialogs d;
        // The answer is queued before the run, as the question comes up in the middle of it.
        d->answers.enqueue(sim ? dialogs::Yes : dialogs::No);
        efd::ExportacaoEFD run(db(), efd::layout017(), semValor);
        if (!sim) {
            EXPECT_THROW(run.run(), dialogs::SilentAbort);
            continue;
        }
        run.run();
        // Exactly one text: the question is put once and names the base date, and the run shows
        // nothing else after a Yes.
        EXPECT_EQ(d->texts_shown(), QStringList{efd::perguntaInventarioSemValor(QDate(2022, 12, 31))});
        const QStringList f = lines(semValor.caminhoArquivo);
        EXPECT_EQ(doBloco(f, u'H'), (QStringList{QStringLiteral("|H001|1|"), QStringLiteral("|H990|2|")}));
        EXPECT_TRUE(registros(f, {QStringLiteral("0500")}).size() == 1) << "only the CIAP good's account";
    }
}

// Works on the inventory object itself and on its stored copy in KORVA_FIS.INVENTARIO_EFD, going
// through the export only where the copy has to reach the file.
class InventarioEFDTest : public BlocoGHEFD017Test {
protected:
    // Same company, period and base date each time, so that calls differ only in the inclusion
    // option and all address the same stored copy. The valuation stays at its default.
    efd::OpcoesInventario opcoes(int opcao) const
    {
        efd::OpcoesInventario o;
        o.codigoEmpresa = 1;
        o.dataInicial = QDate(2023, 1, 1);
        o.dataFinal = QDate(2023, 1, 31);
        o.dataBase = QDate(2022, 12, 31);
        o.opcaoInclusao = opcao;
        return o;
    }
    // Rows come in the order of their ids, and the tests rely on that when they pick one by
    // position. Each is flattened to seven columns; the unit value is left out, so a change to it
    // alone would not show.
    QStringList guardado()
    {
        kdb::Query q(db(), QStringLiteral("SELECT DATA_BASE, COD_ITEM, QTD, VL_ITEM, IND_PROP, COD_PART, "
                                          "CODIGO_ALMOXARIFADO FROM KORVA_FIS.INVENTARIO_EFD ORDER BY ID_INVENTARIO_EFD"));
        QStringList out;
        for (q.open(); !q.eof(); q.next()) {
            QStringList l;
            for (int i = 0; i < 7; ++i)
                l << q.value(i).toString();
            out << l.join(u'|');
        }
        return out;
    }
    void SetUp() override
    {
        BlocoGHEFD017Test::SetUp();
        // Built only after the base set-up, as it needs the connection and the data prepared
        // there.
        inv = std::make_unique<efd::InventarioEFD>(db(), layout_);
    }
    // Declared before the inventory object built from it: members are destroyed in reverse order,
    // so the layout outlives it.
    const efd::LayoutDef layout_ = efd::layout017();
    std::unique_ptr<efd::InventarioEFD> inv;
};

TEST_F(InventarioEFDTest, RegenerationByInclusionOption)
{
    // The stored copy is finer than H010: product 101 keeps one row for each own warehouse, 10 x
    // 4,10 = 41 and 10 x 4,30 = 43, which the file later merges. Participant and warehouse are
    // filled only on the row held for supplier 20.
    const QStringList calculado = {
        QStringLiteral("2022-12-31|101|10|41|0||"),       QStringLiteral("2022-12-31|101|10|43|0||"),
        QStringLiteral("2022-12-31|101|5|21.5|2|20|3"),   QStringLiteral("2022-12-31|M2000|6|0.9|0||"),
        QStringLiteral("2022-12-31|M4000|1|0.33|0||"),
    };
    // Another base date of the period is replaced too.
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.INVENTARIO_EFD\" (ID_INVENTARIO_EFD, EMPRESA, DATA_INICIAL, "
                          "DATA_FINAL, DATA_BASE, COD_ITEM, QTD, VL_UNIT) VALUES "
                          "(900, '1', '2023-01-01', '2023-01-31', '2022-11-30', 'M2000', 1, 1);"));
    EXPECT_TRUE(inv->regenera(opcoes(efd::oiValoresSistema)));
    EXPECT_EQ(guardado(), calculado);
    // "Último Processamento" keeps a stored copy with rows.
    script(QStringLiteral("UPDATE \"KORVA_FIS.INVENTARIO_EFD\" SET QTD = 2 WHERE COD_ITEM = 'M2000';"));
    // False means the stored copy was left as it was; true means it was replaced, even when the
    // replacement is empty, as with the Vazio option below.
    EXPECT_FALSE(inv->regenera(opcoes(efd::oiUltimoProcessamento)));
    // The row still reads 0.9 beside a quantity of 2: keeping the copy means nothing in it is
    // worked out again.
    EXPECT_EQ(guardado()[3], QStringLiteral("2022-12-31|M2000|2|0.9|0||"));
    // "Vazio" empties it; then "Último Processamento" finds nothing and stores the computed rows.
    EXPECT_TRUE(inv->regenera(opcoes(efd::oiVazio)));
    EXPECT_TRUE(guardado().isEmpty());
    EXPECT_TRUE(inv->regenera(opcoes(efd::oiUltimoProcessamento)));
    EXPECT_EQ(guardado(), calculado);
}

TEST_F(InventarioEFDTest, AFailedRegenerationKeepsTheStoredCopy)
{
    ASSERT_TRUE(inv->regenera(opcoes(efd::oiValoresSistema)));
    const QStringList antes = guardado();
    // The stock changes first, so that rows written by the failed attempt would differ from the
    // stored ones. The trigger fires on M4000, last in the stored order, when the old copy has
    // been replaced and other rows inserted: only undoing the whole regeneration brings the
    // earlier copy back.
    script(QStringLiteral("UPDATE \"KORVA_MAT.CONTA_CORRENTE_ESTOQUE\" SET QUANTIDADE = 7 WHERE CODIGO_MATERIAL = 2000;"
                          "CREATE TEMP TRIGGER falha BEFORE INSERT ON \"KORVA_FIS.INVENTARIO_EFD\" "
                          "WHEN NEW.COD_ITEM = 'M4000' BEGIN SELECT RAISE(ABORT, 'disco cheio'); END;"));
    EXPECT_THROW(inv->regenera(opcoes(efd::oiValoresSistema)), kdb::DbError);
    EXPECT_EQ(guardado(), antes);
}

TEST_F(InventarioEFDTest, GridRowsWriteBackAndReachTheFile)
{
    ASSERT_TRUE(inv->regenera(opcoes(efd::oiValoresSistema)));
    kdb::Dataset grade(db());
    // The grid is given a function rather than fixed options, so they can be asked for when a row
    // is written. The lambda captures this, so the grid must not be used after the test object is
    // gone.
    inv->preparaGrade(grade, [this] { return opcoes(efd::oiUltimoProcessamento); });
    inv->abreGrade(grade, opcoes(efd::oiUltimoProcessamento));
    ASSERT_EQ(grade.rowCount(), 5);
    // The grid shows a word for the ownership indicator: stored 0 reads as own stock.
    EXPECT_EQ(grade.field(QStringLiteral("TIPO")).asString(), QStringLiteral("Próprio"));

    // A row typed by hand: its item's description and unit, QTD x VL_UNIT unrounded.
    grade.append();
    inv->defineItem(grade, QStringLiteral("M2000"));
    EXPECT_EQ(grade.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Embalagem cartonada"));
    EXPECT_EQ(grade.field(QStringLiteral("UNID")).asString(), QStringLiteral("UN"));
    efd::InventarioEFD::defineQuantidade(grade, 3);
    // Quantity and unit value each go through their own setter, and VL_ITEM follows from the two:
    // 3 x 2,5 = 7,5. Writing the fields directly would not be covered by this check.
    efd::InventarioEFD::defineValorUnitario(grade, 2.5);
    EXPECT_DOUBLE_EQ(grade.field(QStringLiteral("VL_ITEM")).asDouble(), 7.5);
    grade.post();
    // An unknown code keeps the code and clears description and unit.
    grade.append();
    inv->defineItem(grade, QStringLiteral("X9"));
    EXPECT_EQ(grade.field(QStringLiteral("COD_ITEM")).asString(), QStringLiteral("X9"));
    EXPECT_TRUE(grade.field(QStringLiteral("DESCRICAO")).value.isNull());
    // Cancelled, not posted, so the unknown code never reaches the stored copy; the row count
    // below would show it.
    grade.cancel();
    // Editing and deleting stored rows.
    grade.first();
    // The first row is product 101 at 4,10, so the new quantity makes its value 20 x 4,10 = 82,
    // the figure read back from the table below.
    efd::InventarioEFD::defineQuantidade(grade, 20);
    grade.post();
    grade.locate(QStringLiteral("COD_ITEM"), QStringLiteral("M4000"));
    grade.deleteRow();

    const QStringList g = guardado();
    // Five rows stored, one typed and one deleted leave five again, so the first and last rows are
    // checked by content too.
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g.first(), QStringLiteral("2022-12-31|101|20|82|0||"));
    EXPECT_EQ(g.last(), QStringLiteral("2022-12-31|M2000|3|7.5|0||")) << "own stock, as the grid shows it";

    // The stored copy in the file: lines rounded to cents, H005 their sum.
    efd::ExportacaoEFDParams p = comInventario(QStringLiteral("efd.txt"));
    // Both settings are needed to get the edits into the file: the export works from the stored
    // copy, and the option keeps that copy instead of computing it afresh.
    p.editarInventario = true;
    p.opcaoInclusao = efd::oiUltimoProcessamento;
    const QStringList h = registros(exportaVerificado(p), {QStringLiteral("H005"), QStringLiteral("H010")});
    // The edited rows merge as computed ones do: 82 + 43 = 125,00 for 30 units of product 101, and
    // 0,90 + 7,50 = 8,40 for 9 of M2000. The unit value shown is that of one row, not an average.
    // With the 21,50 held for the supplier, H005 gives 154,90.
    EXPECT_EQ(h, (QStringList{
                     QStringLiteral("|H005|31122022|154,90|01|"),
                     QStringLiteral("|H010|101|UN|30,000|4,300000|125,00|0|||1.1.4.01|125,00|"),
                     QStringLiteral("|H010|101|UN|5,000|4,300000|21,50|2|20||1.1.4.01|21,50|"),
                     QStringLiteral("|H010|M2000|UN|9,000|2,500000|8,40|0|||1.1.4.01|8,40|"),
                 }));
}

// A stored row that H010 cannot take (a quantity below zero) stays out of
// the file and is named among the run's problems, never dropped unseen.
TEST_F(InventarioEFDTest, ARowH010CannotTakeIsNamedNotDropped)
{
    ASSERT_TRUE(inv->regenera(opcoes(efd::oiValoresSistema)));
    // Changed straight in the table after it was stored, since a regeneration would write the
    // computed quantity over it.
    script(QStringLiteral("UPDATE \"KORVA_FIS.INVENTARIO_EFD\" SET QTD = -5, VL_ITEM = -1.65 WHERE COD_ITEM = 'M4000';"));
    efd::ExportacaoEFDParams p = comInventario(QStringLiteral("efd.txt"));
    p.editarInventario = true;
    p.opcaoInclusao = efd::oiUltimoProcessamento;
    const QStringList h = registros(exporta(p), {QStringLiteral("H010")});
    // Guards the loop below, which an empty list would pass without checking anything. It also
    // shows that one bad row does not take the others out of the file.
    ASSERT_FALSE(h.isEmpty());
    for (const QString& l : h)
        EXPECT_FALSE(l.startsWith(QStringLiteral("|H010|M4000|"))) << l.toStdString();
    // The pattern is tied to the start of the text, where the register stands, so a problem of
    // another register that merely mentions H010 is not counted.
    const QStringList problemas
        = scratch(efd::kChaveProblemaCampo).filter(QRegularExpression(QStringLiteral("^H010\t")));
    ASSERT_EQ(problemas.size(), 1) << problemas.join(u'\n').toStdString();
    EXPECT_TRUE(problemas.front().startsWith(QStringLiteral("H010\tQTD\tquantidade menor ou igual a zero")))
        << problemas.front().toStdString();
    // The record carries the item code and the refused quantity in the file's own format, which is
    // enough to find the row in the editor.
    EXPECT_TRUE(problemas.front().contains(QStringLiteral("\tM4000\t-5,000"))) << problemas.front().toStdString();
}

TEST_F(InventarioEFDTest, LookupsAndTheBlockKLock)
{
    // Asserted, because the next line dereferences the result, and an empty optional must not be
    // dereferenced.
    ASSERT_TRUE(inv->tabelaPreco(QStringLiteral("10")).has_value());
    EXPECT_EQ(inv->tabelaPreco(QStringLiteral("10"))->sequencial, 1);
    EXPECT_FALSE(inv->tabelaPreco(QStringLiteral("11")).has_value()) << "cancelled";
    EXPECT_FALSE(inv->tabelaPreco(QStringLiteral("12")).has_value());
    ASSERT_TRUE(inv->conta(1, QStringLiteral("1141")).has_value());
    EXPECT_EQ(inv->conta(1, QStringLiteral("1141"))->codigo.toInt(), 51);
    // A branch uses the accounts of its head company.
    EXPECT_FALSE(inv->conta(2, QStringLiteral("1141")).has_value());
    script(QStringLiteral("INSERT INTO \"KORVA_FIS.FILIAL\" (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (1, 2);"
                          "UPDATE \"KORVA_FIS.EMPRESA\" SET DATA_VIGENCIA_BLOCO_K = '2022-12-31 00:00:00' "
                          "WHERE CODIGO_EMPRESA = 1;"));
    // The same call found nothing a few lines above. The row just added to FILIAL is what makes
    // company 2 a branch of company 1 and opens the head company's accounts to it.
    EXPECT_TRUE(inv->conta(2, QStringLiteral("1141")).has_value());
    const QDate k = inv->vigenciaBlocoK(1);
    EXPECT_EQ(k, QDate(2022, 12, 31));
    // The limit is inclusive: a base date equal to the start date is locked, the day before it is
    // still free.
    EXPECT_TRUE(efd::InventarioEFD::bloqueado(k, QDate(2022, 12, 31)));
    EXPECT_FALSE(efd::InventarioEFD::bloqueado(k, QDate(2022, 12, 30)));
    // Only company 1 was given a start date, so for company 2 even a later base date stays open.
    EXPECT_FALSE(efd::InventarioEFD::bloqueado(inv->vigenciaBlocoK(2), QDate(2023, 1, 31)));
    // The text begins with a space, and the base date appears as the string the caller passed,
    // while the period comes from the options.
    EXPECT_EQ(efd::InventarioEFD::textoAuditoria(opcoes(efd::oiVazio), QStringLiteral("31/12/2022")),
              QStringLiteral(" Empresa: 1 Período: 01/01/2023 a 31/01/2023 Data Base: 31/12/2022 Opção de Inclusão: "
                             "Vazio"));
}

// The demo's February 2023 with the inventory of 31/12/2022: its two CIAP
// goods (one closing its CIAP) and its stock, valued as worked out in
// erp/demo/050_ciap_inventario.sql.
class BlocoGHDemoTest : public BlocoGHEFD017Test {
protected:
    // Goes past the parent's set-up on purpose of the data: FrameworkFixture is called directly,
    // so neither the January fixture nor its stock is loaded and the demo rows stand alone. The
    // checks in confere() are still inherited.
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        erp::fillDemo(handle());
    }
};

TEST_F(BlocoGHDemoTest, FebruaryDeclaresTheInventoryOfDecember)
{
    // Filled in by hand because the helpers used by the other tests are made for the January
    // fixture. December is the second month before February, so this base date is within what the
    // file takes.
    efd::ExportacaoEFDParams p;
    p.codigoEmpresa = 1;
    p.idApuracaoIcms = 2;
    p.dataInicial = QDate(2023, 2, 1);
    p.dataFinal = QDate(2023, 2, 28);
    p.caminhoArquivo = dir.file(QStringLiteral("fevereiro.txt"));
    p.geraBlocoH = true;
    p.dataBase = QDate(2022, 12, 31);
    p.contaContabil = 3;
    const QStringList f = exportaVerificado(p);
    // The G110 figures follow from the goods: 11520 + 57600 = 69120 and 240 + 1200 = 1440. The
    // ratio is 44280 / 44820 = 0,98795181, and 1440 times it rounds to 1422,65. CIAP-0002 is at
    // its last instalment, 48, hence its second line, BA on the last day of the month.
    EXPECT_EQ(registros(f, {QStringLiteral("G110"), QStringLiteral("G125")}),
              (QStringList{
                  QStringLiteral("|G110|01022023|28022023|69120,00|1440,00|44280,00|44820,00|0,98795181|1422,65|0,00|"),
                  QStringLiteral("|G125|CIAP-0001|01022023|SI|11520,00|0,00|0,00|0,00|9|240,00|"),
                  QStringLiteral("|G125|CIAP-0002|01022023|SI|57600,00|0,00|0,00|0,00|48|1200,00|"),
                  QStringLiteral("|G125|CIAP-0002|28022023|BA|||||||"),
              }));
    // Item 1002 has two lines because 300 kg of it are in the hands of participant 9102, marked 1,
    // apart from the 350 kg held at home. For M200, 8000 x 2,104444 = 16835,552, written as
    // 16835,55. The five lines add up to 67410,55.
    EXPECT_EQ(doBloco(f, u'H'), (QStringList{
                                    QStringLiteral("|H001|0|"),
                                    QStringLiteral("|H005|31122022|67410,55|01|"),
                                    QStringLiteral("|H010|1001|UN|12000,000|2,900000|34800,00|0|||1.1.4.01|34800,00|"),
                                    QStringLiteral("|H010|1002|KG|350,000|21,500000|7525,00|0|||1.1.4.01|7525,00|"),
                                    QStringLiteral("|H010|1002|KG|300,000|21,500000|6450,00|1|9102||1.1.4.01|6450,00|"),
                                    QStringLiteral("|H010|M200|LT|8000,000|2,104444|16835,55|0|||1.1.4.01|16835,55|"),
                                    QStringLiteral("|H010|M201|UN|6000,000|0,300000|1800,00|0|||1.1.4.01|1800,00|"),
                                    QStringLiteral("|H990|8|"),
                                }));
}

} // namespace
