#pragma once
// Shows the pages of a rendered report one at a time, with a bar for page navigation (first,
// previous, next, last, a page box, the page count) and zoom (fit width, whole page, fixed
// percentages, in and out). Keys: Page Up / Page Down turn pages, Ctrl+Home / Ctrl+End go to
// the first and last page, + and - zoom.
//
// Printing and closing belong to the window that holds the widget; it prints through
// ReportRenderer::print. The bar can be hidden when that window brings its own.
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace kreport {

class ReportRenderer;

class ReportPreviewWidget : public QWidget {
    Q_OBJECT

public:
    enum class ZoomMode { FitWidth, WholePage, Fixed };

    explicit ReportPreviewWidget(QWidget* parent = nullptr);
    ~ReportPreviewWidget() override;

    // Shows the report from its first page; null shows nothing.
    void setRenderer(std::shared_ptr<const ReportRenderer> renderer);
    const std::shared_ptr<const ReportRenderer>& renderer() const { return renderer_; }

    // 1-based; 0 when there are no pages.
    int currentPage() const { return page_; }
    int pageCount() const;
    ZoomMode zoomMode() const { return mode_; }
    // Scale of the page shown, 1.0 being the paper's real size on this screen.
    double zoomFactor() const { return factor_; }
    // "Página 2 de 5".
    QString statusText() const;
    // The page as drawn now (for a test or a thumbnail); null without pages.
    QImage currentImage() const;

    void setToolBarVisible(bool visible);

public slots:
    // Clamped to the pages there are.
    void goToPage(int page);
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void fitWidth();
    void fitWholePage();
    // factor 1.0 is 100 %; kept between 10 % and 400 %.
    void setZoomFactor(double factor);
    void zoomIn();
    void zoomOut();

signals:
    void currentPageChanged(int page);
    void zoomChanged(double factor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setMode(ZoomMode mode, double factor);
    double factorFor(ZoomMode mode) const;
    void refresh();
    void updateControls();
    void zoomBoxActivated(int index);

    std::shared_ptr<const ReportRenderer> renderer_;
    int page_ = 0;
    ZoomMode mode_ = ZoomMode::FitWidth;
    double factor_ = 1.0;
    QImage image_;

    QWidget* bar_;
    QToolButton* first_;
    QToolButton* previous_;
    QToolButton* next_;
    QToolButton* last_;
    QSpinBox* pageBox_;
    QLabel* countLabel_;
    QComboBox* zoomBox_;
    QToolButton* zoomOut_;
    QToolButton* zoomIn_;
    QScrollArea* scroll_;
    QLabel* view_;
};

} // namespace kreport
