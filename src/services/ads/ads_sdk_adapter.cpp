/*
 * Wraps the ads SDK's objects so that their callbacks become static events, per-run state and
 * timed reloads. The unit ids are stored first, and InitBanner and InitInterstitial then create
 * the objects and subscribe to them. A failed load starts a task that waits and loads again. The
 * banner's height and presence are static, so layout code can read them without holding the
 * adapter.
 */
#include "services/ads/ads_sdk_adapter.h"

#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/helpers/strings.h"
#include "foundation/settings/app_settings.h"

namespace coloring {

void AdsSdkAdapter::SetAdsAppId(std::string_view key) {
  // AdvertisingManager::InitAds may run more than once, and a repeated call ends here instead of
  // initializing the SDK again.
  if (!_appId.empty()) return Log::Warning("The ads app id was set before");
  _appId = key;
  AdsSdk::Get().Initialize(_appId);
}

void AdsSdkAdapter::SetAdsInterstitialUnitID(std::string_view id) {
  _primaryUnit = id;
  // An empty id clears the primary unit but leaves the current one, from which the next reload
  // takes its unit.
  if (!id.empty()) _currentUnit = id;
}

AdRequest AdsSdkAdapter::NewRequest() const {
  if (!AppSettings::IsRunningAsBeta()) return {};
  AdRequest request{_config.TestDevices};
  std::erase(request.testDevices, "");
  return request;
}

void AdsSdkAdapter::OnQuit() {
  if (_banner) _banner->Hide();
  _banner.reset();
  _interstitial.reset();
}

// ---- The banner

void AdsSdkAdapter::InitBanner(std::string adUnitId, bool hide) {
  if (adUnitId.empty()) return Log::Warning("No banner unit id was found");
  if (_permanentBannerHide) return;
  // While this is set, LoadBanner returns at once and HideBanner leaves the view alone, even when
  // a subscriber to the height event calls them from inside SetBannerHeight.
  _bannerInitProcessRunning = true;
  *_bannerPresent = false;
  _bannerUnit = std::move(adUnitId);

  AdsSdk& sdk = AdsSdk::Get();
  // The width is in scaled units, not pixels: 1080 pixels at a scale of 3 give 360. Assigning also
  // destroys a view left from an earlier call.
  _banner =
      sdk.CreateAdaptiveBanner(_bannerUnit, static_cast<int>(static_cast<float>(Screen::Width()) / sdk.DeviceScale()));
  _banner->OnAdLoaded.Subscribe(this, &AdsSdkAdapter::HandleBannerLoaded);
  _banner->OnAdFailedToLoad.Subscribe(this, [this] { StartTask(LoadNewBannerDeferred(60)); });
  _banner->OnAdOpening.Subscribe(this, [] { OnBannerAdOpened.Raise(); });
  _banner->OnAdClosed.Subscribe(this, [] { OnBannerAdClosed.Raise(); });

  SetBannerHeight();
  _bannerInitProcessRunning = false;
  if (hide) HideBanner();
}

void AdsSdkAdapter::SetBannerHeight() {
  // With 10 parts, a view 150 pixels high reserves 165. Below 2 there is no margin, which also
  // avoids dividing by zero. Without a view the former height stays, and the event is still raised
  // with it.
  const int parts = _config.BannerTopMarginPercentage;
  if (_banner)
    *_bannerHeight = RoundToInt(GetBannerHeightInPixels() * (parts < 2 ? 1 : 1 + 1 / static_cast<float>(parts)));
  OnBannerHeightSet.Raise(BannerHeight());
}

void AdsSdkAdapter::LoadBanner() {
  if (_bannerInitProcessRunning || _bannerUnit.empty()) return;
  if (!_banner) InitBanner();
  if (_banner) _banner->LoadAd(NewRequest());
}

void AdsSdkAdapter::ShowBanner() {
  if (_permanentBannerHide) return;
  if (!_banner) return LoadBanner();
  // A hidden view stays hidden when an ad loads into it, so the wish is kept until one that fits is there.
  _showsWhenLoaded = !BannerPresent();
  if (BannerPresent()) _banner->Show();
}

void AdsSdkAdapter::HideBanner() {
  // Cleared before anything else, so that an ad still loading does not undo the hide when it
  // arrives.
  _showsWhenLoaded = false;
  if (!_banner) return Log::Warning("There is no banner view to hide");
  if (!_bannerInitProcessRunning) _banner->Hide();
}

void AdsSdkAdapter::DisableBannerPermanently() {
  *_bannerHeight = 0;
  _permanentBannerHide = true;
  HideBanner();
  OnBannerHeightSet.Raise(0);
}

// The view is measured again because the room was reserved from its size before this load. With
// 165 pixels reserved, an ad of 150 fits, while one of 180 is hidden and another is requested
// after 30 seconds.
void AdsSdkAdapter::HandleBannerLoaded() {
  // One taller than its room would cover the controls, so it counts as not there, and no later show brings it back.
  *_bannerPresent = BannerHeight() >= RoundToInt(GetBannerHeightInPixels());
  if (!BannerPresent()) {
    HideBanner();
    StartTask(LoadNewBannerDeferred(30));
  } else if (std::exchange(_showsWhenLoaded, false)) {
    _banner->Show();
  }
}

Task AdsSdkAdapter::LoadNewBannerDeferred(float seconds) {
  co_await Seconds(seconds);
  LoadBanner();
  // While no fitting ad is present, this only records the wish to show one, which
  // HandleBannerLoaded then carries out.
  ShowBanner();
}

// ---- The interstitial

void AdsSdkAdapter::InitInterstitial(std::string adUnitId) {
  if (adUnitId.empty()) return;
  _primaryUnit = std::move(adUnitId);
  _currentUnit = _primaryUnit;
  LoadInterstitial(_currentUnit);
}

void AdsSdkAdapter::LoadInterstitial(const std::string& unit) {
  _interstitial = AdsSdk::Get().CreateInterstitial(unit);
  _interstitial->OnAdFailedToLoad.Subscribe(this, &AdsSdkAdapter::HandleInterstitialFailed);
  _interstitial->OnAdClosed.Subscribe(this, &AdsSdkAdapter::HandleInterstitialClosed);
  _interstitial->OnAdOpening.Subscribe(this, [] {
    *_isFullSceenAddVisible = true;
    OnVideoOrInterstitialOpened.Raise(false);
  });
  _interstitial->LoadAd(NewRequest());
}

void AdsSdkAdapter::ShowInterstitial() {
  if (!_permanentInterstitialsHide && IsInterstitialAdReady()) return _interstitial->Show();
  StartTask(WaitForFocussedAfterVideoClosed(false));
}

void AdsSdkAdapter::HandleInterstitialFailed(const std::string& message) {
  // Case and underscores are evened out first, so "ERROR_CODE_NO_FILL" and "No fill" both match.
  const bool isNoFill = Contains(ReplaceAll(ToLower(message), "_", " "), "no fill");
  // Only a no-fill on the primary unit leads to the backfill unit. Any other failure, or a no-fill
  // on the backfill unit, leads back to the primary one. If the chosen id is empty, the current
  // unit is tried again.
  const std::string& candidate = isNoFill && _currentUnit == _primaryUnit ? _backfillUnit : _primaryUnit;
  if (!candidate.empty()) _currentUnit = candidate;
  StartTask(LoadNewInterstitialDeferred());
}

void AdsSdkAdapter::HandleInterstitialClosed() {
  *_isFullSceenAddVisible = false;
  StartTask(LoadNewInterstitialDeferred());
  ShowBanner();
  StartTask(WaitForFocussedAfterVideoClosed(false));
}

Task AdsSdkAdapter::LoadNewInterstitialDeferred() {
  // LoadInterstitial replaces the object whose callback started this task, so the wait also lets
  // that callback return first. The unit is read after the wait.
  co_await Seconds(7);
  LoadInterstitial(_currentUnit);
}

Task AdsSdkAdapter::WaitForFocussedAfterVideoClosed(bool wasVideo) {
  while (!Application::HasFocus()) co_await NextFrame();
  co_await Frames(5);
  OnVideoOrInterstitialClosed.Raise(wasVideo);
}

}  // namespace coloring
