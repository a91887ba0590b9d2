#pragma once
// One element of a report band as the report windows lay it out: a label, a
// data field, the print date and time, the page number, an image or a line.
// Positions are in report units (screen pixels at 96 dpi, 0.2646 mm) from the
// band's top-left corner, the units grid column widths come in.
#include <QDateTime>
#include <QImage>
#include <QString>

namespace kreport {
class ReportItem;
}

struct ReportElement {
    enum class Kind { Label, DataField, PrintDateTime, PageNumber, Image, Line };

    // Millimetres per report unit.
    static constexpr double unitMm = 25.4 / 96.0;

    QString name;
    Kind kind = Kind::Label;
    // The caption of a label, the model column of a data field.
    QString text;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    // Placed against the band's right edge, whatever its left (the band
    // widens when the page turns landscape).
    bool alignToBandRight = false;
    // A line across the whole band, at `top`.
    bool stretchToBand = false;
    bool bold = false;
    bool wordWrap = false;
    // Points; 0 takes the band's size.
    double fontSize = 0;
    bool transparent = true;
    bool enabled = true;
    int tag = 0;
    QImage picture;

    static ReportElement label(
        const QString& name, const QString& caption, double left, double top, double width, double height);
    static ReportElement dataField(
        const QString& name, const QString& column, double left, double top, double width, double height);

    double right() const { return left + width; }
    // The item in a band `bandWidth` units wide, moved down by `topOffset`
    // units; `printed` is what a print date-time shows. A disabled element,
    // and an image without a picture, give an empty line (nothing drawn).
    kreport::ReportItem toItem(
        double bandWidth, double topOffset, double bandFontSize, const QDateTime& printed) const;
    // Whether toItem draws anything.
    bool drawn() const;
};
