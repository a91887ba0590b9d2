#include "DbGridFooter.h"

#include "DbGrid.h"

#include <QHeaderView>
#include <QPainter>

namespace widgets {

DbGridFooter::DbGridFooter(DbGrid* grid)
    : QWidget(grid)
    , grid_(grid)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

void DbGridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QHeaderView* h = grid_->horizontalHeader();
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    for (int c = 0; c < h->count(); ++c) {
        if (h->isSectionHidden(c))
            continue;
        const int x = h->sectionViewportPosition(c);
        const int w = h->sectionSize(c);
        if (x + w < 0 || x > width())
            continue;
        const QRect cell(x, 1, w, height() - 1);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(cell.topRight(), cell.bottomRight());
        const QString text = grid_->footerText(c);
        if (text.isEmpty())
            continue;
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(cell.adjusted(3, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

} // namespace widgets
