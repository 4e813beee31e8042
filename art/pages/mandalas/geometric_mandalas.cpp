/*
 * Composes mandalas from kites, woven stars, plaits, church windows and tiles. Sizes follow from
 * the symmetry where neighbouring pieces have to meet, and the radius left in the middle goes to a
 * Rosette or Roundel. KnotMandala and both windows begin with StoneRim, whose inner edge at
 * kWindowRadius is the limit for what they add.
 */
#include <array>
#include <cmath>

#include "pages/geometry/shapes.h"
#include "pages/mandalas/mandalas.h"
#include "pages/mandalas/rosette.h"
#include "pages/ornaments/bands.h"
#include "pages/ornaments/fillings.h"
#include "pages/ornaments/knots.h"
#include "pages/ornaments/petals.h"

namespace coloring::art {
namespace {

constexpr double kWindowRadius = 450;

Figure StoneRim(int symmetry, Dice& dice) {
  return Plain(Circle(kPageReach))
      .Add(RoundBand(*dice.OneOf(kNarrowBands), {kWindowRadius, kPageReach - kStrip, symmetry}));
}

// A round pane with lobes of stone, as in a church window.
Figure Foil(double radius, int lobes) {
  const double inner = radius - kStrip;
  return Echoed(Circle(radius))
      .Add(Corolla({kRound, Echoed}, {inner * 0.25, inner - 1, lobes}))
      .Shape(Circle(inner * 0.3));
}

// A pointed window that holds two smaller ones and a round pane.
Figure Lancet(const Ring& ring) {
  const Cell cell(ring);
  // Half as wide as the window: once shifted by 0.25 it spans x from 0 to 0.5, one side of the
  // middle.
  const Path light = Symmetric(Curve("M.25,0 L.25,.3 Q.23,.48 0,.56"));
  Figure lancet = Plain(cell.Map(Closed(Symmetric(Curve("M.5,0 L.5,.42 Q.42,.82 0,1")))));
  lancet.Pair(Echoed(cell.Map(Closed(Posed(light, {{0.25, 0}})))));
  return lancet.Add(
      Flowered(Circle({cell.At({0, 0.7}), std::min(cell.Middle().radius * 0.5, (ring.outer - ring.inner) * 0.18)})));
}

}  // namespace

Figure StarMandala(int symmetry, Dice& dice) {
  // Each ring of kites sits in the notches of the one before, so that all their corners meet.
  const double shrink = 1 - dice.Between(1.9, 2.3) / symmetry, half = 0.5 / symmetry;
  const std::array fillings{Faceted, dice.OneOf(std::array{Nested, Jewelled}),
                            dice.OneOf(std::array{Flowered, Fanned})};
  Figure mandala = RoundBand(*dice.OneOf(kWideBands), {392, 452, symmetry});
  double radius = kPageReach;
  for (int tier = 0; radius > 17 * symmetry + 40; ++tier, radius *= shrink) {
    const double waist = radius * shrink;
    // The next tier starts at `waist`, half a place round, so its outer tips meet the side corners
    // here and its side corners meet these inner tips. With a shrink of 0.8, a kite from 400 has
    // its sides at 320 and its inner tip at 256.
    const Path kite{Polar(radius, 0), Polar(waist, half), Polar(waist * shrink, 0), Polar(waist, -half)};
    mandala.Around(symmetry, fillings[tier % 3](kite), tier / 2.0);
  }
  return mandala.Add(Rosette(radius * shrink - 4, symmetry, dice));
}

Figure WovenStarMandala(int symmetry, Dice& dice) {
  const int span = symmetry / 3;
  Figure mandala = Corolla({dice.OneOf(std::array{kLotus, kRound}), Echoed}, {430, kPageReach, 3 * symmetry});
  mandala.Add(RoundBand(*dice.OneOf(kNarrowBands), {402, 432, symmetry}));
  mandala.Around(symmetry, Jewelled(Circle({{0, -364}, 26})), 0.5).Add(WovenStar(symmetry, span, 402));
  // A chord over `span` of the `symmetry` places on radius 402 passes the centre at 402 * cos(pi *
  // span / symmetry). For 4 of 12 that is 201, which leaves the rosette 171.
  return mandala.Add(Rosette(402 * std::cos(kTau / 2 * span / symmetry) - 30, symmetry, dice));
}

Figure KnotMandala(int symmetry, Dice& dice) {
  return StoneRim(symmetry, dice)
      .Add(Plait({250, 436, symmetry}, symmetry > 12 ? 4 : 3, 30))
      .Add(Roundel(238, symmetry, dice));
}

Figure RoseWindow(int symmetry, Dice& dice) {
  const double pane = 350.0 / symmetry;
  Figure window = StoneRim(symmetry, dice);
  // Each pane touches the rim from inside: symmetry 10 gives a radius of 35 at a distance of 415.
  window.Around(symmetry, Echoed(Circle({{0, pane - kWindowRadius}, pane})), 0.5);
  return window.Around(symmetry, Lancet({205, kWindowRadius, symmetry})).Add(Roundel(212, symmetry, dice));
}

Figure WheelWindow(int symmetry, Dice& dice) {
  // Makes the panes touch each other and the rim. Symmetry 6 has a sine of 0.5, hence panes of
  // radius 150 centred 300 out.
  const double sine = std::sin(kTau / 2 / symmetry), pane = kWindowRadius * sine / (1 + sine);
  const double orbit = kWindowRadius - pane;
  Figure window = StoneRim(symmetry, dice).Add(Corolla({kGothic, Seeded}, {110, orbit - pane * 0.3, symmetry}, 0.5));
  window.Around(symmetry, Figure().Add(Foil(pane, 4 + dice.Below(3)), {{0, -orbit}}));
  return window.Add(Roundel(135, symmetry, dice));
}

Figure TileMandala(int symmetry, Dice& dice) {
  constexpr double kField = 466;
  // The field's corners are about 659 from the centre, and the radii 215 and 425 add up to 640, so
  // the corner rosettes stay clear of the middle one.
  const Figure corner = Figure().Add(Rosette(215, 8, dice), {{kField, kField}});
  Figure field = Figure().Around(4, corner);
  field.Add(Rosette(425, symmetry, dice));
  return Plain(Square(kPageReach - 10)).Window(Square(kField), field);
}

}  // namespace coloring::art
