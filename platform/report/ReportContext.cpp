#include "ReportContext.h"

#include "ValueTypes.h"

#include "ModelRows.h"
#include "Report.h"
#include "ReportError.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDateTime>

namespace kreport {

namespace {

// Numbers as the model typed them; text only when it reads wholly as a C-locale number, so
// that amounts a model hands over as text still add up.
bool numericValue(const QVariant& v, double& out)
{
    if (v.isNull())
        return false;
    if (isNumericType(v.typeId())) {
        out = v.toDouble();
        return true;
    }
    switch (v.typeId()) {
    case QMetaType::QString: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok)
            out = d;
        return ok;
    }
    default:
        return false;
    }
}

} // namespace

ReportContext::ReportContext(const Report& report, QAbstractItemModel* model)
    : report_(&report)
    , model_(model)
    , groups_(report.groups().size())
{
    if (model_) {
        const int n = model_->columnCount();
        columns_.reserve(n);
        for (int c = 0; c < n; ++c)
            columns_.push_back(model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toUpper());
    }
    whole_.sums.assign(columns_.size(), 0.0);
    for (auto& g : groups_)
        g.sums.assign(columns_.size(), 0.0);
}

int ReportContext::columnOf(const QString& column) const
{
    const QString key = column.toUpper();
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c] == key)
            return int(c);
    }
    throw ReportError(QStringLiteral("Coluna inexistente no relatório: %1").arg(column));
}

QVariant ReportContext::value(const QString& column) const
{
    const int c = columnOf(column);
    if (row_ < 0)
        return {};
    return ModelRows::value(*model_, row_, c);
}

QString ReportContext::text(const QString& column) const
{
    return formatValue(value(column));
}

const ReportContext::Aggregate& ReportContext::scope(int groupLevel) const
{
    if (groupLevel == Whole)
        return whole_;
    if (groupLevel < 0 || groupLevel >= int(groups_.size()))
        throw ReportError(QStringLiteral("Nível de grupo inexistente no relatório: %1").arg(groupLevel));
    return groups_[groupLevel];
}

double ReportContext::sum(const QString& column, int groupLevel) const
{
    const int c = columnOf(column);
    return scope(groupLevel).sums[c];
}

int ReportContext::count(int groupLevel) const
{
    return scope(groupLevel).count;
}

int ReportContext::pageCount() const
{
    if (pageCountAsked_)
        *pageCountAsked_ = true;
    return pageCount_;
}

QString ReportContext::formatNumber(double value, int decimals) const
{
    return report_->formatNumber(value, decimals);
}

QString ReportContext::formatValue(const QVariant& v, int decimals) const
{
    if (v.isNull())
        return {};
    if (decimals >= 0) {
        double d = 0;
        if (numericValue(v, d))
            return formatNumber(d, decimals);
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(report_->dateFormat());
    case QMetaType::QDateTime:
        return v.toDateTime().toString(report_->dateTimeFormat());
    default:
        return v.toString();
    }
}

void ReportContext::accumulate()
{
    if (row_ < 0)
        return;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        double d = 0;
        if (!numericValue(ModelRows::value(*model_, row_, int(c)), d))
            continue;
        whole_.sums[c] += d;
        for (auto& g : groups_)
            g.sums[c] += d;
    }
    ++whole_.count;
    for (auto& g : groups_)
        ++g.count;
}

void ReportContext::resetGroup(int level)
{
    auto& g = groups_[level];
    std::fill(g.sums.begin(), g.sums.end(), 0.0);
    g.count = 0;
}

} // namespace kreport
