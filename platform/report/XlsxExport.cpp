#include "XlsxExport.h"

#include "ValueTypes.h"

#include "ModelRows.h"
#include "ReportError.h"
#include "SafeFileTarget.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QTime>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kreport {

namespace {

constexpr int kMaxCellText = 32767;
constexpr double kMaxExactInteger = 9007199254740992.0; // 2^53
constexpr double kMaxColumnWidth = 60;

// Closes the workbook on every way out: libxlsxwriter frees it only in workbook_close.
class Workbook {
public:
    explicit Workbook(const QString& path)
        : book_(workbook_new(QFile::encodeName(path).constData()))
    {
        if (!book_)
            throw ReportError(QStringLiteral("Não foi possível criar a planilha %1.").arg(path));
    }
    ~Workbook()
    {
        if (book_)
            workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    lxw_workbook* get() const { return book_; }
    lxw_error close()
    {
        lxw_workbook* b = book_;
        book_ = nullptr;
        return workbook_close(b);
    }

private:
    lxw_workbook* book_;
};

QString lxwText(lxw_error err)
{
    return QString::fromUtf8(lxw_strerror(err));
}

void check(lxw_error err, const QString& path)
{
    if (err != LXW_NO_ERROR)
        throw ReportError(QStringLiteral("Erro ao gravar a planilha %1: %2").arg(path, lxwText(err)));
}

lxw_datetime fromDateTime(const QDate& d, const QTime& t)
{
    lxw_datetime dt {};
    if (d.isValid()) {
        dt.year = d.year();
        dt.month = d.month();
        dt.day = d.day();
    }
    if (t.isValid()) {
        dt.hour = t.hour();
        dt.min = t.minute();
        dt.sec = t.second() + t.msec() / 1000.0;
    }
    return dt;
}

// Years Excel can hold as a date serial.
bool excelYear(const QDate& d)
{
    return d.isValid() && d.year() >= 1900 && d.year() <= 9999;
}

QString cutForCell(const QString& text)
{
    if (text.size() <= kMaxCellText)
        return text;
    QString cut = text.left(kMaxCellText);
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

class SheetWriter {
public:
    SheetWriter(
        lxw_workbook* book, lxw_worksheet* sheet, const XlsxExport::Options& options, const QString& path)
        : sheet_(sheet)
        , options_(options)
        , path_(path)
    {
        bold_ = workbook_add_format(book);
        format_set_bold(bold_);
        date_ = numberFormat(book, options.dateFormat);
        dateTime_ = numberFormat(book, options.dateTimeFormat);
        time_ = numberFormat(book, options.timeFormat);
    }

    void header(int column, const QString& text) { writeText(0, column, text, bold_); }

    void cell(int row, int column, const QVariant& v)
    {
        if (v.isNull())
            return;
        if (isNumericType(v.typeId())) {
            writeNumber(row, column, v);
            return;
        }
        switch (v.typeId()) {
        case QMetaType::Bool:
            check(worksheet_write_boolean(sheet_, lxw_row_t(row), lxw_col_t(column), v.toBool(), nullptr),
                path_);
            widen(column, 5);
            return;
        case QMetaType::QDate:
            if (excelYear(v.toDate()))
                return writeDate(row, column, fromDateTime(v.toDate(), QTime()), date_, options_.dateFormat);
            break;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (excelYear(dt.date()))
                return writeDate(
                    row, column, fromDateTime(dt.date(), dt.time()), dateTime_, options_.dateTimeFormat);
            break;
        }
        case QMetaType::QTime:
            if (v.toTime().isValid())
                return writeDate(row, column, fromDateTime(QDate(), v.toTime()), time_, options_.timeFormat);
            break;
        case QMetaType::QString:
            if (options_.isoTextAsDate && writeIsoDate(row, column, v.toString()))
                return;
            break;
        default:
            break;
        }
        writeText(row, column, v.toString(), nullptr);
    }

    void setWidths() const
    {
        for (std::size_t c = 0; c < widths_.size(); ++c) {
            const double w = std::min(kMaxColumnWidth, widths_[c] + 2);
            check(worksheet_set_column(sheet_, lxw_col_t(c), lxw_col_t(c), w, nullptr), path_);
        }
    }

private:
    static lxw_format* numberFormat(lxw_workbook* book, const QString& pattern)
    {
        lxw_format* f = workbook_add_format(book);
        format_set_num_format(f, pattern.toUtf8().constData());
        return f;
    }

    void widen(int column, qsizetype chars)
    {
        if (std::size_t(column) >= widths_.size())
            widths_.resize(std::size_t(column) + 1, 8);
        widths_[std::size_t(column)] = std::max(widths_[std::size_t(column)], double(chars));
    }

    void writeText(int row, int column, const QString& text, lxw_format* format)
    {
        const QString cut = cutForCell(text);
        check(worksheet_write_string(
                  sheet_, lxw_row_t(row), lxw_col_t(column), cut.toUtf8().constData(), format),
            path_);
        widen(column, cut.size());
    }

    void writeNumber(int row, int column, const QVariant& v)
    {
        const double d = v.toDouble();
        const bool integer = v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
        // A double cannot hold every large integer; text keeps the digits.
        if (!std::isfinite(d) || (integer && std::fabs(d) > kMaxExactInteger))
            return writeText(row, column, v.toString(), nullptr);
        check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), d, nullptr), path_);
        widen(column, v.toString().size());
    }

    void writeDate(int row, int column, lxw_datetime dt, lxw_format* format, const QString& pattern)
    {
        check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &dt, format), path_);
        widen(column, pattern.size());
    }

    bool writeIsoDate(int row, int column, const QString& text)
    {
        static const QRegularExpression iso(
            QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?)?$"));
        const QRegularExpressionMatch m = iso.match(text);
        if (!m.hasMatch())
            return false;
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!excelYear(d))
            return false;
        if (m.captured(4).isEmpty()) {
            writeDate(row, column, fromDateTime(d, QTime()), date_, options_.dateFormat);
            return true;
        }
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!t.isValid())
            return false;
        writeDate(row, column, fromDateTime(d, t), dateTime_, options_.dateTimeFormat);
        return true;
    }

    lxw_worksheet* sheet_;
    const XlsxExport::Options& options_;
    const QString& path_;
    lxw_format* bold_;
    lxw_format* date_;
    lxw_format* dateTime_;
    lxw_format* time_;
    std::vector<double> widths_;
};

} // namespace

