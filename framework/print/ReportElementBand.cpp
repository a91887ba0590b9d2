#include "ReportElementBand.h"

#include <report/ReportBand.h>

#include <algorithm>

ReportElement& ReportElementBand::add(const ReportElement& element)
{
    elements_.push_back(element);
    return elements_.back();
}

ReportElement* ReportElementBand::find(const QString& name)
{
    for (ReportElement& e : elements_)
        if (e.name == name)
            return &e;
    return nullptr;
}

const ReportElement* ReportElementBand::find(const QString& name) const
{
    return const_cast<ReportElementBand*>(this)->find(name);
}

bool ReportElementBand::remove(const QString& name)
{
    const auto it = std::find_if(
        elements_.begin(), elements_.end(), [&](const ReportElement& e) { return e.name == name; });
    if (it == elements_.end())
        return false;
    elements_.erase(it);
    return true;
}

double ReportElementBand::rightmost() const
{
    double r = 0;
    for (const ReportElement& e : elements_)
        r = std::max(r, e.right());
    return r;
}

double ReportElementBand::nextLeft() const
{
    return elements_.empty() ? 1 : rightmost() + spacing;
}

void ReportElementBand::fill(
    kreport::ReportBand& band, double bandWidth, double topOffset, const QDateTime& printed) const
{
    for (const ReportElement& e : elements_)
        if (e.drawn())
            band.add(e.toItem(bandWidth, topOffset, fontSize, printed));
}
