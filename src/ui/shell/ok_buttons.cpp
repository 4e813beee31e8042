/*
 * Turns screen changes, drawing changes and mandala readiness into one yes or no for OK, which a
 * listener shows in its own way. HomeOKView lights an indicator with it and swaps its buttons with
 * the finish screen's as the GUI mode changes. OKButtonView listens to the drawing alone. A tap is
 * passed to the main controller, and has no effect while OK is unlit.
 */
#include "ui/shell/ok_buttons.h"

#include "canvas/drawer_main.h"
#include "foundation/ports/navigator.h"
#include "foundation/ports/popup_layer.h"
#include "mandala/mandala_creator.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void FollowWhetherOkApplies(Component& owner, const std::function<void(bool)>& listener) {
  Navigator::OnBeforeScreenChange.Subscribe(&owner, [listener](ScreenType /*from*/, ScreenType to) {
    if (to == ScreenType::canvas || to == ScreenType::MandalCreator) listener(false);
  });
  // Not on a touch: one that a second finger cuts short, or that misses, has changed nothing.
  DrawerMain::OnHoldsChangesChange.Subscribe(&owner, [listener](bool holdsChanges) {
    // In the creator the drawing's changes do not count; there the mandala event below decides.
    if (UI2020MainController::ActiveGuiMode() == GUIMode::Coloring) listener(holdsChanges);
  });
  // A started line is nothing to make a page of yet.
  MandalaCreator::OnCreatedMandalaReadyForColoring.Subscribe(&owner, listener);
}

void HomeOKView::OnCreate() {
  ShowGuiMode();
  UI2020MainController::OnGuiModeChange.Subscribe(this, &HomeOKView::ShowGuiMode);
  FollowWhetherOkApplies(*this, [this](bool applies) { setOkButtonActive(applies); });
}

void HomeOKView::ShowGuiMode() {
  const bool isFinished = UI2020MainController::ActiveGuiMode() == GUIMode::ShareOnFinish;
  _config.CreateColoringScreenButtons->SetActive(!isFinished);
  _config.FinishScreenButtons->SetActive(isFinished);
}

void HomeOKView::OKButtonClicked() {
  if (_isOKButtonActive && !PopupLayer::Get().IsPopupOpen()) _config.mainController->HandleOk();
}

void HomeOKView::setOkButtonActive(bool status) {
  // The old status is swapped out and compared, so a repeated true does nothing. The field starts
  // as false, so the indicator has to start inactive: a first false would not switch it off.
  if (std::exchange(_isOKButtonActive, status) != status) _config.OkButtonActiveIndicator->SetActive(status);
}

void OKButtonView::OnStart() {
  setOkButtonActive(false);
  DrawerMain::OnHoldsChangesChange.Subscribe(this, &OKButtonView::setOkButtonActive);
}

void OKButtonView::handleClick() const {
  // With true the finish is opened without asking UseFinishScreen, which HandleOk does ask.
  if (_isActive) UI2020MainController::Instance()->FinishOrGoHome(true);
}

void OKButtonView::setOkButtonActive(bool active) {
  _isActive = active;
  _activeIndicator->SetActive(active);
}

}  // namespace coloring
