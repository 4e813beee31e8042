/*
 * Moves the app between its screens and handles what surrounds them: the back button, links to
 * other apps, and quitting. A change of screen goes through SwitchToPage, which raises an event,
 * lets SetUpScreen prepare the new screen and start its animation, and raises a second event. The
 * screen type says what is shown, while the screen name is kept apart for listeners and can change
 * without it. Leaving the canvas takes a longer way, since a popup or an interstitial may come
 * before the index.
 */
#include "ui/navigation/window_manager.h"

#include "canvas/drawer_main.h"
#include "canvas/ports/object_editors.h"
#include "catalogue/init_coloringpage_index.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/scene/animator.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/helpers/store_links.h"
#include "foundation/helpers/velkors_device_info.h"
#include "foundation/ports/interstitials.h"
#include "foundation/ports/splash.h"
#include "foundation/remote/remote_settings.h"
#include "foundation/settings/persistive_settings.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/url_opener.h"
#include "services/notifications/local_notification_manager.h"
#include "tools/brush/line_drawer.h"
#include "ui/popups/popup_manager.h"

namespace coloring {

void WindowManager::OnCreate() {
  _config.splashLoader->SetActive(true);
  BlockAllUserInput(false);
  // The design button's state is read when the splash goes away, not here.
  Splash::OnSplashLoaderHide.Subscribe(this, &WindowManager::SetDesignButtonOnIndex);
}

void WindowManager::OnStart() {
  // The connection is checked once, at the start; the button does not come back here if one
  // appears later.
  if (_config.shareButton && !VelkorsDeviceInfo::HasInternetConnection()) _config.shareButton->SetActive(false);
  SetIndexPromoButtons();
  _previousScreenResolution = Screen::Size();
}

void WindowManager::OnUpdate() {
  if (Input::BackPressed()) handleBackButton();
}

void WindowManager::OnFocus(bool /*hasFocus*/) { _closeByBackButtonTried = false; }

void WindowManager::OnPause(bool isPaused) {
  Log::Info("WindowManager: paused: {}", isPaused);
  // A zero size means that OnStart has not stored one yet. Coming back at 1920 by 1080 after 1080
  // by 1920 ends the app, since pixel sizes taken earlier, such as the limits of a text box, no
  // longer fit.
  if (isPaused || _previousScreenResolution == glm::ivec2(0) || _previousScreenResolution == Screen::Size()) return;
  Log::Info("Quit App because of screen resolution change while app running");
  QuitApplication();
}

void WindowManager::SetCurrentScreenName(ScreenName name) {
  // Leaving early protects `_lastScreenName`: going from Index to Gallery and then to Gallery
  // again still has Index as the last one.
  if (name == _currentScreenName) return Log::Info("CurrentScreenName: no need for change. same...{}", NameOf(name));
  _lastScreenName = std::exchange(_currentScreenName, name);
  Log::Info("CurrentScreenName: new: {}", NameOf(name));
  Log::Info("CurrentScreenName: last: {}", NameOf(_lastScreenName));
  OnScreenNameChange.Raise(name);
}

void WindowManager::SwitchToPage(ScreenType nextScreen) {
  // The active screen has already changed when OnBeforeScreenChange is raised, so listeners get
  // the old one as an argument.
  const ScreenType from = std::exchange(_activeScreen, nextScreen);
  OnBeforeScreenChange.Raise(from, nextScreen);
  for (const char* trigger : {kShowCanvas, kShowColoringPages, kShowIndex})
    _config.windowNavigation->ResetTrigger(trigger);
  SetUpScreen(nextScreen);
  // On the way to the index the wait panel belongs to the save.
  if (nextScreen != ScreenType::index) PopupLayer::Get().ShowWait(false);
  OnAfterScreenChange.Raise(from, nextScreen);
  AnalyticsHandler::LogScreen(NameOf(nextScreen));
}

void WindowManager::SetUpScreen(ScreenType screen) {
  Animator& animator = *_config.windowNavigation;
  InitColoringpageIndex& catalogue = *InitColoringpageIndex::Instance();
  switch (screen) {
    case ScreenType::index:
      SetCurrentScreenName(ScreenName::Index);
      DrawerMain::Instance()->SetDrawingEnabled(false);
      animator.SetTrigger(kShowIndex);
      StartTask(AnnounceIndexAfterItsAnimation());
      break;
    case ScreenType::canvas:
      // This case sets no screen name, so the former one stays until SetCurrentScreenName is
      // called. The helper lines go off because the mandala creator uses the same canvas view and
      // turns them on.
      SetGuiForMandalaCreation(false);
      animator.SetTrigger(kShowCanvas);
      break;
    case ScreenType::selectcoloringpage:
      SetCurrentScreenName(ScreenName::ColoringSelector);
      animator.SetTrigger(kShowColoringPages);
      catalogue.GoToCategoryOverview();
      AnalyticsHandler::LogDefaultActivityEvent(LogType::IndexButtons, "NewColoring");
      break;
    case ScreenType::selectsaveddrawingpage:
      SetCurrentScreenName(ScreenName::Gallery);
      animator.SetTrigger(kShowColoringPages);
      catalogue.OpenCategory(catalogue.GetCategoryByType(ColoringPageCategoryType::Saved));
      AnalyticsHandler::LogDefaultActivityEvent(LogType::IndexButtons, "Gallery");
      break;
    case ScreenType::MandalCreator:
      SetCurrentScreenName(ScreenName::MandalaCreator);
      SetGuiForMandalaCreation(true);
      animator.SetTrigger(kShowCanvas);
      DrawerMain::Instance()->ChangeDrawingModeToMandalaCreator(true);
      break;
  }
}

Task WindowManager::AnnounceIndexAfterItsAnimation() {
  // A fixed wait, not a signal from the animator: if the index animation gets longer, this has to
  // grow with it.
  co_await Seconds(2);
  InvokeOnAfterScreenChangeAnimation(ScreenName::Index);
}

void WindowManager::InvokeOnAfterScreenChangeAnimation(ScreenName toScreenName) {
  // The origin is the last screen name at the time of this call, not at the start of the
  // animation.
  OnAfterScreenChangeAnimation.Raise(_lastScreenName, toScreenName);
}

void WindowManager::GotoIndexScreen() {
  Log::Info("WindowManager: Static GotoIndexScreen");
  SwitchToPage(ScreenType::index);
}

void WindowManager::CanvasToIndex() {
  Log::Info("CanvasToIndex");
  // Drawing stops at once, since a popup or an interstitial can hold back the index, where
  // SetUpScreen would stop it.
  DrawerMain::Instance()->SetDrawingEnabled(false);
  if (TextEditor* texts = TextEditor::Find()) texts->DeselectWithoutAnimation();
  const Action goHome = [this] { GotoIndexScreen(); };
  // The way home is handed to one of the two: to the popup if there is one, which ends this
  // method, or else to the interstitial.
  if (PopupManager::instance()->handlePromoPopupMoment(PromoMoment::BackToCanvas, goHome)) return;
  Log::Info("WindowManager: No popup. Let's show an interstitial");
  Interstitials::MaybeShow(InterstitialMoments::AfterColoring, goHome);
}

void WindowManager::BlockAllUserInput(bool block) { _config.BlockAllUserInputPanel->SetActive(block); }

void WindowManager::SetGuiForMandalaCreation(bool show) { _config.MandalaCreationHelperLines->SetActive(show); }

void WindowManager::SetIndexPromoButtons() {
  const RemoteDefinitions& remote = RemoteSettings::Settings();
  // The button is judged only if the remote settings ask for it and the device reports an SDK
  // other than 0. From there it can be hidden but not shown: with a minimum memory of 2000, a
  // device with 1500 loses it.
  if (!_config.ReviewButton || !remote.block_reviews_badDevices || VelkorsDeviceInfo::DeviceSDK() == 0) return;
  if (Device::Get().MemoryMegabytes() < remote.min_memory_for_review ||
      Screen::Height() < remote.min_screenheight_for_review) {
    _config.ReviewButton->SetActive(false);
  }
}

void WindowManager::SetDesignButtonOnIndex() {
  Log::Info("SetDesignButtonOnIndex");
  _config.designButton->SetActive(PersistiveSettings::UseDesignButtonOnIndex());
}

void WindowManager::ActivateDrawingToolButton(std::string_view activeTool, bool /*boolShowExtendBar*/) {
  DrawerMain& canvas = *DrawerMain::Instance();
  // Every mode is told whether it is the active one, so "Stamp" turns stamping on and the other
  // three off. A name that matches none turns all four off.
  canvas.ChangeDrawingModeToLine(activeTool == "Line");
  canvas.ChangeDrawingModeToStamp(activeTool == "Stamp");
  canvas.ChangeDrawingModeToFill(activeTool == "Fill");
  canvas.ChangeDrawingModeToText(activeTool == "Text");
}

void WindowManager::SetLineSizePercentage(int percentage) {
  for (const Handle<Image>& preview : _guiLineTextures) {
    // The previews show the size as a scale: 50 percent gives 0.5. Entries may be empty.
    if (preview) preview->GetNode().SetScale(glm::vec2(static_cast<float>(percentage) / 100));
  }
  LineDrawer::Instance()->SetLineThicknessRelativePercentage(percentage);
}

void WindowManager::OpenUrl(std::string_view url) {
  UrlOpener::Get().Open(url);
  CloseForAnotherApp();
}

void WindowManager::OpenAppStore(std::string_view packageName) {
  // Without a valid link no other app opens, but the popups still close.
  if (const auto link = StoreLink(packageName, "MoreAppsPopup_")) return OpenUrl(*link);
  Log::Warning("WindowManager: not a package id: {}", packageName);
  CloseForAnotherApp();
}

// A popup that leads to the store goes at once, or its closing would still be playing when the user comes back.
void WindowManager::CloseForAnotherApp() {
  using enum PopupType;
  PopupManager& popups = *PopupManager::instance();
  const PopupType open = popups.CurrentlyOpenPopup();
  if (open == Review || open == ReviewClean || open == SpecificApp || open == OtherApps)
    popups.SetPopupInstantClose(true);
  // Comes last, because the kind of popup has to be read while it is open and the instant close
  // set before it goes.
  popups.CloseAllPopups();
}

void WindowManager::QuitApplication() {
  // As closing the window: while something is not written the guard asks first, and its "Close anyway" ends the run.
  if (_quittingApp || !Application::MayClose()) return;
  // Makes the steps below run once. A refusal by MayClose returns before this, so quitting can be
  // tried again later.
  _quittingApp = true;
  Log::Info("Quit Application");
  LocalNotificationManager::Instance()->SetLocalNotifications();
  Preferences::Get().Save();
  Tweens::KillAll();
  StartTask(QuitNextFrame());
}

Task WindowManager::QuitNextFrame() {
  // Lets the call that asked to quit, and the rest of its frame, finish first.
  co_await NextFrame();
  Application::Quit();
}

void WindowManager::SwitchIf(bool activated, ScreenType screen) {
  if (activated) SwitchToPage(screen);
}

void WindowManager::BtnSavedColoringPages() {
  Log::Info("Btn: goto saved col. pages");
  // Pressing the button in the gallery does nothing, so the category is not opened again.
  SwitchIf(_currentScreenName != ScreenName::Gallery, ScreenType::selectsaveddrawingpage);
}

void WindowManager::BtnColoringPagesOverview() {
  Log::Info("Btn Color. pages overview");
  SwitchToPage(ScreenType::selectcoloringpage);
}

void WindowManager::BtnHome() {
  Log::Info("Btn home");
  SwitchToPage(ScreenType::index);
  // Unlike in CanvasToIndex, the index is already on its way, so the popup gets nothing to
  // continue with and no interstitial follows.
  PopupManager::instance()->handlePromoPopupMoment(PromoMoment::BackToCanvas);
}

void WindowManager::HandleHomeButtonWhileColoring() {
  // Takes the long way, so that a selected text is let go and the popup or interstitial gets its
  // turn.
  CanvasToIndex();
  AnalyticsHandler::LogAction("OldGUI", "Click Home");
}

void WindowManager::BtnMysteryPage() { Log::Info("Btn Mystery page"); }

void WindowManager::BtnMandalaCreator() { Log::Info("BtnMandalaCreator"); }

}  // namespace coloring
