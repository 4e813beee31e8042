/*
 * Runs the popup layer around one slot: the open popup's type comes from PopupScreen, and the
 * actions for its closing and confirmation are kept here. OnStart collects the screens; OpenPopup
 * closes a different open popup, stores the new actions and shows the screen. The closing paths
 * hide first and run the closing action afterwards, so that action can open the next popup.
 * Gaining focus drives the privacy panel, a pending exit and the promotion after an ad.
 */
#include "ui/popups/popup_manager.h"

#include "engine/core/clock.h"
#include "engine/text/localized_label.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/second_count.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/ads/advertising_manager.h"
#include "ui/navigation/window_manager.h"
#include "ui/panels/popup_controller.h"
#include "ui/popups/popup_privacy_policy.h"
#include "ui/popups/promo_popup_screen.h"

namespace coloring {
namespace {

// This layer's own, without the coloring screen's panels, which only their host closes.
PopupType OwnOpenPopup() { return PopupScreen::CurrentlyOpenPopup(); }
bool IsOwnPopupOpen() { return OwnOpenPopup() != PopupType::none; }

}  // namespace

void PopupManager::OnCreate() {
  RemoteSettings::OnRemoteSettingsRetrieved.Subscribe(this, &PopupManager::SetSpecificAppPopup);
}

void PopupManager::OnStart() {
  CountThisStart();
  _adClicked = Preferences::Get().GetInt(pref::kAdClicked) == 1;

  for (PopupScreen* screen : Scene::Root().GetAllInChildren<PopupScreen>()) {
    // An inactive screen is not collected, so OpenPopup finds no panel for it and goes straight to
    // the closing actions.
    if (!screen->IsActiveAndEnabled()) continue;
    _allPopupScreens.emplace(screen->Type(), screen);
    auto* promo = dynamic_cast<PromoPopupScreen*>(screen);
    // A promotion that is not to be offered stays in _allPopupScreens and can still be opened by
    // request.
    if (promo && !promo->DontAsk()) _allPromoScreens.emplace(promo->Type(), promo);
  }
  if (Device::Get().MemoryMegabytes() < RemoteSettings::Settings().min_memory_for_review) {
    RemovePromoFromAvailableList(PopupType::Review, /*force=*/true);
  }
  SetSpecificAppPopup();

  _appStartHandled = true;
  // Focus events before this point skipped the handling, since the screens were not collected yet,
  // so it is run once by hand.
  handleApplicationFocus(true);
}

void PopupManager::CountThisStart() {
  Preferences& preferences = Preferences::Get();
  *_startNumber = preferences.GetInt(pref::kStartNumber) + 1;
  preferences.SetInt(pref::kStartNumber, *_startNumber);
  // Later runs find a positive second and keep it, so the first start stays on record.
  if (preferences.GetInt(pref::kFirstStartSecond) <= 0) preferences.SetInt(pref::kFirstStartSecond, SecondCount());
  *_firstStartSecond = preferences.GetInt(pref::kFirstStartSecond);
}

void PopupManager::OnFocus(bool hasFocus) {
  if (_appStartHandled) handleApplicationFocus(hasFocus);
  if (hasFocus) CloseWaitPanel();
}

void PopupManager::handleApplicationFocus(bool hasFocus) {
  ShowWait(false);
  if (!hasFocus) return;
  // One matter per focus: while consent is needed, a pending exit and an ad click keep their flags
  // for a later focus.
  if (PopupPrivacyPolicy::IsConsentNeeded()) {
    _config.popupPrivacyPolicy->SetActive(true);
  } else if (std::exchange(_appExitByBackButtonTried, false)) {
    WindowManager::instance()->QuitApplication();  // A refusal leaves the run as it was, not waiting to quit.
  } else if (_adClicked) {
    handlePromoPopupMoment(PromoMoment::BackFromOpenedAd);
    SetAdClicked(false);
  }
}

PopupType PopupManager::CurrentlyOpenPopup() const {
  if (IsOwnPopupOpen()) return OwnOpenPopup();
  const PopupController* panels = PopupController::Instance();
  return panels ? panels->OpenPanel() : PopupType::none;
}

void PopupManager::OpenPopup(PopupType type, Action actionAfterPopupClosing, Action actionOnConfirm) {
  OnBeforeOpenPopup.Raise(type);
  // More than once, if a closing action opens a popup of its own.
  while (IsOwnPopupOpen() && OwnOpenPopup() != type) ClosePopup(OwnOpenPopup());
  // Set after the loop, because ClosePopup runs the stored closing action: set earlier, the new
  // popup's action would run for the old one.
  _onPopupClosed = std::move(actionAfterPopupClosing);
  _onUserPressedConfirm = std::move(actionOnConfirm);
  // The same popup asked for again stays open and takes over the new actions; the earlier ones are
  // dropped without being run.
  if (IsOwnPopupOpen()) return;

  if (type == PopupType::OtherApps || type == PopupType::SpecificApp) AdvertisingManager::Instance()->ShowBanner(false);
  ShowWait(false);
  if (const auto screen = _allPopupScreens.find(type); screen != _allPopupScreens.end()) screen->second->Show();
  if (!IsOwnPopupOpen()) return RunCloseActions();

  AnalyticsHandler::LogScreen(NameOf(type));
  AnalyticsHandler::LogDefaultActivityEvent(LogType::OpenPopup, NameOf(type));
}

void PopupManager::ClosePopup(PopupType type) {
  if (type == OwnOpenPopup()) HideOpenPopup();
  RunCloseActions();
  if (std::exchange(_appExitByBackButtonTried, false)) WindowManager::instance()->QuitApplication();
}

void PopupManager::CloseAllPopups() {
  // Cleared so that no pending exit is left for a later ClosePopup or focus to carry out.
  _appExitByBackButtonTried = false;
  HideOpenPopup();
  RunCloseActions();
}

void PopupManager::HideOpenPopup() {
  if (!IsOwnPopupOpen()) return;
  const PopupType type = OwnOpenPopup();
  _allPopupScreens.at(type)->Hide(_instantClosePopup);
  RemovePromoFromAvailableList(type, /*force=*/false);
}

void PopupManager::RunCloseActions() {
  // Emptied before the call, so the action runs once and may open a popup whose own closing action
  // then stays stored.
  if (const Action closed = std::exchange(_onPopupClosed, {})) closed();
  afterClosePopup.Raise();
  _instantClosePopup = false;
}

void PopupManager::BtnUserPressedConfirm() {
  // A copy, since the action may open another popup and so replace itself.
  if (const Action confirm = _onUserPressedConfirm) confirm();
  CloseAllPopups();
}

// The label shows a text that is no term as it is.
void PopupManager::ShowNotification(std::string_view text) { ShowNotificationBasedOnTerm(text); }

void PopupManager::ShowNotificationBasedOnTerm(std::string_view term) {
  // With a notification already open, OpenPopup would return early for the same type, so that one
  // is closed first and its closing action runs.
  CloseAllPopups();
  _config.NotificationText->SetTerm(std::string(term));
  OpenPopup(PopupType::Notification);
}

void PopupManager::AskBeforeClosing(std::string_view titleTerm, std::string_view descriptionTerm, Action onClose) {
  _config.CloseQuestionTitle->SetTerm(std::string(titleTerm));
  _config.CloseQuestionText->SetTerm(std::string(descriptionTerm));
  // The action goes in as the confirmation, so dismissing the question does not run it.
  OpenPopup(PopupType::CloseAndLoseDrawing, {}, std::move(onClose));
}

void PopupManager::ShowWait(bool doOpen) {
  if (RemoteSettings::Settings().disable_saving_wait_panel) return;
  if (doOpen) {
    // The close that the last work asked for would end this one's wait too soon.
    _pendingWaitClose.Kill();
    _popupOpenSince = Clock::RealTime();
    _config.waitPanel->SetActive(true);
  } else if (_config.waitPanel->IsActiveSelf() && !_pendingWaitClose.IsActive()) {
    // A close already under way comes sooner than this one would.
    const auto secondsOpen = static_cast<float>(Clock::RealTime() - _popupOpenSince);
    _pendingWaitClose = TweenPause(*this, secondsOpen + 0.3f).OnComplete([this] { CloseWaitPanel(); });
  }
}

// A pending close need not be killed here, as ShowWait(true) does that before the next showing.
void PopupManager::CloseWaitPanel() { _config.waitPanel->SetActive(false); }

}  // namespace coloring
