/*
 * Opens and closes single popups for the rest of the app, mostly through ShowOrClose, which turns
 * a flag into OpenPopup or ClosePopup. The mystery popup also changes the current screen name
 * while it is open and hands over a closing action that puts the name back. Rating requests go
 * straight to ReviewRateManager, and refusing them ends in the promo bookkeeping behind
 * SetDontAsk.
 */
#include "canvas/ports/object_editors.h"
#include "foundation/analytics/analytics_handler.h"
#include "mandala/mandala_creator.h"
#include "platform/preferences.h"
#include "services/review_rate_manager.h"
#include "ui/navigation/window_manager.h"
#include "ui/popups/popup_manager.h"

namespace coloring {

void PopupManager::ShowOrClose(PopupType type, bool show) { show ? OpenPopup(type) : ClosePopup(type); }

void PopupManager::ShowSaveSharePopup(bool show) {
  // Runs for closing as well as for opening, so no stamp or text stays selected either way.
  DeselectStampAndText();
  ShowOrClose(PopupType::ShareDrawing, show);
}

void PopupManager::ShowMysteryPopup(bool show) {
  // Closing restores no name here, since the action given to OpenPopup below does that.
  if (!show) return ClosePopup(PopupType::MysteryQuestion);
  WindowManager::instance()->SetCurrentScreenName(ScreenName::Mystery);
  // As the closing action, so that the back key restores the name too.
  OpenPopup(PopupType::MysteryQuestion, [] {
    WindowManager& windows = *WindowManager::instance();
    // Judged when the popup closes, not when it opens. If the canvas has opened meanwhile, or
    // something else has set another name, that newer name is kept.
    const bool stayed = windows.ActiveScreen() != ScreenType::canvas;
    if (stayed && windows.CurrentScreenName() == ScreenName::Mystery)
      windows.SetCurrentScreenName(windows.LastScreenName());
  });
}

void PopupManager::ShowMakeColoringPageFromMandala(bool show) {
  // Without an available mandala the call does nothing, with show false as well.
  if (!MandalaCreator::Instance()->IsMandalaAvailableForColoring()) return;
  ShowOrClose(PopupType::MakeColoringpageOfMandala, show);
}

void PopupManager::ShowReviewClean() { ReviewRateManager::AskForReview(); }

void PopupManager::BtnRateApp() { ReviewRateManager::ShowReviewViaAppMarketUrl(); }

void PopupManager::DontAskReviewPopup() {
  AnalyticsHandler::LogDefaultActivityEvent(LogType::SetDontAsk, NameOf(PopupType::Review));
  SetDontAsk(PopupType::Review);
  ClosePopup(PopupType::Review);
}

// Clears what is stored, such as the accepted privacy policy and the "don't ask" marks. Copies
// already in memory, like _dontAsk of a PromoPopupScreen, are not reset here.
void PopupManager::DeleteAllPreferences() { Preferences::Get().DeleteAll(); }

}  // namespace coloring
