// The export dialog: its controls, the refusal of an empty path, the file
// chosen in the save dialog, and both formats written.
#include "PrintTestTools.h"
#include "TempDir.h"

#include <framework/print/DesktopOpener.h>
#include <framework/print/TF_Print_Form5.h>
#include <framework/print/TF_RelatorioExportar.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <report/Report.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class RelatorioExportarTest : public ::testing::Test {
protected:
    RelatorioExportarTest()
        : opener([](const QUrl&) { return true; })
    {
        model.setHorizontalHeaderLabels({ QStringLiteral("CODIGO"), QStringLiteral("NOME") });
        model.appendRow(
            { new QStandardItem(QStringLiteral("1")), new QStandardItem(QStringLiteral("Alfa")) });
        report.setModel(&model);
        report.detail().setHeight(5).add(kreport::ReportItem::field({ 0, 0, 60, 5 }, QStringLiteral("NOME")));
        dialog.Q_Registro = &model;
        dialog.ppRelatorio = &report;
    }

    QStandardItemModel model;
    kreport::Report report;
    TempDir dir;
    dialogs::ScopedScriptedDialogs d;
    DesktopOpener::Scoped opener;
    TF_RelatorioExportar dialog;
};

TEST_F(RelatorioExportarTest, ControlsAndFormatOnShow)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Exportar"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Caminho"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Formato"));
    EXPECT_EQ(dialog.B_Localiza->text(), QStringLiteral("&Salvar"));
    EXPECT_EQ(dialog.B_Localiza->toolTip(), QStringLiteral("Salvar"));
    EXPECT_FALSE(TF_Global_Form5::visivel(dialog.b_detalhe));
    EXPECT_FALSE(TF_Global_Form5::visivel(dialog.b_imprime));
    EXPECT_TRUE(TF_Global_Form5::visivel(dialog.B_Localiza));
    ASSERT_EQ(dialog.cxComboFormaExportar->count(), 2);
    EXPECT_EQ(dialog.cxComboFormaExportar->itemText(0), QStringLiteral("Excel"));
    EXPECT_EQ(dialog.cxComboFormaExportar->itemText(1), QStringLiteral("PDF"));
    ASSERT_NE(dialog.F_Print_Form5, nullptr);
    EXPECT_FALSE(dialog.F_Print_Form5->isVisible());

    dialog.cxComboFormaExportar->setCurrentIndex(1);
    QString format;
    ModalShow::Scoped modal([&](QDialog&) {
        format = dialog.cxComboFormaExportar->currentText();
        return int(QDialog::Accepted);
    });
    dialog.ShowModal();
    EXPECT_EQ(format, QStringLiteral("Excel"));
}

TEST_F(RelatorioExportarTest, EmptyPathIsRefused)
{
    for (const QString& path : { QString(), QStringLiteral("   ") }) {
        d->shown.clear();
        dialog.caminho->setText(path);
        dialog.B_Localiza->click();
        ASSERT_EQ(d->shown.size(), 1);
        EXPECT_EQ(d->shown[0].text,
            QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        EXPECT_EQ(d->shown[0].icon, dialogs::Icon::Information);
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(RelatorioExportarTest, SaveDialogFillsThePath)
{
    dialog.caminho->setText(QStringLiteral("antes"));
    d->fileNames.enqueue(dir.file(QStringLiteral("escolhido.xlsx")));
    dialog.b_arquivo->click();
    EXPECT_EQ(dialog.caminho->text(), dir.file(QStringLiteral("escolhido.xlsx")));
    dialog.b_arquivo->click(); // cancelled: the path stays
    EXPECT_EQ(dialog.caminho->text(), dir.file(QStringLiteral("escolhido.xlsx")));
}

TEST_F(RelatorioExportarTest, WritesTheChosenFormat)
{
    dialog.caminho->setText(dir.file(QStringLiteral("saida.xlsx")));
    dialog.cxComboFormaExportar->setCurrentIndex(1); // PDF
    dialog.B_Localiza->click();
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("saida.pdf"))));
    EXPECT_TRUE(pdfPages(dir.file(QStringLiteral("saida.pdf"))).value(0).contains(QStringLiteral("Alfa")));
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("saida.xlsx"))));

    d->answers.enqueue(dialogs::No); // do not open the spreadsheet
    dialog.cxComboFormaExportar->setCurrentIndex(0); // Excel
    dialog.B_Localiza->click();
    const SheetCells sheet(dir.file(QStringLiteral("saida.xlsx")));
    EXPECT_EQ(sheet.values.value(QStringLiteral("B2")), QStringLiteral("Alfa"));
}

TEST(RelatorioExportarPdf, PathOfThePdf)
{
    const struct {
        const char* path;
        const char* pdf;
    } cases[] = { { "/tmp/rel", "/tmp/rel.pdf" }, { "/tmp/rel.xlsx", "/tmp/rel.pdf" },
        { "/tmp/rel.XLSX", "/tmp/rel.pdf" }, { "/tmp/rel.pdf", "/tmp/rel.pdf" },
        { "/tmp/rel.txt", "/tmp/rel.txt.pdf" } };
    for (const auto& c : cases)
        EXPECT_EQ(TF_RelatorioExportar::caminhoPdf(QString::fromLatin1(c.path)), QString::fromLatin1(c.pdf))
            << c.path;
}

} // namespace
