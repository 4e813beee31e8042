/*
 * Builds outlines parallel to a path by stepping sideways along its normals. Inset offsets a
 * closed outline and uses Depth to reject points that come too near another side. Ribbon offsets
 * an open path both ways and joins the two sides into one outline.
 */
#include "pages/geometry/inset.h"

#include <cmath>

#include "pages/geometry/measure.h"

namespace coloring::art {
namespace {

// Towards the inside of a clockwise outline.
Point Normal(Point from, Point to) { return glm::normalize(Point(from.y - to.y, to.x - from.x)); }

}  // namespace

// Moves every point along its normal, and drops those that end up too near another stretch of the outline.
Path Inset(const Path& outline, double depth) {
  if (outline.size() < 3) return {};
  // Normal points inwards only on a clockwise outline, so one without a positive area is reversed
  // first.
  const Path coarse = Simplified(Closed(SignedArea(outline) > 0 ? outline : Reversed(outline)));
  const Path fine = Subdivided(coarse, 1.5);
  Path inset;
  const auto offer = [&](Point point) {
    // Dividing by the depth lets one test serve both signs: a point 10 outside with a depth of -10
    // gives -10 / -10 = 1.
    if (Depth(coarse, point) / depth > 0.995) inset.push_back(point);
  };
  Point previous = Normal(fine[fine.size() - 2], fine.back());
  for (std::size_t i = 1; i < fine.size(); ++i) {
    const Point normal = Normal(fine[i - 1], fine[i]);
    const double corner = std::remainder(TurnOf(normal) - TurnOf(previous), 1);
    // A right-angled corner is a quarter turn, hence 12 steps and 11 points between the two
    // normals.
    const double steps = std::ceil(std::abs(corner) * 48);
    for (int step = 1; step < steps; ++step)
      offer(fine[i - 1] + Polar(depth, TurnOf(previous) + corner * step / steps));
    offer((fine[i - 1] + fine[i]) / 2.0 + normal * depth);
    previous = normal;
  }
  return inset.size() < 8 ? Path{} : Simplified(inset);
}

Path Ribbon(const Path& spine, double startWidth, double endWidth) {
  Path left, right;
  for (std::size_t i = 0; i < spine.size(); ++i) {
    const Point normal = Normal(spine[i == 0 ? 0 : i - 1], spine[std::min(i + 1, spine.size() - 1)]);
    const Point half = normal * std::lerp(startWidth, endWidth, i / (spine.size() - 1.0)) / 2.0;
    left.push_back(spine[i] - half);
    right.push_back(spine[i] + half);
  }
  return Joined(left, Reversed(right));
}

}  // namespace coloring::art
