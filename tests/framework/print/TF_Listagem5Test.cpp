// The listing of a browse window's grid: printed to PDF and read back, the
// page turning landscape and columns left out when the grid is too wide, the
// alignment rule of the grid kinds, and the browse window's hook.
#include "PrintTestTools.h"
#include "TempDir.h"

#include <framework/print/TF_Listagem5.h>
#include <framework/print/TF_Preview.h>
#include <framework/start/ModalShow.h>
#include <framework/windows/TF_EntryGrid5.h>

#include <report/Report.h>
#include <report/ReportPreviewWidget.h>
#include <report/ReportRenderer.h>
#include <widgets/DbGrid.h>

#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// Eighty invoices in a data grid with captions, widths and display formats.
class ListagemTest : public ::testing::Test {
protected:
    ListagemTest()
        : notas(80)
    {
        grid.setDataset(&notas.dataset());
        grid.setColumns(
            { widgets::DbGridColumn::field(QStringLiteral("NUMERO"), QStringLiteral("Número"), 60),
                widgets::DbGridColumn::field(QStringLiteral("EMITENTE"), QStringLiteral("Emitente"), 220),
                widgets::DbGridColumn::field(
                    QStringLiteral("VALOR"), QStringLiteral("Valor"), 110, QStringLiteral("#,##0.00")),
                widgets::DbGridColumn::field(QStringLiteral("EMISSAO"), QStringLiteral("Emissão"), 90,
                    QStringLiteral("dd/mm/yyyy")) });
    }

    NotasTable notas;
    widgets::DbGrid grid;
    TempDir dir;
};

const ReportElement* element(const ReportElementBand& band, const QString& caption)
{
    for (const ReportElement& e : band.elements())
        if (e.text == caption)
            return &e;
    return nullptr;
}

TEST_F(ListagemTest, PdfHoldsTitleCaptionsRowsAndPageNumbers)
{
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1().text = QStringLiteral("Listagem Notas fiscais");
    const auto report = listing.Relatorio(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
    const QString pdf = dir.file(QStringLiteral("listagem.pdf"));
    kreport::ReportRenderer(*report).writePdf(pdf);
    pdfPageToPng(pdf, shotsFolder(dir) + QStringLiteral("/listagem-page1.png"));

    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const QString& page = pages[p];
        EXPECT_TRUE(page.contains(QStringLiteral("Listagem Notas fiscais")));
        for (const char* caption : { "Número", "Emitente", "Valor", "Emissão" })
            EXPECT_TRUE(page.contains(QString::fromUtf8(caption))) << caption;
        EXPECT_TRUE(page.contains(QStringLiteral("KORVA - Sistemas Corporativos")));
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Emissão:\\s+05/03/2024 14:30:00"))));
        EXPECT_TRUE(page.contains(QRegularExpression(
            QStringLiteral("Página:\\s+%1\\s*$").arg(p + 1), QRegularExpression::MultilineOption)))
            << page.toStdString();
    }
    // The cells as the grid shows them: display formats applied.
    EXPECT_TRUE(pages[0].contains(
        QRegularExpression(QStringLiteral("\\b1\\s+Emitente 001\\s+1\\.000,50\\s+01/01/2024"))));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Emitente 080")));
    EXPECT_TRUE(pages[1].contains(
        QRegularExpression(QStringLiteral("\\b80\\s+Emitente 080\\s+80\\.000,50\\s+24/01/2024"))));
    EXPECT_EQ(listing.Page.orientation, kreport::PageSetup::Orientation::Portrait);
}

TEST_F(ListagemTest, WideGridPrintsOnALandscapePageWithItsFooter)
{
    grid.setColumnWidth(1, 520); // Emitente
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    listing.QRLabel1().text = QStringLiteral("Listagem Notas fiscais");
    ASSERT_FALSE(listing.isPortrait());
    const auto report = listing.Relatorio(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)));
    const QString pdf = dir.file(QStringLiteral("larga.pdf"));
    kreport::ReportRenderer(*report).writePdf(pdf);
    pdfPageToPng(pdf, shotsFolder(dir) + QStringLiteral("/listagem-landscape-page1.png"));
    const QString info = runTool(QStringLiteral("pdfinfo"), { pdf });
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 595"))))
        << info.toStdString();
    const QStringList pages = pdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_TRUE(pages[0].contains(
        QRegularExpression(QStringLiteral("Emissão:\\s+05/03/2024 14:30:00\\s+Página:\\s+1"))));
    EXPECT_TRUE(pages[0].contains(
        QRegularExpression(QStringLiteral("\\b1\\s+Emitente 001\\s+1\\.000,50\\s+01/01/2024"))));
}

TEST_F(ListagemTest, DataGridRightAlignsNumbersOnly)
{
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    ASSERT_EQ(listing.ColumnHeaderBand.elements().size(), 4u);
    EXPECT_EQ(element(listing.ColumnHeaderBand, QStringLiteral("Número"))->alignment, Qt::AlignRight);
    EXPECT_EQ(element(listing.ColumnHeaderBand, QStringLiteral("Valor"))->alignment, Qt::AlignRight);
    EXPECT_EQ(element(listing.ColumnHeaderBand, QStringLiteral("Emitente"))->alignment, Qt::AlignLeft);
    EXPECT_EQ(element(listing.ColumnHeaderBand, QStringLiteral("Emissão"))->alignment, Qt::AlignLeft);
    // Each field stands under its label, bold labels, placed 10 units apart from 1.
    const auto& labels = listing.ColumnHeaderBand.elements();
    const auto& fields = listing.DetailBand.elements();
    EXPECT_EQ(labels[0].left, 1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(fields[i].left, labels[i].left);
        EXPECT_EQ(fields[i].width, labels[i].width);
        EXPECT_EQ(fields[i].alignment, labels[i].alignment);
        EXPECT_TRUE(labels[i].bold);
        if (i > 0) {
            EXPECT_EQ(labels[i].left, labels[i - 1].right() + 10);
        }
    }
}

