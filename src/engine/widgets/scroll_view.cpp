#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "engine/widgets/layout.h"

namespace coloring {
namespace {

constexpr float kWheelNotch = 110;

// A list that creeps along more slowly than this looks still, so a tap on it is meant as a tap.
constexpr float kFlingSpeed = 90;

// Less than this is rounding noise, which must not keep the screen redrawing.
constexpr float kLeastMove = 0.02f;

}  // namespace

glm::vec2 ScrollView::NormalizedPosition() const {
  const float fraction = CanScroll() ? Position() / Extent().range : 0;
  return _config.axis == Axis::Horizontal ? glm::vec2(fraction, 1) : glm::vec2(0, 1 - fraction);
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
  Layout::Resolve();
  StopMovement();
  const float fraction = _config.axis == Axis::Horizontal ? position.x : 1 - position.y;
  MoveTo(std::clamp(fraction, 0.f, 1.f) * Extent().range);
}

void ScrollView::ScrollIntoView(const Node& node, float margin) {
  Layout::Resolve();
  StopMovement();
  const Affine toView = GetNode().LocalToWorld().Inverse() * node.LocalToWorld();
  const Rect shown = Rect::Around(toView * node.LocalRect()).Grown(margin), view = GetNode().LocalRect();
  const glm::vec2 shift = glm::max(view.min - shown.min, 0.f) + glm::min(view.max - shown.max, 0.f);
  MoveTo(Extent().Clamp(Position() + Forward(shift)));
}

void ScrollView::OnCreate() { GetNode().SetClipsChildren(true); }

void ScrollView::OnLateUpdate() {
  if (!_config.content) return;
  if (IsDragging()) {
    _motion.Track(std::exchange(_draggedThisFrame, 0.f), Clock::DeltaTime());
  } else {
    // Content that was just filled or emptied has to have its new length first, or it would spring to a wrong place.
    Layout::Resolve();
    MoveTo(_motion.Coast(Position(), Clock::DeltaTime(), Extent()));
  }
}

void ScrollView::OnDisable() {
  _finger.reset();
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  _finger = event.fingerId;
  _draggedThisFrame = 0;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_finger != event.fingerId) return;
  const float distance = Forward(GetNode().LocalToWorld().Inverse().Direction(event.delta));
  const float position = ScrollAxis::Pull(Position(), distance, Extent());
  _draggedThisFrame += position - Position();
  MoveTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (_finger == event.fingerId) _finger.reset();
}

bool ScrollView::WantsDirection(glm::vec2 movement) const {
  return std::abs(movement[Along(_config.axis)]) >= std::abs(movement[Across(_config.axis)]);
}

bool ScrollView::CatchMotion() {
  // After a turn of the wheel the glide is over in a moment, and the mouse is already aimed at where it ends.
  if (_motion.Target()) return false;
  const bool wasFlung = std::abs(_motion.Velocity()) > kFlingSpeed;
  StopMovement();
  return wasFlung;
}

bool ScrollView::OnWheel(glm::vec2 notches) {
  if (!CanScroll()) return false;
  // Most mice have only the one wheel, so it drives a horizontal list too.
  const float turn = (_config.axis == Axis::Horizontal ? notches.x : 0) - notches.y;
  if (!IsDragging()) _motion.GlideTo(Extent().Clamp(_motion.Target().value_or(Position()) + turn * kWheelNotch));
  return true;
}

ScrollAxis::Extent ScrollView::Extent() const {
  const int along = Along(_config.axis);
  const float viewLength = GetNode().Size()[along];
  return {std::max(Content().Size()[along] - viewLength, 0.f), viewLength};
}

float ScrollView::Forward(glm::vec2 movement) const {
  return _config.axis == Axis::Horizontal ? -movement.x : movement.y;
}

float ScrollView::Position() const {
  // Where the content's pivot lies when it is scrolled to the start.
  const glm::vec2 pivot = Content().GetPlacement().pivot;
  const glm::vec2 excess = glm::max(Content().Size() - GetNode().Size(), 0.f);
  const glm::vec2 start = GetNode().LocalRect().min + GetNode().Size() * pivot + excess * (pivot - anchor::kTopLeft);
  return Forward(Content().LocalPosition() - start);
}

void ScrollView::MoveTo(float position) {
  const float distance = position - Position();
  if (std::abs(distance) < kLeastMove) return;
  const glm::vec2 shift = _config.axis == Axis::Horizontal ? glm::vec2(-distance, 0) : glm::vec2(0, distance);
  Content().SetAnchoredPosition(Content().AnchoredPosition() + shift);
}

}  // namespace coloring
