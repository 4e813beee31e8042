/*
 * Checks that each page's picture can be coloured and that the page tables agree. The picture test
 * measures the lines and floods the open areas of a page; the table test loads no pictures. Both
 * measuring functions index by `kSide`, so the size is asserted before they are called.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "art/picture.h"
#include "foundation/content/page_table.h"

namespace coloring::art {
namespace {

using content::kPages;
using testing::ElementsAre;
using testing::Pair;

constexpr int kSide = 1024;
constexpr int kLineAlpha = 150;
constexpr int kFingerArea = 150;
constexpr int kSpeckArea = 40;

// The sizes of the areas that a fill would cover, which passes between pixels that touch at a corner.
std::vector<int> FillAreas(const Picture& page) {
  std::vector<char> open(kSide * kSide);
  // An alpha of 150 is still open and 151 is line. Pixel 1030 lies at x 6, y 1.
  for (int pixel = 0; pixel < kSide * kSide; ++pixel)
    open[pixel] = page.Alpha(pixel % kSide, pixel / kSide) <= kLineAlpha;

  std::vector<int> areas;
  for (int start = 0; start < kSide * kSide; ++start) {
    // Reading a pixel also closes it, so it is counted in one area only.
    if (!std::exchange(open[start], false)) continue;
    std::vector<int> filled{start};
    // `filled` is the queue and the result at once. It grows during the walk, which is why an
    // index is used: push_back may move the elements.
    for (std::size_t i = 0; i < filled.size(); ++i) {
      const int x = filled[i] % kSide, y = filled[i] / kSide;
      // The limits keep the block of neighbours on the page; column -1 would otherwise land at the
      // end of the row above.
      for (int row = std::max(y - 1, 0); row <= std::min(y + 1, kSide - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, kSide - 1); ++column) {
          if (std::exchange(open[row * kSide + column], false)) filled.push_back(row * kSide + column);
        }
      }
    }
    areas.push_back(static_cast<int>(filled.size()));
  }
  return areas;
}

// The ink divided by half the length of its edges.
double MeanLineWidth(const Picture& page) {
  double edges = 0;
  for (int y = 1; y < kSide; ++y) {
    for (int x = 1; x < kSide; ++x) {
      const int across = page.Alpha(x, y) - page.Alpha(x - 1, y), down = page.Alpha(x, y) - page.Alpha(x, y - 1);
      edges += std::sqrt(across * across + down * down) / 255;
    }
  }
  return 2 * page.Coverage() * kSide * kSide / edges;
}

TEST(Pages, EveryOneIsGoodToColour) {
  for (const content::PageRow& row : kPages) {
    SCOPED_TRACE(row.name);
    const Picture page(fmt::format("ColoringPages/1024/{}.png", row.name));
    ASSERT_THAT(std::pair(page.Width(), page.Height()), Pair(kSide, kSide));
    EXPECT_TRUE(page.HasClearRim());
    // Accepts a mean width from 4 to 7 pixels.
    EXPECT_NEAR(MeanLineWidth(page), 5.5, 1.5);

    const std::vector<int> areas = FillAreas(page);
    EXPECT_GE(std::ranges::count_if(areas, [](int area) { return area >= kFingerArea; }), 40);
    EXPECT_GE(std::ranges::min(areas), kSpeckArea);
  }
}

TEST(Pages, TheTablesAgree) {
  std::set<std::string_view> names;
  std::map<std::string_view, int> sizes;
  for (const auto& [name, category] : kPages) {
    // A saved drawing's name is its page's name followed by digits.
    EXPECT_THAT(std::string(name), testing::MatchesRegex("[a-z]+"));
    EXPECT_TRUE(names.insert(name).second) << name;
    ++sizes[category];
  }
  // The map is sorted by category, so the pairs must be listed alphabetically, and a new page has
  // to raise its count here.
  EXPECT_THAT(sizes, ElementsAre(Pair("Animals", 26), Pair("Birds", 13), Pair("Celebrations", 7), Pair("Fantasy", 9),
                                 Pair("Flowers", 19), Pair("Food", 22), Pair("Insects", 8), Pair("Mandalas", 44),
                                 Pair("Patterns", 29), Pair("Sea", 9), Pair("Vehicles", 22)));
  EXPECT_THAT(content::kPopularPages, testing::IsSubsetOf(names));
  for (const content::PageBatchRow& row : content::kPageBatches) EXPECT_TRUE(names.contains(row.name)) << row.name;
}

}  // namespace
}  // namespace coloring::art
