/*
 * Plays the app's start on a simulated clock: the loading scene, the queue of delayed jobs and the
 * splash screen. The splash tests vary when the remote settings arrive, then check when the splash
 * node disappears, how often it tells of hiding, and which analytics events and preferences it
 * leaves behind.
 */
#include <gmock/gmock.h>

#include "catalogue/startup/app_start_delayed_method_handler.h"
#include "catalogue/startup/loading_app.h"
#include "catalogue/startup/splash_loader.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/performance/set_performance.h"
#include "foundation/remote/remote_settings.h"
#include "support/platform_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::Pair;

using StartUp = EngineTest;

TEST_F(StartUp, TheLoadingSceneStaysUntilFrameTwenty) {
  Scene::Define("_Loading", [](Node& scene) { scene.Add<LoadingApp>(); });
  Scene::Define("_MainScene", [](Node&) {});
  Scene::Load("_Loading");
  RunFrames();
  // The main scene is loaded beside the loading scene, which stays for some frames more.
  EXPECT_TRUE(Scene::IsLoaded("_MainScene"));
  WaitUntil([] { return !Scene::IsLoaded("_Loading"); });
  EXPECT_EQ(Clock::FrameCount(), 20);
}

TEST_F(StartUp, JobsRunAfterTenFramesATenthOfASecondApart) {
  std::vector<std::pair<std::string, int>> runs;
  const auto job = [&runs](std::string name) {
    return [&runs, name] { runs.emplace_back(name, Clock::FrameCount()); };
  };
  AppStartDelayedMethodHandler::AddMethod(job("first"), job("callback"));
  // An entry may have an empty job; its callback still runs.
  AppStartDelayedMethodHandler::AddMethod({}, job("second"));
  Scene::Root().AddChild("Jobs").Add<AppStartDelayedMethodHandler>();
  Wait(1);
  // The queue has been worked through by now, and a job added later is not picked up.
  AppStartDelayedMethodHandler::AddMethod(job("too late"));
  Wait(1);
  // A job and its callback share a frame. At 60 frames a second a tenth is six frames, so the next
  // comes at 11 + 6 = 17, or one later by rounding.
  EXPECT_THAT(runs, ElementsAre(Pair("first", 11), Pair("callback", 11), Pair("second", testing::AnyOf(17, 18))));
}

class SplashTest : public PlatformTest {
 protected:
  void ShowSplash() {
    Node& node = Scene::Root().AddChild("Managers");
    node.Add<AnalyticsHandler>();
    node.Add<SetPerformance>();
    splash = Scene::Root().AddChild("Splash");
    splash->Add<SplashLoader>(SplashLoader::Config{.SecondsWaitForSettingsOnFirstSession = 2});
    // Static events lose their listeners when a run ends, so this has to be subscribed again after
    // Restart.
    Splash::OnSplashLoaderHide.Subscribe(&node, [this] { ++hideCount; });
  }

  double SecondsUntilGone() {
    WaitUntil([this] { return !splash; });
    // The clock's reading when the node is gone, not the time spent in this call.
    return Clock::RealTime();
  }

  static void Retrieve() { RemoteSettings::OnRemoteSettingsRetrieved.Raise(false); }

  Handle<Node> splash;
  int hideCount = 0;
};

TEST_F(SplashTest, WithSettingsItGoesAsSoonAsTheFrameRateIsKnownAndReportsThemOnce) {
  ShowSplash();
  Wait(0.4);
  Retrieve();
  Retrieve();
  EXPECT_NEAR(SecondsUntilGone(), 0.53, 0.04);
  // Runs past the two-second limit, which must not hide the splash a second time.
  Wait(3);
  EXPECT_EQ(hideCount, 1);
  EXPECT_EQ(appAnalytics.Named("AppStart").size(), 1);
  EXPECT_TRUE(appAnalytics.Has("Splashloader_Hide", "FirebaseRetrieved", "true"));

  Restart();
  ShowSplash();
  Wait(0.4);
  Retrieve();
  SecondsUntilGone();
  // The settings arrive in this second run too, but their first arrival is still expected once.
  EXPECT_EQ(appAnalytics.Named("Firebase_Remote_Retrieved_Firsttime").size(), 1);
}

TEST_F(SplashTest, SettingsThatComeBeforeTheAnalyticsModeIsKnownAreReportedAsItHides) {
  ShowSplash();
  Wait(0.1);
  // Makes sure that the settings really come while analytics is off; otherwise the test would
  // prove nothing.
  ASSERT_EQ(AnalyticsHandler::Mode(), AnalyticMode::Off);
  Retrieve();
  SecondsUntilGone();
  EXPECT_TRUE(appAnalytics.Has("Firebase_Remote_Retrieved_Firsttime", "TimeNeeded", 0));
  EXPECT_TRUE(appAnalytics.Has("Splashloader_Hide", "FirebaseRetrieved", "true"));
  EXPECT_TRUE(preferences.HasKey("isFirstAppsStart"));
}

TEST_F(SplashTest, WithoutSettingsItGivesUpAndTheirFirstArrivalIsLeftForALaterRun) {
  ShowSplash();
  EXPECT_NEAR(SecondsUntilGone(), 2.07, 0.04);
  // Comes after the splash has gone. It must neither hide again nor write the key that marks the
  // first arrival as reported.
  Retrieve();
  EXPECT_EQ(hideCount, 1);
  EXPECT_FALSE(preferences.HasKey("isFirstAppsStart"));
}

TEST_F(SplashTest, ASlowAndWeakDeviceIsWaitedForUntilFrameHundredAndHalfASecond) {
  device.sdkLevel = 22;
  ShowSplash();
  while (Clock::FrameCount() < 50) RunSlowFrame(0.1);
  Retrieve();
  while (splash && Clock::FrameCount() < 200) RunSlowFrame(0.1);
  // Frame 100 and then half a second, which is five of these slow frames.
  EXPECT_NEAR(Clock::FrameCount(), 105, 1);
  EXPECT_TRUE(appAnalytics.Has("Splashloader_Hide", "FirebaseRetrieved", "false"));
}

}  // namespace
}  // namespace coloring
