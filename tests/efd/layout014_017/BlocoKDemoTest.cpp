// The demo's meat-packing plant (erp/demo/060_bloco_k.sql): its March 2023,
// computed and closed, gives a file with a real block K, every code of it
// declared in block 0; its April has the open production order that the EFD
// launch refuses.
#include <assessment/computation/CalculoApuracao.h>
#include <assessment/computation/FechamentoApuracao.h>
#include <assessment/launch/OrdensProducaoAbertas.h>
#include <efd/export/ExportacaoEFD.h>
#include <efd/layout014_017/Layout017.h>
#include <erp/ErpDatabase.h>
#include <erp/demo/Demo.h>
#include <framework/support/FrameworkFixture.h>

#include <dialogs/ScriptedDialogs.h>
#include <support/QtPrinters.h>
#include <support/TempDir.h>

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

QString reg(const QString& line)
{
    return line.section(u'|', 1, 1);
}

QString campo(const QString& line, int n)
{
    return line.section(u'|', n, n);
}

class BlocoKDemoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        erp::fillDemo(handle());
        erp::setClock(handle(), QDateTime(QDate(2023, 5, 10), QTime(9, 0)));
        // March computed and closed as a user would.
        CalculoApuracao(db()).Apura(40);
        FechamentoApuracao(db()).Fecha(40);
    }

    QStringList marco()
    {
        efd::ExportacaoEFDParams p;
        p.codigoEmpresa = 4;
        p.idApuracaoIcms = 40;
        p.dataInicial = QDate(2023, 3, 1);
        p.dataFinal = QDate(2023, 3, 31);
        p.caminhoArquivo = dir.file(QStringLiteral("marco.txt"));
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFD run(db(), efd::layout017(), p);
        run.run();
        EXPECT_TRUE(run.problems().isEmpty());
        QFile f(p.caminhoArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TempDir dir;
};

TEST_F(BlocoKDemoTest, MarchHasARealBlockK)
{
    const QStringList arquivo = marco();
    QStringList k;
    QSet<QString> itens, participantes, registros;
    for (const QString& l : arquivo) {
        if (reg(l).startsWith(u'K')) {
            k << l;
            registros << reg(l);
        }
        if (reg(l) == QLatin1String("0200"))
            itens << campo(l, 2);
        if (reg(l) == QLatin1String("0150"))
            participantes << campo(l, 2);
    }
    ASSERT_FALSE(k.isEmpty());
    EXPECT_EQ(k.first(), QStringLiteral("|K001|0|"));
    EXPECT_EQ(k.last(), QStringLiteral("|K990|%1|").arg(k.size()));
    for (const char* r : {"K010", "K100", "K200", "K230", "K235", "K250", "K255", "K290", "K291", "K292"})
        EXPECT_TRUE(registros.contains(QString::fromLatin1(r))) << r;
    // Own stock and stock kept by the cold store; an order open at the month's end.
    EXPECT_TRUE(k.contains(QStringLiteral("|K200|31032023|CTF001|120,000|1|9401|")));
    EXPECT_TRUE(participantes.contains(QStringLiteral("9401")));
    EXPECT_TRUE(k.contains(QStringLiteral("|K230|08032023||200-202303|CTF001|450,000000|")));
    // The livers entered by hand on the 21st: an order of their own, whose
    // weight counts in the yield the carcasses share the heads by.
    EXPECT_TRUE(k.contains(QStringLiteral("|K230|21032023|21032023|100-202303|FIG001|95,000000|")));
    EXPECT_TRUE(k.contains(QStringLiteral("|K235|21032023|BOV001|0,346084||")));
    EXPECT_TRUE(k.contains(QStringLiteral("|K235|21032023|BOV001|29,647386||")));
    EXPECT_TRUE(k.contains(QStringLiteral("|K200|31032023|FIG001|95,000|0||")));
    // Forequarters entered and dispatched as acém.
    EXPECT_TRUE(k.contains(QStringLiteral("|K220|13032023|DIA001|ACM001|12,000000|12,000000|")));
    EXPECT_TRUE(k.contains(QStringLiteral("|K220|22032023|DIA001|ACM001|40,000000|40,000000|")));
    // The field holding the item, per register.
    const QHash<QString, int> campoItem = {{"K200", 3}, {"K220", 3}, {"K230", 5}, {"K235", 3}, {"K250", 3},
                                           {"K255", 3}, {"K291", 2}, {"K292", 2}};
    for (const QString& l : k) {
        if (const int n = campoItem.value(reg(l))) {
            EXPECT_TRUE(itens.contains(campo(l, n))) << l.toStdString();
        }
    }
}

TEST_F(BlocoKDemoTest, AprilHasTheOrderTheLaunchRefuses)
{
    const OrdensProducaoAbertas ordens(db());
    const QDate hoje(2023, 5, 10);
    EXPECT_TRUE(ordens.lista(4, QDate(2023, 3, 1), QDate(2023, 3, 31), hoje).isEmpty());
    EXPECT_EQ(ordens.lista(4, QDate(2023, 4, 1), QDate(2023, 4, 30), hoje), QStringList{"408-05/04/2023"});
}

} // namespace
