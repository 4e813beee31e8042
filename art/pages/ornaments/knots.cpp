/*
 * Weaves copies of one ribbon around a circle. Plait and WovenStar only compute the two edges of a
 * run; Woven repeats it and then redraws short pieces where it passes over another. Both edges
 * need the same 2 * span * kStepsPerCrossing steps, because the pieces are cut out by index.
 */
#include "pages/ornaments/knots.h"

#include <cmath>

#include "pages/geometry/shapes.h"

namespace coloring::art {
namespace {

constexpr int kStepsPerCrossing = 12;

// One run of the ribbon, from the outer circle to the inner one and back.
struct Run {
  Path left, right;
};

Figure Piece(const Run& run, int firstStep, int lastStep) {
  const auto part = [&](const Path& edge) { return Path(edge.begin() + firstStep, edge.begin() + lastStep + 1); };
  return Figure()
      .Add({Mark::Kind::Blank, Joined(part(run.left), Reversed(part(run.right))), 0})
      .Line(part(run.left), kPen)
      .Line(part(run.right), kPen);
}

// A run meets the others at even steps of its angle, except in its middle, and passes over every second one.
Figure Woven(const Run& run, int count, int span) {
  constexpr int kOverlap = kStepsPerCrossing * 2 / 3;
  Figure bridges;
  for (int place = 1; place < 2 * span; ++place) {
    const bool over = place < span ? place % 2 == 1 : place > span && place % 2 == 0;
    if (over) bridges.Add(Piece(run, place * kStepsPerCrossing - kOverlap, place * kStepsPerCrossing + kOverlap));
  }
  return Figure().Around(count, Piece(run, 0, 2 * span * kStepsPerCrossing)).Around(count, bridges);
}

}  // namespace

Figure Plait(const Ring& ring, int span, double width) {
  const auto spine = [&](double t) {
    const double height = (1 + std::cos(t * kTau)) / 2;
    return Polar(std::lerp(ring.inner + width / 2, ring.outer - width / 2, height), t * span / ring.count);
  };
  const auto edge = [&](double side) {
    return Plot(2 * span * kStepsPerCrossing, [&](double t) {
      return spine(t) + Polar(width / 2, TurnOf(spine(t + 1e-4) - spine(t - 1e-4)) + side / 4);
    });
  };
  return Woven({edge(-1), edge(1)}, ring.count, span);
}

Figure WovenStar(int points, int span, double radius) {
  constexpr double kWidth = 21;
  // In polar form a straight line is its apothem divided by the cosine of the angle from its
  // middle. The sweep must stay below half a turn, or the cosine reaches zero.
  const double sweep = static_cast<double>(span) / points;
  const auto edge = [&](double apothem) {
    return Plot(2 * span * kStepsPerCrossing,
                [&](double t) { return Polar(apothem / std::cos((t - 0.5) * sweep * kTau), t * sweep); });
  };
  const double apothem = radius * std::cos(sweep * kTau / 2);
  return Woven({edge(apothem), edge(apothem - kWidth)}, points, span);
}

}  // namespace coloring::art
