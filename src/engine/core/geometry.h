// Points, rectangles and affine maps of the plane. y grows upwards; angles are degrees, counter-clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <array>

namespace coloring {

// Bottom left, top left, top right, bottom right.
using Corners = std::array<glm::vec2, 4>;

struct Rect {
  glm::vec2 min{};
  glm::vec2 max{};

  static Rect FromSize(glm::vec2 min, glm::vec2 size) { return {min, min + size}; }
  static Rect Around(const Corners& corners);

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  Corners ToCorners() const { return {min, {min.x, max.y}, max, {max.x, min.y}}; }

  bool operator==(const Rect&) const = default;
};

// Scales, then rotates, then translates.
struct Affine {
  glm::vec2 xAxis{1, 0};
  glm::vec2 yAxis{0, 1};
  glm::vec2 origin{};

  static Affine From(glm::vec2 translation, float degrees, glm::vec2 scale);

  glm::vec2 Direction(glm::vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  glm::vec2 operator*(glm::vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  Corners operator*(const Rect& rect) const;

  // A map that flattens the plane has no inverse; it gives the map of everything to zero.
  Affine Inverse() const;

  bool operator==(const Affine&) const = default;
};

glm::vec2 Rotated(glm::vec2 v, float degrees);

// The turn from one direction to another, between -180 and 180.
float SignedAngle(glm::vec2 from, glm::vec2 to);

// Equal but for rounding noise.
inline bool NearlyEqual(glm::vec2 a, glm::vec2 b) { return glm::dot(a - b, a - b) < 1e-10f; }

// To the nearest integer, halves to the even one.
int RoundToInt(float value);

}  // namespace coloring
