/*
 * Runs work against a clock, reduces lists of times to one number, and reads this process's memory
 * from /proc.
 */
#include "measure.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace coloring {
namespace {

// Both std::ranges::max and the index in Median need at least one element.
void RequireSome(const std::vector<double>& times) {
  if (times.empty()) throw std::runtime_error("Nothing was measured");
}

}  // namespace

double MillisecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double CpuMillisecondsOf(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Slowest(const std::vector<double>& times) {
  RequireSome(times);
  return std::ranges::max(times);
}

double Median(std::vector<double> times) {
  RequireSome(times);
  std::ranges::sort(times);
  // Of 9 times this is the one at index 4, the middle; of an even number, the upper of the two in
  // the middle.
  return times[times.size() / 2];
}

double Total(const std::vector<double>& times) {
  RequireSome(times);
  return std::accumulate(times.begin(), times.end(), 0.0);
}

double ResidentMegabytes() {
  double allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  // The file counts pages: 25,600 of 4,096 bytes are 100 MB.
  return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double HeldMegabytes() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  // Reads the first word of each line and skips the rest. If no line has the key, this throws
  // rather than report 0.
  for (std::string key; status >> key; status.ignore(1 << 10, '\n')) {
    double kilobytes = 0;
    if (key == "RssAnon:" && status >> kilobytes) return kilobytes / (1 << 10);
  }
  throw std::runtime_error("The resident memory is not known");
}

}  // namespace coloring
