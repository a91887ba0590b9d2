#include "PageSetup.h"

#include <QPageSize>

namespace kreport {

namespace {

QPageSize::PageSizeId sizeId(PageSetup::Paper paper)
{
    return paper == PageSetup::Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}

} // namespace

QSizeF PageSetup::paperSizeMm() const
{
    const QSizeF portrait = QPageSize(sizeId(paper)).size(QPageSize::Millimeter);
    return orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

double PageSetup::bodyWidthMm() const
{
    return paperSizeMm().width() - marginsMm.left() - marginsMm.right();
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(QPageSize(sizeId(paper)),
        orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace kreport
