#pragma once
// Rows grouped in C++ as SQLite's GROUP BY groups them: keys compared as
// SQLite compares them (Null a group of its own, 1 and 1.0 one group), each
// group's keys as its first row gave them, and each value aggregated in the
// rows' order as SQLite 3.40's SUM and MAX aggregate it, or joined as "||"
// joins texts (Nulls left out). The groups are read in the keys' order.
#include "Connection.h"
#include "SqlValue.h"
#include "Statement.h"

#include <map>
#include <memory>
#include <vector>

namespace kdb {

// SUM() of SQLite 3.40: the exact integer sum while every value is an
// integer, else the double sum of every value in their order; Null when
// every value is; "integer overflow" when the integers' sum overflows.
class SqlSum {
public:
    // A Null, integer or real value (see Grouping for texts).
    void add(const SqlNumber& v)
    {
        if (v.isNull())
            return;
        ++count_;
        if (v.type == SqlValue::Integer) {
            real_ += double(v.integer);
            if (!approximate_ && !overflow_ && __builtin_add_overflow(integer_, v.integer, &integer_))
                approximate_ = overflow_ = true;
            return;
        }
        real_ += v.number;
        approximate_ = true;
    }
    // Throws DbError on an integer overflow, as SUM does.
    SqlValue result() const;

private:
    double real_ = 0;
    qint64 integer_ = 0;
    qint64 count_ = 0;
    bool approximate_ = false;
    bool overflow_ = false;
};

class Grouping {
public:
    enum class Kind {
        Sum,    // SUM(value)
        Max,    // MAX(value): the first of equal values kept
        Concat, // the texts joined with "||" (values given as texts)
    };
    struct Aggregate {
        SqlSum sum;
        SqlValue value; // Max and Concat
    };
    using Key = std::vector<SqlValue>;
    struct KeyLess {
        bool operator()(const Key& a, const Key& b) const
        {
            for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
                if (const int c = SqlValue::compare(a[i], b[i]))
                    return c < 0;
            return a.size() < b.size();
        }
    };
    using Groups = std::map<Key, std::vector<Aggregate>, KeyLess>;

    // `db` converts a text or blob summed as SUM would (sum() of the value alone).
    Grouping(Connection& db, std::vector<Kind> kinds);

    // The group of `key`, made when new.
    std::vector<Aggregate>& group(const Key& key);
    // Adds the value of aggregate `i` of `group`.
    void add(std::vector<Aggregate>& group, std::size_t i, const SqlValue& v);
    void add(std::vector<Aggregate>& group, std::size_t i, const SqlNumber& v)
    {
        if (kinds_[i] == Kind::Sum && (v.isNull() || v.isNumber()))
            group[i].sum.add(v);
        else
            add(group, i, SqlValue(v));
    }
    // Aggregate `i`'s result.
    SqlValue result(const std::vector<Aggregate>& group, std::size_t i) const;

    const Groups& groups() const { return groups_; }
    void clear() { groups_.clear(); }

private:
    Connection& db_;
    std::vector<Kind> kinds_;
    Groups groups_;
    std::unique_ptr<Statement> sumOfText_;
};

} // namespace kdb
