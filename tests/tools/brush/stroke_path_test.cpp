/*
 * Checks the geometry of brush strokes: how hairpin turns are opened, how a curve runs on from a
 * full path into the next, and that a path's curve keeps to its limit of points.
 */
#include "tools/brush/stroke_path.h"

#include "support/matchers.h"

namespace coloring {
namespace {

constexpr float kThickness = 10;

glm::vec2 OnCircle(int i) { return Rotated({300, 0}, 30.f * static_cast<float>(i)); }

TEST(StrokePath, OpensOnlyTheTurnsThatNearlyDoubleBack) {
  const auto opened = [](float turn) {
    // A turn of 0 goes straight on and 180 doubles back. At 170 the expected point lies 8 from the
    // corner at 160 degrees, at 190 mirrored at 200, so both move away from 180. Turns 25 degrees
    // short of it or past it are left alone.
    return OptimizeAngle({-50, 0}, {0, 0}, Rotated({40, 0}, turn), kThickness, StrokeTuning{});
  };
  EXPECT_THAT(opened(170), testing::Optional(IsNear(Rotated({8, 0}, 160))));
  EXPECT_THAT(opened(190), testing::Optional(IsNear(Rotated({8, 0}, 200))));
  for (const float turn : {0.f, 90.f, 155.f, 205.f}) EXPECT_EQ(opened(turn), std::nullopt) << turn;
}

TEST(StrokePath, AFastCircleStaysRoundAlsoWhereItContinues) {
  StrokePath first({}, OnCircle(0));
  int next = 1;
  while (!first.IsFull()) first.Add(OnCircle(next++), kThickness);
  // The next point only gives the direction here. It is not used up, so the loop below adds the
  // same one first.
  StrokePath second = first.ContinueTowards(OnCircle(next));
  for (int i = 0; i < 5; ++i) second.Add(OnCircle(next++), kThickness);

  EXPECT_THAT(first.Curve().back(), IsNear(second.Curve().front()));
  std::vector<glm::vec2> curve = first.Curve();
  curve.insert(curve.end(), second.Curve().begin(), second.Curve().end());
  // A chord would be 10 inside the circle. The stroke's first and last interval have nothing to bend them.
  for (std::size_t i = 5; i + 5 < curve.size(); ++i) ASSERT_NEAR(glm::length(curve[i]), 300, 1) << i;
}

TEST(StrokePath, AScribbleOfSharpTurnsStillFitsItsLine) {
  StrokePath path({}, {0, 0});
  // x jumps between 200 and -200 while y climbs by 1, so nearly every step doubles back. The loop
  // relies on the path becoming full.
  for (int i = 1; !path.IsFull(); ++i) path.Add({i % 2 == 0 ? -200 : 200, i}, kThickness);
  EXPECT_LE(path.Curve().size(), StrokePath::kMaxNumberOffPointsPerLine);
}

}  // namespace
}  // namespace coloring
