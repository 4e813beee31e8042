/*
 * Launches the app under different remote settings and compares what two recording backends,
 * appAnalytics and socialAnalytics, receive from AnalyticsHandler. The settings have to be in
 * place before the launch, and events logged before the backends are ready wait in a queue. The
 * tests cover the form of the parameters, the effect of the mode, the queue and the counters that
 * persist between launches.
 */
#include "foundation/foundation_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public FoundationTest {
 protected:
  void LaunchInMode(const char* mode) {
    // Has to be set before the launch, which fetches it.
    remoteConfig.served = {{"analytics_mode", mode}};
    LaunchAndSettle();
    // The launch sends events of its own. Dropping them lets a test compare the whole list with
    // its own events.
    ForgetEvents();
  }

  // Parameters that the handler adds by itself. The social backend gets the build number as text,
  // hence the second form.
  const AnalyticsParameter build{"BuildVersionFirstInstall", 54};
  const AnalyticsParameter buildAsText{"BuildVersionFirstInstall", "54"};
  const AnalyticsParameter session{"SessionNr", 1};
};

TEST_F(Analytics, AParameterCarriesItsTextItsNumberOrYes) {
  LaunchInMode("max");
  // Without a text or a number the parameter says Yes. A number of 0 still counts as given, and a
  // text and a number together are sent as two parameters of the same name.
  AnalyticsHandler::LogDefaultActivityEvent(LogType::IndexButtons, "Gallery");
  AnalyticsHandler::LogDefaultActivityEvent(LogType::MandalaCreatorAction, "Segments", {}, 0);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::StampAction, "Both", "text", 7);
  // Without a parameter name there is nothing to attach the text and the number to, so both are
  // dropped.
  AnalyticsHandler::LogDefaultActivityEvent(LogType::AppStart, {}, "ignored", 7);
  AnalyticsHandler::LogScreen("canvas");

  EXPECT_EQ(appAnalytics.events, (std::vector<RecordedEvent>{{"IndexButtons", {build, {"Gallery", "Yes"}}},
                                                             {"MandalaCreatorAction", {build, {"Segments", 0}}},
                                                             {"StampAction", {build, {"Both", "text"}, {"Both", 7}}},
                                                             {"AppStart", {build}}}));
  EXPECT_THAT(appAnalytics.screens, ElementsAre("canvas"));
  // This backend keeps one value per name, and the number, which comes last, wins over the text.
  EXPECT_EQ(socialAnalytics.events.at(2), (RecordedEvent{"StampAction", {buildAsText, session, {"Both", 7}}}));
  EXPECT_TRUE(socialAnalytics.Has("Screen", "Name", "canvas"));
}

TEST_F(Analytics, TheModeDecidesWhatAPageStartSends) {
  const std::pair<const char*, std::vector<std::string>> modes[] = {
      {" MAX ", {"UI2020_Action", "StartedNewColoringPage", "S1ColoringPagesStart"}},
      {"max, or Min", {"StartedNewColoringPage"}},
      {"", {}},
  };
  for (const auto& [mode, events] : modes) {
    // Each mode needs a fresh install, or the count of started pages would go on from the previous
    // round.
    Reinstall();
    LaunchInMode(mode);
    AnalyticsHandler::StartedPaintingNewColoringPage("CleanColoringPage", "owl", "");
    EXPECT_EQ(appAnalytics.Names(), events) << mode;
    EXPECT_EQ(socialAnalytics.Names(), events) << mode;
    // The page is counted even when the mode sends no event.
    EXPECT_EQ(AppSettings::TotalColoringPagesStarted(), 1);
  }
}

TEST_F(Analytics, EventsWaitForTheBackendsInOrderAndWithinABound) {
  socialAnalytics.holdsStartUp = true;
  remoteConfig.outcome = FetchStatus::Failed;
  preferences.SetInt("AnalyticsFirstSessionSent", 1);
  LaunchAndSettle();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::OpenPopup);  // Before the mode is known.
  Splash::OnSplashLoaderHide.Raise();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::AppStart);
  for (int i = 0; i < 1000; ++i) AnalyticsHandler::LogAction(action_category::kColoring, std::to_string(i));
  // Only the social backend is held up, but the other one has to wait as well.
  EXPECT_THAT(appAnalytics.events, IsEmpty());

  // The mode changes while the events are still queued. Switching it off does not discard what was
  // accepted before.
  RemoteSettings::Settings().analytics_mode = "off";
  socialAnalytics.holdsStartUp = false;
  Wait(0.5);
  EXPECT_EQ(AnalyticsHandler::Mode(), AnalyticMode::Off);
  // Far more was logged than the queue holds. The entries below show that the oldest are kept and
  // the newest dropped: entry 3 is action 1, after OpenPopup, AppStart and action 0.
  ASSERT_EQ(socialAnalytics.events.size(), AnalyticsHandler::kMaxQueuedEvents);
  EXPECT_EQ(appAnalytics.events[0].name, "OpenPopup");
  EXPECT_EQ(appAnalytics.events[1].name, "AppStart");
  EXPECT_EQ(appAnalytics.events[3].Parameter("Coloring"), AnalyticsValue("1"));
}

TEST_F(Analytics, ABackendThatFailedOrIsNotNamedGetsNothing) {
  // One backend that is not available must not hold up the other, which still gets the events of
  // the launch.
  appAnalytics.isAvailable = false;
  LaunchAndSettle();
  EXPECT_THAT(appAnalytics.events, IsEmpty());
  EXPECT_THAT(socialAnalytics.Names(), ElementsAre("AppVersionDetails", "SmallScreen"));

  appAnalytics.isAvailable = true;
  // Naming a single service shuts out the other one. The space and the unusual capitals must not
  // matter.
  remoteConfig.served = {{"analytics_services", " FireBase"}};
  LaunchAndSettle();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::AppStart);
  EXPECT_THAT(appAnalytics.Names(), ElementsAre("FirstFirebaseConfigFetched", "ADS_InterstitialMode", "AppStart"));
  EXPECT_THAT(socialAnalytics.events, IsEmpty());
  EXPECT_EQ(appAnalytics.userProperties["InstallationDay"], "Friday");
  EXPECT_EQ(appAnalytics.userProperties["DeviceSize"], "5");
}

