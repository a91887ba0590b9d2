#include "ReportElement.h"

#include <framework/start/FormatSettings.h>

#include <report/ReportItem.h>

ReportElement ReportElement::label(
    const QString& name, const QString& caption, double left, double top, double width, double height)
{
    ReportElement e;
    e.name = name;
    e.kind = Kind::Label;
    e.text = caption;
    e.left = left;
    e.top = top;
    e.width = width;
    e.height = height;
    return e;
}

ReportElement ReportElement::dataField(
    const QString& name, const QString& column, double left, double top, double width, double height)
{
    ReportElement e = label(name, column, left, top, width, height);
    e.kind = Kind::DataField;
    return e;
}

bool ReportElement::drawn() const
{
    return enabled && !(kind == Kind::Image && picture.isNull());
}

kreport::ReportItem ReportElement::toItem(
    double bandWidth, double topOffset, double bandFontSize, const QDateTime& printed) const
{
    using kreport::ReportItem;
    const double x = alignToBandRight ? bandWidth - width : left;
    const QRectF rect(x * unitMm, (top + topOffset) * unitMm, width * unitMm, height * unitMm);
    const Qt::Alignment align = (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;

    auto textItem = [&](ReportItem item) {
        item.setAlignment(align).setWordWrap(wordWrap).setBold(bold);
        item.setPointSize(fontSize > 0 ? fontSize : bandFontSize);
        return item;
    };

    switch (kind) {
    case Kind::Label:
        return textItem(ReportItem::text(rect, text));
    case Kind::DataField:
        return textItem(ReportItem::field(rect, text));
    case Kind::PrintDateTime:
        return textItem(ReportItem::text(rect,
            FormatSettings::dateToStr(printed) + QLatin1Char(' ')
                + printed.toString(QStringLiteral("hh:mm:ss"))));
    case Kind::PageNumber:
        return textItem(ReportItem::pageNumber(rect, QString()));
    case Kind::Image:
        return ReportItem::image(rect, picture);
    case Kind::Line: {
        const double y = (top + topOffset) * unitMm;
        const double from = stretchToBand ? 0 : x * unitMm;
        const double to = stretchToBand ? bandWidth * unitMm : (x + width) * unitMm;
        return ReportItem::line({ from, y }, { to, y });
    }
    }
    return ReportItem::text(rect, QString());
}
