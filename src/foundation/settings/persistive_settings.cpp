/*
 * Answers each flag from the preference store; the remote value counts only while the flag's key
 * is absent. Sticky does that freezing, and Reported sends the answer to analytics at every read,
 * not just the first.
 */
#include "foundation/settings/persistive_settings.h"

#include "foundation/analytics/analytics_handler.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"

namespace coloring {
namespace {

// An install that began on build 26 gets no popup, one that began on 27 may.
constexpr int kLastBuildWithoutFinishPopup = 26;

bool Sticky(std::string_view flag, bool remoteValue) {
  Preferences& preferences = Preferences::Get();
  // A false is stored too, so a remote value that turns true later changes nothing.
  if (!preferences.HasKey(flag)) preferences.SetInt(flag, remoteValue ? 1 : 0);
  return preferences.GetInt(flag) == 1;
}

bool Reported(std::string_view flag, bool value) {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::UI2020_UIMode, flag, value ? "True" : "False");
  return value;
}

}  // namespace

bool PersistiveSettings::UseDesignButtonOnIndex() {
  // The design edition answers before Sticky is reached, so it stores no flag.
  return SettingsTheme::PackageName() == kBuildSettings.designEditionPackageId ||
         Sticky(pref::kUseDesignButtonOnIndex, RemoteSettings::Settings().use_design_button_on_index);
}

bool PersistiveSettings::OfferLineTool() {
  return Reported(pref::kOfferLineTool, Sticky(pref::kOfferLineTool, RemoteSettings::Settings().OfferLineTool));
}

bool PersistiveSettings::UseFinishScreen() {
  return Reported(pref::kUseFinishScreen, Sticky(pref::kUseFinishScreen, RemoteSettings::Settings().UseFinishScreen));
}

bool PersistiveSettings::UsePopupForFinish() {
  // For an install that is too old, Sticky is skipped and nothing is stored, yet the false is
  // still reported.
  const bool isOffered = AppSettings::BuildVersionFirstInstall() > kLastBuildWithoutFinishPopup;
  return Reported(pref::kUsePopupForFinish,
                  isOffered && Sticky(pref::kUsePopupForFinish, RemoteSettings::Settings().UsePopupForFinish));
}

}  // namespace coloring
