// Spreads independent jobs over the cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <ranges>
#include <thread>
#include <vector>

namespace coloring::art {

// Calls `job` once for each item, in no particular order. A job's exception reaches the caller.
void ParallelForEach(const std::ranges::random_access_range auto& items, const auto& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < std::ranges::size(items); i = next++) job(std::ranges::begin(items)[i]);
  };
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace coloring::art
