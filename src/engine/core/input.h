// The fingers and keys, as this frame sees them. Positions are screen pixels from the bottom left.
#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace coloring {

enum class TouchPhase { Began, Held, Ended };

struct Touch {
  int id = 0;
  glm::vec2 position{};
  glm::vec2 delta{};  // Since the previous frame.
  TouchPhase phase = TouchPhase::Began;

  // One of the fingers that a host makes up to zoom or pan with a mouse. It presses no widget.
  bool IsStandIn() const { return id < 0; }
};

class Input {
 public:
  // Oldest first. A finger is still listed in the frame it is lifted.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  // The first finger, as a pointer with one button: it goes down with the first finger on the screen and comes up
  // with the last one. With no finger, the position is where it last was.
  static glm::vec2 PointerPosition();
  static bool PointerPressed();
  static bool PointerHeld();

  static bool BackPressed();

  // A finger or a key went down in this frame.
  static bool AnyPressed();
};

// The host's side. Changes are seen by the next frame, and a finger never begins and ends in the same one.
class InputFeed {
 public:
  static void FingerDown(int id, glm::vec2 position);
  static void FingerMove(int id, glm::vec2 position);
  static void FingerUp(int id);
  static void LiftAllFingers();
  static void PressBack();
  static void PressOtherKey();

  // For the engine.
  static void BeginFrame();
};

}  // namespace coloring
