/*
 * Builds patterns from squares, hexagons, rhombs and slanted planks, designed around the origin
 * and repeated by `Tiled`. Tile and lattice step have to agree: a square that reaches 156 from its
 * middle needs a step of 312, or gaps and overlaps appear. Only `Honeycomb` and `FloorTiles` use
 * the dice.
 */
#include <array>

#include "pages/drawing/tiling.h"
#include "pages/geometry/shapes.h"
#include "pages/mandalas/rosette.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/patterns/patterns.h"

namespace coloring::art {
namespace {

Figure Stripes(double step) {
  Figure stripes;
  // Ten lines, from -4.5 to 4.5 steps; the bound of 5 steps keeps rounding from dropping the last.
  for (double x = -4.5 * step; x < 5 * step; x += step) stripes.Line({{x, -200}, {x, 200}});
  return stripes;
}

}  // namespace

Figure Honeycomb(Dice& dice) {
  const Path cell = Polygon(6, 82);
  const std::array cells{Flowered(cell), Faceted(cell), Nested(cell), Plain(cell).Add(Zinnia(60))};
  return Tiled(HexLattice(92), [&](int, int) { return dice.OneOf(cells); });
}

Figure Cubes(Dice&) {
  // This rhomb spans a third of a turn, so three of them, turned by thirds, close into a hexagon
  // of radius 120.
  const Path face{{0, 0}, Polar(120, -1 / 6.0), Polar(120, 0), Polar(120, 1 / 6.0)};
  return Tiled(HexLattice(120),
               Flowered(face).Add(Nested(face), {.turn = 1 / 3.0}).Add(Faceted(face), {.turn = 2 / 3.0}));
}

Figure Quilt(Dice&) {
  const Path diamond{{0, 0}, Polar(81, -1 / 16.0), Polar(150, 0), Polar(81, 1 / 16.0)};
  const Figure star =
      Plain(Square(156)).Around(4, Figure().Add(Blossom(32), {{112, 112}})).Around(8, Echoed(diamond), 0.5);
  const Figure goose = Echoed({{-78, -78}, {0, -156}, {78, -78}})
                           .Pair(Plain({{78, -78}, {156, -156}, {156, -78}}).Line({{78, -78}, {78, -156}}));
  const Figure geese = Plain(Square(156)).Around(4, goose).Add(Flowered(Square(78)));
  return Tiled({Point(312)}, star, geese);
}

Figure Basketweave(Dice&) {
  Figure slats;
  for (const auto& [band, y] : {std::pair{&kRope, -46.8}, {&kDiamonds, 15.6}, {&kRope, 78.0}}) {
    // The offsets come to -31.2, 31.2 and 93.6, one slat's width of 62.4 apart, so three slats
    // make up the 187.2 tile.
    slats.Add(StraightBand(*band, {187.2, 62.4}), {{0, y + 15.6}});
  }
  return Tiled({Point(187.2)}, slats, Figure().Add(slats, {.turn = 0.25}));
}

Figure Chevrons(Dice&) {
  const Path plank{{0, -72}, {117, 0}, {117, 85}, {0, 13}};
  const std::array rows{Figure().Pair(Nested(plank)), Figure().Pair(Jewelled(plank)), Figure().Pair(Faceted(plank))};
  // Adding 30, a multiple of three, keeps the index from going negative down to row -30: row -1
  // gives 29 % 3 = 2.
  return Tiled({{234, 85}}, [&](int, int row) { return rows[(row + 30) % 3]; });
}

Figure FloorTiles(Dice& dice) {
  const Figure corners = Figure().Window(Square(156), Figure().Around(4, Nested(Circle({Point(156), 66}))));
  // Built in a statement of its own, so that the rosette takes its dice before the roundel;
  // between two arguments of one call the order would be open.
  const Figure flowered = Figure(corners).Add(Rosette(146, 8, dice));
  return Tiled({Point(312)}, flowered, Figure(corners).Add(Roundel(138, 8, dice)));
}

Figure Patchwork(Dice&) {
  const Figure stripes = Stripes(31.2);
  const std::array cloths{Figure().Add(stripes, {.turn = 0.125}),
                          Zinnia(80),
                          Stripes(46.8).Add(Stripes(46.8), {.turn = 0.25}),
                          Nested(Heart(76)),
                          Figure().Around(16, Figure().Line({{}, {0, -140}})).Add(Nested(Circle(46))),
                          Nested(Star(5, 82, 46)),
                          Figure().Around(4, Figure().Add(Nested(Circle(78)), {Point(93.6)})),
                          Camellia(78),
                          Figure().Around(4, Leaf(115), 0.5).Shape(Circle(16))};
  return Tiled({Point(187.2)}, [&](int column, int row) {
    // A step right moves on by 1 cloth, a step down by 4, and a diagonal step by 5 or 3, so with
    // nine cloths no touching patches match. The 45 is a multiple of nine that keeps the sum
    // positive near the origin.
    return Figure().Window(Square(93.6), cloths[(column + 4 * row + 45) % cloths.size()]);
  });
}

}  // namespace coloring::art
