// The demo's Sintegra companies, their January computed and closed by the
// program: every line is 126 bytes with CR LF, the records follow the
// manual's order, the trailer counts the lines written, and the Mato
// Grosso do Sul company's documents reach every record family.
#include "SintegraLinhas.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <declarations/sintegra/ExportacaoSintegra.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>

#include <QHash>

namespace {

using namespace sintegra_teste;

// The manual's order of the record types.
const QStringList kOrdem{QStringLiteral("10"),    QStringLiteral("11"),    QStringLiteral("50"),
                         QStringLiteral("51"),    QStringLiteral("53"),    QStringLiteral("54"),
                         QStringLiteral("61"),    QStringLiteral("70"),    QStringLiteral("71"),
                         QStringLiteral("74"),    QStringLiteral("75"),    QStringLiteral("76"),
                         QStringLiteral("77"),    QStringLiteral("85"),    QStringLiteral("86"),
                         QStringLiteral("88-01"), QStringLiteral("88-02"), QStringLiteral("88ST"),
                         QStringLiteral("88SME"), QStringLiteral("88SMS"), QStringLiteral("88EC"),
                         QStringLiteral("88SF"),  QStringLiteral("88C"),   QStringLiteral("88D"),
                         QStringLiteral("88E"),   QStringLiteral("88T"),   QStringLiteral("88M"),
                         QStringLiteral("90")};

class SintegraDemoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }
    TempDir dir;
    dialogs::ScopedScriptedDialogs dialogos;
};

TEST_F(SintegraDemoTest, EveryLineFitsTheLayoutAndTheTrailerCountsTheLines)
{
    struct Caso {
        int empresa;
        const char* uf;
        QStringList familias; // record types the month must hold
    };
    const Caso casos[] = {
        {30, "MS",
         {"10", "11", "50", "53", "54", "70", "71", "74", "75", "76", "77", "85", "88-01", "88-02", "88ST", "88EC",
          "88SF", "90"}},
        {31, "SP", {"10", "11", "50", "54", "75", "90"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        EXPECT_FALSE(db().selectValue(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS "
                                                     "WHERE CODIGO_EMPRESA = :E AND DATA_INICIAL = '2023-01-01'"),
                                      {{QStringLiteral("E"), c.empresa}})
                         .isNull());
        const QString caminho = dir.file(QStringLiteral("SINTEGRA%1.txt").arg(c.empresa));
        sintegra::ExportacaoSintegra run(db(), {.codigoEmpresa = c.empresa, .dataInicial = QDate(2023, 1, 1),
                                                .dataFinal = QDate(2023, 1, 31), .caminhoArquivo = caminho,
                                                .ufEmpresa = QString::fromLatin1(c.uf), .tipo54e75 = true,
                                                .tipo74 = true, .dataBase = QDate(2023, 1, 31)});
        run.gerar();
        const QStringList got = linhas(caminho);
        ASSERT_GE(got.size(), 4);

        // Types in the manual's order, each once as a block.
        const QStringList t = tipos(got);
        int anterior = -1;
        for (const QString& x : t) {
            const int i = kOrdem.indexOf(x);
            ASSERT_GE(i, 0) << x.toStdString();
            EXPECT_GT(i, anterior) << "out of order: " << x.toStdString();
            anterior = i;
        }
        for (const QString& f : c.familias)
            EXPECT_TRUE(t.contains(f)) << f.toStdString();

        // Each pair of the trailer counts its lines; 99 counts the file.
        QHash<QString, int> porTipo;
        for (const QString& l : got)
            ++porTipo[l.left(2)];
        for (const char* tp : {"50", "51", "53", "54", "60", "61", "70", "71", "74", "75", "76", "77", "85", "86", "88"})
            EXPECT_EQ(contagem90(got, QString::fromLatin1(tp)), porTipo.value(QString::fromLatin1(tp))) << tp;
        EXPECT_EQ(contagem90(got, QStringLiteral("99")), got.size());
        EXPECT_EQ(porTipo.value(QStringLiteral("90")), 2);
        // The informant of 10 is the informant of 90.
        EXPECT_EQ(got.front().mid(2, 28), got.back().mid(2, 28));
    }
}

} // namespace
