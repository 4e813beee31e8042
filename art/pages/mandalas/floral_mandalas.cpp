/*
 * Composes round mandalas from the rim inwards: an outer ring of petals, medals or flowers is
 * sized first, and the radius that remains goes to a Roundel, a Rosette or, in WhirlMandala,
 * further tiers. Each throw of the dice moves the generator on, so adding, removing or reordering
 * throws changes the picture a seed gives.
 */
#include <array>
#include <cmath>

#include "pages/geometry/shapes.h"
#include "pages/mandalas/mandalas.h"
#include "pages/mandalas/rosette.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/paisley.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure LotusMandala(int symmetry, Dice& dice) {
  const Petal petal{dice.OneOf(std::array{kLotus, kLotus, kGothic}),
                    dice.OneOf(std::array{Fanned, Seeded, Veined, Flowered})};
  return DoubleCorolla(petal, kGothic, {330, kPageReach, 2 * symmetry}).Add(Roundel(332, symmetry, dice));
}

Figure DahliaMandala(int symmetry, Dice& dice) {
  const Profile profile = dice.OneOf(std::array{kLotus, kGothic, kLotus, kRound});
  const std::array fillings{dice.OneOf(std::array{Fanned, Veined}), dice.OneOf(std::array{Seeded, Jewelled})};
  // Needs a symmetry of at least 3 to stay positive. With 12 it is 0.775, so a tier from radius
  // 400 reaches in to about 240 and the next begins at 310.
  const double shrink = 1 - 2.7 / symmetry;
  Figure mandala;
  double radius = kPageReach;
  for (int tier = 0; kTau * radius / symmetry > 105; ++tier, radius *= shrink) {
    mandala.Add(Corolla({profile, fillings[tier % 2]}, {radius * shrink * shrink, radius, symmetry}, tier / 2.0));
  }
  // Here `radius` belongs to the first tier not drawn. The last one drawn reaches in to radius *
  // shrink, so the roundel overlaps it as long as shrink is below 0.96.
  return mandala.Add(Roundel(radius * 0.96, symmetry / 2, dice));
}

Figure LaceMandala(int symmetry, Dice& dice) {
  const int count = 2 * symmetry;
  // Solves orbit + lobe = kPageReach and orbit * sine = lobe, so neighbouring circles touch each
  // other and the rim. Symmetry 6 gives 12 circles and a sine of about 0.259.
  const double sine = std::sin(kTau / 2 / count), lobe = kPageReach * sine / (1 + sine), orbit = kPageReach - lobe;
  Figure medal = Figure().Detail(Scalloped(Closed(Circle(lobe - 10)), 34));
  medal.Add(dice.OneOf(std::array{Flowered, Flowered, Nested})(Circle(lobe - 20)));

  const double inner = orbit - lobe - 56;
  Figure mandala = Figure().Around(count, Figure().Add(medal, {{0, -orbit}}));
  mandala.Add(Corolla({kGothic, Fanned}, {inner, orbit + lobe * 0.1, count}, 0.5));
  mandala.Add(RoundBand(*dice.OneOf(kWideBands), {inner - 58, inner + 2, symmetry}));
  return mandala.Add(Rosette(inner - 59, symmetry, dice));
}

Figure PaisleyMandala(int symmetry, Dice& dice) {
  const double size = std::min(88.0, 830.0 / symmetry), orbit = kPageReach - 2.25 * size;
  Figure mandala =
      Corolla({kLotus, dice.OneOf(std::array{Seeded, Nested})}, {orbit - size * 0.2, kPageReach - 20, symmetry}, 0.56);
  mandala.Around(symmetry, Figure().Add(Paisley(size), {{0, -orbit}, -0.03}));
  return mandala.Add(Roundel(orbit - size + 6, symmetry, dice));
}

Figure WhirlMandala(int symmetry, Dice& dice) {
  const auto tier = [&](const Ring& ring, double lean) {
    Path petal = Subdivided(Closed(Symmetric(Curve(dice.OneOf(std::array{kRound, kGothic})))), 0.04);
    // The shift grows with the square of y: at a lean of 0.8 it is 0.2 at y = 0.5 and 0.8 at y =
    // 1. The points added by Subdivided let straight stretches bend too.
    for (Point& point : petal) point.x += lean * point.y * point.y;
    return Figure().Around(ring.count, dice.OneOf(std::array{Seeded, Nested, Jewelled})(Cell(ring).Map(petal)));
  };
  Figure mandala = tier({330, kPageReach, 2 * symmetry}, 0.8);
  mandala.Add(RoundBand(kRope, {300, 332, symmetry})).Add(tier({160, 298, symmetry + symmetry / 2}, -0.8));
  mandala.Add(RoundBand(kBeads, {130, 162, symmetry})).Add(tier({34, 128, 6}, 0.6));
  return mandala.Add(Echoed(Circle(38)));
}

Figure GarlandMandala(int symmetry, Dice& dice) {
  const double size = std::min(105.0, 960.0 / symmetry), orbit = kPageReach - size - 22;
  // Thrown once, so the whole garland has one kind of flower.
  const auto flower = dice.OneOf(std::array{Zinnia, Camellia, Primrose, Blossom});
  Figure mandala = Figure().Around(symmetry, Figure().Add(Leaf(215), {{0, 215 - kPageReach}}), 0.5);
  mandala.Shape(Circle(orbit));
  mandala.Around(symmetry, Figure().Add(flower(size), {{0, -orbit}}));
  return mandala.Add(Roundel(orbit - size + 8, symmetry, dice));
}

}  // namespace coloring::art
