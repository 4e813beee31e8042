/*
 * Builds tweens from pairs of Node getters and setters, so each step also drops cached geometry or
 * asks for a redraw as a direct call would. The punches share PunchProperty, which adds a passing
 * offset to the value instead of steering it to a target.
 */
#include "engine/scene/node_tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace coloring {
namespace {

// From 0 out to 1, through ever smaller swings, and back to 0.
float PunchAmount(const Punch& punch, float t) {
  if (t >= 1) return 0;
  // A swing is half a sine wave, and each is lower than the last. Vibrato 10 over 0.3 seconds
  // gives 3 - 1 = 2 swings: up to 1 at t = 0.25, then down to -0.5 times the elasticity at t =
  // 0.75.
  const float swings = std::max(1.f, std::floor(static_cast<float>(punch.vibrato) * punch.seconds) - 1);
  const float wave = std::sin(t * swings * std::numbers::pi_v<float>) * (1 - std::floor(t * swings) / swings);
  return wave < 0 ? wave * punch.elasticity : wave;
}

template <class Value>
Tween PunchProperty(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), Value strength, Punch punch) {
  // Adds only its own share, so that overlapping punches still end where the first began.
  auto apply = [&node, get, set, strength, punch, applied = Value{}](float t) mutable {
    // On a scale of 1, offsets 0.2, -0.1 and 0 give 1.2, then 1.2 - 0.2 - 0.1 = 0.9, then 1 again.
    const Value offset = strength * PunchAmount(punch, t);
    (node.*set)((node.*get)() - std::exchange(applied, offset) + offset);
  };
  // PunchAmount already shapes the motion, so t has to advance evenly.
  return Tween(node, punch.seconds, apply).Eased(Ease::Linear);
}

}  // namespace

Tween TweenPosition(Node& node, glm::vec2 to, float seconds) {
  return TweenProperty(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween TweenLocalPosition(Node& node, glm::vec2 to, float seconds) {
  return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenAnchoredPosition(Node& node, glm::vec2 to, float seconds) {
  return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenScale(Node& node, glm::vec2 to, float seconds) {
  return TweenProperty(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween TweenOpacity(Node& node, float to, float seconds) {
  return TweenProperty(node, &Node::Opacity, &Node::SetOpacity, to, seconds);
}

Tween PunchScale(Node& node, glm::vec2 strength, Punch punch) {
  return PunchProperty(node, &Node::Scale, &Node::SetScale, strength, punch);
}

Tween PunchRotation(Node& node, float degrees, Punch punch) {
  return PunchProperty(node, &Node::Rotation, &Node::SetRotation, degrees, punch);
}

}  // namespace coloring
