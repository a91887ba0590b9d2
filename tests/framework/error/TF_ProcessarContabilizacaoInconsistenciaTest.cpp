#include "ShownWindows.h"

#include <framework/support/FrameworkFixture.h>

#include <framework/error/TF_ProcessarContabilizacaoInconsistencia.h>

#include <TempDir.h>
#include <db/Dataset.h>
#include <report/Report.h>
#include <report/ReportRenderer.h>
#include <widgets/DbGrid.h>

#include <QProcess>
#include <QToolButton>

namespace {

class InconsistencyWindow : public FrameworkFixture {
protected:
    void SetUp() override
    {
        FrameworkFixture::SetUp();
        script(QStringLiteral(
            "INSERT INTO \"KORVA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Comércio Vale Verde');"
            "INSERT INTO \"KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
            "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES "
            "(3, '2024-03-07', 'K2', 'NFS', '20', 'Histórico sem conta'),"
            "(3, '2024-03-05', 'K3', 'NFE', '30', 'Centro de custo inativo'),"
            "(3, '2024-03-05', 'K1', 'CTE', '10', replace(hex(zeroblob(60)), '00', 'erro '));"));
        erp::setCurrentCompany(handle(), 3);
        erp::setClock(handle(), QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    }
};

TEST_F(InconsistencyWindow, CreationReadsCompanyAndPeriodFromTheServer)
{
    TF_ProcessarContabilizacaoInconsistencia w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    // Only a to z go to upper case.
    EXPECT_EQ(w.sEmpresaContabil, QStringLiteral("COMéRCIO VALE VERDE"));
    EXPECT_EQ(w.sPeriodoContabil, QStringLiteral("05/03/2024 a 05/03/2024"));
    EXPECT_EQ(w.B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(w.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
}

TEST_F(InconsistencyWindow, RowsByDateThenSpeciesWithTheShortDescription)
{
    TF_ProcessarContabilizacaoInconsistencia w;
    w.Q_Inconsistencia.open();
    ASSERT_EQ(w.Q_Inconsistencia.rowCount(), 3);
    QStringList order;
    for (w.Q_Inconsistencia.first(); !w.Q_Inconsistencia.eof(); w.Q_Inconsistencia.next())
        order << w.Q_Inconsistencia.field(QStringLiteral("CHAVE")).asString();
    EXPECT_EQ(order, (QStringList{QStringLiteral("K1"), QStringLiteral("K3"), QStringLiteral("K2")}));
    w.Q_Inconsistencia.first();
    EXPECT_EQ(w.Q_Inconsistencia.field(QStringLiteral("DESCRICAO")).asString().size(), 250);
    EXPECT_EQ(w.Q_Inconsistencia.field(QStringLiteral("DESCRICAO_ERRO")).asString().size(), 300);
}

TEST_F(InconsistencyWindow, GridColumnsAndRowCountFooter)
{
    TF_ProcessarContabilizacaoInconsistencia w;
    w.Q_Inconsistencia.open();
    QStringList captions;
    for (const auto& c : w.cxGrid1->columns())
        captions << c.caption;
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Empresa"), QStringLiteral("Data"), QStringLiteral("Chave"),
                                     QStringLiteral("Espécie"), QStringLiteral("Documento"), QStringLiteral("Descrição")}));
    EXPECT_EQ(w.cxGrid1->fieldOf(5), QStringLiteral("DESCRICAO"));
    EXPECT_EQ(w.cxGrid1->footerText(0), QStringLiteral("Total:3"));
    // The window's own exit button stays after the print button.
    EXPECT_NE(w.B_Sair, nullptr);
}

TEST_F(InconsistencyWindow, PrintingHandsTheReportOverAndItWritesAPdf)
{
    TF_ProcessarContabilizacaoInconsistencia w;
    w.Q_Inconsistencia.open();
    TempDir dir;
    const QString pdf = dir.file(QStringLiteral("inconsistencias.pdf"));
    int printed = 0;
    auto previous = TF_ProcessarContabilizacaoInconsistencia::setPrintFunction([&](const kreport::Report& r) {
        ++printed;
        EXPECT_EQ(r.documentTitle(), QStringLiteral("Relação Inconsistências Contabilização"));
        TF_ProcessarContabilizacaoInconsistencia::printToPdf(r, pdf);
    });
    w.B_Imprime->click();
    TF_ProcessarContabilizacaoInconsistencia::setPrintFunction(std::move(previous));
    ASSERT_EQ(printed, 1);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* expected : {"Relação Inconsistências Contabilização", "Empresa:", "COMéRCIO VALE VERDE",
                                 "Período:", "05/03/2024 a 05/03/2024", "Histórico sem conta",
                                 "Centro de custo inativo", "Emissão:", "Pag.: 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The whole description is printed, wrapped.
    EXPECT_EQ(text.count(QStringLiteral("erro")), 60);
}

} // namespace
