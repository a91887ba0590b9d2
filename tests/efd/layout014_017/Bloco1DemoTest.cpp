// The demo's January, February and March 2023 files against the layout's
// rules, March's block 1 (an indirect export, electronic payments, a
// contingency range), and March's inconsistency report printed as a picture
// for a person to look at.
#include "VerificaLeiaute017.h"

#include <efd/export/ExportacaoEFD.h>
#include <efd/layout014_017/Layout017.h>
#include <efd/export/RB_Inscricao.h>
#include <erp/ErpDatabase.h>
#include <erp/demo/Demo.h>
#include <framework/support/FrameworkFixture.h>

#include <dialogs/ScriptedDialogs.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>
#include <support/ExternalTool.h>
#include <support/QtPrinters.h>
#include <support/ShotsFolder.h>
#include <support/TempDir.h>

#include <QDir>
#include <QFile>

namespace {

// Runs the export on a newly filled demo database in each test and judges what comes out. SetUp
// fills the demo and fixes the clock, then exporta writes one month to a file in dir and reads it
// back as lines. The first two tests compare those lines with the rule checker and with a literal
// block 1. The last test drives its own run object, because it has to take the inconsistency lines
// through a callback before it can print them.
class Bloco1DemoTest : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        erp::fillDemo(handle());
        erp::setClock(handle(), QDateTime(QDate(2023, 4, 4), QTime(9, 0)));
    }

    // A run passed in must have been built with the same path, dir's demo<mes>.txt, since that is
    // the file read back here whatever its own parameters say.
    QStringList exporta(int mes, efd::ExportacaoEFD* run = nullptr)
    {
        efd::ExportacaoEFDParams p;
        p.codigoEmpresa = 1;
        p.idApuracaoIcms = mes;
        p.dataInicial = QDate(2023, mes, 1);
        // Stepping back one day from the next month's first gives the right month end: for mes 2,
        // 1 March less a day is 28 February.
        p.dataFinal = p.dataInicial.addMonths(1).addDays(-1);
        p.caminhoArquivo = dir.file(QStringLiteral("demo%1.txt").arg(mes));
        dialogs::ScopedScriptedDialogs d;
        efd::ExportacaoEFD proprio(db(), efd::layout017(), p);
        efd::ExportacaoEFD& r = run ? *run : proprio;
        if (run)
            r.gerar();
        else
            r.run();
        QFile f(p.caminhoArquivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Splitting on CRLF leaves an empty piece after the last line, which SkipEmptyParts drops.
        // It would also hide a blank line in the middle of the file.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    TempDir dir;
};

TEST_F(Bloco1DemoTest, EveryMonthPassesTheLayoutsRules)
{
    for (int mes : {1, 2, 3})
        EXPECT_EQ(verificaLeiaute017(exporta(mes)), QStringList()) << "month " << mes;
}

TEST_F(Bloco1DemoTest, MarchDeclaresItsExportPaymentsAndContingency)
{
    QStringList um;
    for (const QString& l : exporta(3))
        if (l.startsWith(QStringLiteral("|1")))
            um << l;
    // The order counts as well as the content. The closing 1990 says 12 because it counts itself
    // and 1001 along with the ten lines between them.
    const QStringList esperado = {
        QStringLiteral("|1001|0|"),
        QStringLiteral("|1010|S|N|N|N|N|N|S|S|N|N|N|N|N|"),
        QStringLiteral("|1100|2|23BR0001234567|24032023|1|||MSCU2303270088|27032023|29032023|10|160|"),
        QStringLiteral("|1105|55|1|1006|50230311222333000181550010000010065000470117|24032023|4201|"),
        QStringLiteral("|1110|4105|55|1|3301|06032023|50230345678901000175550010000033011000470130||2000,000|KG|"),
        QStringLiteral("|1601|4191||63,00|0,00|0,00|"),
        QStringLiteral("|1601|4191|4192|21,00|0,00|0,00|"),
        QStringLiteral("|1601|83456789001270||1250,00|0,00|0,00|"),
        QStringLiteral("|1700|01|55|1||1006|1009|2023000147|"),
        QStringLiteral("|1710|1007|1007|"),
        QStringLiteral("|1710|1008|1009|"),
        QStringLiteral("|1990|12|"),
    };
    EXPECT_EQ(um, esperado);
}

// The report of March as the preview shows it, first page as a PNG.
TEST_F(Bloco1DemoTest, MarchReportAsAPicture)
{
    efd::ExportacaoEFDParams p;
    p.codigoEmpresa = 1;
    p.idApuracaoIcms = 3;
    p.dataInicial = QDate(2023, 3, 1);
    p.dataFinal = QDate(2023, 3, 31);
    p.caminhoArquivo = dir.file(QStringLiteral("marco.txt"));
    efd::ExportacaoEFD run(db(), efd::layout017(), p);
    QList<efd::LinhaInconsistencia> vistas;
    // Set before gerar, so the lines land in vistas instead of a preview window.
    run.setVisualizador([&](const QList<efd::LinhaInconsistencia>& l) { vistas = l; });
    {
        dialogs::ScopedScriptedDialogs d;
        d->answers.enqueue(dialogs::Yes);
        run.gerar();
    }
    ASSERT_FALSE(vistas.isEmpty());
    // The report works from this model's address, so the model is declared first and outlives it.
    efd::InconsistenciasModel modelo(vistas);
    const auto rb = RB_Inscricao(&modelo);
    const QString shots = shotsFolder(dir);
    const QString pdf = shots + QStringLiteral("/efd017_inconsistencias_marco.pdf");
    kreport::ReportRenderer(*rb).writePdf(pdf);
    // With -singlefile pdftoppm adds no page number, so the picture gets exactly the name checked
    // below.
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                                         shots + QStringLiteral("/efd017_inconsistencias_marco")});
    EXPECT_TRUE(QFile::exists(shots + QStringLiteral("/efd017_inconsistencias_marco.png")));
    // Searches every page, since the total may fall after the first one.
    EXPECT_TRUE(pdfPages(pdf).join(u'\f').contains(QStringLiteral("Numero de inconsistências encontradas:")));
}

} // namespace
