#include "engine/gfx/polyline.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

float DistanceToSegment(glm::vec2 point, glm::vec2 from, glm::vec2 to) {
  const glm::vec2 span = to - from;
  const float along = span == glm::vec2(0) ? 0 : glm::dot(point - from, span) / glm::dot(span, span);
  return glm::distance(point, from + span * std::clamp(along, 0.f, 1.f));
}

// Where the way from a point inside a circle to one outside leaves it.
glm::vec2 Exit(glm::vec2 inside, glm::vec2 outside, glm::vec2 center, float radius) {
  const glm::vec2 direction = glm::normalize(outside - inside), offset = inside - center;
  const float ahead = glm::dot(offset, direction);
  return inside +
         direction * (std::sqrt(std::max(ahead * ahead - glm::dot(offset, offset) + radius * radius, 0.f)) - ahead);
}

}  // namespace

std::vector<glm::vec2> Simplified(std::span<const glm::vec2> points, float tolerance) {
  std::vector<glm::vec2> kept, passed;
  for (glm::vec2 point : points) {
    if (!std::isfinite(point.x + point.y) || (!kept.empty() && glm::distance(point, kept.back()) < tolerance)) continue;
    const auto staysNear = [&](glm::vec2 other) { return DistanceToSegment(other, kept.end()[-2], point) < tolerance; };
    if (kept.size() >= 2 && std::ranges::all_of(passed, staysNear)) {
      kept.back() = point;
    } else {
      kept.push_back(point);
      passed.clear();
    }
    passed.push_back(point);
  }
  return kept;
}

std::vector<glm::vec2> EvenlySpaced(std::span<const glm::vec2> points, float spacing) {
  if (points.size() < 2) return {points.begin(), points.end()};
  std::vector<glm::vec2> even{points[0]};
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (glm::vec2 from = points[i - 1]; from != points[i] && glm::distance(points[i], even.back()) > spacing;) {
      from = Exit(from, points[i], even.back(), spacing);
      // Far from the origin a float may be too coarse for the step.
      if (from == even.back()) break;
      even.push_back(from);
    }
  }
  // A stub at the end would point anywhere, so it joins the step before it.
  if (even.size() > 1 && glm::distance(points.back(), even.back()) < spacing / 2) even.pop_back();
  if (even.back() != points.back()) even.push_back(points.back());
  return even;
}

}  // namespace coloring
