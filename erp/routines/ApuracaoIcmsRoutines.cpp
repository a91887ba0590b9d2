// KORVA_FIS.PKG_APURACAO_ICMS, the layout-version functions: the code of the
// declaration layout in force on a date. Plus ADD_MONTHS with Oracle's rule,
// which the assessment queries use on period dates.
#include "Session.h"

#include <QDate>

#include <array>

namespace erp {

namespace {

// A date argument: ISO text with or without time; anything else is no date.
QDate argDate(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return {};
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

struct LayoutStart {
    int year;
    int month;
    const char* code;
};

// COD_VER of register 0000 of the EFD ICMS/IPI by the first day it is in
// force (the published table of layout versions; "006" from July 2012).
// A period before 2009 has none (the EFD ICMS/IPI begins in January 2009), a
// later one keeps the last; a code the module does not write opens no exporter.
constexpr std::array<LayoutStart, 19> kEfdLayouts { {
    { 2009, 1, "002" },
    { 2010, 1, "003" },
    { 2011, 1, "004" },
    { 2012, 1, "005" },
    { 2012, 7, "006" },
    { 2013, 1, "007" },
    { 2014, 1, "008" },
    { 2015, 1, "009" },
    { 2016, 1, "010" },
    { 2017, 1, "011" },
    { 2018, 1, "012" },
    { 2019, 1, "013" },
    { 2020, 1, "014" },
    { 2021, 1, "015" },
    { 2022, 1, "016" },
    { 2023, 1, "017" },
    { 2024, 1, "018" },
    { 2025, 1, "019" },
    { 2026, 1, "020" },
} };

QVariant efdLayout(const QDate& d)
{
    if (!d.isValid() || d < QDate(kEfdLayouts.front().year, kEfdLayouts.front().month, 1))
        return {};
    const char* code = kEfdLayouts.front().code;
    for (const LayoutStart& l : kEfdLayouts)
        if (d >= QDate(l.year, l.month, 1))
            code = l.code;
    return QVariant(QString::fromLatin1(code));
}

// The PGVAT file has had one layout, "01", since the first period the module
// keeps (2009); no layout before that.
QVariant pgvatLayout(const QDate& d)
{
    if (!d.isValid() || d < QDate(2009, 1, 1))
        return {};
    return QVariant(QStringLiteral("01"));
}

// The DIEF program version whose layout the exporter writes, from 2009.
QVariant diefLayout(const QDate& d)
{
    if (!d.isValid() || d < QDate(2009, 1, 1))
        return {};
    return QVariant(QStringLiteral("01.00.00"));
}

// Oracle's ADD_MONTHS: the same day n months on; the last day of a month goes
// to the last day of the target month; a missing day becomes the last day.
QVariant addMonths(const QVariant& value, const QVariant& months)
{
    if (value.isNull() || months.isNull())
        return {};
    const QString text = value.toString();
    const QDate d = argDate(value);
    if (!d.isValid())
        return {};
    QDate r = d.addMonths(months.toInt());
    if (d.day() == d.daysInMonth())
        r = QDate(r.year(), r.month(), r.daysInMonth());
    QString out = r.toString(Qt::ISODate);
    if (text.size() > 10)
        out += text.mid(10);
    return QVariant(out);
}

} // namespace

void registerApuracaoIcmsRoutines(sqlite3* db)
{
    defineRoutine(
        db, "KORVA_FIS.PKG_APURACAO_ICMS.BUSCAVERSAOEFDFISCAL", 1,
        [](Session&, sqlite3*, const QVariantList& a) { return efdLayout(argDate(a.value(0))); }, true);
    defineRoutine(
        db, "KORVA_FIS.PKG_APURACAO_ICMS.BUSCAVERSAOPGVAT", 1,
        [](Session&, sqlite3*, const QVariantList& a) { return pgvatLayout(argDate(a.value(0))); }, true);
    defineRoutine(
        db, "KORVA_FIS.PKG_APURACAO_ICMS.BUSCAVERSAODIEF", 1,
        [](Session&, sqlite3*, const QVariantList& a) { return diefLayout(argDate(a.value(0))); }, true);
    defineRoutine(
        db, "ADD_MONTHS", 2,
        [](Session&, sqlite3*, const QVariantList& a) { return addMonths(a.value(0), a.value(1)); }, true);
}

namespace {
const RoutineRegistration regApuracaoIcmsRoutines(&registerApuracaoIcmsRoutines);
}

} // namespace erp
