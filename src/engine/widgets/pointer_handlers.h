// What a component derives from, beside Component, to hear fingers. A touch goes to the node that it hits, or else to
// the nearest of its parents with an enabled handler; all the handlers on that node hear it.
#pragma once

#include "engine/core/geometry.h"

namespace coloring {

// In screen pixels.
struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{};
  glm::vec2 pressPosition{};
  glm::vec2 delta{};  // Since the previous frame.
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}

  // The press can no longer become a click: it turned into a drag, or it only served to stop a moving list.
  virtual void OnClickCancelled(const PointerEvent&) {}

  // Follows every press, wherever the finger has gone, and even if the handler was switched off meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}

  // After OnPointerUp, if the finger is still on the node.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool TakesDrags() const { return true; }

  // False for a drag that starts with the first pixel of movement.
  virtual bool UsesDragThreshold() const { return true; }

  // False leaves a drag in that direction to a handler further up, if there is one that wants it.
  virtual bool WantsDirection(glm::vec2 /*movement*/) const { return true; }

  // A finger has landed on or below the node. True if that stopped something, so that it is not to be a click.
  virtual bool CatchMotion() { return false; }

  // True if it took the turn of the mouse wheel.
  virtual bool OnWheel(glm::vec2 /*notches*/) { return false; }

 protected:
  ~DragHandler() = default;
};

}  // namespace coloring
