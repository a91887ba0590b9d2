#pragma once
// What the benchmarks measure of their own process.
#include <QtGlobal>

// Peak resident set of this process since start or the last reset, in kB
// (VmHWM), or -1 when /proc is not there.
qint64 peakRssKb();
// Starts a new peak (Linux: "5" to clear_refs resets VmHWM to the current RSS).
bool resetPeakRss();
// Processor time of this process (user and system), in seconds.
double cpuSeconds();
