/*
 * Builds patterns from scattered points. The points either become the cells of a Voronoi diagram,
 * to be filled as panes, pebbles or gems, or carry trinkets heaped on one another; `Bubbles` and
 * `Paisleys` strew shapes into a `Room` instead. The dice are one shared sequence, so adding,
 * removing or reordering a draw changes what is drawn after it.
 */
#include <array>

#include "pages/drawing/panel.h"
#include "pages/drawing/room.h"
#include "pages/drawing/tiling.h"
#include "pages/geometry/inset.h"
#include "pages/geometry/measure.h"
#include "pages/geometry/shapes.h"
#include "pages/geometry/voronoi.h"
#include "pages/mandalas/rosette.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/paisley.h"
#include "pages/ornaments/trinkets.h"
#include "pages/patterns/patterns.h"

namespace coloring::art {
namespace {

constexpr double kBleed = 560;  // Far enough out for the cut edges of cells to be hidden.

Path EvenlySpread(int count, Dice& dice) {
  Path sites(count);
  // Braces evaluate from left to right, so x takes its number before y.
  for (Point& site : sites) site = {dice.Between(-kPageReach, kPageReach), dice.Between(-kPageReach, kPageReach)};
  return Relaxed(sites, Square(kPageReach));
}

Figure Heaped(const Strewing& strewing, Dice& dice) {
  Figure heap;
  for (const Point site : EvenlySpread(strewing.count, dice)) {
    const Pose pose{site, dice.Between(0, 1)};
    // A nominal radius of 125 gives trinkets from 100 to 150.
    const double radius = strewing.radius * dice.Between(0.8, 1.2);
    heap.Add(strewing.trinket(radius, dice).Emboldened(), pose);
  }
  return heap;
}

Figure Bauble(double radius, Dice& dice) {
  return dice.OneOf(std::array{Nested, Flowered, Studded, Frilled})(Circle(radius + 4));
}

}  // namespace

Figure StainedGlass(Dice& dice) {
  Path sites;
  // Neighbours in a ring alternate by 22 in distance, so the first ring has sites at 205 and 227.
  // The second ring is turned by half a place against the first.
  for (int ring = 0; ring < 6; ++ring) {
    const int count = ring < 2 ? 16 : 32;
    for (int i = 0; i < count; ++i)
      sites.push_back(Polar(205 + 84 * ring + 22 * (i % 2), (i + (ring == 1 ? 0.5 : 0)) / count));
  }
  Figure glass;
  for (const Path& pane : VoronoiCells(sites, Square(kBleed))) {
    // Slivers are left out; the rest have more than 10 of their inner radius left after the inset
    // of 7.
    if (InscribedDisc(pane).radius > 17) glass.Add(Echoed(Inset(pane, 7)));
  }
  return glass.Add(Roundel(180, 8, dice));
}

Figure Pebbles(Dice& dice) {
  constexpr double kRounding = 32;
  Figure pebbles;
  for (const Path& cell : VoronoiCells(EvenlySpread(36, dice), Square(462))) {
    // Shrinking by 39 and growing again by 32 rounds the corners and leaves a margin of 7. A small
    // cell can vanish on the way, hence the test for an empty path.
    const Path pebble = Inset(Inset(cell, kRounding + 7), -kRounding);
    if (!pebble.empty()) pebbles.Add(dice.OneOf(std::array{Echoed, Flowered, Fanned, Jewelled})(pebble));
  }
  return pebbles;
}

Figure Gems(Dice& dice) {
  Figure gems;
  for (const Path& cell : VoronoiCells(EvenlySpread(30, dice), Square(kBleed))) {
    const Point center = InscribedDisc(cell).center;
    // Scaling works about the origin, so the cell moves there, shrinks to 86% and moves back,
    // which opens a gap to its neighbours.
    gems.Add(Faceted(Posed(Posed(cell, {-center}), {.at = center, .scale = 0.86})).Emboldened());
  }
  return gems;
}

Figure Bubbles(Dice& dice) {
  return Room(PanelOpening())
      .Strew({{Bauble, 125, 4}, {Bauble, 88, 8}, {Bauble, 60}, {Bauble, 42}, {Bauble, 26}, {Bauble, 13}}, dice);
}

Figure Ripples(Dice& dice) {
  return Heaped({[](double radius, Dice&) { return Nested(Circle(radius)); }, 125, 46}, dice);
}

Figure FallenLeaves(Dice& dice) { return Heaped({LooseLeaf, 125, 34}, dice); }

Figure FlowerBed(Dice& dice) {
  Figure bed = Heaped({LooseLeaf, 95, 30}, dice);
  return bed.Add(Heaped({AnyFlower, 108, 18}, dice));
}

Figure Paisleys(Dice& dice) {
  const Figure drop = Figure().Add(Paisley(82), {{0, 44}, 0.04});
  const Figure drops = Tiled({{234, 290}, true}, drop, Figure().Add(drop, {.turn = 0.5}));
  // `Avoid` keeps the strewn shapes off the drops but does not draw them, so they are added at the
  // end.
  return Room(PanelOpening()).Avoid(drops).Strew({{AnyFlower, 30}, {Bauble, 9, 30}}, dice).Add(drops);
}

Figure Kaleidoscope(Dice& dice) {
  Figure figure;
  for (const Point site : EvenlySpread(11, dice))
    figure.Add(Rosette(dice.Between(205, 250), 8, dice).Haloed(kStrip), {site});
  return figure;
}

}  // namespace coloring::art
