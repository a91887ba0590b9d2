#include "ReportRenderer.h"

#include "Report.h"
#include "ReportError.h"
#include "ReportPaginator.h"
#include "ReportPainter.h"
#include "SafeFileTarget.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QtMath>

namespace kreport {

namespace {

constexpr double kMmPerInch = 25.4;
constexpr int kPdfResolution = 1200;

} // namespace

ReportRenderer::ReportRenderer(const Report& report)
    : setup_(report.page())
    , title_(report.documentTitle())
    , pages_(ReportPaginator::paginate(report))
{
}

void ReportRenderer::append(const ReportRenderer& other)
{
    pages_.insert(pages_.end(), other.pages_.begin(), other.pages_.end());
}

void ReportRenderer::paintPage(QPainter& painter, int index, double dotsPerMm) const
{
    ReportPainter::paint(painter, page(index), dotsPerMm);
}

QImage ReportRenderer::renderPage(int index, double dpi) const
{
    const QSizeF mm = pageSizeMm();
    QImage image(qMax(1, qRound(mm.width() / kMmPerInch * dpi)),
        qMax(1, qRound(mm.height() / kMmPerInch * dpi)), QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(dpi / kMmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, index, dpi / kMmPerInch);
    return image;
}

void ReportRenderer::writePdf(const QString& path) const
{
    SafeFileTarget target(path);
    {
        QPdfWriter writer(&target.file());
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(setup_.pageLayout());
        writer.setTitle(title_);
        writer.setCreator(QStringLiteral("Korva"));
        QPainter painter;
        if (!painter.begin(&writer))
            throw ReportError(QStringLiteral("Não foi possível gerar o PDF %1.").arg(path));
        const double dotsPerMm = writer.resolution() / kMmPerInch;
        for (int i = 0; i < pageCount(); ++i) {
            if (i > 0)
                writer.newPage();
            paintPage(painter, i, dotsPerMm);
        }
        if (!painter.end())
            throw ReportError(QStringLiteral("Não foi possível gerar o PDF %1.").arg(path));
    }
    target.commit();
}

void ReportRenderer::print(QPrinter& printer) const
{
    printer.setFullPage(true);
    printer.setPageLayout(setup_.pageLayout());
    if (!title_.isEmpty())
        printer.setDocName(title_);
    int first = 1;
    int last = pageCount();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qMax(1, printer.fromPage());
        last = qMin(last, printer.toPage() > 0 ? printer.toPage() : last);
    }
    if (first > last)
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        throw ReportError(QStringLiteral("Não foi possível iniciar a impressão."));
    const double dotsPerMm = printer.resolution() / kMmPerInch;
    for (int i = first; i <= last; ++i) {
        if (i > first)
            printer.newPage();
        paintPage(painter, i - 1, dotsPerMm);
    }
    painter.end();
}

} // namespace kreport