void XlsxExport::write(QAbstractItemModel& model, const QString& path)
{
    write(model, path, Options());
}

void XlsxExport::write(QAbstractItemModel& model, const QString& path, const Options& options)
{
    const int columns = model.columnCount();
    if (columns > LXW_COL_MAX)
        throw ReportError(QStringLiteral("A planilha comporta no máximo %1 colunas.").arg(LXW_COL_MAX));

    SafeFileTarget target(path);
    target.file().close(); // libxlsxwriter writes the file by its name
    {
        Workbook book(target.tempPath());
        const QByteArray sheetName = options.sheetName.toUtf8();
        if (!options.sheetName.isEmpty()) {
            const lxw_error err = workbook_validate_sheet_name(book.get(), sheetName.constData());
            if (err != LXW_NO_ERROR)
                throw ReportError(QStringLiteral("Nome de planilha inválido \"%1\": %2")
                                      .arg(options.sheetName, lxwText(err)));
        }
        lxw_worksheet* sheet = workbook_add_worksheet(
            book.get(), options.sheetName.isEmpty() ? nullptr : sheetName.constData());
        if (!sheet)
            throw ReportError(QStringLiteral("Não foi possível criar a planilha %1.").arg(path));

        SheetWriter writer(book.get(), sheet, options, path);
        for (int c = 0; c < columns; ++c)
            writer.header(c, model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int r = 0; ModelRows::has(model, r); ++r) {
            if (r + 1 >= LXW_ROW_MAX)
                throw ReportError(
                    QStringLiteral("A planilha comporta no máximo %1 linhas de dados.").arg(LXW_ROW_MAX - 1));
            for (int c = 0; c < columns; ++c)
                writer.cell(r + 1, c, ModelRows::value(model, r, c));
        }
        writer.setWidths();
        worksheet_freeze_panes(sheet, 1, 0);
        check(book.close(), path);
    }
    target.commit();
}

} // namespace kreport
