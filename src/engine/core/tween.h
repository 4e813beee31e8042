// Values that move over time. A tween starts by itself in the frame it is made, and ends with its target.
//
//   TweenScale(node, 1.1f, 0.4f).Delay(0.4f).Then(TweenScale(node, 1, 0.1f)).OnComplete([this] { Show(); });
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace coloring {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutSine, OutBack };

struct TweenState;

// Refers to a tween; dropping it changes nothing, and one that has ended ignores every call.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // Calls `apply` every frame with the eased progress; the last call has exactly 1.
  Tween(const Object& target, float seconds, std::function<void(float progress)> apply);

  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;  // OutQuad unless set.
  Tween OnComplete(Action action) const;

  // Plays `count` times; with `backAndForth` every second time runs backwards.
  Tween Repeat(int count, bool backAndForth = false) const;

  // Holds `next` back until this one is complete, and returns it as the handle of the whole sequence.
  Tween Then(Tween next) const;

  // These three take in the earlier steps of a sequence.
  bool IsActive() const;
  void Complete() const;
  void Kill() const;

 private:
  std::weak_ptr<TweenState> _state;
};

class Tweens {
 public:
  // Stop without reaching the end and without their completion actions.
  static void Kill(const Object& target);
  static void KillAll();

  static void Complete(const Object& target);

  // For the engine.
  static void Advance(float seconds);
};

inline float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline glm::vec2 Lerp(glm::vec2 from, glm::vec2 to, float t) { return from * (1 - t) + to * t; }

// Moves a property to `to` from the value it has when the tween begins, which is after any delay.
template <class Target, class Value, class Getter, class Setter>
Tween TweenProperty(Target& target, Getter get, Setter set, Value to, float seconds) {
  return Tween(target, seconds, [&target, get, set, to, from = std::optional<Value>()](float t) mutable {
    if (!from) from = std::invoke(get, target);
    std::invoke(set, target, Lerp(*from, to, t));
  });
}

// Does nothing for a while: a pause in a sequence, or a delayed call through OnComplete.
inline Tween TweenPause(const Object& target, float seconds) {
  return Tween(target, seconds, [](float) {});
}

}  // namespace coloring
