// Lets a mouse do all that fingers can. The left button is a finger; the right one drags with two; the wheel scrolls
// the list under the pointer, and anywhere else it is a pinch about the pointer. Positions are screen pixels.
#pragma once

#include <deque>

#include "engine/core/geometry.h"

namespace coloring {

struct MouseEvent {
  enum class Kind { Move, LeftDown, LeftUp, RightDown, RightUp, Wheel };

  Kind kind = Kind::Move;
  glm::vec2 position{};
  glm::vec2 notches{};  // Positive y is away from the user.
};

class MouseFingers {
 public:
  // Real fingers need other ids than this one.
  static constexpr int kFingerId = 0;

  void Add(const MouseEvent& event) { _events.push_back(event); }

  // Before each frame. One gesture follows another only after a frame without fingers, or the app would take the two
  // for one.
  void Feed();

 private:
  enum class Gesture { None, Finger, Pan, Pinch, Lifting };

  // False if the event has to wait for the gesture to end.
  bool Take(const MouseEvent& event);
  void Begin(const MouseEvent& event);
  bool AddToPinch(const MouseEvent& event);
  void StepPinch();
  void BeginPair(Gesture gesture, glm::vec2 center);
  void MovePair(glm::vec2 center);
  void Lift();

  std::deque<MouseEvent> _events;
  Gesture _gesture = Gesture::None;
  glm::vec2 _pinchCenter{};
  // How far the pair has spread, and is to spread, in notches of the wheel.
  float _spread = 0;
  float _wantedSpread = 0;
};

}  // namespace coloring
