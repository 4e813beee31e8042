/*
 * Decides whether this install takes part in the A/B test, settles its scenario and applies that
 * scenario's values. The enrolment draw and the scenario are kept in preferences under keys built
 * from the test's name. Once a scenario is stored, the conditions for joining are no longer
 * checked.
 */
#include "foundation/settings/ab_test.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/strings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

std::string EnrolmentKey() { return pref::AbTestEnabled(SettingsTheme::AbTestName); }
std::string ScenarioKey() { return pref::AbTestScenario(SettingsTheme::AbTestName); }

bool MayJoinAt(DateTime now) {
  return now >= SettingsTheme::StartDate && now <= SettingsTheme::EndDate &&
         AppSettings::BuildVersionFirstInstall() == AppSettings::CURRENT_BUILD_VERSION &&
         !Preferences::Get().HasKey(pref::kStartedBeforeAbTest) && Preferences::Get().GetInt(EnrolmentKey()) != 0;
}

}  // namespace

void ABTest::SetABTestSettings() {
  Preferences& preferences = Preferences::Get();
  // The draw is stored whatever its outcome, so an install is not drawn again at the next call.
  if (!preferences.HasKey(EnrolmentKey())) {
    preferences.SetInt(EnrolmentKey(), SettingsTheme::PercentageChangeEnrollAbTest >= Random::Range(0, 100) ? 1 : 0);
  }

  const DateTime now = DateTime::Now();
  if (!preferences.HasKey(ScenarioKey()) && !MayJoinAt(now)) {
    // The mark outlasts this run: an install seen before the start date stays out after the test
    // has begun.
    if (now < SettingsTheme::StartDate) preferences.SetInt(pref::kStartedBeforeAbTest, 1);
    Log::Info("AB Test: dont run");
    return;
  }
  setCurrentScenario();
  // Runs on each call, though the scenario is settled only once per run, because a load of remote
  // values may have replaced the settings in between.
  SettingsTheme::SetScenarioValues();
}

void ABTest::setCurrentScenario() {
  if (std::exchange(*_iScenarioSet, true)) return;

  // A stored text that does not parse counts as missing, and a new scenario is drawn and stored
  // over it.
  std::optional<int> scenario = ParseNumber(Preferences::Get().GetString(ScenarioKey()));
  if (scenario) {
    Log::Info("AB Test: taking the stored scenario {}", *scenario);
  } else {
    scenario = Random::Range(0, SettingsTheme::kScenarioCount);
    Preferences::Get().SetString(ScenarioKey(), std::to_string(*scenario));
    Log::Info("AB Test: Setting randomly deicded : {}", *scenario);
  }
  *_currentScenario = static_cast<SettingsTheme::Scenarios>(*scenario);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::ABTest, SettingsTheme::AbTestName, std::to_string(*scenario));
}

}  // namespace coloring
