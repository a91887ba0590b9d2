// The store step (a generated file into its declaration's column), the check
// of a target path before an exporter runs, and the proposed file names.
#include "LancamentoFixture.h"

#include <assessment/launch/ArquivoApuracao.h>
#include <assessment/launch/CaminhoArquivo.h>
#include <assessment/launch/Declaracao.h>

#include <QDir>

namespace {

using Tipo = Declaracao::Tipo;

// Exercises the three launch helpers directly, with no window opened. The store tests write a real
// file into the fixture's folder, pass its path to grava and read the columns of assessment 10
// back from the database, so they compare what was stored and not only the result returned. The
// path and name tests read no column: they compare the returned text with the full wording or name
// expected.
class ArquivoApuracaoTest : public LancamentoFixture {
protected:
    // Opened without the Text flag, so line ends reach the disk as given. The QFile closes, and so
    // flushes, when the method returns, before grava reads the path handed back.
    QString arquivo(const QString& nome, const QByteArray& bytes)
    {
        QFile f(pasta.file(nome));
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    // Follows the order of the list below. Comparing the whole result with one name shows a
    // missing file and a write into a wrong column alike.
    QStringList colunasPreenchidas()
    {
        QStringList preenchidas;
        for (const char* c : {"ARQUIVO_EFD_FISCAL", "ARQUIVO_GIA", "ARQUIVO_SINTEGRA", "ARQUIVO_PGVAT", "ARQUIVO_DIEF"})
            if (!banco(QString::fromLatin1(c), 10).isNull())
                preenchidas << QString::fromLatin1(c);
        return preenchidas;
    }
};

TEST_F(ArquivoApuracaoTest, GuardaOArquivoNaColunaDaDeclaracao)
{
    // Bytes of every kind, a NUL and Windows-1252 text included.
    const QByteArray bytes("|0000|017|\r\n|0150|Latic\xEDnios|\0|\r\n", 27);
    const struct {
        Tipo tipo;
        const char* coluna; // nullptr: the declaration keeps no file
    } casos[] = {
        {Tipo::EFD, "ARQUIVO_EFD_FISCAL"}, {Tipo::GIA, "ARQUIVO_GIA"},     {Tipo::Sintegra, "ARQUIVO_SINTEGRA"},
        {Tipo::PGVAT, "ARQUIVO_PGVAT"},    {Tipo::DIEF, "ARQUIVO_DIEF"},   {Tipo::DMA, nullptr},
        {Tipo::DIME, nullptr},
    };
    for (const auto& c : casos) {
        const Declaracao& d = Declaracao::de(c.tipo);
        SCOPED_TRACE(d.palavra.toStdString());
        // Each pass starts with the five columns empty. Otherwise the GIA pass would still find
        // the EFD file of the pass before, and DMA and DIME could not expect an empty list.
        script(QStringLiteral("UPDATE \"KORVA_FIS.APURACAO_ICMS\" SET ARQUIVO_EFD_FISCAL = NULL, ARQUIVO_GIA = NULL,"
                              " ARQUIVO_SINTEGRA = NULL, ARQUIVO_PGVAT = NULL, ARQUIVO_DIEF = NULL;"));
        // The path as the edit holds it, blanks around it.
        EXPECT_TRUE(ArquivoApuracao(db()).grava(10, QStringLiteral("  ") + arquivo(QStringLiteral("a.txt"), bytes)
                                                        + QStringLiteral(" "),
                                                d));
        if (c.coluna) {
            EXPECT_EQ(colunasPreenchidas(), QStringList{QString::fromLatin1(c.coluna)});
            EXPECT_EQ(banco(QString::fromLatin1(c.coluna), 10).toByteArray(), bytes);
        } else {
            // For DMA and DIME grava also returns true, so true does not by itself mean that a
            // column was filled.
            EXPECT_TRUE(colunasPreenchidas().isEmpty());
        }
        // Only the assessment named.
        EXPECT_TRUE(db().selectValue(QStringLiteral("SELECT ARQUIVO_EFD_FISCAL FROM KORVA_FIS.APURACAO_ICMS"
                                                    " WHERE ID_APURACAO_ICMS = 11"))
                        .isNull());
    }
}

// Without a file at the path nothing is written: the file stored before stays.
TEST_F(ArquivoApuracaoTest, SemArquivoNadaEGuardado)
{
    const Declaracao& efd = Declaracao::de(Tipo::EFD);
    // Fatal, because the loop below proves nothing unless "antes" is stored first.
    ASSERT_TRUE(ArquivoApuracao(db()).grava(10, arquivo(QStringLiteral("antes.txt"), "antes"), efd));
    // A missing file, a folder and a path of blanks only.
    for (const QString& caminho : {pasta.file(QStringLiteral("nao-existe.txt")), pasta.path(), QStringLiteral("  ")}) {
        SCOPED_TRACE(caminho.toStdString());
        EXPECT_FALSE(ArquivoApuracao(db()).grava(10, caminho, efd));
        EXPECT_EQ(banco(QStringLiteral("ARQUIVO_EFD_FISCAL"), 10).toByteArray(), QByteArray("antes"));
    }
}

TEST_F(ArquivoApuracaoTest, CaminhoComPastaInexistenteOuQueEPastaERecusado)
{
    // Must exist before the cases run: it makes "sub/EFD-03.txt" acceptable and "sub" alone a
    // folder.
    QDir(pasta.path()).mkdir(QStringLiteral("sub"));
    const auto semPasta = [](const QString& p) {
        return QStringLiteral("A pasta \"%1\" não existe. Por favor, escolha uma pasta existente para o arquivo.")
            .arg(QDir::toNativeSeparators(p));
    };
    const auto ePasta = [](const QString& p) {
        return QStringLiteral("O caminho \"%1\" é uma pasta. Por favor, informe também o nome do arquivo.")
            .arg(QDir::toNativeSeparators(p));
    };
    // The file itself need not exist, only its folder. With two levels missing, the message names
    // the direct parent: "falta/sub/EFD-03.txt" gives "falta/sub", not "falta".
    const struct {
        QString caminho;
        QString recusa; // empty: accepted
    } casos[] = {
        {pasta.file(QStringLiteral("EFD-03.txt")), {}},
        {QStringLiteral("  ") + pasta.file(QStringLiteral("EFD-03.txt")) + QStringLiteral("  "), {}},
        {pasta.file(QStringLiteral("sub/EFD-03.txt")), {}},
        {pasta.file(QStringLiteral("falta/EFD-03.txt")), semPasta(pasta.file(QStringLiteral("falta")))},
        {pasta.file(QStringLiteral("falta/sub/EFD-03.txt")), semPasta(pasta.file(QStringLiteral("falta/sub")))},
        {pasta.file(QStringLiteral("sub")), ePasta(pasta.file(QStringLiteral("sub")))},
        {pasta.path() + QStringLiteral("/"), ePasta(pasta.path() + QStringLiteral("/"))},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho.toStdString());
        // An accepted path yields no value, which becomes the empty text of the table.
        EXPECT_EQ(CaminhoArquivo::recusa(c.caminho).value_or(QString()), c.recusa);
    }
}

TEST_F(ArquivoApuracaoTest, NomesPropostosPeloMesDoPeriodo)
{
    // Only EFD, Sintegra, GIA and PGVAT carry the month, padded to two digits: March gives "03".
    const struct {
        Tipo tipo;
        const char* nome;
    } casos[] = {
        {Tipo::EFD, "EFD-03.txt"},   {Tipo::Sintegra, "Sintegra-03.txt"}, {Tipo::GIA, "NOVAGIA-03.txt"},
        {Tipo::DMA, "ADMA.txt"},     {Tipo::DIME, "DIME.txt"},            {Tipo::PGVAT, "PGVAT-03.txt"},
        {Tipo::DIEF, "DIEF.txt"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Declaracao::de(c.tipo).nomeProposto(QDate(2023, 3, 1)), QString::fromLatin1(c.nome));
    // A month of two digits gets no extra zero.
    EXPECT_EQ(Declaracao::de(Tipo::EFD).nomeProposto(QDate(2023, 11, 1)), QStringLiteral("EFD-11.txt"));
}

} // namespace
