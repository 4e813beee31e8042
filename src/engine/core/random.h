// The app's only source of chance, so that a seed makes a run repeatable.
#pragma once

#include <cstdint>

namespace coloring {

class Random {
 public:
  static void Seed(std::uint64_t seed);

  // From `min` up to but not including `max`; `min` when that leaves nothing.
  static int Range(int min, int max);

  // From 0 to 1.
  static double Value();
};

}  // namespace coloring
