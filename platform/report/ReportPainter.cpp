#include "ReportPainter.h"

#include "DrawingUnits.h"
#include "ReportPage.h"

namespace kreport {

namespace {

QRectF toUnits(const QRectF& mm)
{
    const double k = DrawingUnits::perMm;
    return QRectF(mm.left() * k, mm.top() * k, mm.width() * k, mm.height() * k);
}

QPen penFor(const ReportPage::Element& e)
{
    QPen pen(e.color);
    pen.setWidthF(e.penWidthMm * DrawingUnits::perMm);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The image scaled to fit its rectangle, aspect kept, placed by its alignment.
QRectF imageTarget(const QRectF& box, const QSize& size, int flags)
{
    QSizeF s = QSizeF(size).scaled(box.size(), Qt::KeepAspectRatio);
    double x = box.left() + (box.width() - s.width()) / 2;
    double y = box.top() + (box.height() - s.height()) / 2;
    if (flags & Qt::AlignLeft)
        x = box.left();
    else if (flags & Qt::AlignRight)
        x = box.right() - s.width();
    if (flags & Qt::AlignTop)
        y = box.top();
    else if (flags & Qt::AlignBottom)
        y = box.bottom() - s.height();
    return QRectF(QPointF(x, y), s);
}

} // namespace

void ReportPainter::paint(QPainter& painter, const ReportPage& page, double dotsPerMm)
{
    painter.save();
    const double scale = dotsPerMm / DrawingUnits::perMm;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& e : page.elements) {
        switch (e.kind) {
        case ReportPage::Element::Kind::Text:
            painter.setPen(e.color);
            painter.setFont(e.font);
            painter.drawText(toUnits(e.rectMm), e.flags, e.text);
            break;
        case ReportPage::Element::Kind::Line: {
            const double k = DrawingUnits::perMm;
            painter.setPen(penFor(e));
            painter.drawLine(QLineF(e.lineMm.p1() * k, e.lineMm.p2() * k));
            break;
        }
        case ReportPage::Element::Kind::Box:
            painter.setPen(penFor(e));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(toUnits(e.rectMm));
            break;
        case ReportPage::Element::Kind::Image:
            if (!e.image.isNull()) {
                const QRectF box = toUnits(e.rectMm);
                painter.drawImage(imageTarget(box, e.image.size(), e.flags), e.image);
            }
            break;
        }
    }
    painter.restore();
}

} // namespace kreport
