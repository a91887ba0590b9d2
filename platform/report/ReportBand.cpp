#include "ReportBand.h"

namespace kreport {

ReportBand& ReportBand::setHeight(double mm)
{
    height_ = mm;
    return *this;
}

ReportBand& ReportBand::add(const ReportItem& item)
{
    items_.push_back(item);
    return *this;
}

ReportBand& ReportBand::setStartsNewPage(bool startsNewPage)
{
    newPage_ = startsNewPage;
    return *this;
}

ReportBand& ReportBand::setPrintWhen(Condition condition)
{
    condition_ = std::move(condition);
    return *this;
}

} // namespace kreport
