// The demo's Bahia group, computed and closed by the program as a user
// would: its DMA has every line of its record's width and a trailer that
// counts its 01 lines; its PGVAT's block 9 agrees with the lines written.
// The Santa Catarina group's DIME: widths, closing counts, and quadros that
// agree with one another.
#include <assessment/demo/ApuracoesDemo.h>
#include <declarations/dief/ExportacaoDIEF.h>
#include <declarations/dime/ExportacaoDIME.h>
#include <declarations/dime/RegistrosDIME.h>
#include <declarations/dma/ExportacaoDMA.h>
#include <declarations/dma/RegistrosDMA.h>
#include <declarations/pgvat/ExportacaoPGVAT.h>
#include <framework/support/FrameworkFixture.h>
#include <support/TempDir.h>

#include <dialogs/ScriptedDialogs.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

class DeclaracoesDemoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        demo::criaDemo(handle());
    }

    QStringList linhas(const QString& caminho) const
    {
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    static constexpr int kApuracao = 2001;
    TempDir dir;
    dialogs::ScopedScriptedDialogs dialogos;
};

// The demo's creation closed the month, as its fiscal department would.
TEST_F(DeclaracoesDemoTest, TheMonthIsClosedByTheDemo)
{
    EXPECT_EQ(db().selectValue(QStringLiteral("SELECT USUARIO_FECHAMENTO || ' ' || DATA_FECHAMENTO || ' ' || "
                                              "CODIGO_RECEITA_EFD FROM KORVA_FIS.APURACAO_ICMS "
                                              "WHERE ID_APURACAO_ICMS = 2001"))
                  .toString(),
              QStringLiteral("FISCAL 2023-02-03 15:30:00 0759"));
}

TEST_F(DeclaracoesDemoTest, DmaLinesHaveTheirRecordWidths)
{
    const QString caminho = dir.file(QStringLiteral("ADMA.txt"));
    dma::ExportacaoDMA run(db(), 20, kApuracao, QDate(2023, 1, 1), QDate(2023, 1, 31), caminho);
    run.GerarArquivo();
    const QStringList got = linhas(caminho);
    ASSERT_GE(got.size(), 3);
    QHash<QString, int> porTipo;
    for (const QString& l : got) {
        const decl::DefRegistro* r = dma::registrosDMA().busca(l.left(2));
        ASSERT_NE(r, nullptr) << l.toStdString();
        EXPECT_EQ(l.toLatin1().size(), r->largura()) << l.toStdString();
        ++porTipo[r->tipo];
    }
    EXPECT_EQ(got.last(), QStringLiteral("99%1").arg(porTipo.value(QStringLiteral("01")), 5, 10, QLatin1Char('0')));
    // The computed month: debits 1 415,00, credits 105,00, 1 310,00 to pay.
    const QString r15 = got.filter(QRegularExpression(QStringLiteral("^15"))).value(0);
    EXPECT_EQ(r15.mid(16, 48), QStringLiteral("000000000000000000131000000000141500000000010500"));
    // Every record but 16 (the month has no ICMS ST).
    for (const char* tipo : {"00", "01", "08", "09", "10", "11", "13", "14", "15", "17", "21", "22", "99"})
        EXPECT_TRUE(porTipo.contains(QString::fromLatin1(tipo))) << tipo;
}

TEST_F(DeclaracoesDemoTest, PgvatBlockNineCountsTheLinesWritten)
{
    const QString caminho = dir.file(QStringLiteral("PGVAT-01.txt"));
    pgvat::ExportacaoPGVAT run(db(), {.codigoEmpresa = 20, .idApuracaoIcms = kApuracao,
                                      .dataInicial = QDate(2023, 1, 1), .dataFinal = QDate(2023, 1, 31),
                                      .caminhoArquivo = caminho});
    run.gerar();
    EXPECT_TRUE(run.problems().isEmpty());
    const QStringList got = linhas(caminho);
    QHash<QString, int> contagem;
    for (const QString& l : got)
        ++contagem[l.section(u'|', 0, 0)];
    int linhas9900 = 0;
    for (const QString& l : got) {
        const QStringList f = l.split(u'|');
        if (f[0] == QLatin1String("9900")) {
            ++linhas9900;
            EXPECT_EQ(contagem.value(f[1]), f[2].toInt()) << l.toStdString();
        }
    }
    EXPECT_EQ(linhas9900, contagem.value(QStringLiteral("9900")));
    const auto fechamento = [&](const char* reg) {
        return got.filter(QRegularExpression(QStringLiteral("^%1\\|").arg(QString::fromLatin1(reg)))).value(0);
    };
    const int bloco0 = int(std::count_if(got.begin(), got.end(), [](const QString& l) { return l.startsWith(u'0'); }));
    const int bloco5 = int(std::count_if(got.begin(), got.end(), [](const QString& l) { return l.startsWith(u'5'); }));
    EXPECT_EQ(fechamento("0990"), QStringLiteral("0990|%1").arg(bloco0));
    EXPECT_EQ(fechamento("5990"), QStringLiteral("5990|%1").arg(bloco5));
    EXPECT_EQ(fechamento("9999"), QStringLiteral("9999|%1").arg(got.size()));
    EXPECT_EQ(fechamento("5001"), QStringLiteral("5001|0"));
}

