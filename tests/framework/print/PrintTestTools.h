#pragma once
// What the print tests share: command-line tools of the test machine (pdftotext,
// pdftoppm, unzip), a workbook's first sheet read back, a small in-memory
// table opened as a dataset; pictures go to shotsFolder().
#include <db/Connection.h>
#include <db/Dataset.h>
#include <support/ExternalTool.h>
#include <support/ShotsFolder.h>

#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

// Renders the first page of a PDF to `pngPath` (pdftoppm, 80 dpi).
void pdfPageToPng(const QString& pdfPath, const QString& pngPath);

// The first sheet of a workbook: cells by reference ("B2") with shared strings
// resolved; `types` holds each cell's "t" attribute ("s" for text, "" for numbers).
struct SheetCells {
    explicit SheetCells(const QString& xlsxPath);
    QMap<QString, QString> values;
    QMap<QString, QString> types;
    QString sheetName;
};

// A private in-memory database with the table NOTA (NUMERO, EMITENTE, VALOR,
// EMISSAO) holding `rows` rows, opened as a dataset ordered by NUMERO.
class NotasTable {
public:
    explicit NotasTable(int rows);
    ~NotasTable();
    kdb::Dataset& dataset() { return *ds_; }
    kdb::Connection& connection() { return conn_; }

private:
    sqlite3* handle_ = nullptr;
    kdb::Connection conn_;
    std::unique_ptr<kdb::Dataset> ds_;
};
