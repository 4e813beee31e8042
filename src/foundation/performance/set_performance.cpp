/*
 * Counts frames into short windows, which add up to long ones, and judges the device by the long
 * averages. OnUpdate drives this and also notes the latest input, which a separate repeating task
 * uses to decide whether the screen stays awake. Focus and screen changes restart a settling time
 * in which no window is judged. The readings are static, so the getters work without an instance.
 */
#include "foundation/performance/set_performance.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/settings/app_settings.h"

namespace coloring {
namespace {

constexpr float kKeepAwakeCheckSeconds = 10;
constexpr float kFpsAfterReset = 30;

bool IsForBrowsing(ScreenName name) {
  return name == ScreenName::Index || name == ScreenName::Gallery || name == ScreenName::ColoringSelector;
}

}  // namespace

void SetPerformance::OnCreate() {
  _lastFocusScreenchangeAt = Clock::RealTime();
  Navigator::OnScreenNameChange.Subscribe(this, &SetPerformance::HandleScreenNameChange);
  Application::SetTargetFrameRate(EXTREME_FRAMERATE);
  Application::SetKeepsScreenAwake(true);
  StartKeepingScreenAwake();
  ShowOverlay();
}

void SetPerformance::OnUpdate() {
  if (Input::AnyPressed()) _lastInputDetectedAt = Clock::RealTime();
  // Once the device counts as slow the verdict stands, so measuring goes on only in beta, where
  // the overlay can show it.
  if (!IsDeviceSlow() || AppSettings::IsRunningAsBeta()) Measure();
}

// Losing focus restarts the settling time just as gaining it does.
void SetPerformance::OnFocus(bool /*hasFocus*/) { _lastFocusScreenchangeAt = Clock::RealTime(); }

void SetPerformance::OnPause(bool isPaused) {
  if (isPaused) {
    // The task is stopped first so that it cannot switch the setting on again during the pause.
    _keepScreenAwake.Stop();
    Application::SetKeepsScreenAwake(false);
  } else {
    StartKeepingScreenAwake();
  }
}

void SetPerformance::HandleScreenNameChange(ScreenName name) {
  _lastFocusScreenchangeAt = Clock::RealTime();
  // The time is noted before this return, so settling applies in beta too. The frame rate then
  // stays as OnCreate set it.
  if (_config.useUnlimitedFpsWhenBeta && AppSettings::IsRunningAsBeta()) return;
  Application::SetTargetFrameRate(IsForBrowsing(name) ? EXTREME_FRAMERATE : NORMAL_FRAMERATE);
}

void SetPerformance::ResetFPSCounter() {
  _dt = 0;
  _frameCount = 0;
  _readings->shortFps = kFpsAfterReset;
}

void SetPerformance::Measure() {
  ++_frameCount;
  ++_frameCountLong;
  _dt += Clock::RealDeltaTime();
  if (_dt <= FPS_MEASURING_INTERVAL_SHORT) return;

  // For example, 31 frames in 0.51 s give about 60.8.
  _readings->shortFps = static_cast<float>(_frameCount / _dt);
  _readings->maxFps = std::max(MaxFPS(), CurrentFPS_Short());
  // The long window grows by whole short ones: at 0.51 s each, it closes with the tenth, at 5.1 s.
  _dtLong += _dt;
  if (_dtLong > FPS_MEASURING_INTERVAL_LONG) {
    _readings->longFps = static_cast<float>(_frameCountLong / _dtLong);
    // Must follow the new longFps, which it reads, and precede the reset for the next window.
    JudgeLongWindow();
    _frameCountLong = 0;
    _dtLong = 0;
  }
  _dt = 0;
  _frameCount = 0;
  ShowOverlay();
}

void SetPerformance::JudgeLongWindow() {
  const bool hasSettled = Clock::RealTime() - _lastFocusScreenchangeAt > SECONDS_AFTER_FOCUS_WINDOWCHANGE_NO_MEASURING;
  // A window skipped here neither adds to the run of slow ones nor ends it.
  if (IsDeviceSlow() || !hasSettled || !Application::HasFocus()) return;

  // Only consecutive slow windows count: averages of 24, 23, 26 and 24 give 1, 2, 0 and 1.
  _noOffTimesBelowTreshold = CurrentFPS_Long() < FPS_TRESHOLD_SLOW_DEVICE ? _noOffTimesBelowTreshold + 1 : 0;
  if (_noOffTimesBelowTreshold < NO_OF_TIMES_BELOW_FPSTRESHOLD_BEFORE_DEEMED_SLOW) return;
  // Set before the event, so that its listeners already see a slow device. The check above then
  // keeps the event from being raised again.
  _readings->isDeviceSlow = true;
  OnDeviceGotSlow.Raise();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::Performance, "Slow Device Detected");
}

void SetPerformance::ShowOverlay() const {
  if (!_config.showOverlay || !AppSettings::IsRunningAsBeta()) return;
  // Padding to four characters keeps the line steady: 9.5 is shown as "09.5".
  _config.showOverlay(fmt::format(" {:04.1f} fps (.5s) - {:04.1f} fps (5s) - {:04.1f} (max)", CurrentFPS_Short(),
                                  CurrentFPS_Long(), MaxFPS()));
}

void SetPerformance::StartKeepingScreenAwake() {
  // Both creation and resuming come here, and the running test keeps a second loop from starting.
  if (!_keepScreenAwake.IsRunning() && !AppSettings::IsRunningAsBeta()) _keepScreenAwake = StartTask(KeepScreenAwake());
}

Task SetPerformance::KeepScreenAwake() {
  while (true) {
    co_await Seconds(kKeepAwakeCheckSeconds);
    // Checked only every 10 s, so the screen is released a little late: after input at 3 s, the
    // check at 60 s still holds it and the one at 70 s lets go.
    Application::SetKeepsScreenAwake(Clock::RealTime() - _lastInputDetectedAt < KEEP_SCREEN_AWAKE_SECONDS);
  }
}

}  // namespace coloring
