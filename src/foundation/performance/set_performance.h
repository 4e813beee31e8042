// Chooses the frame rate for each screen, measures the one reached, notices a slow device, and keeps the screen awake
// while the user is busy.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/ports/navigator.h"

namespace coloring {

class SetPerformance : public Component {
 public:
  struct Config {
    // Both for beta builds only.
    bool useUnlimitedFpsWhenBeta = false;
    std::function<void(const std::string& line)> showOverlay;
  };

  static constexpr float FPS_TRESHOLD_SLOW_DEVICE = 25;
  static constexpr int NO_OF_TIMES_BELOW_FPSTRESHOLD_BEFORE_DEEMED_SLOW = 3;
  static constexpr float SECONDS_AFTER_FOCUS_WINDOWCHANGE_NO_MEASURING = 10;
  static constexpr float FPS_MEASURING_INTERVAL_SHORT = 0.5f;
  static constexpr float FPS_MEASURING_INTERVAL_LONG = 5;
  static constexpr float KEEP_SCREEN_AWAKE_SECONDS = 60;
  static constexpr int NORMAL_FRAMERATE = 32;
  static constexpr int EXTREME_FRAMERATE = 60;

  // At most once per run.
  static inline StaticEvent<> OnDeviceGotSlow;

  SetPerformance() = default;
  explicit SetPerformance(Config config) : _config(std::move(config)) {}

  static bool IsDeviceSlow() { return _readings->isDeviceSlow; }

  // Frames per second; 0 until the first window has closed.
  static float CurrentFPS_Short() { return _readings->shortFps; }
  static float CurrentFPS_Long() { return _readings->longFps; }
  static float MaxFPS() { return _readings->maxFps; }

  void ResetFPSCounter();

 private:
  struct Readings {
    bool isDeviceSlow;
    float shortFps, longFps, maxFps;
  };

  void OnCreate() override;
  void OnUpdate() override;
  void OnFocus(bool hasFocus) override;
  void OnPause(bool isPaused) override;

  void HandleScreenNameChange(ScreenName name);
  void Measure();
  void JudgeLongWindow();
  void ShowOverlay() const;
  void StartKeepingScreenAwake();
  Task KeepScreenAwake();

  static inline PerRun<Readings> _readings;
  Config _config;
  double _lastInputDetectedAt = 0;
  double _lastFocusScreenchangeAt = 0;
  int _noOffTimesBelowTreshold = 0;
  double _dt = 0;
  int _frameCount = 0;
  double _dtLong = 0;
  int _frameCountLong = 0;
  TaskHandle _keepScreenAwake;
};

}  // namespace coloring
