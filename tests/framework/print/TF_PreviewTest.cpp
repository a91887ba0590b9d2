// The preview window on the offscreen platform: pages, the page box and its
// keys, the zoom list, printing through a replaced printer dialog, and a
// picture of the window.
#include "PrintTestTools.h"
#include "TempDir.h"

#include <framework/print/PrinterDialog.h>
#include <framework/print/TF_Preview.h>
#include <framework/print/TNumEdit.h>
#include <framework/start/ModalShow.h>

#include <dialogs/ScriptedDialogs.h>
#include <dialogs/SlotGuard.h>
#include <report/Report.h>
#include <report/ReportError.h>
#include <report/ReportPreviewWidget.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A report of three pages: 150 numbered lines under a title.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({ QStringLiteral("LINHA"), QStringLiteral("TEXTO") });
        for (int i = 1; i <= 150; ++i)
            model.appendRow({ new QStandardItem(QString::number(i)),
                new QStandardItem(QStringLiteral("Linha de teste %1").arg(i)) });
        report.setModel(&model);
        report.title().setHeight(12).add(
            kreport::ReportItem::text({ 0, 0, 190, 10 }, QStringLiteral("Relatório de teste"))
                .setPointSize(14)
                .setBold());
        report.detail()
            .setHeight(5)
            .add(kreport::ReportItem::field({ 0, 0, 20, 5 }, QStringLiteral("LINHA")))
            .add(kreport::ReportItem::field({ 25, 0, 120, 5 }, QStringLiteral("TEXTO")));
        report.pageFooter().setHeight(6).add(kreport::ReportItem::pageNumber({ 150, 0, 40, 5 }));
    }

    // Runs Execute with `inside` standing in for the user while the window is up.
    void preview(const std::function<void(TF_Preview&)>& inside)
    {
        bool shown = false;
        ModalShow::Scoped modal([&](QDialog& w) {
            shown = true;
            auto& p = dynamic_cast<TF_Preview&>(w);
            stateOnExec = p.windowState();
            p.resize(1000, 700);
            p.show();
            inside(p);
            return int(QDialog::Accepted);
        });
        TF_Preview window;
        window.Execute(report);
        EXPECT_TRUE(shown);
    }

    QStandardItemModel model;
    kreport::Report report;
    TempDir dir;
    Qt::WindowStates stateOnExec;
};

