#include "tools/fill/fill_reach.h"

#include <gtest/gtest.h>

namespace coloring {
namespace {

// Pixels 10 to 19 of row 5, and 12 and 13 of row 6, of which the line art hides 18 and 19.
const std::vector<PixelRun> kArea{{5, 10, 20}, {6, 12, 14}};

PixelMask Hidden() {
  PixelMask hidden({40, 20});
  hidden.Set({5, 18, 30});
  return hidden;
}

TEST(FillReach, MeetsPaintOnlyWhereTheAreaShows) {
  FillReach reach(kArea, Hidden());
  const struct {
    std::vector<PixelRun> runs;
    bool meets;
  } cases[] = {
      {{{5, 15, 16}}, true},   // On it.
      {{{5, 17, 25}}, true},   // From its last shown pixel on.
      {{{5, 18, 25}}, false},  // Only where the lines hide it.
      {{{5, 20, 25}}, false},  // Right beside it.
      {{{4, 0, 40}}, false},   // Below it.
      {{{6, 13, 30}}, true},   // The upper row.
      {{{9, 0, 100}, {0, 0, 100}}, false},
      {{{3, 12, 14}, {6, 10, 13}}, true},  // The second run.
  };
  for (const auto& paint : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &paint - cases);
    EXPECT_EQ(reach.Meets(paint.runs), paint.meets);
  }

  reach.Cover({{{5, 0, 18}}});
  EXPECT_FALSE(reach.IsEmpty());
  EXPECT_FALSE(reach.Meets({{{5, 0, 40}}})) << "what shows there is known";
  reach.Cover({{{6, 0, 40}}});
  EXPECT_TRUE(reach.IsEmpty());
}

TEST(FillReach, MeetsATriangleByEveryPixelItReachesInto) {
  const FillReach reach(kArea, Hidden());
  const auto triangle = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    Mesh mesh;
    for (const glm::vec2 corner : {a, b, c}) mesh.vertices.push_back({.position = corner});
    mesh.indices = {0, 1, 2};
    return mesh;
  };
  const Affine twice{.xAxis = {2, 0}, .yAxis = {0, 2}};
  const struct {
    Mesh mesh;
    Affine toPage;
    bool meets;
  } cases[] = {
      {triangle({0, 0}, {10.2f, 0}, {0, 5.1f}), {}, true},       // A corner just inside pixel (10, 5).
      {triangle({0, 0}, {10, 0}, {0, 5}), {}, false},            // Up to its corner.
      {triangle({5, 0}, {6, 0}, {5, 3}), twice, true},           // Up to pixel (10, 5) once scaled.
      {triangle({5, 0}, {6, 0}, {5, 2}), twice, false},          // Up to row 4.
      {triangle({20, 0}, {40, 0}, {30, 20}), {}, false},         // Its bounds hold the area, but it passes beside it.
      {triangle({17.5f, 3}, {17.6f, 3}, {17.5f, 9}), {}, true},  // A sliver across pixel 17.
      {triangle({18.2f, 3}, {19.8f, 3}, {19, 9}), {}, false},    // Over the hidden pixels only.
  };
  for (const auto& paint : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &paint - cases);
    EXPECT_EQ(reach.Meets(paint.mesh, paint.toPage), paint.meets);
  }
}

TEST(FillReach, APixelIsHiddenWhereTheFourSquaresAroundItAreOpaque) {
  PixelMask opaque({8, 6});
  for (int y = 1; y <= 4; ++y) opaque.Set({y, 1, 5});  // A block of 4 x 4.
  const PixelMask squares = Squares(opaque, false);
  EXPECT_EQ(squares.Runs(), (std::vector<PixelRun>{{1, 1, 4}, {2, 1, 4}, {3, 1, 4}}));
  EXPECT_EQ(AllFourAround(squares).Runs(), (std::vector<PixelRun>{{2, 2, 4}, {3, 2, 4}})) << "the block's inner 2 x 2";

  PixelMask all({8, 6});
  for (int y = 0; y < 6; ++y) all.Set({y, 0, 8});
  EXPECT_EQ(Squares(all, false).Runs().size(), 5u) << "the top row has no square above it";
  EXPECT_EQ(AllFourAround(Squares(all, true)), all) << "nor does an edge pixel need one beyond the edge";
}

}  // namespace
}  // namespace coloring
