// Pagination, band growth and aggregates, read from the laid-out pages.
#include "FetchingModel.h"
#include <support/QtPrinters.h>

#include <report/Report.h>
#include <report/ReportContext.h>
#include <report/ReportError.h>
#include <report/ReportRenderer.h>

#include <QDate>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include <memory>

using namespace kreport;

namespace {

QString decimalComma(double v, int decimals)
{
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::unique_ptr<QStandardItemModel> tableModel(const QStringList& headers, const QList<QVariantList>& rows)
{
    auto model = std::make_unique<QStandardItemModel>(int(rows.size()), int(headers.size()));
    model->setHorizontalHeaderLabels(headers);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < headers.size(); ++c)
            model->setData(model->index(r, c), rows[r][c]);
    }
    return model;
}

// Elements of a page whose text starts with a prefix, in placing order.
std::vector<ReportPage::Element> elementsWith(const ReportPage& page, const QString& prefix)
{
    std::vector<ReportPage::Element> out;
    for (const auto& e : page.elements) {
        if (e.kind == ReportPage::Element::Kind::Text && e.text.startsWith(prefix))
            out.push_back(e);
    }
    return out;
}

QStringList allTexts(const ReportRenderer& r)
{
    QStringList out;
    for (int i = 0; i < r.pageCount(); ++i)
        out << r.page(i).texts();
    return out;
}

// A4 portrait, margins 10: page header 10 mm, page footer 10 mm, detail 10 mm. The body runs
// from 20 to 277 mm, room for 25 detail rows a page.
constexpr double kBodyTop = 20;
constexpr double kBodyBottom = 277;

void frame(Report& report)
{
    report.pageHeader().setHeight(10).add(ReportItem::text({ 0, 0, 100, 10 }, QStringLiteral("Cabeçalho")));
    report.pageFooter().setHeight(10).add(ReportItem::pageNumberOfCount({ 150, 0, 40, 10 }));
}

struct OverflowCase {
    const char* name;
    int rows;
    std::vector<int> rowsPerPage;
};

void PrintTo(const OverflowCase& c, std::ostream* os)
{
    *os << c.name;
}

class DetailOverflow : public ::testing::TestWithParam<OverflowCase> { };

TEST_P(DetailOverflow, FillsPagesAndRepeatsHeaderAndFooter)
{
    const OverflowCase& c = GetParam();
    FetchingModel model(c.rows, 7);
    Report report;
    report.setModel(&model);
    frame(report);
    report.detail().setHeight(10).add(ReportItem::expression({ 0, 0, 50, 10 },
        [](const ReportContext& x) { return QStringLiteral("row %1").arg(x.value("N").toInt()); }));

    const ReportRenderer r(report);
    ASSERT_EQ(r.pageCount(), int(c.rowsPerPage.size()));
    int next = 1;
    for (int p = 0; p < r.pageCount(); ++p) {
        const ReportPage& page = r.page(p);
        const auto rows = elementsWith(page, "row ");
        ASSERT_EQ(int(rows.size()), c.rowsPerPage[p]) << "page " << p + 1;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].text, QStringLiteral("row %1").arg(next++));
            EXPECT_DOUBLE_EQ(rows[i].rectMm.top(), kBodyTop + 10.0 * double(i));
            EXPECT_LE(rows[i].rectMm.bottom(), kBodyBottom);
        }
        const auto header = elementsWith(page, "Cabeçalho");
        ASSERT_EQ(header.size(), 1u);
        EXPECT_DOUBLE_EQ(header[0].rectMm.top(), 10);
        const auto footer = elementsWith(page, "Pag.: ");
        ASSERT_EQ(footer.size(), 1u);
        EXPECT_EQ(footer[0].text, QStringLiteral("Pag.: %1/%2").arg(p + 1).arg(r.pageCount()));
        EXPECT_DOUBLE_EQ(footer[0].rectMm.top(), kBodyBottom);
    }
    EXPECT_EQ(next, c.rows + 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, DetailOverflow,
    ::testing::Values(OverflowCase { "empty", 0, { 0 } }, OverflowCase { "exactly_one_page", 25, { 25 } },
        OverflowCase { "one_row_over", 26, { 25, 1 } }, OverflowCase { "three_pages", 60, { 25, 25, 10 } }),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PageBands, FooterSumsItsPageAndHeaderBringsTheSumForward)
{
    FetchingModel model(30, 30); // VALOR is 1.5 times the row number
    Report report;
    report.setModel(&model);
    report.pageHeader().setHeight(10).add(
        ReportItem::expression({ 0, 0, 100, 10 }, [](const ReportContext& c) {
            return QStringLiteral("Transporte %1 após %2").arg(c.sum("VALOR")).arg(c.value("N").toInt());
        }));
    report.pageFooter().setHeight(10).add(
        ReportItem::expression({ 0, 0, 100, 10 }, [](const ReportContext& c) {
            return QStringLiteral("A transportar %1 até %2").arg(c.sum("VALOR")).arg(c.value("N").toInt());
        }));
    report.detail().setHeight(10).add(ReportItem::field({ 0, 0, 20, 10 }, "N"));

    // Row 26 is counted when it overflows; the first page's footer must not show it.
    const ReportRenderer r(report);
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(elementsWith(r.page(0), "Transporte")[0].text, "Transporte 0 após 1");
    EXPECT_EQ(elementsWith(r.page(0), "A transportar")[0].text, "A transportar 487.5 até 25");
    EXPECT_EQ(elementsWith(r.page(1), "Transporte")[0].text, "Transporte 487.5 após 25");
    EXPECT_EQ(elementsWith(r.page(1), "A transportar")[0].text, "A transportar 697.5 até 30");
}

