/*
 * Measures paths by going through their points. SignedArea and Depth begin with the edge from the
 * last point to the first, so an outline needs at least one point but no repeated end.
 * InscribedDisc starts from the middle of Bounds and scores its samples with Depth.
 */
#include "pages/geometry/measure.h"

#include <algorithm>
#include <limits>

namespace coloring::art {

double Length(const Path& path) {
  double length = 0;
  for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

double SignedArea(const Path& outline) {
  double twice = 0;
  for (Point from = outline.back(); const Point to : outline) {
    twice += from.x * to.y - to.x * from.y;
    from = to;
  }
  return twice / 2;
}

Box Bounds(const Path& outline) {
  Box box{outline.front(), outline.front()};
  for (const Point point : outline) box = {glm::min(box.min, point), glm::max(box.max, point)};
  return box;
}

double DistanceToSegment(Point point, Point from, Point to) {
  const Point way = to - from;
  // The floor keeps a segment of no length from dividing zero by zero; the result is then the
  // distance to its one point.
  const double along = glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-12);
  return glm::distance(point, from + way * std::clamp(along, 0.0, 1.0));
}

double Depth(const Path& outline, Point point) {
  double distance = std::numeric_limits<double>::max();
  bool inside = false;
  for (Point from = outline.back(); const Point to : outline) {
    distance = std::min(distance, DistanceToSegment(point, from, to));
    // Counts the edges crossed by a ray to the right. Using the same `>` for both ends counts a
    // shared corner correctly and passes over level edges, so the division below never gets a
    // zero.
    const bool level = (from.y > point.y) != (to.y > point.y);
    if (level && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
    from = to;
  }
  return inside ? distance : -distance;
}

Disc InscribedDisc(const Path& outline) {
  constexpr int kReach = 4;  // Samples to each side of the best point so far, on a grid that keeps getting finer.
  const Box box = Bounds(outline);
  Disc best{box.Center(), Depth(outline, box.Center())};
  // A square of 90 is sampled 10 apart, then 2.5, then 0.625; the next step, 0.156, is fine enough
  // to stop.
  for (Point step = box.Size() / (2.0 * kReach + 1); glm::length(step) > 0.3; step /= kReach) {
    const Point around = best.center;
    for (int row = -kReach; row <= kReach; ++row) {
      for (int column = -kReach; column <= kReach; ++column) {
        const Point point = around + step * Point(column, row);
        if (const double depth = Depth(outline, point); depth > best.radius + 0.01) best = {point, depth};
      }
    }
  }
  return best;
}

}  // namespace coloring::art
