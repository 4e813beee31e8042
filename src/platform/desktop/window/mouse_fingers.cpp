/*
 * Turns queued mouse events into touches, one gesture at a time. Feed takes events from the front
 * of the queue until Take refuses one, which then waits there, with all behind it, for a later
 * frame. A gesture ends in Lift, and the next begins only when the engine's touches show no mouse
 * finger any more.
 */
#include "platform/desktop/window/mouse_fingers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/input.h"
#include "engine/widgets/pointer_system.h"

namespace coloring {
namespace {

using Kind = MouseEvent::Kind;

// Negative, so that they press no widget: see Touch::IsStandIn.
constexpr int kLeftOfPair = -1;
constexpr int kRightOfPair = -2;

// The pair starts close together, so that both land on what the pointer is on.
constexpr float kStartReach = 6;
constexpr float kZoomPerNotch = 1.25f;
constexpr float kMostNotches = 16;
constexpr float kEasePerFrame = 0.55f;
constexpr float kLastStepNotches = 0.08f;
constexpr float kSamePlacePixels = 24;

bool AnyMouseFinger() {
  return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.id <= MouseFingers::kFingerId; });
}

}  // namespace

void MouseFingers::Feed() {
  if (_gesture == Gesture::Lifting && !AnyMouseFinger()) _gesture = Gesture::None;
  // Read before the events are taken, so a pinch that begins in this frame is first stepped in the
  // next: the pair has to land before it spreads.
  const bool wasPinching = _gesture == Gesture::Pinch;
  while (!_events.empty() && Take(_events.front())) _events.pop_front();
  if (wasPinching) StepPinch();
}

bool MouseFingers::Take(const MouseEvent& event) {
  switch (_gesture) {
    case Gesture::None:
      Begin(event);
      return true;
    case Gesture::Finger:
      InputFeed::FingerMove(kFingerId, event.position);
      if (event.kind == Kind::LeftUp) Lift();
      return true;
    case Gesture::Pan:
      MovePair(event.position);
      if (event.kind == Kind::RightUp) Lift();
      return true;
    case Gesture::Pinch:
      // Moves are dropped, as the pinch stays about _pinchCenter. Anything else that does not add
      // to it waits until it has run out.
      return event.kind == Kind::Move || AddToPinch(event);
    case Gesture::Lifting:
      break;
  }
  return false;
}

void MouseFingers::Begin(const MouseEvent& event) {
  if (event.kind == Kind::LeftDown) {
    _gesture = Gesture::Finger;
    InputFeed::FingerDown(kFingerId, event.position);
  } else if (event.kind == Kind::RightDown) {
    BeginPair(Gesture::Pan, event.position);
  } else if (event.kind == Kind::Wheel && !PointerSystem::Scroll(event.position, event.notches) &&
             event.notches.y != 0) {
    BeginPair(Gesture::Pinch, event.position);
    _pinchCenter = event.position;
    _wantedSpread = std::clamp(event.notches.y, -kMostNotches, kMostNotches);
  }
}

// A turn the other way starts a new pinch: this one may have run far past the limit of the zoom.
bool MouseFingers::AddToPinch(const MouseEvent& event) {
  // With 15 notches wanted, a turn of 2 would make 17, over the limit of 16, so it waits and
  // starts a pinch of its own.
  const bool continues = event.kind == Kind::Wheel && event.notches.y * _wantedSpread >= 0 &&
                         std::abs(_wantedSpread + event.notches.y) <= kMostNotches &&
                         glm::distance(event.position, _pinchCenter) <= kSamePlacePixels;
  if (continues) _wantedSpread += event.notches.y;
  return continues;
}

void MouseFingers::StepPinch() {
  // The exact comparison works because the last step assigns _wantedSpread itself. Lifting comes a
  // frame after that step, and a notch that arrives in between still extends the pinch.
  if (_spread == _wantedSpread) return Lift();
  const float remaining = _wantedSpread - _spread;
  // Covers 55% of what remains in each frame, then jumps the last bit, or it would creep on. One
  // notch goes 0.55, 0.80, 0.91, 0.96, 1.
  _spread = std::abs(remaining) < kLastStepNotches ? _wantedSpread : _spread + remaining * kEasePerFrame;
  MovePair(_pinchCenter);
}

void MouseFingers::BeginPair(Gesture gesture, glm::vec2 center) {
  _gesture = gesture;
  _spread = 0;
  InputFeed::FingerDown(kLeftOfPair, center - glm::vec2(kStartReach, 0));
  InputFeed::FingerDown(kRightOfPair, center + glm::vec2(kStartReach, 0));
}

void MouseFingers::MovePair(glm::vec2 center) {
  // Each notch multiplies the reach by 1.25: from 6 pixels, one notch gives 7.5 and minus one
  // gives 4.8. A pan keeps _spread at 0, so its reach stays 6.
  const glm::vec2 reach(kStartReach * std::pow(kZoomPerNotch, _spread), 0);
  InputFeed::FingerMove(kLeftOfPair, center - reach);
  InputFeed::FingerMove(kRightOfPair, center + reach);
}

void MouseFingers::Lift() {
  for (const int id : {kFingerId, kLeftOfPair, kRightOfPair}) InputFeed::FingerUp(id);
  _gesture = Gesture::Lifting;
}

}  // namespace coloring