const QString kLong = QStringLiteral(
    "Mercadoria recebida em consignação para demonstração, com retorno previsto no prazo legal, "
    "conforme a nota de remessa e o contrato de fornecimento vigente entre as partes.");

class BandGrowth : public ::testing::Test {
protected:
    // Detail 6 mm: the wrapped text sits at 1..5 mm, the number beside it does not wrap.
    void build(const QList<QVariantList>& rows)
    {
        model_ = tableModel({ "N", "TEXTO" }, rows);
        report_.setModel(model_.get());
        frame(report_);
        report_.detail()
            .setHeight(6)
            .add(ReportItem::field({ 0, 1, 40, 4 }, "TEXTO").setWordWrap())
            .add(ReportItem::field({ 50, 1, 20, 4 }, "N"));
    }
    const ReportPage::Element& textOf(const ReportPage& page, const QString& text)
    {
        for (const auto& e : page.elements) {
            if (e.text == text)
                return e;
        }
        throw std::runtime_error("no element " + text.toStdString());
    }

    std::unique_ptr<QStandardItemModel> model_;
    Report report_;
};

TEST_F(BandGrowth, WrappedFieldGrowsItsBandAndPushesTheNextRow)
{
    build({ { 1, "curto" }, { 2, kLong }, { 3, "curto" } });
    const ReportRenderer r(report_);
    ASSERT_EQ(r.pageCount(), 1);
    const ReportPage& page = r.page(0);
    const auto& first = textOf(page, "1");
    const auto& wrapped = textOf(page, kLong);
    const auto& second = textOf(page, "2");
    const auto& third = textOf(page, "3");

    EXPECT_DOUBLE_EQ(textOf(page, "curto").rectMm.height(), 4);
    EXPECT_GT(wrapped.rectMm.height(), 12); // several lines of a 9 pt font
    EXPECT_DOUBLE_EQ(second.rectMm.height(), 4);
    EXPECT_DOUBLE_EQ(second.rectMm.top() - first.rectMm.top(), 6);
    // The grown band keeps its 1 mm below the text.
    EXPECT_NEAR(third.rectMm.top() - second.rectMm.top(), 1 + wrapped.rectMm.height() + 1, 1e-9);
    EXPECT_TRUE(wrapped.flags & Qt::TextWordWrap);
}

TEST_F(BandGrowth, GrownBandThatDoesNotFitMovesWholeToTheNextPage)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 41; ++i) // 41 rows of 6 mm take 246 of the 257 mm
        rows.push_back({ i, "curto" });
    rows.push_back({ 42, kLong });
    build(rows);
    const ReportRenderer r(report_);
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(elementsWith(r.page(0), "curto").size(), 41u);
    const auto& moved = textOf(r.page(1), kLong);
    EXPECT_DOUBLE_EQ(moved.rectMm.top(), kBodyTop + 1);
    EXPECT_GT(moved.rectMm.height(), 12);
}

