/*
 * Labels pixels by scanning in reading order and flooding a new region from each pixel still
 * unlabelled. A flood finishes before the scan moves on, so a region's first pixel is the leftmost
 * of its top row.
 */
#include "pages/drawing/regions.h"

#include <algorithm>

namespace coloring::art {
namespace {

constexpr int kUnseen = -1;

// Floods the newest region a row at a time.
void Flood(std::span<const std::uint32_t> pixels, RegionMap& map) {
  Region& region = map.regions.back();
  const auto joins = [&](int pixel) { return pixels[pixel] == region.value && map.regionAt[pixel] == kUnseen; };
  for (std::vector<int> seeds{region.firstPixel}; !seeds.empty();) {
    int begin = seeds.back(), end = begin;
    seeds.pop_back();
    // An earlier run may have covered this seed while it waited.
    if (!joins(begin)) continue;
    // These limits keep a run from wrapping into the next row: with side 1024, pixel 2050 stays
    // within 2048 to 3071.
    const int rowBegin = begin - begin % map.side, rowEnd = rowBegin + map.side;
    while (begin > rowBegin && joins(begin - 1)) --begin;
    while (end < rowEnd && joins(end)) ++end;
    std::fill_n(map.regionAt.begin() + begin, end - begin, map.regions.size() - 1);
    region.area += end - begin;

    for (const int offset : {-map.side, map.side}) {
      if (rowBegin + offset < 0 || rowBegin + offset >= std::ssize(pixels)) continue;
      bool inRun = false;
      // Looks one pixel further on both sides, so that corners connect: a run over columns 5 to 7
      // checks 4 to 8.
      for (int pixel = std::max(begin - 1, rowBegin) + offset; pixel < std::min(end + 1, rowEnd) + offset; ++pixel) {
        const bool joined = joins(pixel);
        // One seed per stretch is enough, as it widens both ways once popped.
        if (joined && !inRun) seeds.push_back(pixel);
        inRun = joined;
      }
    }
  }
}

}  // namespace

RegionMap FindRegions(std::span<const std::uint32_t> pixels, int side) {
  RegionMap map{side, std::vector(pixels.size(), kUnseen)};
  for (int pixel = 0; pixel < std::ssize(pixels); ++pixel) {
    if (map.regionAt[pixel] != kUnseen) continue;
    map.regions.push_back({pixels[pixel], pixel});
    Flood(pixels, map);
  }
  return map;
}

}  // namespace coloring::art
