// The monkey's own chance, apart from the app's, and the same with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace coloring {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _engine(seed) {}

  // Both ends included.
  int Between(int min, int max) { return min + static_cast<int>(_engine() % static_cast<unsigned>(max - min + 1)); }
  bool OneIn(int times) { return Between(1, times) == 1; }
  float Fraction() { return static_cast<float>(Between(0, 9'999)) / 10'000; }

  const auto& OneOf(const auto& choices) { return choices[Between(0, static_cast<int>(std::size(choices)) - 1)]; }

 private:
  std::mt19937_64 _engine;
};

}  // namespace coloring
