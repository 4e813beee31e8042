// What the app and its host tell each other: the screen, focus, the frame rate, the wish to quit.
#pragma once

#include "engine/core/geometry.h"
#include "engine/core/per_run.h"

namespace coloring {

// The one screen that the app sees for the whole run. World units are its pixels.
class Screen {
 public:
  // The screen is this many UI units high, whatever its pixels.
  static constexpr float kUiHeight = 1000;

  static int Width() { return _size->x; }
  static int Height() { return _size->y; }
  static glm::ivec2 Size() { return *_size; }
  static float PixelsPerUiUnit() { return static_cast<float>(Height()) / kUiHeight; }
  static glm::vec2 UiSize() { return glm::vec2(Size()) / PixelsPerUiUnit(); }

 private:
  friend class Engine;
  static inline PerRun<glm::ivec2> _size{{1080, 1920}};
};

class Application {
 public:
  static bool HasFocus() { return *_hasFocus; }
  static bool IsPaused() { return *_isPaused; }

  // The host ends the run after this frame.
  static void Quit() { *_wantsToQuit = true; }
  static bool WantsToQuit() { return *_wantsToQuit; }

  static int TargetFrameRate() { return *_targetFrameRate; }
  static void SetTargetFrameRate(int framesPerSecond) { *_targetFrameRate = framesPerSecond; }

  // Whether the screen never sleeps, instead of following the system's setting.
  static bool KeepsScreenAwake() { return *_keepsScreenAwake; }
  static void SetKeepsScreenAwake(bool awake) { *_keepsScreenAwake = awake; }

 private:
  friend class Engine;
  static inline PerRun<bool> _hasFocus{true};
  static inline PerRun<bool> _isPaused;
  static inline PerRun<bool> _wantsToQuit;
  static inline PerRun<int> _targetFrameRate{60};
  static inline PerRun<bool> _keepsScreenAwake;
};

}  // namespace coloring
