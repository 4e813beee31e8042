/*
 * Inspects frame pieces, free-standing pictures and icons pixel by pixel. A file that cannot be
 * loaded makes Picture throw, which fails the test as well.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "art/picture.h"

namespace coloring::art {
namespace {

TEST(Pictures, FrameCornersMeetTheirSidesAndTops) {
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    const Picture corner(fmt::format("PictureFrames/{}/corner.png", frame));
    const Picture side(fmt::format("PictureFrames/{}/side.png", frame));
    const Picture top(fmt::format("PictureFrames/{}/top.png", frame));
    const int last = corner.Width() - 1;
    for (int depth = 0; depth <= last; ++depth) {
      // The corner's bottom row must equal the side's top row, and its right column the top's left
      // one.
      ASSERT_EQ(corner.Pixel(depth, last), side.Pixel(depth, 0));
      ASSERT_EQ(corner.Pixel(last, depth), top.Pixel(0, depth));
    }
  }
}

TEST(Pictures, FreeStandingOnesAreNotCropped) {
  for (const char* name : {"splash", "my_design", "tutorial_hand"}) {
    EXPECT_TRUE(Picture(fmt::format("Pictures/{}.png", name)).HasClearRim()) << name;
  }
}

TEST(Pictures, EveryIconShowsSomethingWhite) {
  int count = 0;
  for (const auto& file : std::filesystem::directory_iterator(ResourcePath("Icons"))) {
    SCOPED_TRACE(file.path().filename());
    const Picture icon(file.path());
    EXPECT_GT(icon.Coverage(), 0.02);
    // Samples the diagonal only. A clear pixel passes as 0 = 0, so the coverage check above is
    // what rules out an empty icon.
    for (int i = 0; i < icon.Width(); ++i) ASSERT_EQ(icon.Blue(i, i), icon.Alpha(i, i));
    ++count;
  }
  // Without this, an empty folder would pass.
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace coloring::art
