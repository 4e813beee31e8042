/*
 * Shows the finish screen's buttons for installed apps and reacts to presses. Sharing is left to
 * SaveLoad on the next frame; the puzzle goes through its own singleton, which can offer a
 * download.
 */
#include "services/sharing/share_on_finish_controller.h"

#include "foundation/analytics/analytics_handler.h"
#include "foundation/storage/save_load.h"
#include "services/sharing/puzzle.h"
#include "services/sharing/sharing.h"

namespace coloring {

void ShareOnFinishController::Config::ShowThoseInstalled() const {
  FBButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Facebook));
  WhatsAppButton->SetActive(Sharing::IsPackageInstalledOnAndroid(sharingMethods::Whatsapp));
}

void ShareOnFinishController::SharePageWithMethod(const std::string& method) {
  ShareOpenDrawing(method, action_category::kShareOnFinish);
}

void ShareOnFinishController::ShareOpenDrawing(const std::string& method, std::string_view category) {
  // Only requested here, so the event below counts presses and not completed shares.
  SaveLoad::Instance()->ShareOnNextFrame(method);
  AnalyticsHandler::LogAction(category, "Share Button " + method);
}

void ShareOnFinishController::TryPuzzle() {
  AnalyticsHandler::LogAction(action_category::kShareOnFinish, "Puzzle Button ");
  Puzzle::Instance()->puzzleFromCanvas();
}

}  // namespace coloring
