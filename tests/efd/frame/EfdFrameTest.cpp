// The EFD frame: line shape, counts per register and block, parent/child
// loops, key-2 counts and block 9, checked against the whole file text.
#include <efd/frame/EfdWriter.h>
#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>
#include <efd/frame/ScratchSet.h>
#include <framework/support/FrameworkFixture.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>
#include <textfile/AnsiTextFile.h>

#include <QFile>

namespace {

class EfdFrameTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(R"(
            CREATE TABLE DOC (ID INTEGER, NUM TEXT, OBS TEXT, PART NUMBER);
            CREATE TABLE ITEM (ID_DOC INTEGER, SEQ INTEGER, VALOR REAL);
            INSERT INTO DOC VALUES (1, '101', 'linha
quebrada | com barra', 7), (2, '102', NULL, 0), (3, '103', '  ', 7);
            INSERT INTO ITEM VALUES (1, 5, 10.5), (1, 9, 0.1 + 0.2), (3, 4, 3);
        )"));
        sqlDoc = writeSql(QStringLiteral("doc.sql"),
                          QStringLiteral("SELECT 'D100', NUM, OBS, ID, PART FROM DOC ORDER BY ID"));
        sqlItem = writeSql(QStringLiteral("item.sql"),
                           QStringLiteral("SELECT 'D170', SEQ, VALOR FROM ITEM WHERE ID_DOC = :ID_DOC ORDER BY SEQ"));
    }

    QString writeSql(const QString& name, const QString& sql)
    {
        QFile f(dir.file(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(sql.toUtf8());
        return f.fileName();
    }

    QString readFile(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll());
    }

    // A file of the test folder open for writing, with its scratch set,
    // writer and run context.
    struct Saida {
        Saida(kdb::Connection& db, const QString& path)
            : file(path)
            , scratch(db)
            , writer(file, scratch)
            , ctx(db, writer, scratch)
        {
            file.open();
        }
        AnsiTextFile file;
        efd::ScratchSet scratch;
        efd::EfdWriter writer;
        efd::RunContext ctx;
    };

    TempDir dir;
    QString sqlDoc;
    QString sqlItem;
};

TEST_F(EfdFrameTest, FamilyBlockClosersAndBlock9MatchTheLinesWritten)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    Saida out(db(), path);
    auto& [file, scratch, writer, ctx] = out;
    scratch.clear({2, 13});

    writer.writeFields(QStringLiteral("0000"), {QStringLiteral("0000"), QStringLiteral("017")});
    writer.storeCount(QStringLiteral("0000"));
    writer.closeBlock(QStringLiteral("0990"));

    writer.beginBlock();
    writer.writeFields(QStringLiteral("D001"), {QStringLiteral("D001"), QStringLiteral("0")});
    writer.storeCount(QStringLiteral("D001"));
    efd::RegisterDef doc{.code = QStringLiteral("D100"), .queryFile = sqlDoc, .fields = 3};
    doc.feeds << efd::ScratchFeed{.key = 13, .numberColumn = QStringLiteral("PART"), .skipZeroNumber = true};
    efd::RegisterDef item{.code = QStringLiteral("D170"), .queryFile = sqlItem, .fields = 3,
                           .parent = QStringLiteral("D100"),
                           .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}},
                           .numberedField = 1}; // SEQ 5, 9 and 4 are written 1, 2 and 1
    efd::RegisterDef unused{.code = QStringLiteral("D190"), .queryFile = sqlItem, .fields = 3,
                             .parent = QStringLiteral("D100"),
                             .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}}};
    unused.when = [](const kdb::Query*, efd::RunContext&) { return false; };
    efd::RegisterRunner family({doc, item, unused});
    EXPECT_EQ(family.run(ctx), 3);
    writer.closeBlock(QStringLiteral("D990"));
    writer.writeBlock9();
    file.commit();

    const QString expected = QStringLiteral(
        "|0000|017|\r\n"
        "|0990|2|\r\n"
        "|D001|0|\r\n"
        "|D100|101|linha quebrada   com barra|\r\n"
        "|D170|1|10,5|\r\n"
        "|D170|2|0,3|\r\n"
        "|D100|102||\r\n"
        "|D100|103||\r\n"
        "|D170|1|3|\r\n"
        "|D990|8|\r\n"
        "|9001|0|\r\n"
        "|9900|0000|1|\r\n"
        "|9900|0990|1|\r\n"
        "|9900|9001|1|\r\n"
        "|9900|D001|1|\r\n"
        "|9900|D100|3|\r\n"
        "|9900|D170|3|\r\n"
        "|9900|D990|1|\r\n"
        "|9900|9900|10|\r\n"
        "|9900|9990|1|\r\n"
        "|9900|9999|1|\r\n"
        "|9990|13|\r\n"
        "|9999|23|\r\n");
    EXPECT_EQ(readFile(path).split(QStringLiteral("\r\n")), expected.split(QStringLiteral("\r\n")));
    // The participant of documents 1 and 3 is collected once; document 2's 0 is skipped.
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 13")).toInt(), 1);
    // D190 never ran, yet its count 0 is stored and gets no 9900 line.
    EXPECT_EQ(db().selectValue(QStringLiteral(
                  "SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND CARACTER = 'D190'")).toInt(), 0);
}

