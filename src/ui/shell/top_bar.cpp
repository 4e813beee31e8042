/*
 * Shows home and OK while the user draws or creates, and the back button on the finish screen. The
 * view follows the GUI mode and the OK state; the controller logs taps and passes them to the main
 * controller.
 */
#include "ui/shell/top_bar.h"

#include "canvas/drawer_main.h"
#include "foundation/analytics/analytics_handler.h"
#include "foundation/ports/popup_layer.h"
#include "ui/shell/ok_buttons.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void TopBarView::OnCreate() {
  ShowGuiMode();
  UI2020MainController::OnGuiModeChange.Subscribe(this, &TopBarView::ShowGuiMode);
  FollowWhetherOkApplies(*this, [this](bool applies) { showOkButton(applies); });
}

void TopBarView::showOkButton(bool status) { _config.OKButton->SetActive(status); }

void TopBarView::ShowGuiMode() {
  const GUIMode mode = UI2020MainController::ActiveGuiMode();
  _config.HomeButton->SetActive(mode != GUIMode::ShareOnFinish);
  _config.BackButton->SetActive(mode == GUIMode::ShareOnFinish);
  // The change event does not repeat itself on a mode change, so the state is read here. Back from
  // the finish with changes held, OK is shown again; in the creator it stays hidden until a
  // mandala is ready.
  showOkButton(mode == GUIMode::Coloring && DrawerMain::Instance()->HoldsChanges());
}

void TopBarController::HomeButtonClicked() {
  AnalyticsHandler::SetHomeBtnUsed();
  _mainController->HandleGoHomeWhileColoring(UI2020MainController::kHomeButton);
}

void TopBarController::OKButtonClicked() {
  // Checked before the analytics, so a tap under an open popup is not counted as a finish.
  if (PopupLayer::Get().IsPopupOpen()) return;
  AnalyticsHandler::SetFinishBtnUsed();
  _mainController->HandleOk();
}

void TopBarController::HandleBackButtonWhileInFinishScreen() { _mainController->GoBackToDrawingFromShareOnFinish(); }

}  // namespace coloring
