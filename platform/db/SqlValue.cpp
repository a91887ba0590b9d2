#include "SqlValue.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>

namespace kdb {

namespace {

int classOf(int type)
{
    switch (type) {
    case SqlValue::Null:
        return 0;
    case SqlValue::Integer:
    case SqlValue::Float:
        return 1;
    case SqlValue::Text:
        return 2;
    default:
        return 3;
    }
}

// sqlite3IntFloatCompare with its long double.
int intFloat(qint64 i, double r)
{
    const long double x = static_cast<long double>(i);
    if (x < r)
        return -1;
    if (x > r)
        return 1;
    return 0;
}

} // namespace

int SqlValue::compare(const SqlValue& a, const SqlValue& b)
{
    const int ca = classOf(a.type), cb = classOf(b.type);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    switch (ca) {
    case 0:
        return 0;
    case 1:
        return sql::compareNumbers(a, b);
    default: {
        const int c = a.text.compare(b.text);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

QVariant SqlValue::variant() const
{
    switch (type) {
    case Integer:
        return QVariant(integer);
    case Float:
        return QVariant(number);
    case Text:
        return QVariant(QString::fromUtf8(text.data(), qsizetype(text.size())));
    case Blob:
        return QVariant(QByteArray(text.data(), qsizetype(text.size())));
    default:
        return {};
    }
}

namespace sql {

namespace {

SqlNumber real(double r)
{
    // SQLite gives Null for an arithmetic result that is not a number.
    return std::isnan(r) ? SqlNumber() : SqlNumber::of(r);
}

} // namespace

int compareNumbers(const SqlNumber& a, const SqlNumber& b)
{
    if (a.type == SqlValue::Integer && b.type == SqlValue::Integer)
        return a.integer < b.integer ? -1 : (a.integer > b.integer ? 1 : 0);
    if (a.type == SqlValue::Integer)
        return intFloat(a.integer, b.number);
    if (b.type == SqlValue::Integer)
        return -intFloat(b.integer, a.number);
    return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
}

// An operator of integers that overflow to reals.
template <class Inteiro, class Real>
SqlNumber operacao(const SqlNumber& a, const SqlNumber& b, Inteiro inteiro, Real real)
{
    if (a.isNull() || b.isNull())
        return {};
    qint64 i;
    if (a.type == SqlValue::Integer && b.type == SqlValue::Integer && !inteiro(a.integer, b.integer, &i))
        return SqlNumber::of(i);
    return real(a.number, b.number);
}

SqlNumber add(const SqlNumber& a, const SqlNumber& b)
{
    return operacao(
        a, b, [](qint64 x, qint64 y, qint64* r) { return __builtin_add_overflow(x, y, r); },
        [](double x, double y) { return real(x + y); });
}

SqlNumber subtract(const SqlNumber& a, const SqlNumber& b)
{
    return operacao(
        a, b, [](qint64 x, qint64 y, qint64* r) { return __builtin_sub_overflow(x, y, r); },
        [](double x, double y) { return real(x - y); });
}

SqlNumber multiply(const SqlNumber& a, const SqlNumber& b)
{
    return operacao(
        a, b, [](qint64 x, qint64 y, qint64* r) { return __builtin_mul_overflow(x, y, r); },
        [](double x, double y) { return real(x * y); });
}

SqlNumber divide(const SqlNumber& a, const SqlNumber& b)
{
    if (a.isNull() || b.isNull())
        return {};
    if (a.type == SqlValue::Integer && b.type == SqlValue::Integer
        && !(b.integer == -1 && a.integer == std::numeric_limits<qint64>::min())) {
        if (b.integer == 0)
            return {};
        return SqlNumber::of(a.integer / b.integer);
    }
    if (b.number == 0.0)
        return {};
    return real(a.number / b.number);
}

bool readDecimal(std::string_view z, double* result)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    std::size_t p = 0;
    int sign = 1;
    if (p < z.size() && (z[p] == '-' || z[p] == '+')) {
        sign = z[p] == '-' ? -1 : 1;
        ++p;
    }
    const auto digit = [&](std::size_t k) { return k < z.size() && z[k] >= '0' && z[k] <= '9'; };
    qint64 s = 0;
    int d = 0;
    int digits = 0;
    while (digit(p)) {
        s = s * 10 + (z[p++] - '0');
        ++digits;
        if (s >= (largest - 9) / 10)
            while (digit(p)) {
                ++p;
                ++d;
            }
    }
    if (p < z.size() && z[p] == '.') {
        ++p;
        while (digit(p)) {
            if (s < (largest - 9) / 10) {
                s = s * 10 + (z[p] - '0');
                --d;
                ++digits;
            }
            ++p;
        }
    }
    if (p != z.size() || digits == 0)
        return false;
    int e = d;
    int esign = 1;
    if (e < 0) {
        esign = -1;
        e = -e;
    }
    if (e > 307)
        return false;
    if (s == 0) {
        *result = sign < 0 ? -0.0 : 0.0;
        return true;
    }
    while (e > 0) {
        if (esign > 0) {
            if (s >= largest / 10)
                break;
            s *= 10;
        } else {
            if (s % 10 != 0)
                break;
            s /= 10;
        }
        --e;
    }
    s = sign < 0 ? -s : s;
    if (e == 0) {
        *result = double(s);
        return true;
    }
    long double scale = 1.0;
    while (e % 22) {
        scale *= 1.0e+1;
        e -= 1;
    }
    while (e > 0) {
        scale *= 1.0e+22;
        e -= 22;
    }
    *result = esign < 0 ? double(s / scale) : double(s * scale);
    return true;
}

SqlNumber round(const SqlNumber& v, int digits)
{
    if (v.isNull())
        return {};
    if (!v.isNumber())
        throw DbError(QStringLiteral("round: o valor não é um número"));
    const int n = digits > 30 ? 30 : (digits < 0 ? 0 : digits);
    double r = v.number;
    if (r < -4503599627370496.0 || r > +4503599627370496.0)
        return SqlNumber::of(r); // no fraction to round
    if (n == 0)
        return SqlNumber::of(double(qint64(r + (r < 0 ? -0.5 : +0.5))));
    if (n == 2 && r > -1e9 && r < 1e9) {
        // SQLite prints |r| + 0.005 (plus |r| * 3e-16) to two digits: the
        // hundredths of |r| (exact in a long double) rounded half up, where
        // they are clear of the half by more than that and the printing's
        // own error. The text read back is that integer over 100.
        const long double x = static_cast<long double>(r < 0 ? -r : r) * 100;
        const long double inteira = floorl(x);
        const long double fracao = x - inteira;
        if (fracao < 0.4999L || fracao > 0.5001L) {
            const qint64 k = qint64(inteira) + (fracao > 0.5L ? 1 : 0);
            if (k == 0)
                return SqlNumber::of(r < 0 ? -0.0 : 0.0);
            qint64 s = r < 0 ? -k : k;
            if (k % 100 == 0)
                return SqlNumber::of(double(s / 100));
            const long double escala = k % 10 == 0 ? 10.0L : 100.0L;
            if (k % 10 == 0)
                s /= 10;
            return SqlNumber::of(double(s / escala));
        }
    }
    char buf[128];
    sqlite3_snprintf(int(sizeof buf), buf, "%.*f", n, r);
    if (!readDecimal(buf, &r))
        throw DbError(QStringLiteral("round: número impresso fora do esperado: ") + QString::fromLatin1(buf));
    return SqlNumber::of(r);
}

} // namespace sql

} // namespace kdb
