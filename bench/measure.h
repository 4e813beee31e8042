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

}  // namespace coloring
