// Stopwatches, statistics and the size of this process.
#pragma once

#include <functional>
#include <vector>

namespace coloring {

double MillisecondsOf(const std::function<void()>& work);

// The processor time of all threads together.
double CpuMillisecondsOf(const std::function<void()>& work);

// These throw if there are no times, for then nothing was measured.
double Slowest(const std::vector<double>& times);
double Median(std::vector<double> times);
double Total(const std::vector<double>& times);

double ResidentMegabytes();

// What the process holds for itself: its anonymous resident memory, once the C library has given back the free pages
// that it keeps for reuse. Freed memory, and the pages of libraries read in late, do not count, so that a growth of
// this is one of the app's.
double HeldMegabytes();

}  // namespace coloring
