/*
 * Checks the fill tool's steps on small pixel masks: finding the start pixel, filling the region,
 * tucking the fill under the lines, covering it with rectangles and registering areas by id. The
 * flood fill is compared with a simple one written here, over many random masks. The other tests
 * use drawn cases whose results can be worked out by hand.
 */
#include "tools/fill/flood_fill.h"

#include <random>

#include "support/matchers.h"
#include "tools/fill/area_register.h"
#include "tools/fill/fill_shape.h"

namespace coloring {
namespace {

// A run is a row, its first column and the column after its last, so a single pixel ends at x + 1.
void Set(PixelMask& mask, glm::ivec2 at) { mask.Set({at.y, at.x, at.x + 1}); }

PixelMask MaskOf(glm::ivec2 size, const std::function<bool(glm::ivec2)>& isSet) {
  PixelMask mask(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (isSet({x, y})) Set(mask, {x, y});
    }
  }
  return mask;
}

// The slow but plain fill that serves as the yardstick. It takes pixels from a stack and drops
// those that are outside, on a line or already filled; that last check is also what makes it end.
PixelMask PlainFill(const PixelMask& lines, glm::ivec2 start) {
  PixelMask filled(lines.Size());
  for (std::vector<glm::ivec2> open{start}; !open.empty();) {
    const glm::ivec2 at = open.back();
    open.pop_back();
    // Covers comes first, so that the masks are not asked about a pixel outside them.
    if (!lines.Covers(at) || lines.IsSet(at) || filled.IsSet(at)) continue;
    Set(filled, at);
    // Goes through the 3 x 3 block around the pixel, diagonals included. At i = 4 it is the pixel
    // itself, which is dropped as filled.
    for (int i = 0; i < 9; ++i) open.push_back(at + glm::ivec2(i % 3 - 1, i / 3 - 1));
  }
  return filled;
}

TEST(FloodFill, FindsExactlyTheEightConnectedRegion) {
  // The fixed seed repeats the same masks on each run, so the round in a failure message can be
  // found again.
  std::mt19937 random(5);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int round = 0; round < 600; ++round) {
    // Widths on both sides of a word's, and densities on both sides of that at which regions fall apart.
    const glm::ivec2 size{round % 3 == 0 ? 63 + below(3) : 1 + below(200), 1 + below(30)};
    const glm::ivec2 start{below(size.x), below(size.y)};
    const int density = below(75);
    // The start stays free, or the plain fill would come back empty.
    const PixelMask lines = MaskOf(size, [&](glm::ivec2 at) { return at != start && below(100) < density; });
    ASSERT_TRUE(calculateFillArea(lines, start) == PlainFill(lines, start)) << "round " << round;
  }
}

TEST(FloodFill, ATapOnALineStartsFromTheNearestFreePixel) {
  // Where no free pixel is found, the tap itself is expected back. With rows of 20 pixels, (19,
  // 10) and (0, 11) follow each other in row order, yet they are not neighbours.
  const struct {
    const char* what;
    glm::ivec2 tap;
    std::vector<glm::ivec2> free;
    glm::ivec2 start;
  } cases[] = {
      {"right before left", {10, 10}, {{8, 10}, {12, 10}}, {12, 10}},
      {"near before far", {10, 10}, {{13, 10}, {10, 8}}, {10, 8}},
      {"too deep in the line", {10, 10}, {{15, 10}}, {10, 10}},
      {"not round to the next row", {19, 10}, {{0, 11}}, {19, 10}},
      {"not in the bottom rows", {10, 4}, {{11, 4}}, {10, 4}},
      {"not in the top rows", {10, 15}, {{11, 15}}, {10, 15}},
  };
  for (const auto& test : cases) {
    const PixelMask lines = MaskOf({20, 20}, [&](glm::ivec2 at) { return std::ranges::count(test.free, at) == 0; });
    EXPECT_EQ(SeekStartPixel(lines, test.tap), test.start) << test.what;
  }
}

TEST(FillShape, ReachesUnderALineButNeverAcrossIt) {
  for (const auto& [thickness, reach] : {std::pair{1, 1}, {2, 1}, {3, 2}, {6, 2}}) {
    // The line starts at 63, so the plain fill ends there. A thickness of 3 lets the shape go on
    // to 65, leaving one line pixel bare; a thickness of 1 is covered whole, but nothing beyond
    // it.
    const PixelMask lines = MaskOf({80, 1}, [end = 63 + thickness](glm::ivec2 at) { return at.x >= 63 && at.x < end; });
    const PixelMask shape = TuckedUnderLines(calculateFillArea(lines, {0, 0}), lines, lines.Interior());
    EXPECT_THAT(shape.Runs(), testing::ElementsAre(PixelRun{0, 0, 63 + reach})) << thickness;
  }
}

TEST(FillShape, ARingIsCoveredOnceAndClosely) {
  const PixelMask ring =
      MaskOf({500, 500}, [](glm::ivec2 at) { return std::abs(glm::length(glm::vec2(at - 250)) - 230) < 10; });
  PixelMask covered(ring.Size());
  int area = 0;
  for (const PixelRect& rect : TightCover(ring.Runs())) {
    for (int y = rect.min.y; y < rect.min.y + rect.size.y; ++y) {
      const PixelRun row{y, rect.min.x, rect.min.x + rect.size.x};
      // FirstSet gives the run's end when nothing in it is set, so this fails as soon as two
      // rectangles overlap.
      ASSERT_EQ(covered.FirstSet(row), row.end);
      covered.Set(row);
    }
    area += rect.size.x * rect.size.y;
  }
  for (const PixelRun& run : ring.Runs()) ASSERT_EQ(covered.FirstClear(run), run.end);
  // The ring itself has about 28,900 pixels. The limit of 50,000 leaves some slack but rules out a
  // single rectangle around it all.
  EXPECT_LT(area, 500 * 500 / 5);
}

TEST(AreaRegister, ReusesTheIdOfAGoneAreaOnlyAfterWipingItsPixels) {
  AreaRegister areas;
  areas.Reset({4, 1});
  Object lasting, late;
  {
    // Ends with this block, after the loop has used up the other ids, so its id is the one that
    // becomes free.
    Object gone;
    areas.Add(*areas.FreeId(), gone, std::array{PixelRun{0, 0, 2}});
    while (const auto id = areas.FreeId()) areas.Add(*id, lasting, {});
  }

  const auto id = areas.FreeId();
  ASSERT_EQ(id, 1);
  areas.Add(*id, late, std::array{PixelRun{0, 3, 4}});
  // Pixel 0 belonged to the gone area under the same id. Without wiping, it would now lead to the
  // late one.
  EXPECT_EQ(areas.AreaAt({0, 0}), nullptr);
  EXPECT_EQ(areas.AreaAt({3, 0}), &late);
}

}  // namespace
}  // namespace coloring
