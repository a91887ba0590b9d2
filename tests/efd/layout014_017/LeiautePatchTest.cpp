// A layout that exists only here, written as a patch of "017": one register
// removed, one register's fields changed, one query replaced and its own
// COD_VER, with nothing of "017" copied. Its file is "017"'s file with
// exactly those differences, and block 9 counts what it wrote. Patches also
// state steps by name and every definition of a code that has several.
#include "Fixture017.h"

#include <efd/frame/EfdError.h>

#include <algorithm>
#include <functional>

namespace {

class LeiautePatchTest : public Fixture017 {
protected:
    // The patch: COD_VER "900", no 0460, 0005 without FAX and EMAIL, 0400 from a query of its own.
    efd::LayoutDef leiaute900()
    {
        consultaDeTeste(QStringLiteral("Q_Registro0400"),
                        "SELECT '9999' COD_NAT, 'Natureza do leiaute de teste' DESCR_NAT");
        efd::LayoutDef l = leiauteDeTeste();
        EXPECT_TRUE(l.remove({QStringLiteral("0460")}, efd::LayoutDef::Removal::Register));
        l.fields.patch(efd::FieldTable::parse(QStringLiteral(R"(
            REG 0005 2 1
              REG C 4 - O
              FANTASIA C 60 - O
              CEP N 8* - O
              END C 60 - O
              NUM C 10 - OC
              COMPL C 60 - OC
              BAIRRO C 60 - O
              FONE C 11 - OC
        )")));
        return l;
    }

    static QString reg(const QString& line) { return line.section(u'|', 1, 1); }
};

TEST_F(LeiautePatchTest, WritesTheNewerLayoutsFileWithItsOwnDifferences)
{
    const QStringList antigo = exporta();
    const efd::LayoutDef l = leiaute900();
    EXPECT_EQ(l.newer, QStringLiteral("017"));
    const QStringList novo = exporta(l, params(QStringLiteral("efd900.txt")));

    // The differences, line by line, outside block 9 (whose counts differ with them).
    auto linhas = [](const QStringList& arquivo, const char* r) {
        int n = 0;
        for (const QString& line : arquivo)
            n += reg(line) == QLatin1String(r);
        return n;
    };
    QStringList esperado;
    for (const QString& line : antigo) {
        const QString r = reg(line);
        if (r.startsWith(u'9') || r == QLatin1String("0460"))
            continue;
        if (r == QLatin1String("0000"))
            esperado << QString(line).replace(QStringLiteral("|0000|017|"), QStringLiteral("|0000|900|"));
        else if (r == QLatin1String("0005"))
            esperado << line.section(u'|', 0, 8) + u'|';
        else if (r == QLatin1String("0400"))
            continue;
        else if (r == QLatin1String("0990"))
            esperado << QStringLiteral("|0990|%1|")
                            .arg(line.section(u'|', 2, 2).toInt() - linhas(antigo, "0460") - linhas(antigo, "0400") + 1);
        else
            esperado << line;
    }
    // 0400 stands where 017's lines stood: after 0305, before 0450.
    const qsizetype at = esperado.indexOf(esperado.filter(QStringLiteral("|0450|")).value(0));
    ASSERT_GT(at, 0);
    esperado.insert(at, QStringLiteral("|0400|9999|Natureza do leiaute de teste|"));

    QStringList semBloco9;
    for (const QString& line : novo)
        if (!reg(line).startsWith(u'9'))
            semBloco9 << line;
    EXPECT_EQ(semBloco9, esperado);

    // Block 9 declares what the file holds: no 0460, one 0400, every line counted.
    EXPECT_EQ(declarado(novo, QStringLiteral("0460")), 0);
    EXPECT_EQ(declarado(novo, QStringLiteral("0400")), 1);
    EXPECT_EQ(novo.last(), QStringLiteral("|9999|%1|").arg(novo.size()));
    // The layout "017" itself is untouched by its patch.
    EXPECT_EQ(exporta(), antigo);
}

// A query the patch does not replace is found along the newer layout's
// folder; one found nowhere is refused naming the layout and the query.
TEST_F(LeiautePatchTest, QueriesAreLookedUpAlongTheNewerLayouts)
{
    const efd::LayoutDef l = leiaute900();
    EXPECT_EQ(l.queryPath(QStringLiteral("Q_Registro0400")), dir.file(QStringLiteral("Q_Registro0400.sql")));
    EXPECT_EQ(l.queryPath(QStringLiteral("Q_Registro0450")), efd::sql017(QStringLiteral("Q_Registro0450")));
    try {
        l.queryPath(QStringLiteral("Q_RegistroX999"));
        FAIL() << "no error";
    } catch (const efd::EfdError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("900"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("Q_RegistroX999")));
    }
}

QStringList passos(const efd::BlockDef& b)
{
    QStringList out;
    for (const efd::BlockStep& s : b.steps)
        out << s.name;
    return out;
}

// A patch states a block's steps by name: a family inserted after a step, a
// pass put in another's place under its own name, a step removed. A name
// the block lacks is refused naming the block and the step.
TEST_F(LeiautePatchTest, StepsAreInsertedReplacedAndRemovedByName)
{
    efd::LayoutDef l = leiauteDeTeste();
    efd::BlockDef& um = *l.block(QStringLiteral("1"));
    um.insertStepAfter(QStringLiteral("1400"), efd::BlockStep{QStringLiteral("1600"), {efd::registro(QStringLiteral("1600"), efd::RegisterDef::Count::AfterFamily)}});
    um.replaceStep(QStringLiteral("indicadores1010"),
                   efd::BlockStep{QStringLiteral("outros1010"), {}, [](efd::RunContext&) {}});
    EXPECT_TRUE(um.removeStep(QStringLiteral("1601")));
    EXPECT_FALSE(um.removeStep(QStringLiteral("1601")));
    EXPECT_EQ(passos(um), (QStringList{"outros1010", "1010", "1100", "1400", "1600", "1700"}));
    EXPECT_NE(l.find(QStringLiteral("1600")), nullptr);
    EXPECT_EQ(l.find(QStringLiteral("1601")), nullptr);

    const std::function<void()> semPasso[] = {
        [&] { um.insertStepAfter(QStringLiteral("X999"), efd::BlockStep{QStringLiteral("novo")}); },
        [&] { um.replaceStep(QStringLiteral("X999"), efd::BlockStep{QStringLiteral("novo")}); },
    };
    for (const auto& f : semPasso) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const efd::EfdError& e) {
            EXPECT_EQ(e.text(), QStringLiteral("Bloco 1: passo X999 não encontrado."));
        }
    }
    EXPECT_EQ(passos(um).size(), 6);
    // "017" keeps its own steps.
    EXPECT_EQ(passos(*efd::layout017().block(QStringLiteral("1"))),
              (QStringList{"indicadores1010", "1010", "1100", "1400", "1601", "1700"}));
}

