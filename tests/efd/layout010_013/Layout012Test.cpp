// Layout "012" as a patch of "013" (its folder is checked in Layout013Test):
// its registers are "013"'s without block B and C191, and its field table is
// table 012's.
#include <efd/layout010_013/Layout012.h>
#include <efd/layout010_013/Layout013.h>
#include <efd/layout014_017/Fixture017.h>
#include <efd/export/InventarioEFD.h>
#include <efd/LeiautesEFD.h>
#include <efd/export/TF_ExportacaoEFD.h>

#include <db/Query.h>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

namespace {

TEST(Layout012, IsLayout013WithoutBlockBAndC191)
{
    // Each layout is built once and its parts are compared piece by piece, so a failure names the
    // part in which "012" departs from "013".
    efd::LayoutDef l012 = efd::layout012();
    efd::LayoutDef l013 = efd::layout013();
    EXPECT_EQ(l012.codVer, QStringLiteral("012"));
    EXPECT_EQ(l012.newer, QStringLiteral("013"));
    EXPECT_EQ(l012.sqlFolders.front(), efd::pastaSql012());
    // After its own folder comes "013"'s whole chain in the same order, so mid(1) drops just the
    // folder checked above.
    EXPECT_EQ(l012.sqlFolders.mid(1), l013.sqlFolders);
    EXPECT_EQ(l012.windowClass, QStringLiteral("TF_ExportacaoEFD221"));
    EXPECT_EQ(l012.windowCaption, QStringLiteral("Escrituração Fiscal Digital - V. 2.0.21"));
    EXPECT_EQ(l012.scope, l013.scope);
    EXPECT_EQ(l012.keysCleared, l013.keysCleared);
    EXPECT_EQ(l012.reportSections, l013.reportSections);
    EXPECT_EQ(l012.editor.ownershipColumns, l013.editor.ownershipColumns);
    // The lookup by version gives a function that builds the layout, hence the second pair of
    // parentheses.
    EXPECT_EQ(efd::leiauteEFD(QStringLiteral("012"))().codVer, QStringLiteral("012"));

    QStringList blocos, blocos013;
    for (const efd::BlockDef& b : l012.blocks)
        blocos << b.code;
    for (const efd::BlockDef& b : l013.blocks)
        blocos013 << b.code;
    // removeAll returns how many entries it took out, so the 1 proves "013" has block B exactly
    // once. Without that, the comparison below would also pass if neither layout had it.
    EXPECT_EQ(blocos013.removeAll(QStringLiteral("B")), 1);
    EXPECT_EQ(blocos, blocos013);

    QStringList registros = l013.registerCodes();
    EXPECT_EQ(registros.removeAll(QStringLiteral("C191")), 1);
    // Joining the codes makes order count as well as content, and a failure prints both whole
    // lists.
    EXPECT_EQ(l012.registerCodes().join(u' ').toStdString(), registros.join(u' ').toStdString());
    QStringList checagens, checagens013;
    for (const efd::RunCheck& c : l012.checks)
        checagens << c.query;
    for (const efd::RunCheck& c : l013.checks)
        checagens013 << c.query;
    // Checks are compared by query name and order; "012" neither adds nor drops one.
    EXPECT_EQ(checagens, checagens013);
}

// Table 012 (guide 2.0.22, for 2018) against table 013 (guide 3.0.1).
TEST(Layout012, FieldTableOfTheGuide2018)
{
    const efd::LayoutDef l012 = efd::layout012();
    const efd::LayoutDef l013 = efd::layout013();
    QStringList codigos = l013.fields.codes();
    // The five registers outside block B are named here. The loop adds those of "013"'s table that
    // begin with B.
    QStringList ausentes{"C191", "1960", "1970", "1975", "1980"};
    for (const QString& r : codigos)
        if (r.startsWith(u'B'))
            ausentes << r;
    // The 13 registers of block B plus the five named give 18. The count would fail if the prefix
    // loop found more or fewer.
    EXPECT_EQ(ausentes.size(), 5 + 13);
    for (const QString& r : ausentes) {
        EXPECT_FALSE(l012.fields.find(r)) << r.toStdString();
        // What table 012 must not have is taken out of "013"'s codes, so that the rest, in its
        // order, is the list expected below.
        codigos.removeAll(r);
    }
    EXPECT_EQ(l012.fields.codes().join(u' ').toStdString(), codigos.join(u' ').toStdString());

    // C170 and 1010 are 013's less their newest fields, every other register as 013's.
    const struct {
        const char* reg;
        int campos;
        // The fields of "013" that "012" lacks. For 1010, "013" has 13 fields, and 13 - 3 gives
        // the 10 in campos.
        QStringList sem;
    } mudados[] = {{"C170", 37, {"VL_ABAT_NT"}}, {"1010", 10, {"IND_GIAF1", "IND_GIAF3", "IND_GIAF4"}}};
    for (const auto& m : mudados) {
        const efd::RegisterFields& f = l012.fields.at(QString::fromLatin1(m.reg));
        const efd::RegisterFields& f013 = l013.fields.at(QString::fromLatin1(m.reg));
        EXPECT_EQ(f.size(), m.campos) << m.reg;
        EXPECT_EQ(f.level, f013.level) << m.reg;
        // "013"'s fields in their own order, less those in sem. Fields are then compared by
        // position, so one that moved fails even if its name is still there.
        QList<efd::FieldDef> esperados;
        for (const efd::FieldDef& d : f013.fields)
            if (!m.sem.contains(d.name))
                esperados << d;
        // The sizes must match before the loop, which indexes both lists with the same i; a
        // mismatch ends the test here.
        ASSERT_EQ(f.fields.size(), esperados.size()) << m.reg;
        for (int i = 0; i < f.size(); ++i) {
            EXPECT_EQ(f.fields[i].name, esperados[i].name) << m.reg;
            EXPECT_EQ(f.fields[i].kind, esperados[i].kind) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].width, esperados[i].width) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].decimals, esperados[i].decimals) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].required, esperados[i].required) << m.reg << ' ' << i;
            EXPECT_EQ(f.fields[i].check, esperados[i].check) << m.reg << ' ' << i;
        }
    }
    // The three fields taken from 1010 were its last ones, so its tenth field, IND_AER, now closes
    // the register.
    EXPECT_EQ(l012.fields.at(QStringLiteral("1010")).fields.last().name, QStringLiteral("IND_AER"));
    for (const QString& r : l012.fields.codes()) {
        // Registers outside the two above are compared by number of fields only, not by each
        // field's attributes.
        if (r != QLatin1String("C170") && r != QLatin1String("1010")) {
            EXPECT_EQ(l012.fields.at(r).size(), l013.fields.at(r).size()) << r.toStdString();
        }
    }
}

