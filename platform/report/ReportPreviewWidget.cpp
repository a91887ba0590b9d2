#include "ReportPreviewWidget.h"

#include "ReportRenderer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace kreport {

namespace {

constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 4.0; // a bigger A4 page image would take hundreds of megabytes
constexpr double kZoomStep = 1.25;
// Grey space kept around the page inside the view.
constexpr int kPageMargin = 12;
constexpr int kZoomPercents[] = { 25, 50, 75, 100, 150, 200 };
// Fit width, whole page and the percentages.
constexpr int kFixedZoomItems = 2 + int(std::size(kZoomPercents));

QToolButton* makeButton(QWidget* parent, const QString& tip, const char* name)
{
    auto* b = new QToolButton(parent);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

ReportPreviewWidget::ReportPreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("previewBar"));
    first_ = makeButton(bar_, tr("Primeira página"), "firstPageButton");
    first_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipBackward));
    previous_ = makeButton(bar_, tr("Página anterior"), "previousPageButton");
    previous_->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    next_ = makeButton(bar_, tr("Próxima página"), "nextPageButton");
    next_->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    last_ = makeButton(bar_, tr("Última página"), "lastPageButton");
    last_->setIcon(style()->standardIcon(QStyle::SP_MediaSkipForward));
    pageBox_ = new QSpinBox(bar_);
    pageBox_->setObjectName(QStringLiteral("pageBox"));
    pageBox_->setToolTip(tr("Ir para a página ..."));
    pageBox_->setAlignment(Qt::AlignCenter);
    pageBox_->setKeyboardTracking(false); // go when the number is complete, not per digit
    pageBox_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageBox_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    countLabel_ = new QLabel(bar_);
    countLabel_->setObjectName(QStringLiteral("pageCountLabel"));
    zoomBox_ = new QComboBox(bar_);
    zoomBox_->setObjectName(QStringLiteral("zoomBox"));
    zoomBox_->setToolTip(tr("Zoom"));
    zoomBox_->addItem(tr("Largura da página"));
    zoomBox_->addItem(tr("Página inteira"));
    for (int percent : kZoomPercents)
        zoomBox_->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    zoomOut_ = makeButton(bar_, tr("Diminuir"), "zoomOutButton");
    zoomOut_->setText(QStringLiteral("−"));
    zoomIn_ = makeButton(bar_, tr("Aumentar"), "zoomInButton");
    zoomIn_->setText(QStringLiteral("+"));

    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(4, 2, 4, 2);
    barLayout->addWidget(first_);
    barLayout->addWidget(previous_);
    barLayout->addWidget(pageBox_);
    barLayout->addWidget(countLabel_);
    barLayout->addWidget(next_);
    barLayout->addWidget(last_);
    barLayout->addSpacing(16);
    barLayout->addWidget(zoomOut_);
    barLayout->addWidget(zoomBox_);
    barLayout->addWidget(zoomIn_);
    barLayout->addStretch();

    view_ = new QLabel;
    view_->setObjectName(QStringLiteral("pageView"));
    view_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("pageScroll"));
    scroll_->setBackgroundRole(QPalette::Dark);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setWidget(view_);
    scroll_->setWidgetResizable(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(scroll_, 1);
    setFocusPolicy(Qt::StrongFocus);

    connect(first_, &QToolButton::clicked, this, &ReportPreviewWidget::firstPage);
    connect(previous_, &QToolButton::clicked, this, &ReportPreviewWidget::previousPage);
    connect(next_, &QToolButton::clicked, this, &ReportPreviewWidget::nextPage);
    connect(last_, &QToolButton::clicked, this, &ReportPreviewWidget::lastPage);
    connect(pageBox_, &QSpinBox::valueChanged, this, &ReportPreviewWidget::goToPage);
    connect(zoomBox_, &QComboBox::activated, this, &ReportPreviewWidget::zoomBoxActivated);
    connect(zoomIn_, &QToolButton::clicked, this, &ReportPreviewWidget::zoomIn);
    connect(zoomOut_, &QToolButton::clicked, this, &ReportPreviewWidget::zoomOut);

    updateControls();
}

ReportPreviewWidget::~ReportPreviewWidget() = default;

void ReportPreviewWidget::setRenderer(std::shared_ptr<const ReportRenderer> renderer)
{
    renderer_ = std::move(renderer);
    page_ = pageCount() > 0 ? 1 : 0;
    factor_ = factorFor(mode_);
    refresh();
    emit currentPageChanged(page_);
}

int ReportPreviewWidget::pageCount() const
{
    return renderer_ ? renderer_->pageCount() : 0;
}

QString ReportPreviewWidget::statusText() const
{
    return tr("Página %1 de %2").arg(page_).arg(pageCount());
}

QImage ReportPreviewWidget::currentImage() const
{
    return image_;
}

void ReportPreviewWidget::setToolBarVisible(bool visible)
{
    bar_->setVisible(visible);
}

void ReportPreviewWidget::goToPage(int page)
{
    const int count = pageCount();
    if (count == 0)
        return;
    page = std::clamp(page, 1, count);
    if (page == page_) {
        updateControls(); // the page box may hold a number out of range
        return;
    }
    page_ = page;
    refresh();
    scroll_->verticalScrollBar()->setValue(0);
    emit currentPageChanged(page_);
}

