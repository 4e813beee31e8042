#include "tools/fill/fill_reach.h"

#include <gtest/gtest.h>

namespace coloring {
namespace {

// Pixels 10 to 19 of row 5, and 12 and 13 of row 6.
const std::vector<PixelRun> kArea{{5, 10, 20}, {6, 12, 14}};

TEST(FillReach, MeetsPaintOnTheAreaOrRightBesideIt) {
  const FillReach reach(kArea);
  const struct {
    std::vector<PixelRun> runs;
    bool meets;
  } cases[] = {
      {{{5, 15, 16}}, true},   // On it.
      {{{5, 20, 25}}, true},   // Beside its end.
      {{{4, 0, 11}}, true},    // Below its first pixel.
      {{{7, 13, 14}}, true},   // Above the upper row.
      {{{5, 21, 25}}, false},  // A pixel away.
      {{{7, 14, 20}}, false},  // Only across a corner.
      {{{6, 8, 10}}, false},   // Across a corner too.
      {{{9, 0, 100}, {0, 0, 100}}, false},
      {{{3, 12, 14}, {6, 10, 11}}, true},  // The second run.
  };
  for (const auto& paint : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &paint - cases);
    EXPECT_EQ(reach.Meets(paint.runs), paint.meets);
  }
}

TEST(FillReach, MeetsARectangleByEveryPixelItTouches) {
  const FillReach reach(kArea);
  EXPECT_TRUE(reach.Meets(Rect{{20.5f, 5.2f}, {22, 5.8f}}));
  EXPECT_TRUE(reach.Meets(Rect{{-50, -50}, {10.1f, 4.5f}}));
  EXPECT_FALSE(reach.Meets(Rect{{21, 5}, {30, 6}}));
  EXPECT_FALSE(reach.Meets(Rect{{14, 7}, {100, 100}}));
  EXPECT_FALSE(reach.Meets(Rect{{12, 5}, {12, 6}})) << "an empty one";
}

}  // namespace
}  // namespace coloring
