// Owns the one banner and the one interstitial, and keeps them loaded. When they appear is the policy's decision.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/ads_sdk.h"

namespace coloring {

class AdsSdkAdapter : public Component {
 public:
  struct Config {
    int BannerTopMarginPercentage = 10;    // Despite its name, the margin is one part in this many.
    std::vector<std::string> TestDevices;  // Only for beta builds.
  };

  // The flag says whether it was a video, which it never is.
  static inline StaticEvent<bool> OnVideoOrInterstitialOpened;
  static inline StaticEvent<bool> OnVideoOrInterstitialClosed;  // Five frames after the app is in front again.
  static inline StaticEvent<int> OnBannerHeightSet;
  static inline StaticEvent<> OnBannerAdOpened;
  static inline StaticEvent<> OnBannerAdClosed;

  explicit AdsSdkAdapter(Config config) : _config(std::move(config)) {}

  // The pixels to keep free for the banner, with its margin.
  static int BannerHeight() { return *_bannerHeight; }
  // An ad has loaded into the view, and fits in that room.
  static bool BannerPresent() { return *_bannerPresent; }
  static bool IsFullSceenAddVisible() { return *_isFullSceenAddVisible; }

  // Only the first id counts.
  void SetAdsAppId(std::string_view key);
  void SetAdsBannerUnitID(std::string_view id) { _bannerUnit = id; }
  void SetAdsInterstitialUnitID(std::string_view id);
  void SetBackfillAdsInterstitialUnitID(std::string_view id) { _backfillUnit = id; }

  // ---- The banner

  void InitBanner() { InitBanner(_bannerUnit, false); }
  void InitBanner(std::string adUnitId, bool hide);
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void SetBannerHeight();
  void DisableBannerPermanently();
  void ResetPermanentBannerHide() { _permanentBannerHide = false; }
  float GetBannerHeightInPixels() const { return _banner ? _banner->SizeInPixels().y : 0; }
  float GetBannerWidthInPixels() const { return _banner ? _banner->SizeInPixels().x : 0; }

  // ---- The interstitial

  void InitInterstitial(std::string adUnitId);
  bool IsInterstitialAdReady() const { return _interstitial && _interstitial->IsLoaded(); }

  // Ends in the closed event, whether or not there is an ad to show.
  void ShowInterstitial();
  void DisableInterstitialsPermanently() { _permanentInterstitialsHide = true; }

 private:
  void OnQuit() override;

  AdRequest NewRequest() const;
  void HandleBannerLoaded();
  void HandleInterstitialFailed(const std::string& message);
  void HandleInterstitialClosed();
  void LoadInterstitial(const std::string& unit);

  Task LoadNewBannerDeferred(float seconds);
  Task LoadNewInterstitialDeferred();
  static Task WaitForFocussedAfterVideoClosed(bool wasVideo);

  static inline PerRun<int> _bannerHeight;
  static inline PerRun<bool> _bannerPresent;
  static inline PerRun<bool> _isFullSceenAddVisible;

  Config _config;
  std::string _appId, _bannerUnit;
  std::string _primaryUnit, _backfillUnit, _currentUnit;  // Of the interstitial.
  std::unique_ptr<BannerView> _banner;
  std::unique_ptr<InterstitialAd> _interstitial;
  bool _bannerInitProcessRunning = false;
  bool _showsWhenLoaded = false;  // A show was asked for while no ad that fits was there.
  bool _permanentBannerHide = false;
  bool _permanentInterstitialsHide = false;
};

}  // namespace coloring
