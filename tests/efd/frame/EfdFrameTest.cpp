// The EFD frame: line shape, fields written from their table, counts per
// register and block, parent/child loops (bound per row and merged), key-2
// counts and block 9, checked against the whole file text.
#include <efd/frame/EfdError.h>
#include <efd/frame/EfdWriter.h>
#include <efd/frame/RegisterRunner.h>
#include <efd/frame/RunContext.h>
#include <efd/frame/ScratchSet.h>
#include <framework/support/FrameworkFixture.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>
#include <textfile/AnsiTextFile.h>

#include <statereg/FiscalIds.h>

#include <QFile>

#include <sqlite3.h>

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
        sqlDoc = writeSql(QStringLiteral("doc.sql"), QStringLiteral("SELECT NUM, OBS, ID, PART FROM DOC ORDER BY ID"));
        sqlItem = writeSql(QStringLiteral("item.sql"),
                           QStringLiteral(
                               "SELECT NULL NUM_ITEM, SEQ, VALOR FROM ITEM WHERE ID_DOC = :ID_DOC ORDER BY SEQ"));
        layout.fields = efd::FieldTable::parse(QStringLiteral(R"(
            REG D100 2 N
              REG C 4 - O
              NUM C 3 - O
              OBS C 30 - OC
            REG D170 3 N
              REG C 4 - O
              NUM_ITEM N 3 - O
              VALOR N - 2 O
            REG D190 3 N
              REG C 4 - O
              SEQ N 3 - O
            REG D195 3 1
              REG C 4 - O
              SEQ N 3 - O
        )"));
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
        Saida(kdb::Connection& db, const QString& path, efd::LayoutDef& layout)
            : file(path)
            , scratch(db)
            , writer(file, scratch)
            , ctx(db, writer, scratch, layout)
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
    efd::LayoutDef layout;
};

TEST_F(EfdFrameTest, FamilyBlockClosersAndBlock9MatchTheLinesWritten)
{
    const QString path = dir.file(QStringLiteral("efd.txt"));
    Saida out(db(), path, layout);
    auto& [file, scratch, writer, ctx] = out;
    scratch.clear({2, 13});

    writer.writeFields(QStringLiteral("0000"), {QStringLiteral("0000"), QStringLiteral("017")});
    writer.storeCount(QStringLiteral("0000"));
    writer.closeBlock(QStringLiteral("0990"));

    writer.beginBlock();
    writer.writeFields(QStringLiteral("D001"), {QStringLiteral("D001"), QStringLiteral("0")});
    writer.storeCount(QStringLiteral("D001"));
    efd::RegisterDef doc{.code = QStringLiteral("D100"), .query = sqlDoc};
    doc.feeds << efd::ScratchFeed{.key = 13, .numberColumn = QStringLiteral("PART"), .skipZeroNumber = true};
    efd::RegisterDef item{.code = QStringLiteral("D170"),
                          .query = sqlItem,
                          .parent = QStringLiteral("D100"),
                          .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}},
                          .numbered = QStringLiteral("NUM_ITEM")}; // SEQ 5, 9 and 4 are written 1, 2 and 1
    efd::RegisterDef unused{.code = QStringLiteral("D190"),
                            .query = sqlItem,
                            .parent = QStringLiteral("D100"),
                            .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}}};
    unused.when = [](const kdb::Query*, efd::RunContext&) { return false; };
    efd::RegisterRunner family({doc, item, unused});
    EXPECT_EQ(family.run(ctx), 3);
    writer.closeBlock(QStringLiteral("D990"));
    writer.writeBlock9();
    file.commit();

    const QString expected = QStringLiteral("|0000|017|\r\n"
                                            "|0990|2|\r\n"
                                            "|D001|0|\r\n"
                                            "|D100|101|linha quebrada   com barra|\r\n"
                                            "|D170|1|10,50|\r\n"
                                            "|D170|2|0,30|\r\n"
                                            "|D100|102||\r\n"
                                            "|D100|103||\r\n"
                                            "|D170|1|3,00|\r\n"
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
    EXPECT_EQ(db().selectValue(
                      QStringLiteral("SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 2 AND CARACTER = 'D190'"))
                  .toInt(),
              0);
    EXPECT_TRUE(writer.problems().isEmpty());
}

