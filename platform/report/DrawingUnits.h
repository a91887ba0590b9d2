#pragma once
// The one coordinate system in which pages are measured and painted: hundredths of a
// millimetre, whatever the device. Fonts are given pixel sizes in these units, so text is
// measured once and breaks the same way on screen, paper and PDF.
#include <QFont>

namespace kreport {

class DrawingUnits {
public:
    static constexpr double perMm = 100.0;

    // A font sized in points turned into one sized in drawing units, without shaping (so a
    // PDF never holds ligature glyphs that break extracted text) and without hinting (so its
    // metrics scale exactly).
    static QFont font(const QFont& pointsFont);
};

} // namespace kreport
