/*
 * Handles the finish popup's buttons: each logs its action or passes it on under the finish
 * popup's category, and all but sharing close the popup.
 */
#include "ui/panels/finish_popup_view.h"

#include "foundation/analytics/analytics_handler.h"
#include "services/sharing/puzzle.h"
#include "ui/panels/popup_view.h"
#include "ui/shell/ui2020_main_controller.h"

namespace coloring {

using action_category::kFinishPopup;

void FinishPopupView::OnCreate() { _config.appButtons.ShowThoseInstalled(); }

void FinishPopupView::SharePageWithMethod(const std::string& method) {
  ShareOnFinishController::ShareOpenDrawing(method, kFinishPopup);
}

void FinishPopupView::ClosePopup() {
  AnalyticsHandler::LogAction(kFinishPopup, "X-close Button ");
  _config.PUView->tryCloseCurrentlyOpenPopup();
}

void FinishPopupView::handlePuzzleButton() {
  AnalyticsHandler::LogAction(kFinishPopup, "Puzzle Button");
  // The puzzle is started from the canvas first, and only then is the popup closed, by the instant
  // variant.
  Puzzle::Instance()->puzzleFromCanvas();
  _config.PUView->tryCloseCurrentlyOpenPopupInstantly();
}

void FinishPopupView::handleHomeButton() {
  // The popup is told to close before the way home begins.
  _config.PUView->tryCloseCurrentlyOpenPopup();
  UI2020MainController::Instance()->GoHomeAfterFinish("Home Button ", kFinishPopup);
}

}  // namespace coloring
