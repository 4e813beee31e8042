#include "catalogue/startup/splash_loader.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/performance/set_performance.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

// The first frames are slow with the building of the scene, and do not count as waiting.
constexpr int kFramesBeforeWaiting = 3;
constexpr float kResponsiveFps = 20;
constexpr int kLastWaitFrame = 100;
constexpr float kExtraSecondsOnBadDevice = 0.5f;

}  // namespace

void SplashLoader::OnCreate() {
  RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(this, &SplashLoader::handleRemoteSettingsRetrieved);
}

void SplashLoader::OnStart() {
  _startTime = Clock::RealTime();
  StartTask(WaitForSettings());
}

Task SplashLoader::WaitForSettings() {
  co_await Frames(kFramesBeforeWaiting);
  _startTime = Clock::RealTime();
  Log::Info("Startup: waiting up to {} s for the remote settings", _config.SecondsWaitForSettingsOnFirstSession);
  co_await RealSeconds(_config.SecondsWaitForSettingsOnFirstSession);
  if (_isSplashLoaderHidden) co_return;
  Log::Info("Startup: no remote settings after {:.2f} s; starting with the default settings", SecondsWaited());
  co_await SplashScreenHidingAfterAppIsBeingResponsive();
}

void SplashLoader::handleRemoteSettingsRetrieved(bool /*cachedSettingsRetrieved*/) {
  if (!Preferences::Get().HasKey(pref::kIsFirstAppsStart) && !_firstRetrieval) {
    _firstRetrieval = FirstRetrieval{.secondsNeeded = RoundToInt(static_cast<float>(SecondsWaited())),
                                     .splashNotHiddenYet = !_isSplashLoaderHidden};
  }
  if (_isSplashLoaderHidden) return;
  Log::Info("Startup: remote settings after {:.2f} s; starting with the fetched settings", SecondsWaited());
  StartTask(SplashScreenHidingAfterAppIsBeingResponsive());
}

void SplashLoader::ReportFirstRetrieval() const {
  if (!_firstRetrieval) return;
  AnalyticsHandler::LogDefaultActivityEvent(LogType::Firebase_Remote_Retrieved_Firsttime, "TimeNeeded", std::nullopt,
                                            _firstRetrieval->secondsNeeded);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::Splashloader_Hide, "FirebaseRetrieved",
                                            _firstRetrieval->splashNotHiddenYet ? "true" : "false");
  Preferences::Get().SetInt(pref::kIsFirstAppsStart, 1);
}

Task SplashLoader::SplashScreenHidingAfterAppIsBeingResponsive() {
  _isSplashLoaderHidden = true;
  while (SetPerformance::CurrentFPS_Short() < kResponsiveFps && Clock::FrameCount() < kLastWaitFrame)
    co_await NextFrame();
  if (VelkorsDeviceInfo::IsBadDevice()) co_await Seconds(kExtraSecondsOnBadDevice);
  Hide();
}

void SplashLoader::Hide() {
  RemoteSettings::OnRemoteSettingsRetrieved.Unsubscribe(this);
  Log::Info("Startup: the splash no longer listens for remote settings");
  OnSplashLoaderHide.Raise();
  Log::Info("Startup: the splash has raised its hide event");
  // By now the analytics facade knows its mode, which decides whether these go out; no later start reports them.
  ReportFirstRetrieval();
  AnalyticsHandler::LogDefaultActivityEvent(LogType::AppStart);
  if (_config.image) _config.image->SetSprite({});
  GetNode().Destroy();
}

double SplashLoader::SecondsWaited() const { return Clock::RealTime() - _startTime; }

}  // namespace coloring