TEST_F(PreviewTest, ShowsPagesAndFollowsThePageButtons)
{
    preview([this](TF_Preview& p) {
        EXPECT_TRUE(p.Executed);
        EXPECT_TRUE(stateOnExec & Qt::WindowMaximized);
        EXPECT_EQ(p.ppViewer1->pageCount(), 3);
        EXPECT_EQ(p.NumEdit1->Value(), 1);
        EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página 1 de 3"));
        EXPECT_EQ(p.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        EXPECT_EQ(p.ppViewer1->zoomMode(), kreport::ReportPreviewWidget::ZoomMode::FitWidth);

        const struct {
            QToolButton* button;
            int page;
        } steps[] = { { p.SpeedButton5, 2 }, { p.SpeedButton6, 3 }, { p.SpeedButton5, 3 },
            { p.SpeedButton4, 2 }, { p.SpeedButton3, 1 }, { p.SpeedButton4, 1 } };
        for (const auto& s : steps) {
            s.button->click();
            EXPECT_EQ(p.ppViewer1->currentPage(), s.page) << s.button->objectName().toStdString();
            EXPECT_EQ(p.NumEdit1->Value(), s.page);
            EXPECT_EQ(p.L_Status->text(), QStringLiteral("Página %1 de 3").arg(s.page));
        }
        for (auto [name, hint] :
            { std::pair { "SpeedButton3", "Primeira página" }, { "SpeedButton4", "Página anterior" },
                { "SpeedButton5", "Próxima página" }, { "SpeedButton6", "Última página" } })
            EXPECT_EQ(
                p.findChild<QToolButton*>(QString::fromLatin1(name))->toolTip(), QString::fromUtf8(hint));

        QImage shot = p.grab().toImage();
        EXPECT_TRUE(shot.save(shotsFolder(dir) + QStringLiteral("/preview.png")));
    });
}

TEST_F(PreviewTest, PageBoxGoesToThePageTyped)
{
    preview([](TF_Preview& p) {
        const struct {
            const char* typed;
            int page;
        } cases[] = { { "3", 3 }, { "2", 2 }, { "9", 3 }, { "0", 1 } };
        for (const auto& c : cases) {
            p.NumEdit1->setText(QString::fromLatin1(c.typed));
            QTest::keyClick(p.NumEdit1, Qt::Key_Return);
            EXPECT_EQ(p.ppViewer1->currentPage(), c.page) << c.typed;
            EXPECT_EQ(p.NumEdit1->text(), QString::number(c.page)) << c.typed;
        }
        QTest::keyClick(p.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->currentPage(), 3);
        QTest::keyClick(p.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);
    });
}

TEST_F(PreviewTest, PageKeysScrollThenTurnPages)
{
    preview([](TF_Preview& p) {
        QScrollBar* bar
            = p.ppViewer1->findChild<QScrollArea*>(QStringLiteral("pageScroll"))->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "a page fit to the width is taller than the view";
        QTest::keyClick(p.NumEdit1, Qt::Key_Down);
        EXPECT_EQ(bar->value(), bar->singleStep());
        QTest::keyClick(p.NumEdit1, Qt::Key_End);
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);
        // At the bottom Page Down turns to the top of the next page.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(p.ppViewer1->currentPage(), 2);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(p.NumEdit1->Value(), 2);
        // At the top Page Up goes back to the end of the page before.
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);
        EXPECT_EQ(bar->value(), bar->maximum());
        // Inside a page Page Up scrolls ten steps.
        const int from = bar->value();
        QTest::keyClick(p.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(bar->value(), std::max(0, from - 10 * bar->singleStep()));
        EXPECT_EQ(p.ppViewer1->currentPage(), 1);
        QTest::keyClick(p.NumEdit1, Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
    });
}

TEST_F(PreviewTest, ZoomListSetsTheViewerZoom)
{
    preview([](TF_Preview& p) {
        using Mode = kreport::ReportPreviewWidget::ZoomMode;
        const struct {
            const char* item;
            Mode mode;
            double factor; // for fixed zooms
        } cases[] = { { "50%", Mode::Fixed, 0.5 }, { "Tamanho Normal", Mode::Fixed, 1.0 },
            { "150%", Mode::Fixed, 1.5 }, { "10%", Mode::Fixed, 0.1 },
            { "Página Inteira", Mode::WholePage, 0 }, { "Largura da Página", Mode::FitWidth, 0 } };
        ASSERT_EQ(p.AdrockComboBox1->count(), 9);
        for (const auto& c : cases) {
            const int index = p.AdrockComboBox1->findText(QString::fromUtf8(c.item));
            ASSERT_GE(index, 0) << c.item;
            p.AdrockComboBox1->setCurrentIndex(index);
            emit p.AdrockComboBox1->activated(index);
            EXPECT_EQ(p.ppViewer1->zoomMode(), c.mode) << c.item;
            if (c.mode == Mode::Fixed) {
                EXPECT_DOUBLE_EQ(p.ppViewer1->zoomFactor(), c.factor) << c.item;
            }
        }
        // A whole page is smaller than a page fit to the width.
        const double width = p.ppViewer1->zoomFactor();
        p.AdrockComboBox1->setCurrentIndex(1);
        emit p.AdrockComboBox1->activated(1);
        EXPECT_LT(p.ppViewer1->zoomFactor(), width);
    });
}

// Escape in the open Zoom list closes the list only (the preview, and what
// runs after it, stays); the next Escape closes the preview.
TEST_F(PreviewTest, EscapeInTheOpenZoomListClosesTheListOnly)
{
    bool aberta = false;
    bool fechada = false;
    preview([&](TF_Preview& p) {
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_TRUE(p.AdrockComboBox1->hasFocus());
        QTest::keyClick(p.AdrockComboBox1, Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(p.AdrockComboBox1->view()->isVisible()) << "Alt+Down opens the list";
        QTest::keyClick(p.AdrockComboBox1->view(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(p.AdrockComboBox1->view()->isVisible());
        aberta = p.isVisible();
        QTest::keyClick(p.AdrockComboBox1, Qt::Key_Escape);
        QApplication::processEvents();
        fechada = !p.isVisible();
    });
    EXPECT_TRUE(aberta) << "Escape in the list closed the preview";
    EXPECT_TRUE(fechada);
}

TEST_F(PreviewTest, PrintsThroughThePrinterDialog)
{
    const QString pdf = dir.file(QStringLiteral("impresso.pdf"));
    int asked = 0;
    bool accept = false;
    PrinterDialog::Scoped dialog([&](QPrinter& printer, QWidget*, int minPage, int maxPage) {
        ++asked;
        EXPECT_EQ(minPage, 1);
        EXPECT_EQ(maxPage, 3);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return accept;
    });
    preview([&](TF_Preview& p) {
        p.B_Imprime->click(); // cancelled
        EXPECT_FALSE(QFileInfo::exists(pdf));
        accept = true;
        p.Imprime1->trigger();
    });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(pdfPages(pdf).size(), 3);
}

TEST_F(PreviewTest, ExportsThePagesToAPdfFile)
{
    dialogs::ScopedScriptedDialogs d;
    QStringList errors;
    dialogs::setErrorHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors << QString::fromUtf8(ex.what());
        }
    });
    const QString pdf = dir.file(QStringLiteral("exportado.pdf"));
    preview([&](TF_Preview& p) {
        d->fileNames.enqueue(pdf);
        p.B_Exportar->click();
        EXPECT_EQ(d->shown.value(0).text, QStringLiteral("Relatório exportado com sucesso"));
        EXPECT_EQ(pdfPages(pdf).size(), 3);

        // Existing file, answer No: left as it was.
        const QDateTime before = QFileInfo(pdf).lastModified();
        d->fileNames.enqueue(pdf);
        d->answers.enqueue(dialogs::No);
        p.Exportar1->trigger();
        EXPECT_EQ(QFileInfo(pdf).lastModified(), before);
        EXPECT_EQ(d->shown.size(), 2);

        // A folder that does not exist: the error names it and nothing is written.
        d->fileNames.enqueue(dir.file(QStringLiteral("nao/existe/r.pdf")));
        p.B_Exportar->click();
        p.B_Exportar->click(); // cancelled save dialog: nothing happens
    });
    dialogs::setErrorHandler({});
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("A pasta do arquivo não existe")))
        << errors[0].toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList { QStringLiteral("exportado.pdf") });
}

TEST_F(PreviewTest, ReportThatDoesNotFitItsModelIsNotShown)
{
    report.detail().add(kreport::ReportItem::field({ 150, 0, 20, 5 }, QStringLiteral("SEM_COLUNA")));
    bool shown = false;
    ModalShow::Scoped modal([&](QDialog&) {
        shown = true;
        return int(QDialog::Accepted);
    });
    TF_Preview window;
    EXPECT_THROW(window.Execute(report), kreport::ReportError);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(window.Executed);
}

} // namespace
