#include "pages/scenery/sky.h"

#include <array>

#include "pages/geometry/shapes.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure Sun(double radius) { return Corolla({kLotus}, {radius * 0.58, radius, 12}).Shape(Circle(radius * 0.6)); }

Figure Cloud(double radius) {
  const Path half =
      Curve("M0,-.58 C.22,-.58 .36,-.44 .38,-.26 C.56,-.36 .76,-.24 .74,-.04 C1.06,-.04 1.06,.4 .72,.4 L0,.4");
  return Plain(Posed(Symmetric(half), {.scale = radius}));
}

Figure Crescent(double radius) {
  return Plain(
      Posed(Curve("M.3,-.95 C-1.25,-1 -1.25,1 .1,1 C.45,1 .75,.8 .88,.5 C-.1,.8 -.5,-.4 .3,-.95"), {.scale = radius}));
}

Figure AnyCloud(double radius, Dice& dice) { return Cloud(radius * dice.Between(0.95, 1.1)); }

Figure AnyStar(double radius, Dice& dice) {
  return Echoed(Posed(Star(5, radius + 3, radius * 0.56), {.turn = dice.Between(0, 1)}));
}

Figure AnyPlanet(double radius, Dice& dice) {
  const double globe = radius * 0.62;
  const auto ring = [&](double from) {
    return Stretched(Joined(Arc({{}, radius}, from, from + 0.5), Arc({{}, radius * 0.72}, from + 0.5, from)), {1, 0.5});
  };
  Figure planet;
  if (dice.Below(2) == 0) {
    planet.Shape(ring(-0.25)).Shape(Circle(globe)).Shape(ring(0.25));
  } else {
    planet.Window(Circle(radius * 0.85),
                  Figure().Around(3, Plain(Circle({{0, -globe}, radius * 0.27}))).Shape(Circle(radius * 0.17)));
  }
  return Figure().Add(planet, {.turn = dice.Between(-0.1, 0.1)});
}

Figure Snowflake(double radius, Dice& dice) {
  const Path arm = Symmetric(Curve("M-.16,-.28 L-.09,-.46 L-.32,-.62 L-.22,-.77 L-.09,-.68 L-.1,-.92 L0,-1"));
  Path flake;
  for (int i = 0; i < 6; ++i) flake = Joined(flake, Posed(arm, {.turn = i / 6.0, .scale = radius + 5}));
  return Figure().Add(Figure().Detail(flake), {.turn = dice.Between(0, 1)});
}

Figure Bubble(double radius, Dice&) { return Echoed(Circle(radius)); }

Figure LooseHeart(double radius, Dice& dice) { return Echoed(Posed(Heart(radius), {.turn = dice.Between(-0.1, 0.1)})); }

Figure LooseLeaf(double radius, Dice& dice) {
  return Figure().Add(Figure().Add(Leaf(2.2 * radius), {{0, 1.1 * radius}}), {.turn = dice.Between(0, 1)});
}

}  // namespace coloring::art
