// Opens and closes the modal popups, one at a time, offers promotions at their moments, and keeps the wait panel.
#pragma once

#include <map>
#include <string>

#include "engine/core/tween.h"
#include "engine/scene/found_in_scene.h"
#include "foundation/ports/popup_layer.h"
#include "services/ports/promotions.h"

namespace coloring {

class Image;
class LocalizedLabel;
class PopupScreen;
class PromoPopupScreen;

// The stored actions belong to the latest OpenPopup call. Screens are known from OnStart on; a
// popup asked for earlier finds none and is closed at once.
class PopupManager : public FoundInScene<PopupManager>, public PopupLayer, public Promotions {
 public:
  // The privacy panel, the wait panel and the labels for the notification and the close question
  // are used without a null test, so they must be set.
  struct Config {
    Handle<Node> popupPrivacyPolicy;
    Handle<Node> waitPanel;
    Handle<Image> SpecificAppIcon;
    Handle<LocalizedLabel> SpecificAppText;
    Handle<LocalizedLabel> NotificationText;
    Handle<LocalizedLabel> CloseQuestionTitle;
    Handle<LocalizedLabel> CloseQuestionText;
  };

  // Raised before the previous popup closes, and also when the new one then fails to show.
  static inline StaticEvent<PopupType> OnBeforeOpenPopup;

  explicit PopupManager(Config config) : _config(std::move(config)) {}

  // App starts so far, this one included.
  static int StartNumber() { return *_startNumber; }

  // ---- Opening and closing

  PopupType CurrentlyOpenPopup() const override;

  // A popup that has no panel, or whose panel declines to show, is closed again at once.
  void OpenPopup(PopupType type, Action actionAfterPopupClosing = {}, Action actionOnConfirm = {}) override;
  // A type other than the open one hides nothing, yet the stored closing action runs and a tried
  // exit goes ahead.
  void ClosePopup(PopupType type) override;
  void CloseAllPopups() override;
  void BtnUserPressedConfirm();
  // Lasts until the next RunCloseActions, which resets it, so set it right before the closing it
  // is meant for.
  void SetPopupInstantClose(bool instant) { _instantClosePopup = instant; }

  void ShowNotification(std::string_view text);
  void ShowNotificationBasedOnTerm(std::string_view term) override;
  void AskBeforeClosing(std::string_view titleTerm, std::string_view descriptionTerm, Action onClose) override;

  void ShowWait(bool doOpen) override;
  // Hides at once, with no delay and whatever the remote setting says, unlike ShowWait(false).
  void CloseWaitPanel();

  // ---- Promotions

  bool handlePromoPopupMoment(PromoMoment moment, Action actionAfterPopupClosing = {}) override;
  bool IsPromoAvailable(PopupType type) const;
  void RemovePromoFromAvailableList(PopupType type, bool force);
  void SetDontAsk(PopupType type);

  bool AdClicked() const { return _adClicked; }
  void SetAdClicked(bool clicked);
  // Counts as an ad click, so the return to the app brings up the BackFromOpenedAd moment.
  void InterstitialOpened() { SetAdClicked(true); }

  // ---- For controls: true opens, false closes

  void ShowSaveSharePopup(bool show);
  void ShowClearPopup(bool show) { ShowOrClose(PopupType::ClearDrawing, show); }
  void ShowMorePopup(bool show) { ShowOrClose(PopupType::OtherApps, show); }
  void ShowSpecificAppPopup(bool show) { ShowOrClose(PopupType::SpecificApp, show); }
  void ShowReviewPopup(bool show) { ShowOrClose(PopupType::Review, show); }
  void ShowMysteryPopup(bool show);
  void ShowNotificationPopup(bool show) { ShowOrClose(PopupType::Notification, show); }
  void ShowExampleYoutubePopup(bool show) { ShowOrClose(PopupType::ExampleYoutube, show); }
  void ShowMakeColoringPageFromMandala(bool show);

  void ShowReviewClean();
  void BtnRateApp();
  void DontAskReviewPopup();
  void OpenSpecificAppUrl();
  void DeleteAllPreferences();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;

  void CountThisStart();
  void handleApplicationFocus(bool hasFocus);
  void ShowOrClose(PopupType type, bool show);
  void HideOpenPopup();
  void RunCloseActions();
  bool OfferPromo(PromoMoment moment, Action actionAfterPopupClosing);
  void SetSpecificAppPopup();

  static inline PerRun<int> _startNumber;

  Config _config;
  // Filled in OnStart; of two screens with the same type, the first one found is kept.
  std::map<PopupType, Handle<PopupScreen>> _allPopupScreens;
  std::map<PopupType, Handle<PromoPopupScreen>> _allPromoScreens;  // Those still on offer in this run.
  Action _onPopupClosed;
  // A plain close does not run it; BtnUserPressedConfirm does.
  Action _onUserPressedConfirm;
  std::string _specificAppPackageName;
  double _popupOpenSince = 0;
  // At most one close is pending: ShowWait(false) adds none while it is active, and ShowWait(true)
  // kills it.
  Tween _pendingWaitClose;
  // Loaded from the preferences at start, so the click may date from an earlier run.
  bool _adClicked = false;
  bool _handlePromoMomentRunning = false;
  bool _instantClosePopup = false;
  bool _appExitByBackButtonTried = false;  // Only while the exit promotion is open.
  bool _appStartHandled = false;
};

}  // namespace coloring
