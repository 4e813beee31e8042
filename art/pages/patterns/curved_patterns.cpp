/*
 * Builds patterns from arcs, parabolas and cosine waves, sized so that neighbouring tiles share
 * their edges or overlap. Most design one or two tiles around the origin and repeat them with
 * `Tiled`; `Ribbons` instead bends straight bands point by point. What is added later lies over
 * what came before, so the order of the tilings matters.
 */
#include <array>
#include <cmath>

#include "pages/drawing/tiling.h"
#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/petals.h"
#include "pages/patterns/patterns.h"

namespace coloring::art {
namespace {

// The pointed shape that two circles share, standing on the origin.
Path Lens(double length, double halfWidth) {
  // The factor 4t(1 - t) is 0 at both ends and 1 halfway, where the lens reaches `halfWidth`.
  return Symmetric(Plot(24, [&](double t) { return Point(4 * halfWidth * t * (1 - t), -length * t); }));
}

}  // namespace

Figure Scales(Dice&) {
  const Figure petalled = Echoed(Circle(117)).Add(Corolla({kRound, Plain}, {40, 92, 12}, 0.5)).Add(Echoed(Circle(44)));
  const Figure beaded = RoundBand(kBeads, {85, 117, 4}).Add(Zinnia(74));
  return Figure().Add(Tiled({{234, 117}, true}, petalled, beaded), {.turn = 0.5});
}

Figure Waves(Dice&) { return Tiled({{208, 62}, true}, Nested(Circle(112))); }

Figure Fans(Dice&) {
  // The upper half circle ends at (117, 0), the next arc runs from there to (0, 117), and the last
  // returns to (-117, 0). The lower two follow the circles of the neighbours in the next row, so
  // the fans interlock.
  const Path fan =
      Joined(Joined(Arc({{}, 117}, -0.25, 0.25), Arc({{117, 117}, 117}, 0, -0.25)), Arc({{-117, 117}, 117}, 0.25, 0));
  Figure ribs = Figure().Pair(Figure().Line(Curve("M0,117 Q0,-20 90,-75")).Line(Curve("M0,117 Q-4,-30 34,-112")));
  ribs.Add(Upright({kLeaf, Plain}, {62, 130}), {{0, 117}});
  const Figure ribbed = Plain(fan).Window(Inset(fan, kStrip), ribs, kFinePen);
  return Tiled({{234, 117}, true}, ribbed, Nested(fan));
}

Figure Ogees(Dice&) {
  // The half width is 0 at the top and bottom and 117 in the middle. Half a wave further on it is
  // 117 minus this value, so staggered tiles fit without gaps.
  const Path ogee =
      Symmetric(Plot(48, [](double t) { return Point(58.5 * (1 - std::cos(t * kTau)), 312 * (t - 0.5)); }));
  const Figure bud = Figure()
                         .Pair(Upright({kLeaf, Plain}, {44, 92}), {{0, 52}, 0.115})
                         .Add(Upright({kLeaf, Split}, {54, 130}), {{0, 56}});
  return Tiled({{234, 156}, true}, Echoed(ogee).Add(bud), Flowered(ogee));
}

Figure LinkedCircles(Dice&) {
  constexpr double kStep = 234;
  // The length is half the diagonal of a 234 square, about 165.5, so petals from its four corners
  // meet in the middle.
  const Figure petal = Figure().Add(Echoed(Lens(kStep / std::sqrt(2), 35)));
  return Tiled({{kStep, kStep / 2}, true}, Figure().Add(Daisy(40), {{kStep / 2, 0}}))
      .Add(Tiled({Point(kStep)}, Figure().Around(4, petal, 0.5)))
      .Add(Tiled({Point(kStep)}, Figure().Add(Jewelled(Circle(24)))));
}

Figure SixPetals(Dice&) {
  const Lattice lattice = HexLattice(108);
  const Figure petals = Figure().Around(6, Echoed(Lens(lattice.step.x, 27)), 0.5);
  return Tiled(lattice, Figure(petals).Pair(Figure().Detail(Circle({{93.5, 54}, 13}))).Detail(Circle({{0, -108}, 13})))
      .Add(Tiled(lattice, Echoed(Circle(26))));
}

Figure Trellis(Dice&) {
  Path quatrefoil;
  // Each arc starts where the last one ended: the first stops at (58.5, -58.5), and there the
  // second begins.
  for (int i = 0; i < 4; ++i)
    quatrefoil = Joined(quatrefoil, Arc({Polar(58.5, i / 4.0), 58.5}, (i - 1) / 4.0, (i + 1) / 4.0));
  return Tiled({Point(234)}, Echoed(quatrefoil)
                                 .Add(Figure().Around(4, Upright({kLeaf, Veined}, {56, 88})))
                                 .Shape(Circle(17))
                                 .Add(Primrose(50), {{117, 117}}));
}

Figure Meanders(Dice& dice) {
  constexpr double kStep = 156;
  Figure tile;
  for (const double turn : {0.0, 0.5}) {
    Figure arcs;
    // The arcs meet the tile's edges at every 26 up to 130, which reads the same from both ends of
    // a 156 edge, so the lines join up whichever quarter turn a tile gets.
    for (const double radius : {26, 52, 78, 104, 130}) {
      arcs.Line(Arc({Point(-kStep / 2), radius}, 0.25, 0.5), kPen);
    }
    // The two fans of arcs overlap, as their corners are about 221 apart and their radii add up to
    // 260. The blank clears the first fan from under the second.
    tile.Add({Mark::Kind::Blank,
              Posed(Joined(Arc({Point(-kStep / 2), 130}, 0.25, 0.5), {Point(-kStep / 2)}), {.turn = turn}), 0})
        .Add(arcs, {.turn = turn});
  }
  return Tiled({Point(kStep)}, [&](int, int) { return Figure().Add(tile, {.turn = dice.Below(4) / 4.0}); });
}

Figure Hearts(Dice& dice) {
  return Tiled({{234, 156}, true}, [&](int, int) {
    const Filling filling = dice.OneOf(std::array{Nested, Flowered, Fanned, Jewelled});
    return filling(Heart(98)).Detail(Circle({{0, -96}, 13}));
  });
}

Figure Ribbons(Dice&) {
  const std::array bands{&kBlossoms, &kRope, &kHearts, &kZigzag, &kLaurel, &kBeads, &kBreakers, &kDiamonds, &kScallops};
  Figure ribbons;
  for (int row = 0; row < 12; ++row) {
    const Figure straight = StraightBand(*bands[row % bands.size()], {1040, 72});
    for (Mark mark : straight.Marks()) {
      // Straight edges need points in between before they can bend. A shape is closed first, so
      // that its last edge gets them too.
      mark.path = Subdivided(mark.kind == Mark::Kind::Line ? mark.path : Closed(mark.path), 10);
      for (Point& point : mark.path) point.y += 92 * row - 470 + 30 * std::sin(point.x / 95);
      ribbons.Add(mark);
    }
  }
  return ribbons;
}

}  // namespace coloring::art
