/*
 * Starts the two analytics backends and hands out a pointer to each one that may be sent to. Both
 * starts finish in a callback, which records the outcome in the per-run flags. Senders ask App()
 * or Social() at each event and skip a backend that comes back null, so events raised before a
 * start has finished do not reach it.
 */
#include "foundation/analytics/backends.h"

#include "foundation/analytics/analytics_handler.h"
#include "foundation/settings/app_settings.h"

namespace coloring::analytics {
namespace {

constexpr const char* kFirstBuildName = "BuildVersionFirstInstall";

}  // namespace

void Backends::InitializeAnalyticsBackend() {
  if (std::exchange(*_appCheckStarted, true)) return;
  AppAnalytics::Get().CheckDependencies([](bool allAvailable) {
    *_appCheckFinished = true;
    *_isAppReady = allAvailable;
  });
}

void Backends::InitSocialSdk() {
  // Set only while a start is under way or after one has failed. A successful start clears it
  // again, so later calls get past this line and activate the app.
  if (*_socialSdkInitStarted) return;
  SocialAnalytics& sdk = SocialAnalytics::Get();
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
  } else {
    *_socialSdkInitStarted = true;
    sdk.Initialize(InitSocialSdkCallback);
  }
}

void Backends::InitSocialSdkCallback() {
  SocialAnalytics& sdk = SocialAnalytics::Get();
  // Leaving here keeps _socialSdkInitStarted set, which is what blocks another attempt in this
  // run.
  if (!sdk.IsInitialized()) return;
  sdk.ActivateApp();
  *_socialSdkInitialized = true;
  *_socialSdkInitStarted = false;
}

AppAnalytics* Backends::App() {
  const bool isUsed = IsAppReady() && AnalyticsHandler::IsAnalyticsServiceEnabled(AnalyticsService::Firebase);
  return isUsed ? &AppAnalytics::Get() : nullptr;
}

// Asks the SDK itself and not the flag set by the callback, so an SDK that was already running is
// usable as well.
SocialAnalytics* Backends::Social() {
  SocialAnalytics& sdk = SocialAnalytics::Get();
  return sdk.IsInitialized() && AnalyticsHandler::IsAnalyticsServiceEnabled(AnalyticsService::Facebook) ? &sdk
                                                                                                        : nullptr;
}

AnalyticsParameter FirstBuild() { return {kFirstBuildName, AppSettings::BuildVersionFirstInstall()}; }
AnalyticsParameter FirstBuildAsText() {
  return {kFirstBuildName, std::to_string(AppSettings::BuildVersionFirstInstall())};
}
AnalyticsParameter SessionNr() { return {"SessionNr", AppSettings::SessionNumber()}; }

}  // namespace coloring::analytics
