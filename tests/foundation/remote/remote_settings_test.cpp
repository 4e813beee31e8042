/*
 * Starts the app against a fake remote configuration and checks which values reach the settings
 * and when listeners hear of it. The served values are set before a launch; the app first applies
 * what an earlier run kept, then what the fetch brings, and reports them as cached or fresh. The
 * retrieved list records these reports with the zoom factor in force at that moment, so it shows
 * order as well as content. Kept values survive a launch, while Reinstall drops them.
 */
#include "foundation/foundation_test.h"
#include "support/log_capture.h"

namespace coloring {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Remote : public FoundationTest {
 protected:
  // A launch starts with an empty list, so the expectations speak of the latest run alone.
  void OnStarted() override {
    FoundationTest::OnStarted();
    retrieved.clear();
    RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(
        &Scene::Root(), [this](bool isCached) { retrieved.emplace_back(isCached, Keys().max_zoomfactor); });
  }

  static RemoteDefinitions& Keys() { return RemoteSettings::Settings(); }

  // The two frames let a fetch begun by the return deliver its values before they are checked.
  void LeaveAndComeBack() {
    Pause();
    Resume();
    RunFrames(2);
  }

  // Whether the values were cached, and the zoom factor that the listener saw.
  using Retrieval = std::pair<bool, std::int64_t>;
  std::vector<Retrieval> retrieved;
};

TEST_F(Remote, ALaterRunAppliesTheKeptValuesAndThenTheFreshOnes) {
  remoteConfig.served = {{"max_zoomfactor", "9"}, {"popup_at_start", "Review"}, {"save_as_raw", "false"}};
  Launch();
  Splash::OnSplashLoaderHide.Raise();
  Wait(0.5);
  EXPECT_THAT(retrieved, ElementsAre(Retrieval(false, 9)));
  EXPECT_EQ(Keys().popup_at_start, "Review");
  EXPECT_FALSE(Keys().save_as_raw);
  EXPECT_TRUE(appAnalytics.Has("FirstFirebaseConfigFetched", "Success", "Yes"));

  remoteConfig.served = {{"max_zoomfactor", "4"}};
  Launch();
  Splash::OnSplashLoaderHide.Raise();
  Wait(0.5);
  EXPECT_THAT(retrieved, ElementsAre(Retrieval(true, 9), Retrieval(false, 4)));
  EXPECT_THAT(appAnalytics.Names(), ElementsAre("ADS_InterstitialMode"));
}

TEST_F(Remote, AnInstallThatReportsNothingStillStartsWithTheKeptValues) {
  remoteConfig.served = {{"max_zoomfactor", "9"}, {"analytics_mode", "off"}};
  LaunchAndSettle();
  EXPECT_FALSE(preferences.HasKey("FirstFirebaseConfigFetched")) << "the first fetch has not been reported";

  // Keeping the values must not hang on the mark of the first report: none was stored, yet the 9
  // comes back as cached.
  LaunchAndSettle();
  EXPECT_THAT(retrieved, ElementsAre(Retrieval(true, 9), Retrieval(false, 9)));
}

TEST_F(Remote, AFailedFetchChangesNothingUntilFocusReturnsAfterTheStart) {
  for (const FetchStatus failure : {FetchStatus::Failed, FetchStatus::Throttled, FetchStatus::Pending}) {
    // Without it the 9 fetched in the round before would come back as a cached value.
    Reinstall();
    remoteConfig.served = {{"max_zoomfactor", "9"}};
    remoteConfig.outcome = failure;
    LaunchAndSettle();
    // A fetch would succeed from here on, so the empty list shows that a return this soon after
    // the start does not fetch at all. After another 100 frames it does.
    remoteConfig.outcome = FetchStatus::Success;
    LeaveAndComeBack();
    EXPECT_THAT(retrieved, IsEmpty());
    EXPECT_EQ(Keys().max_zoomfactor, 7);

    RunFrames(100);
    LeaveAndComeBack();
    EXPECT_THAT(retrieved, ElementsAre(Retrieval(false, 9)));
  }
}

TEST_F(Remote, NothingIsFetchedWithoutTheAnalyticsService) {
  appAnalytics.isAvailable = false;
  Launch();
  RunFrames(120);
  LeaveAndComeBack();
  EXPECT_EQ(remoteConfig.fetchCount, 0);
}

TEST_F(Remote, AValueOfTheWrongTypeIsSkippedAloneWithAWarning) {
  // The three unreadable values keep their defaults 2, 7 and true, while those around them are
  // applied.
  remoteConfig.served = {{"start_delay", "7.5"},           {"start_freq", "5"},      {"max_zoomfactor", "lots"},
                         {"showAskForSavePopup", "false"}, {"save_as_raw", "maybe"}, {"analytics_mode", "min"},
                         {"disable_NewCategory", "true"}};
  Launch();
  const LogCapture log;
  Wait(0.5);
  EXPECT_EQ(
      fmt::format("{} {} {} {} {} {} {}", Keys().start_delay, Keys().start_freq, Keys().max_zoomfactor,
                  Keys().showAskForSavePopup, Keys().save_as_raw, Keys().analytics_mode, Keys().disable_NewCategory),
      "2 5 7 false true min true");
  EXPECT_THAT(retrieved, ElementsAre(Retrieval(false, 7)));
  EXPECT_THAT(log.Warnings(), ElementsAre("Remote settings: the value of start_delay is no integer; it is skipped",
                                          "Remote settings: the value of max_zoomfactor is no integer; it is skipped",
                                          "Remote settings: the value of save_as_raw is no boolean; it is skipped"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Remote, BetaValuesAndTheEventNeedAKnownKey) {
  const LogCapture log;
  device.appVersion = "1.55";
  // Upper and lower case matter in a key, so this run brings no known one: there is no event, and
  // the beta value is not applied either.
  remoteConfig.served = {{"MAX_ZOOMFACTOR", "9"}};
  LaunchAndSettle();
  EXPECT_THAT(retrieved, IsEmpty());
  EXPECT_EQ(Keys().inapp_review_maxtries, 3);

  remoteConfig.served = {{"inapp_review_maxtries", "5"}};
  LaunchAndSettle();
  // Once a known key arrives, the beta's 100 wins over the served 5.
  EXPECT_EQ(Keys().inapp_review_maxtries, 100);
}

TEST_F(Remote, TheCombinedKeyOverridesItsSevenKeys) {
  // Fields are trimmed and TRUE is read like true; x and no become false, a and 3.5 become 0, and
  // -2 reads as 2. An empty seventh field still counts, but with six fields or none the combined
  // key is ignored, and the single keys give 8 and a disabled new category.
  const std::pair<const char*, const char*> cases[] = {
      {"1, 2 ,3,TRUE,false,x,true", "1 2 3 true false false true"},
      {"a,-2,3.5,no,true,true,", "0 2 0 false true true false"},
      {"1,2,3,true,true,true", "8 0 0 false false true false"},
      {"", "8 0 0 false false true false"},
  };
  for (const auto& [combined, expected] : cases) {
    remoteConfig.served = {
        {"combinedCategoryScenarios", combined}, {"categorySequenceScenario", "8"}, {"disable_NewCategory", "true"}};
    Reinstall();
    LaunchAndSettle();
    EXPECT_EQ(fmt::format("{} {} {} {} {} {} {}", Keys().categorySequenceScenario,
                          Keys().coloringPagesInCatetorySequenceScenario, Keys().popularCategory_scenario,
                          Keys().disable_PopularCategory, Keys().disable_DailyPagesCategory, Keys().disable_NewCategory,
                          Keys().disable_AllCategory),
              expected);
  }
}

}  // namespace
}  // namespace coloring