TEST_F(Analytics, APageIsFinishedOnceAndThenFinishedAgain) {
  LaunchInMode("min");
  // Sends nothing, as the list of names below shows.
  AnalyticsHandler::FinishedPaintingColoringPage();  // No page has been opened.
  AnalyticsHandler::ResetUserColoringActions("owl", "CleanColoringPage", static_cast<float>(Clock::RealTime()));
  AnalyticsHandler::SetStampToolUsed(true);
  AnalyticsHandler::IncreaseStampsUsed();
  // The time spent is cut to whole seconds, so 2.9 is reported as 2.
  Wait(2.9);
  AnalyticsHandler::FinishedPaintingColoringPage();
  // The same page finished twice is sent under another name and does not raise the total, which is
  // still 1 in the second event.
  AnalyticsHandler::FinishedPaintingColoringPage();

  ASSERT_THAT(appAnalytics.Names(), ElementsAre("FinishedColoringPage", "FinishedColoringPageAgain"));
  EXPECT_EQ(appAnalytics.events[1].parameters, (AnalyticsParameters{session,
                                                                    build,
                                                                    {"ColoringType", "CleanColoringPage"},
                                                                    {"ColoringName", "owl"},
                                                                    {"TimeSpent", 2},
                                                                    {"NewPainting", "No"},
                                                                    {"UsedText", "No"},
                                                                    {"UsedStamps", "Yes"},
                                                                    {"UsedLineTool", "No"},
                                                                    {"TotalColoringPagesFinished", 1}}));
  EXPECT_TRUE(socialAnalytics.Has("FinishedColoringPage", "CategoryScenario", "-"));
  // The social backend also gets an event under one of its own names, with the number of finished
  // pages as the level.
  EXPECT_TRUE(socialAnalytics.Has("fb_mobile_level_achieved", "StampsAdded", 1));
  EXPECT_TRUE(socialAnalytics.Has("fb_mobile_level_achieved", "fb_level", 1));
}

TEST_F(Analytics, StampMilestonesAreForInstallsThatHaveAlwaysCounted) {
  LaunchInMode("max");
  for (int i = 0; i < 14; ++i) AnalyticsHandler::IncreaseStampsUsed();
  // Fourteen stamps do not yet bring the S10 milestone. It comes with the fifteenth, below.
  EXPECT_THAT(appAnalytics.Names(), ElementsAre("S1StampsCreated", "S5StampsCreated"));
  ForgetEvents();

  // Pretends that the app was first installed as build 46. Stamps still send their milestones for
  // that build, while the blank page only raises its counter.
  preferences.SetInt("BuildVersionFirstInstall", 46);
  AnalyticsHandler::IncreaseStampsUsed();
  AnalyticsHandler::IncreaseBlankPagesUsed();
  EXPECT_THAT(appAnalytics.Names(), ElementsAre("S10StampsCreated"));
  EXPECT_EQ(preferences.GetInt("NumberOfBlankPagesCreated"), 1);
}

TEST_F(Analytics, EachRetentionDayIsSentOnceWhateverTheMode) {
  LaunchInMode("off");
  // The days add up over the visits: 2.5, then 7.5, then 7.6. A launch makes up for every
  // milestone passed since the last one, so day 7.5 brings both 3 and 7, and the last visit has
  // nothing left to send.
  const std::pair<double, std::vector<std::string>> visits[] = {
      {2.5, {"Retention_1_day", "Retention_2_days"}}, {5, {"Retention_3_days", "Retention_7_days"}}, {0.1, {}}};
  for (const auto& [daysLater, events] : visits) {
    SkipHours(24 * daysLater);
    LaunchAndSettle();
    EXPECT_EQ(appAnalytics.Names(), events);
  }
}

TEST_F(Analytics, TheOfflineShareIsReportedOnceBackOnline) {
  // The network changes while the app is paused, so the resume is the first to see the new state.
  const auto comeBack = [this](bool isOnline) {
    Pause();
    device.isNetworkReachable = isOnline;
    Resume();
  };
  const auto spend = [this](bool isOnline, int seconds) {
    device.isNetworkReachable = isOnline;
    // Four frames of a quarter second make one second.
    for (int i = 0; i < seconds * 4; ++i) RunSlowFrame(0.25);
  };
  LaunchInMode("max");
  Splash::OnSplashLoaderHide.Raise();

  spend(false, 60);
  comeBack(true);
  // Coming back online clears the stored time. These 60 seconds were not reported either, as the
  // check for InternetDisabled below covers them too.
  EXPECT_EQ(preferences.GetFloat("secondsNoInternet"), 0);

  spend(true, 65);
  spend(false, 65);
  // Resuming while still offline must keep the time for later and send nothing.
  comeBack(false);
  EXPECT_FALSE(appAnalytics.Has("InternetDisabled"));
  comeBack(true);
  // 65 of 130 seconds make 50 percent. Had the first 60 offline seconds been kept, the share would
  // be 125 of 190, about 66.
  EXPECT_TRUE(appAnalytics.Has("InternetDisabled", "TimeNoInternetPercentage", 50));
  // One activation for the launch and one for each of the three resumes.
  EXPECT_EQ(socialAnalytics.activationCount, 4);
}

}  // namespace
}  // namespace coloring
