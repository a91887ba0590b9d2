/*
 * Reads this process's memory peak through /proc and its processor time through getrusage; no
 * state is kept between calls.
 */
#include "Medidas.h"

#include <QFile>

#include <sys/resource.h>

qint64 peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    // A /proc file has no size: read it whole rather than testing atEnd().
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // "VmHWM:" is six characters, so "VmHWM: 5120 kB" is cut to "5120 kB" and gives 5120.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
