// Sizes and positions of nodes in the world, and as fractions of another node.
#pragma once

#include "engine/core/geometry.h"

namespace coloring {

class Node;

class VelkorsTransformHelper {
 public:
  static Corners GetWorldCorners(const Node& element);

  // The main camera shows one world unit per pixel, from the origin, so these are the world corners.
  static Corners GetScreenSpaceCorners(const Node& element) { return GetWorldCorners(element); }

  static glm::vec2 GetTransformSize(const Node& element, bool worldSpace = true);
  static float GetTransformWidth(const Node& element, bool worldSpace = true);
  static float GetTransformHeight(const Node& element, bool worldSpace = true);

  // ---- As fractions of the parent's size in the world, from its bottom left corner, and back

  static glm::vec2 GetRelativePositionOfTransformInATransform(const Node& parentTransform, const Node& childTransform);
  static glm::vec2 GetChildPositionBasedOnRelativePositionWithinAParentTransform(const Node& parentTransform,
                                                                                 glm::vec2 relativePosition);
  static glm::vec2 GetRelativeSizeOfTransformInATransform(const Node& parentTransform, const Node& childTransform,
                                                          glm::vec2 zoomFactor);
  static glm::vec2 GetChildSizeBasedOnRelativeSizeWithinAParentTransform(const Node& parentTransform,
                                                                         glm::vec2 relativeSize);

  // The edges count as within.
  static bool IsPositionWithinBoundariesParentTransform(const Node& parentTransform, glm::vec2 childPosition);

  // ---- The distance of one edge from its anchor, inwards

  static void SetLeft(Node& rt, float left);
  static void SetRight(Node& rt, float right);
  static void SetTop(Node& rt, float top);
  static void SetBottom(Node& rt, float bottom);

  // Sets the four distances to the edges of a rectangle of that size around the child's world position.
  static void SetSizeOfTransform(Node& child, float width, float height);
};

}  // namespace coloring
