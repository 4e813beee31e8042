/*
 * Fills a disc with concentric ornament by mutual recursion. Rosette rings the rim with petals and
 * hands the rest to Roundel, which adds a narrow band and calls Rosette again for what is left
 * within. The radius shrinks on the way, and once it is below 150, or the petals leave 125 or
 * less, Core closes the middle.
 */
#include "pages/mandalas/rosette.h"

#include <algorithm>
#include <array>

#include "pages/geometry/shapes.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

constexpr double kBandDepth = 31;
constexpr double kNarrowestPetal = 80;

// Doubles the symmetry while the petals stay broad enough to decorate.
int PetalCount(double radius, int symmetry) {
  // At radius 400 and symmetry 8, doubling to 16 still leaves 157 per petal, but 32 would leave
  // 78.5, so the count stops at 16.
  int count = symmetry;
  while (kTau * radius / (2 * count) > kNarrowestPetal) count *= 2;
  return count;
}

Petal AnyBroadPetal(Dice& dice) {
  return {dice.OneOf(std::array{kLotus, kLotus, kGothic, kLotus, kRound}),
          dice.OneOf(std::array{Jewelled, Seeded, Fanned, Jewelled, Nested, Veined, Seeded, Flowered})};
}

Figure Core(double radius, int symmetry, Dice& dice) {
  // Halves an even symmetry where petals would get too thin: radius 100 with 12 gives 52 each, so
  // 6 are used.
  const int count = symmetry % 2 == 0 && kTau * radius / symmetry < 62 ? symmetry / 2 : symmetry;
  const Petal petal{dice.OneOf(std::array{kRound, kGothic, kLotus}),
                    dice.OneOf(std::array{kTau * radius / count > 80 ? Split : Plain, Seeded, Echoed})};
  return Corolla(petal, {radius * 0.3, radius, count}).Add(Nested(Circle(radius * 0.34)));
}

}  // namespace

Figure Rosette(double radius, int symmetry, Dice& dice) {
  if (radius < 150) return Core(radius, symmetry, dice);
  // Below a radius of 210, half of it is less than the lowest throw and sets the depth.
  const double depth = std::min(radius * 0.5, dice.Between(105, 140));
  const double inner = radius - depth;
  const int count = PetalCount(radius - depth * 0.7, symmetry);

  const Petal petal = AnyBroadPetal(dice);
  Figure rosette = DoubleCorolla(petal, dice.OneOf(std::array{kGothic, kLotus, kRound}), {inner, radius, count});
  if (inner > 125) return rosette.Add(Roundel(inner + 2, symmetry, dice));
  return rosette.Shape(Circle(inner + 2)).Add(Core(inner, symmetry, dice));
}

Figure Roundel(double radius, int symmetry, Dice& dice) {
  const Band& band = *dice.OneOf(kNarrowBands);
  return RoundBand(band, {radius - kBandDepth, radius, symmetry}).Add(Rosette(radius - kBandDepth - 1, symmetry, dice));
}

}  // namespace coloring::art
