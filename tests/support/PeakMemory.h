#pragma once

#include <QtGlobal>

namespace velmo::test {

// A process's resident memory as /proc tells it: what it holds now, and the most it held since
// the peak was last reset (the kernel's high-water mark, VmHWM). pid 0 is this process.
struct PeakMemory
{
    static qint64 residentKb(qint64 pid = 0);
    static qint64 peakKb(qint64 pid = 0);
    // The anonymous part of the resident memory (the heaps' pages among it).
    static qint64 residentAnonymousKb(qint64 pid = 0);
    // From now on peakKb() shows the peak of what follows; false where the kernel refuses.
    static bool resetPeak(qint64 pid = 0);
};

} // namespace velmo::test
