// The PDF file and the printer: text read back with pdftotext, safe writing of the file.
#include <support/ExternalTool.h>
#include <support/QtPrinters.h>
#include "TempDir.h"

#include <report/Report.h>
#include <report/ReportContext.h>
#include <report/ReportError.h>
#include <report/ReportRenderer.h>
#include <report/XlsxExport.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <gtest/gtest.h>

#include <memory>

using namespace kreport;

namespace {

QString decimalComma(double v, int decimals)
{
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Invoices of two groups, listed with column heads, group totals, a grand total and page
// numbers.
class InvoiceReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QList<QVariantList> rows = {
            { "Entradas", "1001", "Compra de mercadorias", 10.5 },
            { "Entradas", "1002", "Frete sobre compras", 20.25 },
            { "Entradas", "1003", "Devolução de venda", 31.0 },
            { "Saídas", "2001", "Venda de produção", 100.0 },
            { "Saídas", "2002", "Remessa em bonificação", 0.75 },
        };
        model_.setColumnCount(4);
        model_.setHorizontalHeaderLabels({ "GRUPO", "DOCUMENTO", "DESCRICAO", "VALOR" });
        for (const auto& row : rows) {
            QList<QStandardItem*> items;
            for (const QVariant& v : row) {
                auto* item = new QStandardItem;
                item->setData(v, Qt::EditRole);
                items << item;
            }
            model_.appendRow(items);
        }

        report_.setModel(&model_);
        report_.setNumberFormatter(decimalComma);
        report_.setDocumentTitle("Notas fiscais");
        report_.title().setHeight(14).add(
            ReportItem::text({ 0, 0, 190, 10 }, "Relação de notas fiscais").setPointSize(14).setBold());
        report_.pageHeader()
            .setHeight(8)
            .add(ReportItem::text({ 0, 0, 30, 6 }, "Documento").setBold())
            .add(ReportItem::text({ 35, 0, 100, 6 }, "Descrição").setBold())
            .add(ReportItem::text({ 150, 0, 40, 6 }, "Valor")
                     .setBold()
                     .setAlignment(Qt::AlignRight | Qt::AlignVCenter))
            .add(ReportItem::line({ 0, 7 }, { 190, 7 }));
        group_ = &report_.addGroup("GRUPO");
        group_->header().setHeight(8).add(
            ReportItem::expression({ 0, 1, 120, 6 }, [](const ReportContext& c) {
                return "Grupo: " + c.text("GRUPO");
            }).setBold());
        group_->footer()
            .setHeight(9)
            .add(ReportItem::line({ 120, 1 }, { 190, 1 }))
            .add(ReportItem::expression({ 35, 2, 100, 6 },
                [](const ReportContext& c) { return "Total do grupo " + c.text("GRUPO"); }))
            .add(ReportItem::sum({ 150, 2, 40, 6 }, "VALOR", 2, 0));
        report_.detail()
            .setHeight(6)
            .add(ReportItem::field({ 0, 0, 30, 6 }, "DOCUMENTO"))
            .add(ReportItem::field({ 35, 0, 100, 6 }, "DESCRICAO"))
            .add(ReportItem::field({ 150, 0, 40, 6 }, "VALOR")
                     .setDecimals(2)
                     .setAlignment(Qt::AlignRight | Qt::AlignVCenter));
        report_.summary()
            .setHeight(10)
            .add(ReportItem::text({ 35, 3, 100, 6 }, "Total geral").setBold())
            .add(ReportItem::sum({ 150, 3, 40, 6 }, "VALOR", 2, ReportContext::Whole).setBold());
        report_.pageFooter()
            .setHeight(8)
            .add(ReportItem::line({ 0, 1 }, { 190, 1 }))
            .add(ReportItem::pageNumber({ 150, 2, 40, 6 }).setAlignment(Qt::AlignRight | Qt::AlignVCenter));
    }

    QStringList writeAndRead()
    {
        const QString path = dir_.file("notas.pdf");
        ReportRenderer(report_).writePdf(path);
        return pdfPages(path);
    }

    QStandardItemModel model_;
    Report report_;
    ReportGroup* group_ = nullptr;
    TempDir dir_;
};

// The one line of the page that holds `needle`, or empty.
QString lineWith(const QString& page, const QString& needle)
{
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (line.contains(needle))
            return line;
    }
    return {};
}

