// Tweens of a node's own properties. Their target is the node, so Tweens::Kill(node) stops them all.
#pragma once

#include "engine/core/tween.h"
#include "engine/scene/node.h"

namespace coloring {

Tween TweenPosition(Node& node, glm::vec2 to, float seconds);
Tween TweenLocalPosition(Node& node, glm::vec2 to, float seconds);
Tween TweenAnchoredPosition(Node& node, glm::vec2 to, float seconds);
Tween TweenScale(Node& node, glm::vec2 to, float seconds);
inline Tween TweenScale(Node& node, float to, float seconds) { return TweenScale(node, glm::vec2(to), seconds); }
Tween TweenOpacity(Node& node, float to, float seconds);

// A jolt that swings out and dies away, leaving the value as it was.
struct Punch {
  float seconds = 0.3f;
  int vibrato = 10;      // Swings per second; there is always at least one.
  float elasticity = 1;  // How far it swings the other way, from 0 to 1.
};

Tween PunchScale(Node& node, glm::vec2 strength, Punch punch);
Tween PunchRotation(Node& node, float degrees, Punch punch);

}  // namespace coloring