// K235, K265 and K292 have one definition per query and one for the sum:
// find(code, query) reaches each, remove() takes every one with the field
// table and leaves the parents.
TEST_F(LeiautePatchTest, EveryDefinitionOfACodeIsFoundAndRemoved)
{
    efd::LayoutDef l = leiauteDeTeste();
    const efd::RegisterDef* tendal = l.find(QStringLiteral("K235"), QStringLiteral("Q_RegistroK235_TENDAL"));
    ASSERT_NE(tendal, nullptr);
    EXPECT_EQ(tendal->parent, QStringLiteral("K230"));
    EXPECT_EQ(l.find(QStringLiteral("K235"), QStringLiteral("Q_RegistroK265_TENDAL")), nullptr);
    const struct {
        const char* reg;
        int definicoes;
    } casos[] = {{"K235", 5}, {"K265", 4}, {"K292", 5}, {"X999", 0}};
    for (const auto& c : casos) {
        const QString reg = QString::fromLatin1(c.reg);
        EXPECT_EQ(l.remove({reg}, efd::LayoutDef::Removal::Register), c.definicoes) << c.reg;
        EXPECT_FALSE(l.registerCodes().contains(reg)) << c.reg;
        EXPECT_EQ(l.fields.find(reg), nullptr) << c.reg;
    }
    for (const char* r : {"K230", "K260", "K290", "K291"})
        EXPECT_TRUE(l.registerCodes().contains(QString::fromLatin1(r))) << r;
}

