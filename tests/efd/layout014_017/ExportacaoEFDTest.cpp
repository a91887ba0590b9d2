// The run as the window starts it: the configuration refusal, a target that
// cannot be written, the earlier file kept on failure, a repeated run, the
// scratch set and staging tables private to the run's connection, and the
// file's code page.
#include "Fixture017.h"

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <erp/ErpDatabase.h>
#include <erp/routines/Session.h>
#include <support/QtPrinters.h>
#include <textfile/TextFileError.h>

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sqlite3.h>

namespace {

class ExportacaoEFDTest : public Fixture017 {
protected:
    // `f` is closed when it goes out of scope, so the text is on disk before the run starts. A
    // failed assertion here leaves this helper but not the calling test.
    void escreve(const QString& path, const QByteArray& text)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // A file that cannot be opened reads as an empty array, just like an empty file, so comparing
    // two results proves nothing unless the content is checked too.
    QByteArray le(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// A company without a postal code, or whose postal code has no city, stops
// the run at the configuration check; the earlier file stays as it was.
struct SemEndereco {
    const char* nome;
    // Run on top of the data of SetUp(), before the export object is built.
    const char* sql;
};

class ConfiguracaoRecusada : public ExportacaoEFDTest, public ::testing::WithParamInterface<SemEndereco> {};

TEST_P(ConfiguracaoRecusada, RefusesWithTheMessageAndKeepsTheEarlierFile)
{
    script(QString::fromUtf8(GetParam().sql));
    const QString path = dir.file(QStringLiteral("efd.txt"));
    escreve(path, "anterior\r\n");
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    EXPECT_THROW(run.gerar(), dialogs::SilentAbort);
    // ASSERT, because the lines below index both entries. The refusal shows its own message first
    // and the general one second, and SilentAbort reaches the test after both.
    ASSERT_EQ(d->shown.size(), 2);
    EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Error);
    EXPECT_EQ(d->shown[0].text,
              QStringLiteral("Não existe Configuração do Exercício cadastrada para o Ano relativo ao período selecionado! "));
    EXPECT_EQ(d->shown[1].text, QStringLiteral("Erro ao tentar gerar o arquivo!"));
    EXPECT_EQ(le(path), QByteArray("anterior\r\n"));
    // The folder may hold efd.txt alone, so a partial or temporary file left behind by the refused
    // run fails here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("efd.txt")});
}

// Each case cuts one link of the chain company 1, postal code '79002-000', city 1. The first
// empties the company's CEP; the second keeps it and takes the city from the CEP row.
INSTANTIATE_TEST_SUITE_P(
    Empresa, ConfiguracaoRecusada,
    ::testing::Values(SemEndereco{"SemCep", R"(UPDATE "KORVA_FIS.EMPRESA" SET CEP = NULL WHERE CODIGO_EMPRESA = 1)"},
                      SemEndereco{"CepSemCidade",
                                  R"(UPDATE "KORVA_FIN.CEP" SET CODIGO_CIDADE = NULL WHERE CEP = '79002-000')"}),
    [](const ::testing::TestParamInfo<SemEndereco>& i) { return std::string(i.param.nome); });

// Here gerar() lets the TextFileError through after a single dialog. The first target lies in a
// folder that does not exist; the second is the test's own folder, which exists but cannot be
// opened as a file.
TEST_F(ExportacaoEFDTest, TargetThatCannotBeCreatedGivesTheSystemsReason)
{
    struct Caso {
        QString alvo;
        int erro;
    } casos[] = {
        {dir.file(QStringLiteral("nao-existe/efd.txt")), ENOENT},
        {dir.path(), EISDIR},
    };
    for (const Caso& c : casos) {
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFDParams p = params(QStringLiteral("x"));
        // Replaces the path made by params(), which lies inside the test's folder and could be
        // created.
        p.caminhoArquivo = c.alvo;
        efd::ExportacaoEFD run(db(), efd::layout017(), p);
        try {
            run.gerar();
            ADD_FAILURE() << "no error for " << c.alvo.toStdString();
        } catch (const TextFileError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(c.alvo.toStdString()), std::string::npos) << m;
            // Comparing with strerror() keeps the check independent of the platform's wording for
            // the error.
            EXPECT_NE(m.find(std::strerror(c.erro)), std::string::npos) << m;
        }
        EXPECT_EQ(d->texts_shown(), QStringList{QStringLiteral("Erro ao tentar gerar o arquivo!")});
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportacaoEFDTest, RunTwiceGivesTheSameFileAndTheCompletionMessage)
{
    dialogs::ScopedScriptedDialogs d;
    efd::ExportacaoEFD run(db(), efd::layout017(), params(QStringLiteral("efd.txt")));
    run.gerar();
    // Read before the second run, which writes to the same path.
    const QByteArray primeiro = le(dir.file(QStringLiteral("efd.txt")));
    run.gerar();
    EXPECT_EQ(le(dir.file(QStringLiteral("efd.txt"))), primeiro);
    EXPECT_EQ(d->texts_shown(),
              (QStringList{QStringLiteral("Processamento Concluído!"), QStringLiteral("Processamento Concluído!")}));
    // Windows-1252, CR LF: "Laticínios" with í as one byte.
    EXPECT_TRUE(primeiro.startsWith("|0000|017|0|01012023|31012023|Latic\xEDnios Boa Vista Ltda|"));
    EXPECT_TRUE(primeiro.endsWith("|\r\n"));
}

TEST_F(ExportacaoEFDTest, ScratchSetAndStagingArePrivateToTheRunsConnection)
{
    // Two connections to one database file: the other's scratch keys and
    // staging rows survive this run, and this run sees none of them.
    const QString base = dir.file(QStringLiteral("korva.db"));
    sqlite3* a = erp::openDatabase(base, true);
    sqlite3* b = erp::openDatabase(base, true);
    // This file has none of the fixture's rows, so it gets the least the run needs: a company
    // whose postal code leads to a city, and an assessment for January.
    erp::execScript(a, QStringLiteral(R"(
        INSERT INTO "KORVA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, CEP) VALUES (1, 'Empresa', '1', 'MS', '1');
        INSERT INTO "KORVA_FIN.CEP" (CEP, CODIGO_CIDADE) VALUES ('1', 1);
        INSERT INTO "KORVA_FIN.CIDADE" (CODIGO_CIDADE, CODIGO_IBGE) VALUES (1, 5002704);
        INSERT INTO "KORVA_FIS.APURACAO_ICMS" (ID_APURACAO_ICMS, CODIGO_EMPRESA, DATA_INICIAL, DATA_FINAL)
          VALUES (1, 1, '2023-01-01', '2023-01-31');
    )"));
    // Rows chosen to be visible if they leaked into the run: key 2 would appear as "|9900|C100|7|"
    // and participant '99' as a 0150 line.
    erp::execScript(b, QStringLiteral(R"(
        INSERT INTO "KORVA.CLAUSULA_IN" (CHAVE, CARACTER, NUMERO) VALUES (2, 'C100', 7), (13, NULL, 99);
        INSERT INTO "KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150" (ID_ENTIDADE_DEST, NOME_DEST) VALUES ('99', 'Outra');
    )"));
    {
        kdb::Connection conn;
        conn.adopt(a);
        efd::ExportacaoEFDParams p = params(QStringLiteral("a.txt"));
        // params() names assessment 100, which exists in the fixture's database but not in this
        // one.
        p.idApuracaoIcms = 1;
        efd::ExportacaoEFD run(conn, efd::layout017(), p);
        dialogs::ScopedScriptedDialogs d;
        run.run();
        // The test closes `a` itself further down, so conn has to let go of the handle before it
        // is destroyed.
        conn.dropHandle();
    }
    for (const QString& l : lines(dir.file(QStringLiteral("a.txt"))))
        EXPECT_FALSE(l.startsWith(QStringLiteral("|0150|")) || l == QStringLiteral("|9900|C100|7|")) << l.toStdString();
    // Counted through `b`: the two scratch rows and the one staging row inserted above must still
    // be there after the run on `a`.
    EXPECT_EQ(erp::selectValue(b, QStringLiteral("SELECT COUNT(*) FROM \"KORVA.CLAUSULA_IN\"")).toInt(), 2);
    EXPECT_EQ(erp::selectValue(b, QStringLiteral("SELECT COUNT(*) FROM \"KORVA_NFE.TEMP_INSCRICAO_ESTADUAL_0150\"")).toInt(), 1);
    sqlite3_close_v2(a);
    sqlite3_close_v2(b);
}

} // namespace
