/*
 * Takes ads from consent to display. InitAds configures the adapter and, once there is a network,
 * starts one task for the banner and one for interstitials, each of which waits for a frame
 * number. Without a network, a third task keeps checking and calls InitAds again. ShowInterstitial
 * stores the caller's action, and AfterInterstitialClosed runs it whether an ad was shown or
 * skipped.
 */
#include "services/ads/advertising_manager.h"

#include "canvas/drawer_main.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/second_count.h"
#include "foundation/helpers/strings.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"
#include "services/ads/ads_sdk_adapter.h"
#include "services/ports/promotions.h"

namespace coloring {
namespace {

// Loading waits until the app has settled.
constexpr int kFirstBannerFrame = 100;
constexpr int kFirstInterstitialFrame = 400;

}  // namespace

void AdvertisingManager::InitializeAdvertising() {
  const bool hasConsent = Preferences::Get().GetInt(pref::kPrivacyPolicyAccepted) == 1 && AppSettings::AsksForConsent();
  // The started flag is touched only once consent holds, so a call that comes too early leaves the
  // start open for a later one.
  if (hasConsent && !std::exchange(_isAdsInitStarted, true)) InitAds();
}

void AdvertisingManager::InitAds() {
  AdsSdkAdapter& adapter = *_config.adapter;
  adapter.SetAdsAppId(SettingsTheme::AdsAppId());
  adapter.SetAdsBannerUnitID(SettingsTheme::BannerAdUnitId());
  adapter.SetAdsInterstitialUnitID(SettingsTheme::InterstitialAdUnitId());
  adapter.InitBanner();
  // Must follow InitBanner, which works out the height that is read here.
  SetGUIContainerForBannerHeight();

  if (VelkorsDeviceInfo::HasInternetConnection()) {
    _isInitDone = true;
    StartTask(LoadBanners());
    StartTask(InitInterstitials());
  } else if (!_reachabilityCheck.IsRunning()) {
    // InitAds can be called by this very task. If the network drops between the two checks, the
    // running test above prevents a second task, and the loop simply goes on.
    _reachabilityCheck = StartTask(KeepCheckingForInternet());
  }
}

Task AdvertisingManager::KeepCheckingForInternet() {
  while (!_isInitDone) {
    co_await Seconds(10);
    if (VelkorsDeviceInfo::HasInternetConnection()) InitAds();
  }
}

// ---- The banner

Task AdvertisingManager::LoadBanners() {
  while (Clock::FrameCount() < kFirstBannerFrame && !_bannerTemporaryHidden) co_await NextFrame();
  // The remote values have arrived since the view was made, and they may have switched the banner on or off.
  _config.adapter->SetBannerHeight();
  SetGUIContainerForBannerHeight();
  _config.adapter->LoadBanner();
  AdsSdkAdapter::OnBannerAdOpened.Subscribe(this, &AdvertisingManager::OnAdsBannerShown);
  Promotions::afterClosePopup.Subscribe(this, &AdvertisingManager::AfterClosePopups);
}

void AdvertisingManager::SetGUIContainerForBannerHeight() {
  // Pixels become UI units: 165 pixels at 3 pixels per unit reserve 55. Only the minimum offset
  // changes, and the maximum is passed back as it was.
  const float reserved = static_cast<float>(AdsSdkAdapter::BannerHeight()) / Screen::PixelsPerUiUnit();
  _config.GUIContainer->SetOffsets({0, reserved}, _config.GUIContainer->OffsetMax());
}

void AdvertisingManager::ShowBanner(bool show) {
  // Kept even before ads have started, when a hide has no other effect.
  _bannerTemporaryHidden = !show;
  if (show) {
    if (!_isBannerBeingShown) _config.adapter->ShowBanner();
  } else if (_isInitDone) {
    _isBannerBeingShown = false;
    _config.adapter->HideBanner();
  }
}

// ---- Interstitials

Task AdvertisingManager::InitInterstitials() {
  while (Clock::FrameCount() < kFirstInterstitialFrame) co_await NextFrame();
  // Subscribed before the first ad is requested, so that its closing is heard.
  AdsSdkAdapter::OnVideoOrInterstitialClosed.Subscribe(this, &AdvertisingManager::OnInterstitialHidden);
  _config.adapter->InitInterstitial(std::string(SettingsTheme::InterstitialAdUnitId()));
}

bool AdvertisingManager::IsInterstitialMomentActivated(InterstitialMoments moment) {
  // " Both " is accepted as "both". A value that is none of the three words, an empty one
  // included, switches interstitials off at either moment.
  const std::string mode = ToLower(Trim(RemoteSettings::Settings().interstitial_mode));
  return mode == "both" || mode == (moment == InterstitialMoments::BeforeStartingColoring ? "before" : "after");
}

bool AdvertisingManager::IsInterstitialDue() const {
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  // Widened before subtracting, so the difference is taken in 64 bits. With a limit of 300, second
  // 300 is still too early and 301 passes.
  if (std::int64_t{SecondCount()} - Promotions::FirstStartSecond() <= remote.seconds_before_first_video_ad)
    return false;
  const auto spacing = static_cast<double>(remote.seconds_between_interstitials);
  // The spacing applies only after a first interstitial. With 120 seconds, an ad closed at 1000
  // blocks the next one up to and including 1120.
  return _isInitDone && (!_lastTimeInterstitialShown || Clock::RealTime() - *_lastTimeInterstitialShown > spacing);
}

void AdvertisingManager::ShowInterstitial(InterstitialMoments moment, Action actionAfterInterstitial) {
  // Stored before the checks, because each early return below runs the action from this field. An
  // action still waiting there is replaced.
  _onInterstitialFinished = std::move(actionAfterInterstitial);
  if (!IsInterstitialMomentActivated(moment) || !IsInterstitialDue()) return AfterInterstitialClosed();

  DrawerMain::Instance()->SetDrawingEnabled(false);
  // Set before the ad opens: showing it can pause the app, and LocalNotificationManager does not
  // replan while this is true. If no ad is ready, the action runs within this call.
  _busyWithInterstitial = _config.adapter->IsInterstitialAdReady();
  if (!_busyWithInterstitial) return AfterInterstitialClosed();
  _config.adapter->ShowInterstitial();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::InterstitialShown);
  // A provisional time. OnInterstitialHidden overwrites it, so the spacing counts from the
  // closing.
  _lastTimeInterstitialShown = Clock::RealTime();
}

void AdvertisingManager::OnInterstitialHidden() {
  Promotions::Get().handlePromoPopupMoment(PromoMoment::InterstitialClose);
  _busyWithInterstitial = false;
  _lastTimeInterstitialShown = Clock::RealTime();
  AfterInterstitialClosed();
}

// Once only: a second request in the frames after an ad has closed must not start its page twice.
void AdvertisingManager::AfterInterstitialClosed() {
  // The field is emptied before the call, so an action that requests another interstitial can
  // store its own follow-up without losing it.
  if (const Action finished = std::exchange(_onInterstitialFinished, {})) finished();
}

}  // namespace coloring
