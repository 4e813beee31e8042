/*
 * Draws the ground, the backdrops and the things that stand on them, with y growing downwards.
 * Ground and strips run from -kEdge to kEdge so that their side edges stay out of sight. Plants
 * are built upwards from the origin and sized by the height asked for. Within a figure the later
 * shapes cover the earlier ones, so the order of the calls decides what is in front.
 */
#include "pages/scenery/land.h"

#include <cmath>

#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

constexpr double kEdge = 520;  // Safely beyond the page.

Path Strip(double top, double bottom) { return Rectangle({{-kEdge, top}, {kEdge, bottom}}); }

}  // namespace

Path Hill(double y, double swell, Dice& dice) {
  const double phase = dice.Between(0, kTau), waves = dice.Between(0.9, 1.5);
  // The sine keeps the top between y - swell and y + swell, and the two corners at the foot close
  // it into solid ground.
  const Path top = Plot(
      60, [&](double t) { return Point(std::lerp(-kEdge, kEdge, t), y + swell * std::sin(phase + t * waves * kTau)); });
  return Joined(top, {{kEdge, kEdge}, {-kEdge, kEdge}});
}

Figure Mountains(double y, Dice& dice) {
  const Figure snow = Piece("M-150,70 L-62,112 L-32,84 L0,122 L32,84 L62,112 L150,70 L0,-50");
  const Figure peak = Figure().Window({{0, 0}, {400, 520}, {-400, 520}}, snow);
  Figure range;
  // Each peak is raised by up to 90, so its tip lies between y - 90 and y. The outer two come last
  // and overlap the inner two.
  for (const double x : {-130, 150, -370, 380}) range.Add(peak, {{x, y - dice.Between(0, 90)}});
  return range;
}

Figure Fence(double y) {
  Figure fence = Plain(Strip(y - 92, y - 68)).Shape(Strip(y - 42, y - 18));
  // Starting at half the step puts the middle posts at -39 and 39, so their gap is 78 like the
  // others.
  for (double x = 39; x < kEdge; x += 78) fence.Pair(Plain(Whole("M0,-140 L21,-114 L21,40 L0,40")), {{x, y}});
  return fence;
}

Figure Road(double y) {
  Figure road = Plain(Strip(y, kEdge)).Add(StraightBand({kLadder.repeat, 3}, {2 * kEdge, 26}), {{0, y}});
  // The dashes keep this height whatever y is, so the road has to begin well above 408.
  for (double x = 90; x < kEdge; x += 180) road.Pair(Plain(Rectangle({{x - 55, 408}, {x + 55, 430}}, 8)));
  return road;
}

Figure Rails(double y) {
  Figure rails;
  for (double x = 45; x < kEdge; x += 90) rails.Pair(Plain(Rectangle({{x - 26, y}, {x + 26, y + 52}}, 6)));
  return rails.Shape(Strip(y, y + 22));
}

Figure Fir(double height) {
  Figure fir = Plain(Rectangle({{-15, -height / 3}, {15, 0}}));
  // From the lowest tier up: for a height of 300 they sit at -48, -129 and -210, scaled by 1, 0.83
  // and 0.66, which brings the tip close to -300.
  for (const double tier : {0, 1, 2}) {
    const Path boughs = Posed(Whole("M0,-.46 Q.1,-.2 .29,-.03 Q.15,.02 0,.02"), {.scale = height * (1 - 0.17 * tier)});
    fir.Shape(Posed(boughs, {{0, -height * (0.16 + 0.27 * tier)}}));
  }
  return fir;
}

Figure FruitTree(double height) {
  const double radius = height * 0.31;
  const Figure crown =
      Plain(Scalloped(Closed(Circle(radius)), radius * 0.7)).Around(5, Plain(Circle({{0, -radius * 0.58}, 12})));
  // At a height of 200 the crown has radius 62 and its centre at -138, so the trunk, ending at
  // -100, disappears into it.
  return Plain(Ribbon({{0, 0}, {0, -height / 2}}, 40, 24)).Add(crown, {{0, radius - height}});
}

Figure Cactus(double height) {
  const Figure cactus = Plain(Limb("M0,-90 Q66,-90 66,-170", 36, 36))
                            .Shape(Limb("M0,-60 Q-66,-60 -66,-135", 36, 36))
                            .Add(Split(Limb("M0,0 L0,-215", 54, 54)));
  return Figure().Add(cactus, {.scale = height / 240});
}

Figure Toadstool(double height) {
  const Figure spots = Plain(Circle({{0, -74}, 12})).Pair(Plain(Circle({{42, -68}, 15})));
  const Figure toadstool =
      Plain(Whole("M0,-50 L14,-50 L21,0 L0,3")).Window(Whole("M0,-100 C36,-100 56,-70 56,-46 L0,-42"), spots);
  return Figure().Add(toadstool, {.scale = height / 100});
}

Figure Grass(double height) {
  return Figure()
      .Pair(Upright({kLeaf}, {height * 0.34, height * 0.85}), {.turn = 0.11})
      .Add(Upright({kLeaf}, {height * 0.36, height}));
}

Figure House(Point size, Dice& dice) {
  const double half = size.x / 2;
  Figure house = Plain(Rectangle({{-half, -size.y}, {half, 0}}));
  // One throw settles both the windows and the roof, so that they match.
  const bool arched = dice.Below(2) == 0;
  const Figure window = Split(arched ? Whole("M0,-28 Q21,-28 21,-4 L21,26 L0,26") : Rectangle({{-21, -24}, {21, 24}}));
  // Rows are 82 apart: a height of 300 gives -248, -166 and -84, and the next, -2, would be too
  // near the ground.
  for (double y = 52 - size.y; y < -50; y += 82) house.Pair(window, {{half * 0.45, y}});
  const Path roof =
      arched ? Path{{0, -88}, {half + 10, 0}, {0, 0}} : Path{{0, -56}, {half - 26, -56}, {half + 10, 0}, {0, 0}};
  return house.Add(Figure().Window(Symmetric(roof), arched ? Plain(Circle({{0, -34}, 15})) : Plumage(28)),
                   {{0, -size.y}});
}

}  // namespace coloring::art
