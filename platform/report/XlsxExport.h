#pragma once
// Writes a model to an .xlsx workbook of one sheet: row 1 the horizontal header texts (bold,
// frozen), then every row of the model in order (fetching more from a streaming model).
//
// Each cell takes the model's Qt::EditRole value, else its Qt::DisplayRole value: numbers go
// as numbers, booleans as booleans, QDate / QDateTime / QTime as dates and times in the
// options' formats, text as text (cut at the 32 767 characters a cell holds), null as an empty
// cell. Text in the ISO form this system stores dates in ("2024-01-31",
// "2024-01-31 10:20:30") goes as a date unless the options say otherwise. Integers beyond
// 2^53 and non-finite numbers go as text, which keeps them exact.
//
// The workbook is written to a temporary file beside the target and renamed over it only on
// success. Throws ReportError for a missing or unwritable folder, a model with more rows or
// columns than a sheet holds, an invalid sheet name or a failed write; the target then stays
// as it was.
#include <QString>

class QAbstractItemModel;

namespace kreport {

class XlsxExport {
public:
    struct Options {
        // Name of the sheet; empty gives the library's default ("Sheet1").
        QString sheetName;
        // Excel number formats of dates, date-times and times.
        QString dateFormat = QStringLiteral("dd/mm/yyyy");
        QString dateTimeFormat = QStringLiteral("dd/mm/yyyy hh:mm:ss");
        QString timeFormat = QStringLiteral("hh:mm:ss");
        bool isoTextAsDate = true;
    };

    static void write(QAbstractItemModel& model, const QString& path);
    static void write(QAbstractItemModel& model, const QString& path, const Options& options);
};

} // namespace kreport
