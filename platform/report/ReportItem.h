#pragma once
// One thing printed inside a band, placed in millimetres from the band's top-left corner:
// static text, a field (a column of the current row), an expression over the context, a
// line, a box or an image.
//
// Text items (text, field, expression) are drawn in their font (the report's default when
// none is set), aligned inside their rectangle and clipped to it. With word wrap on, the
// rectangle grows downwards to hold the whole text and the band grows with it; the items
// below it do not move.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace kreport {

class ReportContext;

class ReportItem {
public:
    enum class Kind { Text, Field, Expression, Line, Box, Image };
    using Expression = std::function<QString(const ReportContext&)>;

    static ReportItem text(const QRectF& rectMm, const QString& text);
    static ReportItem field(const QRectF& rectMm, const QString& column);
    static ReportItem expression(const QRectF& rectMm, Expression expression);
    static ReportItem line(const QPointF& fromMm, const QPointF& toMm);
    static ReportItem box(const QRectF& rectMm);
    static ReportItem image(const QRectF& rectMm, const QImage& image);

    // Built-in expressions. "Pag.: 3" / "Pag.: 3/7" (prefix and separator replaceable).
    static ReportItem pageNumber(const QRectF& rectMm, const QString& prefix = QStringLiteral("Pag.: "));
    static ReportItem pageNumberOfCount(const QRectF& rectMm,
        const QString& prefix = QStringLiteral("Pag.: "), const QString& separator = QStringLiteral("/"));
    // The sum of a column in a scope (ReportContext::Whole or a group level), right-aligned,
    // through the report's number format.
    static ReportItem sum(const QRectF& rectMm, const QString& column, int decimals, int groupLevel);
    // The row count of a scope, right-aligned.
    static ReportItem count(const QRectF& rectMm, int groupLevel);

    // Setters return the item, so a definition reads as one expression.
    ReportItem& setFont(const QFont& font);
    ReportItem& setBold(bool bold = true);
    ReportItem& setPointSize(double points);
    ReportItem& setAlignment(Qt::Alignment alignment);
    ReportItem& setWordWrap(bool wrap = true);
    // A numeric field shown with this many decimals through the report's number format.
    ReportItem& setDecimals(int decimals);
    ReportItem& setColor(const QColor& color);
    // Pen of lines and boxes.
    ReportItem& setPenWidth(double mm);

    Kind kind() const { return kind_; }
    const QRectF& rectMm() const { return rect_; }
    const QLineF& lineMm() const { return line_; }
    const QString& staticText() const { return text_; }
    const QString& column() const { return text_; }
    const Expression& expressionFunction() const { return expression_; }
    const QImage& imageData() const { return image_; }
    const std::optional<QFont>& font() const { return font_; }
    Qt::Alignment alignment() const { return alignment_; }
    bool wordWrap() const { return wrap_; }
    int decimals() const { return decimals_; }
    const QColor& color() const { return color_; }
    double penWidthMm() const { return penWidth_; }
    bool isText() const { return kind_ == Kind::Text || kind_ == Kind::Field || kind_ == Kind::Expression; }

    // The text the item shows in this context. Throws ReportError for an unknown column.
    QString evaluate(const ReportContext& context) const;
    // The font the item is drawn in, given the report's default.
    QFont resolvedFont(const QFont& reportDefault) const;

private:
    explicit ReportItem(Kind kind);

    Kind kind_;
    QRectF rect_;
    QLineF line_;
    QString text_; // static text, or the column of a field
    Expression expression_;
    QImage image_;
    std::optional<QFont> font_;
    // Bold and size set without a font apply over the report's default.
    std::optional<bool> bold_;
    std::optional<double> pointSize_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap_ = false;
    int decimals_ = -1;
    QColor color_ = Qt::black;
    double penWidth_ = 0.2;
};

} // namespace kreport
