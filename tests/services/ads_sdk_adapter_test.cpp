/*
 * Puts a fake advertising SDK under the adapter and plays the part of the network by raising the
 * events of the ads it created. The adapter owns those ads, while the fake keeps plain pointers to
 * the latest banner and interstitial so that tests can reach them. Retries and delayed reports
 * depend on engine time, so the tests move it on with Wait and RunFrames and then look at what the
 * fake recorded.
 */
#include "services/ads/ads_sdk_adapter.h"

#include <gmock/gmock.h>

#include "support/platform_test.h"

namespace coloring {
namespace {

using testing::ElementsAre;

class FakeBanner : public BannerView {
 public:
  float height = 50;
  // Counts calls of LoadAd, so a banner that has just been created stands at 0.
  int loads = 0;
  bool isHidden = false;

  void LoadAd(const AdRequest& /*request*/) override { ++loads; }
  void Show() override { isHidden = false; }
  void Hide() override { isHidden = true; }
  glm::vec2 SizeInPixels() const override { return {320, height}; }
};

class FakeInterstitial : public InterstitialAd {
 public:
  void LoadAd(const AdRequest& /*request*/) override {}
  void Show() override {}
  bool IsLoaded() const override { return false; }
};

// The test raises the events of the latest ads.
class FakeAdsSdk : public AdsSdk {
 public:
  std::vector<std::string> appIds, interstitialUnits;
  // Not owned, and replaced whenever another ad of the kind is created, so a test should read it
  // afresh after a retry.
  FakeBanner* banner = nullptr;
  FakeInterstitial* interstitial = nullptr;

  void Initialize(const std::string& appId) override { appIds.push_back(appId); }
  float DeviceScale() const override { return 2; }
  std::unique_ptr<BannerView> CreateAdaptiveBanner(const std::string& /*unitId*/, int /*width*/) override {
    return Create(banner);
  }
  std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override {
    interstitialUnits.push_back(unitId);
    return Create(interstitial);
  }

 private:
  // The type of the pointer passed in decides which fake is made. The pointer is noted before
  // ownership goes to the caller.
  template <class Kind>
  static std::unique_ptr<Kind> Create(Kind*& latest) {
    auto ad = std::make_unique<Kind>();
    latest = ad.get();
    return ad;
  }
};

class Adapter : public PlatformTest {
 protected:
  // This body runs after the members are built, so the adapter can reach the fake SDK only from
  // here on.
  Adapter() { AdsSdk::Connect(sdk); }

  FakeAdsSdk sdk;
  AdsSdkAdapter& adapter = Scene::Root().AddChild("Ads").Add<AdsSdkAdapter>(AdsSdkAdapter::Config{});
};

TEST_F(Adapter, OnlyTheFirstAppIdCounts) {
  adapter.SetAdsAppId("first");
  adapter.SetAdsAppId("second");
  EXPECT_THAT(sdk.appIds, ElementsAre("first"));
}

TEST_F(Adapter, ABannerThatIsTooTallOrFailsIsLoadedAgainLater) {
  adapter.InitBanner("unit", /*hide=*/false);
  EXPECT_EQ(AdsSdkAdapter::BannerHeight(), 55);
  FakeBanner& banner = *sdk.banner;
  // A height equal to the room of 55 still fits, and one more does not.
  for (const int height : {55, 56}) {
    banner.height = static_cast<float>(height);
    banner.OnAdLoaded.Raise();
    EXPECT_EQ(banner.isHidden, height > 55);
  }
  banner.OnAdFailedToLoad.Raise("Timeout");
  // Loads about 30 seconds apart give none after 29.5 seconds, one after 59 and two after 88.5.
  for (const int loads : {0, 1, 2}) {
    Wait(29.5);
    EXPECT_EQ(banner.loads, loads);
  }
}

TEST_F(Adapter, ABannerTooTallForItsRoomIsNotThereUntilOneThatFitsHasLoaded) {
  adapter.InitBanner("unit", /*hide=*/false);
  FakeBanner& banner = *sdk.banner;
  banner.height = 56;
  banner.OnAdLoaded.Raise();
  EXPECT_FALSE(AdsSdkAdapter::BannerPresent());
  // Asking for the banner must not bring up an ad that is too tall, but the wish holds once one
  // that fits has loaded.
  adapter.ShowBanner();
  EXPECT_TRUE(banner.isHidden);

  Wait(30.1);
  ASSERT_EQ(banner.loads, 1);
  EXPECT_TRUE(banner.isHidden) << "Not before the new ad is there";
  banner.height = 50;
  banner.OnAdLoaded.Raise();
  EXPECT_TRUE(AdsSdkAdapter::BannerPresent());
  EXPECT_FALSE(banner.isHidden);
}

TEST_F(Adapter, TheBackfillUnitGetsOneTurnAfterNoFill) {
  adapter.InitInterstitial("primary");
  // The wait is long enough for the adapter to create its next ad, so the following call raises
  // its event on that one.
  const auto fail = [this](const char* message) {
    sdk.interstitial->OnAdFailedToLoad.Raise(message);
    Wait(7.1);
  };
  fail("No fill");
  adapter.SetBackfillAdsInterstitialUnitID("backfill");
  // The timeout leads to the primary unit again, "NO_FILL" to the backfill, and the backfill's own
  // failure back to the primary. The first failure came before a backfill was set, so it too led
  // to the primary.
  for (const char* message : {"Timeout", "Error: NO_FILL", "no fill"}) fail(message);
  EXPECT_THAT(sdk.interstitialUnits, ElementsAre("primary", "primary", "primary", "backfill", "primary"));
}

TEST_F(Adapter, AClosingIsReportedOnceTheAppIsInFrontAndEvenWithoutAnAd) {
  int closings = 0;
  AdsSdkAdapter::OnVideoOrInterstitialClosed.Subscribe(&adapter, [&] { ++closings; });
  adapter.InitInterstitial("primary");
  // The ad closes while the app is in the background, and the second that passes there must not
  // bring the report.
  GetEngine().SetFocus(false);
  sdk.interstitial->OnAdClosed.Raise();
  Wait(1);
  GetEngine().SetFocus(true);
  // The report comes in the sixth frame after the focus returns, not in the first five.
  RunFrames(5);
  EXPECT_EQ(closings, 0);
  RunFrames();
  EXPECT_EQ(closings, 1);

  // The fake interstitial says it is not loaded, so there is nothing to show. The closing is
  // reported all the same, so that whoever waits for it can go on.
  adapter.ShowInterstitial();
  RunFrames(6);
  EXPECT_EQ(closings, 2);
}

}  // namespace
}  // namespace coloring
