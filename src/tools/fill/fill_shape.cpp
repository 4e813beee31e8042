/*
 * Turns a fill's runs of pixels into what draws them: an opacity bitmap and a cover of rectangles.
 * TightCover cuts the runs into bands of rows, has CoverBand box each band, and joins boxes that
 * line up from one band to the next. The bands are found by binary search, so the runs must be
 * sorted by row.
 */
#include "tools/fill/fill_shape.h"

#include <algorithm>

namespace coloring {
namespace {

// Smaller ones save fewer pixels than their triangles cost.
constexpr int kBandHeight = 16;
constexpr int kSmallestGap = 16;

std::vector<PixelRect> CoverBand(std::vector<PixelRun> runs) {
  std::ranges::sort(runs, {}, &PixelRun::begin);
  std::vector<PixelRect> cover;
  for (auto first = runs.begin(); first != runs.end();) {
    auto last = first;
    // A group closes at the first run that begins 16 or more past the furthest end so far. Runs 0
    // to 10 and 20 to 30 share a box, as 20 < 26, while one that begins at 46 starts another.
    for (int end = first->end; last != runs.end() && last->begin < end + kSmallestGap; ++last) {
      end = std::max(end, last->end);
    }
    cover.push_back(BoundsOf({first, last}));
    first = last;
  }
  return cover;
}

bool IsDirectlyBelow(const PixelRect& lower, const PixelRect& upper) {
  return lower.min + glm::ivec2(0, lower.size.y) == upper.min && lower.size.x == upper.size.x;
}

}  // namespace

PixelMask TuckedUnderLines(const PixelMask& region, const PixelMask& lines, const PixelMask& lineCores) {
  return region.GrownInto(lines).GrownInto(lineCores);
}

Bitmap ShapeBitmap(std::span<const PixelRun> runs, PixelRect bounds) {
  Bitmap shape{bounds.size, TextureFormat::Alpha8, Bytes(static_cast<std::size_t>(bounds.size.x) * bounds.size.y)};
  for (const PixelRun& run : runs) {
    const glm::ivec2 at = glm::ivec2(run.begin, run.y) - bounds.min;
    std::fill_n(&shape.data[static_cast<std::size_t>(at.y) * shape.Width() + at.x], run.end - run.begin, 255);
  }
  return shape;
}

std::vector<PixelRect> TightCover(std::span<const PixelRun> runs) {
  std::vector<PixelRect> cover;
  for (auto first = runs.begin(); first != runs.end();) {
    // The first row above the band, on a fixed grid of 16: row 37 gives (37 / 16 + 1) * 16 = 48.
    const int top = (first->y / kBandHeight + 1) * kBandHeight;
    const auto last = std::ranges::lower_bound(first, runs.end(), top, {}, &PixelRun::y);
    for (const PixelRect& rect : CoverBand({first, last})) {
      const auto below = std::ranges::find_if(cover, [&](const PixelRect& c) { return IsDirectlyBelow(c, rect); });
      if (below == cover.end()) {
        cover.push_back(rect);
      } else {
        // Growing the lower box keeps a straight-sided shape from costing one rectangle per band.
        below->size.y += rect.size.y;
      }
    }
    first = last;
  }
  return cover;
}

}  // namespace coloring
