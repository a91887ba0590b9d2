// The accounting-inconsistency report printed to PDF and read back.
#include "PrintTestTools.h"
#include "TempDir.h"

#include <framework/print/RelatorioInconsistenciaContabil.h>

#include <report/Report.h>
#include <report/ReportRenderer.h>

#include <QRegularExpression>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

TEST(RelatorioInconsistenciaContabil, PrintsHeadsRowsWrappedDescriptionAndFooter)
{
    QStandardItemModel rows;
    rows.setHorizontalHeaderLabels(
        { QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("DATA"), QStringLiteral("CHAVE"),
            QStringLiteral("ESPECIE"), QStringLiteral("DOCUMENTO"), QStringLiteral("DESCRICAO_ERRO") });
    auto row = [&](const QVariantList& values) {
        QList<QStandardItem*> items;
        for (const QVariant& v : values) {
            auto* item = new QStandardItem;
            item->setData(v, Qt::EditRole);
            items << item;
        }
        rows.appendRow(items);
    };
    row({ 1, QStringLiteral("2024-02-10"), QStringLiteral("NFE-77"), QStringLiteral("NFE"),
        QStringLiteral("000123"),
        QStringLiteral("Conta contábil não encontrada para o histórico informado na nota de entrada, "
                       "verifique o cadastro do plano de contas antes de contabilizar novamente") });
    row({ 2, QDate(2024, 2, 11), QStringLiteral("CTE-5"), QStringLiteral("CTE"), QStringLiteral("000456"),
        QStringLiteral("Centro de custo inativo") });

    const auto report = RelatorioInconsistenciaContabil(&rows, QStringLiteral("EMPRESA DEMONSTRACAO LTDA"),
        QStringLiteral("10/02/2024 a 10/02/2024"), QDateTime(QDate(2024, 2, 12), QTime(9, 0)));
    TempDir dir;
    const QString pdf = dir.file(QStringLiteral("inconsistencias.pdf"));
    kreport::ReportRenderer(*report).writePdf(pdf);
    pdfPageToPng(pdf, shotsFolder(dir) + QStringLiteral("/inconsistencias-page1.png"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    const QString& page = pages[0];
    for (const char* text :
        { "Relação Inconsistências Contabilização", "Empresa:", "EMPRESA DEMONSTRACAO LTDA",
            "Período:", "10/02/2024 a 10/02/2024", "Emissão:", "12/02/2024", "Pag.: 1" })
        EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(page.contains(
        QRegularExpression(QStringLiteral("Empresa\\s+Espécie\\s+Documento\\s+Descrição\\s+Data\\s+Chave"))));
    EXPECT_TRUE(page.contains(
        QRegularExpression(QStringLiteral("1\\s+NFE\\s+000123\\s+Conta contábil.*10/02/2024\\s+NFE-77"))));
    EXPECT_TRUE(page.contains(QRegularExpression(
        QStringLiteral("2\\s+CTE\\s+000456\\s+Centro de custo inativo\\s+11/02/2024\\s+CTE-5"))));
    // The whole description, wrapped over lines.
    EXPECT_TRUE(page.contains(QStringLiteral("contabilizar novamente")));
}

} // namespace