TEST_F(BandGrowth, BandTallerThanAPageIsCutAtTheFooter)
{
    QString huge;
    for (int i = 0; i < 40; ++i)
        huge += kLong + QLatin1Char(' ');
    build({ { 1, huge }, { 2, "curto" } });
    const ReportRenderer r(report_);
    ASSERT_EQ(r.pageCount(), 2);
    const auto& cut = textOf(r.page(0), huge);
    EXPECT_DOUBLE_EQ(cut.rectMm.bottom(), kBodyBottom);
    EXPECT_DOUBLE_EQ(textOf(r.page(1), "curto").rectMm.top(), kBodyTop + 1);
}

TEST(GroupHeader, MovesToTheNextPageWithItsFirstRow)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= 23; ++i)
        rows.push_back({ "A", i });
    rows.push_back({ "B", 24 });
    auto model = tableModel({ "GRUPO", "N" }, rows);
    Report report;
    report.setModel(model.get());
    frame(report);
    auto& group = report.addGroup("GRUPO");
    group.header().setHeight(10).add(ReportItem::expression(
        { 0, 0, 80, 10 }, [](const ReportContext& c) { return "Grupo " + c.text("GRUPO"); }));
    report.detail().setHeight(10).add(ReportItem::field({ 0, 0, 20, 10 }, "N"));

    // Group A ends at 260 mm: its header alone would fit in the 17 mm left, not with a row.
    const ReportRenderer r(report);
    ASSERT_EQ(r.pageCount(), 2);
    EXPECT_EQ(elementsWith(r.page(0), "Grupo ").size(), 1u);
    const auto header = elementsWith(r.page(1), "Grupo B");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_DOUBLE_EQ(header[0].rectMm.top(), kBodyTop);
}

TEST(GroupAggregates, NestedLevelsCloseInOrderWithTheirSumsAndCounts)
{
    // Sul/B is followed by Norte/B: the inner key repeats but the outer change closes it too.
    auto model = tableModel({ "REGIAO", "GRUPO", "VALOR", "EMISSAO" },
        { { "Sul", "A", 10.0, QDate(2024, 1, 5) }, { "Sul", "A", 20.0, QDate(2024, 1, 6) },
            { "Sul", "B", 5.0, QDate(2024, 1, 7) }, { "Norte", "B", 1.25, QDate(2024, 1, 8) },
            { "Norte", "B", 2.5, QDate(2024, 1, 9) }, { "Norte", "A", 3.75, QDate(2024, 1, 31) } });
    Report report;
    report.setModel(model.get());
    report.setNumberFormatter(decimalComma);
    auto footerText = [](int level, const char* column) {
        return [level, column](const ReportContext& c) {
            return QStringLiteral("F%1 %2 %3 (%4)")
                .arg(level)
                .arg(c.text(column), c.formatNumber(c.sum("valor", level), 2))
                .arg(c.count(level));
        };
    };
    auto headerText = [](int level, const char* column) {
        return [level, column](const ReportContext& c) {
            return QStringLiteral("H%1 %2 (%3)").arg(level).arg(c.text(column)).arg(c.count(level));
        };
    };
    auto& region = report.addGroup("REGIAO");
    region.header().add(ReportItem::expression({ 0, 0, 80, 5 }, headerText(0, "REGIAO")));
    region.footer().add(ReportItem::expression({ 0, 0, 80, 5 }, footerText(0, "REGIAO")));
    auto& group = report.addGroup("GRUPO");
    group.header().add(ReportItem::expression({ 0, 0, 80, 5 }, headerText(1, "GRUPO")));
    group.footer().add(ReportItem::expression({ 0, 0, 80, 5 }, footerText(1, "GRUPO")));
    report.detail()
        .add(ReportItem::expression(
            { 0, 0, 10, 5 }, [](const ReportContext& c) { return QStringLiteral("#%1").arg(c.count()); }))
        .add(ReportItem::field({ 10, 0, 30, 5 }, "VALOR").setDecimals(2))
        .add(ReportItem::field({ 40, 0, 30, 5 }, "EMISSAO"));
    report.summary().add(ReportItem::expression({ 0, 0, 80, 5 }, [](const ReportContext& c) {
        return "Total " + c.formatNumber(c.sum("VALOR"), 2) + " (" + QString::number(c.count()) + ")";
    }));

    const QStringList expected = {
        "H0 Sul (0)",
        "H1 A (0)",
        "#1",
        "10,00",
        "05/01/2024",
        "#2",
        "20,00",
        "06/01/2024",
        "F1 A 30,00 (2)",
        "H1 B (0)",
        "#3",
        "5,00",
        "07/01/2024",
        "F1 B 5,00 (1)",
        "F0 Sul 35,00 (3)",
        "H0 Norte (0)",
        "H1 B (0)",
        "#4",
        "1,25",
        "08/01/2024",
        "#5",
        "2,50",
        "09/01/2024",
        "F1 B 3,75 (2)",
        "H1 A (0)",
        "#6",
        "3,75",
        "31/01/2024",
        "F1 A 3,75 (1)",
        "F0 Norte 7,50 (3)",
        "Total 42,50 (6)",
    };
    const ReportRenderer r(report);
    EXPECT_EQ(allTexts(r), expected);
}

