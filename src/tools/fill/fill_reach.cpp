/*
 * Keeps a mask of the fill's pixels that still count as showing, and tests runs and triangles
 * against it. Meets only reads that mask while Cover clears pixels from it, so each answer depends
 * on what was covered before. Squares and AllFourAround lead from pixels to the squares between
 * them and back.
 */
#include "tools/fill/fill_reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace coloring {
namespace {

// The leftmost and rightmost point of the triangle between two heights, if it reaches there.
std::optional<std::pair<float, float>> SpanBetween(const std::array<glm::vec2, 3>& corners, float bottom, float top) {
  // Starting with left above right marks a triangle that has no point between the heights.
  float left = INFINITY, right = -INFINITY;
  const auto take = [&](float x) { left = std::min(left, x), right = std::max(right, x); };
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const glm::vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    if (from.y >= bottom && from.y <= top) take(from.x);
    for (const float height : {bottom, top}) {
      // The product is negative only if the edge's ends lie on opposite sides of the height, so
      // the division is never by zero. From (0, 0) to (4, 2), height 1 gives x = 2.
      if ((from.y - height) * (to.y - height) < 0) take(from.x + (height - from.y) / (to.y - from.y) * (to.x - from.x));
    }
  }
  if (left > right) return std::nullopt;
  return std::pair{left, right};
}

}  // namespace

PixelMask Squares(const PixelMask& corners, bool beyond) {
  // Shifting by -1 lays the right or upper neighbour on each pixel, so a bit survives only if all
  // four corners have it.
  return corners & corners.Shifted({-1, 0}, beyond) & corners.Shifted({0, -1}, beyond) &
         corners.Shifted({-1, -1}, beyond);
}

PixelMask AllFourAround(const PixelMask& squares) {
  // The squares around (x, y) are named x - 1 or x and y - 1 or y, hence shifts opposite to those
  // in Squares.
  return squares & squares.Shifted({1, 0}, true) & squares.Shifted({0, 1}, true) & squares.Shifted({1, 1}, true);
}

FillReach::FillReach(std::span<const PixelRun> shape, const PixelMask& hidden) : _bounds(BoundsOf(shape)) {
  PixelMask pixels(hidden.Size());
  for (const PixelRun& run : shape) pixels.Set(run);
  _shown = pixels.Without(hidden);
}

bool FillReach::Meets(std::span<const PixelRun> runs) const {
  return std::ranges::any_of(runs, [this](const PixelRun& run) {
    // Column 0 stands for the whole row: runs outside the drawing's rows are skipped, the others
    // cut to its width. Cover does the same.
    return _shown.Covers({0, run.y}) &&
           _shown.Meets({run.y, std::max(run.begin, 0), std::min(run.end, _shown.Size().x)});
  });
}

bool FillReach::Meets(const Mesh& mesh, const Affine& toPage) const {
  const glm::ivec2 min = _bounds.min, max = _bounds.min + _bounds.size;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::array<glm::vec2, 3> corners;
    for (std::size_t k = 0; k < corners.size(); ++k) corners[k] = toPage * mesh.vertices[mesh.indices[i + k]].position;
    const auto [low, high] = std::ranges::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Each row that the triangle touches within the shape's bounds: corners from y 2.3 to 4.1 give
    // rows 2, 3 and 4.
    for (int y = std::max(static_cast<int>(std::floor(low)), min.y);
         y < std::min(static_cast<int>(std::ceil(high)), max.y); ++y) {
      const auto span = SpanBetween(corners, static_cast<float>(y), static_cast<float>(y + 1));
      if (!span) continue;
      const int begin = std::max(static_cast<int>(std::floor(span->first)), min.x);
      const int end = std::min(std::max(static_cast<int>(std::ceil(span->second)), begin + 1), max.x);
      if (begin < end && _shown.Meets({y, begin, end})) return true;
    }
  }
  return false;
}

void FillReach::Cover(std::span<const PixelRun> runs) {
  for (const PixelRun& run : runs) {
    if (_shown.Covers({0, run.y})) _shown.Clear({run.y, std::max(run.begin, 0), std::min(run.end, _shown.Size().x)});
  }
}

}  // namespace coloring
