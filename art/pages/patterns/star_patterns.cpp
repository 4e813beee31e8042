// Hankin's method: from the middle of each side of a tiling's polygons, two lines run inwards until they meet others.
#include <cmath>

#include "pages/drawing/tiling.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/patterns/patterns.h"

namespace coloring::art {
namespace {

struct Tiling {
  double side;
  double contactTurn;  // The angle between a side and the lines that leave it.

  double Apothem(int corners) const { return side / 2 / std::tan(kTau / 2 / corners); }

  // The star within a polygon that has a side at the top.
  Path StarIn(int corners) const {
    const double contact = contactTurn * kTau, apothem = Apothem(corners);
    return Star(corners, apothem, apothem * std::cos(contact) / std::cos(contact - kTau / 2 / corners));
  }
};

}  // namespace

Figure EightPointStars(Dice&) {
  constexpr Tiling kTiling{129.2, 0.15};
  const double step = 2 * kTiling.Apothem(8);
  Figure tile = Echoed(kTiling.StarIn(8)).Add(Zinnia(82));
  return Tiled({Point(step)}, tile.Add(Jewelled(kTiling.StarIn(4)), {Point(step / 2), 0.125}));
}

Figure SixPointStars(Dice&) {
  constexpr Tiling kTiling{180, 1 / 6.0};
  const Figure star = Faceted(kTiling.StarIn(6)).Add(Blossom(36));
  Figure tile = Figure().Add(star.Emboldened(), {.turn = 0.25});
  return Tiled(HexLattice(kTiling.side), tile.Around(2, Figure().Add(Daisy(58), {{0, kTiling.side}})));
}

Figure TwelvePointStars(Dice&) {
  constexpr Tiling kTiling{100, 0.2};
  const double step = 2 * kTiling.Apothem(12);
  Figure tile = Plain(kTiling.StarIn(12));
  const Path kite{Polar(step / 2, 0), Polar(step * 0.28, 1 / 24.0), Polar(step * 0.2, 0),
                  Polar(step * 0.28, -1 / 24.0)};
  tile.Around(12, Echoed(kite)).Add(Daisy(step * 0.17));
  tile.Around(2, Figure().Add(Jewelled(Polygon(6, 40)), {{0, -step / std::sqrt(3)}}));
  return Tiled(HexLattice(step / std::sqrt(3)), tile);
}

}  // namespace coloring::art
