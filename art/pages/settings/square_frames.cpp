/*
 * Composes the pages with borders, plates and strewn or tiled backgrounds. Each fits the subject
 * into a box or disc, emboldens it and lays it over its surroundings. Where things are strewn,
 * what must stay clear is built beforehand so that Room can avoid it. BorderFrame and PostageStamp
 * bring their own edge, and the others end in a Panel.
 */
#include <array>

#include "pages/drawing/fit.h"
#include "pages/drawing/panel.h"
#include "pages/drawing/room.h"
#include "pages/drawing/tiling.h"
#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/mandalas/rosette.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/trinkets.h"
#include "pages/patterns/patterns.h"
#include "pages/settings/settings.h"

namespace coloring::art {
namespace {

constexpr double kHalo = 20;

Figure Within(const Figure& subject, double halfSide) {
  return CenteredIn(subject, Box{Point(-halfSide), Point(halfSide)}).Emboldened();
}

// The half step leaves no ray pointing straight up. The lines are long enough to run past whatever
// window or panel holds them.
Figure Rays(int count) { return Figure().Around(count, Figure().Line({{}, {0, -kPageSize}}, kPen), 0.5); }

Figure OnPlate(const Figure& subject, const Figure& plate, double radius) {
  return Figure(plate).Add(CenteredIn(subject, Disc{{}, radius}).Emboldened());
}

}  // namespace

Figure BorderFrame(const Figure& subject, Dice& dice) {
  constexpr double kInner = 398, kDepth = 90;
  // The border runs from 398 to 488, and a band 72 deep, set at 407, leaves 9 free on either side.
  const Figure side =
      Figure().Add(StraightBand(*dice.OneOf(kWideBands), {2 * kInner, kDepth - 18}), {{0, -kInner - 9}});
  const Figure corner = Figure().Add(Plain(Square(kDepth / 2 + 4, 10)).Add(Daisy(39)), {Point(kInner + kDepth / 2)});
  const Figure fan = Figure().Add(Rosette(148, 12, dice), {Point(kInner)});
  // The window cuts the rosettes off at 407, where the bands begin, and the corner squares come
  // last to cover the ends of the bands.
  Figure frame = Figure().Window(Square(kInner + 9), Figure().Around(4, fan)).Around(4, side).Around(4, corner);
  return frame.Add(CenteredIn(subject, Disc{{}, 372}).Emboldened());
}

Figure ArchFrame(const Figure& subject, Dice& dice) {
  const Path arch = Joined(Arc({{}, 408}, -0.25, 0.25), {{408, 500}, {-408, 500}});
  Figure frame = Figure().Pair(Daisy(175), {{468, -468}}).Shape(Inset(arch, -44));
  // Beads 26 across follow the middle of a rim 44 wide, which leaves 9 on each side.
  for (const Pose& pose : PosesAlong(Closed(Inset(arch, -22)), 46)) frame.Detail(Circle({pose.at, 13}));
  frame.Window(arch, Rays(20).Shape(Circle(330)).Shape(Circle(312)));
  frame.Add(StraightBand(*dice.OneOf(kWideBands), {940, 72}), {{0, 468}});
  // The subject stands on the band, whose top is at 468 - 72 = 396.
  return Panel(frame.Add(StoodIn(subject, {{-330, -320}, {330, 396}}).Emboldened()));
}

Figure PostageStamp(const Figure& subject, Dice& dice) {
  const Path notch = Joined({{-35, 0}}, Joined(Arc({{}, 19}, 0.75, 0.25), {{35, 0}}));
  Path edge;
  for (int side = 0; side < 4; ++side) {
    // Fourteen notches of 70 make a side of 980, from -490 to 490, so each turned side begins
    // where the last one ended. Dividing by 4.0 keeps the quarter turns from becoming 0.
    for (int i = 0; i < 14; ++i) edge = Joined(edge, Posed(Posed(notch, {{70 * i - 455, -490}}), {.turn = side / 4.0}));
  }
  const Figure placed = Within(subject, 345);
  const Trinket trinket = dice.OneOf(std::array{LooseHeart, AnyStar, AnyFlower});
  Figure stamp = Plain(edge).Shape(Square(444)).Shape(Square(426));
  return stamp.Add(Room(Square(426)).Avoid(placed).Strew({{trinket, 56, 6}, {trinket, 36, 8}, {Bubble, 12, 14}}, dice))
      .Add(placed);
}

Figure Sunburst(const Figure& subject, Dice& dice) {
  const int points = 12 + 4 * dice.Below(3);
  // Two rays to each point, offset by half a step: with 12 points they are 15 degrees apart and
  // miss the tips by 7.5.
  Figure burst = Rays(2 * points).Add(Echoed(Star(points, 462, 385)));
  return Panel(OnPlate(subject, burst, 352));
}

Figure Cameo(const Figure& subject, Dice& dice) {
  const Pattern pattern = dice.OneOf(std::array{Waves, LinkedCircles, Fans, Cubes, Chevrons});
  const Figure plate = Plain(Scalloped(Closed(Circle(392)), 56)).Shape(Circle(376));
  return Panel(pattern(dice).Add(OnPlate(subject, plate, 356)));
}

Figure Picnic(const Figure& subject, Dice& dice) {
  const Figure cloth = Tiled({Point(117)}, Plain(Square(58.5)).Add(Blossom(38)), Plain(Square(58.5)));
  const Figure plate = Plain(Circle(424)).Add(RoundBand(*dice.OneOf(kWideBands), {356, 408, 4}));
  return Panel(Figure().Add(cloth, {Point(58.5)}).Add(OnPlate(subject, plate, 336)));
}

Figure Hive(const Figure& subject, Dice& dice) {
  // Runs anew for each cell, so neighbouring hexagons can get different fillings.
  const auto cell = [&](int, int) { return dice.OneOf(std::array{Plain, Echoed, Flowered})(Polygon(6, 66)); };
  return Panel(Tiled(HexLattice(76), cell).Add(Within(subject, 345).Haloed(kHalo)));
}

Figure Bower(const Figure& subject, Dice& dice) {
  const Figure placed = Within(subject, 340);
  // The room is larger than the page, so that flowers can run off its edge instead of stopping
  // short of it.
  const Figure flowers =
      Room(Square(525)).Avoid(placed).Strew({{AnyFlower, 84}, {AnyFlower, 56}, {LooseLeaf, 36}, {LooseLeaf, 26}}, dice);
  return Panel(Figure(flowers).Add(placed));
}

Figure Party(const Figure& subject, Dice& dice) {
  const Path cord = Curve("M0,-462 Q235,-350 490,-462");
  Figure bunting;
  // Flags 88 wide at every 98 leave gaps of 10. Only the right half is hung here, and Pair mirrors
  // it.
  for (const Pose& pose : PosesAlong(cord, 98)) bunting.Add(Plain({{-44, 0}, {44, 0}, {0, 92}}), pose);
  // Half a turn makes the band hang down from 388 to 468, and the subject, with its feet at 400,
  // stands just in front of its upper edge.
  Figure party = Figure().Pair(bunting.Line(cord)).Add(StraightBand(kScallops, {940, 80}), {{0, 388}, 0.5});
  party.Add(StoodIn(subject, {{-350, -310}, {350, 400}}).Emboldened());
  return Panel(Room(PanelOpening())
                   .Avoid(party)
                   .Strew({{AnyStar, 44, 5}, {LooseHeart, 32, 6}, {AnyStar, 24, 8}, {Bubble, 12, 24}}, dice)
                   .Add(party));
}

}  // namespace coloring::art