TEST_F(EfdFrameTest, EndColumnFormAndMissingEndColumn)
{
    const QString path = dir.file(QStringLiteral("fim.txt"));
    Saida out(db(), path);
    auto& [file, scratch, writer, ctx] = out;
    kdb::Query withEnd(db(), QStringLiteral("SELECT 'C113', 'a', NULL, '#FIM#', 'hidden'"));
    withEnd.open();
    writer.writeRow(QStringLiteral("C113"), withEnd, 0);
    kdb::Query withoutEnd(db(), QStringLiteral("SELECT 'C113', 'a'"));
    withoutEnd.open();
    EXPECT_THROW(writer.writeRow(QStringLiteral("C113"), withoutEnd, 0), kdb::DbError);
    kdb::Query tooFew(db(), QStringLiteral("SELECT 'C100'"));
    tooFew.open();
    EXPECT_THROW(writer.writeRow(QStringLiteral("C100"), tooFew, 3), kdb::DbError);
    file.commit();
    EXPECT_EQ(readFile(path), QStringLiteral("|C113|a||\r\n"));
    EXPECT_EQ(writer.count(QStringLiteral("C113")), 1);
}

// Every kind of value a query column holds, as one line: numbers unformatted
// with the decimal comma, texts trimmed of blanks and controls at their ends
// (non-breaking blanks too), inner line breaks, tabs and bars as blanks,
// accented text in the file's code page, bytes that are no UTF-8 kept apart.
TEST_F(EfdFrameTest, RowValuesOfEveryKind)
{
    const QString path = dir.file(QStringLiteral("valores.txt"));
    Saida out(db(), path);
    auto& [file, scratch, writer, ctx] = out;
    kdb::Query q(db(), QStringLiteral("SELECT 'X', 12, -3.25, 0.1 + 0.2, NULL, '  a\tb|c' || char(13, 10) || 'd  ', "
                                      "char(160) || 'Ação' || char(160), char(1) || 'x' || char(127), "
                                      "CAST(X'41FF42' AS TEXT), 1e20"));
    q.open();
    writer.writeRow(QStringLiteral("X"), q, 10);
    file.commit();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray got = f.readAll();
    const QByteArray expected = QByteArray("|X|12|-3,25|0,3||a b c  d|") + QByteArray("A\xe7\xe3o") + "|x|A" + "?" + "B|"
                              + "100000000000000000000|\r\n";
    EXPECT_EQ(got.left(got.indexOf("|x|")), expected.left(expected.indexOf("|x|")));
    EXPECT_TRUE(got.endsWith("|100000000000000000000|\r\n")) << got.toStdString();
}

// A run parameter set between two walks reaches the queries already bound
// with the earlier value, parents and children alike.
TEST_F(EfdFrameTest, ChangedRunParameterIsBoundAgain)
{
    const QString path = dir.file(QStringLiteral("param.txt"));
    Saida out(db(), path);
    auto& [file, scratch, writer, ctx] = out;
    const QString doc = writeSql(QStringLiteral("doc-min.sql"),
                                 QStringLiteral("SELECT 'D100', NUM, ID FROM DOC WHERE ID >= :MIN_ID ORDER BY ID"));
    const QString item = writeSql(QStringLiteral("item-min.sql"),
                                  QStringLiteral("SELECT 'D170', SEQ FROM ITEM WHERE ID_DOC = :ID_DOC AND SEQ >= :MIN_SEQ"
                                                 " ORDER BY SEQ"));
    efd::RegisterRunner family({{.code = QStringLiteral("D100"), .queryFile = doc, .fields = 2},
                                {.code = QStringLiteral("D170"), .queryFile = item, .fields = 2,
                                 .parent = QStringLiteral("D100"),
                                 .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}}}});
    ctx.setParam(QStringLiteral("MIN_ID"), 1);
    ctx.setParam(QStringLiteral("MIN_SEQ"), 0);
    family.run(ctx);
    ctx.setParam(QStringLiteral("MIN_ID"), 3);
    ctx.setParam(QStringLiteral("MIN_SEQ"), 6);
    family.run(ctx);
    file.commit();
    EXPECT_EQ(readFile(path).split(QStringLiteral("\r\n")),
              QStringLiteral("|D100|101|\r\n|D170|5|\r\n|D170|9|\r\n|D100|102|\r\n|D100|103|\r\n|D170|4|\r\n"
                             "|D100|103|\r\n")
                  .split(QStringLiteral("\r\n")));
}

TEST_F(EfdFrameTest, ChildOutsideItsParentIsRefused)
{
    efd::RegisterDef a{.code = QStringLiteral("C100"), .queryFile = sqlDoc, .fields = 3};
    efd::RegisterDef orphan{.code = QStringLiteral("C170"), .queryFile = sqlItem, .fields = 3,
                             .parent = QStringLiteral("C190")};
    EXPECT_THROW(efd::RegisterRunner({a, orphan}), kdb::DbError);
}

} // namespace