// A child read once for the whole walk and matched by key gives the lines a
// query per parent row gives; rows of parents not walked are passed over, and
// a register of one line per parent writes its first and records the others.
TEST_F(EfdFrameTest, MergedChildWritesWhatAChildPerRowWrites)
{
    script(QStringLiteral("INSERT INTO ITEM VALUES (2, 1, 7), (9, 1, 1), (0, 3, 3);"));
    const QString doc = writeSql(QStringLiteral("doc-merge.sql"),
                                 QStringLiteral("SELECT NUM, OBS, ID FROM DOC WHERE ID <> 2 ORDER BY ID"));
    const QString porLinha = writeSql(QStringLiteral("item-row.sql"),
                                      QStringLiteral("SELECT SEQ FROM ITEM WHERE ID_DOC = :ID_DOC ORDER BY SEQ"));
    const QString juntos = writeSql(QStringLiteral("item-all.sql"),
                                    QStringLiteral("SELECT ID_DOC, SEQ FROM ITEM ORDER BY ID_DOC, SEQ"));
    auto walk = [&](const QString& name, bool merged) {
        const QString path = dir.file(name);
        Saida out(db(), path, layout);
        efd::RegisterDef d190{.code = QStringLiteral("D190"),
                              .query = merged ? juntos : porLinha,
                              .parent = QStringLiteral("D100")};
        efd::RegisterDef d195{.code = QStringLiteral("D195"),
                              .query = merged ? juntos : porLinha,
                              .parent = QStringLiteral("D100")};
        for (efd::RegisterDef* r : {&d190, &d195}) {
            if (merged)
                r->merge = {QStringLiteral("ID"), QStringLiteral("ID_DOC")};
            else
                r->bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}};
        }
        d195.code = QStringLiteral("D195");
        efd::RegisterRunner(
            {{.code = QStringLiteral("D100"), .query = doc, .document = QStringLiteral("NUM")}, d190, d195})
            .run(out.ctx);
        out.file.commit();
        QStringList problems;
        for (const efd::FieldProblem& p : out.writer.problems())
            problems << p.reg + u' ' + p.document + u' ' + p.problem;
        return std::pair{readFile(path), problems};
    };
    const auto [perRow, perRowProblems] = walk(QStringLiteral("row.txt"), false);
    const auto [merged, mergedProblems] = walk(QStringLiteral("merged.txt"), true);
    EXPECT_EQ(perRow, QStringLiteral("|D100|101|linha quebrada   com barra|\r\n|D190|5|\r\n|D190|9|\r\n|D195|5|\r\n"
                                     "|D100|103||\r\n|D190|4|\r\n|D195|4|\r\n"));
    EXPECT_EQ(merged, perRow);
    EXPECT_EQ(mergedProblems, perRowProblems);
    EXPECT_EQ(perRowProblems, QStringList{QStringLiteral("D195 101 mais de uma linha sob o mesmo registro pai")});
}

// A parent whose line carries what its children sum: the line stands before
// them in the file, written from the row the hook gives once the children
// are walked; its provisional line records nothing, and the problems keep
// the file's order (the parent's line before its children's).
TEST_F(EfdFrameTest, LineAfterChildrenStandsBeforeThemWithTheirSum)
{
    script(QStringLiteral("INSERT INTO ITEM VALUES (3, 6, NULL);"));
    layout.fields = efd::FieldTable::parse(QStringLiteral(R"(
        REG D100 2 N
          REG C 4 - O
          NUM C 3 - O
          VALOR N - 2 O
        REG D170 3 N
          REG C 4 - O
          NUM_ITEM N 3 - O
          VALOR N - 2 O
    )"));
    const QString doc = writeSql(QStringLiteral("doc-total.sql"),
                                 QStringLiteral("SELECT NUM, NULL VALOR, ID FROM DOC ORDER BY ID"));
    const QString path = dir.file(QStringLiteral("total.txt"));
    Saida out(db(), path, layout);
    double soma = 0;
    std::string num;
    std::vector<kdb::Query::Column> valores(2);
    efd::RegisterDef d100{.code = QStringLiteral("D100"), .query = doc, .document = QStringLiteral("NUM")};
    d100.lineAfterChildren = [&](const kdb::Query& row, efd::RunContext&) -> const std::vector<kdb::Query::Column>& {
        num = row.field(QStringLiteral("NUM")).asString().toStdString();
        if (num == "101")
            num += '0';
        valores[0].type = SQLITE_TEXT;
        valores[0].text = num;
        valores[1].type = SQLITE_FLOAT;
        valores[1].number = soma;
        soma = 0;
        return valores;
    };
    efd::RegisterDef d170{.code = QStringLiteral("D170"),
                          .query = sqlItem,
                          .parent = QStringLiteral("D100"),
                          .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}},
                          .numbered = QStringLiteral("NUM_ITEM")};
    d170.onRow = [&](kdb::Query& row, efd::RunContext&) {
        soma += row.field(QStringLiteral("VALOR")).value.toDouble();
        return true;
    };
    EXPECT_EQ(efd::RegisterRunner({d100, d170}).run(out.ctx), 3);
    out.file.commit();

    EXPECT_EQ(readFile(path), QStringLiteral("|D100|101|10,80|\r\n|D170|1|10,50|\r\n|D170|2|0,30|\r\n"
                                             "|D100|102|0,00|\r\n"
                                             "|D100|103|3,00|\r\n|D170|1|3,00|\r\n|D170|2||\r\n"));
    EXPECT_EQ(out.writer.count(QStringLiteral("D100")), 3);
    EXPECT_EQ(out.writer.count(QStringLiteral("D170")), 4);
    EXPECT_EQ(out.writer.fileLines(), 7);
    QStringList problems;
    for (const efd::FieldProblem& p : out.writer.problems())
        problems << p.reg + u' ' + p.field + u' ' + p.document;
    EXPECT_EQ(problems, (QStringList{QStringLiteral("D100 NUM 101"), QStringLiteral("D170 VALOR 103")}));
    QStringList guardados;
    kdb::Query chave21(db(), QStringLiteral("SELECT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21 ORDER BY ROWID"));
    for (chave21.open(); !chave21.eof(); chave21.next())
        guardados << chave21.field(QStringLiteral("CARACTER")).asString();
    ASSERT_EQ(guardados.size(), 2);
    EXPECT_TRUE(guardados[0].startsWith(QStringLiteral("D100\tNUM\t"))) << guardados[0].toStdString();
    EXPECT_TRUE(guardados[1].startsWith(QStringLiteral("D170\tVALOR\t"))) << guardados[1].toStdString();
}

