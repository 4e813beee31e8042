
/*
 * Composes the pages set on land, each from one Scene filled from back to front: the distance,
 * then hills with things at either side, then the subject. A hill added later hides whatever it
 * overlaps, so the heights and the order of the calls belong together. The mountain pages share a
 * backdrop through Highlands and add their own ground.
 */
#include "pages/drawing/room.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/trinkets.h"
#include "pages/scenery/land.h"
#include "pages/scenery/sky.h"
#include "pages/settings/scene.h"
#include "pages/settings/settings.h"

namespace coloring::art {
namespace {

const std::vector<Strewing> kFairWeather{{AnyCloud, 85, 2}, {AnyCloud, 58, 3}};

// Toadstool and Grass stand on the origin, so at a height of 2 * radius they are lowered by radius
// to be centred on it.
Figure Undergrowth(double radius, Dice& dice) {
  return Figure().Add(dice.Below(2) == 0 ? Toadstool(2 * radius) : Grass(2 * radius), {{0, radius}});
}

Figure Tuft(double radius, Dice&) { return Figure().Add(Grass(2 * radius), {{0, radius}}); }

Figure Stones(double radius, Dice&) {
  return Plain(Ellipse({-12, 0}, {radius, radius * 0.62}))
      .Shape(Ellipse({radius * 0.7, 12}, Point(0.6, 0.42) * radius));
}

Scene Highlands(Dice& dice) {
  Scene scene(dice);
  scene.Corner(Sun(92)).Add(Mountains(-130, dice));
  // Returns a copy that still draws from the caller's dice, so the dice must outlive it.
  return scene.Ground(Hill(150, 26, dice)).Flank(Fir(270), Fir(230), 235);
}

}  // namespace

Figure Meadow(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Corner(Sun(98)).Ground(Hill(70, 45, dice));
  const Figure flower = OnStem(AnyFlower(64, dice), 300);
  scene.Ground(Hill(200, 26, dice)).Flank(flower, Tulip(250), 335);
  return scene.Stand(subject, 360).Foreground(AnyFlower, 41).Finish(kFairWeather);
}

Figure Farm(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  // The fence posts reach down to 275, and the next hill, at 245, buries their feet, while the
  // rails, ending at 217, stay in view.
  scene.Corner(Sun(98)).Ground(Hill(20, 36, dice)).Flank(FruitTree(250), FruitTree(220), 85).Add(Fence(235));
  return scene.Ground(Hill(245, 8, dice)).Stand(subject, 372).Foreground(Tuft, 36).Finish(kFairWeather);
}

Figure Forest(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Ground(Hill(40, 30, dice)).Add(Fir(330), {{-235, 90}}).Add(Fir(360), {{245, 90}});
  scene.Ground(Hill(200, 22, dice)).Flank(Fir(470), Fir(430), 275).Stand(subject, 362);
  return scene.Foreground(Undergrowth, 44).Finish({{AnyCloud, 80, 2}, {LooseLeaf, 30, 9}});
}

Figure Jungle(const Figure& subject, Dice& dice) {
  Figure fronds;
  // The outer fronds come first and the shorter middle one covers them. Comparing with -0.125
  // works because it is the same literal and exact in binary.
  for (const double turn : {-0.02, -0.23, -0.125}) fronds.Add(Leaf(turn == -0.125 ? 250 : 290), {.turn = turn});
  Scene scene(dice);
  scene.Ground(Hill(185, 12, dice)).Flank(Sprig(330), Sprig(330), 215);
  // Built for the lower right corner, with the fronds leaning up and left towards the middle, then
  // turned into all four.
  scene.Add(Figure().Around(4, Figure().Add(fronds.Add(Blossom(62), {Point(-48)}), {Point(470)})));
  return scene.Stand(subject, 385).Finish({{AnyFlower, 40, 5}, {LooseLeaf, 26, 8}});
}

Figure Desert(const Figure& subject, Dice& dice) {
  const Figure pyramid = Figure().Window({{0, -210}, {210, 30}, {-210, 30}}, Figure().Line({{0, -210}, {70, 30}}));
  Scene scene(dice);
  scene.Corner(Sun(105)).Add(pyramid, {{-300, 90}}).Add(pyramid, {{290, 110}, 0, 0.8}).Ground(Hill(75, 14, dice));
  scene.Ground(Hill(170, 30, dice));
  scene.Ground(Hill(270, 30, dice)).Flank(Cactus(230), Cactus(190), 350);
  return scene.Stand(subject, 372).Foreground(Stones, 30).Finish(kFairWeather);
}

Figure Snowfield(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Ground(Hill(130, 36, dice)).Flank(Fir(300), Fir(340), 220);
  scene.Ground(Hill(300, 24, dice)).Stand(subject, 410);
  return scene.Finish({{Snowflake, 58, 4}, {Snowflake, 42, 6}, {Bubble, 12, 26}});
}

Figure Town(const Figure& subject, Dice& dice) {
  Scene scene(dice);
  scene.Corner(Sun(88));
  for (const double x : {-390, -195, 0, 195, 390}) {
    // The roof overhangs by 10 on each side, so houses 165 wide, set 195 apart, keep a gap of 10
    // at the eaves.
    const Point size(165, dice.Between(290, 430));
    scene.Add(House(size, dice), {{x, 230}});
  }
  return scene.Add(Road(250)).Stand(subject, 385).Finish(kFairWeather);
}

Figure MountainPasture(const Figure& subject, Dice& dice) {
  return Highlands(dice).Ground(Hill(280, 18, dice)).Stand(subject, 365).Foreground(AnyFlower, 38).Finish(kFairWeather);
}

Figure MountainRoad(const Figure& subject, Dice& dice) {
  return Highlands(dice).Add(Road(285)).Stand(subject, 385).Finish(kFairWeather);
}

Figure Railway(const Figure& subject, Dice& dice) {
  // The rail's top edge and the subject's feet share the height 372.
  return Highlands(dice).Ground(Hill(300, 10, dice)).Add(Rails(372)).Stand(subject, 372).Finish(kFairWeather);
}

}  // namespace coloring::art
