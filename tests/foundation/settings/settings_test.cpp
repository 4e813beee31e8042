/*
 * Covers what is kept between starts: the first-start record, session and build numbers,
 * migrations, sticky flags and the A/B test scenario. Stored preferences, files and the clock are
 * prepared, a launch reads and updates them, and the tests look at what is left. Because the store
 * outlives a launch, repeated launches are successive sessions of one install, until Reinstall
 * begins a new one.
 */
#include <set>

#include "foundation/foundation_test.h"
#include "foundation/settings/persistive_settings.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using Settings = FoundationTest;

TEST_F(Settings, TheFirstStartIsRecordedOnceAndSessionsAreCounted) {
  Launch();
  EXPECT_EQ(preferences.GetInt("SessionNr"), 1);
  EXPECT_EQ(preferences.GetInt("BuildVersionLastSession"), 54);

  SkipHours(36);
  Launch();
  EXPECT_EQ(AppSettings::SessionNumber(), 2);
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 54);
  EXPECT_EQ(AppSettings::AppInstallDate(), "03/05/2021 14:07:09");
  EXPECT_NEAR(DayTool::Instance()->NumberOfDaysSinceFirstStart(), 1.5, 0.001);

  // The days are brought up to date on the return too, without a new launch: 36 and 12 hours make
  // 2 days.
  Pause();
  SkipHours(12);
  Resume();
  EXPECT_NEAR(DayTool::Instance()->NumberOfDaysSinceFirstStart(), 2, 0.001);
}

TEST_F(Settings, AnInstallOlderThanTheRecordCountsAsBuildOne) {
  // A stored start day with no stored build marks the install as an older one.
  preferences.SetFloat("firstAppStartDay", 100);
  Launch();
  EXPECT_EQ(AppSettings::BuildVersionFirstInstall(), 1);
}

TEST_F(Settings, AnUnreadableFirstStartIsWrittenAnew) {
  // Not only words fail: 12 is a number but no acceptable start, and the longest one does not fit
  // 64 bits.
  for (const char* stored : {"soon", "12", "-99999999999999999999", "-5000000000000000000"}) {
    preferences.SetString("TimeFirstStartUp", stored);
    Launch();
    EXPECT_EQ(preferences.GetString("TimeFirstStartUp"), std::to_string(DateTime::Now().ToBinary())) << stored;
  }
}

TEST_F(Settings, OddVersionsAreBetasAndOnlyTheyLog) {
  const LogCapture quiet;
  // The number at the end decides, 53 and 1 being odd. The last version is odd as well, but does
  // not fit a 32-bit int and counts as no beta.
  const std::pair<const char*, bool> versions[] = {
      {"1.53", true}, {"v2.0.1", true}, {"1.54", false}, {"dev", false}, {"99999999999", false}};
  for (const auto& [version, isBeta] : versions) {
    device.appVersion = version;
    Launch();
    EXPECT_EQ(AppSettings::IsRunningAsBeta(), isBeta) << version;
    EXPECT_EQ(Log::IsEnabled(), isBeta) << version;
  }
}

TEST_F(Settings, MigrationsFollowTheBuildOfTheLastSession) {
  // The second number tells how many of the three old items outlive the start: the jpg is removed
  // up to build 15, UseCategories up to 17 and the raw cache up to 39. A last session in build 17
  // thus spares just the jpg, which makes 1.
  const std::pair<int, int> survivorsByBuild[] = {{15, 0}, {16, 1}, {17, 1}, {18, 2}, {39, 2}, {40, 3}, {55, 3}};
  for (const auto& [build, survivors] : survivorsByBuild) {
    SCOPED_TRACE(build);
    for (const char* file : {"createdMandala/a.jpg", "createdMandala/a.png", "cache/a.raw"})
      dataFolder.Write(file, "x");
    preferences.SetInt("UseCategories", 1);
    preferences.SetInt("BuildVersionLastSession", build);
    Launch();
    EXPECT_TRUE(dataFolder.Has("createdMandala/a.png"));
    EXPECT_EQ(dataFolder.Has("createdMandala/a.jpg"), survivors >= 1);
    EXPECT_EQ(preferences.HasKey("UseCategories"), survivors >= 2);
    EXPECT_EQ(dataFolder.Has("cache/a.raw"), survivors >= 3);
    EXPECT_EQ(preferences.GetInt("BuildVersionLastSession"), 54);
  }
}

