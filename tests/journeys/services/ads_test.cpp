// The ads policy, with the sample pictures as its ads.
#include <fmt/core.h>

#include "app/theme.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"
#include "foundation/ports/interstitials.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "journeys/canvas_journey.h"
#include "services/ads/ads_sdk_adapter.h"

namespace coloring {
namespace {

using testing::IsEmpty;
using enum InterstitialMoments;

// Launches the app with remote values that turn on the sample ads and checks when interstitials
// and the banner show or stay away. Most tests set the values before the launch or restart that is
// to use them, then wait until an ad has had time to load. Interstitials are reached either by
// walking through pages or by asking the Interstitials port directly through ShowsAdAt. Their
// spacing depends on elapsed time, so the waits and skipped hours before a request are part of
// what is tested. The banner tests compare its bounds with the height set aside for it and with
// the nodes that must stay above it.
class Ads : public CanvasJourney {
 protected:
  // Doubled braces are literal ones for fmt, so only the last pair takes the mode.
  void ServeAds(std::string_view mode = "before") {
    SetRemoteValues(fmt::format(R"({{"desktop_ads_folder": "SampleAds", "interstitial_mode": "{}"}})", mode));
  }

  // Until the first interstitial has loaded.
  void LaunchWithAds(std::string_view mode = "before") {
    ServeAds(mode);
    Launch();
    // The mode test launches four times in a row, so the consent panel is answered only where it
    // is shown.
    if (IsShown("PrivacyAccept")) Tap("PrivacyAccept");
    Wait(7);
  }

  void CloseAd() {
    Tap("AdClose");
    Wait(0.1);
  }

  // With or without an ad, the caller must go on exactly once, and not before the ad is gone.
  bool ShowsAdAt(InterstitialMoments moment) {
    // A counter instead of a flag also catches a second call. With an ad it must read 0 and then 1
    // after CloseAd; without one it is 1 at both checks.
    int continued = 0;
    Interstitials::Get().ShowInterstitial(moment, [&] { ++continued; });
    RunFrames();
    const bool shows = IsShown("AdInterstitial");
    EXPECT_EQ(continued, shows ? 0 : 1);
    if (shows) CloseAd();
    EXPECT_EQ(continued, 1);
    return shows;
  }

  // Returns with the ad still open, so that the caller decides how it ends. The mode is "after" so
  // that no ad comes between the launch and the canvas.
  void ColorAndLeaveIntoAnAd(std::string_view answer) {
    LaunchWithAds("after");
    SkipHours(1);
    OpenPage(*this, "lotus");
    regions = Regions();
    Fill(1, kCherry);
    TapAndLetSlide(*this, "Home");
    Tap(answer);
    WaitUntil([] { return IsShown("AdInterstitial"); });
  }

  static ScreenType ActiveScreen() { return Navigator::Get().ActiveScreen(); }
};

TEST_F(Ads, AnInterstitialComesBeforeAndAfterColoringAndTheWayGoesOn) {
  LaunchWithAds("both");
  SkipHours(1);
  OpenCategory(*this, "Mandalas");
  Tap(ShownTiles().front());
  Wait(1);
  // The canvas may open only from the ad's continuation, so the screen must not have changed yet.
  EXPECT_NE(ActiveScreen(), ScreenType::canvas);
  CloseAd();
  WaitForCanvas(*this);
  regions = Regions();
  Fill(1, kCherry);
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));

  // A new ad needs about half a minute since the last one closed; without this wait the second
  // would not come.
  Wait(31);
  TapAndLetSlide(*this, "Home");
  Tap("Yes");
  Wait(1);
  EXPECT_TRUE(IsShown("AdInterstitial"));
  EXPECT_EQ(ActiveScreen(), ScreenType::canvas);
  // One Back closes the ad and lets the way home go on. The same key must not reach the index as
  // well, where it could ask to quit.
  Back();
  WaitForIndex(*this);
  EXPECT_FALSE(HasAskedToQuit());
  EXPECT_EQ(AppEvents().Named("InterstitialShown").size(), 2);

  OpenNewestDrawing(*this);
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));
}

TEST_F(Ads, QuittingDuringAnInterstitialKeepsTheDrawing) {
  ColorAndLeaveIntoAnAd("Yes");
  // The ad is never closed here, so a save that waited for its continuation would be lost.
  Restart();
  OpenNewestDrawing(*this);
  EXPECT_THAT(ColorOf(1), IsNear(kCherry));
}

TEST_F(Ads, QuittingDuringAnInterstitialDoesNotKeepADiscardedDrawing) {
  ColorAndLeaveIntoAnAd("No");
  Restart();
  OpenGallery(*this);
  EXPECT_THAT(ShownTiles(), IsEmpty());
}

// A close that must ask while an ad covers the app asks over the ad, and the answer is taken there.
TEST_F(Ads, TheCloseQuestionShowsOverAnInterstitialAndTakesTheAnswer) {
  ColorAndLeaveIntoAnAd("Yes");
  // With every write failing the drawing cannot be saved, which makes the close ask instead of
  // going through.
  files.FailWhen([](FileOperation operation, const std::string&) { return operation == FileOperation::Write; });
  Close();
  ASSERT_TRUE(IsRunning());
  RunFrames();
  ASSERT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::CloseAndLoseDrawing);
  EXPECT_TRUE(IsShown("AdInterstitial"));
  Tap("No");
  EXPECT_EQ(PopupLayer::Get().CurrentlyOpenPopup(), PopupType::none);
  EXPECT_TRUE(IsShown("AdInterstitial"));
  EXPECT_FALSE(HasAskedToQuit());

  // The "No" before left app and ad as they were, so a second close has to ask afresh, and "Yes"
  // now accepts the loss.
  Close();
  RunFrames();
  Tap("Yes");
  EXPECT_TRUE(HasAskedToQuit());
}

