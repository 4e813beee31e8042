/*
 * Runs frames at chosen rates and checks what the performance component makes of them: a
 * slow-device mark, a target frame rate, a screen kept awake and a beta overlay. The component is
 * added after the launch, and screen changes, focus, pauses and touches reach it through the
 * running app. RunAt turns a rate and a duration into frames, and SlowWindows builds whole judging
 * windows from it.
 */
#include "foundation/performance/set_performance.h"

#include "engine/core/application.h"
#include "foundation/foundation_test.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

class Governor : public FoundationTest {
 protected:
  void LaunchWith(SetPerformance::Config config = {}) {
    Launch();
    Scene::Root().AddChild("SetPerformance").Add<SetPerformance>(std::move(config));
    SetPerformance::OnDeviceGotSlow.Subscribe(&Scene::Root(), [this] { ++timesGotSlow; });
  }

  void RunAt(int fps, double seconds) {
    // The number of frames decides the end, not a summed time, so rounding errors cannot pile up:
    // 16 fps for 5.0625 s gives exactly 81 frames.
    for (int i = 0; i < fps * seconds; ++i) RunSlowFrame(1.0 / fps);
  }

  // At this rate a long window is nine short ones of nine frames.
  void SlowWindows(int count) { RunAt(16, 5.0625 * count); }

  int timesGotSlow = 0;
};

TEST_F(Governor, ThreeJudgedSlowWindowsInARowMarkTheDeviceOnce) {
  LaunchWith();
  SlowWindows(3);  // The first is too soon after the start.
  RunAt(25, 5.2);
  SlowWindows(2);
  // The window after a screen change is skipped without breaking the row: two slow ones stand,
  // this one is not counted, and the next makes three.
  Navigator::OnScreenNameChange.Raise(ScreenName::Gallery);
  SlowWindows(1);
  EXPECT_FALSE(SetPerformance::IsDeviceSlow());

  SlowWindows(1);
  EXPECT_TRUE(SetPerformance::IsDeviceSlow());
  EXPECT_TRUE(appAnalytics.Has("Performance", "Slow Device Detected", "Yes"));
  // Even slower frames change nothing once the device is marked: the long rate stays at 16 and the
  // event is not raised again.
  RunAt(10, 30);
  EXPECT_EQ(timesGotSlow, 1);
  EXPECT_EQ(SetPerformance::CurrentFPS_Long(), 16);
  EXPECT_NEAR(SetPerformance::MaxFPS(), 25, 0.01);
}

TEST_F(Governor, AnAppWithoutFocusIsNotJudged) {
  LaunchWith();
  GetEngine().SetFocus(false);
  SlowWindows(8);
  EXPECT_FALSE(SetPerformance::IsDeviceSlow());
}

TEST_F(Governor, BrowsingRunsFasterThanColoring) {
  // The option alone lifts nothing; outside a beta, coloring is held to 32.
  LaunchWith({.useUnlimitedFpsWhenBeta = true});
  Navigator::OnScreenNameChange.Raise(ScreenName::NormalColoring);
  EXPECT_EQ(Application::TargetFrameRate(), 32);
  Navigator::OnScreenNameChange.Raise(ScreenName::Index);
  EXPECT_EQ(Application::TargetFrameRate(), 60);
}

TEST_F(Governor, TheScreenMaySleepAMinuteAfterTheLastTouchOrInTheBackground) {
  LaunchWith();
  RunAt(4, 55);
  EXPECT_TRUE(Application::KeepsScreenAwake());
  RunAt(4, 10);
  EXPECT_FALSE(Application::KeepsScreenAwake());
  Tap({10, 10});
  RunAt(4, 10);
  EXPECT_TRUE(Application::KeepsScreenAwake());

  Pause();
  // At the check the tap is only 25 s old, so it is the background that lets the screen sleep.
  RunAt(4, 15);
  EXPECT_FALSE(Application::KeepsScreenAwake());
  Resume();
  RunAt(4, 11);
  EXPECT_TRUE(Application::KeepsScreenAwake());
}

TEST_F(Governor, ABetaShowsTheRatesAndStaysAwakeAndFast) {
  const LogCapture quiet;
  device.appVersion = "1.55";
  std::string overlay;
  LaunchWith({.useUnlimitedFpsWhenBeta = true, .showOverlay = [&](const std::string& line) { overlay = line; }});
  EXPECT_EQ(overlay, " 00.0 fps (.5s) - 00.0 fps (5s) - 00.0 (max)");

  Navigator::OnScreenNameChange.Raise(ScreenName::NormalColoring);
  RunAt(16, 60);
  RunAt(8, 20);
  EXPECT_EQ(overlay, " 08.0 fps (.5s) - 08.0 fps (5s) - 16.0 (max)");
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_TRUE(Application::KeepsScreenAwake());
}

}  // namespace
}  // namespace coloring
