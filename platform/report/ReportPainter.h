#pragma once
// Draws one laid-out page on a painter whose origin is the sheet's top-left corner, at the
// given device resolution. Leaves the painter's state as it found it.
#include <QPainter>

namespace kreport {

class ReportPage;

class ReportPainter {
public:
    static void paint(QPainter& painter, const ReportPage& page, double dotsPerMm);
};

} // namespace kreport
