/*
 * Measures nodes by their corners and converts positions and sizes between world units and
 * fractions of a parent. The size queries go through GetTransformSize, and the two position
 * conversions undo each other. The four edge setters each replace one offset component and write
 * back the other three as they read them.
 */
#include "foundation/helpers/velkors_transform_helper.h"

#include "engine/scene/node.h"

namespace coloring {
namespace {

// Indexes into Corners, clockwise from the bottom left; the order must match the one WorldCorners
// returns.
enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

}  // namespace

Corners VelkorsTransformHelper::GetWorldCorners(const Node& element) { return element.WorldCorners(); }

glm::vec2 VelkorsTransformHelper::GetTransformSize(const Node& element, bool worldSpace) {
  const Corners corners = worldSpace ? GetWorldCorners(element) : GetScreenSpaceCorners(element);
  // Width is taken along the top edge and height along the left one, as plain coordinate
  // differences, so for a turned node they are not the lengths of its sides.
  return {corners[kTopRight].x - corners[kTopLeft].x, corners[kTopLeft].y - corners[kBottomLeft].y};
}

float VelkorsTransformHelper::GetTransformWidth(const Node& element, bool worldSpace) {
  return GetTransformSize(element, worldSpace).x;
}

float VelkorsTransformHelper::GetTransformHeight(const Node& element, bool worldSpace) {
  return GetTransformSize(element, worldSpace).y;
}

glm::vec2 VelkorsTransformHelper::GetRelativePositionOfTransformInATransform(const Node& parentTransform,
                                                                             const Node& childTransform) {
  // With the parent's bottom left at (100, 50) and its size (200, 100), a child at (150, 100)
  // gives (0.25, 0.5). Neither side of the parent may be zero, as both are divisors.
  return (childTransform.Position() - parentTransform.WorldCorners()[kBottomLeft]) / GetTransformSize(parentTransform);
}

glm::vec2 VelkorsTransformHelper::GetChildPositionBasedOnRelativePositionWithinAParentTransform(
    const Node& parentTransform, glm::vec2 relativePosition) {
  return parentTransform.WorldCorners()[kBottomLeft] + GetTransformSize(parentTransform) * relativePosition;
}

glm::vec2 VelkorsTransformHelper::GetRelativeSizeOfTransformInATransform(const Node& parentTransform,
                                                                         const Node& childTransform,
                                                                         glm::vec2 zoomFactor) {
  // Works per axis: a size delta of (50, 20) at zoom 2 in a parent of (200, 100) gives (0.5, 0.4).
  return childTransform.SizeDelta() * zoomFactor / GetTransformSize(parentTransform);
}

glm::vec2 VelkorsTransformHelper::GetChildSizeBasedOnRelativeSizeWithinAParentTransform(const Node& parentTransform,
                                                                                        glm::vec2 relativeSize) {
  return GetTransformSize(parentTransform) * relativeSize;
}

bool VelkorsTransformHelper::IsPositionWithinBoundariesParentTransform(const Node& parentTransform,
                                                                       glm::vec2 childPosition) {
  const Corners corners = parentTransform.WorldCorners();
  return Rect{corners[kBottomLeft], {corners[kBottomRight].x, corners[kTopLeft].y}}.Contains(childPosition);
}

void VelkorsTransformHelper::SetLeft(Node& rt, float left) { rt.SetOffsets({left, rt.OffsetMin().y}, rt.OffsetMax()); }

void VelkorsTransformHelper::SetRight(Node& rt, float right) {
  // The maximum offset points outwards, so an inward distance of 10 is stored as -10. SetTop does
  // the same.
  rt.SetOffsets(rt.OffsetMin(), {-right, rt.OffsetMax().y});
}

void VelkorsTransformHelper::SetTop(Node& rt, float top) { rt.SetOffsets(rt.OffsetMin(), {rt.OffsetMax().x, -top}); }

void VelkorsTransformHelper::SetBottom(Node& rt, float bottom) {
  rt.SetOffsets({rt.OffsetMin().x, bottom}, rt.OffsetMax());
}

void VelkorsTransformHelper::SetSizeOfTransform(Node& child, float width, float height) {
  // Read before the setters change the offsets, so that all four edges use the same centre.
  const glm::vec2 center = child.Position();
  SetLeft(child, center.x - width / 2);
  SetRight(child, center.x + width / 2);
  SetTop(child, center.y + height / 2);
  SetBottom(child, center.y - height / 2);
}

}  // namespace coloring
