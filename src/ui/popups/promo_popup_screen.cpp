/*
 * Adds to a popup panel the user's refusal and the time of the last promo, both kept in memory and
 * in the preferences. The time is shared by all promo popups, so showing one delays the others
 * too.
 */
#include "ui/popups/promo_popup_screen.h"

#include "foundation/helpers/second_count.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"
#include "ui/popups/popup_manager.h"

namespace coloring {

void PromoPopupScreen::OnCreate() {
  PopupScreen::OnCreate();
  _dontAsk = Preferences::Get().GetInt(pref::DontAskAgain(NameOf(Type()))) == 1;
  // The first promo screen created has already loaded the shared time.
  if (SecondsLastPromo() != 0) return;
  const int stored = Preferences::Get().GetInt(pref::kSecondsLastPromo);
  // With no stored time, counting starts now, so a new user waits the full interval first.
  SetSecondsLastPromo(stored > 0 ? stored : SecondCount());
}

void PromoPopupScreen::SetSecondsLastPromo(int secondCount) {
  *secondsLastPromo = secondCount;
  Preferences::Get().SetInt(pref::kSecondsLastPromo, secondCount);
}

void PromoPopupScreen::SetDontAsk(bool dontAsk) {
  _dontAsk = dontAsk;
  Preferences::Get().SetInt(pref::DontAskAgain(NameOf(Type())), dontAsk ? 1 : 0);
  if (!dontAsk) return;
  Preferences::Get().Save();
  // The manager then stops offering the popup in this run. Setting the mark back to false does not
  // return it to the manager's list.
  PopupManager::instance()->RemovePromoFromAvailableList(Type(), /*force=*/true);
}

void PromoPopupScreen::Show() {
  if (!_dontAsk) ForceShow();
}

void PromoPopupScreen::ForceShow() {
  PopupScreen::Show();
  SetSecondsLastPromo(SecondCount());
}

}  // namespace coloring
