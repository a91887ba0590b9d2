#include "Report.h"

#include "ReportContext.h"

namespace kreport {

Report::Report()
    : defaultFont_(QStringLiteral("DejaVu Sans"))
{
    defaultFont_.setPointSizeF(9);
}

ReportGroup& Report::addGroup(const QString& column)
{
    return addGroup([column](const ReportContext& c) { return c.value(column); });
}

ReportGroup& Report::addGroup(ReportGroup::Key key)
{
    return groups_.emplace_back(std::move(key));
}

void Report::setNumberFormatter(NumberFormatter formatter)
{
    formatter_ = std::move(formatter);
}

QString Report::formatNumber(double value, int decimals) const
{
    if (formatter_)
        return formatter_(value, decimals);
    return QString::number(value, 'f', decimals < 0 ? 0 : decimals);
}

} // namespace kreport
