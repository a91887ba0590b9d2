#include "ReportPaginator.h"

#include "DrawingUnits.h"
#include "ModelRows.h"
#include "Report.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>

#include <algorithm>

namespace kreport {

namespace {

// Slack for sums of millimetres, so a band that fits exactly is not pushed on.
constexpr double kEpsilonMm = 1e-6;

} // namespace

std::vector<ReportPage> ReportPaginator::paginate(const Report& report)
{
    int guess = 0;
    std::vector<ReportPage> pages;
    // Page count texts rarely change the layout; a few passes settle any that do.
    for (int pass = 0; pass < 4; ++pass) {
        ReportPaginator run(report, guess);
        run.run();
        pages = std::move(run.pages_);
        if (!run.pageCountAsked_ || int(pages.size()) == guess)
            break;
        guess = int(pages.size());
    }
    return pages;
}

ReportPaginator::ReportPaginator(const Report& report, int pageCountGuess)
    : report_(report)
    , context_(report, report.model())
    , placed_(context_)
{
    context_.pageCount_ = pageCountGuess;
    context_.pageCountAsked_ = &pageCountAsked_;
}

bool ReportPaginator::hasRow(int row)
{
    QAbstractItemModel* model = report_.model();
    return model && ModelRows::has(*model, row);
}

double ReportPaginator::keepWithHeader(std::size_t level) const
{
    const auto& groups = report_.groups();
    double h = report_.detail().heightMm();
    for (std::size_t i = level + 1; i < groups.size(); ++i)
        h += groups[i].header().heightMm();
    return h;
}

void ReportPaginator::run()
{
    const auto& groups = report_.groups();
    const std::size_t levels = groups.size();

    context_.row_ = hasRow(0) ? 0 : -1;
    placed_ = context_;
    titlePending_ = true;
    startPage();
    if (titlePending_)
        placeTitle();

    std::vector<QVariant> previous;
    int row = 0;
    for (; hasRow(row); ++row) {
        context_.row_ = row;
        std::vector<QVariant> keys;
        keys.reserve(levels);
        for (const auto& g : groups)
            keys.push_back(g.keyOf(context_));

        std::size_t opened = 0;
        if (row > 0) {
            opened = levels;
            for (std::size_t i = 0; i < levels; ++i) {
                if (keys[i] != previous[i]) {
                    opened = i;
                    break;
                }
            }
            // Footers of the groups that close speak of their last row.
            context_.row_ = row - 1;
            for (std::size_t i = levels; i-- > opened;)
                place(groups[i].footer());
            context_.row_ = row;
        }
        for (std::size_t i = opened; i < levels; ++i) {
            context_.resetGroup(int(i));
            place(groups[i].header(), keepWithHeader(i));
        }
        context_.accumulate();
        place(report_.detail());
        previous = std::move(keys);
    }
    if (row > 0) {
        context_.row_ = row - 1;
        for (std::size_t i = levels; i-- > 0;)
            place(groups[i].footer());
    }
    place(report_.summary());
    finishPage();
}

void ReportPaginator::place(const ReportBand& band, double keepWithMm)
{
    if (!band.isPresent() || !band.printsIn(context_))
        return;
    if (band.startsNewPage() && rowsPlaced_) {
        finishPage();
        startPage();
    }
    Prepared prepared = prepare(band, context_);
    if (bodyUsed_ && y_ + prepared.height + keepWithMm > bodyBottom_ + kEpsilonMm) {
        finishPage();
        startPage();
        prepared = prepare(band, context_); // its texts may show the page number
    }
    layDown(band, prepared, y_, bodyBottom_);
    y_ += prepared.height;
    bodyUsed_ = true;
    rowsPlaced_ = true;
    placed_ = context_;
}

void ReportPaginator::placeTitle()
{
    titlePending_ = false;
    const ReportBand& title = report_.title();
    if (!title.isPresent() || !title.printsIn(context_))
        return;
    const Prepared p = prepare(title, context_);
    layDown(title, p, y_, bodyBottom_);
    y_ += p.height;
    bodyUsed_ = true;
    placed_ = context_;
}

const QFont& ReportPaginator::unitFont(const ReportItem& item)
{
    auto it = fonts_.find(&item);
    if (it == fonts_.end())
        it = fonts_.emplace(&item, DrawingUnits::font(item.resolvedFont(report_.defaultFont()))).first;
    return it->second;
}

ReportPaginator::Prepared ReportPaginator::prepare(const ReportBand& band, const ReportContext& context)
{
    Prepared p;
    const double declared = band.heightMm();
    p.height = declared;
    for (const ReportItem& item : band.items()) {
        const QRectF& r = item.rectMm();
        QString text;
        double h = r.height();
        double need = r.bottom();
        if (item.isText()) {
            text = item.evaluate(context);
            if (item.wordWrap() && !text.isEmpty()) {
                const QFontMetricsF fm(unitFont(item));
                const int flags = int(item.alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap;
                const QRectF bounds
                    = fm.boundingRect(QRectF(0, 0, r.width() * DrawingUnits::perMm, 1e9), flags, text);
                h = std::max(h, bounds.height() / DrawingUnits::perMm);
                // The band keeps the space it had below the item.
                need = r.top() + h + std::max(0.0, declared - r.bottom());
            }
        }
        p.texts.push_back(std::move(text));
        p.heights.push_back(h);
        p.height = std::max(p.height, need);
    }
    return p;
}

void ReportPaginator::layDown(const ReportBand& band, const Prepared& prepared, double topMm, double limitMm)
{
    ReportPage& page = pages_.back();
    const double left = report_.page().marginsMm.left();
    const auto& items = band.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ReportItem& item = items[i];
        ReportPage::Element e;
        e.color = item.color();
        e.penWidthMm = item.penWidthMm();
        if (item.kind() == ReportItem::Kind::Line) {
            QLineF l = item.lineMm().translated(left, topMm);
            if (std::min(l.y1(), l.y2()) >= limitMm)
                continue;
            l.setP1(QPointF(l.x1(), std::min(l.y1(), limitMm)));
            l.setP2(QPointF(l.x2(), std::min(l.y2(), limitMm)));
            e.kind = ReportPage::Element::Kind::Line;
            e.lineMm = l;
            page.elements.push_back(std::move(e));
            continue;
        }
        QRectF r(item.rectMm().left() + left, item.rectMm().top() + topMm, item.rectMm().width(),
            prepared.heights[i]);
        if (r.top() >= limitMm)
            continue;
        if (r.bottom() > limitMm) // only a band taller than the page is cut
            r.setBottom(limitMm);
        e.rectMm = r;
        switch (item.kind()) {
        case ReportItem::Kind::Box:
            e.kind = ReportPage::Element::Kind::Box;
            break;
        case ReportItem::Kind::Image:
            e.kind = ReportPage::Element::Kind::Image;
            e.image = item.imageData();
            e.flags = int(item.alignment());
            break;
        default:
            e.kind = ReportPage::Element::Kind::Text;
            e.text = prepared.texts[i];
            e.font = unitFont(item);
            e.flags = int(item.alignment()) | (item.wordWrap() ? int(Qt::TextWordWrap) : 0);
            break;
        }
        page.elements.push_back(std::move(e));
    }
}

void ReportPaginator::startPage()
{
    const PageSetup& setup = report_.page();
    const QSizeF paper = setup.paperSizeMm();
    pages_.emplace_back();
    pages_.back().sizeMm = paper;
    context_.page_ = int(pages_.size());
    placed_.page_ = context_.page_;
    y_ = setup.marginsMm.top();
    bodyBottom_ = paper.height() - setup.marginsMm.bottom();
    if (report_.pageFooter().isPresent())
        bodyBottom_ -= report_.pageFooter().heightMm();
    bodyUsed_ = false;
    rowsPlaced_ = false;
    if (titlePending_ && !report_.titleBelowPageHeader())
        placeTitle();
    const ReportBand& header = report_.pageHeader();
    if (header.isPresent() && header.printsIn(placed_)) {
        const Prepared p = prepare(header, placed_);
        layDown(header, p, y_, bodyBottom_);
        y_ += p.height;
    }
}

void ReportPaginator::finishPage()
{
    const ReportBand& footer = report_.pageFooter();
    if (!footer.isPresent() || !footer.printsIn(placed_))
        return;
    const PageSetup& setup = report_.page();
    const double bottom = setup.paperSizeMm().height() - setup.marginsMm.bottom();
    const Prepared p = prepare(footer, placed_);
    layDown(footer, p, bottom - footer.heightMm(), bottom);
}

} // namespace kreport
