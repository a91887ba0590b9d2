#include "ReportColumns.h"

namespace kreport {

void addColumnHeads(ReportBand& band, const QList<ReportColumn>& columns, double topMm, HeadSource source)
{
    for (const ReportColumn& c : columns) {
        const QRectF rect(c.left, topMm, c.width, 6);
        band.add(
            (source == HeadSource::Text ? ReportItem::text(rect, c.head) : ReportItem::field(rect, c.head)).setBold());
    }
}

void addDetailColumns(ReportBand& detail, const QList<ReportColumn>& columns, const ColumnItem& item)
{
    detail.setHeight(5);
    for (const ReportColumn& c : columns) {
        const QRectF rect(c.left, 0.5, c.width, 4.5);
        detail.add(item ? item(c, rect) : ReportItem::field(rect, c.field));
    }
}

} // namespace kreport
