// A whole run of a small layout: openers with IND_MOV, empty blocks, company
// scope resolved once, and a failed run that leaves the earlier file alone.
#include <efd/frame/EfdRun.h>
#include <framework/support/FrameworkFixture.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <QFile>

namespace {

using MiniRun = efd::EfdRun;

class EfdRunTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
            INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC) VALUES
              (1, 'Matriz', '11222333000181'), (2, 'Filial', '11222333000181 '), (3, 'Outra', '44555666000172'),
              (4, 'Sem CNPJ A', NULL), (5, 'Sem CNPJ B', NULL);
            CREATE TABLE NOTA (CODIGO_EMPRESA NUMBER, NUM TEXT);
            INSERT INTO NOTA VALUES (1, '1'), (2, '2'), (3, '3'), (4, '4'), (5, '5');
        )"));
        QFile f(dir.file(QStringLiteral("c100.sql")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SELECT NUM FROM NOTA WHERE CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM EFD_EMPRESA_RUN) "
                "ORDER BY NUM");
        c100 = f.fileName();
    }

    efd::LayoutDef layout(efd::LayoutDef::Scope scope)
    {
        efd::LayoutDef l;
        l.codVer = QStringLiteral("017");
        l.scope = scope;
        l.keysCleared = {2};
        l.fields = efd::FieldTable::parse(QStringLiteral(
            "REG C100 2 N\n REG C 4 - O\n NUM C 9 - O\nREG C170 3 N\n REG C 4 - O\n NUM C 9 - O\n"
            "REG C190 3 N\n REG C 4 - O\n NUM C 9 - O\n"));
        // Block 0: 0000 with the layout's COD_VER, from a pass.
        efd::BlockDef zero{.code = QStringLiteral("0"), .closer = QStringLiteral("0990")};
        zero.addPass(QStringLiteral("0000"), [this](efd::RunContext& ctx) {
            if (failInBlock0)
                throw kdb::DbError(QStringLiteral("falha simulada"));
            ctx.writer().writeFields(QStringLiteral("0000"),
                                     {QStringLiteral("0000"), ctx.params().value(QStringLiteral("COD_VER")).toString()});
            ctx.writer().storeCount(QStringLiteral("0000"));
        });
        efd::BlockDef c{.code = QStringLiteral("C"), .opener = QStringLiteral("C001"),
                         .closer = QStringLiteral("C990")};
        c.hasContent = [](efd::RunContext&) { return true; };
        c.addFamily({{.code = QStringLiteral("C100"), .query = c100}});
        efd::BlockDef d{.code = QStringLiteral("D"), .opener = QStringLiteral("D001"),
                         .closer = QStringLiteral("D990")};
        l.blocks << zero << c << d;
        return l;
    }

    QStringList lines(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TempDir dir;
    QString c100;
    bool failInBlock0 = false;
};

TEST_F(EfdRunTest, GroupScopeReadsEveryCompanyOfTheCnpjAndEmptyBlocksCloseWithTwo)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    MiniRun run(db(), layout(efd::LayoutDef::Scope::Group),
                {.codigoEmpresa = 1, .idApuracaoIcms = 9, .dataInicial = QDate(2023, 1, 1),
                 .dataFinal = QDate(2023, 1, 31), .caminhoArquivo = QStringLiteral("  ") + path + QStringLiteral(" ")});
    run.run();
    const QStringList got = lines(path);
    const QStringList head{QStringLiteral("|0000|017|"), QStringLiteral("|0990|2|"), QStringLiteral("|C001|0|"),
                           QStringLiteral("|C100|1|"),   QStringLiteral("|C100|2|"), QStringLiteral("|C990|4|"),
                           QStringLiteral("|D001|1|"),   QStringLiteral("|D990|2|")};
    EXPECT_EQ(got.mid(0, head.size()), head);
    EXPECT_EQ(got.last(), QStringLiteral("|9999|%1|").arg(got.size()));
}

