#include "DrawingUnits.h"

#include <QtMath>

namespace kreport {

QFont DrawingUnits::font(const QFont& pointsFont)
{
    QFont f(pointsFont);
    double points = pointsFont.pointSizeF();
    if (points <= 0) // a font sized in pixels: taken at 96 pixels per inch
        points = pointsFont.pixelSize() * 72.0 / 96.0;
    f.setPixelSize(qMax(1, qRound(points * 25.4 / 72.0 * perMm)));
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

} // namespace kreport
