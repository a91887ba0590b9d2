#pragma once
// A report laid out into pages once, then painted wherever it is wanted: page images for the
// preview, a PDF file, a printer. The renderer keeps its pages; it needs neither the report
// nor its model afterwards.
#include "PageSetup.h"
#include "ReportPage.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;
class QPrinter;

namespace kreport {

class Report;

class ReportRenderer {
public:
    // Lays the report out. Throws ReportError (an unknown column, for one).
    explicit ReportRenderer(const Report& report);

    // Adds the pages of another report after these, as one document (a book of
    // several reports), printed on this renderer's paper.
    void append(const ReportRenderer& other);

    int pageCount() const { return int(pages_.size()); }
    // index from 0.
    const ReportPage& page(int index) const { return pages_.at(std::size_t(index)); }
    const PageSetup& pageSetup() const { return setup_; }
    QSizeF pageSizeMm() const { return setup_.paperSizeMm(); }

    // Paints a page on a painter whose origin is the sheet's corner.
    void paintPage(QPainter& painter, int index, double dotsPerMm) const;
    // A page as a white image at `dpi` dots per inch.
    QImage renderPage(int index, double dpi) const;

    // Writes every page to a PDF file through a temporary file beside it, renamed over the
    // target only when all went well. Throws ReportError (missing or unwritable folder, a
    // failed write); the target then stays as it was.
    void writePdf(const QString& path) const;

    // Prints on a printer the caller has set up (a QPrintDialog, say): the report's paper and
    // orientation, the pages of the printer's page range (PageRange; any other choice prints
    // every page). Throws ReportError when the printer cannot be opened.
    void print(QPrinter& printer) const;

private:
    PageSetup setup_;
    QString title_;
    std::vector<ReportPage> pages_;
};

} // namespace kreport
