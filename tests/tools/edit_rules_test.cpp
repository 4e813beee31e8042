/*
 * Checks the arithmetic behind editing placed items and stamps: width limits, the turn and scale
 * of a handle, handle sizes by screen, spawn places, damped dragging and snapping. Each rule is
 * called directly with numbers, without an engine.
 */
#include "tools/placed/edit_rules.h"

#include "support/matchers.h"
#include "tools/stamp/stamp_rules.h"

namespace coloring {
namespace {

TEST(WidthLimits, KeepTheAspectAndLetWhatIsTooSmallGrow) {
  const WidthLimits limits{200, 800};
  // The width decides and the height follows: 1000 to 800 is a factor of 0.8, so 500 becomes 400.
  EXPECT_THAT(limits.Clamp({1000, 500}), IsNear(glm::vec2(800, 400)));
  EXPECT_THAT(limits.Clamp({100, 300}), IsNear(glm::vec2(200, 600)));
  EXPECT_FALSE(limits.Allows(790, 810));
  EXPECT_FALSE(limits.Allows(210, 190));
  // Still below 200, but growing. Refusing this would leave a too small item stuck at its size.
  EXPECT_TRUE(limits.Allows(100, 110));
}

TEST(HandleGesture, RestsFromTheCentreUntilTheFingerHasLeftTheFrame) {
  HandleGesture gesture({100, 0});
  const HandleGesture::Step step = gesture.MoveTo({0, 150}, 100, true);
  EXPECT_NEAR(step.degrees, 90, 0.01);
  // The distance from the centre grows from 100 to 150; those 50 over the size of 100 add 0.5.
  EXPECT_FLOAT_EQ(step.scale, 1.5f);

  // Near the centre the gesture rests, so the quarter turn to (-60, 0) counts for nothing. The
  // step to (-120, 0) sets a new start, from which 10 more over 100 give 1.1.
  EXPECT_EQ(gesture.MoveTo({0, 29}, 100, false).scale, 1);
  EXPECT_EQ(gesture.MoveTo({-60, 0}, 100, false).degrees, 0);
  EXPECT_EQ(gesture.MoveTo({-120, 0}, 100, true).degrees, 0);
  EXPECT_FLOAT_EQ(gesture.MoveTo({-130, 0}, 100, true).scale, 1.1f);
}

TEST(ToolsetMetrics, GiveSmallScreensLargerHandles) {
  const struct {
    float height, inches, scale, shareOfHeight;
  } cases[] = {{2000, 12, 1, 0.05f}, {900, 6.4f, 1, 0.066875f}, {600, 3, 2.f / 3, 0.08f}, {400, 3, 0.5f, 0.08f}};
  for (const auto& [height, inches, scale, shareOfHeight] : cases) {
    // Width 0.75 and height 1 make a diagonal of 1.25, so this is pixels per inch: 250 for a
    // height of 600 on 3 inches.
    const ToolsetMetrics metrics = ToolsetMetrics::For({0.75f * height, height}, 1.25f * height / inches);
    EXPECT_NEAR(metrics.ToolsetScaleDownValue, scale, 1e-5) << height;
    EXPECT_NEAR(metrics.handleSize * scale, shareOfHeight * height, 0.01) << height;
  }
}

TEST(SpawnGrid, FillsThreeCentredRowsAndStartsOver) {
  SpawnGrid grid({1080, 1920}, {0.2f, 0.8f});
  // The second round checks that the tenth call returns to the first place.
  for (int round = 0; round < 2; ++round) {
    for (const float y : {1472.f, 1280.f, 1088.f}) {
      for (const float x : {348.f, 540.f, 732.f}) EXPECT_THAT(grid.Next(), IsNear(glm::vec2(x, y)));
    }
  }
}

TEST(StampRules, ASlowFingerIsDampedAndAFastOnePulls) {
  // A finger step of 20 moves the item by half of it, one of 40 by 47, more than the finger
  // itself.
  EXPECT_THAT(DraggedPosition({0, 0}, {100, 0}, {120, 0}), IsNear(glm::vec2(10, 0)));
  EXPECT_THAT(DraggedPosition({0, 0}, {100, 0}, {140, 0}), IsNear(glm::vec2(47, 0)));
}

TEST(StampRules, SnapsToANearQuarterTurn) {
  // 93 is 3 degrees off and snaps; 95 is exactly 5 off and stays. 357 snaps to the full turn,
  // which is normalized to 0.
  for (const auto& [angle, snapped] : {std::pair{93.f, 90.f}, {95.f, 95.f}, {357.f, 0.f}, {266.f, 270.f}}) {
    EXPECT_EQ(NormalizedDegrees(SnappedToQuarterTurn(angle, 5)), snapped);
  }
}

}  // namespace
}  // namespace coloring