TEST_F(EfdRunTest, CompanyScopeAndCompanyWithoutCnpj)
{
    struct Case {
        int company;
        efd::LayoutDef::Scope scope;
        QStringList docs;
    } cases[] = {
        {1, efd::LayoutDef::Scope::Company, {QStringLiteral("|C100|1|")}},
        {4, efd::LayoutDef::Scope::Group, {QStringLiteral("|C100|4|")}},
        {3, efd::LayoutDef::Scope::Group, {QStringLiteral("|C100|3|")}},
    };
    for (const Case& c : cases) {
        const QString path = dir.file(QStringLiteral("efd%1.txt").arg(c.company));
        MiniRun run(db(), layout(c.scope),
                    {.codigoEmpresa = c.company, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                     .caminhoArquivo = path});
        run.run();
        QStringList docs;
        for (const QString& l : lines(path))
            if (l.startsWith(QStringLiteral("|C100|")))
                docs << l;
        EXPECT_EQ(docs, c.docs) << "company " << c.company;
    }
}

TEST_F(EfdRunTest, FailedRunLeavesTheEarlierFile)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("earlier\r\n");
    }
    failInBlock0 = true;
    MiniRun run(db(), layout(efd::LayoutDef::Scope::Group),
                {.codigoEmpresa = 1, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                 .caminhoArquivo = path});
    EXPECT_THROW(run.run(), kdb::DbError);
    EXPECT_EQ(lines(path), QStringList{QStringLiteral("earlier")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // efd.txt and c100.sql, no temp left
}

TEST_F(EfdRunTest, BlockCanWriteItsCloserAsACountedRegisterLine)
{
    efd::LayoutDef l = layout(efd::LayoutDef::Scope::Group);
    int calls = 0;
    l.block(QStringLiteral("D"))->writeCloser = [&calls](efd::RunContext& ctx) {
        ++calls;
        efd::EfdWriter& w = ctx.writer();
        w.writeFields(QStringLiteral("D990"), {QStringLiteral("D990"), QString::number(w.blockLines() + 1)});
        w.storeCount(QStringLiteral("D990"));
    };
    const QString path = dir.file(QStringLiteral("efd.txt"));
    MiniRun run(db(), l,
                {.codigoEmpresa = 3, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                 .caminhoArquivo = path});
    run.run();
    const QStringList got = lines(path);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(got.contains(QStringLiteral("|D990|2|")));
    EXPECT_TRUE(got.contains(QStringLiteral("|9900|D990|1|")));
    EXPECT_EQ(got.last(), QStringLiteral("|9999|%1|").arg(got.size()));
}

// A block whose switch is off writes nothing: no opener, no line, no closer,
// no 9900 line; switched on it is written as any other.
TEST_F(EfdRunTest, ABlockSwitchedOffLeavesNoLineOfItsOwn)
{
    for (const bool ligado : {false, true}) {
        SCOPED_TRACE(ligado);
        efd::LayoutDef l = layout(efd::LayoutDef::Scope::Group);
        int perguntas = 0;
        l.block(QStringLiteral("C"))->when = [&](efd::RunContext& ctx) {
            ++perguntas;
            return ligado && ctx.writer().count(QStringLiteral("0000")) == 1;
        };
        const QString path = dir.file(QStringLiteral("efd.txt"));
        MiniRun run(db(), l,
                    {.codigoEmpresa = 3, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                     .caminhoArquivo = path});
        run.run();
        const QStringList got = lines(path);
        EXPECT_EQ(perguntas, 1);
        QStringList blocoC;
        for (const QString& linha : got)
            if (linha.startsWith(QStringLiteral("|C")) || linha.startsWith(QStringLiteral("|9900|C")))
                blocoC << linha;
        EXPECT_EQ(blocoC, ligado ? (QStringList{QStringLiteral("|C001|0|"), QStringLiteral("|C100|3|"),
                                                QStringLiteral("|C990|3|"), QStringLiteral("|9900|C001|1|"),
                                                QStringLiteral("|9900|C100|1|"), QStringLiteral("|9900|C990|1|")})
                                 : QStringList());
        // The block after it follows block 0 directly.
        EXPECT_EQ(got.at(got.indexOf(QStringLiteral("|0990|2|")) + 1),
                  ligado ? QStringLiteral("|C001|0|") : QStringLiteral("|D001|1|"));
        EXPECT_EQ(got.last(), QStringLiteral("|9999|%1|").arg(got.size()));
    }
}

TEST_F(EfdRunTest, LayoutPatchRemovesARegisterWithItsChildren)
{
    efd::LayoutDef l = layout(efd::LayoutDef::Scope::Group);
    l.insertAfter({}, {.code = QStringLiteral("C170"), .query = c100, .parent = QStringLiteral("C100")});
    l.insertAfter(QStringLiteral("C170"), {.code = QStringLiteral("C190"), .query = c100, .parent = QStringLiteral("C100")});
    EXPECT_EQ(l.registerCodes(), (QStringList{QStringLiteral("C100"), QStringLiteral("C170"), QStringLiteral("C190")}));
    EXPECT_TRUE(l.remove({QStringLiteral("C170")}, efd::LayoutDef::Removal::Register));
    EXPECT_EQ(l.registerCodes(), (QStringList{QStringLiteral("C100"), QStringLiteral("C190")}));
    EXPECT_EQ(l.fields.find(QStringLiteral("C170")), nullptr);
    EXPECT_TRUE(l.remove({QStringLiteral("C100")}, efd::LayoutDef::Removal::Register));
    EXPECT_TRUE(l.registerCodes().isEmpty());
    EXPECT_FALSE(l.remove({QStringLiteral("C100")}, efd::LayoutDef::Removal::Register));
}

// Without a rule of its own a block declares content when a family's
// top-level query has a row; the query is opened once for both the opener and
// the family, and a family counted IfFamily stores its counts (0 included)
// only when its top-level register had rows.
TEST_F(EfdRunTest, OpenerFromTheFamiliesAndCountsOnlyForAFamilyWithRows)
{
    struct Case {
        int company;
        const char* opener;
        bool c100Counted;
    } cases[] = {
        {1, "|C001|0|", true},  // company group 1/2 has notes
        {4, "|C001|0|", true},  // a company alone with one note
        {9, "|C001|1|", false}, // no company: no note, no C100/C170 count
    };
    for (const Case& c : cases) {
        efd::LayoutDef l = layout(efd::LayoutDef::Scope::Group);
        efd::BlockDef* blocoC = l.block(QStringLiteral("C"));
        blocoC->hasContent = nullptr;
        QList<efd::RegisterDef>& familia = blocoC->steps.front().family;
        familia.front().count = efd::RegisterDef::Count::IfFamily;
        familia << efd::RegisterDef{.code = QStringLiteral("C170"), .query = c100,
                                                     .parent = QStringLiteral("C100"),
                                                     .count = efd::RegisterDef::Count::IfFamily,
                                                     .when = [](const kdb::Query*, efd::RunContext&) { return false; }};
        const QString path = dir.file(QStringLiteral("efd%1.txt").arg(c.company));
        MiniRun run(db(), l,
                    {.codigoEmpresa = c.company, .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                     .caminhoArquivo = path});
        run.run();
        EXPECT_TRUE(lines(path).contains(QString::fromLatin1(c.opener))) << "company " << c.company;
        db().selectValue(QStringLiteral("SELECT 1")); // connection still usable
        const QVariant c170 = db().selectValue(
            QStringLiteral("SELECT COUNT(*) FROM \"KORVA.CLAUSULA_IN\" WHERE CHAVE = 2 AND CARACTER = 'C170'"));
        EXPECT_EQ(c170.toInt(), c.c100Counted ? 1 : 0) << "company " << c.company;
    }
}

} // namespace
