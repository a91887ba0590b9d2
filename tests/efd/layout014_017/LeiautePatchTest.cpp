// A layout that exists only here, written as a patch of "017": one register
// removed, one register's fields changed, one query replaced and its own
// COD_VER, with nothing of "017" copied. Its file is "017"'s file with
// exactly those differences, and block 9 counts what it wrote.
#include "Fixture017.h"

#include <dialogs/ScriptedDialogs.h>

#include <QFile>

namespace {

class LeiautePatchTest : public Fixture017 {
protected:
    // The patch: COD_VER "900", no 0460, 0005 without FAX and EMAIL, 0400 from a query of its own.
    efd::LayoutDef leiaute900()
    {
        QFile f(dir.file(QStringLiteral("Q_Registro0400.sql")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT '9999' COD_NAT, 'Natureza do leiaute de teste' DESCR_NAT");
        f.close();
        efd::LayoutDef l = efd::layout017().patched(QStringLiteral("900"), dir.path());
        EXPECT_TRUE(l.remove(QStringLiteral("0460")));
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

    QStringList exportaLeiaute(const efd::LayoutDef& l, const QString& nome)
    {
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFD017 run(db(), l, params(nome));
        run.run();
        return lines(run.params().caminhoArquivo);
    }

    static QString reg(const QString& line) { return line.section(u'|', 1, 1); }
};

TEST_F(LeiautePatchTest, WritesTheNewerLayoutsFileWithItsOwnDifferences)
{
    const QStringList antigo = exporta();
    const efd::LayoutDef l = leiaute900();
    EXPECT_EQ(l.newer, QStringLiteral("017"));
    const QStringList novo = exportaLeiaute(l, QStringLiteral("efd900.txt"));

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
    } catch (const kdb::DbError& e) {
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("900"))) << e.databaseText().toStdString();
        EXPECT_TRUE(e.databaseText().contains(QStringLiteral("Q_RegistroX999")));
    }
}

} // namespace