TEST_F(EfdFrameTest, QueryWithoutAFieldsColumnIsRefusedNamingIt)
{
    Saida out(db(), dir.file(QStringLiteral("falta.txt")), layout);
    kdb::Query q(db(), QStringLiteral("SELECT 'a' NUM"));
    q.open();
    efd::RowColumns columns;
    try {
        out.writer.writeRow(layout.fields.at(QStringLiteral("D100")), q, columns);
        FAIL() << "no error";
    } catch (const efd::EfdError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("D100"))) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(QStringLiteral("OBS"))) << e.text().toStdString();
    }
    EXPECT_EQ(out.writer.count(QStringLiteral("D100")), 0);
}

// One field of each kind and the value a query gives it: what the line holds
// and the problem recorded (empty: none).
struct FieldCase {
    const char* name;
    const char* field; // a field table line
    const char* value; // an SQL expression
    QByteArray written;
    const char* problem;
};

class EfdFieldKinds : public EfdFrameTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EfdFieldKinds, FormatsAndChecksTheValue)
{
    const FieldCase& c = GetParam();
    layout.fields = efd::FieldTable::parse(QStringLiteral("REG X001 1 N\n REG C 4 - O\n") + QString::fromUtf8(c.field));
    const QString path = dir.file(QStringLiteral("campo.txt"));
    Saida out(db(), path, layout);
    const QString name = QString::fromUtf8(c.field).trimmed().section(u' ', 0, 0);
    kdb::Query q(db(), QStringLiteral("SELECT %1 %2, 'doc 7' DOC").arg(QString::fromUtf8(c.value), name));
    q.open();
    efd::RowColumns columns;
    out.writer.setPeriod(QDate(2023, 1, 1), QDate(2023, 1, 31));
    out.writer.writeRow(layout.fields.at(QStringLiteral("X001")), q, columns, {}, 0, QStringLiteral("doc 7"));
    out.file.commit();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("|X001|") + c.written + "|\r\n");
    const QString expected = QString::fromUtf8(c.problem);
    if (expected.isEmpty()) {
        EXPECT_TRUE(out.writer.problems().isEmpty()) << out.writer.problems().front().problem.toStdString();
    } else {
        ASSERT_EQ(out.writer.problems().size(), 1);
        const efd::FieldProblem& p = out.writer.problems().front();
        EXPECT_TRUE(p.problem.startsWith(expected)) << p.problem.toStdString();
        EXPECT_EQ(p.reg, QStringLiteral("X001"));
        EXPECT_EQ(p.field, name);
        EXPECT_EQ(p.document, QStringLiteral("doc 7"));
        // the run's inconsistency key holds the same problem
        EXPECT_EQ(db().selectValue(QStringLiteral("SELECT COUNT(*) FROM KORVA.CLAUSULA_IN WHERE CHAVE = 21 "
                                                  "AND CARACTER LIKE 'X001' || char(9) || '%'"))
                      .toInt(),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Campos, EfdFieldKinds,
    ::testing::Values(
        FieldCase{"TextoLimpo", "NOME C 20 - O", "'  a' || char(9) || 'b|c' || char(13, 10) || char(1) || 'd  '",
                  "a b c   d", ""},
        FieldCase{"TextoAcentuado", "NOME C 20 - O", "char(160) || 'Ação' || char(160)", "A\xe7\xe3o", ""},
        FieldCase{"TextoNfc", "NOME C 4 - O", "'Ac' || char(807) || 'ao'",
                  "A\xe7"
                  "ao",
                  ""},
        FieldCase{"TextoCortado", "NUM C 10 - OC", "'1234567890123'", "1234567890", "texto maior"},
        FieldCase{"TextoSemWindows1252", "NOME C 20 - O", "'a' || char(8364) || char(937) || 'b'", "a\x80?b",
                  "caractere"},
        FieldCase{"TextoSemLimite", "EMAIL C - - OC", "'x@y.com.br'", "x@y.com.br", ""},
        FieldCase{"ObrigatorioVazio", "NOME C 20 - O", "'   '", "", "campo obrigat"},
        FieldCase{"OpcionalVazio", "COMPL C 20 - OC", "NULL", "", ""},
        FieldCase{"NumeroMeioCentavo", "VL N - 2 O", "2.675", "2,68", ""},
        FieldCase{"NumeroUmCentavo", "VL N - 2 O", "1.005", "1,01", ""},
        FieldCase{"NumeroNegativo", "VL N - 2 O", "-0.005", "-0,01", "n\xc3\xbamero negativo"},
        FieldCase{"NumeroComSinal", "VL N - 2 O sinal", "-0.005", "-0,01", ""},
        FieldCase{"InteiroNegativo", "QTD N 3 - O", "'-7'", "-7", "n\xc3\xbamero negativo"},
        FieldCase{"NegativoQueArredondaAZero", "VL N - 2 O", "-0.004", "0,00", ""},
        FieldCase{"NumeroRuidoBinario", "VL N - 2 O", "0.1 + 0.2", "0,30", ""},
        FieldCase{"NumeroGrande", "VL N - 2 O", "1e6 + 0.005", "1000000,01", ""},
        FieldCase{"NumeroInteiroComDecimais", "VL N - 2 O", "100", "100,00", ""},
        FieldCase{"NumeroZero", "VL N - 2 O", "0", "0,00", ""},
        FieldCase{"NumeroZeroNegativo", "VL N - 2 O", "-0.0", "0,00", ""},
        FieldCase{"NumeroZeroQuatroDecimais", "ALIQ N 8 4 OC", "0.0", "0,0000", ""},
        FieldCase{"InteiroZero", "QTD N 3 - O", "0", "0", ""},
        FieldCase{"NumeroDeTexto", "VL N - 2 O", "'16769,5'", "16769,50", ""},
        FieldCase{"NumeroQuatroDecimais", "ALIQ N 8 4 OC", "1.65", "1,6500", ""},
        FieldCase{"NumeroLargo", "ALIQ N 6 2 OC", "12345.678", "12345,68", "n\xc3\xbamero maior"},
        FieldCase{"NumeroInvalido", "VL N - 2 O", "'abc'", "", "n\xc3\xbamero inv"},
        FieldCase{"Inteiro", "QTD N 3 - O", "7.0", "7", ""},
        FieldCase{"InteiroComZeros", "COD_PAIS N 5 - O", "'01058'", "01058", ""},
        FieldCase{"Codigo", "CFOP N 4* - O", "'5102'", "5102", ""},
        FieldCase{"CodigoCurto", "CST C 3* - O", "'00'", "00",
                  "c\xc3\xb3"
                  "digo de tamanho"},
        FieldCase{"CodigoLongo", "CST C 3* - O", "'0001'", "0001",
                  "c\xc3\xb3"
                  "digo de tamanho"},
        FieldCase{"CodigoNumerico", "COD_MUN N 7* - O", "5002704", "5002704", ""},
        FieldCase{"DataIso", "DT_DOC D 8* - O", "'2023-03-05'", "05032023", ""},
        FieldCase{"DataHora", "DT_DOC D 8* - O", "'2023-03-05 10:30:00'", "05032023", ""},
        FieldCase{"DataInvalida", "DT_DOC D 8* - O", "'5/3/2023'", "", "data inv"},
        // Fields that say what they hold (the run's period: January 2023).
        FieldCase{"Cnpj", "CNPJ N 14* - OC cnpj", "'11222333000181'", "11222333000181", ""},
        FieldCase{"CnpjErrado", "CNPJ N 14* - OC cnpj", "'11222333000182'", "11222333000182", "CNPJ com d"},
        FieldCase{"CpfErrado", "CPF N 11* - OC cpf", "'52998224724'", "52998224724", "CPF com d"},
        FieldCase{"CnpjOuCpf", "CNPJ_CPF C 14 - OC cnpj-cpf", "'52998224725'", "52998224725", ""},
        FieldCase{"ChaveDigitoErrado", "CHV_NFE N 44* - OC chave-ref", "'35230133444555000181550010000044101000044100'",
                  "35230133444555000181550010000044101000044100", "chave de acesso com d"},
        FieldCase{"Chave", "CHV_NFE N 44* - OC chave-ref", "'35230133444555000181550010000044101000044101'",
                  "35230133444555000181550010000044101000044101", ""},
        FieldCase{"DataNoPeriodo", "DT_INI D 8* - O periodo", "'2023-01-31'", "31012023", ""},
        FieldCase{"DataAntesDoPeriodo", "DT_INI D 8* - O periodo", "'2022-12-31'", "31122022",
                  "data fora do per\xc3\xadodo"},
        FieldCase{"DataAntesDoFim", "DT_DOC D 8* - O fim", "'2022-12-31'", "31122022", ""},
        FieldCase{"DataDepoisDoFim", "DT_DOC D 8* - O fim", "'2023-02-01 08:00:00'", "01022023",
                  "data fora do per\xc3\xadodo"},
        // An inventory in the file of the first or second month after its date.
        FieldCase{"InventarioDoFimDoAno", "DT_INV D 8* - O inventario", "'2022-12-31'", "31122022", ""},
        FieldCase{"InventarioDoSegundoMesAntes", "DT_INV D 8* - O inventario", "'2022-11-01'", "01112022", ""},
        FieldCase{"InventarioAntigo", "DT_INV D 8* - O inventario", "'2022-10-31'", "31102022",
                  "invent\xc3\xa1rio de data anterior"},
        FieldCase{"InventarioDepoisDoFim", "DT_INV D 8* - O inventario", "'2023-02-01'", "01022023",
                  "data fora do per\xc3\xadodo"},
        FieldCase{"CfopInvalido", "CFOP N 4* - O cfop", "'4101'", "4101", "CFOP inv"},
        FieldCase{"CfopSemOperacao", "CFOP N 4* - O cfop", "'5101'", "5101", ""}),
    [](const ::testing::TestParamInfo<FieldCase>& i) { return std::string(i.param.name); });

// The lines a field's check reads besides its own: an access key against
// its document's model, series (C100's and D100's in three positions) and
// number and against the issuer the file
// declares (0000 for an own document, the 0150 of its participant), a CFOP
// against the IND_OPER of the document it stands under, a participant
// against the 0150 lines.
TEST_F(EfdFrameTest, AccessKeysAndCfopsAreCheckedAgainstTheirDocument)
{
    layout.fields = efd::FieldTable::parse(QStringLiteral(R"(
        REG 0000 0 1
          REG C 4 - O
          CNPJ N 14* - OC cnpj
          UF C 2* - O
        REG 0150 2 N
          REG C 4 - O
          COD_PART C 60 - O
          CNPJ N 14* - OC cnpj
          CPF N 11* - OC cpf
          COD_MUN N 7* - OC
        REG C100 2 N
          REG C 4 - O
          IND_OPER C 1* - O
          IND_EMIT C 1* - O
          COD_PART C 60 - OC
          COD_MOD C 2* - O
          SER C 3 - OC
          NUM_DOC N 9 - O
          CHV_NFE N 44* - OC chave
        REG C113 4 N
          REG C 4 - O
          COD_MOD C 2* - O
          SER C 4 - OC
          NUM_DOC N 9 - O
          CHV_DOCe N 44* - OC chave
        REG C190 3 N
          REG C 4 - O
          CFOP N 4* - O cfop
        REG D100 2 N
          REG C 4 - O
          IND_EMIT C 1* - O
          COD_PART C 60 - OC
          COD_MOD C 2* - O
          SER C 4 - OC
          NUM_DOC N 9 - O
          CHV_CTE N 44* - OC chave
        REG E100 2 N
          REG C 4 - O
        REG E110 3 N
          REG C 4 - O
          CFOP N 4* - O cfop
    )"));
    const QString path = dir.file(QStringLiteral("chaves.txt"));
    Saida out(db(), path, layout);
    auto linha = [&](const char* reg, const QString& valores, const QString& documento = {}) {
        kdb::Query q(db(), QStringLiteral("SELECT ") + valores);
        q.open();
        efd::RowColumns columns;
        out.writer.writeRow(layout.fields.at(QString::fromLatin1(reg)), q, columns, {}, 0, documento);
    };
    const auto chave = [](const char* uf, const char* cnpj, int modelo, int serie, long long numero) {
        return QString::fromStdString(statereg::MontaChaveAcesso(uf, "2301", cnpj, modelo, serie, numero, 1, 4242));
    };
    auto c100 = [&](const char* oper, const char* emitente, const char* part, const char* mod, const char* ser,
                    const char* num, const QString& chv) {
        linha("C100",
              QStringLiteral("'%1' IND_OPER, '%2' IND_EMIT, '%3' COD_PART, '%4' COD_MOD, '%5' SER, '%6' NUM_DOC, "
                             "'%7' CHV_NFE")
                  .arg(QLatin1String(oper), QLatin1String(emitente), QLatin1String(part), QLatin1String(mod),
                       QLatin1String(ser), QLatin1String(num), chv),
              QString::fromLatin1(num));
    };
    linha("0000", QStringLiteral("'11222333000181' CNPJ, 'MS' UF"));
    linha("0150", QStringLiteral("'9101' COD_PART, '33444555000181' CNPJ, NULL CPF, '3550308' COD_MUN"));
    linha("0150", QStringLiteral("'9102' COD_PART, NULL CNPJ, '52998224725' CPF, NULL COD_MUN"));
    // Right: an own exit of a branch (its CNPJ root), a supplier's, a person's.
    c100("1", "0", "9101", "55", "001", "10", chave("MS", "11222333000262", 55, 1, 10));
    linha("C190", QStringLiteral("'5101' CFOP"), QStringLiteral("10"));
    c100("0", "1", "9101", "55", "001", "20", chave("SP", "33444555000181", 55, 1, 20));
    // A referenced document's series needs no three positions.
    linha("C113",
          QStringLiteral("'55' COD_MOD, '1' SER, '21' NUM_DOC, '%1' CHV_DOCe")
              .arg(chave("MS", "11222333000181", 55, 1, 21)),
          QStringLiteral("20"));
    linha("C190", QStringLiteral("'2101' CFOP"), QStringLiteral("20"));
    c100("0", "1", "9102", "55", "000", "30", chave("MT", "00052998224725", 55, 0, 30));
    // Wrong: model, series, number; an own document with the supplier's key;
    // a supplier's from another state; CFOPs of the other direction.
    c100("1", "0", "9101", "55", "001", "40", chave("MS", "11222333000181", 65, 1, 40));
    c100("1", "0", "9101", "55", "002", "50", chave("MS", "11222333000181", 55, 1, 50));
    c100("1", "0", "9101", "55", "001", "60", chave("MS", "11222333000181", 55, 1, 61));
    linha("C190", QStringLiteral("'1101' CFOP"), QStringLiteral("60"));
    c100("0", "0", "9101", "55", "001", "70", chave("SP", "33444555000181", 55, 1, 70));
    c100("0", "1", "9101", "55", "001", "80", chave("RJ", "33444555000181", 55, 1, 80));
    linha("C190", QStringLiteral("'6101' CFOP"), QStringLiteral("80"));
    // The series of an NF-e, NFC-e, CT-e or CT-e OS: the key's three digits,
    // "000" when it has none; the same number in fewer positions is wrong.
    c100("1", "0", "9101", "55", "1", "90", chave("MS", "11222333000181", 55, 1, 90));
    c100("1", "0", "9101", "65", "", "91", chave("MS", "11222333000181", 65, 0, 91));
    // A participant that no 0150 declares.
    c100("0", "1", "9103", "01", "1", "99", QString());
    auto d100 = [&](const char* mod, const char* ser, const char* num, int serie) {
        linha("D100",
              QStringLiteral("'0' IND_EMIT, NULL COD_PART, '%1' COD_MOD, '%2' SER, '%3' NUM_DOC, '%4' CHV_CTE")
                  .arg(QLatin1String(mod), QLatin1String(ser), QLatin1String(num))
                  .arg(chave("MS", "11222333000181", QByteArray(mod).toInt(), serie, QByteArray(num).toLongLong())),
              QString::fromLatin1(num));
    };
    d100("57", "003", "92", 3);
    d100("67", "000", "93", 0);
    d100("57", "3", "94", 3);
    d100("67", "0", "95", 0);
    // A CFOP under a line without IND_OPER has no direction to agree with.
    linha("E100", QStringLiteral("NULL X"));
    linha("E110", QStringLiteral("'5101' CFOP"));
    out.file.commit();

    QStringList got;
    for (const efd::FieldProblem& p : out.writer.problems())
        got << p.reg + u' ' + p.field + u' ' + p.document + u' ' + p.problem;
    EXPECT_EQ(got, (QStringList{
                       QStringLiteral("C100 CHV_NFE 40 chave de acesso de outro modelo"),
                       QStringLiteral("C100 CHV_NFE 50 chave de acesso de outra série"),
                       QStringLiteral("C100 CHV_NFE 60 chave de acesso de outro número"),
                       QStringLiteral("C190 CFOP 60 CFOP de entrada num documento de saída"),
                       QStringLiteral("C100 CHV_NFE 70 chave de acesso de outro emitente"),
                       QStringLiteral("C100 CHV_NFE 70 chave de acesso de outra UF"),
                       QStringLiteral("C100 CHV_NFE 80 chave de acesso de outra UF"),
                       QStringLiteral("C190 CFOP 80 CFOP de saída num documento de entrada"),
                       QStringLiteral("C100 SER 90 série sem as três posições da chave de acesso"),
                       QStringLiteral("C100 SER 91 série sem as três posições da chave de acesso"),
                       QStringLiteral("C100 COD_PART 99 participante sem registro 0150"),
                       QStringLiteral("D100 SER 94 série sem as três posições da chave de acesso"),
                       QStringLiteral("D100 SER 95 série sem as três posições da chave de acesso"),
                   }))
        << got.join(u'\n').toStdString();
}

// A run parameter set between two walks reaches the queries already bound
// with the earlier value, parents and children alike.
TEST_F(EfdFrameTest, ChangedRunParameterIsBoundAgain)
{
    const QString path = dir.file(QStringLiteral("param.txt"));
    layout.fields.patch(efd::FieldTable::parse(
        QStringLiteral("REG D100 2 N\n REG C 4 - O\n NUM C 3 - O\nREG D170 3 N\n REG C 4 - O\n SEQ N 3 - O\n")));
    Saida out(db(), path, layout);
    auto& [file, scratch, writer, ctx] = out;
    const QString doc = writeSql(QStringLiteral("doc-min.sql"),
                                 QStringLiteral("SELECT NUM, ID FROM DOC WHERE ID >= :MIN_ID ORDER BY ID"));
    const QString item = writeSql(QStringLiteral("item-min.sql"),
                                  QStringLiteral("SELECT SEQ FROM ITEM WHERE ID_DOC = :ID_DOC AND SEQ >= :MIN_SEQ"
                                                 " ORDER BY SEQ"));
    efd::RegisterRunner family({{.code = QStringLiteral("D100"), .query = doc},
                                {.code = QStringLiteral("D170"),
                                 .query = item,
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

// A hook's control columns are checked when its statement is prepared: a
// query without one is refused before any hook sees a row, even a query
// that has none, naming the register and the column; a column marked "?"
// may be absent.
TEST_F(EfdFrameTest, MissingControlColumnIsRefusedAtPrepare)
{
    const QString semLinhas = writeSql(QStringLiteral("doc-vazio.sql"),
                                       QStringLiteral("SELECT NUM, OBS, ID, PART FROM DOC WHERE ID < 0"));
    const struct {
        const char* nome;
        const char* docQuery; // "" for the fixture's documents
        efd::Hook hook;       // of D100 (OnRow) or of its child D170 (When)
        QStringList colunas;
        const char* erro; // empty: the run succeeds
    } casos[] = {
        {"own row, present", "", efd::Hook::OnRow, {"NUM", "PART"}, ""},
        {"own row, absent",
         "",
         efd::Hook::OnRow,
         {"NUM", "SEM_PARTICIPANTE"},
         "Registro D100: a consulta não tem a coluna de controle SEM_PARTICIPANTE (onRow)."},
        {"own row, absent, no rows",
         "vazio",
         efd::Hook::OnRow,
         {"ESCRITO"},
         "Registro D100: a consulta não tem a coluna de controle ESCRITO (onRow)."},
        {"own row, optional", "", efd::Hook::OnRow, {"SEM_PARTICIPANTE?"}, ""},
        {"parent row, absent",
         "",
         efd::Hook::When,
         {"COD_MOD"},
         "Registro D100: a consulta não tem a coluna de controle COD_MOD (when de D170)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Saida out(db(), dir.file(QStringLiteral("controle.txt")), layout);
        int linhasVistas = 0;
        efd::RegisterDef doc{.code = QStringLiteral("D100"), .query = *c.docQuery ? semLinhas : sqlDoc};
        efd::RegisterDef item{.code = QStringLiteral("D170"),
                              .query = sqlItem,
                              .parent = QStringLiteral("D100"),
                              .bindings = {{QStringLiteral("ID_DOC"), QStringLiteral("ID")}}};
        if (c.hook == efd::Hook::OnRow) {
            doc.onRow = [&linhasVistas](kdb::Query&, efd::RunContext&) { return ++linhasVistas > 0; };
            efd::declareHook(doc, efd::Hook::OnRow, c.colunas);
        } else {
            item.when = [&linhasVistas](const kdb::Query*, efd::RunContext&) { return ++linhasVistas < 0; };
            efd::declareHook(item, efd::Hook::When, c.colunas);
        }
        efd::RegisterRunner family({doc, item});
        if (!*c.erro) {
            EXPECT_NO_THROW(family.run(out.ctx));
            EXPECT_EQ(linhasVistas, 3);
            continue;
        }
        try {
            family.run(out.ctx);
            ADD_FAILURE() << "no error";
        } catch (const efd::EfdError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.erro));
        }
        EXPECT_EQ(linhasVistas, 0);
    }
}

// A hook reads its columns by position, looked up once per statement: the
// same hook, copied with what it looked up, reads the right columns of a
// query that orders them otherwise; a column the statement lacks is refused.
TEST_F(EfdFrameTest, HookColumnsFollowTheirStatement)
{
    const QString outraOrdem = writeSql(QStringLiteral("doc-desc.sql"),
                                        QStringLiteral("SELECT PART, ID, OBS, NUM FROM DOC ORDER BY ID DESC"));
    QStringList vistos;
    efd::RegisterDef doc{.code = QStringLiteral("D100"), .query = sqlDoc};
    doc.onRow = [&vistos, part = efd::HookColumn(QStringLiteral("PART")),
                 num = efd::HookColumn(QStringLiteral("NUM"))](kdb::Query& row, efd::RunContext&) {
        vistos << QString::number(part.integer(row)) + u':' + num.text(row);
        return false;
    };
    efd::declareHook(doc, efd::Hook::OnRow, {"PART", "NUM"});
    Saida out(db(), dir.file(QStringLiteral("colunas.txt")), layout);
    efd::RegisterRunner primeira({doc});
    primeira.run(out.ctx);
    efd::RegisterDef copia = primeira.defs().front();
    copia.query = outraOrdem;
    efd::RegisterRunner({copia}).run(out.ctx);
    EXPECT_EQ(vistos, (QStringList{"7:101", "0:102", "7:103", "7:103", "0:102", "7:101"}));

    kdb::Query q(db(), QStringLiteral("SELECT NUM FROM DOC"));
    q.open();
    EXPECT_THROW(efd::HookColumn(QStringLiteral("PART")).index(q), std::exception);
}

// A field marked "truncado" is cut to its decimals by the writer, where the
// others are rounded: the same values, two texts.
TEST_F(EfdFrameTest, TruncatedFieldIsCutToItsDecimals)
{
    layout.fields.patch(efd::FieldTable::parse(QStringLiteral(
        "REG D170 3 N\n REG C 4 - O\n ARREDONDADO N - 2 O\n CORTADO N - 2 O truncado\n TAXA N 8 4 OC truncado\n"
        " NEGATIVO N - 2 O sinal truncado\n")));
    const QString q = writeSql(QStringLiteral("corte.sql"),
                               QStringLiteral("SELECT 2.675 ARREDONDADO, 2.679 CORTADO, '1.65999' TAXA, -0.009 NEGATIVO "
                                              "UNION ALL SELECT 1.1 * 3, 1.1 * 3, 7, -1.239"));
    const QString path = dir.file(QStringLiteral("corte.txt"));
    Saida out(db(), path, layout);
    efd::RegisterRunner family({{.code = QStringLiteral("D170"), .query = q}});
    family.run(out.ctx);
    out.file.commit();
    EXPECT_EQ(readFile(path), QStringLiteral("|D170|2,68|2,67|1,6599|0,00|\r\n|D170|3,30|3,30|7,0000|-1,23|\r\n"));
    EXPECT_TRUE(out.writer.problems().isEmpty());
}

// A register's zero-filled field (RegisterDef::zeroFilled) writes what the
// ERP's KORVA.CODIGO_FIXO gives for the same value and length: blanks cut,
// zeros before, cut to the length, numbers as SQLite writes them, none for
// blanks alone; a plain text field (plainText) what KORVA.TIRA_ACENTO gives
// after CR, LF and TAB are replaced by nothing; a field its table lacks is refused.
TEST_F(EfdFrameTest, FieldRulesWriteWhatTheErpRoutinesGive)
{
    const struct {
        const char* value;
        int width;
    } kCasos[] = {{"'60'", 3},  {"' 5102 '", 4}, {"'51020'", 4}, {"'0'", 2},
                  {"'   '", 2}, {"''", 3},       {"NULL", 3},    {"60", 3},
                  {"5102", 4},  {"123456", 4},   {"60.0", 3},    {"6.5", 4},
                  {"-7", 3},    {"'Aé'", 4},     {"'çãoé'", 3},  {"char(9) || '1'", 3},
                  {"'1 2'", 4}};
    for (const auto& c : kCasos) {
        kdb::Query q(db(), QStringLiteral("SELECT KORVA.CODIGO_FIXO(V, %1) F, V FROM (SELECT %2 V)")
                               .arg(c.width)
                               .arg(QString::fromUtf8(c.value)));
        q.open();
        std::string buffer;
        const kdb::Query::Column f = efd::EfdWriter::zeroFilled(q.column(1), c.width, buffer);
        const kdb::Query::Column expected = q.column(0);
        EXPECT_EQ(f.type, expected.type) << c.value;
        EXPECT_EQ(std::string(f.text), std::string(expected.text)) << c.value;
    }
    for (const char* v :
         {"'Ação'", "'  linha' || char(13, 10) || 'quebrada' || char(9) || 'x  '", "'Ac' || char(769) || 'ao'",
          "'Über straße'", "'a|b'", "''", "NULL", "42", "6.5", "char(13)"}) {
        kdb::Query q(db(),
                     QStringLiteral("SELECT KORVA.TIRA_ACENTO(replace(replace(replace(V, char(13), ''), char(10), ''), "
                                    "char(9), '')) F, V FROM (SELECT %1 V)")
                         .arg(QString::fromUtf8(v)));
        q.open();
        std::string buffer;
        const kdb::Query::Column f = efd::EfdWriter::plainText(q.column(1), buffer);
        const kdb::Query::Column expected = q.column(0);
        EXPECT_EQ(f.type, expected.type) << v;
        EXPECT_EQ(std::string(f.text), std::string(expected.text)) << v;
    }

    layout.fields = efd::FieldTable::parse(
        QStringLiteral("REG X001 1 N\n REG C 4 - O\n CST N 3* - O\n COD C 10 - OC\n DESCR C - - OC\n"));
    efd::RegisterDef r;
    r.code = QStringLiteral("X001");
    r.query = writeSql(QStringLiteral("x.sql"),
                       QStringLiteral("SELECT ' 60' CST, 5102 COD, 'Pe' || char(10) || 'ça' DESCR"));
    r.zeroFilled = {{QStringLiteral("CST"), 3}, {QStringLiteral("COD"), 4}};
    r.plainText = {QStringLiteral("DESCR")};
    efd::BlockDef b;
    b.code = QStringLiteral("X");
    b.addFamily({r});
    layout.blocks = {b};
    const QString path = dir.file(QStringLiteral("zeros.txt"));
    {
        Saida out(db(), path, layout);
        efd::RegisterRunner(layout.blocks[0].steps[0].family).run(out.ctx);
        out.file.commit();
        EXPECT_TRUE(out.writer.problems().isEmpty());
    }
    EXPECT_EQ(readFile(path), QStringLiteral("|X001|060|5102|Peca|\r\n"));

    layout.blocks[0].steps[0].family[0].zeroFilled = {{QStringLiteral("CST_ICMS"), 3}};
    EXPECT_THROW(Saida(db(), dir.file(QStringLiteral("sem.txt")), layout), efd::EfdError);
}

TEST_F(EfdFrameTest, ChildOutsideItsParentIsRefused)
{
    efd::RegisterDef a{.code = QStringLiteral("C100"), .query = sqlDoc};
    efd::RegisterDef orphan{.code = QStringLiteral("C170"), .query = sqlItem, .parent = QStringLiteral("C190")};
    EXPECT_THROW(efd::RegisterRunner({a, orphan}), efd::EfdError);
}

// Malformed field tables are refused with the line that is wrong.
TEST(FieldTable, MalformedLinesAreRefused)
{
    for (const char* text :
         {"  NOME C 10 - O\n", "REG X 1 N\n NOME Z 10 - O\n", "REG X 1 N\n NOME C 10 - S\n",
          "REG X 1 N\n NOME C 1x - O\n", "REG X 1 N\n A C 1 - O\n A C 1 - O\n", "REG X 1 Q\n",
          "REG X 1 N\nREG X 1 N\n", "REG X 1 N\n A C 9 - O truncado\n", "REG X 1 N\n A N - 2 O sinal cfop\n"})
        EXPECT_THROW(efd::FieldTable::parse(QString::fromUtf8(text)), efd::EfdError) << text;
    const efd::FieldTable t = efd::FieldTable::parse(QStringLiteral("# c\nREG X 2 1\n REG C 4 - O\n V N - 2 OC\n"));
    const efd::RegisterFields& x = t.at(QStringLiteral("X"));
    EXPECT_TRUE(x.once);
    EXPECT_EQ(x.level, 2);
    ASSERT_EQ(x.size(), 2);
    EXPECT_EQ(x.fields[1].kind, efd::FieldDef::Kind::Number);
    EXPECT_EQ(x.fields[1].decimals, 2);
    EXPECT_FALSE(x.fields[1].required);
}

// A register removed from a table leaves its codes too; a patch adds new
// registers after the others and replaces those it names in place.
TEST(FieldTable, RemoveAndPatchKeepTheCodes)
{
    efd::FieldTable t = efd::FieldTable::parse(
        QStringLiteral("REG A 1 N\n REG C 4 - O\nREG B 1 N\n REG C 4 - O\nREG D 1 N\n REG C 4 - O\n"));
    t.remove(QStringLiteral("B"));
    EXPECT_EQ(t.codes(), (QStringList{QStringLiteral("A"), QStringLiteral("D")}));
    EXPECT_FALSE(t.find(QStringLiteral("B")));
    t.patch(efd::FieldTable::parse(QStringLiteral("REG E 2 1\n REG C 4 - O\nREG A 1 N\n REG C 4 - O\n V N - 2 O\n")));
    EXPECT_EQ(t.codes(), (QStringList{QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("E")}));
    EXPECT_EQ(t.at(QStringLiteral("A")).size(), 2);
}

} // namespace
