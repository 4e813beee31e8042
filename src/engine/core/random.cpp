/*
 * Draws from one generator per run, so results depend on the seed and the order of calls.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/per_run.h"

namespace coloring {
namespace {

PerRun<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

int Random::Range(int min, int max) {
  // The distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(*generator);
}

double Random::Value() { return std::uniform_real_distribution(0.0, 1.0)(*generator); }

}  // namespace coloring
