/*
 * Composes the pages set in the sky, in space and on or under water. Each setting fills one Scene
 * from back to front and ends with Finish, which strews small things where the picture is still
 * empty. Subjects on the water go through Launch, the others through Float or Stand.
 */
#include "pages/geometry/shapes.h"
#include "pages/ornaments/trinkets.h"
#include "pages/scenery/land.h"
#include "pages/scenery/sky.h"
#include "pages/scenery/water.h"
#include "pages/settings/scene.h"
#include "pages/settings/settings.h"

namespace coloring::art {
namespace {

constexpr double kWaterline = 262;

// Sunk far enough for the waves to hide a hull's bottom.
Scene& Launch(Scene& scene, const Figure& subject) {
  // The far sea starts at 194, one row of waves higher. The subject's feet go down to 324, and the
  // near sea, from 262, covers its lowest 62.
  return scene.Add(Swell(kWaterline - 68)).Stand(subject, kWaterline + 62).Add(Swell(kWaterline));
}

Figure Beachcombing(double radius, Dice& dice) { return (dice.Below(2) == 0 ? LittleShell : AnyStar)(radius, dice); }

}  // namespace

Figure DaySky(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Corner(Sun(100)).Ground(Hill(345, 26, dice)).Flank(FruitTree(190), Fir(200), 410);
  scene.Ground(Hill(415, 16, dice)).Float(subject, {{0, -30}, 365});
  return scene.Finish({{AnyCloud, 85, 3}, {AnyCloud, 58, 5}});
}

Figure NightSky(const Figure& subject, Dice& dice) {
  Figure clouds;
  for (const Point at : {Point(390, 350), {130, 400}, {290, 450}, {0, 470}}) clouds.Pair(Cloud(160), {at});
  return Scene(dice)
      .Add(clouds)
      .Float(subject, {{0, -35}, 375})
      .Finish({{AnyStar, 52, 6}, {AnyStar, 32, 12}, {AnyStar, 19, 14}, {Bubble, 10, 14}});
}

Figure Space(const Figure& subject, Dice& dice) {
  return Scene(dice)
      .Float(subject, {{}, 420})
      .Finish({{AnyPlanet, 115, 2}, {AnyPlanet, 72, 3}, {AnyStar, 36, 10}, {AnyStar, 21, 16}, {Bubble, 10, 20}});
}

Figure OpenSea(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  return Launch(scene.Corner(Sun(100)), subject).Finish({{AnyCloud, 85, 2}, {AnyCloud, 56, 4}});
}

Figure Island(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  // The sand's top is at 380 - 190 = 190 and the subject stands on it at 280. The last sea, at
  // 385, floods the lower half.
  scene.Corner(Sun(100)).Add(Swell(126)).Ground(Ellipse({0, 380}, {380, 190})).Stand(subject, 280);
  for (const double x : {-170, 190}) scene.Add(Beachcombing(38, dice), {{x, 322}});
  return scene.Add(Swell(385)).Finish({{AnyCloud, 80, 2}, {AnyCloud, 56, 3}});
}

Figure Pond(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  // The rushes must come before Launch, whose far sea covers their feet at about 250.
  scene.Corner(Sun(92)).Flank(Bulrush(440), Bulrush(360), 250);
  return Launch(scene, subject).Finish({{AnyCloud, 80, 2}, {AnyCloud, 56, 3}});
}

Figure Reef(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Ground(Hill(320, 22, dice)).Flank(Seaweed(430), Seaweed(360), 385);
  scene.Ground(Hill(368, 12, dice)).Foreground(Beachcombing, 42).Float(subject, {{0, -45}, 345});
  return scene.Finish({{LittleFish, 56, 5}, {Bubble, 22, 7}, {Bubble, 13, 12}});
}

}  // namespace coloring::art
