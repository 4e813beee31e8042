/*
 * Composes the pages with a round frame, working inwards: an outer ring or edge, then a band or
 * plain rings, and finally the subject in the opening. Where petals or spikes meet a band, the
 * band reaches slightly over their feet, so it has to be added after them.
 */
#include <array>

#include "pages/drawing/fit.h"
#include "pages/geometry/shapes.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/flowers.h"
#include "pages/ornaments/knots.h"
#include "pages/ornaments/petals.h"
#include "pages/settings/settings.h"

namespace coloring::art {
namespace {

// Leaves 16 between the subject and the frame, so an opening of 332 gives a disc of 316.
Figure Within(const Figure& subject, double radius) { return CenteredIn(subject, Disc{{}, radius - 16}).Emboldened(); }

}  // namespace

Figure PetalFrame(const Figure& subject, Dice& dice) {
  Figure frame = DoubleCorolla({kLotus, dice.OneOf(std::array{Jewelled, Seeded})}, kGothic, {364, kPageReach, 16});
  return frame.Add(RoundBand(kBeads, {332, 366, 16})).Add(Within(subject, 332));
}

Figure ScallopFrame(const Figure& subject, Dice& dice) {
  Figure frame = Plain(Scalloped(Closed(Circle(476)), 54));
  return frame.Add(RoundBand(*dice.OneOf(kNarrowBands), {432, 466, 4})).Add(Within(subject, 432));
}

Figure LaceFrame(const Figure& subject, Dice& dice) {
  Figure frame = Plain(Scalloped(Closed(Circle(480)), 46));
  frame.Add(Corolla({kRound, dice.OneOf(std::array{Fanned, Jewelled})}, {380, 468, 20}));
  return frame.Add(RoundBand(*dice.OneOf(kNarrowBands), {350, 381, 20})).Add(Within(subject, 350));
}

Figure StarFrame(const Figure& subject, Dice& dice) {
  // The half step turns the back spikes into the gaps between the front ones. The band, out to
  // 396, covers the feet of both.
  Figure frame = Corolla({kSpike, Split}, {395, 480, 16}, 0.5).Add(Corolla({kSpike, Nested}, {385, kPageReach, 16}));
  return frame.Add(RoundBand(*dice.OneOf(kWideBands), {342, 396, 16})).Add(Within(subject, 342));
}

Figure PlaitFrame(const Figure& subject, Dice& dice) {
  return Plait({366, kPageReach, 13 + 4 * dice.Below(2)}, 2, 30)
      .Shape(Circle(358))
      .Shape(Circle(342))
      .Add(Within(subject, 342));
}

Figure Wreath(const Figure& subject, Dice& dice) {
  // Either 8 or 10: the count must stay even for the two flowers below to alternate all the way
  // round.
  const int count = 8 + 2 * dice.Below(2);

  Figure wreath = Plain(Circle(410))
                      .Shape(Circle(394))
                      .Around(count, Figure().Pair(Leaf(98), {{0, -402}, 0.08}).Add(Leaf(76), {{0, -402}, 0.5}), 0.5);
  wreath.Around(count, Plain(Circle({{0, -402}, 20})), 0.5);
  const std::array flowers{AnyFlower(80, dice), AnyFlower(80, dice)};
  // The 1.0 keeps the division out of integers. Flower 2 of 8 sits a quarter turn round, at the
  // right, and is turned by as much.
  for (int i = 0; i < count; ++i) wreath.Add(flowers[i % 2], {Polar(408, 1.0 * i / count), 1.0 * i / count});
  return wreath.Add(Within(subject, 338));
}

}  // namespace coloring::art