// Every needle on the page, each below the one before.
void expectInOrder(const QString& page, const QStringList& needles)
{
    qsizetype at = 0;
    for (const QString& n : needles) {
        const qsizetype found = page.indexOf(n, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << n.toStdString() << "\n" << page.toStdString();
        at = found + n.size();
    }
}

void expectRow(const QString& page, const QString& document, const QString& description, const QString& value)
{
    const QString line = lineWith(page, document);
    EXPECT_TRUE(line.contains(description) && line.trimmed().endsWith(value))
        << "row " << document.toStdString() << ": " << line.toStdString();
}

TEST_F(InvoiceReport, OnePageHoldsTitleHeadsRowsGroupTotalsAndPageNumber)
{
    const QStringList pages = writeAndRead();
    ASSERT_EQ(pages.size(), 1);
    const QString& p = pages[0];
    // "fiscais" read back whole: no ligature glyph in the file.
    expectInOrder(p,
        { "Relação de notas fiscais", "Documento", "Grupo: Entradas", "1001", "1002", "1003",
            "Total do grupo Entradas", "Grupo: Saídas", "2001", "2002", "Total do grupo Saídas",
            "Total geral", "Pag.: 1" });
    const QString heads = lineWith(p, "Documento");
    EXPECT_TRUE(heads.contains("Descrição") && heads.trimmed().endsWith("Valor")) << heads.toStdString();
    expectRow(p, "1001", "Compra de mercadorias", "10,50");
    expectRow(p, "1003", "Devolução de venda", "31,00");
    expectRow(p, "2002", "Remessa em bonificação", "0,75");
    EXPECT_TRUE(lineWith(p, "Total do grupo Entradas").trimmed().endsWith("61,75"));
    EXPECT_TRUE(lineWith(p, "Total do grupo Saídas").trimmed().endsWith("100,75"));
    EXPECT_TRUE(lineWith(p, "Total geral").trimmed().endsWith("162,50"));
    EXPECT_FALSE(p.contains("Pag.: 2"));
}

TEST_F(InvoiceReport, GroupOnANewPageGivesTwoPagesWithRepeatedHeads)
{
    group_->header().setStartsNewPage();
    const QStringList pages = writeAndRead();
    ASSERT_EQ(pages.size(), 2);
    expectInOrder(pages[0],
        { "Relação de notas fiscais", "Documento", "Grupo: Entradas", "1001", "1003",
            "Total do grupo Entradas", "Pag.: 1" });
    EXPECT_FALSE(pages[0].contains("Saídas"));
    expectInOrder(pages[1],
        { "Documento", "Grupo: Saídas", "2001", "2002", "Total do grupo Saídas", "Total geral", "Pag.: 2" });
    EXPECT_FALSE(pages[1].contains("Relação"));
    EXPECT_TRUE(lineWith(pages[1], "Total do grupo Saídas").trimmed().endsWith("100,75"));
    EXPECT_TRUE(lineWith(pages[1], "Total geral").trimmed().endsWith("162,50"));
}

TEST_F(InvoiceReport, PrinterGetsThePagesOfItsRange)
{
    group_->header().setStartsNewPage();
    const QString path = dir_.file("impresso.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 2);
    ReportRenderer(report_).print(printer);

    const QStringList pages = pdfPages(path);
    ASSERT_EQ(pages.size(), 1);
    expectInOrder(pages[0], { "Documento", "Grupo: Saídas", "Total geral", "Pag.: 2" });
    EXPECT_TRUE(runTool("pdfinfo", { path })
                    .contains(QRegularExpression("Page size:\\s+595[\\d.]* x 84[12][\\d.]*")));
}

TEST_F(InvoiceReport, ReplacesAnExistingFileAndLeavesNoTemporaryFile)
{
    const QString path = dir_.file("notas.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    report_.page().orientation = PageSetup::Orientation::Landscape;
    ReportRenderer(report_).writePdf(path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(5) == "%PDF-");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "notas.pdf" }));
    EXPECT_TRUE(runTool("pdfinfo", { path })
                    .contains(QRegularExpression("Page size:\\s+84[12][\\d.]* x 595[\\d.]*")));
}

// Paths neither writer may write to; each must throw and leave the folder as it was.
struct BadPath {
    const char* name;
    const char* relative; // under the test folder, which holds a file "plain"
};

void PrintTo(const BadPath& p, std::ostream* os)
{
    *os << p.name;
}

class BadTarget : public ::testing::TestWithParam<std::tuple<BadPath, std::string>> {
protected:
    void SetUp() override
    {
        QFile plain(dir_.file("plain"));
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        QDir(dir_.path()).mkdir("sub");
    }
    QStringList listing() const
    {
        QStringList out;
        for (const QString& name : { QString(), QStringLiteral("/sub") })
            out << QDir(dir_.path() + name).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return out;
    }
    TempDir dir_;
};

TEST_P(BadTarget, ThrowsAndWritesNothing)
{
    const auto& [bad, writer] = GetParam();
    const QString path = QString::fromUtf8(bad.relative).isEmpty() ? QString() : dir_.file(bad.relative);
    const QStringList before = listing();
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({ "A" });
    model.setData(model.index(0, 0), 1);
    try {
        if (writer == "pdf") {
            Report report;
            report.setModel(&model);
            report.detail().add(ReportItem::field({ 0, 0, 20, 5 }, "A"));
            ReportRenderer(report).writePdf(path);
        } else {
            XlsxExport::write(model, path);
        }
        ADD_FAILURE() << "no error for " << bad.name;
    } catch (const ReportError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_EQ(listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, BadTarget,
    ::testing::Combine(::testing::Values(BadPath { "missing_folder", "nowhere/out.file" },
                           BadPath { "missing_nested_folder", "sub/nowhere/deeper/out.file" },
                           BadPath { "parent_is_a_file", "plain/out.file" },
                           BadPath { "path_is_a_folder", "sub" }, BadPath { "empty_path", "" }),
        ::testing::Values(std::string("pdf"), std::string("xlsx"))),
    [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param); });

} // namespace
