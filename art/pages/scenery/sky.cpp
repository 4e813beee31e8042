/*
 * Draws things overhead around the origin, sized by a radius, with the dice varying the size, kind
 * or tilt of those that take them.
 */
#include "pages/scenery/sky.h"

#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure Sun(double radius) { return Corolla({kLotus}, {radius * 0.58, radius, 12}).Shape(Circle(radius * 0.6)); }

Figure Cloud(double radius) {
  // Only the right half is traced, at radius 1, where it reaches about 0.98 sideways. Mirroring
  // and scaling do the rest.
  const Path half =
      Curve("M0,-.58 C.22,-.58 .36,-.44 .38,-.26 C.56,-.36 .76,-.24 .74,-.04 C1.06,-.04 1.06,.4 .72,.4 L0,.4");
  return Plain(Posed(Symmetric(half), {.scale = radius}));
}

Figure AnyCloud(double radius, Dice& dice) { return Cloud(radius * dice.Between(0.95, 1.1)); }

Figure AnyPlanet(double radius, Dice& dice) {
  const double globe = radius * 0.62;
  const auto ring = [&](double from) {
    return Stretched(Joined(Arc({{}, radius}, from, from + 0.5), Arc({{}, radius * 0.72}, from + 0.5, from)), {1, 0.5});
  };
  Figure planet;
  if (dice.Below(2) == 0) {
    // The far half of the ring, the globe, then the near half, so that the ring passes behind and
    // in front.
    planet.Shape(ring(-0.25)).Shape(Circle(globe)).Shape(ring(0.25));
  } else {
    planet.Window(Circle(radius * 0.85),
                  Figure().Around(3, Plain(Circle({{0, -globe}, radius * 0.27}))).Shape(Circle(radius * 0.17)));
  }
  return Figure().Add(planet, {.turn = dice.Between(-0.1, 0.1)});
}

Figure Snowflake(double radius, Dice& dice) {
  return Figure().Add(Corolla({kKite}, {0, radius, 6}).Detail(Polygon(6, radius * 0.32)), {.turn = dice.Between(0, 1)});
}

}  // namespace coloring::art
