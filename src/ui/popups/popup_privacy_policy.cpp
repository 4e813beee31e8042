#include "ui/popups/popup_privacy_policy.h"

#include "engine/scene/node.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"

namespace coloring {

bool PopupPrivacyPolicy::IsConsentNeeded() {
  constexpr int kLastBuildWithoutConsent = 11;
  return Preferences::Get().GetInt(pref::kPrivacyPolicyAccepted) == 0 &&
         AppSettings::BuildVersionFirstInstall() > kLastBuildWithoutConsent;
}

void PopupPrivacyPolicy::OnEnable() {
  // PENDING(services): AdvertisingManager ShowBanner(false)
}

void PopupPrivacyPolicy::Btn_Accept() {
  Preferences::Get().SetInt(pref::kPrivacyPolicyAccepted, 1);
  // PENDING(services): AdvertisingManager ShowBanner(true)
  GetNode().SetActive(false);
  // PENDING(services): AdvertisingManager InitializeAdvertising()
}

void PopupPrivacyPolicy::Btn_PrivacyPolicy() { UrlOpener::Get().Open(SettingsTheme::PrivacyPolicyLink()); }

void PopupPrivacyPolicy::Btn_TermsOfService() { UrlOpener::Get().Open(SettingsTheme::TermsAndConditionsLink()); }

}  // namespace coloring
