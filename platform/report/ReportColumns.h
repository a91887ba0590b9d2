#pragma once
// The columns of a listing: per column its head, the model column its detail
// shows, and its left edge and width in millimetres. The heads stand in a
// header band, bold, 6 mm high; the detail band is 5 mm high with one item
// per column, its text from 0.5 mm down.
#include "ReportBand.h"

#include <QList>
#include <QString>

#include <functional>

namespace kreport {

struct ReportColumn {
    QString head;  // the head's text, or the model column that holds it
    QString field; // the model column the detail shows
    double left = 0;
    double width = 0;
};

// How a column's head is printed: its text, or the value of the model column
// it names (rows that carry their own captions).
enum class HeadSource { Text, ModelColumn };

void addColumnHeads(ReportBand& band, const QList<ReportColumn>& columns, double topMm,
                    HeadSource source = HeadSource::Text);

// The detail band's items, one per column: the column's field, or what
// `item` makes of the column and its rectangle.
using ColumnItem = std::function<ReportItem(const ReportColumn& column, const QRectF& rectMm)>;
void addDetailColumns(ReportBand& detail, const QList<ReportColumn>& columns, const ColumnItem& item = {});

} // namespace kreport
