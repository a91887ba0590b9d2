#pragma once
// A horizontal strip of a report (title, page header, group header or footer, detail,
// summary, page footer) holding items placed inside it. A band with no height and no items
// is absent. Its height grows to hold word-wrapped items; a band never splits: when it does
// not fit the rest of the page it goes to the next one (one taller than a whole page is cut at
// the page footer).
#include "ReportItem.h"

#include <functional>
#include <vector>

namespace kreport {

class ReportContext;

class ReportBand {
public:
    using Condition = std::function<bool(const ReportContext&)>;

    ReportBand& setHeight(double mm);
    // Appends an item; returns the band, for chaining.
    ReportBand& add(const ReportItem& item);
    // The band starts a new page unless nothing but the page header and the title stands on
    // the current one (so the first group of a report shares the page with the title).
    ReportBand& setStartsNewPage(bool startsNewPage = true);
    // The band is printed only where the condition holds (always, when none is set).
    ReportBand& setPrintWhen(Condition condition);

    double heightMm() const { return height_; }
    const std::vector<ReportItem>& items() const { return items_; }
    bool startsNewPage() const { return newPage_; }
    bool isPresent() const { return height_ > 0 || !items_.empty(); }
    bool printsIn(const ReportContext& context) const { return !condition_ || condition_(context); }

private:
    double height_ = 0;
    std::vector<ReportItem> items_;
    bool newPage_ = false;
    Condition condition_;
};

} // namespace kreport
