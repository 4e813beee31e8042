/*
 * Draws flowers, arrangements and a tree, with stems and leaves placed behind the blooms. Flowers
 * are set around fixed points, along a curve, or strewn with dice over a free area in BlossomTree.
 * Vase starts from Bunch and puts its container in front, as Flowerpot does with its own flowers,
 * so that the stems vanish behind the rim.
 */
#include <array>
#include <cmath>

#include "pages/drawing/room.h"
#include "pages/geometry/inset.h"
#include "pages/geometry/shapes.h"
#include "pages/motifs/motifs.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/parts.h"
#include "pages/ornaments/petals.h"
#include "pages/ornaments/trinkets.h"

namespace coloring::art {
namespace {

// Flowers and sprigs that spread from the origin.
Figure Bunch() {
  // The origin is where the stems gather, which Vase places just inside its mouth.
  Figure bunch =
      Figure().Pair(Leaf(240), {{30, -210}, 0.05}).Pair(Leaf(270), {.turn = 0.215}).Pair(Leaf(330), {.turn = 0.14});
  bunch.Add(Tulip(370)).Pair(Daisy(82), {{160, -245}});
  return bunch.Add(Camellia(100), {{0, -235}}).Add(Blossom(92), {{-92, -92}}).Add(Primrose(92), {{92, -92}});
}

}  // namespace

Figure Sunflower() {
  constexpr double kGoldenTurn = 0.381966;
  Figure head =
      Corolla({kGothic}, {140, 300, 18}, 0.5).Add(Corolla({kLotus, Echoed}, {130, 268, 18})).Add(Echoed(Circle(146)));
  // The golden angle keeps neighbouring seeds from lining up, and the square root spreads them
  // evenly over the disc. Seed 0 sits about 12 from the centre and seed 43 about 113; with its
  // radius of 12 it stays inside the 146 circle.
  for (int seed = 0; seed < 44; ++seed)
    head.Detail(Circle({Polar(17.2 * std::sqrt(seed + 0.5), seed * kGoldenTurn), 10 + seed / 22.0}));
  return Plain(Ribbon({{0, 0}, {0, 470}}, 32, 32)).Pair(Leaf(260), {{12, 440}, 0.2}).Add(head);
}

Figure WaterLily() {
  Figure lily = Echoed(Ellipse({0, 70}, {350, 90}));
  // Petals go from the widest spread to the upright one, which ends on top. They grow as they
  // rise, from 328 at 0.24 to 400 at 0.
  for (const double turn : {0.24, 0.16, 0.08, 0.0})
    lily.Pair(Upright({kLeaf, Fanned}, {160, 400 - 300 * turn}), {{0, 20}, turn});
  for (const double turn : {0.2, 0.1, 0.0})
    lily.Pair(Upright({kLeaf, Seeded}, {130, 250 - 200 * turn}), {{0, 34}, turn});
  return lily;
}

Figure Wildflowers() {
  Figure flowers =
      OnStem(Zinnia(125), 560).Add(OnStem(Daisy(104), 400), {{-200, 0}}).Add(OnStem(Primrose(104), 400), {{200, 0}});
  // The inner Pair puts leaves on both sides of a stem and the outer one repeats them on the other
  // side stem, giving four.
  return flowers.Add(Figure().Pair(Leaf(130), {{4, -270}, 0.11}))
      .Pair(Figure().Pair(Leaf(120), {{4, -160}, 0.12}), {{200, 0}});
}

Figure Tulips() {
  const Figure petal = Echoed(Curve("M0,20 C-45,-30 10,-130 88,-165 C112,-50 90,20 0,20"));
  const auto tulip = [&](double height) {
    const Figure head = Echoed(Whole("M0,-195 C60,-150 70,-70 0,0")).Pair(petal);
    return Plain(Ribbon({{0, 0}, {0, -height}}, 20, 20))
        .Pair(Upright({kLeaf, Split}, {70, 260}), {.turn = 0.055})
        .Add(head, {{0, -height}});
  };
  return tulip(440).Pair(tulip(300), {{150, 0}, 0.04});
}

Figure Vase() {
  // Bands are placed by their lower edges: 110 + 84 = 194 and 194 + 44 = 238, so they touch. A
  // change of depth must move the offsets below it.
  const Figure glaze = Figure()
                           .Add(StraightBand(kZigzag, {420, 44}), {{0, 110}})
                           .Add(StraightBand(kBlossoms, {420, 84}), {{0, 194}})
                           .Add(StraightBand(kScallops, {420, 44}), {{0, 238}});
  return Bunch()
      .Window(Whole("M0,-10 L88,-10 C40,50 150,80 148,165 C146,230 100,265 80,290 L0,290"), glaze)
      .Shape(Rectangle({{-100, 280}, {100, 308}}, 12));
}

Figure Flowerpot() {
  Figure pot = Figure().Add(OnStem(Daisy(120), 330)).Pair(OnStem(Blossom(88), 230), {{90, 0}, 0.08});
  pot.Window(Whole("M0,0 L165,0 L125,260 L0,260"), Figure().Add(Frilled(Heart(82)), {{0, 150}}));
  // The rim covers y -10 to 56 and is wider than the pot, so it goes over the pot's top edge.
  return pot.Add(StraightBand(kDiamonds, {380, 66}), {{0, 56}});
}

Figure FlowerHeart() {
  const std::array flowers{Daisy(64), Blossom(64), Camellia(64)};
  const Path side = Curve("M50,-215 C150,-330 335,-255 325,-75 C320,70 170,190 70,262");
  Figure half;
  // Leaves go first at half the flowers' spacing, so the flowers lie over them.
  for (const Pose& place : PosesAlong(side, 66)) half.Add(Leaf(112), place);
  // The index wraps around, repeating the three flowers in order however many places there are.
  for (std::size_t i = 0; const Pose& place : PosesAlong(side, 132)) half.Add(flowers[i++ % flowers.size()], place);
  Figure heart = Plain(Heart(335)).Add(Frilled(Heart(215)), {{0, 10}}).Add(Daisy(78), {{0, 14}}).Pair(half);
  return heart.Add(Zinnia(72), {{0, 295}}).Add(Zinnia(66), {{0, -178}});
}

Figure BlossomTree() {
  Dice dice("blossom tree");
  const Path crown = Ellipse({0, -110}, {320, 240});
  const Figure trunk =
      Plain(Whole("M0,20 L18,-70 L40,-64 L30,50 L130,-25 L145,-5 L48,110 C40,220 50,280 115,320 L0,320"));
  // The trunk is used twice: the strewn flowers and leaves keep out of its area, and it is then
  // drawn over the crown.
  return Plain(Scalloped(Closed(crown), 96))
      .Add(Room(Inset(crown, -14)).Avoid(trunk).Strew({{AnyFlower, 50, 7}, {AnyFlower, 34, 8}, {LooseLeaf, 21}}, dice))
      .Add(trunk);
}

}  // namespace coloring::art
