#pragma once
// What an expression sees while the report is laid out: the current row of the model, the
// running aggregates of the whole report and of each open group, and the page.
//
// The current row is the row being printed: in a detail band that row, in a group footer the
// last row of the group that closes, in the title the first row, in the summary the last row.
// Page bands see the report as it stood after the last band placed before them: the page
// footer after the last band on its page, the page header after the last band on the page
// before (so its sums are those brought forward); on the first page, the first row and no
// sums. With an empty model there is no row (row() is -1) and values are invalid.
//
// Aggregates include the current row from the detail band on: a group footer sees the whole
// group, the summary the whole report, a group header none of its own rows yet. A sum adds
// the numeric values of a column (numbers, or text that reads wholly as a number with a
// decimal point); other and null values add nothing.
#include <QString>
#include <QVariant>

#include <vector>

class QAbstractItemModel;

namespace kreport {

class Report;
class ReportPaginator;

class ReportContext {
public:
    // Scope of an aggregate: the whole report, or a group level (0 is the outermost group).
    static constexpr int Whole = -1;

    // The value of a column (by its header text, in any case) in the current row: the model's
    // Qt::EditRole, else its Qt::DisplayRole. Throws ReportError for a column the model lacks.
    QVariant value(const QString& column) const;
    // The value as a field item without decimals shows it (dates in the report's formats).
    QString text(const QString& column) const;

    // Sum of a column over the scope's rows so far. Throws ReportError for an unknown column
    // or a level that does not exist.
    double sum(const QString& column, int groupLevel = Whole) const;
    // Rows of the scope so far.
    int count(int groupLevel = Whole) const;

    // The current row of the model, or -1.
    int row() const { return row_; }
    // 1-based number of the page being laid out.
    int pageNumber() const { return page_; }
    // Pages of the whole report (the layout runs again when the first guess was wrong).
    int pageCount() const;

    // The report's number format (see Report::setNumberFormatter).
    QString formatNumber(double value, int decimals) const;
    // A value as text: numbers with `decimals` through the number format when decimals >= 0,
    // dates and date-times in the report's formats, anything else as its text; null is "".
    QString formatValue(const QVariant& value, int decimals = -1) const;

private:
    friend class ReportPaginator;

    struct Aggregate {
        std::vector<double> sums;
        int count = 0;
    };

    ReportContext(const Report& report, QAbstractItemModel* model);
    int columnOf(const QString& column) const;
    const Aggregate& scope(int groupLevel) const;
    // Adds the current row to the whole report and every open group.
    void accumulate();
    void resetGroup(int level);

    const Report* report_;
    QAbstractItemModel* model_;
    std::vector<QString> columns_; // upper-cased header texts
    int row_ = -1;
    int page_ = 1;
    int pageCount_ = 0;
    bool* pageCountAsked_ = nullptr; // set when an expression reads the page count
    Aggregate whole_;
    std::vector<Aggregate> groups_;
};

} // namespace kreport