// Adds to the shared fixture the one set of options that both inventory tests regenerate with, so
// the rows stored by "013" and by "012" come from the same company, period and base date.
class Janela012 : public Fixture017 {
protected:
    // The editor's regeneration of January 2023 at 31/12/2022, as the system values it.
    static efd::OpcoesInventario opcoes()
    {
        efd::OpcoesInventario o;
        o.codigoEmpresa = 1;
        o.dataInicial = QDate(2023, 1, 1);
        o.dataFinal = QDate(2023, 1, 31);
        // The base date is the day before the period starts, and it is the date H005 shows in the
        // expected files (31122022).
        o.dataBase = QDate(2022, 12, 31);
        return o;
    }
};

// The export window names and titles itself from the layout.
TEST_F(Janela012, IsNamedAndTitledByItsLayout)
{
    auto w = std::make_unique<TF_ExportacaoEFD>(nullptr, 1, 100, 1, QDate(2023, 1, 1), QDate(2023, 1, 31),
                                                   dir.file(QStringLiteral("efd.txt")), QVariant(), efd::layout012());
    // The object name is the layout's windowClass without its leading T. It is set by
    // construction: the window is never shown here.
    EXPECT_EQ(w->objectName(), QStringLiteral("F_ExportacaoEFD221"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Escrituração Fiscal Digital - V. 2.0.21"));
}

// H010 from the stored inventory ("Último Processamento"): own stock, one
// line per item, whatever owner the stored rows name (the stock held for
// supplier 20 counts as own); "013" keeps the owner.
TEST_F(Janela012, StoredInventoryWithoutOwner)
{
    estoque();
    const efd::OpcoesInventario o = opcoes();
    // The rows are stored with "013", which keeps the owner, and both exports below read them.
    // Regenerating with "012" would store them already summed, and the test would no longer show
    // that the export itself merges them.
    ASSERT_TRUE(efd::InventarioEFD(db(), efd::layout013()).regenera(o));
    efd::ExportacaoEFDParams p = comInventario(QStringLiteral("efd.txt"));
    p.editarInventario = true;
    p.opcaoInclusao = efd::oiUltimoProcessamento;
    // The pattern keeps H001, H005 and H010 and leaves out other lines, such as the block's
    // closing H990.
    auto h010 = [](const QStringList& arquivo) { return arquivo.filter(QRegularExpression(QStringLiteral("^\\|H0[01]"))); };
    // Item 101 has two lines, own stock and that of participant 20. H005's total is the sum of the
    // items: 41,00 + 21,50 + 0,90 + 0,33 = 63,73.
    EXPECT_EQ(h010(exporta(efd::layout013(), p)),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31122022|63,73|01|"),
                           QStringLiteral("|H010|101|UN|10,000|4,100000|41,00|0|||1.1.4.01|41,00|"),
                           QStringLiteral("|H010|101|UN|5,000|4,300000|21,50|2|20||1.1.4.01|21,50|"),
                           QStringLiteral("|H010|M2000|UN|6,000|0,150000|0,90|0|||1.1.4.01|0,90|"),
                           QStringLiteral("|H010|M4000|PC|1,000|0,333333|0,33|0|||1.1.4.01|0,33|")}));
    // The two rows of item 101 become one: 10 + 5 = 15 units and 41,00 + 21,50 = 62,50. The unit
    // value is 4,300000, one of the two stored, not the average 62,50 / 15. H005 stays at 63,73,
    // since merging moves no value.
    EXPECT_EQ(h010(exporta(efd::layout012(), p)),
              (QStringList{QStringLiteral("|H001|0|"), QStringLiteral("|H005|31122022|63,73|01|"),
                           QStringLiteral("|H010|101|UN|15,000|4,300000|62,50|0|||1.1.4.01|62,50|"),
                           QStringLiteral("|H010|M2000|UN|6,000|0,150000|0,90|0|||1.1.4.01|0,90|"),
                           QStringLiteral("|H010|M4000|PC|1,000|0,333333|0,33|0|||1.1.4.01|0,33|")}));
}