void ReportPreviewWidget::firstPage()
{
    goToPage(1);
}

void ReportPreviewWidget::previousPage()
{
    goToPage(page_ - 1);
}

void ReportPreviewWidget::nextPage()
{
    goToPage(page_ + 1);
}

void ReportPreviewWidget::lastPage()
{
    goToPage(pageCount());
}

void ReportPreviewWidget::fitWidth()
{
    setMode(ZoomMode::FitWidth, 0);
}

void ReportPreviewWidget::fitWholePage()
{
    setMode(ZoomMode::WholePage, 0);
}

void ReportPreviewWidget::setZoomFactor(double factor)
{
    setMode(ZoomMode::Fixed, std::clamp(factor, kMinZoom, kMaxZoom));
}

void ReportPreviewWidget::zoomIn()
{
    setZoomFactor(factor_ * kZoomStep);
}

void ReportPreviewWidget::zoomOut()
{
    setZoomFactor(factor_ / kZoomStep);
}

void ReportPreviewWidget::setMode(ZoomMode mode, double factor)
{
    mode_ = mode;
    const double next = mode == ZoomMode::Fixed ? factor : factorFor(mode);
    const bool changed = !qFuzzyCompare(next, factor_);
    factor_ = next;
    refresh();
    if (changed)
        emit zoomChanged(factor_);
}

double ReportPreviewWidget::factorFor(ZoomMode mode) const
{
    if (mode == ZoomMode::Fixed || !renderer_)
        return factor_;
    const QSizeF mm = renderer_->pageSizeMm();
    const double pxPerMm = logicalDpiX() / 25.4;
    const QSize room = scroll_->maximumViewportSize() - QSize(2 * kPageMargin, 2 * kPageMargin);
    // The vertical scroll bar takes its width when a page fit to width is taller than the view.
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double byWidth
        = (room.width() - (mode == ZoomMode::FitWidth ? barWidth : 0)) / (mm.width() * pxPerMm);
    const double byHeight = room.height() / (mm.height() * pxPerMm);
    const double f = mode == ZoomMode::FitWidth ? byWidth : std::min(byWidth, byHeight);
    return std::clamp(f, kMinZoom, kMaxZoom);
}

void ReportPreviewWidget::refresh()
{
    if (!renderer_ || page_ == 0) {
        image_ = QImage();
        view_->clear();
        view_->resize(0, 0);
    } else {
        const double ratio = devicePixelRatioF();
        image_ = renderer_->renderPage(page_ - 1, logicalDpiX() * factor_ * ratio);
        image_.setDevicePixelRatio(ratio);
        view_->setPixmap(QPixmap::fromImage(image_));
        view_->resize(view_->sizeHint() + QSize(2 * kPageMargin, 2 * kPageMargin));
    }
    updateControls();
}

void ReportPreviewWidget::updateControls()
{
    const int count = pageCount();
    first_->setEnabled(page_ > 1);
    previous_->setEnabled(page_ > 1);
    next_->setEnabled(page_ < count);
    last_->setEnabled(page_ < count);
    {
        const QSignalBlocker block(pageBox_);
        pageBox_->setEnabled(count > 0);
        pageBox_->setRange(count > 0 ? 1 : 0, count);
        pageBox_->setValue(page_);
    }
    countLabel_->setText(tr("de %1").arg(count));
    const QSignalBlocker block(zoomBox_);
    if (mode_ == ZoomMode::FitWidth)
        zoomBox_->setCurrentIndex(0);
    else if (mode_ == ZoomMode::WholePage)
        zoomBox_->setCurrentIndex(1);
    else {
        // A factor off the list (zoomed in or out) shows in one extra entry at the end.
        if (zoomBox_->count() > kFixedZoomItems)
            zoomBox_->removeItem(kFixedZoomItems);
        int index = zoomBox_->findData(factor_);
        if (index < 0) {
            zoomBox_->addItem(QStringLiteral("%1%").arg(qRound(factor_ * 100)), factor_);
            index = kFixedZoomItems;
        }
        zoomBox_->setCurrentIndex(index);
    }
    zoomIn_->setEnabled(renderer_ && factor_ < kMaxZoom);
    zoomOut_->setEnabled(renderer_ && factor_ > kMinZoom);
}

void ReportPreviewWidget::zoomBoxActivated(int index)
{
    if (index == 0)
        fitWidth();
    else if (index == 1)
        fitWholePage();
    else if (index > 1)
        setZoomFactor(zoomBox_->itemData(index).toDouble());
}

void ReportPreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mode_ != ZoomMode::Fixed && renderer_) {
        const double f = factorFor(mode_);
        if (!qFuzzyCompare(f, factor_)) {
            factor_ = f;
            refresh();
            emit zoomChanged(factor_);
        }
    }
}

void ReportPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_PageUp:
        previousPage();
        break;
    case Qt::Key_PageDown:
        nextPage();
        break;
    case Qt::Key_Home:
        if (!ctrl)
            return QWidget::keyPressEvent(event);
        firstPage();
        break;
    case Qt::Key_End:
        if (!ctrl)
            return QWidget::keyPressEvent(event);
        lastPage();
        break;
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

} // namespace kreport