TEST_F(Settings, AStickyFlagKeepsTheValueOfItsFirstReading) {
  remoteConfig.served = {{"OfferLineTool", "false"}, {"UseFinishScreen", "false"}};
  Launch();
  // This reading comes before the fetch and fixes the default true, so the served false no longer
  // matters. UseFinishScreen is first read after the fetch and therefore keeps false.
  EXPECT_TRUE(PersistiveSettings::OfferLineTool());
  Wait(0.5);
  EXPECT_TRUE(PersistiveSettings::OfferLineTool());
  EXPECT_FALSE(PersistiveSettings::UseFinishScreen());
  EXPECT_TRUE(appAnalytics.Has("UI2020_UIMode", "UseFinishScreen", "False"));

  Launch();
  EXPECT_FALSE(PersistiveSettings::UseFinishScreen());
}

TEST_F(Settings, TheFinishPopupIsForInstallsAfterBuild26) {
  RemoteSettings::Settings().UsePopupForFinish = true;
  preferences.SetInt("BuildVersionFirstInstall", 26);
  EXPECT_FALSE(PersistiveSettings::UsePopupForFinish());
  // The refusal stores nothing, otherwise the flag would be stuck at false for the next reading.
  EXPECT_FALSE(preferences.HasKey("UsePopupForFinish"));
  preferences.SetInt("BuildVersionFirstInstall", 27);
  EXPECT_TRUE(PersistiveSettings::UsePopupForFinish());
}

TEST_F(Settings, TheContentTablesReferOnlyToWhatExists) {
  std::set<std::string> pages;
  for (const PageInCategory& row : SettingsTheme::ColoringPagesInCategory()) pages.insert(row.page);
  EXPECT_EQ(pages.size(), 208);
  for (const std::string& page : SettingsTheme::PopularColoringPages().at(1)) EXPECT_TRUE(pages.contains(page)) << page;
  for (const auto& [page, batch] : SettingsTheme::ColoringPagesInBatch()) {
    EXPECT_TRUE(pages.contains(page) && SettingsTheme::DaysBeforeReleaseBatchOffColoringPages().contains(batch))
        << page;
  }
}

TEST_F(Settings, OnlyAnEnrolledInstallThatStartsInsideTheWindowJoinsTheAbTest) {
  constexpr const char* kScenario = "AB_Scenario_UI2020BasicTest1";
  // A call is a new install that starts at the given moments in order and then reads its scenario.
  const auto scenarioAfter = [&](int enrolment, std::initializer_list<const char*> starts) {
    Reinstall();
    preferences.SetInt("UI2020BasicTest1_enabled", enrolment);
    for (const char* now : starts) {
      SetNow(now);
      Launch();
    }
    return preferences.GetString(kScenario, "none");
  };
  constexpr const char *kBefore = "2020-09-09 23:59:00", *kInside = "2020-09-15 12:00:00",
                       *kAfter = "2020-09-24 00:01:00";

  EXPECT_EQ(scenarioAfter(0, {kInside}), "none");
  // A start before the window shuts the install out even if it starts again inside, while one that
  // joined inside keeps its scenario after the end.
  EXPECT_EQ(scenarioAfter(1, {kBefore, kInside}), "none");
  EXPECT_EQ(scenarioAfter(1, {kAfter}), "none");
  EXPECT_FALSE(preferences.HasKey("Started_Before_AB_Test"));
  EXPECT_EQ(scenarioAfter(1, {kInside, kAfter}), "0");

  // An unreadable scenario is replaced by 0, and two calls still lead to a single event.
  preferences.SetString(kScenario, "nonsense");
  Restart();
  AnalyticsHandler::SetAnalyticsMode();
  ABTest::SetABTestSettings();
  ABTest::SetABTestSettings();
  EXPECT_EQ(preferences.GetString(kScenario), "0");
  Scene::Root().AddChild("Analytics").Add<AnalyticsHandler>();
  Wait(0.5);
  ASSERT_EQ(appAnalytics.Named("ABTest").size(), 1);
  EXPECT_TRUE(appAnalytics.Has("ABTest", "UI2020BasicTest1", "0"));
}

}  // namespace
}  // namespace coloring
