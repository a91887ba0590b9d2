// The preview widget on the offscreen platform: pages, navigation and zoom.
#include <support/QtPrinters.h>

#include <report/Report.h>
#include <report/ReportPreviewWidget.h>
#include <report/ReportRenderer.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace kreport;

namespace {

// Three pages, each with a big page number in its page header.
std::shared_ptr<const ReportRenderer> threePages()
{
    QStandardItemModel model(3, 1);
    model.setHorizontalHeaderLabels({ "N" });
    for (int i = 0; i < 3; ++i)
        model.setData(model.index(i, 0), i + 1);
    Report report;
    report.setModel(&model);
    report.pageHeader().setHeight(20).add(ReportItem::pageNumber({ 0, 0, 190, 20 }).setPointSize(40));
    report.detail().setHeight(5).setStartsNewPage().add(ReportItem::field({ 0, 0, 20, 5 }, "N"));
    return std::make_shared<const ReportRenderer>(report);
}

class PreviewWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        widget_.resize(800, 600);
        widget_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
        widget_.setRenderer(threePages());
    }
    template <class T> T* child(const char* name)
    {
        T* w = widget_.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(std::string("no child ") + name);
        return w;
    }
    void click(const char* button) { QTest::mouseClick(child<QToolButton>(button), Qt::LeftButton); }
    // Share of dark pixels in the image drawn now.
    double ink() const
    {
        const QImage img = widget_.currentImage().convertToFormat(QImage::Format_Grayscale8);
        qint64 dark = 0;
        for (int y = 0; y < img.height(); ++y) {
            const uchar* line = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x)
                dark += line[x] < 128;
        }
        return double(dark) / (double(img.width()) * img.height());
    }

    ReportPreviewWidget widget_;
};

TEST_F(PreviewWidget, ButtonsAndKeysWalkThePages)
{
    QSignalSpy changed(&widget_, &ReportPreviewWidget::currentPageChanged);
    EXPECT_EQ(widget_.pageCount(), 3);
    EXPECT_EQ(widget_.currentPage(), 1);
    EXPECT_EQ(child<QLabel>("pageCountLabel")->text(), "de 3");
    EXPECT_EQ(widget_.statusText(), "Página 1 de 3");
    EXPECT_FALSE(child<QToolButton>("previousPageButton")->isEnabled());

    struct Step {
        const char* button;
        int page;
    };
    const Step steps[] = { { "nextPageButton", 2 }, { "lastPageButton", 3 }, { "previousPageButton", 2 },
        { "firstPageButton", 1 } };
    for (const Step& s : steps) {
        click(s.button);
        EXPECT_EQ(widget_.currentPage(), s.page) << s.button;
        EXPECT_EQ(child<QSpinBox>("pageBox")->value(), s.page) << s.button;
    }
    EXPECT_EQ(changed.count(), 4);

    QTest::keyClick(&widget_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(widget_.currentPage(), 3);
    EXPECT_FALSE(child<QToolButton>("nextPageButton")->isEnabled());
    widget_.nextPage(); // stays on the last page
    EXPECT_EQ(widget_.currentPage(), 3);
    QTest::keyClick(&widget_, Qt::Key_PageUp);
    EXPECT_EQ(widget_.currentPage(), 2);
    QTest::keyClick(&widget_, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(widget_.currentPage(), 1);
    EXPECT_EQ(widget_.statusText(), "Página 1 de 3");
}

TEST_F(PreviewWidget, PageBoxGoesToTheTypedPage)
{
    QLineEdit* edit = child<QSpinBox>("pageBox")->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "3");
    EXPECT_EQ(widget_.currentPage(), 1); // nothing until the number is complete
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(widget_.currentPage(), 3);

    edit->selectAll();
    QTest::keyClicks(edit, "9"); // beyond the last page: refused by the box
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(widget_.currentPage(), 3);
}

TEST_F(PreviewWidget, ShowsThePageDrawnAndItsPageNumber)
{
    const QImage first = widget_.currentImage();
    ASSERT_FALSE(first.isNull());
    EXPECT_GT(ink(), 0.001);
    widget_.nextPage();
    EXPECT_NE(widget_.currentImage(), first); // "Pag.: 2" differs from "Pag.: 1"
}

TEST_F(PreviewWidget, ZoomModesFitTheViewAndStepsScale)
{
    QScrollArea* scroll = child<QScrollArea>("pageScroll");
    const QSize view = scroll->maximumViewportSize();
    const double dpr = widget_.currentImage().devicePixelRatio();
    const auto shown = [&] { return widget_.currentImage().size() / dpr; };

    EXPECT_EQ(widget_.zoomMode(), ReportPreviewWidget::ZoomMode::FitWidth);
    EXPECT_NEAR(
        shown().width(), view.width() - 24 - widget_.style()->pixelMetric(QStyle::PM_ScrollBarExtent), 2);

    widget_.fitWholePage();
    EXPECT_LE(shown().height(), view.height() - 24 + 1);
    EXPECT_LE(shown().width(), view.width());
    EXPECT_EQ(child<QComboBox>("zoomBox")->currentIndex(), 1);

    widget_.setZoomFactor(1.0);
    EXPECT_NEAR(shown().width(), 210 / 25.4 * widget_.logicalDpiX(), 1);
    EXPECT_EQ(child<QComboBox>("zoomBox")->currentText(), "100%");
    click("zoomInButton");
    EXPECT_DOUBLE_EQ(widget_.zoomFactor(), 1.25);
    EXPECT_EQ(child<QComboBox>("zoomBox")->currentText(), "125%");
    click("zoomOutButton");
    click("zoomOutButton");
    EXPECT_DOUBLE_EQ(widget_.zoomFactor(), 0.8);

    // A fitting mode follows the widget's size; a fixed factor does not.
    widget_.fitWidth();
    const double before = widget_.zoomFactor();
    widget_.resize(1200, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(widget_.zoomFactor(), before * 1.3);
    widget_.setZoomFactor(0.5);
    widget_.resize(700, 600);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(widget_.zoomFactor(), 0.5);
}

TEST_F(PreviewWidget, NoRendererShowsNoPages)
{
    widget_.setRenderer(nullptr);
    EXPECT_EQ(widget_.pageCount(), 0);
    EXPECT_EQ(widget_.currentPage(), 0);
    EXPECT_TRUE(widget_.currentImage().isNull());
    widget_.nextPage();
    EXPECT_EQ(widget_.currentPage(), 0);
    EXPECT_FALSE(child<QSpinBox>("pageBox")->isEnabled());
}

} // namespace
