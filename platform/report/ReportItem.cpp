#include "ReportItem.h"

#include "ReportContext.h"

namespace kreport {

ReportItem::ReportItem(Kind kind)
    : kind_(kind)
{
}

ReportItem ReportItem::text(const QRectF& rectMm, const QString& text)
{
    ReportItem item(Kind::Text);
    item.rect_ = rectMm;
    item.text_ = text;
    return item;
}

ReportItem ReportItem::field(const QRectF& rectMm, const QString& column)
{
    ReportItem item(Kind::Field);
    item.rect_ = rectMm;
    item.text_ = column;
    return item;
}

ReportItem ReportItem::expression(const QRectF& rectMm, Expression expression)
{
    ReportItem item(Kind::Expression);
    item.rect_ = rectMm;
    item.expression_ = std::move(expression);
    return item;
}

ReportItem ReportItem::line(const QPointF& fromMm, const QPointF& toMm)
{
    ReportItem item(Kind::Line);
    item.line_ = QLineF(fromMm, toMm);
    item.rect_ = QRectF(fromMm, toMm).normalized();
    return item;
}

ReportItem ReportItem::box(const QRectF& rectMm)
{
    ReportItem item(Kind::Box);
    item.rect_ = rectMm;
    return item;
}

ReportItem ReportItem::image(const QRectF& rectMm, const QImage& image)
{
    ReportItem item(Kind::Image);
    item.rect_ = rectMm;
    item.image_ = image;
    item.alignment_ = Qt::AlignCenter;
    return item;
}

ReportItem ReportItem::pageNumber(const QRectF& rectMm, const QString& prefix)
{
    return expression(
        rectMm, [prefix](const ReportContext& c) { return prefix + QString::number(c.pageNumber()); });
}

ReportItem ReportItem::pageNumberOfCount(
    const QRectF& rectMm, const QString& prefix, const QString& separator)
{
    return expression(rectMm, [prefix, separator](const ReportContext& c) {
        return prefix + QString::number(c.pageNumber()) + separator + QString::number(c.pageCount());
    });
}

ReportItem ReportItem::sum(const QRectF& rectMm, const QString& column, int decimals, int groupLevel)
{
    ReportItem item = expression(rectMm, [column, decimals, groupLevel](const ReportContext& c) {
        return c.formatNumber(c.sum(column, groupLevel), decimals);
    });
    item.alignment_ = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

ReportItem ReportItem::count(const QRectF& rectMm, int groupLevel)
{
    ReportItem item = expression(
        rectMm, [groupLevel](const ReportContext& c) { return QString::number(c.count(groupLevel)); });
    item.alignment_ = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

ReportItem& ReportItem::setFont(const QFont& font)
{
    font_ = font;
    return *this;
}

ReportItem& ReportItem::setBold(bool bold)
{
    bold_ = bold;
    return *this;
}

ReportItem& ReportItem::setPointSize(double points)
{
    pointSize_ = points;
    return *this;
}

ReportItem& ReportItem::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    return *this;
}

ReportItem& ReportItem::setWordWrap(bool wrap)
{
    wrap_ = wrap;
    return *this;
}

ReportItem& ReportItem::setDecimals(int decimals)
{
    decimals_ = decimals;
    return *this;
}

ReportItem& ReportItem::setColor(const QColor& color)
{
    color_ = color;
    return *this;
}

ReportItem& ReportItem::setPenWidth(double mm)
{
    penWidth_ = mm;
    return *this;
}

QFont ReportItem::resolvedFont(const QFont& reportDefault) const
{
    QFont f = font_ ? *font_ : reportDefault;
    if (bold_)
        f.setBold(*bold_);
    if (pointSize_)
        f.setPointSizeF(*pointSize_);
    return f;
}

QString ReportItem::evaluate(const ReportContext& context) const
{
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Field:
        return context.formatValue(context.value(text_), decimals_);
    case Kind::Expression:
        return expression_ ? expression_(context) : QString();
    default:
        return {};
    }
}

} // namespace kreport