TEST_F(Ads, TheModeChoosesTheMoments) {
  // " BOTH " shows that blanks and case do not matter, and "always" that an unknown mode brings no
  // interstitial at either moment.
  const struct {
    const char* mode;
    bool before, after;
  } modes[] = {{"before", true, false}, {"after", false, true}, {" BOTH ", true, true}, {"always", false, false}};
  for (const auto& [mode, before, after] : modes) {
    LaunchWithAds(mode);
    SkipHours(1);
    EXPECT_EQ(ShowsAdAt(BeforeStartingColoring), before) << mode;
    Wait(31);
    EXPECT_EQ(ShowsAdAt(AfterColoring), after) << mode;
    Quit();
  }
}

TEST_F(Ads, NoneComesInTheFirstMinuteNorSoonAfterTheLastHasClosed) {
  LaunchWithAds();
  // Waits up to second 59 of the run however long the launch took: at 8.5 it waits 50.5.
  Wait(59 - Clock::RealTime());
  EXPECT_FALSE(ShowsAdAt(BeforeStartingColoring));
  Wait(4);
  Interstitials::Get().ShowInterstitial(BeforeStartingColoring, {});
  // The ad stays open for ten seconds to show that the pause counts from its closing. At the next
  // check about 39 seconds have passed since it opened but only 29 since it closed, so none may
  // come; 1.5 seconds later one may.
  Wait(10);
  CloseAd();
  Wait(29);
  EXPECT_FALSE(ShowsAdAt(BeforeStartingColoring));
  Wait(1.5);
  EXPECT_TRUE(ShowsAdAt(BeforeStartingColoring));
}

TEST_F(Ads, TheBannerWaitsForConsentAndANetworkAndMakesWayForOtherApps) {
  ServeAds();
  Launch();
  Wait(3);
  EXPECT_FALSE(IsShown("AdBanner"));
  // The network goes before consent is given, so that consent alone can be seen not to bring a
  // banner.
  device.isNetworkReachable = false;
  Tap("PrivacyAccept");
  Wait(15);
  device.isNetworkReachable = true;
  // The returning network is not noticed at once: no banner after four seconds, one after six.
  Wait(4);
  EXPECT_FALSE(IsShown("AdBanner"));
  Wait(2);
  EXPECT_TRUE(IsShown("AdBanner"));

  PopupLayer::Get().OpenPopup(PopupType::OtherApps);
  Wait(0.5);
  EXPECT_FALSE(IsShown("AdBanner"));
  Tap("Close");
  EXPECT_TRUE(IsShown("AdBanner"));
}

TEST_F(Ads, ABannerTallerThanItsRoomStaysHiddenWhenAPopupCloses) {
  Launch();
  Tap("PrivacyAccept");
  Wait(3);  // Its room is measured while there are no ads, and so is none.
  ServeAds();
  Pause();
  Resume();  // Which fetches the values that bring ads.
  Wait(61);  // Past the next try after the first had no fill.
  ASSERT_EQ(AdsSdkAdapter::BannerHeight(), 0);
  EXPECT_FALSE(IsShown("AdBanner"));

  // Closing a popup is what brings a hidden banner back in the test above, so that path too must
  // respect the missing room.
  Tap("IndexMystery");
  Wait(0.5);
  Tap("No");
  Wait(0.5);
  EXPECT_FALSE(IsShown("AdBanner")) << "It would cover the index";
  Wait(31);
  EXPECT_FALSE(IsShown("AdBanner"));
}

TEST_F(Ads, TheBannerTakesRoomExactlyInTheRunsThatHaveOne) {
  Launch();
  Tap("PrivacyAccept");
  // Ads, ads again, then none: room left over from an earlier run would show in the last one.
  for (const bool hasAds : {true, true, false}) {
    hasAds ? ServeAds() : SetRemoteValues("{}");
    Restart();
    Wait(2);
    OpenBlankPage(*this);
    ASSERT_EQ(IsShown("AdBanner"), hasAds);
    const float top = hasAds ? ShownNode("AdBanner").WorldBounds().max.y : 0;
    // The room is a tenth more than the bar: a top edge at 100 asks for 110, give or take 1.
    // Without a banner both are 0.
    EXPECT_NEAR(AdsSdkAdapter::BannerHeight(), top * 1.1, 1);
    EXPECT_GE(ShownNode("Family0").WorldBounds().min.y, top);
    EXPECT_THAT(ScreenPixel({540, top + 4}), IsNear(theme::kPaper)) << "The page shows below the bar";
  }
}

TEST_F(Ads, TheIndexShrinksAboveTheBannerButItsRoundButtonsStayAFingertipWide) {
  constexpr float kFingertip = 44;  // In UI units.
  ServeAds();
  Launch();
  Tap("PrivacyAccept");
  for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(1536, 2048)}) {
    SetScreen(screen);
    // The restart lets the index be laid out anew for the changed screen.
    Restart();
    Wait(4);
    ASSERT_TRUE(IsShown("AdBanner")) << screen.x;
    const float bannerTop = ShownNode("AdBanner").WorldBounds().max.y;
    for (const std::string_view name : {"IndexReview", "IndexLanguage"}) {
      const Rect bounds = ShownNode(name).WorldBounds();
      EXPECT_GE(bounds.min.y, bannerTop) << name << " on " << screen.x;
      // The shorter side counts, converted from pixels: at 2 pixels per unit a button of 100 by 90
      // is 45 units wide and passes.
      EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y) / Screen::PixelsPerUiUnit(), kFingertip)
          << name << " on " << screen.x;
    }
  }
}

}  // namespace
}  // namespace coloring
