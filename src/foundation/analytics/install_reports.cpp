/*
 * Reports facts about the install: its version and device, properties set on the first suitable
 * run, and how long the app has been kept. The last two use only the app backend and remember in
 * the preferences what has been done, so they can be called on every run. LogAppVersionDetails
 * keeps no such record and sends whenever it is called.
 */
#include "foundation/analytics/install_reports.h"

#include <fmt/core.h>

#include "engine/core/application.h"
#include "foundation/analytics/backends.h"
#include "foundation/analytics/user_coloring_information.h"
#include "foundation/helpers/velkors_date_time.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"

namespace coloring::analytics {
namespace {

// First starts are stored as days since this date. Another date would shift today but not the
// stored values, and so falsify the age of existing installs.
constexpr DateTime kRetentionDayZero{1899, 12, 30};
constexpr std::array kRetentionDays{1, 2, 3, 7, 14, 30, 60};

std::string ScreenPixels() { return fmt::format("{}x{}", Screen::Width(), Screen::Height()); }
// Drops the fraction: a diagonal of 6.7 is sent as 6.
std::string ScreenInches() { return std::to_string(static_cast<int>(VelkorsDeviceInfo::Diagonal())); }

}  // namespace

void LogAppVersionDetails() {
  constexpr std::string_view kEvent = "AppVersionDetails";
  if (AppAnalytics* app = Backends::App()) {
    app->SetUserProperty("BuidVersionFirstInstall", std::to_string(AppSettings::BuildVersionFirstInstall()));
    app->SetUserProperty("PackageName", SettingsTheme::PackageName());
    app->LogEvent(kEvent, {FirstBuild()});
  }
  if (SocialAnalytics* social = Backends::Social()) {
    // Hour and day are those of the call, so they describe the install only when this is called in
    // its first run.
    const DateTime now = DateTime::Now();
    social->LogEvent(kEvent, {FirstBuildAsText(),
                              {"InstallDate", Or(AppSettings::AppInstallDate(), UserColoringInformation::kUnknown)},
                              {"InstallHour", VelkorsDateTime::HourToStringPrefs(now)},
                              {"InstallDay", VelkorsDateTime::WeekDayToStringPrefs(now)},
                              {"ScreenDimensions", ScreenPixels()},
                              {"ScreenSizeInch", ScreenInches()}});
  }
}

void SetFirstRunUserProperties() {
  AppAnalytics* const app = Backends::App();
  if (!app || Preferences::Get().HasKey(pref::kInitialFirebasePropertiesSet)) return;
  const DateTime now = DateTime::Now();
  app->SetUserProperty("InstallationDay", VelkorsDateTime::WeekDayToStringPrefs(now));
  app->SetUserProperty("InstallationHour", VelkorsDateTime::HourToStringPrefs(now));
  app->SetUserProperty("Screensize", ScreenPixels());
  app->SetUserProperty("DeviceSize", ScreenInches());
  app->SetUserProperty("FirstAppStartTimestamp", fmt::format("{:.0f}", VelkorsDateTime::ConvertToUnixTimestamp(now)));
  // Written last and only when a backend was there to receive the properties; until then each run
  // tries again.
  Preferences::Get().SetInt(pref::kInitialFirebasePropertiesSet, 1);
}

void LogRetention() {
  AppAnalytics* const app = Backends::App();
  if (!app) return;
  Preferences& preferences = Preferences::Get();
  const auto today = static_cast<float>((DateTime::Now() - kRetentionDayZero).TotalDays());
  // Set on the first run that gets this far, so the age counts from a run with a working backend.
  if (!preferences.HasKey(pref::kFirstStartATime)) preferences.SetFloat(pref::kFirstStartATime, today);

  const float age = today - preferences.GetFloat(pref::kFirstStartATime, today);
  const float loggedAge = preferences.GetFloat(pref::kPreviouslyLoggedNoOfDays);
  for (const int days : kRetentionDays) {
    // Logs the days passed since the previous call. With a logged age of 0.9 and an age of 3.5,
    // the events for 1, 2 and 3 days go out together, and 7 has to wait. An age of exactly 3 does
    // not yet log day 3.
    if (age <= static_cast<float>(days) || loggedAge >= static_cast<float>(days)) continue;
    app->LogEvent(fmt::format("Retention_{}_{}", days, days == 1 ? "day" : "days"),
                  {{"Retention", std::to_string(days)}});
  }
  // Stored after the loop, which needs the previous value to tell which days are new.
  preferences.SetFloat(pref::kPreviouslyLoggedNoOfDays, age);
}

}  // namespace coloring::analytics
