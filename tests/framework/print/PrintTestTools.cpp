#include "PrintTestTools.h"

#include <QDir>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <sqlite3.h>

void pdfPageToPng(const QString& pdfPath, const QString& pngPath)
{
    QString root = pngPath;
    if (root.endsWith(QLatin1String(".png")))
        root.chop(4);
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-f"),
            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
            pdfPath, root });
}

SheetCells::SheetCells(const QString& xlsxPath)
{
    QStringList shared;
    QXmlStreamReader s(runTool(
        QStringLiteral("unzip"), { QStringLiteral("-p"), xlsxPath, QStringLiteral("xl/sharedStrings.xml") }));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            shared << s.readElementText();
    QXmlStreamReader x(runTool(QStringLiteral("unzip"),
        { QStringLiteral("-p"), xlsxPath, QStringLiteral("xl/worksheets/sheet1.xml") }));
    QString ref;
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (x.name() == u"c") {
            ref = x.attributes().value(QStringLiteral("r")).toString();
            types[ref] = x.attributes().value(QStringLiteral("t")).toString();
        } else if (x.name() == u"v") {
            const QString v = x.readElementText();
            values[ref] = types[ref] == QLatin1String("s") ? shared.value(v.toInt()) : v;
        }
    }
    QXmlStreamReader w(runTool(
        QStringLiteral("unzip"), { QStringLiteral("-p"), xlsxPath, QStringLiteral("xl/workbook.xml") }));
    while (!w.atEnd())
        if (w.readNext() == QXmlStreamReader::StartElement && w.name() == u"sheet") {
            sheetName = w.attributes().value(QStringLiteral("name")).toString();
            break;
        }
}

NotasTable::NotasTable(int rows)
{
    if (sqlite3_open(":memory:", &handle_) != SQLITE_OK)
        ADD_FAILURE() << "no in-memory database";
    conn_.adopt(handle_);
    conn_.execute(
        QStringLiteral("CREATE TABLE NOTA (NUMERO INTEGER, EMITENTE TEXT, VALOR NUMBER, EMISSAO DATE)"));
    for (int i = 1; i <= rows; ++i)
        conn_.execute(QStringLiteral("INSERT INTO NOTA VALUES (:N, :E, :V, :D)"),
            { { QStringLiteral("N"), i },
                { QStringLiteral("E"), QStringLiteral("Emitente %1").arg(i, 3, 10, QLatin1Char('0')) },
                { QStringLiteral("V"), 1000.0 * i + 0.5 },
                { QStringLiteral("D"),
                    QStringLiteral("2024-01-%1").arg(1 + (i - 1) % 28, 2, 10, QLatin1Char('0')) } });
    ds_ = std::make_unique<kdb::Dataset>(
        conn_, QStringLiteral("SELECT NUMERO, EMITENTE, VALOR, EMISSAO FROM NOTA ORDER BY NUMERO"));
    ds_->open();
}

NotasTable::~NotasTable()
{
    ds_.reset();
    conn_.dropHandle();
    sqlite3_close(handle_);
}
