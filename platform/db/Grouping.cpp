/*
 * Aggregates rows in memory, group by group. group() finds or makes the aggregates of a key, add()
 * folds a value into one of them, and result() reads it back. The index of an aggregate picks the
 * same kind in every group.
 */
#include "Grouping.h"

namespace kdb {

SqlValue SqlSum::result() const
{
    if (count_ == 0)
        return {};
    // Reported only when the sum is read; a real value added after the overflow does not clear it.
    if (overflow_)
        throw DbError(QStringLiteral("integer overflow"));
    return approximate_ ? SqlValue::of(real_) : SqlValue::of(integer_);
}

Grouping::Grouping(Connection& db, std::vector<Kind> kinds)
    : db_(db)
    , kinds_(std::move(kinds))
{
}

std::vector<Grouping::Aggregate>& Grouping::group(const Key& key)
{
    auto it = groups_.find(key);
    // One aggregate for each kind, so that add() and result() can index the group by kind.
    if (it == groups_.end())
        it = groups_.emplace(key, std::vector<Aggregate>(kinds_.size())).first;
    return it->second;
}

void Grouping::add(std::vector<Aggregate>& group, std::size_t i, const SqlValue& v)
{
    Aggregate& a = group[i];
    switch (kinds_[i]) {
    case Kind::Sum:
        if (v.isNull() || v.isNumber()) {
            a.sum.add(v);
            return;
        }
        // SUM takes a text or blob as the number SQLite reads in it.
        if (!sumOfText_)
            sumOfText_ = std::make_unique<Statement>(db_, QStringLiteral("SELECT sum(?1)"));
        sumOfText_->bind(1, v);
        if (sumOfText_->step()) {
            a.sum.add(SqlValue::of(sumOfText_->column(0)));
            sumOfText_->reset();
        }
        return;
    case Kind::Max:
        if (!v.isNull() && (a.value.isNull() || SqlValue::compare(a.value, v) < 0))
            a.value = v;
        return;
    case Kind::Concat:
        if (v.isNull())
            return;
        // The first text replaces the Null, so a group of Nulls alone stays Null instead of
        // becoming an empty text.
        if (a.value.isNull())
            a.value = v;
        else
            a.value.text += v.text;
        return;
    }
}

SqlValue Grouping::result(const std::vector<Aggregate>& group, std::size_t i) const
{
    return kinds_[i] == Kind::Sum ? group[i].sum.result() : group[i].value;
}

} // namespace kdb
