/*
 * Asks for consent to the privacy policy and holds back the banner until the user gives it.
 * Btn_Accept stores the consent, closes the panel and starts advertising, while the two link
 * buttons leave the panel open.
 */
#include "ui/popups/popup_privacy_policy.h"

#include "engine/scene/node.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "foundation/settings/settings_theme.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "services/ads/advertising_manager.h"

namespace coloring {

bool PopupPrivacyPolicy::IsConsentNeeded() {
  return Preferences::Get().GetInt(pref::kPrivacyPolicyAccepted) == 0 && AppSettings::AsksForConsent();
}

void PopupPrivacyPolicy::OnEnable() { AdvertisingManager::Instance()->ShowBanner(false); }

void PopupPrivacyPolicy::Btn_Accept() {
  // Stored before advertising is initialized, so that IsConsentNeeded already answers false to
  // whatever runs from there.
  Preferences::Get().SetInt(pref::kPrivacyPolicyAccepted, 1);
  AdvertisingManager::Instance()->ShowBanner(true);
  GetNode().SetActive(false);
  AdvertisingManager::Instance()->InitializeAdvertising();
}

void PopupPrivacyPolicy::Btn_PrivacyPolicy() { UrlOpener::Get().Open(SettingsTheme::PrivacyPolicyLink()); }

void PopupPrivacyPolicy::Btn_TermsOfService() { UrlOpener::Get().Open(SettingsTheme::TermsAndConditionsLink()); }

}  // namespace coloring
