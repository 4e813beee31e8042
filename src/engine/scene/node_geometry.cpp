/*
 * Turns placements into sizes, positions and world transforms on demand. Resolve works from the
 * parent's geometry and caches the result; a setter drops the cached results of the subtree when
 * its value really changes. Sizes, offsets and positions are not stored as such, but worked back
 * into sizeDelta and anchoredPosition.
 */
#include "engine/scene/node.h"

namespace coloring {

// In a parent 200 wide with a centred pivot, x runs from -100 to 100. Anchors 0 and 1, pivot 0.5,
// anchoredPosition 10 and sizeDelta -40 give position -100 + 100 + 10 = 10 and width 160, so the
// node spans -70 to 90.
const Node::Geometry& Node::Resolve() const {
  const Rect parentRect = _parent ? _parent->LocalRect() : Rect{};
  const glm::vec2 spanMin = parentRect.min + parentRect.Size() * _placement.anchorMin;
  const glm::vec2 span = parentRect.Size() * (_placement.anchorMax - _placement.anchorMin);
  const glm::vec2 position = spanMin + span * _placement.pivot + _placement.anchoredPosition;
  const Affine local = Affine::From(position, _rotation, _scale);
  _geometry = Geometry{span + _placement.sizeDelta, position, _parent ? _parent->LocalToWorld() * local : local};
  return *_geometry;
}

void Node::ForgetGeometry() {
  Invalidate();
  // A node is never resolved before its parent, so below an unresolved one there is nothing to forget.
  if (!_geometry) return;
  _geometry.reset();
  for (const auto& child : _children) child->ForgetGeometry();
}

void Node::SetPlacement(const Placement& placement) {
  if (std::exchange(_placement, placement) != placement) ForgetGeometry();
}

void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
  SetPlacement({min, max, _placement.pivot, _placement.anchoredPosition, _placement.sizeDelta});
}

// The anchored position stays, so between coinciding anchors the rectangle shifts: 100 wide, from
// pivot 0.5 to 0, it moves right by 50.
void Node::SetPivot(glm::vec2 pivot) {
  if (std::exchange(_placement.pivot, pivot) != pivot) ForgetGeometry();
}

void Node::SetAnchoredPosition(glm::vec2 position) {
  if (std::exchange(_placement.anchoredPosition, position) != position) ForgetGeometry();
}

void Node::SetSizeDelta(glm::vec2 sizeDelta) {
  if (std::exchange(_placement.sizeDelta, sizeDelta) != sizeDelta) ForgetGeometry();
}

glm::vec2 Node::OffsetMin() const { return AnchoredPosition() - SizeDelta() * _placement.pivot; }

glm::vec2 Node::OffsetMax() const { return OffsetMin() + SizeDelta(); }

// The inverse of OffsetMin and OffsetMax: 30 and -10 with pivot 0.5 give sizeDelta -40 and
// anchoredPosition 30 - 20 = 10.
void Node::SetOffsets(glm::vec2 min, glm::vec2 max) {
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + (max - min) * _placement.pivot);
}

void Node::SetSize(glm::vec2 size) {
  const glm::vec2 parentSize = _parent ? _parent->Size() : glm::vec2(0);
  SetSizeDelta(size - parentSize * (_placement.anchorMax - _placement.anchorMin));
}

void Node::SetLocalPosition(glm::vec2 position) {
  const Rect parentRect = _parent ? _parent->LocalRect() : Rect{};
  const glm::vec2 anchor = glm::mix(_placement.anchorMin, _placement.anchorMax, _placement.pivot);
  SetAnchoredPosition(position - (parentRect.min + parentRect.Size() * anchor));
}

void Node::SetPosition(glm::vec2 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

void Node::SetScale(glm::vec2 scale) {
  if (std::exchange(_scale, scale) != scale) ForgetGeometry();
}

void Node::SetRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) ForgetGeometry();
}

bool Node::Contains(glm::vec2 worldPoint) const {
  // Empty bounds end the test before WorldToLocal needs an inverse, which a scale of zero does not
  // have.
  return !WorldBounds().IsEmpty() && LocalRect().Contains(WorldToLocal(worldPoint));
}

}  // namespace coloring
