/*
 * Judges textures by their alpha and blue values: lines must be white and tile along x, caps must
 * fit their lines, and masks must be opaque. ColumnDifference adds up how far two columns differ
 * in alpha, which is the measure for a seam.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "art/picture.h"

namespace coloring::art {
namespace {

int ColumnDifference(const Picture& picture, int left, int right) {
  int sum = 0;
  for (int y = 0; y < picture.Height(); ++y) sum += std::abs(picture.Alpha(left, y) - picture.Alpha(right, y));
  return sum;
}

TEST(LineTextures, AreWhiteAndRepeatWithoutASeam) {
  for (const char* style : {"thickline", "spray", "glow", "stripes", "hearts", "stars", "circles", "slingers"}) {
    SCOPED_TRACE(style);
    const Picture line(fmt::format("LineTextures/{}.png", style));
    const Picture cap(fmt::format("LinecapTextures/{}.png", style));
    EXPECT_GT(line.Coverage(), 0.15);
    EXPECT_GT(cap.Coverage(), 0.1);
    EXPECT_EQ(cap.Width() * 2, line.Height());

    int largestStep = 0;
    for (int x = 1; x < line.Width(); ++x) {
      largestStep = std::max(largestStep, ColumnDifference(line, x - 1, x));
      ASSERT_EQ(line.Blue(x, line.Height() / 2), line.Alpha(x, line.Height() / 2));
    }
    // The step from the last column back to the first may be as large as the largest one inside,
    // so a busy pattern is allowed more than a smooth one.
    EXPECT_LE(ColumnDifference(line, line.Width() - 1, 0), largestStep);
  }
}

TEST(LineTextures, PlainCapsContinueTheirLines) {
  for (const char* style : {"thickline", "glow"}) {
    const Picture line(fmt::format("LineTextures/{}.png", style));
    const Picture cap(fmt::format("LinecapTextures/{}.png", style));
    // The cap's last column meets the line's first, with 2 of 255 levels to spare.
    for (int y = 0; y < line.Height(); ++y) EXPECT_NEAR(cap.Alpha(cap.Width() - 1, y), line.Alpha(0, y), 2) << style;
  }
}

TEST(GradientMasks, AreOpaqueAndRunFromWhiteToBlack) {
  for (const auto& [name, whiteAt] : {std::pair{"radial", 256}, {"diagonal", 0}, {"ripple", 256}}) {
    SCOPED_TRACE(name);
    const Picture mask(fmt::format("Gradients/{}.png", name));
    // A mean of 1 needs full alpha everywhere, so blue below is plain brightness.
    EXPECT_DOUBLE_EQ(mask.Coverage(), 1);
    EXPECT_GT(mask.Blue(whiteAt, whiteAt), 250);
    EXPECT_EQ(mask.Blue(511, 511), 0);
  }
}

}  // namespace
}  // namespace coloring::art
