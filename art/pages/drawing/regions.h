// Finds the patches of a square picture whose pixels touch, if only at a corner, and are alike.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace coloring::art {

struct Region {
  std::uint32_t value;  // What its pixels hold.
  int firstPixel;       // The leftmost of its top row.
  int area = 0;
};

struct RegionMap {
  int side;
  std::vector<int> regionAt;  // An index into `regions` for each pixel.
  std::vector<Region> regions;
};

RegionMap FindRegions(std::span<const std::uint32_t> pixels, int side);

}  // namespace coloring::art
