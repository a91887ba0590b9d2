// The workbook unzipped and read back: shared strings, cell types, values and styles.
#include <support/ExternalTool.h>
#include "FetchingModel.h"
#include <support/QtPrinters.h>
#include "TempDir.h"

#include <report/ReportError.h>
#include <report/XlsxExport.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

using namespace kreport;

namespace {

struct Cell {
    QString type; // "s" shared string, "b" boolean, "" number
    QString style;
    QString value;
};

// The written workbook's first sheet as cells by reference ("B2"), strings resolved.
class Sheet {
public:
    explicit Sheet(const QString& path)
    {
        QStringList shared;
        QXmlStreamReader s(runTool("unzip", { "-p", path, "xl/sharedStrings.xml" }));
        while (!s.atEnd()) {
            if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
                shared << s.readElementText();
        }
        QXmlStreamReader x(runTool("unzip", { "-p", path, "xl/worksheets/sheet1.xml" }));
        QString ref;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (x.name() == u"row") {
                ++rows;
            } else if (x.name() == u"c") {
                ref = x.attributes().value("r").toString();
                cells[ref]
                    = { x.attributes().value("t").toString(), x.attributes().value("s").toString(), {} };
            } else if (x.name() == u"v") {
                Cell& c = cells[ref];
                c.value = x.readElementText();
                if (c.type == "s")
                    c.value = shared.value(c.value.toInt());
            }
        }
        styles = runTool("unzip", { "-p", path, "xl/styles.xml" });
    }

    std::map<QString, Cell> cells;
    int rows = 0;
    QString styles;
};

double excelDate(const QDate& d)
{
    return double(QDate(1899, 12, 30).daysTo(d));
}

class XlsxExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model_.setColumnCount(9);
        model_.setHorizontalHeaderLabels({ "Documento", "Valor", "Quantidade", "Emissão", "Registro",
            "Vencimento", "Observação", "Vazio", "Grande" });
        const QVariantList row
            = { "00123", 1234.5, 3, QDate(2024, 1, 31), QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30)),
                  "2024-02-29", "Ação", QVariant(), qlonglong(1) << 60 };
        const QVariantList second
            = { "00124", -0.25, 0, QVariant(), QVariant(), "2024-02-30", "", QVariant(), 7 };
        for (const auto& values : { row, second }) {
            QList<QStandardItem*> items;
            for (const QVariant& v : values) {
                auto* item = new QStandardItem;
                item->setData(v, Qt::EditRole);
                items << item;
            }
            model_.appendRow(items);
        }
    }

    QStandardItemModel model_;
    TempDir dir_;
};

TEST_F(XlsxExportTest, HeadersAndCellsKeepTheirTypes)
{
    const QString path = dir_.file("lista.xlsx");
    XlsxExport::write(model_, path);
    const Sheet sheet(path);

    EXPECT_EQ(sheet.rows, 3);
    const char* headers[] = { "Documento", "Valor", "Quantidade", "Emissão", "Registro", "Vencimento",
        "Observação", "Vazio", "Grande" };
    for (int c = 0; c < 9; ++c) {
        const QString ref = QString(QChar('A' + c)) + "1";
        EXPECT_EQ(sheet.cells.at(ref).type, "s") << ref.toStdString();
        EXPECT_EQ(sheet.cells.at(ref).value, headers[c]);
    }

    struct Expect {
        const char* ref;
        const char* type;
        QString value;
        bool styled; // carries a number format (dates)
    };
    const double registered = excelDate(QDate(2024, 1, 31)) + (10 * 3600 + 20 * 60 + 30) / 86400.0;
    const Expect expected[] = {
        { "A2", "s", "00123", false }, // digits in text stay text
        { "B2", "", "1234.5", false },
        { "C2", "", "3", false },
        { "D2", "", QString::number(excelDate(QDate(2024, 1, 31))), true },
        { "E2", "", QString::number(registered, 'g', 15), true },
        { "F2", "", QString::number(excelDate(QDate(2024, 2, 29))), true }, // ISO text is a date
        { "G2", "s", "Ação", false },
        { "I2", "s", "1152921504606846976", false }, // beyond 2^53: text keeps every digit
        { "A3", "s", "00124", false },
        { "B3", "", "-0.25", false },
        { "C3", "", "0", false },
        { "F3", "s", "2024-02-30", false }, // not a real date: text
        { "I3", "", "7", false },
    };
    for (const Expect& e : expected) {
        ASSERT_TRUE(sheet.cells.count(e.ref)) << e.ref;
        const Cell& c = sheet.cells.at(e.ref);
        EXPECT_EQ(c.type, e.type) << e.ref;
        if (QString(e.ref) == "E2")
            EXPECT_NEAR(c.value.toDouble(), registered, 1e-9);
        else
            EXPECT_EQ(c.value, e.value) << e.ref;
        EXPECT_EQ(!c.style.isEmpty() && c.style != "0", e.styled) << e.ref;
    }
    for (const char* empty : { "H2", "D3", "E3", "H3" })
        EXPECT_TRUE(!sheet.cells.count(empty) || sheet.cells.at(empty).value.isEmpty()) << empty;
    EXPECT_TRUE(sheet.styles.contains("formatCode=\"dd/mm/yyyy\""));
    EXPECT_TRUE(sheet.styles.contains("formatCode=\"dd/mm/yyyy hh:mm:ss\""));
}

TEST_F(XlsxExportTest, IsoTextStaysTextWhenAsked)
{
    const QString path = dir_.file("lista.xlsx");
    XlsxExport::Options options;
    options.isoTextAsDate = false;
    options.sheetName = "Relatório";
    XlsxExport::write(model_, path, options);
    const Sheet sheet(path);
    EXPECT_EQ(sheet.cells.at("F2").type, "s");
    EXPECT_EQ(sheet.cells.at("F2").value, "2024-02-29");
    EXPECT_TRUE(runTool("unzip", { "-p", path, "xl/workbook.xml" }).contains("name=\"Relatório\""));
}

TEST(XlsxExport, ExportsEveryRowOfAStreamingModel)
{
    TempDir dir;
    FetchingModel model(250, 40);
    const QString path = dir.file("todas.xlsx");
    XlsxExport::write(model, path);
    const Sheet sheet(path);
    EXPECT_EQ(sheet.rows, 251);
    EXPECT_EQ(sheet.cells.at("A251").value, "250");
    EXPECT_EQ(sheet.cells.at("B251").value, "375");
}

TEST_F(XlsxExportTest, FailedExportKeepsThePreviousFile)
{
    const QString path = dir_.file("lista.xlsx");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    XlsxExport::Options options;
    options.sheetName = "Plan[1]"; // brackets are not allowed in a sheet name
    EXPECT_THROW(XlsxExport::write(model_, path, options), ReportError);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "previous");
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "lista.xlsx" }));
}

} // namespace
