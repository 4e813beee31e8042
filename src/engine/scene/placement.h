// Where a node's rectangle sits in its parent's.
#pragma once

#include "engine/core/geometry.h"

namespace coloring {

// Points of a rectangle, as fractions from its bottom left.
namespace anchor {
inline constexpr glm::vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
inline constexpr glm::vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr glm::vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Insets {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  bool operator==(const Insets&) const = default;
};

// The anchors span a rectangle in the parent. The node is `sizeDelta` larger than that, and its pivot lies
// `anchoredPosition` away from the matching point of it.
struct Placement {
  glm::vec2 anchorMin = anchor::kCenter;
  glm::vec2 anchorMax = anchor::kCenter;
  glm::vec2 pivot = anchor::kCenter;
  glm::vec2 anchoredPosition{};
  glm::vec2 sizeDelta{};

  // A fixed size, with its centre `offset` away from a point of the parent.
  static Placement At(glm::vec2 point, glm::vec2 offset, glm::vec2 size) {
    return {point, point, anchor::kCenter, offset, size};
  }
  static Placement Centered(glm::vec2 size) { return At(anchor::kCenter, {}, size); }

  // The part of the parent between two of its points, less the insets.
  static Placement Between(glm::vec2 min, glm::vec2 max, Insets insets = {}) {
    const glm::vec2 low{insets.left, insets.bottom}, high{insets.right, insets.top};
    return {min, max, anchor::kCenter, (low - high) * 0.5f, -(low + high)};
  }
  static Placement Fill(Insets insets = {}) { return Between(anchor::kBottomLeft, anchor::kTopRight, insets); }

  // A strip across the parent, `distance` away from its top or bottom edge.
  static Placement Top(float height, float distance = 0, float sideInset = 0) {
    return {anchor::kTopLeft, anchor::kTopRight, anchor::kTop, {0, -distance}, {-2 * sideInset, height}};
  }
  static Placement Bottom(float height, float distance = 0, float sideInset = 0) {
    return {anchor::kBottomLeft, anchor::kBottomRight, anchor::kBottom, {0, distance}, {-2 * sideInset, height}};
  }

  bool operator==(const Placement&) const = default;
};

}  // namespace coloring
