#pragma once
// Lays a report out into pages: the page header at the top of every page, the title on the
// first (above or below the page header), then groups, details and summary in row order, each band on the
// page where it fits whole (else on a new one, the page footer's height always kept free), the page footer at
// the bottom of every page. A group header moves to the next page with its first detail row
// rather than stand alone at the bottom.
//
// A report whose expressions ask for the page count is laid out again until the count it was
// given is the count it makes.
#include "ReportContext.h"
#include "ReportPage.h"

#include <QFont>

#include <unordered_map>
#include <vector>

namespace kreport {

class Report;
class ReportBand;
class ReportItem;

class ReportPaginator {
public:
    // Throws ReportError (an unknown column, for one).
    static std::vector<ReportPage> paginate(const Report& report);

private:
    struct Prepared {
        std::vector<QString> texts;
        std::vector<double> heights;
        double height = 0;
    };

    ReportPaginator(const Report& report, int pageCountGuess);
    void run();
    bool hasRow(int row);
    double keepWithHeader(std::size_t level) const;
    void place(const ReportBand& band, double keepWithMm = 0);
    void placeTitle();
    Prepared prepare(const ReportBand& band, const ReportContext& context);
    void layDown(const ReportBand& band, const Prepared& prepared, double topMm, double limitMm);
    void startPage();
    void finishPage();
    const QFont& unitFont(const ReportItem& item);

    const Report& report_;
    ReportContext context_;
    // The context as it stood after the last band placed: what page bands see.
    ReportContext placed_;
    bool pageCountAsked_ = false;
    std::vector<ReportPage> pages_;
    std::unordered_map<const ReportItem*, QFont> fonts_;
    double y_ = 0;
    double bodyBottom_ = 0;
    // Something stands below the page header: a band that does not fit may move on.
    bool bodyUsed_ = false;
    // A band of rows stands on the page: a band that starts a new page does.
    bool rowsPlaced_ = false;
    bool titlePending_ = false;
};

} // namespace kreport
