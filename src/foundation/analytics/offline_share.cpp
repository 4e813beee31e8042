/*
 * Measures how much of the time in the app passes without a network, and reports it as a
 * percentage. The tally lives in the preferences, so it carries over from run to run.
 * ReportOfflineShare belongs before TrackInternetEnabled is started, because the tracker loads the
 * tally once and then writes its own copy back after every sample.
 */
#include "foundation/analytics/offline_share.h"

#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring::analytics {
namespace {

constexpr float kSampleSeconds = 5;
constexpr float kUnreportedOfflineSeconds = 60;

struct Tally {
  float tracked = 0;
  float offline = 0;

  static Tally Load() {
    return {Preferences::Get().GetFloat(pref::kSecondsSinceAppStart),
            Preferences::Get().GetFloat(pref::kSecondsNoInternet)};
  }

  void Store() const {
    Preferences::Get().SetFloat(pref::kSecondsSinceAppStart, tracked);
    Preferences::Get().SetFloat(pref::kSecondsNoInternet, offline);
  }
};

}  // namespace

void ReportOfflineShare() {
  if (!VelkorsDeviceInfo::HasInternetConnection()) return;
  const Tally tally = Tally::Load();
  // With 600 seconds tracked and 90 offline, 15 is reported. Exactly 60 seconds offline is not
  // enough.
  if (tally.offline > kUnreportedOfflineSeconds && tally.tracked > 0) {
    AnalyticsHandler::LogDefaultActivityEvent(LogType::InternetDisabled, "TimeNoInternetPercentage", {},
                                              static_cast<int>(tally.offline * 100 / tally.tracked));
  }
  // Zeroes the tally even when the share was too small to report.
  Tally().Store();
}

Task TrackInternetEnabled() {
  // Stores after each sample, so stopping the task loses less than one sample.
  for (Tally tally = Tally::Load();; tally.Store()) {
    co_await Seconds(kSampleSeconds);
    tally.tracked += kSampleSeconds;
    if (!VelkorsDeviceInfo::HasInternetConnection()) tally.offline += kSampleSeconds;
  }
}

}  // namespace coloring::analytics
