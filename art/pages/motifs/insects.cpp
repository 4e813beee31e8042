/*
 * Draws bugs from wings, legs and a body, and finishes them with a face. BugHead supplies the head
 * for the insects and the snail, while Spider draws its own. Most parts are given for the right
 * side and mirrored, and segments are added from the tail forwards so that they overlap towards
 * the head.
 */
#include <cmath>

#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

// A smiling head with feelers, around the origin.
Figure BugHead(double radius) {
  // The curve is in units of the head's radius, and its end (0.7, -1.6) must match the knob's
  // centre: a radius of 120 puts both at (84, -192). The knob stays 16 at any size.
  const Figure feeler = Figure()
                            .Line(Posed(Curve("M.3,-.9 Q.35,-1.4 .7,-1.6"), {.scale = radius}), kPen)
                            .Shape(Circle({Point(0.7, -1.6) * radius, 16}));
  // The head covers the feelers' roots. Radii up to 75, such as 52 and 58, get a simpler face of
  // eyes and a smile.
  return Figure()
      .Pair(feeler)
      .Shape(Circle(radius))
      .Add(radius > 75 ? HappyFace(radius) : Eyes({radius * 0.4, -8}, 12).Add(Smile({0, radius * 0.42}, radius * 0.3)));
}

Figure Abdomen(Point center, Point radii) { return Figure().Window(Ellipse(center, radii), Hoops(44, 260)); }

}  // namespace

Figure Butterfly() {
  Figure upper = Echoed(Curve("M15,-20 C60,-190 220,-300 325,-270 C375,-220 330,-40 255,5 C180,40 80,25 15,-20"));
  upper.Add(Zinnia(68), {{248, -176}}).Add(Upright({kDrop, Echoed}, {62, 175}), {{58, -42}, 0.115});
  upper.Add(Upright({kDrop, Echoed}, {62, 205}), {{70, -30}, 0.225});
  Figure lower = Echoed(Curve("M15,0 C120,-10 270,20 272,130 C272,230 190,290 125,275 C50,255 20,120 15,0"));
  lower.Add(Blossom(62), {{168, 172}})
      .Add(Upright({kDrop, Plain}, {44, 105}), {{52, 48}, 0.41})
      .Shape(Circle({{178, 74}, 19}));
  // The wings start at x 15, so the abdomen, 34 to either side, hides where they meet.
  return Figure().Pair(lower).Pair(upper).Add(Abdomen({0, 65}, {34, 150})).Add(BugHead(52), {{0, -112}});
}

Figure Bee() {
  Figure bee = Figure()
                   .Pair(Upright({kDrop, Veined}, {120, 240}), {{60, 20}, 0.29})
                   .Pair(Upright({kDrop, Fanned}, {175, 310}), {{50, 10}, 0.18});
  // The sting begins at y 240, but the abdomen covers it down to 275.
  bee.Shape(Whole("M0,240 L26,250 L0,322")).Window(Ellipse({0, 100}, {135, 175}), Hoops(54, 300));
  return bee.Add(BugHead(120), {{0, -125}});
}

Figure Ladybug() {
  Figure spots;
  // Spots may cross the wing case's edge, since the window below trims them.
  for (const Disc spot : {Disc{{80, -40}, 42}, {{178, 45}, 44}, {{78, 92}, 46}, {{128, 200}, 38}})
    spots.Add(Echoed(Circle(spot)));
  Figure ladybug;
  for (const double turn : {-0.07, 0.02, 0.11})
    ladybug.Pair(Plain(Limb("M200,0 Q280,-30 300,20", 24, 24)), {{0, 60}, turn});
  ladybug.Add(Abdomen({0, 80}, {190, 205}))
      .Pair(Figure().Window(Curve("M0,-140 C300,-150 320,240 70,292 C20,220 0,100 0,-140"), spots));
  return ladybug.Add(BugHead(112), {{0, -182}});
}

Figure Dragonfly() {
  Figure dragonfly = Figure()
                         .Pair(Upright({kLeaf, Veined}, {118, 310}), {{15, -70}, 0.3})
                         .Pair(Upright({kLeaf, Veined}, {130, 345}), {{15, -100}, 0.2});
  // Built from the tail up: the centre moves from y 276 to 0 while the half width grows from 20 to
  // 32. Steps of 46 are less than the height of 68, so the segments overlap.
  for (int i = 6; i >= 0; --i) dragonfly.Add(Oval({0, 46.0 * i}, {32 - 2.0 * i, 34}));
  return dragonfly.Add(Jewelled(Ellipse({0, -80}, {46, 78}))).Add(BugHead(58), {{0, -195}});
}

Figure Snail() {
  Figure snail = Piece("M-275,-60 C-300,120 -260,235 -120,235 L250,235 Q320,232 345,200 C200,170 -100,200 -145,-60");
  Figure shell = Corolla({kRound, Seeded}, {120, 196, 12}).Shape(Circle(122)).Line(Spiral(122, 2.6), kPen);
  snail.Add(Plain(Circle(212)).Add(shell), {{75, -5}});
  return snail.Add(BugHead(95), {{-218, -90}, -0.02});
}

Figure Caterpillar() {
  Figure caterpillar;
  for (int i = 5; i >= 0; --i) {
    // The sine arches the body: the first and last centres lie near y 158, the middle ones near
    // 70.
    const Point center(-190 + 98 * i, 110 - 48 * std::sin(i * 1.25 - 1.6));
    // Odd segments are nested and even ones flowered. The choice picks a function, so both must
    // keep the same signature.
    caterpillar.Add(Figure().Pair(Oval({24, 80}, {17, 28})).Add((i % 2 ? Nested : Flowered)(Circle(78 - 2 * i))),
                    {center});
  }
  return caterpillar.Add(Flowered(Circle({{-235, 45}, 76}))).Add(BugHead(108), {{-215, -105}, -0.02});
}

Figure Spider() {
  constexpr int kSpokes = 12;
  // A sector holds one spoke, on its edge at half a sector; the neighbouring copy supplies the
  // other.
  Figure sector = Figure().Line({{}, Polar(372, 0.5 / kSpokes)});
  for (const double radius : {150, 215, 280, 345}) {
    // Threads run from spoke to spoke and sag by 8 percent in the middle, so 345 drops to about
    // 317. The ends keep the full radius and meet the next sector's.
    sector.Line(Plot(12, [&](double t) { return Polar(radius * (1 - 0.32 * t * (1 - t)), (t - 0.5) / kSpokes); }));
  }
  Figure spider = Figure().Around(kSpokes, sector);
  for (const double turn : {-0.13, -0.05, 0.03, 0.11})
    spider.Pair(Plain(Limb("M80,0 Q190,-70 232,20", 28, 26)), {.turn = turn});
  return spider.Add(Flowered(Circle({{0, -78}, 112}))).Add(Plain(Circle(98)).Add(HappyFace(98)), {{0, 72}});
}

}  // namespace coloring::art
