/*
 * Draws flowers around the origin from rings of petals, with a centre added last to hide where the
 * petals meet. The radius sets the size and also the detail: larger flowers get more petals, inner
 * rings or echoed outlines. Leaves and stems grow upwards from the origin, towards negative y.
 */
#include "pages/ornaments/flowers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

Figure Eye(double radius) { return Echoed(Circle(std::max(radius, 9.5))); }

// Petals with round ends that just touch each other.
Figure RoundPetals(int count, double radius, Filling filling = Plain) {
  const double half = 0.5 / count, sine = std::sin(half * kTau), tip = radius * sine / (1 + sine);
  return Figure().Around(count, filling(Joined(Arc({{0, tip - radius}, tip}, -0.25 - half, 0.25 + half), {{0, 0}})));
}

}  // namespace

Figure Blossom(double radius) { return RoundPetals(5, radius, radius > 75 ? Echoed : Plain).Add(Eye(radius * 0.29)); }

Figure Daisy(double radius) {
  const int petals = std::clamp(static_cast<int>(radius / 6), 7, 14);
  return RoundPetals(petals, radius).Add(Eye(radius * 0.34));
}

Figure Primrose(double radius) {
  Figure flower = Corolla({"M.5,0 L.5,.5 C.48,1.05 .15,1.08 0,.86"}, {radius * 0.2, radius, 5});
  if (radius > 70) flower.Add(Corolla({kGothic}, {radius * 0.16, radius * 0.58, 5}));
  return flower.Add(Eye(radius * 0.22));
}

Figure Zinnia(double radius) {
  if (radius < 60) return Corolla({kGothic}, {radius * 0.3, radius, 6}).Add(Eye(radius * 0.32));
  return Corolla({kGothic}, {radius * 0.45, radius, 8}, 0.5)
      .Add(Corolla({kLotus, radius > 85 ? Split : Plain}, {radius * 0.24, radius * 0.88, 8}))
      .Add(Eye(radius * 0.28));
}

Figure Camellia(double radius) {
  const double bud = radius * 0.42;
  return RoundPetals(6, radius)
      .Add(RoundPetals(6, radius * 0.74), {.turn = 1 / 12.0})
      .Shape(Circle(bud))
      .Line(Spiral(bud, std::max(1.5, bud / 16)));
}

// Below the limit Blossom takes Camellia's place, which keeps the array at five entries and makes
// Blossom twice as likely. The dice are used for the kind first and then for the turn.
Figure AnyFlower(double radius, Dice& dice) {
  const auto kind = dice.OneOf(std::array{Blossom, Daisy, Primrose, Zinnia, radius > 60 ? Camellia : Blossom});
  return Figure().Add(kind(radius), {.turn = dice.Between(0, 1)});
}

Figure Leaf(double length) { return Upright({kLeaf, Veined}, {length * 0.52, length}); }

// At a length of 250 the stem ends at -178, pairs of leaves sit at -164, -102 and -40, and the
// last leaf reaches from the stem's end to -250.
Figure Sprig(double length) {
  constexpr double kLeafLength = 72;
  Figure sprig = Figure().Line({{0, 0}, {0, kLeafLength - length}}, kPen);
  for (double y = kLeafLength + 14 - length; y < -20; y += 62) sprig.Pair(Leaf(kLeafLength), {{0, y}, 0.15});
  return sprig.Add(Leaf(kLeafLength), {{0, kLeafLength - length}});
}

Figure Tulip(double height) {
  const Figure side = Figure().Shape(Curve("M0,14 C-20,-10 5,-50 36,-64 C44,-20 40,14 0,14"));
  return OnStem(Figure().Shape(Symmetric(Curve("M0,-74 C20,-58 30,-30 0,0"))).Pair(side), height);
}

// The leaves stop growing at 44 by 120. The stem covers their feet, and the head covers the top of
// the stem.
Figure OnStem(const Figure& head, double height) {
  return Figure()
      .Pair(Upright({kLeaf, Split}, {std::min(44.0, height * 0.3), std::min(120.0, height * 0.66)}), {{0, -4}, 0.12})
      .Detail(Ribbon({{0, 0}, {0, -height}}, 13, 13))
      .Add(head, {{0, -height}});
}

}  // namespace coloring::art