TEST(ReportDefinition, TitleAndSummaryPrintWithoutRowsOrModel)
{
    for (const bool withModel : { true, false }) {
        auto model = tableModel({ "VALOR" }, {});
        Report report;
        if (withModel)
            report.setModel(model.get());
        report.title().add(ReportItem::text({ 0, 0, 80, 8 }, "Título"));
        report.detail().add(ReportItem::text({ 0, 0, 80, 5 }, "linha"));
        report.summary().add(ReportItem::count({ 0, 0, 30, 5 }, ReportContext::Whole));
        const ReportRenderer r(report);
        ASSERT_EQ(r.pageCount(), 1);
        EXPECT_EQ(r.page(0).texts(), QStringList({ "Título", "0" })) << "with model: " << withModel;
    }
}

TEST(ReportDefinition, TitleGoesAboveOrBelowThePageHeaderOnTheFirstPageOnly)
{
    for (const bool below : { false, true }) {
        FetchingModel model(30, 30);
        Report report;
        report.setModel(&model);
        frame(report);
        report.setTitleBelowPageHeader(below);
        report.title().setHeight(12).add(ReportItem::text({ 0, 0, 80, 12 }, "Título"));
        report.detail().setHeight(10).add(ReportItem::field({ 0, 0, 20, 10 }, "N"));
        const ReportRenderer r(report);
        ASSERT_EQ(r.pageCount(), 2);
        const auto title = elementsWith(r.page(0), "Título");
        const auto header = elementsWith(r.page(0), "Cabeçalho");
        ASSERT_EQ(title.size(), 1u);
        EXPECT_DOUBLE_EQ(title[0].rectMm.top(), below ? 20 : 10);
        EXPECT_DOUBLE_EQ(header[0].rectMm.top(), below ? 10 : 22);
        EXPECT_TRUE(elementsWith(r.page(1), "Título").empty());
        EXPECT_DOUBLE_EQ(elementsWith(r.page(1), "Cabeçalho")[0].rectMm.top(), 10);
    }
}

TEST(ReportDefinition, DefaultNumberFormatIsPlain)
{
    auto model = tableModel({ "VALOR" }, { { 1234.5 }, { -0.5 } });
    Report report;
    report.setModel(model.get());
    report.detail().add(ReportItem::field({ 0, 0, 30, 5 }, "VALOR").setDecimals(2));
    EXPECT_EQ(ReportRenderer(report).page(0).texts(), QStringList({ "1234.50", "-0.50" }));
}

TEST(ReportDefinition, NamesOutsideTheModelAreErrors)
{
    auto model = tableModel({ "VALOR" }, { { 1.0 } });
    struct Case {
        const char* name;
        std::function<void(Report&)> define;
    };
    const Case cases[] = {
        { "field",
            [](Report& r) {
                r.detail().add(ReportItem::field({ 0, 0, 30, 5 }, "VALORES"));
            } },
        { "sum",
            [](Report& r) {
                r.summary().add(ReportItem::sum({ 0, 0, 30, 5 }, "TOTAL", 2, ReportContext::Whole));
            } },
        { "group key", [](Report& r) { r.addGroup("GRUPO"); } },
        { "group level",
            [](Report& r) {
                r.summary().add(ReportItem::count({ 0, 0, 30, 5 }, 0));
            } },
    };
    for (const Case& c : cases) {
        Report report;
        report.setModel(model.get());
        report.detail().setHeight(5);
        c.define(report);
        EXPECT_THROW(ReportRenderer { report }, ReportError) << c.name;
    }
}

} // namespace
