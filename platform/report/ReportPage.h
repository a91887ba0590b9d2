#pragma once
// One laid-out page: what to draw where, in millimetres from the sheet's top-left corner,
// with every text already evaluated. Made by ReportPaginator, drawn by ReportPainter.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace kreport {

class ReportPage {
public:
    struct Element {
        enum class Kind { Text, Line, Box, Image };
        Kind kind = Kind::Text;
        QRectF rectMm;
        QLineF lineMm;
        QString text;
        QFont font; // sized in DrawingUnits
        int flags = 0; // Qt::Alignment and Qt::TextWordWrap
        QColor color = Qt::black;
        double penWidthMm = 0.2;
        QImage image;
    };

    QSizeF sizeMm;
    std::vector<Element> elements;

    // The texts of the page in the order they were placed.
    QStringList texts() const;
};

} // namespace kreport
