#pragma once
// A value as SQLite holds it, with SQLite's own comparison (GROUP BY, ORDER
// BY and primary keys, BINARY collation) and arithmetic (+, -, *, / and
// round() as SQLite 3.40 computes them), for code that groups or computes in
// C++ what a query would: the results are SQLite's to the last bit.
#include "Query.h"

#include <string>

namespace kdb {

// A Null, an integer or a real, as SQLite's arithmetic takes them.
struct SqlNumber {
    enum Type { Integer = 1, Float = 2, Text = 3, Blob = 4, Null = 5 }; // SQLITE_INTEGER ... SQLITE_NULL
    int type = Null;
    qint64 integer = 0;
    double number = 0; // Float, or Integer as a double

    static SqlNumber of(qint64 i)
    {
        SqlNumber v;
        v.type = Integer;
        v.integer = i;
        v.number = double(i);
        return v;
    }
    static SqlNumber of(double r)
    {
        SqlNumber v;
        v.type = Float;
        v.number = r;
        return v;
    }
    // A column's type and number (its text, if any, left out).
    static SqlNumber of(const Query::Column& c)
    {
        SqlNumber v;
        v.type = c.type;
        v.integer = c.integer;
        v.number = c.number;
        return v;
    }
    bool isNull() const { return type == Null; }
    bool isNumber() const { return type == Integer || type == Float; }
};

struct SqlValue : SqlNumber {
    std::string text; // Text and Blob

    SqlValue() = default;
    SqlValue(const SqlNumber& n)
        : SqlNumber(n)
    {
    }
    static SqlValue of(qint64 i) { return SqlNumber::of(i); }
    static SqlValue of(double r) { return SqlNumber::of(r); }
    static SqlValue of(const Query::Column& c)
    {
        SqlValue v;
        v.assign(c);
        return v;
    }
    // Keeps the text's buffer for the next value.
    void assign(const Query::Column& c)
    {
        type = c.type;
        integer = c.integer;
        number = c.number;
        if (c.type == Text || c.type == Blob)
            text.assign(c.text);
        else
            text.clear();
    }
    // -1, 0 or 1: Null first, then numbers (an integer and a real compared
    // exactly), texts byte by byte, blobs.
    static int compare(const SqlValue& a, const SqlValue& b);
    // The value as an argument in SQL: a text as a QString, a blob as bytes.
    QVariant variant() const;
};

// SQLite's operators on Null, Integer and Float values (texts and blobs are
// the caller's to convert): Null when an operand is, integers while the
// result fits (else reals), Null for a division by zero or a NaN.
namespace sql {
SqlNumber add(const SqlNumber& a, const SqlNumber& b);
SqlNumber subtract(const SqlNumber& a, const SqlNumber& b);
SqlNumber multiply(const SqlNumber& a, const SqlNumber& b);
SqlNumber divide(const SqlNumber& a, const SqlNumber& b);
// IFNULL(v, 0)
inline SqlNumber orZero(const SqlNumber& v)
{
    return v.isNull() ? SqlNumber::of(qint64(0)) : v;
}
// A comparison of two numbers as SQLite makes it: -1, 0 or 1.
int compareNumbers(const SqlNumber& a, const SqlNumber& b);
// round(v, digits) of SQLite 3.40: a real (Null for Null), the value printed
// with SQLite's "%.*f" and read back as SQLite reads a number. A value of
// less than 10^9 whose hundredths are not within 10^-4 of a half is rounded
// to two digits without printing it (the digits cannot be others).
SqlNumber round(const SqlNumber& v, int digits);
// SQLite's reading of a number's text (sqlite3AtoF of 3.40) for the
// "[-]digits[.digits]" that "%.*f" prints; false for any other text.
bool readDecimal(std::string_view text, double* result);
} // namespace sql

} // namespace kdb
