// What the app and its host tell each other: the screen, focus, the frame rate, the wish to quit.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

  // Every way out asks the guard first: closing the window, and every quit that the app makes itself. False keeps the
  // run going, for the app to ask the user, and to Quit() if that is the answer. Without a guard the run just ends.
  static void SetCloseGuard(std::function<bool()> mayClose) { *_closeGuard = std::move(mayClose); }
  static bool MayClose() { return !*_closeGuard || (*_closeGuard)(); }

  // What the run could not write as it ended, by name. The host tells the user once the run is over, and fails.
  static void ReportLostWork(std::string what) { _lostWork->push_back(std::move(what)); }
  static const std::vector<std::string>& LostWork() { return *_lostWork; }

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
  static inline PerRun<std::function<bool()>> _closeGuard;
  static inline PerRun<std::vector<std::string>> _lostWork;
  static inline PerRun<int> _targetFrameRate{60};
  static inline PerRun<bool> _keepsScreenAwake;
};

}  // namespace coloring