TEST_F(ListagemTest, ViewsAlsoRightAlignTextAndDates)
{
    for (auto kind : { TF_Listagem5::GridKind::TableView, TF_Listagem5::GridKind::BandedTableView }) {
        TF_Listagem5 listing;
        listing.CriaRelatorio(&grid, kind);
        for (const ReportElement& e : listing.ColumnHeaderBand.elements())
            EXPECT_EQ(e.alignment, Qt::AlignRight) << e.text.toStdString();
    }
}

TEST_F(ListagemTest, HiddenColumnsAreNotListed)
{
    grid.setColumnHidden(1, true);
    TF_Listagem5 listing;
    listing.CriaRelatorio(&grid);
    EXPECT_EQ(element(listing.ColumnHeaderBand, QStringLiteral("Emitente")), nullptr);
    EXPECT_EQ(listing.ColumnHeaderBand.elements().size(), 3u);
}

TEST(ListagemSemModelo, BuildsNothing)
{
    QTableView empty;
    TF_Listagem5 listing;
    listing.CriaRelatorio(&empty);
    EXPECT_TRUE(listing.ColumnHeaderBand.isEmpty());
    EXPECT_EQ(listing.DataSet, nullptr);
}

// Grids of growing width: what fits a portrait page, what turns it landscape,
// what is left out.
struct WideCase {
    const char* name;
    QList<int> widths;
    bool landscape;
    QStringList listed;
};

void PrintTo(const WideCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListagemLargura : public ::testing::TestWithParam<WideCase> { };

TEST_P(ListagemLargura, TurnsLandscapeThenLeavesColumnsOut)
{
    const WideCase& c = GetParam();
    QStandardItemModel model(1, int(c.widths.size()));
    QTableView view;
    view.setModel(&model);
    QStringList captions;
    for (int i = 0; i < c.widths.size(); ++i) {
        captions << QString(QChar(u'A' + i));
        view.setColumnWidth(i, c.widths[i]);
    }
    model.setHorizontalHeaderLabels(captions);

    TF_Listagem5 listing;
    const double portraitWidth = listing.bandWidth();
    const double emissaoLeft = listing.QRLabel5().left;
    const double paginaLeft = listing.QRSysData2().left;
    listing.CriaRelatorio(&view);

    QStringList listed;
    for (const ReportElement& e : listing.ColumnHeaderBand.elements())
        listed << e.text;
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(listing.DetailBand.elements().size(), std::size_t(c.listed.size()));
    EXPECT_EQ(listing.isPortrait(), !c.landscape);
    const double shift = c.landscape ? TF_Listagem5::landscapeShift : 0;
    EXPECT_EQ(listing.QRLabel5().left, emissaoLeft + shift);
    EXPECT_EQ(listing.QRSysData2().left, paginaLeft + shift);
    EXPECT_EQ(listing.QRLabel4().left, 0); // the company line stays
    for (const ReportElement& e : listing.DetailBand.elements())
        EXPECT_LE(e.right(), listing.bandWidth());
    if (c.landscape) {
        EXPECT_GT(listing.bandWidth(), portraitWidth);
        // The footer moved with the page and still ends inside it.
        EXPECT_LE(listing.QRSysData2().right(), listing.bandWidth());
    }
}

INSTANTIATE_TEST_SUITE_P(Larguras, ListagemLargura,
    ::testing::Values(WideCase { "FitsPortrait", { 200, 200, 200 }, false, { "A", "B", "C" } },
        WideCase { "TurnsLandscape", { 300, 300, 300 }, true, { "A", "B", "C" } },
        WideCase { "DropsFromTheRight", { 400, 400, 400 }, true, { "A", "B" } },
        WideCase { "DropsTooWideOnly", { 500, 500, 100 }, true, { "A", "B" } },
        WideCase { "NothingFitsFirst", { 1100, 100 }, true, { "B" } }),
    [](const auto& tp) { return std::string(tp.param.name); });

// The browse window's "&Imprime": the hook installed by the listing shows the
// preview of the grid under the title it is given.
TEST_F(ListagemTest, BrowseHookPreviewsTheListing)
{
    const auto previous = TF_EntryGrid5::ExecutaListagem;
    TF_Listagem5::Instala();
    ASSERT_TRUE(TF_EntryGrid5::ExecutaListagem);
    int pages = 0;
    QStringList texts;
    {
        ModalShow::Scoped modal([&](QDialog& w) {
            auto* preview = qobject_cast<TF_Preview*>(&w);
            EXPECT_NE(preview, nullptr);
            if (preview) {
                pages = preview->ppViewer1->pageCount();
                texts = preview->ppViewer1->renderer()->page(0).texts();
            }
            return int(QDialog::Accepted);
        });
        TF_EntryGrid5::ExecutaListagem(nullptr, grid, QStringLiteral("Listagem Notas"));
    }
    TF_EntryGrid5::ExecutaListagem = previous;
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(texts.contains(QStringLiteral("Listagem Notas")))
        << texts.join(QLatin1Char('|')).toStdString();
}

} // namespace
