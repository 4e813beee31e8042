/*
 * Shows the panel for the current GUI mode, once at creation and then on each mode change; a mode
 * without a panel here hides all three.
 */
#include "ui/shell/bottom_bar_view.h"

#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

void BottomBarView::OnCreate() {
  ShowGuiMode();
  UI2020MainController::OnGuiModeChange.Subscribe(this, &BottomBarView::ShowGuiMode);
}

void BottomBarView::ShowGuiMode() {
  const GUIMode mode = UI2020MainController::ActiveGuiMode();
  _config.ColoringGUI->SetActive(mode == GUIMode::Coloring);
  _config.CreateMandalaGUI->SetActive(mode == GUIMode::MandalaCreation);
  _config.ShareOnFinishGUI->SetActive(mode == GUIMode::ShareOnFinish);
}

}  // namespace coloring
