/*
 * Decides whether a moment in the app, such as its start or the return to the canvas, opens a
 * promotional popup. handlePromoPopupMoment guards against nested calls and passes on to
 * OfferPromo, which takes the remote list for the moment, picks an available popup from it and
 * checks the timing with IsPromoDue. What can be picked depends on _allPromoScreens, from which
 * popups are erased once they are refused or used up. The popup for one specific app also needs a
 * package name, which SetSpecificAppPopup must have found before.
 */
#include "engine/core/resources.h"
#include "engine/gfx/image.h"
#include "engine/text/localized_label.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/second_count.h"
#include "foundation/helpers/store_links.h"
#include "foundation/helpers/strings.h"
#include "foundation/ports/navigator.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/build_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/promo_popup_screen.h"
#include "ui/popups/promo_rules.h"

namespace coloring {

bool PopupManager::handlePromoPopupMoment(PromoMoment moment, Action actionAfterPopupClosing) {
  // A moment reported while another is being handled is turned down, and its action is dropped
  // without being called. The same holds for each false result, so the caller has to carry on by
  // itself then.
  if (std::exchange(_handlePromoMomentRunning, true)) return false;
  if (moment == PromoMoment::BackToCanvas) _instantClosePopup = true;
  // Zero makes the time since the last promo as long as the whole second count, so the minimum
  // interval hardly ever holds back a popup after an interstitial.
  if (moment == PromoMoment::InterstitialClose) PromoPopupScreen::SetSecondsLastPromo(0);

  const bool opened = OfferPromo(moment, std::move(actionAfterPopupClosing));
  if (moment == PromoMoment::AppClose) _appExitByBackButtonTried = opened;
  _handlePromoMomentRunning = false;
  return opened;
}

bool PopupManager::OfferPromo(PromoMoment moment, Action actionAfterPopupClosing) {
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  // A clicked ad replaces the list only. IsPromoDue below still gets the real moment, so at
  // AppStart the rules on start numbers apply as well.
  const std::string& list = PromoListFor(_adClicked ? PromoMoment::BackFromOpenedAd : moment, remote);
  // Only after the list is chosen, as the choice reads the flag. The click is used up even if no
  // popup opens.
  if (_adClicked) SetAdClicked(false);

  const std::optional<PopupType> promo = ChoosePromo(ShuffledEntries(list), [this](PopupType type) {
    // The availability test must come first, because at() throws for a type that has been erased.
    return IsPromoAvailable(type) && !_allPromoScreens.at(type)->DontAsk();
  });
  const std::int64_t now = SecondCount();
  const PromoHistory history{.secondsSinceFirstStart = now - FirstStartSecond(),
                             .secondsSinceLastPromo = now - PromoPopupScreen::SecondsLastPromo(),
                             .startNumber = StartNumber()};
  if (!promo || !IsPromoDue(moment, history, remote)) return false;
  OpenPopup(*promo, std::move(actionAfterPopupClosing));
  return true;
}

bool PopupManager::IsPromoAvailable(PopupType type) const {
  // SpecificApp may still be in the map while no app has been found for it, and then it does not
  // count as available.
  return _allPromoScreens.contains(type) && (type != PopupType::SpecificApp || !_specificAppPackageName.empty());
}

void PopupManager::RemovePromoFromAvailableList(PopupType type, bool force) {
  // Without force, the popup goes only if the remote settings allow each promo once per session.
  if (force || RemoteSettings::Settings().popup_promo_once_per_session) _allPromoScreens.erase(type);
}

void PopupManager::SetDontAsk(PopupType type) {
  // SetNoMore comes back to RemovePromoFromAvailableList and erases this very entry, so a second
  // call finds nothing to do.
  if (IsPromoAvailable(type)) _allPromoScreens.at(type)->SetNoMore();
}

void PopupManager::SetAdClicked(bool clicked) {
  _adClicked = clicked;
  Preferences::Get().SetInt(pref::kAdClicked, clicked ? 1 : 0);
}

void PopupManager::SetSpecificAppPopup() {
  const std::string& packages = RemoteSettings::Settings().specific_app_packagename;
  // The first entry in random order that is a valid package id and has an icon wins, so several
  // usable apps take turns by chance.
  for (const std::string& package : ShuffledEntries(packages)) {
    const std::string icon = "OtherAppIcons/iconsheet/" + package;
    // Locate needs the file extension, while LoadSprite below takes the same path without it.
    if (!IsPackageId(package) || !Resources::Locate(icon + ".png")) continue;
    _config.SpecificAppIcon->SetSprite(LoadSprite(icon));
    _config.SpecificAppText->SetTerm(Contains(package, "puzzle") ? "Popup_LovePuzzlingPromo"
                                                                 : "Popup_LovePaitingPromo");
    _specificAppPackageName = package;
    return;
  }
  _specificAppPackageName.clear();
  // The built-in id only stands in until the remote settings come, which may name an app that does have an icon.
  if (packages != kBuildSettings.promotedPackageId)
    RemovePromoFromAvailableList(PopupType::SpecificApp, /*force=*/true);
}

void PopupManager::OpenSpecificAppUrl() {
  // Without a link all popups close and nothing is logged. With one, the store opens and this
  // method leaves the popup as it is.
  const std::optional<std::string> link = StoreLink(_specificAppPackageName, "SpecificAppPopup_");
  if (!link) return CloseAllPopups();
  Navigator::Get().OpenUrl(*link);
  AnalyticsHandler::LogDefaultActivityEvent(LogType::OpenStoreSpecificApp, _specificAppPackageName);
}

}  // namespace coloring
