/*
 * Builds, applies and inverts affine maps, with the cross product giving both the determinant and
 * the sign of an angle.
 */
#include "engine/core/geometry.h"

#include <cmath>

namespace coloring {
namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Rect Rect::Around(const Corners& corners) {
  // Starts at a real corner, since a default Rect would pull the origin into the bounds.
  Rect bounds{corners[0], corners[0]};
  for (glm::vec2 corner : corners) bounds = bounds.Union({corner, corner});
  return bounds;
}

Affine Affine::From(glm::vec2 translation, float degrees, glm::vec2 scale) {
  const glm::vec2 right = Rotated({1, 0}, degrees);
  // The y axis is the x axis turned by a quarter, so one rotation serves both.
  return {right * scale.x, glm::vec2(-right.y, right.x) * scale.y, translation};
}

Corners Affine::operator*(const Rect& rect) const {
  Corners corners = rect.ToCorners();
  for (glm::vec2& corner : corners) corner = *this * corner;
  return corners;
}

Affine Affine::Inverse() const {
  const float determinant = Cross(xAxis, yAxis);
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{glm::vec2(yAxis.y, -xAxis.y) / determinant, glm::vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // Needs the inverted axes first: the new origin must cancel what they make of the old one.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

glm::vec2 Rotated(glm::vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

float SignedAngle(glm::vec2 from, glm::vec2 to) {
  return glm::degrees(std::atan2(Cross(from, to), glm::dot(from, to)));
}

// 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

}  // namespace coloring
