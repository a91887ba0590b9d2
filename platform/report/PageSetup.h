#pragma once
// Paper, orientation and margins of a report, all lengths in millimetres.
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

namespace kreport {

class PageSetup {
public:
    enum class Paper { A4, Letter };
    enum class Orientation { Portrait, Landscape };

    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    QMarginsF marginsMm { 10, 10, 10, 10 };

    // The sheet as it lies: width and height swapped for landscape.
    QSizeF paperSizeMm() const;
    // Width between the left and right margins.
    double bodyWidthMm() const;
    // The page layout for a QPdfWriter or QPrinter: this paper and orientation, no margins
    // (the report places everything itself, from the sheet's corner).
    QPageLayout pageLayout() const;
};

} // namespace kreport
