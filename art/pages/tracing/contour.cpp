/*
 * Traces one region in two stages: a walk around its pixel edges gives a stepped closed path, and
 * repeated averaging then rounds the steps off.
 */
#include "pages/tracing/contour.h"

#include "pages/drawing/regions.h"

namespace coloring::art {
namespace {

constexpr int kSmoothingPasses = 10;

// Walks clockwise along the cracks between pixels and notes the middle of each.
Path Staircase(const RegionMap& map, int region) {
  const auto inside = [&](Point center) {
    return map.regionAt[static_cast<int>(center.y) * map.side + static_cast<int>(center.x)] == region;
  };
  // The walk sets out rightwards along the top of this pixel, so the region lies on its right hand
  // throughout.
  const int first = map.regions[region].firstPixel;
  const Point start(first % map.side, first / map.side);
  Point corner = start, way(1, 0);
  Path steps;
  do {
    steps.push_back(corner + way / 2.0);
    corner += way;
    const Point left(way.y, -way.x);
    // The left turn is tried first, so pixels that touch only at a corner share one outline.
    if (inside(corner + (way + left) / 2.0)) {
      way = left;
    } else if (!inside(corner + (way - left) / 2.0)) {
      way = -left;
    }
  } while (corner != start);
  return steps;
}

}  // namespace

Path Contour(const RegionMap& map, int region) {
  Path path = Staircase(map, region);
  for (int pass = 0; pass < kSmoothingPasses; ++pass) {
    // With the last point put in front, rough[i + 1] is the old path[i], so each point becomes the
    // mean of itself and its two old neighbours.
    const Path rough = Joined({path.back()}, Closed(path));
    for (std::size_t i = 0; i < path.size(); ++i) path[i] = (rough[i] + rough[i + 1] + rough[i + 2]) / 3.0;
  }
  return path;
}

}  // namespace coloring::art