TEST_F(DeclaracoesDemoTest, DimeQuadrosAgreeWithOneAnother)
{
    const QString caminho = dir.file(QStringLiteral("DIME-01.txt"));
    dime::ExportacaoDIME run(db(), 70, 700001, QDate(2023, 1, 1), QDate(2023, 1, 31), caminho);
    run.executa();
    const QStringList got = linhas(caminho);
    ASSERT_GE(got.size(), 4);
    for (const QString& l : got) {
        const decl::DefRegistro* r = dime::registrosDIME().busca(l.left(2));
        ASSERT_NE(r, nullptr) << l.toStdString();
        EXPECT_EQ(l.toLatin1().size(), r->largura()) << l.toStdString();
        EXPECT_EQ(l.mid(2, 2), dime::quadroDe(r->tipo)) << l.toStdString();
    }
    EXPECT_EQ(got[got.size() - 2], QStringLiteral("98  %1").arg(got.size() - 2, 5, 10, QLatin1Char('0')));
    EXPECT_EQ(got.last(), QStringLiteral("99  %1").arg(got.size(), 5, 10, QLatin1Char('0')) + QStringLiteral("00001"));
    const auto itemDe = [&](const char* prefixo) {
        const QString l = got.filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(prefixo))).value(0);
        return l.isEmpty() ? -1 : l.mid(7).toLongLong();
    };
    // The computed month: debits 2 605,00, credits 360,00, 2 245,00 to pay.
    EXPECT_EQ(itemDe("300901"), 260500);
    EXPECT_EQ(itemDe("300905"), 36000);
    EXPECT_EQ(itemDe("300912"), 224500);
    EXPECT_EQ(itemDe("300999"), 224500);
    // One 5101 line for both establishments; the states' totals are the
    // accounting values of quadro 03.
    EXPECT_EQ(got.filter(QRegularExpression(QStringLiteral("^230205101"))).size(), 1);
    const auto total = [&](const char* prefixo, int inicio) {
        return got.filter(QRegularExpression(QStringLiteral("^") + QString::fromLatin1(prefixo))).value(0).mid(inicio, 17).toLongLong();
    };
    EXPECT_EQ(total("4949TT", 6), itemDe("240301"));
    EXPECT_EQ(total("5050TT", 6) + total("5050TT", 23), itemDe("240306"));
    qint64 entradas = 0;
    for (const QString& l : got.filter(QRegularExpression(QStringLiteral("^2201"))))
        entradas += l.mid(9, 17).toLongLong();
    EXPECT_EQ(entradas, itemDe("240301"));
}

// The demo's Pará group: its February closed by the program, its DIEF with
// the previous year's balances; every line has its record's published width
// and the summary is the month's (debit 1 955,00, credit 1 570,00, 385,00
// to pay).
TEST_F(DeclaracoesDemoTest, DiefOfTheParaGroup)
{
    const QString caminho = dir.file(QStringLiteral("DIEF.txt"));
    dief::CabecalhoDIEF cabecalho = dief::CabecalhoDIEF::carrega(db(), 80, QDate(2023, 2, 1), QDate(2023, 2, 28));
    EXPECT_EQ(cabecalho.nomeContador, QStringLiteral("Raimunda Cardoso Pinheiro"));
    cabecalho.geraDadosAnoAnterior = true;
    dief::ExportacaoDIEF run(db(), {80, 800001, QDate(2023, 2, 1), QDate(2023, 2, 28), caminho}, cabecalho);
    run.gerar();
    ASSERT_TRUE(run.concluido());
    const QHash<QString, int> largura{{"8810", 687}, {"8811", 78},  {"8812", 46},  {"8813", 158},
                                      {"8814", 60},  {"8815", 60},  {"8818", 144}, {"8819", 242},
                                      {"8820", 130}, {"8821", 56},  {"8823", 57}};
    QHash<QString, QString> primeira;
    for (const QString& l : linhas(caminho)) {
        EXPECT_EQ(l.size(), largura.value(l.left(4), -1)) << l.toStdString();
        if (!primeira.contains(l.left(4)))
            primeira.insert(l.left(4), l);
    }
    EXPECT_EQ(primeira.value(QStringLiteral("8818")).right(14), QStringLiteral("00000000195500"));
    EXPECT_EQ(primeira.value(QStringLiteral("8819")).right(14), QStringLiteral("00000000157000"));
    EXPECT_EQ(primeira.value(QStringLiteral("8820")).mid(4 + 7 * 14, 14), QStringLiteral("00000000038500"));
    // 8813's total is the sum of its ten positions.
    const QString r13 = primeira.value(QStringLiteral("8813"));
    qint64 soma = 0;
    for (int i = 0; i < 10; ++i)
        soma += r13.mid(4 + i * 14, 14).toLongLong();
    EXPECT_GT(soma, 0);
    EXPECT_EQ(r13.right(14).toLongLong(), soma);
}

} // namespace
