/*
 * Fills a ring or a straight strip with copies of one small ornament. A Band pairs a drawing
 * function with the width it likes for its depth; RoundBand and StraightBand turn that into a
 * whole number of repeats and have the function draw once, in a Cell of the resulting size. The
 * copies are then turned or shifted into place.
 */
#include "pages/ornaments/bands.h"

#include <algorithm>
#include <cmath>

#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"

namespace coloring::art {
namespace {

Figure Bead(const Cell& cell) { return Figure().Detail(Circle({cell.Middle().center, cell.Middle().radius * 0.66})); }

Figure Rung(const Cell& cell) { return Figure().Line(cell.Map({{0.5, 0}, {0.5, 1}})); }

// Reaches 0.2 past the cell on both sides, so that neighbouring strands overlap like a rope.
Figure Twist(const Cell& cell) { return Figure().Line(cell.Map(Curve("M-.7,0 C.1,.1 -.1,.9 .7,1"))); }

Figure Tooth(const Cell& cell) { return Echoed({cell.At({-0.5, 0}), cell.At({0, 1}), cell.At({0.5, 0})}); }

Figure Scallop(const Cell& cell) {
  Figure arches = Figure().Line(cell.Map(Curve("M-.5,0 C-.5,.95 .5,.95 .5,0")));
  if (cell.Middle().radius > 22) arches.Line(cell.Map(Curve("M-.24,0 C-.24,.48 .24,.48 .24,0")));
  return arches;
}

Figure Diamond(const Cell& cell) {
  return Jewelled({cell.At({-0.5, 0.5}), cell.At({0, 1}), cell.At({0.5, 0.5}), cell.At({0, 0})});
}

Figure LeafPair(const Cell& cell) {
  return Figure()
      .Line(cell.Map({{-0.5, 0.5}, {0.5, 0.5}}))
      .Detail(cell.Map(Curve("M-.5,.5 Q-.35,.95 .55,.88 Q.25,.52 -.5,.5")))
      .Detail(cell.Map(Curve("M-.5,.5 Q-.35,.05 .55,.12 Q.25,.48 -.5,.5")));
}

Figure SmallHeart(const Cell& cell) {
  return Figure().Detail(Posed(Heart(cell.Middle().radius * 0.74), {cell.Middle().center + Point(0, -2)}));
}

Figure Breaker(const Cell& cell) {
  return Figure().Line(
      cell.Map(Curve("M-.5,.2 C-.25,.2 -.25,.82 .1,.82 C.25,.82 .35,.7 .36,.56 C.08,.72 .02,.2 .5,.2")));
}

// A blossom needs a cell at least 58 across its shorter side, and a smaller one gets a bead.
Figure SmallBlossom(const Cell& cell) {
  if (cell.Middle().radius < 29) return Bead(cell);
  return Figure().Add(Blossom(cell.Middle().radius - 5), {cell.Middle().center});
}

// At least one, so that callers can divide by the result.
int Repeats(double length, double width) { return std::max(1, static_cast<int>(std::lround(length / width))); }

}  // namespace

const Band kBeads{Bead, 1}, kLadder{Rung, 0.85}, kRope{Twist, 0.95}, kZigzag{Tooth, 1.25}, kScallops{Scallop, 1.35},
    kDiamonds{Diamond, 1.3}, kLaurel{LeafPair, 0.8}, kHearts{SmallHeart, 1}, kBreakers{Breaker, 1.4},
    kBlossoms{SmallBlossom, 1.05};

// Repeats are fitted to one sector at the middle radius. A ring from 170 to 200 with a count of 12
// has sectors about 97 long, so square beads fit 3 times, 36 in all. The inner circle comes last
// to blank the middle.
Figure RoundBand(const Band& band, const Ring& ring) {
  const double sector = kTau * (ring.inner + ring.outer) / 2 / ring.count;
  const int count = ring.count * Repeats(sector, band.aspect * (ring.outer - ring.inner));
  return Plain(Circle(ring.outer))
      .Around(count, band.repeat(Cell({ring.inner, ring.outer, count})))
      .Shape(Circle(ring.inner));
}

// For 540 by 40 and an aspect of 1.25, 10.8 repeats round to 11, each about 49 wide.
Figure StraightBand(const Band& band, Point size) {
  const int count = Repeats(size.x, band.aspect * size.y);
  const double width = size.x / count;
  const Figure repeat = band.repeat(Cell(Point(width, size.y)));
  Figure repeats;
  for (int i = 0; i < count; ++i) repeats.Add(repeat, {{(i + 0.5) * width - size.x / 2, 0}});
  return Figure().Window(Rectangle({{-size.x / 2, -size.y}, {size.x / 2, 0}}), repeats);
}

}  // namespace coloring::art
