// Chance that falls the same way on every machine, which the standard distributions do not promise.
#pragma once

#include <cmath>
#include <random>
#include <string_view>

namespace coloring::art {

class Dice {
 public:
  explicit Dice(std::string_view seed) {
    std::seed_seq sequence(seed.begin(), seed.end());
    _engine.seed(sequence);
  }

  double Between(double low, double high) { return std::lerp(low, high, _engine() / 0x1p32); }
  int Below(std::size_t count) { return static_cast<int>(_engine() % count); }
  auto OneOf(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }

 private:
  std::mt19937 _engine;
};

}  // namespace coloring::art
