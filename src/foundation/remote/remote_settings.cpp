/*
 * Carries values from the remote configuration service into the live settings. When the analytics
 * backend reports that it is ready, values kept from an earlier run are applied and a fetch
 * starts. A task then waits frame by frame for the fetch to end, and a successful result is
 * activated and applied in the same way. Applying goes from the single keys to the combined
 * scenario, the A/B test, the beta values and last the event, so that a later step can overrule an
 * earlier one and listeners see the final state.
 */
#include "foundation/remote/remote_settings.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/settings/ab_test.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/remote_config.h"

namespace coloring {
namespace {

// Focus changes of the first frames belong to the start, which fetches anyway.
constexpr int kLastStartUpFrame = 100;

// The first parameter is never read; its type alone selects the overload that fits the field.
std::optional<std::int64_t> ReadAs(const std::int64_t&, std::string_view key) {
  return RemoteConfig::Get().GetInteger(key);
}
std::optional<std::string> ReadAs(const std::string&, std::string_view key) {
  return RemoteConfig::Get().GetString(key);
}
std::optional<bool> ReadAs(const bool&, std::string_view key) { return RemoteConfig::Get().GetBoolean(key); }

// The names must stand in the order of the variant's alternatives in RemoteDefinitions::Key.
std::string_view TypeOf(const RemoteDefinitions::Key& key) {
  return std::array{"integer", "string", "boolean"}[key.field.index()];
}

// False for a value that is not of the key's type.
bool ApplyKey(const RemoteDefinitions::Key& key, RemoteDefinitions& settings) {
  const auto apply = [&](auto field) {
    auto value = ReadAs(settings.*field, key.name);
    if (value) settings.*field = std::move(*value);
    return value.has_value();
  };
  return std::visit(apply, key.field);
}

// Whether the active configuration has any of our keys. A value that cannot be read leaves only its own key as it was.
bool ApplyActiveValues(RemoteDefinitions& settings) {
  const std::vector<std::string> active = RemoteConfig::Get().Keys();
  bool foundKey = false;
  for (const RemoteDefinitions::Key& key : RemoteDefinitions::Keys()) {
    if (std::ranges::find(active, key.name) == active.end()) continue;
    // Set before the value is read, so a key whose value is unusable still counts as found.
    foundKey = true;
    if (!ApplyKey(key, settings))
      Log::Warning("Remote settings: the value of {} is no {}; it is skipped", key.name, TypeOf(key));
  }
  return foundKey;
}

// With no fetch on record this is false, which ends the wait; FetchComplete then returns without
// doing anything.
bool IsFetchPending() {
  const std::optional<FetchInfo> fetch = RemoteConfig::Get().LastFetch();
  return fetch && fetch->status == FetchStatus::Pending;
}

}  // namespace

void RemoteSettings::OnCreate() {
  // This event starts the first load. A focus change that comes before it does no harm, since
  // FetchDataAsync turns it away until the backend is ready.
  AnalyticsHandler::OnAnalyticsBackendInitialized.Subscribe(this, &RemoteSettings::InitializeRemoteSettings);
}

void RemoteSettings::OnFocus(bool hasFocus) {
  Log::Info("Remote settings: focus is {}", hasFocus);
  if (hasFocus && Clock::FrameCount() > kLastStartUpFrame) FetchDataAsync();
}

void RemoteSettings::InitializeRemoteSettings() {
  // The service keeps what an earlier run activated. The first fetch's flag is no sign of that: it is stored only once
  // that fetch has been reported.
  if (!RemoteConfig::Get().Keys().empty()) LoadRemoteToLiveSettings();
  FetchDataAsync();
}

bool RemoteSettings::FetchDataAsync() {
  if (!AnalyticsHandler::IsAnalyticsBackendInitialized()) return false;
  // Converts hours to seconds; the present 0 hours gives 0.
  RemoteConfig::Get().Fetch(intervalHoursBetweenFetches * 3600);
  // A call during a running wait requests a fetch but starts no second task, so two tasks never
  // complete side by side.
  if (!_fetch.IsRunning()) _fetch = StartTask(CompleteFetchWhenItEnds());
  return true;
}

Task RemoteSettings::CompleteFetchWhenItEnds() {
  while (IsFetchPending()) co_await NextFrame();
  FetchComplete();
}

void RemoteSettings::FetchComplete() {
  Log::Info("Remote settings: the fetch has completed");
  const std::optional<FetchInfo> fetch = RemoteConfig::Get().LastFetch();
  if (!fetch) return;
  if (fetch->status == FetchStatus::Throttled) {
    Log::Info("Remote settings: throttled until {}", DateTime::FromUnixMicroseconds(fetch->throttledUntil).ToString());
  } else if (fetch->status == FetchStatus::Failed) {
    Log::Info("Remote settings: the fetch failed: {}", fetch->error);
  }
  // After a throttled or failed fetch the live settings stay as they are.
  if (fetch->status != FetchStatus::Success) return;

  // Activation has to come before loading, which reads only the active configuration. The flag is
  // set in between so that the event tells its listeners the values are fresh.
  RemoteConfig::Get().ActivateFetched();
  _isDataRetrievedFromRemote = true;
  LoadRemoteToLiveSettings();
  AnalyticsHandler::LogDefaultActivityEventOnce(pref::kFirstFirebaseConfigFetched, LogType::FirstFirebaseConfigFetched,
                                                "Success");
  // Logged after loading, so it reports the mode in force and not the one before the fetch.
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ADS_InterstitialMode, Settings().interstitial_mode);
}

void RemoteSettings::LoadRemoteToLiveSettings() {
  const bool foundKey = ApplyActiveValues(Settings());
  // Runs even when no key was found, on whatever string the settings hold.
  Settings().ActivateCombinedScenarioSettings();
  // Without a matching key or a listener the work ends here, so the test and beta values are not
  // applied from this call either.
  if (!foundKey || !OnRemoteSettingsRetrieved.HasListeners()) return;

  ABTest::SetABTestSettings();
  Settings().SetBetaTestValues();
  OnRemoteSettingsRetrieved.Raise(!_isDataRetrievedFromRemote);
}

void RemoteSettings::LogAllSettings() {
  if (!AppSettings::IsRunningAsBeta()) return;
  for (const std::string& key : RemoteConfig::Get().Keys()) {
    Log::Info("Remote key {} = {}", key, RemoteConfig::Get().GetString(key).value_or(""));
  }
  for (const RemoteDefinitions::Key& key : RemoteDefinitions::Keys()) {
    std::visit([&](auto field) { Log::Info("Local key {} ({}) = {}", key.name, TypeOf(key), Settings().*field); },
               key.field);
  }
}

}  // namespace coloring
