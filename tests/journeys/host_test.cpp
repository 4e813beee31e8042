/*
 * Checks the app's start, pause, resume and restart, and the harness that plays the user, on a
 * fresh install for each test. Some tests expect Tap to throw, because a tap that the app would
 * ignore must fail a test instead of passing unnoticed. Others compare clocks, preferences and log
 * lines across a restart, which keeps the stored data but begins a new run.
 */
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "foundation/ports/navigator.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/day_tool.h"
#include "journeys/journey.h"
#include "platform/preferences.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST_F(Journey, TheShippedConfigurationOffersTheCreatorFromTheVeryFirstStart) {
  // The constructor pointed this at a file holding the shipped values. With no source, the app has
  // to manage on what it brings along.
  remoteConfigSource.clear();
  Launch();
  EXPECT_TRUE(IsShown("IndexDesign"));
}

TEST_F(Journey, AControlUnderAPopupCannotBeTappedUntilThePopupIsAnswered) {
  Launch();
  EXPECT_THAT([&] { Tap("IndexPages"); }, ThrowsMessage<std::runtime_error>(HasSubstr("would take the touch")));
  Tap("PrivacyAccept");
  // The popup needs time to go away, as the same tap was refused while it was open.
  Wait(1);
  EXPECT_NO_THROW(Tap("IndexPages"));
}

// Each of these taps would have done nothing in the app.
TEST_F(Journey, ATapIsAnErrorUnlessTheNodeTakesIt) {
  const auto refused = [](const char* why) { return ThrowsMessage<std::runtime_error>(HasSubstr(why)); };
  Launch();
  EXPECT_THAT([&] { Tap("Card"); }, refused("takes no touch"));  // The consent panel's card, which nothing hears.
  Tap("PrivacyAccept");
  Wait(1);

  Pause();
  EXPECT_THAT([&] { Tap("IndexMystery"); }, refused("in the background"));
  Resume();
  Wait(1);
  EXPECT_EQ(Navigator::Get().CurrentScreenName(), ScreenName::Index);  // Nor did it land as the app came back.

  Tap("IndexPages");
  EXPECT_THAT([&] { Tap("IndexMystery"); }, refused("moved away"));  // The index slides off as the pages come in.
  Wait(2);
  EXPECT_EQ(Navigator::Get().CurrentScreenName(), ScreenName::ColoringSelector);
}

TEST_F(Journey, ABetaLogHasTheDayCounterFromTheFirstStartOn) {
  // Replaces the release version set by the constructor, and has to come before Launch.
  device.appVersion = "1.53";
  const LogCapture log;
  Launch();
  EXPECT_THAT(log.Lines(), Contains(StartsWith("DayTool: this is the first start")));
  Restart();
  EXPECT_THAT(log.Lines(), Contains(StartsWith("DayTool: the first start was on day")));
}

// The app settings ask the day counter before it has been created in its turn.
TEST_F(Journey, TheDayCounterIsOneAndKnowsAnInstallThatPredatesTheFirstBuildRecord) {
  Launch();
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 54);
  EXPECT_THAT(Scene::Root().GetAllInChildren<DayTool>(), testing::SizeIs(1));

  // Only this record goes and the other stored data stays, so the next start finds an older
  // install and reports 1 instead of 54.
  Preferences::Get().DeleteKey("BuildVersionFirstInstall");
  SkipHours(48);
  Restart();
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 1);
  // 48 hours are 2 days, and 0.01 of a day allows about 14 minutes for the runs themselves.
  EXPECT_NEAR(DayTool::Instance()->NumberOfDaysSinceFirstStart(), 2, 0.01);
  EXPECT_THAT(Scene::Root().GetAllInChildren<DayTool>(), testing::SizeIs(1));
}

TEST_F(Journey, TimePassesInTheBackgroundAndBetweenRunsButNoFrameRuns) {
  Launch();
  const int frames = Clock::FrameCount();
  const double runTime = Clock::RealTime();
  const std::int64_t date = Clock::UnixMicroseconds();
  Pause();
  Wait(10);
  Resume();
  RunFrames();
  // The one frame is that of RunFrames; the ten seconds of waiting while paused added none.
  EXPECT_EQ(Clock::FrameCount(), frames + 1);
  EXPECT_NEAR(Clock::RealTime() - runTime, 10, 0.1);

  Restart();
  EXPECT_EQ(Preferences::Get().GetInt("SessionNr"), 2);
  // RealTime starts again with the new run, so the date has moved on by the 10 seconds of the
  // pause plus the age of this run.
  EXPECT_NEAR(static_cast<double>(Clock::UnixMicroseconds() - date) / 1e6, 10 + Clock::RealTime(), 0.1);
}

}  // namespace
}  // namespace coloring