// The editor's regeneration stores one row per item, its stock of every
// warehouse and owner summed, without warehouse, owner or third party.
TEST_F(Janela012, RegenerationStoresOneRowPerItem)
{
    estoque();
    const efd::OpcoesInventario o = opcoes();
    const efd::LayoutDef l012 = efd::layout012();
    ASSERT_TRUE(efd::InventarioEFD(db(), l012).regenera(o));
    // Ordering by the key fixes the row order, which the list comparison below depends on.
    kdb::Query q(db(), QStringLiteral("SELECT COD_ITEM, QTD, VL_UNIT, VL_ITEM, IND_PROP, COD_PART, CODIGO_ALMOXARIFADO "
                                      "FROM KORVA_FIS.INVENTARIO_EFD ORDER BY ID_INVENTARIO_EFD"));
    QStringList guardado;
    for (q.open(); !q.eof(); q.next()) {
        QStringList l;
        // The seven columns are read in the order of the SELECT. A NULL turns into an empty text,
        // so the last three show as the closing bars.
        for (int i = 0; i < 7; ++i)
            l << q.value(i).toString();
        guardado << l.join(u'|');
    }
    // These are the quantities and values that "012" exports above from rows stored with the
    // owner: here the merging is done when storing, there when writing.
    EXPECT_EQ(guardado, (QStringList{QStringLiteral("101|15|4.3|62.5|||"), QStringLiteral("M2000|6|0.15|0.9|||"),
                                     QStringLiteral("M4000|1|0.333333|0.33|||")}));
}

} // namespace
