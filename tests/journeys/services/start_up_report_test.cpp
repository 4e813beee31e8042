// What the app reports of its own start: the remote settings arrive a frame or two in, before the analytics mode is
// known.
#include "journeys/journey.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

class StartUpReport : public Journey {
 protected:
  bool Reported(std::string_view event, std::string_view parameter) {
    return AppEvents().Has(event, parameter, "Yes") && SocialEvents().Has(event, parameter, "Yes");
  }
  static bool IsFirstFetchMarked() { return Preferences::Get().HasKey("FirstFirebaseConfigFetched"); }
};

TEST_F(StartUpReport, TheFirstFetchIsReportedOnceAndTheInterstitialModeInEveryRun) {
  Launch();
  EXPECT_TRUE(Reported("FirstFirebaseConfigFetched", "Success"));
  EXPECT_TRUE(Reported("ADS_InterstitialMode", "before"));
  EXPECT_TRUE(IsFirstFetchMarked());

  Restart();
  EXPECT_FALSE(AppEvents().Has("FirstFirebaseConfigFetched"));
  EXPECT_TRUE(Reported("ADS_InterstitialMode", "before"));
}

TEST_F(StartUpReport, AFirstFetchThatTheModeDropsIsReportedByTheFirstRunThatSendsIt) {
  SetRemoteValues(R"({"analytics_mode": "min"})");
  Launch();
  EXPECT_FALSE(AppEvents().Has("FirstFirebaseConfigFetched") || AppEvents().Has("ADS_InterstitialMode"));
  EXPECT_FALSE(IsFirstFetchMarked());

  SetRemoteValues(R"({"analytics_mode": "max"})");
  Restart();
  EXPECT_TRUE(Reported("FirstFirebaseConfigFetched", "Success"));
  EXPECT_TRUE(IsFirstFetchMarked());
}

}  // namespace
}  // namespace coloring
