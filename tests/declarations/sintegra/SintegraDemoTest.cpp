// The demo's Sintegra companies, their January computed and closed by the
// program: every line is 126 bytes with CR LF, the records follow the
// manual's order, the trailer counts the lines written, the Mato Grosso do
// Sul company's documents reach every record family, and nothing is
// recorded as bad data.
#include "SintegraLinhas.h"

#include <assessment/demo/ApuracoesDemo.h>
#include <declarations/sintegra/ExportacaoSintegra.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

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

// The product codes a record holds at [posicao, posicao + largura), trimmed.
QStringList codigos(const QStringList& ls, const char* tipo, int posicao, int largura)
{
    QStringList c;
    for (const QString& l : ls)
        if (l.startsWith(QLatin1String(tipo)) && !l.mid(posicao, largura).trimmed().isEmpty())
            c << l.mid(posicao, largura).trimmed();
    return c;
}

TEST_F(SintegraDemoTest, EveryLineFitsTheLayoutAndTheTrailerCountsTheLines)
{
    struct CasoDemo {
        int empresa;
        const char* uf;
        bool tipo54e75;
        bool tipo74;
        QStringList familias; // record types the month must hold
    };
    const CasoDemo casos[] = {
        {30, "MS", true, true,
         {"10", "11", "50", "53", "54", "70", "71", "74", "75", "76", "77", "85", "88-01", "88-02", "88ST", "88EC",
          "88SF", "90"}},
        {31, "SP", true, true, {"10", "11", "50", "54", "75", "90"}},
        // Without "Tipo 54, 75" the services of 77 still have their 75.
        {30, "MS", false, false, {"10", "11", "50", "70", "71", "75", "76", "77", "90"}},
    };
    for (const CasoDemo& c : casos) {
        SCOPED_TRACE(c.empresa);
        SCOPED_TRACE(c.tipo54e75);
        EXPECT_FALSE(db().selectValue(QStringLiteral("SELECT DATA_FECHAMENTO FROM KORVA_FIS.APURACAO_ICMS "
                                                     "WHERE CODIGO_EMPRESA = :E AND DATA_INICIAL = '2023-01-01'"),
                                      {{QStringLiteral("E"), c.empresa}})
                         .isNull());
        const QString caminho = dir.file(QStringLiteral("SINTEGRA%1.txt").arg(c.empresa));
        sintegra::ExportacaoSintegra run(db(), {.codigoEmpresa = c.empresa, .dataInicial = QDate(2023, 1, 1),
                                                .dataFinal = QDate(2023, 1, 31), .caminhoArquivo = caminho,
                                                .ufEmpresa = QString::fromLatin1(c.uf), .tipo54e75 = c.tipo54e75,
                                                .tipo74 = c.tipo74, .dataBase = QDate(2023, 1, 31)});
        run.gerar();
        // The demo's data is clean: nothing to record.
        QStringList inconsistencias;
        for (const decl::Inconsistencia& i : run.inconsistencias())
            inconsistencias << i.texto();
        EXPECT_EQ(inconsistencias, QStringList{});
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

        // The trailer pairs only the types the file holds, each with its
        // lines; 99 counts the file; every 90 line ends with their number.
        QHash<QString, int> porTipo;
        for (const QString& l : got)
            ++porTipo[l.left(2)];
        for (const char* tp : {"50", "51", "53", "54", "60", "61", "70", "71", "74", "75", "76", "77", "85", "86", "88"})
            EXPECT_EQ(contagem90(got, QString::fromLatin1(tp)), porTipo.value(QString::fromLatin1(tp), -1)) << tp;
        EXPECT_EQ(contagem90(got, QStringLiteral("99")), got.size());
        for (const QString& l : got.filter(QRegularExpression(QStringLiteral("^90"))))
            EXPECT_EQ(l.right(1), QString::number(porTipo.value(QStringLiteral("90"))));
        // The informant of 10 is the informant of 90.
        EXPECT_EQ(got.front().mid(2, 28), got.back().mid(2, 28));

        // 54 by CNPJ, series, number and item number.
        QStringList chaves;
        for (const QString& l : got.filter(QRegularExpression(QStringLiteral("^54"))))
            chaves << l.mid(2, 14) + l.mid(18, 9) + l.mid(34, 3);
        QStringList ordenadas = chaves;
        std::sort(ordenadas.begin(), ordenadas.end());
        EXPECT_EQ(chaves, ordenadas);

        // Every code of 54, 74 and 77 has its 75.
        const QStringList r75 = codigos(got, "75", 18, 14);
        for (const QString& codigo : codigos(got, "54", 37, 14) + codigos(got, "74", 10, 14) + codigos(got, "77", 40, 11))
            EXPECT_TRUE(r75.contains(codigo)) << codigo.toStdString();
    }
}

} // namespace