// What each removal takes: the lines and the table, the lines alone (the
// table lists a register the layout does not write), the table alone; the
// lines take the register's descendants with them.
TEST_F(LeiautePatchTest, EachRemovalTakesWhatItSays)
{
    using R = efd::LayoutDef::Removal;
    const struct {
        const char* nome;
        R removal;
        bool linhas;
        bool tabela;
    } casos[] = {{"register", R::Register, false, false},
                 {"lines", R::Lines, false, true},
                 {"field table", R::FieldTable, true, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        efd::LayoutDef l = leiauteDeTeste();
        ASSERT_TRUE(l.registerCodes().contains(QStringLiteral("K235")));
        EXPECT_EQ(l.remove({QStringLiteral("K230")}, c.removal), c.linhas ? 0 : 1);
        EXPECT_EQ(l.registerCodes().contains(QStringLiteral("K230")), c.linhas);
        EXPECT_EQ(l.registerCodes().contains(QStringLiteral("K235")), c.linhas);
        EXPECT_EQ(l.fields.find(QStringLiteral("K230")) != nullptr, c.tabela);
        EXPECT_EQ(l.fields.find(QStringLiteral("K235")) != nullptr, c.tabela || c.linhas);
    }
}

// A block removed takes its opener, closer and every register of its letter
// from the file and the table: block C follows 0990, block 9 lists no B
// register and counts the file without them; a block the layout lacks is
// refused.
TEST_F(LeiautePatchTest, ABlockIsRemovedWithItsRegisters)
{
    const QStringList antigo = exporta();
    ASSERT_EQ(std::count_if(antigo.begin(), antigo.end(), [](const QString& line) { return reg(line) == u"B001"; }), 1);
    efd::LayoutDef l = leiauteDeTeste();
    EXPECT_TRUE(l.removeBlock(QStringLiteral("B")));
    EXPECT_FALSE(l.removeBlock(QStringLiteral("B")));
    EXPECT_EQ(l.block(QStringLiteral("B")), nullptr);
    for (const QString& code : l.fields.codes())
        EXPECT_FALSE(code.startsWith(u'B')) << code.toStdString();
    EXPECT_NE(l.fields.find(QStringLiteral("C001")), nullptr);

    const QStringList novo = exporta(l, params(QStringLiteral("efd900.txt")));
    QStringList esperado;
    for (const QString& line : antigo)
        if (!reg(line).startsWith(u'9') && !reg(line).startsWith(u'B'))
            esperado << QString(line).replace(QStringLiteral("|0000|017|"), QStringLiteral("|0000|900|"));
    QStringList semBloco9;
    for (const QString& line : novo)
        if (!reg(line).startsWith(u'9'))
            semBloco9 << line;
    EXPECT_EQ(semBloco9, esperado);
    const qsizetype c001 = novo.indexOf(novo.filter(QStringLiteral("|C001|")).value(0));
    ASSERT_GT(c001, 0);
    EXPECT_TRUE(novo[c001 - 1].startsWith(QStringLiteral("|0990|")));
    EXPECT_EQ(declarado(novo, QStringLiteral("B001")), 0);
    EXPECT_EQ(declarado(novo, QStringLiteral("B990")), 0);
    EXPECT_EQ(novo.filter(QStringLiteral("|9900|B")).size(), 0);
    EXPECT_EQ(novo.last(), QStringLiteral("|9999|%1|").arg(novo.size()));
    EXPECT_EQ(declarado(novo, QStringLiteral("9900")), novo.filter(QStringLiteral("|9900|")).size());
}

} // namespace
