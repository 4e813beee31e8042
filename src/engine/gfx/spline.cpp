/*
 * Writes curves into a buffer of the caller, whose length sets how finely they are sampled.
 * WriteSpline picks a segment for each output point and evaluates it with CatmullRom, which takes
 * its knot lengths from Knot.
 */
#include "engine/gfx/spline.h"

#include <algorithm>
#include <cmath>

namespace coloring {
namespace {

constexpr float kShortestKnot = 1e-4f;

// The square root makes the spline centripetal. Coinciding points would lead to a division by
// zero, hence the fallback.
float Knot(glm::vec2 from, glm::vec2 to, float fallback) {
  const float knot = std::sqrt(glm::distance(from, to));
  return knot < kShortestKnot ? fallback : knot;
}

// The point at `t` between p1 and p2.
glm::vec2 CatmullRom(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3, float t) {
  const float knot = Knot(p1, p2, 1), before = Knot(p0, p1, knot), after = Knot(p2, p3, knot);
  const glm::vec2 chord = p2 - p1;
  // Tangents for a cubic Hermite curve, scaled to this segment. At an open end p0 equals p1, and
  // `start` comes to half the chord.
  const glm::vec2 start = ((p1 - p0) / before - (p2 - p0) / (before + knot)) * knot + chord;
  const glm::vec2 end = ((p3 - p2) / after - (p3 - p1) / (knot + after)) * knot + chord;
  return p1 + t * (start + t * (3.f * chord - 2.f * start - end + t * (start + end - 2.f * chord)));
}

}  // namespace

void WriteSpline(std::span<const glm::vec2> through, std::span<glm::vec2> out) {
  if (through.empty() || out.empty()) return;
  const std::size_t last = through.size() - 1, segments = std::max<std::size_t>(out.size() - 1, 1);
  const auto point = [&](std::size_t i) { return through[std::min(i, last)]; };
  for (std::size_t step = 0; step < out.size(); ++step) {
    // Whole numbers make the end exact: with 3 points and 5 outputs, step 3 is halfway through
    // segment 1, and step 4 is point 2 at t = 0.
    const std::size_t i = step * last / segments;
    const float t = static_cast<float>(step * last % segments) / static_cast<float>(segments);
    out[step] = CatmullRom(point(i > 0 ? i - 1 : 0), point(i), point(i + 1), point(i + 2), t);
  }
}

void WriteEllipse(glm::vec2 origin, glm::vec2 radii, std::span<glm::vec2> out) {
  if (out.empty()) return;
  const std::size_t sides = std::max<std::size_t>(out.size() - 1, 1);
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i] = origin + radii * Rotated({0, 1}, -360 * static_cast<float>(i % sides) / static_cast<float>(sides));
  }
}

}  // namespace coloring
