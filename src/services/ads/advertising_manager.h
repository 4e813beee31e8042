// The ads policy: when ads start, when the banner hides, and at which moments an interstitial may come.
#pragma once

#include <optional>

#include "engine/scene/singleton.h"
#include "foundation/ports/interstitials.h"

namespace coloring {

class AdsSdkAdapter;

class AdvertisingManager : public Singleton<AdvertisingManager>, public Interstitials {
 public:
  struct Config {
    Handle<Node> GUIContainer;  // In UI units.
    Handle<AdsSdkAdapter> adapter;
  };

  explicit AdvertisingManager(Config config) : _config(std::move(config)) {}

  // Starts ads once, and only after the user has accepted the privacy policy.
  void InitializeAdvertising();

  void ShowBanner(bool show);
  void SetGUIContainerForBannerHeight() override;
  bool BannerTemporaryHidden() const { return _bannerTemporaryHidden; }
  bool IsBannerBeingShown() const { return _isBannerBeingShown; }

  // Switches drawing off when one is due; switching it on again is up to the action.
  void ShowInterstitial(InterstitialMoments moment, Action actionAfterInterstitial) override;
  bool BusyWithInterstitial() const override { return _busyWithInterstitial; }
  void AfterInterstitialClosed();

 private:
  void OnCreate() override { InitializeAdvertising(); }

  void InitAds();
  Task KeepCheckingForInternet();
  Task LoadBanners();
  Task InitInterstitials();

  static bool IsInterstitialMomentActivated(InterstitialMoments moment);
  bool IsInterstitialDue() const;
  void OnInterstitialHidden();
  void OnAdsBannerShown() { _isBannerBeingShown = true; }
  void AfterClosePopups() { ShowBanner(true); }

  Config _config;
  Action _onInterstitialFinished;
  std::optional<double> _lastTimeInterstitialShown;
  TaskHandle _reachabilityCheck;
  bool _busyWithInterstitial = false;
  bool _bannerTemporaryHidden = false;
  bool _isBannerBeingShown = false;
  bool _isAdsInitStarted = false;
  bool _isInitDone = false;  // Started, and with a network.
};

}  // namespace coloring
