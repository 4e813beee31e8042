/*
 * Works through a queue of unfinished steps, one at a time. A step runs as two tasks: one shows
 * the hand after a second, the other ends the step after fifteen. Screen, popup and tool events
 * try to start the front step or end the running one, while a user's gesture also takes its step
 * off the queue for good. `_currentlyActiveTutorial` tells starting and ending whether a step is
 * running.
 */
#include "ui/tutorial/ui2020_tutorial_manager.h"

#include <array>

#include "canvas/coloring.h"
#include "canvas/drawer_main.h"
#include "engine/core/log.h"
#include "foundation/model/coloring_page_model.h"
#include "foundation/settings/app_settings.h"
#include "foundation/settings/preference_keys.h"
#include "platform/preferences.h"
#include "ui/palette/shade_button.h"
#include "ui/panels/popup_view.h"
#include "ui/popups/popup_manager.h"
#include "ui/shell/ui2020_main_controller.h"
#include "ui/tool_menu/tool_selector_view.h"

namespace coloring {
namespace {

constexpr int kLastSessionWithTutorial = 2;
constexpr float kHandRotation = 10;

// The enum's value is the index, so the names must stay in the enum's order.
std::string EndedKeyOf(Tutorial step) {
  constexpr std::array kNames{"TapToDraw", "SelectSpecificColor", "PinchToZoom", "none"};
  return pref::TutorialStepEnded(kNames[static_cast<std::size_t>(step)]);
}

bool IsColoringLineArt() {
  const PagePtr page = Coloring::Instance()->CurrentPage();
  if (!page || page->IsClearColoringPage()) return false;
  const ScreenName screen = Navigator::Get().CurrentScreenName();
  return screen == ScreenName::NormalColoring || screen == ScreenName::Mystery;
}

}  // namespace

void UI2020TutorialManager::OnCreate() {
  const Preferences& preferences = Preferences::Get();
  // Leaving early keeps `_tutorialsInitDone` false and subscribes to nothing, so a later OnEnable
  // has no effect.
  if (preferences.HasKey(pref::kAllTutorialsEnded)) return;
  if (AppSettings::SessionNumber() > kLastSessionWithTutorial) return;

  using enum Tutorial;
  for (const Tutorial step : {TapToDraw, SelectSpecificColor, PinchToZoom}) {
    if (!preferences.HasKey(EndedKeyOf(step))) _tutorialsToBeDone.push_back(step);
  }
  // Keeps front() valid once the steps are done, as markTutorialAsFinished refuses to erase it.
  // With TapToDraw already stored, the queue is SelectSpecificColor, PinchToZoom, none.
  _tutorialsToBeDone.push_back(none);

  Subscribe();
  // Set only after the queue is filled, because tryShowNextTutorial reads front() without asking
  // whether there is one.
  _tutorialsInitDone = true;
  tryShowNextTutorial();
}

void UI2020TutorialManager::Subscribe() {
  using Self = UI2020TutorialManager;
  Navigator::OnAfterScreenChange.Subscribe(this, &Self::afterColoringCanvasShown);
  DrawerMain::OnAddToUndoStack.Subscribe(this, &Self::handleDrawingAction);
  DrawerMain::OnMultiFingerInputStarted.Subscribe(this, &Self::handleZoomAction);
  SpecificColorButtonController::OnSpecificColorButtonClicked.Subscribe(this, &Self::handleClickSpecificColor);
  PopupManager::OnBeforeOpenPopup.Subscribe(this, &Self::handleOpenPopup);
  PopupView::OnOpenPopup.Subscribe(this, &Self::endCurrentTutorial);
  UI2020MainController::OnGuiModeChange.Subscribe(this, &Self::endCurrentTutorial);
  ExtendBarView::OnExtendBarShow.Subscribe(this, &Self::handleToggleExtendbar);
  ToolSelectorView::ToolsMenuShow.Subscribe(this, &Self::handleTogglePopup);
  DrawerMain::OnChangeDrawingTool.Subscribe(this, &Self::endCurrentTutorial);
}

void UI2020TutorialManager::afterColoringCanvasShown(ScreenType /*fromScreen*/, ScreenType toScreen) {
  if (toScreen != ScreenType::canvas) return endCurrentTutorial();
  StartTask(TryOnceTheCanvasIsSetUp());
}

// The screen gets its name after the switch and its tool once the page is loaded, and a change of tool would end the
// step.
Task UI2020TutorialManager::TryOnceTheCanvasIsSetUp() {
  // The check comes after the wait, so that one frame passes even when no page is loading.
  do {
    co_await NextFrame();
  } while (Coloring::Instance()->BusyLoadingColoringPage());
  tryShowNextTutorial();
}

void UI2020TutorialManager::handleDrawingAction() {
  if (Navigator::Get().ActiveScreen() != ScreenType::MandalCreator) HandleGestureOf(Tutorial::TapToDraw);
}

void UI2020TutorialManager::handleTogglePopup(bool status) { status ? endCurrentTutorial() : tryShowNextTutorial(); }

void UI2020TutorialManager::handleToggleExtendbar(extendBarCurrentStatus status) {
  handleTogglePopup(status != extendBarCurrentStatus::Closed);
}

void UI2020TutorialManager::HandleGestureOf(Tutorial step) {
  // Comes before showNextTutorial, which would otherwise find the same step at the front. A pinch
  // while TapToDraw runs only strikes PinchToZoom off and leaves the hand alone.
  markTutorialAsFinished(step);
  if (_currentlyActiveTutorial != step) return;
  // Also sets the active step back to `none`, without which showNextTutorial would return at once.
  endCurrentTutorial();
  showNextTutorial();
}

void UI2020TutorialManager::tryShowNextTutorial() {
  if (!_tutorialsInitDone) return;
  // Only the end marker is left, so the next OnCreate can stop at its first check.
  if (_tutorialsToBeDone.front() == Tutorial::none) {
    Preferences::Get().SetInt(pref::kAllTutorialsEnded, 1);
  } else if (GetNode().IsActiveInHierarchy() && IsColoringLineArt()) {
    showNextTutorial();
  }
}

void UI2020TutorialManager::showNextTutorial() {
  if (!_tutorialsInitDone || PopupLayer::Get().IsPopupOpen() || _currentlyActiveTutorial != Tutorial::none) return;
  // No step is active here, so this only stops tasks that may still be waiting.
  endCurrentTutorial();
  _routineForNextTutorial = StartTask(showNextTutorialAfter(DEFAULT_TIME_START_TUTORIAL_AFTER_SCREENCHANGE));
}

Task UI2020TutorialManager::showNextTutorialAfter(float seconds) {
  // The step counts as active before its hand is visible, so an event during the first second
  // cancels it too. The closing time also starts here: of the 15 seconds, the hand gets about 14.
  _currentlyActiveTutorial = _tutorialsToBeDone.front();
  _routineForStoppingTutorial = StartTask(endCurrentTutorialAfter(DEFAULT_AFTER_TIME_CLOSE_TUTORIAL));
  co_await Seconds(seconds);
  if (!PopupLayer::Get().IsPopupOpen()) ShowHand();
}

void UI2020TutorialManager::ShowHand() {
  HandManager& hand = *_config.handManager;
  switch (_currentlyActiveTutorial) {
    case Tutorial::TapToDraw:
      return hand.AnimationDoTap(_config.centerOfCanvas->Position(), kHandRotation, 100, false);
    case Tutorial::SelectSpecificColor:
      return hand.AnimationDoTap(_config.SpecificColorButton->Position(), kHandRotation, 70, false);
    case Tutorial::PinchToZoom:
      return hand.AnimationDoPinch(_config.centerOfCanvas->Position(), kHandRotation, 150);
    case Tutorial::none:
      // Reached after the last gesture, since HandleGestureOf starts the next step without looking
      // at what is left.
      return;
  }
}

Task UI2020TutorialManager::endCurrentTutorialAfter(float seconds) {
  Log::Info("Tutorial: endcurrentutorial after: {}", seconds);
  co_await Seconds(seconds);
  // Stops the handle of this very task, so it has to stay the last step.
  endCurrentTutorial();
}

void UI2020TutorialManager::endCurrentTutorial() {
  Log::Info("Tutorial: endcurrentutorial");
  // Both are stopped before the check, as they can be waiting while the active step is `none`.
  _routineForNextTutorial.Stop();
  _routineForStoppingTutorial.Stop();
  if (_currentlyActiveTutorial == Tutorial::none) return;
  _config.handManager->Hide();
  _currentlyActiveTutorial = Tutorial::none;
}

void UI2020TutorialManager::markTutorialAsFinished(Tutorial tut) {
  // Every fill comes through here, and only the first has anything to store.
  if (tut != Tutorial::none && std::erase(_tutorialsToBeDone, tut) > 0) Preferences::Get().SetInt(EndedKeyOf(tut), 1);
}

}  // namespace coloring
