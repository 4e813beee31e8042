// Keeps a released drag moving for a few frames, so that a flick feels like it has weight.
#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace coloring {

class Glide {
 public:
  static constexpr float InertiaZoomContainer = 0.68f;  // The speed that is left after each frame.
  static constexpr float InertiaCutOff = 0.65f;         // Pixels per frame that count as standing still.

  void Push(glm::vec2 pixelsPerFrame) { _pushForce = pixelsPerFrame; }
  void Release() { _hasPushed = true; }
  void Stop() { *this = {}; }
  void StopAlong(int axis) { _pushForce[axis] = 0; }

  // This frame's movement; nothing before the release, and once the page has come to rest.
  std::optional<glm::vec2> Step() {
    if (_hasPushed && glm::length(_pushForce) < InertiaCutOff) Stop();
    if (!_hasPushed) return std::nullopt;
    const glm::vec2 step = _pushForce;
    _pushForce *= InertiaZoomContainer;
    return step;
  }

 private:
  glm::vec2 _pushForce{};
  bool _hasPushed = false;
};

}  // namespace coloring
