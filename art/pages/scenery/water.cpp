/*
 * Draws rows of waves, plants that stand on the origin, and small creatures around it for
 * strewing. Depth comes from order alone: what is added later covers what came before.
 */
#include "pages/scenery/water.h"

#include <cmath>

#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {

Figure Swell(double top) {
  constexpr double kLength = 156;
  const Path wave = Curve("M0,24 C42,24 46,-30 96,-30 C112,-30 124,-22 128,-10 C96,-20 96,24 156,24");
  Figure swell;
  for (int row = 0; top + 68 * row < kPageReach; ++row) {
    Path crests;
    // A wave ends at the height where the next begins, and odd rows shift by half a wave, 78, so
    // that crests do not line up. Eight waves overshoot the page on both sides.
    for (int i = -4; i < 4; ++i)
      crests = Joined(crests, Posed(wave, {{kLength * (i + row % 2 / 2.0), top + 68 * row}}));
    swell.Shape(Joined(crests, {{700, 600}, {-700, 600}}));
  }
  return swell;
}

Figure Seaweed(double height) {
  const auto frond = [](double length) {
    const auto spine = [&](double t) { return Point(15 * std::sin(t * length / 30), -t * length); };
    const auto edge = [&](double side) {
      // The half-width is 12 at the foot, about 17 halfway up and 0 at the tip, where the two
      // edges meet.
      return Plot(50, [&](double t) { return spine(t) + Point(side * 24 * std::sqrt(1 - t) * (0.5 + t), 0); });
    };
    return Plain(Joined(edge(-1), Reversed(edge(1))));
  };
  return Figure()
      .Add(frond(height * 0.7), {{-14, 0}, -0.035})
      .Add(frond(height * 0.8), {{14, 0}, 0.035})
      .Add(frond(height));
}

Figure Bulrush(double height) {
  return Figure()
      .Pair(Upright({kLeaf}, {34, height * 0.7}), {.turn = 0.03})
      .Detail(Ribbon({{0, 0}, {0, -height}}, 14, 12))
      .Shape(Rectangle({{-19, 24 - height}, {19, 130 - height}}, 18));
}

Figure LittleFish(double radius, Dice& dice) {
  Figure fish = Piece("M22,0 L54,-26 Q44,0 54,26");
  // The body comes after the tail and hides its root, between 22 and 34.
  fish.Window(Curve("M-54,0 C-30,-44 20,-36 34,0 C20,36 -30,44 -54,0"),
              Stroke("M-20,-40 Q-4,0 -20,40").Add(Stroke("M2,-40 Q18,0 2,40")));
  fish.Solid(Circle({{-31, -5}, 5}));
  return Figure().Add(dice.Below(2) == 0 ? fish : fish.Mirrored(),
                      {.turn = dice.Between(-0.04, 0.04), .scale = radius / 52});
}

Figure LittleShell(double radius, Dice& dice) {
  Figure shell;
  // Outermost first, from a common hinge: the ribs are 1.47, 1.635 and 1.8 radii long, so the
  // middle one stands highest.
  for (const double turn : {0.11, 0.055, 0.0})
    shell.Pair(Upright({kDrop}, {radius * 0.66, radius * (1.8 - 3 * turn)}), {{0, radius * 0.8}, turn});
  return Figure().Add(shell, {.turn = dice.Between(-0.1, 0.1)});
}

}  // namespace coloring::art
