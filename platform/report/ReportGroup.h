#pragma once
// A grouping level: consecutive rows with the same key form a group, opened by the header
// band and closed by the footer band. The model must already be ordered by the keys; a key
// that comes back later opens a new group.
#include "ReportBand.h"

#include <QVariant>

#include <functional>

namespace kreport {

class ReportContext;

class ReportGroup {
public:
    using Key = std::function<QVariant(const ReportContext&)>;

    explicit ReportGroup(Key key);

    QVariant keyOf(const ReportContext& context) const { return key_(context); }
    ReportBand& header() { return header_; }
    ReportBand& footer() { return footer_; }
    const ReportBand& header() const { return header_; }
    const ReportBand& footer() const { return footer_; }

private:
    Key key_;
    ReportBand header_;
    ReportBand footer_;
};

} // namespace kreport
