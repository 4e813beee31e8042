// Turns the fingers into presses, clicks and drags on the nodes under them (see pointer_handlers.h).
#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace coloring {

class Node;

class PointerSystem {
 public:
  // The nodes at a screen point that have a TouchArea or a graphic that is a raycast target, front first.
  static std::vector<Node*> RaycastAll(glm::vec2 point);

  // The first of those, or null.
  static Node* Raycast(glm::vec2 point);

  // The node whose press handlers a finger at that point presses, and whose click it is if the finger is still there
  // as it lifts: the first hit, or the nearest of its parents with an enabled handler. Null if no handler would hear
  // it.
  static Node* PressTaker(glm::vec2 point);

  // The pixels that a finger moves before its press becomes a drag.
  static int DragThreshold();
  static void SetDragThreshold(int pixels);

  // A turn of the mouse wheel, in notches: positive y scrolls towards the top, positive x towards the right.
  // True if a list took it.
  static bool Scroll(glm::vec2 point, glm::vec2 notches);

  // For the engine: this frame's events; and an interruption, after which no finger that is down now clicks.
  static void Dispatch();
  static void CancelClicks();
};

}  // namespace coloring
