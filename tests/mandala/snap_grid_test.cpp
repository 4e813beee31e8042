/*
 * Lines are marked on a small sheet, and the tests count the covered cells or search for the
 * nearest line from a point. Points are measured from the sheet's centre but cells from its
 * corner, so on this sheet the point (5, 5) is the cell (55, 55).
 */
#include "mandala/snap_grid.h"

#include "support/matchers.h"

namespace coloring {
namespace {

using Points = std::vector<glm::vec2>;
using testing::Optional;

constexpr glm::ivec2 kSize{100, 100};

int CoveredCells(const SnapGrid& grid) {
  int count = 0;
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = 0; x < kSize.x; ++x) count += grid.IsCovered({x, y});
  }
  return count;
}

TEST(SnapGrid, MarksEveryRotationWithinTheSheet) {
  const struct {
    const char* what;
    Points points;
    // Four copies of 11 cells share the centre, so 4 * 11 - 3 = 41 are covered. In the third case
    // only the 11 cells from x 20 to 10 count, as the stretch that reaches the centre and
    // everything after it are left out.
    int rotations, cells;
  } cases[] = {
      {"one copy", {{0, 0}, {10, 0}}, 1, 11},
      {"four copies share the centre", {{0, 0}, {10, 0}}, 4, 41},
      {"the centre ends the marking", {{20, 0}, {10, 0}, {0, 0}, {0, 10}}, 1, 11},
      {"not the first column, nor beyond the last", {{-500, 3}, {500, 3}}, 1, 99},
      {"too short", {{5, 5}, {5.4f, 5}}, 1, 0},
  };
  for (const auto& c : cases) {
    SnapGrid grid(kSize);
    grid.Mark(c.points, c.rotations);
    EXPECT_EQ(CoveredCells(grid), c.cells) << c.what;
  }
}

TEST(SnapGrid, FindsTheNearestLineWithinReachAndPrefersTheOneAhead) {
  SnapGrid grid(kSize);
  for (const float y : {-10.f, 10.f}) grid.Mark(Points{{-20, y}, {20, y}}, 1);
  constexpr glm::vec2 kUp{0, 3}, kDown{0, -3};

  EXPECT_THAT(grid.NearestInDirection({2, 20}, kDown, 11), Optional(IsNear(glm::vec2(2, 10))));
  // The line is exactly 10 away, so the reach itself no longer counts.
  EXPECT_EQ(grid.NearestInDirection({2, 20}, kDown, 10), std::nullopt);
  EXPECT_THAT(grid.NearestInDirection({2, 15}, kUp, 11), Optional(IsNear(glm::vec2(2, 10))));
  EXPECT_THAT(grid.NearestInDirection({2, -0.5f}, kDown, 20), Optional(IsNear(glm::vec2(2, -9.5f))));
  // The line behind is 7 away and the one ahead 13, so the nearer one wins in spite of the
  // direction.
  EXPECT_THAT(grid.NearestInDirection({2, -3}, kUp, 20), Optional(IsNear(glm::vec2(2, -10))));
  EXPECT_EQ(grid.NearestInDirection({2, 11}, {0, 0}, 20), std::nullopt);
  EXPECT_EQ(grid.NearestInDirection({900, -900}, kUp, 20), std::nullopt);
}

TEST(SnapGrid, DoesNotSlipThroughADiagonalLine) {
  SnapGrid grid(kSize);
  // The cells of this line have x + y = 1, while the search runs along x = y. It passes between
  // (0, 0) and (1, 1) without landing on a marked cell, so it has to look at the neighbours too.
  grid.Mark(Points{{-20, 21}, {21, -20}}, 1);
  EXPECT_NE(grid.NearestInDirection({-4, -4}, {1, 1}, 10), std::nullopt);
}

TEST(SnapGrid, UndoFreesOnlyWhatThatLineWasFirstToCover) {
  SnapGrid grid(kSize);
  grid.BeginLine();
  grid.Mark(Points{{-10, 5}, {10, 5}}, 1);
  grid.BeginLine();
  grid.Mark(Points{{5, -10}, {5, 10}}, 1);

  // No seventh line was begun, so nothing is freed. The two lines of 21 cells cross in one, which
  // makes 41.
  grid.Undo(7);
  EXPECT_EQ(CoveredCells(grid), 41);
  grid.Undo(2);
  EXPECT_EQ(CoveredCells(grid), 21);
  // The crossing belongs to the first line, so undoing the second must leave it covered.
  EXPECT_TRUE(grid.IsCovered({55, 55}));
}

}  // namespace
}  // namespace coloring
